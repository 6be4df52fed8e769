// The slot machine on the horse page and the booster page's carousel arrows (group "Lobby"): the
// cabinet with its marquee bulbs, the reel windows with their curved shading, the spin blur, the
// payline marks, the prize burst and the refill clock.
#include <cmath>
#include <numbers>

#include "Art.h"
#include "Kit.h"

namespace bake {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The cabinet, drawn at the size it is shown (940 x 560): a red body with a gold rim, the dark recess
// the reels sit in and a row of bulbs along its top and bottom.
BakedSprite Cabinet() {
    return Make(
        "Image_Slot_Cabinet", 940, 560,
        [](Canvas& c) {
            const V2 pc{470, 280};
            auto body = [&](V2 q) { return sdf::Box(q, pc, {458, 268}, 64); };
            c.Fill(
                c.bounds(), [&](V2 q) { return body(q) - 8; }, Hex("#3A0A22"));
            c.Fill(c.bounds(), body,
                   Linear{{0, 12},
                          {0, 548},
                          {{0, Hex("#FF6F86")},
                           {0.18f, Hex("#F02B4F")},
                           {0.8f, Hex("#C0123C")},
                           {1, Hex("#8E0A2C")}}});
            // The gold rim just inside the edge.
            c.Stroke(
                c.bounds(),
                [&](V2 q) {
                    return sdf::Box(q, pc, {436, 246}, 50);
                },
                10,
                Linear{
                    {0, 30}, {0, 530}, {{0, Hex("#FFF1A8")}, {0.5f, Hex("#FFC21F")}, {1, Hex("#C77A0A")}}});
            // The recess: a dark well with a soft shadow along its top.
            auto recess = [&](V2 q) { return sdf::Box(q, {470, 286}, {412, 196}, 30); };
            c.Fill(
                c.bounds(), [&](V2 q) { return recess(q) - 6; }, Hex("#FFD65A"));
            c.Fill(
                c.bounds(), recess,
                Linear{
                    {0, 90}, {0, 482}, {{0, Hex("#12051C")}, {0.25f, Hex("#2C0E3C")}, {1, Hex("#3E1552")}}});
            // Bulbs, alternating warm and white, each with a glow.
            for (int row = 0; row < 2; ++row) {
                const float y = row == 0 ? 50.0f : 518.0f;
                for (int i = 0; i < 15; ++i) {
                    const V2 bulb{110.0f + static_cast<float>(i) * 51.4f, y};
                    const bool warm = (i + row) % 2 == 0;
                    c.Fill(
                        c.bounds(), [&](V2 q) { return sdf::Circle(q, bulb, 17); },
                        Radial{bulb,
                               17,
                               {{0, Alpha(Hex(warm ? "#FFE46B" : "#FFFFFF"), 0.7f)},
                                {1, Alpha(Hex("#FFE46B"), 0)}}});
                    c.Fill(
                        c.bounds(), [&](V2 q) { return sdf::Circle(q, bulb, 9); }, Hex("#5A1020"));
                    c.Fill(
                        c.bounds(), [&](V2 q) { return sdf::Circle(q, bulb, 7); },
                        Radial{bulb - V2{2, 2},
                               9,
                               {{0, Hex("#FFFFFF")}, {1, Hex(warm ? "#FFC21F" : "#FFF6D8")}}});
                }
            }
            // A gloss over the upper body.
            c.Fill(
                c.bounds(),
                [&](V2 q) {
                    return sdf::Intersect(body(q) + 14, sdf::Ellipse(q, {470, 40}, {430, 60}));
                },
                Linear{{0, 0}, {0, 100}, {{0, Alpha(Hex("#FFFFFF"), 0.35f)}, {1, Alpha(Hex("#FFFFFF"), 0)}}});
        },
        0.02f);
}

// A reel window: the drum's face, bright in the middle and falling off towards the top and bottom as
// it curves away, in a gold frame.
BakedSprite ReelWindow() {
    return Nine(Make(
                    "Image_Slot_ReelWindow", 120, 200,
                    [](Canvas& c) {
                        const V2 pc{60, 100};
                        c.Fill(
                            c.bounds(),
                            [&](V2 q) {
                                return sdf::Box(q, pc, {58, 98}, 22);
                            },
                            Linear{{0, 0},
                                   {0, 200},
                                   {{0, Hex("#FFE27A")}, {0.5f, Hex("#E6A415")}, {1, Hex("#9C5E06")}}});
                        c.Fill(
                            c.bounds(),
                            [&](V2 q) {
                                return sdf::Box(q, pc, {50, 90}, 16);
                            },
                            Linear{{0, 10},
                                   {0, 190},
                                   {{0, Hex("#8F879E")},
                                    {0.22f, Hex("#E9E6F0")},
                                    {0.5f, Hex("#FFFFFF")},
                                    {0.78f, Hex("#E9E6F0")},
                                    {1, Hex("#8F879E")}}});
                    },
                    0),
                28, 40, 28, 40);
}

// The drum's shading laid over the symbols: dark at the top and bottom where the drum turns away.
BakedSprite ReelShade() {
    return Nine(
        Make(
            "Image_Slot_ReelShade", 64, 200,
            [](Canvas& c) {
                c.Fill(
                    c.bounds(),
                    [](V2 q) {
                        return sdf::Box(q, {32, 100}, {32, 100}, 0);
                    },
                    Linear{{0, 0},
                           {0, 200},
                           {{0, Hex("#1A0B2A", 0.6f)},
                            {0.2f, Hex("#1A0B2A", 0.12f)},
                            {0.35f, Hex("#1A0B2A", 0)},
                            {0.65f, Hex("#1A0B2A", 0)},
                            {0.8f, Hex("#1A0B2A", 0.12f)},
                            {1, Hex("#1A0B2A", 0.6f)}}});
                // A thin highlight down the drum's left side.
                c.Fill(
                    c.bounds(),
                    [](V2 q) {
                        return sdf::Box(q, {12, 100}, {4, 80}, 4);
                    },
                    Linear{{0, 20},
                           {0, 180},
                           {{0, Hex("#FFFFFF", 0)}, {0.5f, Hex("#FFFFFF", 0.35f)}, {1, Hex("#FFFFFF", 0)}}});
            },
            0),
        8, 8, 8, 8);
}

// The spin's motion blur: soft vertical streaks in the drum's colours.
BakedSprite ReelBlur() {
    return Nine(Make(
                    "Image_Slot_ReelBlur", 96, 200,
                    [](Canvas& c) {
                        c.Fill(
                            c.bounds(),
                            [](V2 q) {
                                return sdf::Box(q, {48, 100}, {48, 100}, 0);
                            },
                            Hex("#F4F0FA", 0.55f));
                        const float xs[] = {14, 27, 41, 55, 68, 82};
                        const char* colours[] = {"#FF8A00", "#FFD21F", "#E8734A",
                                                 "#FFD21F", "#7A5CFF", "#FF8A00"};
                        for (int i = 0; i < 6; ++i) {
                            const float x = xs[i];
                            c.Fill(
                                c.bounds(),
                                [&](V2 q) {
                                    return sdf::Box(q, {x, 100}, {3.5f, 100}, 0);
                                },
                                Linear{{0, 0},
                                       {0, 200},
                                       {{0, Hex(colours[i], 0)},
                                        {0.5f, Hex(colours[i], 0.5f)},
                                        {1, Hex(colours[i], 0)}}});
                        }
                    },
                    0),
                6, 6, 6, 6);
}

// The payline mark beside the middle row: a gold arrow pointing in.
BakedSprite Payline() {
    return Make("Image_Slot_Payline", 56, 72, [](Canvas& c) {
        const std::vector<V2> tri{{10, 8}, {48, 36}, {10, 64}};
        Toon(
            c, PolygonBox(tri), [&](V2 q) { return sdf::Polygon(q, tri) - 2; }, Hex("#FFC21F"), 4, 0.8f);
    });
}

// Gold rays behind the prize panel.
BakedSprite RewardBurst() {
    Canvas c(400, 400);
    const V2 pc{200, 200};
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) * 2 * kPi / 16;
        const std::vector<V2> ray{pc, pc + Rotate({196, -22}, a), pc + Rotate({196, 22}, a)};
        c.Fill(
            PolygonBox(ray), [&](V2 q) { return sdf::Polygon(q, ray); },
            Radial{
                pc, 196, {{0, Hex("#FFF3A8", 0.9f)}, {0.6f, Hex("#FFC21F", 0.45f)}, {1, Hex("#FFC21F", 0)}}});
    }
    c.Fill(
        c.bounds(), [&](V2 q) { return sdf::Circle(q, pc, 120); },
        Radial{pc, 120, {{0, Hex("#FFFFFF", 0.75f)}, {1, Hex("#FFE46B", 0)}}});
    return {"Image_Slot_RewardBurst", std::move(c)};
}

// The refill clock beside the countdown.
BakedSprite Clock() {
    return Make("Image_Slot_Clock", 96, 96, [](Canvas& c) {
        const V2 pc{48, 46};
        Toon(
            c, {10, 8, 86, 84}, [&](V2 q) { return sdf::Circle(q, pc, 36); }, Hex("#4FB8FF"), 4, 0.6f);
        c.Fill(
            c.bounds(), [&](V2 q) { return sdf::Circle(q, pc, 27); }, Hex("#FFFFFF"));
        c.Fill(
            c.bounds(),
            [&](V2 q) {
                return sdf::Segment(q, pc, pc + V2{0, -19}, 3.5f);
            },
            Hex("#24134A"));
        c.Fill(
            c.bounds(),
            [&](V2 q) {
                return sdf::Segment(q, pc, pc + V2{13, 6}, 3.5f);
            },
            Hex("#24134A"));
        c.Fill(
            c.bounds(), [&](V2 q) { return sdf::Circle(q, pc, 5); }, Hex("#E52533"));
    });
}

// The carousel's arrow: a round blue button with a white chevron pointing right.
BakedSprite CarouselArrow() {
    return Make("Image_Booster_Carousel_Arrow", 124, 124, [](Canvas& c) {
        const V2 pc{62, 60};
        Toon(
            c, {8, 6, 116, 114}, [&](V2 q) { return sdf::Circle(q, pc, 52); }, Hex("#2F8CFF"), 5, 0.9f);
        const std::vector<V2> chevron{{50, 32}, {82, 60}, {50, 88}};
        auto shape = [&](V2 q) {
            return std::min(sdf::Segment(q, chevron[0], chevron[1], 9),
                            sdf::Segment(q, chevron[1], chevron[2], 9));
        };
        c.Fill(
            c.bounds(), [&](V2 q) { return shape(q) - 4; }, Hex("#123A7A"));
        c.Fill(c.bounds(), shape, Hex("#FFFFFF"));
    });
}

}  // namespace

Jobs SlotJobs() {
    return {Cabinet, ReelWindow, ReelShade, ReelBlur, Payline, RewardBurst, Clock, CarouselArrow};
}

}  // namespace bake
