// The board's effect pictures: white light that the game tints with a tile's colour and draws additively,
// so each is bright in the middle and falls off smoothly to nothing at its edge (no hard rim, no flat dot).
#include <algorithm>
#include <cmath>

#include "Art.h"
#include "Kit.h"

namespace bake {

namespace {

const Color kWhite = Hex("#FFFFFF");

// Light falling off from the centre: full at `core` (a share of the radius), nothing at the edge.
BakedSprite Glow(const std::string& name, int size, float core, float peak) {
    return Make(
        name, size, size,
        [core, peak](Canvas& c) {
            const float r = c.w() / 2.0f - 1;
            const V2 m{c.w() / 2.0f, c.h() / 2.0f};
            Radial light{m,
                         r,
                         {{0, Alpha(kWhite, peak)},
                          {core, Alpha(kWhite, peak * 0.75f)},
                          {std::min(1.0f, core + (1 - core) * 0.45f), Alpha(kWhite, peak * 0.22f)},
                          {1, Alpha(kWhite, 0)}}};
            c.Fill(
                c.bounds(), [&](V2 q) { return sdf::Circle(q, m, r); }, light);
        },
        0);
}

// A ring of light, soft on both sides.
BakedSprite Ring(int size) {
    return Make(
        "Image_BoardFx_Ring", size, size,
        [](Canvas& c) {
            const float r = c.w() / 2.0f - 2;
            const V2 m{c.w() / 2.0f, c.h() / 2.0f};
            Radial band{m,
                        r,
                        {{0, Alpha(kWhite, 0)},
                         {0.62f, Alpha(kWhite, 0.05f)},
                         {0.8f, Alpha(kWhite, 0.95f)},
                         {0.88f, Alpha(kWhite, 0.6f)},
                         {1, Alpha(kWhite, 0)}}};
            c.Fill(
                c.bounds(), [&](V2 q) { return sdf::Circle(q, m, r); }, band);
        },
        0);
}

// A cell-shaped glow behind a blasting tile: a rounded square, blurred.
BakedSprite SquareGlow(int size) {
    return Make(
        "Image_BoardFx_SquareGlow", size, size,
        [](Canvas& c) {
            const V2 m{c.w() / 2.0f, c.h() / 2.0f};
            const float half = c.w() * 0.34f;
            Radial light{m, half * 1.4f, {{0, Alpha(kWhite, 0.95f)}, {1, Alpha(kWhite, 0.55f)}}};
            c.Fill(
                c.bounds(),
                [&](V2 q) {
                    return sdf::Box(q, m, {half, half}, half * 0.3f);
                },
                light);
            c.Blur(c.w() * 0.06f);
        },
        0);
}

// A four-pointed twinkle with a halo.
BakedSprite Twinkle(int size) {
    return Make(
        "Image_BoardFx_Sparkle", size, size,
        [](Canvas& c) {
            Pen p = Fit(c, 100);
            Radial halo{p.P(50, 50), p.L(46), {{0, Alpha(kWhite, 0.55f)}, {1, Alpha(kWhite, 0)}}};
            c.Fill(
                c.bounds(), [&](V2 q) { return sdf::Circle(q, p.P(50, 50), p.L(46)); }, halo);
            Sparkle(p, {50, 50}, 46, kWhite);
        },
        0);
}

// The head of a trail: a white-hot core in a wide halo.
BakedSprite TrailHead(int size) {
    return Make(
        "Image_BoardFx_TrailHead", size, size,
        [](Canvas& c) {
            const float r = c.w() / 2.0f - 1;
            const V2 m{c.w() / 2.0f, c.h() / 2.0f};
            Radial light{m,
                         r,
                         {{0, Alpha(kWhite, 1)},
                          {0.22f, Alpha(kWhite, 1)},
                          {0.4f, Alpha(kWhite, 0.45f)},
                          {1, Alpha(kWhite, 0)}}};
            c.Fill(
                c.bounds(), [&](V2 q) { return sdf::Circle(q, m, r); }, light);
        },
        0);
}

}  // namespace

Jobs BoardFxJobs() {
    return {
        [] { return Glow("Image_BoardFx_SoftGlow", 256, 0.05f, 0.8f); },
        [] { return Glow("Image_BoardFx_HardGlow", 192, 0.25f, 1.0f); },
        [] { return Ring(256); },
        [] { return SquareGlow(256); },
        [] { return Twinkle(96); },
        [] { return TrailHead(96); },
    };
}

}  // namespace bake
