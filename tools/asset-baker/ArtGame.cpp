// The game scene's own pieces: the line-up's racer card, its name plate, the condition bar slots and
// bars, the booster badge and the spectator camera's broadcast frame. Everything follows the house
// style (a two-tone rim, a soft vertical gradient, a gloss and a drop shadow).
//
// [SECTION] Helpers
// [SECTION] Line-up
// [SECTION] Spectator frame
#include <algorithm>
#include <cmath>

#include "Art.h"
#include "Kit.h"

namespace bake {

namespace {

// [SECTION] Helpers ----------------------------------------------------------------------------------

// A rounded plate: dark outer line, light inner line, gradient face.
void Plate(Canvas& c, V2 centre, V2 half, float radius, Color outer, Color inner, Color top, Color bottom) {
    c.Fill(
        c.bounds(), [&](V2 q) { return sdf::Box(q, centre, half, radius); }, outer);
    c.Fill(
        c.bounds(),
        [&](V2 q) {
            return sdf::Box(q, centre, half - V2{4, 4}, radius - 4);
        },
        inner);
    c.Fill(
        c.bounds(),
        [&](V2 q) {
            return sdf::Box(q, centre, half - V2{7, 7}, radius - 7);
        },
        Linear{{0, centre.y - half.y}, {0, centre.y + half.y}, {{0, top}, {1, bottom}}});
}

// [SECTION] Line-up ----------------------------------------------------------------------------------

BakedSprite RacerCard() {
    return Nine(Make("Image_Matchmaking_Card", 240, 200,
                     [](Canvas& c) {
                         const V2 centre{120, 96};
                         Plate(c, centre, {112, 88}, 40, Hex("#1A0E3A"), Hex("#B89CFF"), Hex("#5A3CB8"),
                               Hex("#2C1A6E"));
                         // The gloss over the upper part.
                         c.Fill(
                             c.bounds(),
                             [&](V2 q) {
                                 return sdf::Intersect(sdf::Box(q, centre, {105, 81}, 33),
                                                       sdf::Box(q, {120, 36}, {100, 26}, 24));
                             },
                             Linear{{0, 10}, {0, 62}, {{0, Hex("#FFFFFF", 0.22f)}, {1, Hex("#FFFFFF", 0)}}});
                     }),
                56, 56, 56, 56);
}

BakedSprite NamePlate() {
    return Nine(Make(
                    "Image_Matchmaking_NamePlate", 160, 80,
                    [](Canvas& c) {
                        c.Fill(
                            c.bounds(),
                            [](V2 q) {
                                return sdf::Box(q, {80, 40}, {76, 36}, 36);
                            },
                            Hex("#0C0626"));
                        c.Fill(
                            c.bounds(),
                            [](V2 q) {
                                return sdf::Box(q, {80, 40}, {72, 32}, 32);
                            },
                            Linear{{0, 8}, {0, 72}, {{0, Hex("#2A1C5A")}, {1, Hex("#140B34")}}});
                    },
                    0),
                38, 38, 38, 38);
}

BakedSprite ConditionSlot() {
    return Make(
        "Image_Matchmaking_ConditionSlot", 48, 32,
        [](Canvas& c) {
            c.Fill(
                c.bounds(),
                [](V2 q) {
                    return sdf::Box(q, {24, 16}, {23, 15}, 9);
                },
                Hex("#0A0520"));
            c.Fill(
                c.bounds(),
                [](V2 q) {
                    return sdf::Box(q, {24, 17}, {20, 12}, 7);
                },
                Linear{{0, 4}, {0, 30}, {{0, Hex("#140C34")}, {1, Hex("#2E2262")}}});
        },
        0);
}

// White, so the form's colour tints it; a highlight stripe across its top.
BakedSprite ConditionBar() {
    return Make(
        "Image_Matchmaking_ConditionBar", 48, 32,
        [](Canvas& c) {
            c.Fill(
                c.bounds(),
                [](V2 q) {
                    return sdf::Box(q, {24, 16}, {20, 12}, 7);
                },
                Linear{{0, 4}, {0, 28}, {{0, Hex("#FFFFFF")}, {1, Hex("#BFBFBF")}}});
            c.Fill(
                c.bounds(),
                [](V2 q) {
                    return sdf::Box(q, {24, 10}, {15, 3}, 3);
                },
                Hex("#FFFFFF", 0.85f));
        },
        0);
}

// White as well: the booster's rank colour tints it under the booster's own picture and frame.
BakedSprite BoosterBadge() {
    return Make("Image_Matchmaking_BoosterBadge", 128, 128, [](Canvas& c) {
        const V2 centre{64, 62};
        c.Fill(
            c.bounds(),
            [&](V2 q) {
                return sdf::Box(q, centre, {58, 58}, 26);
            },
            Hex("#8A8A8A"));
        c.Fill(
            c.bounds(),
            [&](V2 q) {
                return sdf::Box(q, centre, {53, 53}, 22);
            },
            Radial{{64, 40}, 90, {{0, Hex("#FFFFFF")}, {1, Hex("#D8D8D8")}}});
        c.Fill(
            c.bounds(),
            [&](V2 q) {
                return sdf::Intersect(sdf::Box(q, centre, {53, 53}, 22), sdf::Ellipse(q, {64, 30}, {46, 22}));
            },
            Hex("#FFFFFF", 0.5f));
    });
}

// [SECTION] Spectator frame ----------------------------------------------------------------------------

// A broadcast frame: a thick rim, hollow in the middle. Its "LIVE" tag is a picture of its own, so the
// frame can show it only where nothing else stands.
BakedSprite SpectatorFrame() {
    return Nine(Make(
                    "Image_SXTV_Frame", 320, 320,
                    [](Canvas& c) {
                        const V2 centre{160, 160};
                        auto rim = [&](V2 q) {
                            return sdf::Subtract(sdf::Box(q, centre, {156, 156}, 36),
                                                 sdf::Box(q, centre, {134, 134}, 22));
                        };
                        c.Fill(c.bounds(), rim, Hex("#0E0A22"));
                        c.Fill(
                            c.bounds(),
                            [&](V2 q) {
                                return sdf::Subtract(sdf::Box(q, centre, {151, 151}, 32),
                                                     sdf::Box(q, centre, {139, 139}, 26));
                            },
                            Linear{{0, 0}, {0, 320}, {{0, Hex("#6C7CA8")}, {1, Hex("#2A3356")}}});
                    },
                    0),
                120, 120, 120, 120);
}

// The red "LIVE" tag with its white dot.
BakedSprite SpectatorLiveTag() {
    return Make(
        "Image_SXTV_Live", 100, 52,
        [](Canvas& c) {
            Toon(
                c, Box{0, 0, 100, 52},
                [](V2 q) {
                    return sdf::Box(q, {50, 26}, {46, 22}, 12);
                },
                Hex("#FF2E4D"), 3, 0.6f);
            TextStyle t;
            t.size = 28;
            t.outline = Hex("#5A0012");
            t.outlinePx = 3;
            c.Text("LIVE", 62, 26, t);
            c.Fill(
                c.bounds(),
                [](V2 q) {
                    return sdf::Circle(q, {16, 26}, 6);
                },
                Hex("#FFFFFF"));
        },
        0);
}

}  // namespace

Jobs GameSceneJobs() {
    return {RacerCard,    NamePlate,      ConditionSlot,   ConditionBar,
            BoosterBadge, SpectatorFrame, SpectatorLiveTag};
}

}  // namespace bake
