// The race's own small pieces: the shadow under a horse, the flames of a blasting horse, and the parts
// of the stamina bar row under each racer (a dark backing, and a bar that the game tints by form).
#include "Art.h"
#include "Canvas.h"

namespace bake {

namespace {

BakedSprite HorseShadow() {
    Canvas c(220, 60);
    c.Fill(
        c.bounds(),
        [](V2 q) {
            return sdf::Ellipse(q, {110, 30}, {104, 24});
        },
        Radial{{110, 30},
               104,
               {{0, Hex("#000000", 0.42f)}, {0.7f, Hex("#000000", 0.28f)}, {1, Hex("#000000", 0)}}});
    return {"Image_Gameplay_Racer_Shadow", std::move(c)};
}

BakedSprite Flame() {
    Canvas c(160, 120);
    // Three tongues of fire leaning back, hot white at the root.
    for (int i = 0; i < 3; ++i) {
        const float x = 40.0f + 36.0f * static_cast<float>(i);
        const float h = 40.0f + 12.0f * static_cast<float>(2 - i);
        c.Fill(
            c.bounds(),
            [=](V2 q) {
                return sdf::Ellipse(q, {x, 96 - h * 0.5f}, {22, h * 0.55f});
            },
            Linear{{0, 96 - h},
                   {0, 104},
                   {{0, Hex("#FF3A00", 0)},
                    {0.35f, Hex("#FF5A00")},
                    {0.75f, Hex("#FFB000")},
                    {1, Hex("#FFF6C0")}}});
    }
    return {"Image_Gameplay_Racer_Fire", std::move(c), {0.9f, 0.15f}};
}

BakedSprite StaminaBar() {
    Canvas c(28, 44);
    c.Fill(
        c.bounds(),
        [](V2 q) {
            return sdf::Box(q, {14, 22}, {12, 20}, 5);
        },
        Linear{{0, 2}, {0, 42}, {{0, Hex("#FFFFFF")}, {0.45f, Hex("#F2F2F2")}, {1, Hex("#C8C8C8")}}});
    // A highlight stripe down the bar's left.
    c.Fill(
        c.bounds(),
        [](V2 q) {
            return sdf::Box(q, {9, 22}, {2.5f, 15}, 2);
        },
        Hex("#FFFFFF", 0.55f));
    return {"Image_Stamina_Bar", std::move(c)};
}

BakedSprite StaminaBarFrame() {
    Canvas c(32, 48);
    c.Stroke(
        c.bounds(),
        [](V2 q) {
            return sdf::Box(q, {16, 24}, {13.5f, 21.5f}, 6);
        },
        3, Hex("#FFFFFF"));
    return {"Image_Stamina_Bar_Frame", std::move(c)};
}

BakedSprite StaminaBackground() {
    Canvas c(256, 64);
    c.Fill(
        c.bounds(),
        [](V2 q) {
            return sdf::Box(q, {128, 32}, {124, 28}, 26);
        },
        Hex("#120A1E", 0.72f));
    c.Stroke(
        c.bounds(),
        [](V2 q) {
            return sdf::Box(q, {128, 32}, {123, 27}, 25);
        },
        2.5f, Hex("#FFFFFF", 0.35f));
    return {"Image_Stamina_Background_Hide", std::move(c)};
}

}  // namespace

Jobs RacePieceJobs() {
    return {HorseShadow, Flame, StaminaBar, StaminaBarFrame, StaminaBackground};
}

}  // namespace bake
