// The pieces the kraken, paintball, storm and TNT overlays animate over the board (group "Game"): the
// octopus and its arm with the arm's glow, bubbles, the paint gun and its ball, the storm's cloud swirl
// and lightning, the stick of TNT with its white flash and its shards. Ball, glow and swirl are drawn in
// white and light greys, so the overlays tint them and keep the shading.
//
// Index of this file:
//   [SECTION] Kraken
//   [SECTION] Paintball
//   [SECTION] Storm
//   [SECTION] TNT
//   [SECTION] Jobs
#include <cmath>
#include <string>

#include "Art.h"
#include "Kit.h"

namespace bake {
namespace {

constexpr float kPi = 3.14159265f;
// Frames of the storm's whirl over a third of a turn (the game names the same count).
constexpr int kStormSwirlFrames = 10;

// [SECTION] Kraken --------------------------------------------------------------------------------------

const Color kOctopus = Hex("#B04FD8");
const Color kOctopusDark = Hex("#5E1F86");
const Color kSucker = Hex("#F6C7F0");

// A friendly octopus seen from the front: a big round head, two large eyes, and six curling arms.
BakedSprite Octopus() {
    return Make("Image_BoosterFx_Octopus", 360, 340, [](Canvas& c) {
        auto arm = [](V2 q, float x, float side, float reach) {
            // Each arm curls outwards at its end.
            const V2 a{x, 196}, b{x + side * reach * 0.45f, 258}, e{x + side * reach, 296};
            float d = sdf::Segment(q, a, b, 17);
            d = sdf::SmoothUnion(d, sdf::Segment(q, b, e, 11), 10);
            return sdf::SmoothUnion(d, sdf::Circle(q, e + V2{side * 5, -11}, 10), 6);
        };
        auto arms = [&](V2 q) {
            float d = 1e9f;
            const float xs[] = {92, 128, 162, 198, 232, 268};
            const float reach[] = {64, 40, 14, 14, 40, 64};
            for (int i = 0; i < 6; ++i)
                d = sdf::Union(d, arm(q, xs[i], i < 3 ? -1.0f : 1.0f, reach[i]));
            return d;
        };
        Toon(c, {20, 170, 340, 336}, arms, Shade(kOctopus, -0.12f), 5, 0.3f);
        // Suckers along the outer arms.
        for (float side : {-1.0f, 1.0f})
            for (int k = 0; k < 3; ++k) {
                const V2 at{180 + side * (104 + k * 12.0f), 226.0f + k * 22};
                c.Fill(
                    c.bounds(), [&](V2 q) { return sdf::Circle(q, at, 5); }, kSucker);
            }
        auto head = [](V2 q) {
            float d = sdf::Ellipse(q, {180, 122}, {118, 108});
            return sdf::SmoothUnion(d, sdf::Ellipse(q, {180, 206}, {96, 40}), 30);
        };
        Toon(c, {56, 10, 304, 250}, head, kOctopus, 5);
        // Spots on the crown.
        for (V2 spot : {V2{126, 62}, V2{236, 56}, V2{210, 32}, V2{96, 116}})
            c.Fill(
                c.bounds(), [&](V2 q) { return sdf::Circle(q, spot, 9); }, Hex("#D98BF0"));
        // Big eyes with a shine, and a small smile.
        for (float x : {138.0f, 222.0f}) {
            Toon(
                c, {x - 32, 108, x + 32, 180},
                [&](V2 q) {
                    return sdf::Ellipse(q, {x, 144}, {30, 34});
                },
                Hex("#FFFFFF"), 3, 0);
            c.Fill(
                c.bounds(),
                [&](V2 q) {
                    return sdf::Ellipse(q, {x + 4, 150}, {17, 21});
                },
                Hex("#1E1030"));
            c.Fill(
                c.bounds(),
                [&](V2 q) {
                    return sdf::Circle(q, {x - 3, 139}, 7);
                },
                Hex("#FFFFFF"));
        }
        c.Fill(
            c.bounds(),
            [](V2 q) {
                // A smile: the lower part of a crescent.
                return sdf::Intersect(
                    sdf::Subtract(sdf::Circle(q, {180, 180}, 22), sdf::Circle(q, {180, 174}, 18)), 190 - q.y);
            },
            kOctopusDark);
        for (float x : {110.0f, 250.0f})
            c.Fill(
                c.bounds(),
                [&](V2 q) {
                    return sdf::Ellipse(q, {x, 186}, {16, 9});
                },
                Hex("#FF7FB6", 0.7f));
    });
}

// The arm lies along x, thick at its root on the left and tapering to a curled tip on the right; its
// suckers face down (towards the board, once the arm is turned along a side).
constexpr int kArmW = 840, kArmH = 120;

float ArmShape(V2 q) {
    // Half thickness along the arm, with a gentle wave.
    const float t = std::clamp(q.x / kArmW, 0.0f, 1.0f);
    const float centre = 60 + 6 * std::sin(t * 9.0f);
    const float half = 44 * (1 - t) + 9 * t;
    float d = std::fabs(q.y - centre) - half;
    d = sdf::Intersect(d, -q.x);
    d = sdf::Intersect(d, q.x - (kArmW - 26));
    // The curled tip.
    return sdf::SmoothUnion(d, sdf::Circle(q, {kArmW - 22.0f, 50}, 12), 10);
}

BakedSprite Tentacle() {
    return Make(
        "Image_BoosterFx_Tentacle", kArmW, kArmH,
        [](Canvas& c) {
            Toon(c, {0, 4, static_cast<float>(kArmW), static_cast<float>(kArmH - 4)}, ArmShape, kOctopus, 4,
                 0.6f);
            // A paler underside and its suckers, shrinking towards the tip.
            c.Fill(
                c.bounds(),
                [](V2 q) {
                    const float t = std::clamp(q.x / kArmW, 0.0f, 1.0f);
                    const float centre = 60 + 6 * std::sin(t * 9.0f);
                    const float half = 44 * (1 - t) + 9 * t;
                    return sdf::Intersect(ArmShape(q) + 3, centre + 0.35f * half - q.y);
                },
                Hex("#E9A6F2"));
            for (int i = 0; i < 16; ++i) {
                const float x = 40.0f + i * 48.0f;
                const float t = x / kArmW;
                const float centre = 60 + 6 * std::sin(t * 9.0f);
                const float half = 44 * (1 - t) + 9 * t;
                const float r = 3 + 9 * (1 - t);
                const V2 at{x, centre + 0.62f * half};
                c.Fill(
                    c.bounds(), [&](V2 q) { return sdf::Circle(q, at, r + 2); }, Shade(kOctopus, -0.3f));
                c.Fill(
                    c.bounds(), [&](V2 q) { return sdf::Circle(q, at, r); }, kSucker);
            }
        },
        0);
}

// The arm's light: its outline, blurred and white, for the overlay to tint and fade.
BakedSprite TentacleGlow() {
    return Make(
        "Image_BoosterFx_Tentacle_Glow", kArmW, kArmH,
        [](Canvas& c) {
            Canvas shape(kArmW, kArmH);
            shape.Fill(
                shape.bounds(), [](V2 q) { return ArmShape(q) + 6; }, Hex("#FFFFFF"));
            c.Draw(shape.Silhouette(Hex("#FFFFFF"), 10), 0, 0);
            c.Fill(
                c.bounds(), [](V2 q) { return ArmShape(q) + 14; }, Hex("#FFFFFF", 0.8f));
        },
        0);
}

BakedSprite Bubble() {
    return Make(
        "Image_BoosterFx_Bubble", 48, 48,
        [](Canvas& c) {
            const V2 centre{24, 24};
            c.Fill(
                c.bounds(), [&](V2 q) { return sdf::Circle(q, centre, 20); }, Hex("#CDEBFF", 0.25f));
            c.Stroke(
                c.bounds(), [&](V2 q) { return sdf::Circle(q, centre, 18); }, 3, Hex("#E8F6FF", 0.9f));
            c.Fill(
                c.bounds(),
                [&](V2 q) {
                    return sdf::Ellipse(q, {17, 16}, {6, 4});
                },
                Hex("#FFFFFF"));
        },
        0);
}

// [SECTION] Paintball -----------------------------------------------------------------------------------

// The paint gun points right along x and is the same above and below its axis, so it reads at any
// angle the overlay turns it to: a glass tank of paint at the back, a chunky orange body with fins and
// a long barrel with a green muzzle.
BakedSprite PaintGun() {
    return Make("Image_BoosterFx_PaintGun", 300, 160, [](Canvas& c) {
        // Fins above and below.
        auto fins = [](V2 q) {
            return sdf::Union(sdf::Polygon(q, {{96, 80}, {130, 14}, {168, 14}, {176, 80}}),
                              sdf::Polygon(q, {{96, 80}, {130, 146}, {168, 146}, {176, 80}}));
        };
        Toon(c, {90, 8, 182, 152}, fins, Hex("#2F8FE0"), 4);
        // The barrel, with bands.
        Toon(
            c, {150, 56, 292, 104},
            [](V2 q) {
                return sdf::Box(q, {220, 80}, {70, 20}, 10);
            },
            Hex("#A9B4C6"), 4);
        for (float x : {200.0f, 240.0f})
            c.Fill(
                c.bounds(),
                [x](V2 q) {
                    return sdf::Box(q, {x, 80}, {4, 20}, 1);
                },
                Hex("#6E7A8E"));
        Toon(
            c, {262, 48, 298, 112},
            [](V2 q) {
                return sdf::Box(q, {280, 80}, {14, 28}, 8);
            },
            Hex("#36C324"), 4);
        c.Fill(
            c.bounds(),
            [](V2 q) {
                return sdf::Ellipse(q, {294, 80}, {3, 14});
            },
            Hex("#12141C"));
        // The body.
        Toon(
            c, {60, 38, 200, 122},
            [](V2 q) {
                return sdf::Box(q, {130, 80}, {68, 40}, 26);
            },
            Hex("#FF8A00"), 4.5f);
        c.Fill(
            c.bounds(),
            [](V2 q) {
                return sdf::Box(q, {136, 80}, {40, 8}, 4);
            },
            Hex("#FFD23F"));
        // The tank: glass with paint sloshing in three colours.
        const V2 tank{54, 80};
        Toon(
            c, {6, 32, 102, 128}, [&](V2 q) { return sdf::Circle(q, tank, 46); }, Hex("#D6F0FF"), 4, 0.4f);
        const Color paints[] = {Hex("#E52533"), Hex("#FFDA00"), Hex("#2F8FE0")};
        for (int i = 0; i < 3; ++i) {
            const V2 blob = tank + Rotate({0, 16}, i * 2 * kPi / 3);
            c.Fill(
                c.bounds(),
                [&](V2 q) { return sdf::Intersect(sdf::Circle(q, blob, 20), sdf::Circle(q, tank, 38)); },
                paints[i]);
        }
        c.Fill(
            c.bounds(),
            [&](V2 q) {
                return sdf::Ellipse(q, tank + V2{-16, -20}, {14, 8});
            },
            Hex("#FFFFFF", 0.85f));
    });
}

BakedSprite PaintBall() {
    return Make(
        "Image_BoosterFx_PaintBall", 64, 64,
        [](Canvas& c) {
            const V2 centre{32, 32};
            c.Fill(
                c.bounds(), [&](V2 q) { return sdf::Circle(q, centre, 28); }, Hex("#9A9A9A"));
            c.Fill(
                c.bounds(), [&](V2 q) { return sdf::Circle(q, centre, 25); },
                Radial{centre + V2{-6, -8},
                       30,
                       {{0, Hex("#FFFFFF")}, {0.6f, Hex("#EDEDED")}, {1, Hex("#C4C4C4")}}});
            c.Fill(
                c.bounds(),
                [](V2 q) {
                    return sdf::Ellipse(q, {24, 22}, {8, 5});
                },
                Hex("#FFFFFF"));
        },
        0);
}

// [SECTION] Storm ---------------------------------------------------------------------------------------

// The storm from above: three cloud bands winding in to a clear eye, light on their leading edges.
// Drawn in blue-greys and white. The bands repeat every third of a turn, so the storm whirls by showing
// these frames, each turned a tenth of that further clockwise, in turn: the renderer copies each frame
// ready-made, where turning one picture would have it drawn point by point every frame.
BakedSprite StormSwirl(int frame) {
    const float turn = frame * (2 * kPi / 3) / kStormSwirlFrames;
    return Make(
        "Image_BoosterFx_StormSwirl_" + std::to_string(frame), 320, 320,
        [turn](Canvas& c) {
            const V2 centre{160, 160};
            c.Fill(
                c.bounds(), [&](V2 q) { return sdf::Circle(q, centre, 157); },
                [&](V2 q) {
                    const V2 d = q - centre;
                    const float r = std::max(1.0f, Len(d)) / 157;
                    const float a = std::atan2(d.y, d.x) - turn;
                    // Three arms winding inwards, clockwise from the eye.
                    const float band = 0.5f + 0.5f * std::sin(3 * a + 7.5f * std::log(r + 0.08f));
                    const float edge = std::pow(band, 3.0f);
                    const float fade =
                        std::clamp((1 - r) * 3.2f, 0.0f, 1.0f) * std::clamp((r - 0.08f) * 6, 0.0f, 1.0f);
                    Color cloud = Mix(Hex("#4F5E86"), Hex("#F4F8FF"), edge);
                    cloud.a = fade * (0.35f + 0.65f * band);
                    return cloud;
                });
        },
        0);
}

BakedSprite StormBolt() {
    return Make(
        "Image_BoosterFx_Bolt", 64, 128,
        [](Canvas& c) {
            const std::vector<V2> bolt{{38, 4}, {14, 62}, {30, 62}, {20, 124}, {52, 50}, {34, 50}, {50, 4}};
            c.Fill(
                c.bounds(), [&](V2 q) { return sdf::Polygon(q, bolt) - 4; }, Hex("#FFE14A", 0.5f));
            c.Fill(
                c.bounds(), [&](V2 q) { return sdf::Polygon(q, bolt); }, Hex("#FFFFFF"));
        },
        0);
}

// [SECTION] TNT -----------------------------------------------------------------------------------------

// Three red sticks bound by a band that says TNT, a fuse curling up from the middle one. The fuse's tip
// is at (150, 12), half a unit right of the middle and 0.98 above it; the template puts its sparks
// there.
constexpr int kTntW = 200, kTntH = 220;

float TntShape(V2 q) {
    float d = 1e9f;
    for (float x : {58.0f, 100.0f, 142.0f})
        d = sdf::Union(d, sdf::Box(q, {x, 128}, {22, 80}, 12));
    d = sdf::Union(d, sdf::Box(q, {100, 132}, {70, 22}, 6));
    const float fuse =
        sdf::Union(sdf::Segment(q, {100, 48}, {112, 22}, 5), sdf::Segment(q, {112, 22}, {146, 14}, 5));
    return sdf::Union(d, fuse);
}

void DrawTnt(Canvas& c) {
    c.Fill(
        c.bounds(),
        [](V2 q) {
            return sdf::Union(sdf::Segment(q, {100, 48}, {112, 22}, 5),
                              sdf::Segment(q, {112, 22}, {146, 14}, 5));
        },
        Hex("#5A3416"));
    for (float x : {58.0f, 142.0f, 100.0f})
        Toon(
            c, {x - 22, 48, x + 22, 208},
            [x](V2 q) {
                return sdf::Box(q, {x, 128}, {22, 80}, 12);
            },
            Hex("#E52533"), 4);
    // The sticks' paper ends.
    for (float x : {58.0f, 100.0f, 142.0f})
        c.Fill(
            c.bounds(),
            [x](V2 q) {
                return sdf::Ellipse(q, {x, 54}, {16, 5});
            },
            Hex("#F6D2A8"));
    Toon(
        c, {30, 110, 170, 154},
        [](V2 q) {
            return sdf::Box(q, {100, 132}, {70, 22}, 6);
        },
        Hex("#F2C14E"), 3.5f, 0.5f);
    TextStyle label;
    label.size = 30;
    label.top = Hex("#3A1A08");
    label.bottom = Hex("#3A1A08");
    c.Text("TNT", 100, 133, label);
}

BakedSprite Tnt() {
    return Make("Image_BoosterFx_Tnt", kTntW, kTntH, DrawTnt);
}

// The flash the TNT gives as it goes off: its own outline, white, with a soft rim.
BakedSprite TntWhite() {
    return Make(
        "Image_BoosterFx_Tnt_White", kTntW, kTntH,
        [](Canvas& c) {
            Canvas shape(kTntW, kTntH);
            shape.Fill(shape.bounds(), TntShape, Hex("#FFFFFF"));
            c.Draw(shape.Silhouette(Hex("#FFFFFF"), 6), 0, 0);
            c.Fill(c.bounds(), TntShape, Hex("#FFFFFF"));
        },
        0);
}

// A piece of a stick flung out by the explosion.
BakedSprite TntShard() {
    return Make(
        "Image_BoosterFx_TntShard", 48, 48,
        [](Canvas& c) {
            Toon(
                c, {8, 14, 40, 34},
                [](V2 q) {
                    return sdf::Box(Rotate(q - V2{24, 24}, 0.5f) + V2{24, 24}, {24, 24}, {14, 7}, 3);
                },
                Hex("#E52533"), 2.5f, 0.4f);
        },
        0);
}

}  // namespace

// [SECTION] Jobs ----------------------------------------------------------------------------------------

Jobs BoosterFxBJobs() {
    Jobs jobs{Octopus,   Tentacle,  TentacleGlow, Bubble,   PaintGun,
              PaintBall, StormBolt, Tnt,          TntWhite, TntShard};
    for (int frame = 0; frame < kStormSwirlFrames; ++frame)
        jobs.push_back([frame] { return StormSwirl(frame); });
    return jobs;
}

}  // namespace bake
