/*
 * Draws the sprites shown during and after a race, from plates, medals and progress pins to the
 * podium, the titles and small effects. GameHudJobs gathers one job per sprite, and nothing is
 * painted until a job is run. The helpers above it draw families that differ only in a standing,
 * which they turn into a colour through Standing and append to the sprite's name. One-off sprites
 * are drawn directly inside their jobs. Shapes are painted back to front as distance functions,
 * and sprites that must stretch are wrapped in Nine with borders wide enough for their corners.
 */
#include <cctype>
#include <cmath>

#include "Art.h"
#include "Kit.h"

namespace bake {

namespace {

// Matching is exact, and anything unknown comes back white; the "White" dot relies on that. Both
// "Bronze" and "Bronz" are accepted because the job lists use both spellings, and the spelling
// becomes part of the sprite's name.
Color Standing(const std::string& s) {
    if (s == "Gold")
        return Hex("#FFC21A");
    if (s == "Silver")
        return Hex("#C8D0DC");
    if (s == "Bronze" || s == "Bronz")
        return Hex("#D6833A");
    if (s == "Green")
        return Hex("#3DDC4A");
    if (s == "Red")
        return Hex("#FF2E4D");
    return Hex("#FFFFFF");
}

BakedSprite FramedPlate(const std::string& name, Color frame, Color fill) {
    // Three nested boxes make the plate: a dark edge of 3 px, a frame 9 px wide and the inner
    // panel. The widest corner, the inner panel's at the bottom, ends 33 px from the edge, so
    // borders of 36 px keep the rounding out of the stretched middle.
    return Nine(Make(
                    name, 160, 96,
                    [&](Canvas& c) {
                        V2 pc{80, 46};
                        c.Fill(
                            c.bounds(),
                            [&](V2 q) {
                                return sdf::Box(q, pc, {76, 42}, 22);
                            },
                            Shade(frame, -0.5f));
                        c.Fill(
                            c.bounds(),
                            [&](V2 q) {
                                return sdf::Box(q, pc, {73, 39}, 20);
                            },
                            Linear{{0, 6}, {0, 86}, {{0, Shade(frame, 0.2f)}, {1, Shade(frame, -0.15f)}}});
                        c.Fill(
                            c.bounds(),
                            [&](V2 q) {
                                return sdf::Box(q, pc + V2{0, 1}, {64, 30}, 14);
                            },
                            Linear{{0, 16}, {0, 78}, {{0, Shade(fill, 0.25f)}, {1, fill}}});
                    },
                    0.03f),
                36, 36, 36, 36);
}

BakedSprite Medal(const std::string& standing) {
    return Make("Image_LiveStandingItem_StandingInfo_Background_" + standing, 104, 112, [&](Canvas& c) {
        Color col = Standing(standing);
        // The two ribbon tails mirror each other round x 52. They are drawn before the disc, which
        // reaches down to y 86 and hides their upper ends at y 58.
        for (float side : {-1.0f, 1.0f}) {
            auto ribbon = std::vector<V2>{{52 + side * 6, 58},
                                          {52 + side * 30, 58},
                                          {52 + side * 26, 108},
                                          {52 + side * 16, 98},
                                          {52 + side * 6, 108}};
            c.Fill(
                PolygonBox(ribbon), [&](V2 q) { return sdf::Polygon(q, ribbon); },
                side < 0 ? Hex("#FF3B5C") : Hex("#2C9BFF"));
        }
        Toon(
            c, c.bounds(),
            [](V2 q) {
                return sdf::Circle(q, {52, 46}, 40);
            },
            col, 4);
        c.Stroke(
            c.bounds(),
            [](V2 q) {
                return sdf::Circle(q, {52, 46}, 31);
            },
            3, Shade(col, -0.3f));
    });
}

BakedSprite RowFrame(const std::string& standing) {
    return Nine(
        Make(
            "Image_GameEnd_RacerItem_Frame_" + standing, 300, 120,
            [&](Canvas& c) {
                // "Default" is handled here because Standing would return white for it, and the
                // frame would lose its violet.
                Color col = standing == "Default" ? Hex("#7A6AC8") : Standing(standing);
                V2 pc{150, 58};
                c.Fill(
                    c.bounds(),
                    [&](V2 q) {
                        return sdf::Box(q, pc, {146, 54}, 28);
                    },
                    Shade(col, -0.55f));
                c.Fill(
                    c.bounds(),
                    [&](V2 q) {
                        return sdf::Box(q, pc, {142, 50}, 25);
                    },
                    Linear{{0, 8}, {0, 110}, {{0, Shade(col, 0.25f)}, {1, Shade(col, -0.2f)}}});
                // The panel is slightly see-through and lets some of the frame's colour into it.
                // Its corners end 36 px from the sides and 38 px from the top and bottom, inside
                // the borders of 48 and 44.
                c.Fill(
                    c.bounds(),
                    [&](V2 q) {
                        return sdf::Box(q, pc + V2{0, 2}, {132, 40}, 18);
                    },
                    Linear{{0, 18}, {0, 100}, {{0, Hex("#FFFFFF", 0.9f)}, {1, Hex("#F2EEFF", 0.9f)}}});
            },
            0.03f),
        48, 44, 48, 44);
}

BakedSprite Pin(const std::string& standing) {
    return Make("Image_Game_ProgressInfo_Racer_" + standing, 72, 92, [&](Canvas& c) {
        Color col = Standing(standing);
        // A circle with a triangle pointing down to (36, 86). The triangle's upper corners at y 44
        // lie inside the circle, which is about 26 px wide to each side there, so only the point
        // sticks out.
        auto shape = [](V2 q) {
            auto tip = std::vector<V2>{{16, 44}, {56, 44}, {36, 86}};
            return sdf::SmoothUnion(sdf::Circle(q, {36, 34}, 28), sdf::Polygon(q, tip), 6);
        };
        Toon(c, c.bounds(), shape, col, 3.5f);
        c.Fill(
            c.bounds(),
            [](V2 q) {
                return sdf::Circle(q, {36, 34}, 16);
            },
            Hex("#FFFFFF"));
        // This offset and scale put design point (50, 50) at 24 + 50 * 0.24 = 36 and 22 + 12 = 34,
        // the centre of the white disc.
        Pen p{c, {24, 22}, 0.24f};
        Horseshoe(p, {50, 50}, 90, Shade(col, -0.3f));
    });
}

BakedSprite Dot(const std::string& standing) {
    return Make("Image_Game_ProgressInfo_Racer_Circle_" + standing, 48, 48, [&](Canvas& c) {
        Toon(
            c, c.bounds(),
            [](V2 q) {
                return sdf::Circle(q, {24, 23}, 18);
            },
            Standing(standing), 3.5f);
    });
}

}  // namespace

// The loops capture their string by copy, since the jobs outlive the loop variables. A new
// standing in one of the lists also needs a colour in Standing, or it turns out white.
Jobs GameHudJobs() {
    Jobs jobs;
    jobs.push_back([] {
        return FramedPlate("Image_LightGreen_Framed_Green_Background", Hex("#1EA03A"), Hex("#8CF08A"));
    });
    jobs.push_back(
        [] { return FramedPlate("Image_Red_Framed_DarkRed_Background", Hex("#8A0E1E"), Hex("#FF5A6A")); });
    for (std::string s : {"Gold", "Silver", "Bronze"})
        jobs.push_back([s] { return Medal(s); });
    for (std::string s : {"Gold", "Silver", "Bronz", "Default"})
        jobs.push_back([s] { return RowFrame(s); });
    for (std::string s : {"Gold", "Silver", "Bronz", "Green", "Red"})
        jobs.push_back([s] { return Pin(s); });
    for (std::string s : {"Gold", "Silver", "Bronz", "White"})
        jobs.push_back([s] { return Dot(s); });
    jobs.push_back([] {
        return Nine(Make(
                        "Image_Banner_Round", 520, 150,
                        [](Canvas& c) {
                            // The tails start at x 50 and 470, behind the plate that covers 38 to
                            // 482, so drawing them first hides the joins. The side borders of 80
                            // px hold tails and rounded corners, and only the straight middle is
                            // stretched.
                            for (float side : {-1.0f, 1.0f}) {
                                auto tail = std::vector<V2>{{260 + side * 210, 54},
                                                            {260 + side * 256, 54},
                                                            {260 + side * 236, 88},
                                                            {260 + side * 256, 122},
                                                            {260 + side * 210, 122}};
                                c.Fill(
                                    PolygonBox(tail), [&](V2 q) { return sdf::Polygon(q, tail) - 2; },
                                    Hex("#5A1EA0"));
                            }
                            Toon(
                                c, {30, 20, 490, 124},
                                [](V2 q) {
                                    return sdf::Box(q, {260, 72}, {222, 48}, 16);
                                },
                                Hex("#9B5CF6"), 4, 0.9f);
                            c.Stroke(
                                c.bounds(),
                                [](V2 q) {
                                    return sdf::Box(q, {260, 72}, {208, 36}, 10);
                                },
                                3, Hex("#FFD21F", 0.9f));
                        },
                        0.03f),
                    80, 50, 80, 50);
    });
    jobs.push_back([] {
        return Make("Image_Flag_Checkered", 280, 220, [](Canvas& c) {
            Toon(
                c, c.bounds(),
                [](V2 q) {
                    return sdf::Box(q, {28, 120}, {7, 96}, 3);
                },
                Hex("#8A5A2A"), 3, 0.3f);
            // A waving cloth of squares.
            auto wave = [](float x) { return std::sin(x / 240 * 6.2831f) * 14; };
            // The largest of four edge distances is negative only inside the cloth, from x 36 to
            // 268. Top and bottom follow the same wave, the bottom at 0.7 of its height: at x 60
            // the wave is 14, so the cloth runs from y 44 to about 160.
            auto cloth = [&](V2 q) {
                float top = 30 + wave(q.x), bottom = 150 + wave(q.x) * 0.7f;
                return std::max({36 - q.x, q.x - 268, top - q.y, q.y - bottom});
            };
            // The same shape grown by 3 px lies underneath and shows as a dark border.
            c.Fill(
                c.bounds(), [&](V2 q) { return cloth(q) - 3; }, Hex("#1A1030"));
            c.Fill(c.bounds(), cloth, [&](V2 q) {
                // Squares of 29 by 24 px give 8 columns and 5 rows. Subtracting the wave makes the
                // rows bend with the cloth: at (60, 70) the column is 0 and the row is (70 - 30 -
                // 14) / 24 = 1, an odd sum and so a dark square.
                int cx = static_cast<int>((q.x - 36) / 29),
                    cy = static_cast<int>((q.y - 30 - wave(q.x)) / 24);
                bool dark = (cx + cy) % 2 != 0;
                // `shade` runs from 0.7 to 1, which darkens the white squares by up to 0.24 and
                // suggests folds.
                float shade = 0.85f + 0.15f * std::cos(q.x / 240 * 6.2831f);
                return dark ? Hex("#1A1030") : Shade(Hex("#FFFFFF"), (shade - 1) * 0.8f);
            });
        });
    });
    jobs.push_back([] {
        return Make("Image_Podium", 520, 260, [](Canvas& c) {
            // The colours repeat the silver, bronze and gold of Standing as text, so a change
            // there has to be made here too.
            struct Step {
                float x, h;
                const char* hex;
                const char* n;
            };
            // First place comes last, so its outline lies over those of its neighbours, only 4 px
            // away on either side.
            for (Step s : {Step{96, 130, "#C8D0DC", "2"}, Step{424, 100, "#D6833A", "3"},
                           Step{260, 180, "#FFC21A", "1"}}) {
                // All steps stand on y 250, and the centre is half the height above it. The
                // winner's step has its top at 70 and its number at 120.
                V2 pc{s.x, 250 - s.h / 2};
                Toon(
                    c, {s.x - 84, 250 - s.h, s.x + 84, 252},
                    [&](V2 q) {
                        return sdf::Box(q, pc, {80, s.h / 2}, 10);
                    },
                    Hex(s.hex), 4, 0.6f);
                TextStyle t;
                t.size = 64;
                t.outline = Shade(Hex(s.hex), -0.55f);
                t.outlinePx = 5;
                c.Text(s.n, s.x, 250 - s.h + 50, t);
            }
        });
    });
    const std::vector<std::pair<std::string, const char*>> praise{{"Amazing", "#3DDC4A"},
                                                                  {"Incredible", "#2C9BFF"},
                                                                  {"Fantastic", "#FF9A1F"},
                                                                  {"Masterful", "#B24BFF"},
                                                                  {"Unbelievable", "#FF3B5C"}};
    for (auto [word, hex] : praise) {
        std::string text = word;
        // Only the displayed text becomes upper case; `word` keeps its spelling for the sprite's
        // name, as in "Image_Praise_Amazing" with the text "AMAZING!". The cast to unsigned char
        // is needed because toupper is undefined for negative values.
        for (auto& ch : text)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        // `word = word` makes real copies, since names from a structured binding can't be captured
        // directly before C++20.
        jobs.push_back([word = word, hex = hex, text] {
            return Title("Image_Praise_" + word, text + "!", 640, 160, Hex("#FFFFFF"), Shade(Hex(hex), 0.35f),
                         Shade(Hex(hex), -0.55f));
        });
    }
    jobs.push_back([] {
        return Title("Image_Title_RaceStart", "RACE START!", 640, 160, Hex("#FFF27A"), Hex("#FF9A1F"),
                     Hex("#7A2A0E"));
    });
    jobs.push_back([] {
        return Title("Image_Title_FinalRound", "FINAL ROUND", 640, 160, Hex("#FFFFFF"), Hex("#FF6AC8"),
                     Hex("#5A1E8A"));
    });
    for (bool active : {true, false})
        jobs.push_back([active] {
            return Make(active ? "Image_Round_Item_Active" : "Image_Round_Item_Inactive", 80, 80,
                        [active](Canvas& c) {
                            Color col = active ? Hex("#D238FE") : Hex("#705391");
                            Toon(
                                c, c.bounds(),
                                [](V2 q) {
                                    return sdf::Circle(q, {40, 38}, 32);
                                },
                                col, 3.5f, active ? 1.0f : 0.4f);
                        });
        });
    jobs.push_back([] {
        return Make("Image_Racer_Marker", 64, 56, [](Canvas& c) {
            // An upward arrow; subtracting 3 from its distance widens it and rounds the corners.
            auto tri = std::vector<V2>{{32, 8}, {56, 46}, {8, 46}};
            Toon(
                c, PolygonBox(tri), [&](V2 q) { return sdf::Polygon(q, tri) - 3; }, Hex("#3DDC4A"), 3);
        });
    });
    jobs.push_back([] {
        // The third border is wider because the right side holds the point. The box's rounded
        // corner begins at x 100, 40 px from the right edge, while the left corner ends at 8 + 20
        // = 28.
        return Nine(
            Make(
                "Image_Distance_Indicator", 140, 88,
                [](Canvas& c) {
                    auto shape = [](V2 q) {
                        auto tip = std::vector<V2>{{112, 26}, {134, 44}, {112, 62}};
                        return sdf::SmoothUnion(sdf::Box(q, {64, 44}, {56, 32}, 20), sdf::Polygon(q, tip), 3);
                    };
                    c.Fill(
                        c.bounds(), [&](V2 q) { return shape(q) - 3; }, Hex("#1A1030"));
                    c.Fill(c.bounds(), shape,
                           Linear{{0, 10}, {0, 80}, {{0, Hex("#FFFFFF")}, {1, Hex("#E2DAFF")}}});
                },
                0.03f),
            28, 28, 40, 28);
    });
    const std::vector<const char*> confetti{"#FF3B5C", "#FFD21F", "#2C9BFF", "#3DDC4A"};
    // The index sets both the tilt (0.4, 1.1, 1.8 and 2.5 radians) and the name, which counts from
    // 1. `hex` points to a string literal, so it stays valid after the vector is gone.
    for (std::size_t i = 0; i < confetti.size(); ++i)
        jobs.push_back([i, hex = confetti[i]] {
            Canvas c(32, 32);
            V2 pc{16, 16};
            float a = 0.4f + i * 0.7f;
            // From centre to corner the piece measures about 13.4 px, so it fits the 32 px canvas
            // at any angle.
            c.Fill(
                c.bounds(),
                [&](V2 q) {
                    return sdf::Box(Rotate(q - pc, a) + pc, pc, {12, 6}, 2);
                },
                Linear{{0, 0}, {0, 32}, {{0, Shade(Hex(hex), 0.3f)}, {1, Hex(hex)}}});
            return BakedSprite{"Image_Confetti_" + std::to_string(i + 1), std::move(c)};
        });
    jobs.push_back([] {
        Canvas c(96, 96);
        // A scale of 0.96 maps design point (50, 50) to (48, 48), which centres the sparkle on the
        // glow. The glow fades to fully transparent at its own radius of 46 px and so shows no
        // hard edge.
        Pen p{c, {0, 0}, 0.96f};
        c.Fill(
            c.bounds(),
            [](V2 q) {
                return sdf::Circle(q, {48, 48}, 46);
            },
            Radial{
                {48, 48}, 46, {{0, Hex("#FFFFFF")}, {0.25f, Hex("#FFE27A", 0.9f)}, {1, Hex("#FF6A1F", 0)}}});
        Sparkle(p, {50, 50}, 44, Hex("#FFFFFF"));
        return BakedSprite{"Image_Firework_Spark", std::move(c)};
    });
    return jobs;
}

}  // namespace bake
