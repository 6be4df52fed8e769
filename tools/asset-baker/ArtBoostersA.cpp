// The pieces the dice king, duck, fantasy four and firecrackers overlays throw over the board (group
// "Game"): the crowned die with its blank front face (the overlay writes the number on it), the duck of
// the booster's icon, a rocket, the lock holding four rockets and a rocket's flame, a firecracker, and
// the bubbles and water the duck splashes through.
//
// Index of this file:
//   [SECTION] Die
//   [SECTION] Duck
//   [SECTION] Rockets
//   [SECTION] Firecracker
//   [SECTION] Bubbles and water
//   [SECTION] Jobs
#include <cmath>

#include "Art.h"
#include "Kit.h"

namespace bake {

void DrawBoosterIconForBundle(const Pen& p, const std::string& booster);

namespace {

// [SECTION] Die -----------------------------------------------------------------------------------------

// A die seen a little from above and the right: the front face square on, the top and right faces
// darker behind it, and a small gold crown on the top face. The front face's centre lies 8 px left of
// and 16 px below the picture's centre, where the overlay puts the number.
BakedSprite Die() {
    return Make("Image_BoosterFx_Die", 200, 200, [](Canvas& c) {
        const V2 f{92, 116};
        const float h = 64;
        const float depth = 22;
        const auto top = std::vector<V2>{{f.x - h + 8, f.y - h},
                                         {f.x - h + 8 + depth, f.y - h - depth},
                                         {f.x + h + depth, f.y - h - depth},
                                         {f.x + h, f.y - h}};
        const auto side = std::vector<V2>{{f.x + h, f.y - h},
                                          {f.x + h + depth, f.y - h - depth},
                                          {f.x + h + depth, f.y + h - depth - 8},
                                          {f.x + h, f.y + h - 6}};
        auto cube = [&](V2 q) {
            float d = sdf::Box(q, f, {h, h}, 18);
            d = sdf::SmoothUnion(d, sdf::Polygon(q, top) - 6, 6);
            return sdf::SmoothUnion(d, sdf::Polygon(q, side) - 6, 6);
        };
        c.Fill(
            c.bounds(), [&](V2 q) { return cube(q) - 5; }, Hex("#5A3A12"));
        c.Fill(
            c.bounds(), [&](V2 q) { return sdf::Intersect(cube(q), sdf::Polygon(q, top) - 6); },
            Hex("#F4EEE0"));
        c.Fill(
            c.bounds(), [&](V2 q) { return sdf::Intersect(cube(q), sdf::Polygon(q, side) - 6); },
            Hex("#C9BFA8"));
        // Pips on the side faces, squeezed by the view.
        for (V2 pip : {V2{f.x + h + 11, f.y - h + 6}, V2{f.x + h + 11, f.y + h - 34}})
            c.Fill(
                c.bounds(),
                [&](V2 q) {
                    return sdf::Ellipse(q, pip, {4, 8});
                },
                Hex("#8A2A4A"));
        c.Fill(
            c.bounds(),
            [&](V2 q) {
                return sdf::Ellipse(q, {f.x + 12, f.y - h - 11}, {10, 4});
            },
            Hex("#8A2A4A"));
        Linear face{
            {0, f.y - h}, {0, f.y + h}, {{0, Hex("#FFFFFF")}, {0.6f, Hex("#FBF6EA")}, {1, Hex("#E6DCC4")}}};
        c.Fill(
            c.bounds(),
            [&](V2 q) {
                return sdf::Box(q, f, {h, h}, 18);
            },
            face);
        c.Fill(
            c.bounds(),
            [&](V2 q) {
                return sdf::Ellipse(q, f + V2{-24, -36}, {26, 12});
            },
            Hex("#FFFFFF", 0.8f));
        // A deep violet plate sunk into the front face, so the white number the overlay writes reads
        // while the die tumbles: a light lip below, the plate darker at its top.
        c.Fill(
            c.bounds(),
            [&](V2 q) {
                return sdf::Box(q, f + V2{0, 3}, {47, 47}, 14);
            },
            Hex("#FFFFFF", 0.9f));
        Linear plate{{0, f.y - 47}, {0, f.y + 47}, {{0, Hex("#2A1048")}, {1, Hex("#5B2A8C")}}};
        c.Fill(
            c.bounds(),
            [&](V2 q) {
                return sdf::Box(q, f, {46, 46}, 13);
            },
            plate);
        Pen p{c, {0, 0}, 1};
        Crown(p, {f.x + 16, f.y - h - 26}, 46, Hex("#FFC928"));
    });
}

// [SECTION] Duck ----------------------------------------------------------------------------------------

// The booster's own duck, facing right, a little larger than on its icon.
BakedSprite Duck() {
    return Make("Image_BoosterFx_Duck", 240, 220, [](Canvas& c) {
        Pen p{c, {8, 4}, 2.25f};
        DrawBoosterIconForBundle(p, "Duck");
    });
}

// [SECTION] Rockets -------------------------------------------------------------------------------------

// One rocket pointing up: a white body with a blue band, red fins and nose.
BakedSprite Rocket() {
    return Make("Image_BoosterFx_Rocket", 100, 200, [](Canvas& c) {
        const V2 a{50, 150}, b{50, 50};
        const auto fins = std::vector<V2>{{18, 176}, {50, 118}, {82, 176}, {50, 160}};
        Toon(
            c, {10, 110, 90, 184}, [&](V2 q) { return sdf::Polygon(q, fins) - 2; }, Hex("#FF3B5C"), 4, 0.3f);
        Toon(
            c, {22, 30, 78, 172}, [&](V2 q) { return sdf::Segment(q, a, b, 24); }, Hex("#FFFFFF"), 4);
        c.Fill(
            c.bounds(),
            [&](V2 q) { return sdf::Intersect(sdf::Segment(q, a, b, 24), std::fabs(q.y - 112) - 10); },
            Hex("#2FC6FF"));
        const auto nose = std::vector<V2>{{27, 44}, {50, 6}, {73, 44}};
        Toon(
            c, {20, 2, 80, 52},
            [&](V2 q) {
                return sdf::SmoothUnion(sdf::Polygon(q, nose), sdf::Circle(q, {50, 44}, 23), 6);
            },
            Hex("#FF3B5C"), 4);
        c.Fill(
            c.bounds(),
            [](V2 q) {
                return sdf::Circle(q, {50, 82}, 10);
            },
            Hex("#1A2A50"));
        c.Fill(
            c.bounds(),
            [](V2 q) {
                return sdf::Circle(q, {46, 78}, 3.5f);
            },
            Hex("#FFFFFF", 0.9f));
    });
}

// The round clasp in the middle of the bundle, with a star.
BakedSprite RocketLock() {
    return Make("Image_BoosterFx_RocketLock", 140, 140, [](Canvas& c) {
        const V2 m{70, 70};
        Toon(
            c, {10, 10, 130, 130}, [&](V2 q) { return sdf::Circle(q, m, 58); }, Hex("#F2B632"), 5);
        Toon(
            c, {26, 26, 114, 114}, [&](V2 q) { return sdf::Circle(q, m, 42); }, Hex("#3B4A8A"), 3);
        Pen p{c, {0, 0}, 1};
        StarShape(p, m, 30, Hex("#FFF06A"), 3);
    });
}

// The flame a rocket leaves behind, pointing down from its tail; drawn light, the overlay adds it.
BakedSprite RocketFlame() {
    return Make(
        "Image_BoosterFx_RocketFlame", 100, 180,
        [](Canvas& c) {
            auto flame = [](V2 q) {
                return sdf::SmoothUnion(sdf::Circle(q, {50, 40}, 30), sdf::Segment(q, {50, 50}, {50, 168}, 4),
                                        36);
            };
            c.Fill(c.bounds(), flame,
                   Linear{{0, 10},
                          {0, 175},
                          {{0, Hex("#FFD34A")}, {0.45f, Hex("#FF7A1A", 0.9f)}, {1, Hex("#FF3B1A", 0)}}});
            c.Fill(
                c.bounds(),
                [](V2 q) {
                    return sdf::SmoothUnion(sdf::Circle(q, {50, 38}, 16),
                                            sdf::Segment(q, {50, 40}, {50, 110}, 2), 20);
                },
                Linear{{0, 20},
                       {0, 120},
                       {{0, Hex("#FFFFFF")}, {0.6f, Hex("#FFF4A0", 0.8f)}, {1, Hex("#FFE060", 0)}}});
        },
        0);
}

// [SECTION] Firecracker ---------------------------------------------------------------------------------

// A red firecracker pointing up, with gold bands and a paper cap, its fuse at the bottom.
BakedSprite Firecracker() {
    return Make("Image_BoosterFx_Firecracker", 80, 200, [](Canvas& c) {
        const V2 a{40, 150}, b{40, 36};
        Toon(
            c, {12, 10, 68, 176}, [&](V2 q) { return sdf::Segment(q, a, b, 22); }, Hex("#E8302A"), 4);
        for (float y : {66.0f, 120.0f})
            c.Fill(
                c.bounds(),
                [&](V2 q) { return sdf::Intersect(sdf::Segment(q, a, b, 22), std::fabs(q.y - y) - 7); },
                Hex("#FFD21F"));
        c.Fill(
            c.bounds(),
            [&](V2 q) {
                return sdf::Ellipse(q, {40, 18}, {18, 8});
            },
            Hex("#FFF2C8"));
        c.Fill(
            c.bounds(),
            [](V2 q) {
                return sdf::Segment(q, {40, 172}, {46, 194}, 3.5f);
            },
            Hex("#4A2A10"));
        c.Fill(
            c.bounds(),
            [](V2 q) {
                return sdf::Box(q, {30, 92}, {5, 40}, 5);
            },
            Hex("#FFFFFF", 0.45f));
    });
}

// [SECTION] Bubbles and water ---------------------------------------------------------------------------

BakedSprite Bubble() {
    return Make(
        "Image_BoosterFx_Bubble", 64, 64,
        [](Canvas& c) {
            const V2 m{32, 32};
            c.Fill(
                c.bounds(), [&](V2 q) { return sdf::Circle(q, m, 28); },
                Radial{m,
                       28,
                       {{0, Hex("#BFEFFF", 0.15f)},
                        {0.75f, Hex("#BFEFFF", 0.35f)},
                        {1, Hex("#FFFFFF", 0.95f)}}});
            c.Stroke(
                c.bounds(), [&](V2 q) { return sdf::Circle(q, m, 27); }, 2.5f, Hex("#E8FBFF", 0.95f));
            c.Fill(
                c.bounds(),
                [](V2 q) {
                    return sdf::Ellipse(q, {22, 20}, {8, 5});
                },
                Hex("#FFFFFF", 0.95f));
        },
        0);
}

// A crown of water thrown up, light blue with white crests.
BakedSprite WaterSplash() {
    return Make(
        "Image_BoosterFx_WaterSplash", 160, 120,
        [](Canvas& c) {
            auto water = [](V2 q) {
                float d = sdf::Ellipse(q, {80, 100}, {70, 16});
                for (int i = 0; i < 5; ++i) {
                    const float x = 28 + i * 26.0f;
                    const float tip = 30 + 18 * std::fabs(static_cast<float>(i) - 2);
                    d = sdf::SmoothUnion(
                        d, sdf::Segment(q, {x, 96}, {x + (i - 2) * 6.0f, tip}, 8 - std::fabs(i - 2.0f)), 14);
                    d = sdf::Union(d, sdf::Circle(q, {x + (i - 2) * 9.0f, tip - 14}, 6));
                }
                return d;
            };
            c.Fill(
                c.bounds(), water,
                Linear{
                    {0, 10},
                    {0, 116},
                    {{0, Hex("#FFFFFF", 0.95f)}, {0.5f, Hex("#8FDCFF", 0.9f)}, {1, Hex("#3AA8F0", 0.8f)}}});
        },
        0);
}

}  // namespace

// [SECTION] Jobs ----------------------------------------------------------------------------------------

Jobs BoosterThrowFxJobs() {
    return {Die, Duck, Rocket, RocketLock, RocketFlame, Firecracker, Bubble, WaterSplash};
}

}  // namespace bake
