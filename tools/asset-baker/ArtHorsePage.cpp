// The horse page's own pieces (group "Lobby"): the rename pencil on its round button, the carrot
// condition bars with their empty slots, and the horse cards' gold "in use" rim and the shade over a
// horse not yet owned.
#include "Art.h"
#include "Kit.h"

namespace bake {
namespace {

// A blue disc with a bevel carrying a yellow pencil with a pink eraser, drawn at 120 px.
BakedSprite EditButton() {
    return Make(
        "Image_HorseInfo_EditButton", 120, 120,
        [](Canvas& c) {
            Pen p = Fit(c, 100, 4);
            const V2 pc = p.P(50, 50);
            Toon(
                c, p.B(4, 4, 96, 96), [&](V2 q) { return sdf::Circle(q, pc, p.L(44)); }, Hex("#2C8CF0"),
                p.L(4));
            // The pencil from bottom left to top right: body, tip and eraser.
            const V2 a = p.P(30, 70), b = p.P(64, 36);
            c.Fill(
                p.B(18, 18, 82, 82), [&](V2 q) { return sdf::Segment(q, a, b, p.L(9.5f)); }, Hex("#5A3410"));
            c.Fill(
                p.B(18, 18, 82, 82), [&](V2 q) { return sdf::Segment(q, a, b, p.L(7)); },
                Linear{p.P(24, 40), p.P(40, 56), {{0, Hex("#FFE45C")}, {1, Hex("#FFAE1A")}}});
            const V2 e0 = p.P(64, 36), e1 = p.P(72, 28);
            c.Fill(
                p.B(50, 16, 84, 50), [&](V2 q) { return sdf::Segment(q, e0, e1, p.L(7)); }, Hex("#FF7FA8"));
            auto tip = p.Pts({{22, 78}, {26, 64}, {36, 74}});
            c.Fill(
                PolygonBox(tip), [&](V2 q) { return sdf::Polygon(q, tip); }, Hex("#F6D7A8"));
            auto lead = p.Pts({{22, 78}, {23.6f, 72.4f}, {27.6f, 76.4f}});
            c.Fill(
                PolygonBox(lead), [&](V2 q) { return sdf::Polygon(q, lead); }, Hex("#2A1848"));
        },
        0.05f);
}

// One condition bar: a white rounded bar with a gloss, tinted in the game by the horse's form.
BakedSprite ConditionBar() {
    return Make(
        "Image_HorseCondition_Bar", 28, 52,
        [](Canvas& c) {
            const V2 pc{14, 26};
            auto bar = [&](V2 q) { return sdf::Box(q, pc, {11, 23}, 7); };
            c.Fill(
                c.bounds(), [&](V2 q) { return bar(q) - 1.5f; }, Alpha(Hex("#3A2A4A"), 0.9f));
            c.Fill(
                c.bounds(), bar,
                Linear{{0, 3}, {0, 49}, {{0, Hex("#FFFFFF")}, {0.55f, Hex("#F2F2F2")}, {1, Hex("#C8C8C8")}}});
            c.Fill(
                c.bounds(),
                [&](V2 q) {
                    return sdf::Box(q, {11, 16}, {4, 10}, 3);
                },
                Alpha(Hex("#FFFFFF"), 0.8f));
        },
        0);
}

// The empty slot a bar stands in.
BakedSprite ConditionBarSlot() {
    return Make(
        "Image_HorseCondition_BarSlot", 28, 52,
        [](Canvas& c) {
            const V2 pc{14, 26};
            c.Fill(
                c.bounds(),
                [&](V2 q) {
                    return sdf::Box(q, pc, {12.5f, 24.5f}, 8);
                },
                Alpha(Hex("#1A1030"), 0.55f));
            c.Stroke(
                c.bounds(),
                [&](V2 q) {
                    return sdf::Box(q, pc, {11, 23}, 7);
                },
                1.5f, Alpha(Hex("#FFFFFF"), 0.25f));
        },
        0);
}

// The rim of the card of the horse in use: a gold frame with a warm glow outside it.
BakedSprite SelectedRim() {
    return Nine(Make(
                    "Image_HorseCard_SelectedRim", 160, 160,
                    [](Canvas& c) {
                        const V2 pc{80, 80};
                        for (int i = 0; i < 4; ++i) {
                            const float grow = 14.0f - static_cast<float>(i) * 3.5f;
                            c.Stroke(
                                c.bounds(),
                                [&](V2 q) {
                                    return sdf::Box(q, pc, {56 + grow, 56 + grow}, 30 + grow);
                                },
                                4, Alpha(Hex("#FFE46B"), 0.12f + 0.08f * static_cast<float>(i)));
                        }
                        c.Stroke(
                            c.bounds(),
                            [&](V2 q) {
                                return sdf::Box(q, pc, {58, 58}, 30);
                            },
                            10,
                            Linear{{0, 14},
                                   {0, 146},
                                   {{0, Hex("#FFF6B8")}, {0.5f, Hex("#FFC21F")}, {1, Hex("#D2860C")}}});
                        c.Stroke(
                            c.bounds(),
                            [&](V2 q) {
                                return sdf::Box(q, pc, {58, 58}, 30);
                            },
                            2.5f, Alpha(Hex("#7A4A06"), 0.9f));
                    },
                    0),
                64, 64, 64, 64);
}

// The shade over the card of a horse not yet owned: a deep violet wash, lighter at the top.
BakedSprite LockedShade() {
    return Nine(Make(
                    "Image_HorseCard_LockedShade", 120, 120,
                    [](Canvas& c) {
                        c.Fill(
                            c.bounds(),
                            [&](V2 q) {
                                return sdf::Box(q, {60, 60}, {54, 54}, 26);
                            },
                            Linear{{0, 6},
                                   {0, 114},
                                   {{0, Alpha(Hex("#1A1030"), 0.25f)}, {1, Alpha(Hex("#1A1030"), 0.6f)}}});
                    },
                    0),
                40, 40, 40, 40);
}

}  // namespace

Jobs HorsePageJobs() {
    return {EditButton, ConditionBar, ConditionBarSlot, SelectedRim, LockedShade};
}

}  // namespace bake
