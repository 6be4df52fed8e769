/*
 * Builds lists of jobs that draw named sprites in code from distance functions, with no source
 * images. CommonIconJobs, HorseInfoJobs and AvatarJobs only fill the lists; drawing happens when a
 * job is called and returns its sprite name with the finished canvas. The icon art is laid out in
 * a 100-unit space that a Pen maps to pixels: points go through p.P, and lengths inside distance
 * functions are multiplied by p.s by hand, so one drawing serves several sizes. Y grows downwards
 * and later shapes cover earlier ones, so the order of the calls is part of each picture. Jobs
 * outlive the function that made them, so they hold copies of what they need.
 */
#include <cmath>
#include <map>
#include <tuple>

#include "Art.h"
#include "Kit.h"

namespace bake {

const std::vector<std::string> kRarities{"Common", "Rare", "Epic", "Legendary"};

// The booster icons are also drawn into the bundle pictures.
void DrawBoosterIconForBundle(const Pen& p, const std::string& booster);

namespace {

// Paints the callback on a new canvas and pairs it with the name. The shadow is a fraction of the
// shorter side, used both as the downward shift and as the blur: at the default 0.03 a 200 by 160
// sprite gets 4.8 pixels of each. Zero paints straight onto the canvas.
BakedSprite Draw(const std::string& name, int w, int h, const std::function<void(Canvas&)>& draw,
                 float shadow = 0.03f) {
    Canvas c(w, h);
    if (shadow > 0)
        Shadowed(c, draw, {0, std::min(w, h) * shadow}, std::min(w, h) * shadow, 0.35f);
    else
        draw(c);
    return {name, std::move(c)};
}

// Gives the callback a pen fitted to 100 units, so the art doesn't depend on the pixel size. The
// margin is a fraction of px and grows with it: 0.05 of 64 is 3.2 pixels, 0.08 of 128 is 10.24.
BakedSprite Square(const std::string& name, int px, const std::function<void(const Pen&)>& draw,
                   float margin = 0.05f) {
    return Draw(name, px, px, [&](Canvas& c) { draw(Fit(c, 100, px * margin)); });
}

// Levels 1 to 4 are loose coins only, 1, 3, 6 and 10 of them; 5 and 6 draw the chest and return
// early. The level must be at least 1, because level - 1 indexes the table.
void CoinPile(const Pen& p, int level) {
    // More gold the larger the pack: loose coins, stacks, a sack, then a chest.
    if (level >= 5) {
        float L = p.s;
        V2 box = p.P(50, 66);
        Toon(
            p.c, p.B(10, 44, 90, 92),
            [&](V2 q) {
                return sdf::Box(q, box, {38 * L, 22 * L}, 5 * L);
            },
            Hex("#A0582A"), 3.5f * L);
        // The coins run from x 20 to x 80 and step through heights 40, 35 and 30. They come after
        // the box and before the lid, so the lid, which spans y 42 to 50, hides the lower edge of
        // the front coins.
        for (int i = 0; i < 9; ++i)
            Coin(p, {20.0f + i * 7.5f, 40.0f - (i % 3) * 5}, 10);
        V2 lid = p.P(50, 46);
        p.c.Fill(
            p.B(10, 40, 90, 54),
            [&](V2 q) {
                return sdf::Box(q, lid, {40 * L, 4 * L}, 2 * L);
            },
            Hex("#6A3414"));
        // The bands start at y 44, inside the lid's height, and are filled after it, so they run
        // over both lid and box.
        for (float x : {22.0f, 78.0f}) {
            V2 band = p.P(x, 66);
            p.c.Fill(
                p.B(x - 6, 44, x + 6, 90),
                [&](V2 q) {
                    return sdf::Box(q, band, {4 * L, 22 * L});
                },
                Hex("#FFC21A"));
        }
        V2 lock = p.P(50, 60);
        Toon(
            p.c, p.B(40, 50, 60, 72),
            [&](V2 q) {
                return sdf::Box(q, lock, {7 * L, 8 * L}, 2 * L);
            },
            Hex("#FFC21A"), 2 * L);
        // Level 6 is the same chest as level 5 with a gem and two sparkles painted on top.
        if (level == 6) {
            Sparkle(p, {16, 24}, 9);
            Sparkle(p, {84, 28}, 8);
            Gem(p, {50, 30}, 24, Hex("#FF3B6A"));
        }
        return;
    }
    // Each pile lists its lowest row first, so the coins higher up are painted over the ones they
    // rest on.
    static const std::vector<std::vector<V2>> piles{
        {{50, 60}},
        {{38, 64}, {62, 62}, {50, 46}},
        {{30, 68}, {50, 66}, {70, 68}, {40, 50}, {60, 50}, {50, 34}},
        {{24, 70}, {42, 70}, {60, 70}, {78, 70}, {33, 54}, {51, 54}, {69, 54}, {42, 38}, {60, 38}, {51, 22}},
    };
    // The radius shrinks as the count grows, yet neighbours still overlap: at level 4 the coins
    // are 18 units apart and 24 wide. A new pile needs a radius here as well as its row in the
    // table.
    float r = level == 1 ? 26.0f : level == 2 ? 19.0f : level == 3 ? 15.0f : 12.0f;
    for (V2 c : piles[static_cast<std::size_t>(level - 1)])
        Coin(p, c, r);
}

// Takes levels 1 to 4, with 1, 2, 3 and 5 bolts. There is no branch for higher levels as in
// CoinPile, so a level without a row would index past the table.
void BoltPile(const Pen& p, int level) {
    static const std::vector<std::vector<V2>> piles{{{50, 52}},
                                                    {{38, 54}, {62, 50}},
                                                    {{30, 58}, {50, 46}, {70, 58}},
                                                    {{26, 62}, {44, 44}, {62, 62}, {76, 40}, {50, 70}}};
    float size = level == 1 ? 80.0f : level == 2 ? 64.0f : level == 3 ? 54.0f : 44.0f;
    for (V2 c : piles[static_cast<std::size_t>(level - 1)])
        Bolt(p, c, size, Hex("#FFD21F"));
    if (level >= 3)
        Sparkle(p, {82, 20}, 8);
}

// The colour is both the key into the hue table and the end of the sprite's name. An unknown
// colour makes at() throw std::out_of_range.
BakedSprite Light(const std::string& color) {
    static const std::map<std::string, const char*> hues{{"Blue", "#3AA0FF"},
                                                         {"Green", "#3DDC4A"},
                                                         {"Yellow", "#FFD21F"},
                                                         {"Turquoise", "#2FE0D0"},
                                                         {"Pink", "#FF6AC8"}};
    Color hue = Hex(hues.at(color));
    const int w = 320, h = 160;
    Canvas c(w, h);
    V2 pc{w / 2.0f, h / 2.0f};
    // 0.3927 is a sixteenth of a full turn in radians, so the 16 rays close the circle evenly. The
    // angle and the count have to change together.
    for (int i = 0; i < 16; ++i) {
        float a = i * 0.3927f;
        // A ray is a thin triangle reaching 200 pixels out, beyond the ellipse's longer half-axis
        // of 156. The intersection below trims it, so its flat outer end never shows.
        auto ray = std::vector<V2>{pc, pc + Rotate({200, -14}, a), pc + Rotate({200, 14}, a)};
        c.Fill(
            PolygonBox(ray),
            [&](V2 q) {
                return sdf::Intersect(sdf::Polygon(q, ray), sdf::Ellipse(q, pc, {156, 78}));
            },
            Radial{pc, 156, {{0, Alpha(Shade(hue, 0.6f), 0.5f)}, {1, Alpha(hue, 0)}}});
    }
    // The bright core is filled over the rays. Its gradient is circular with radius 156, so it
    // reaches full transparency at the ellipse's left and right tips.
    c.Fill(
        c.bounds(),
        [&](V2 q) {
            return sdf::Ellipse(q, pc, {156, 78});
        },
        Radial{pc,
               156,
               {{0, Alpha(Hex("#FFFFFF"), 0.95f)},
                {0.25f, Alpha(Shade(hue, 0.4f), 0.85f)},
                {1, Alpha(hue, 0)}}});
    return {"Image_Light_" + color, std::move(c)};
}

// Layers a coloured halo, ten white rays and then the icon. Halo and rays go straight onto the
// canvas, so only the icon casts a shadow.
BakedSprite Glow(const std::string& name, const std::function<void(const Pen&)>& icon, Color glow) {
    const int px = 176;
    Canvas c(px, px);
    V2 pc{px / 2.0f, px / 2.0f};
    c.Fill(
        c.bounds(), [&](V2 q) { return sdf::Circle(q, pc, 86); },
        Radial{
            pc, 86, {{0, Alpha(Shade(glow, 0.6f), 0.9f)}, {0.5f, Alpha(glow, 0.5f)}, {1, Alpha(glow, 0)}}});
    // Ten steps of 0.628 radians make one full turn. The rays fade to nothing at 88 pixels, which
    // is half the canvas, so they have no visible end at its edge.
    for (int i = 0; i < 10; ++i) {
        auto ray = std::vector<V2>{pc, pc + Rotate({88, -8}, i * 0.628f), pc + Rotate({88, 8}, i * 0.628f)};
        c.Fill(
            PolygonBox(ray), [&](V2 q) { return sdf::Polygon(q, ray); },
            Radial{pc, 88, {{0, Alpha(Hex("#FFFFFF"), 0.5f)}, {1, Alpha(Hex("#FFFFFF"), 0)}}});
    }
    // The 34-pixel margin is far wider than what Square leaves, which keeps the halo and the rays
    // visible around the icon.
    Shadowed(
        c, [&](Canvas& l) { icon(Fit(l, 100, 34)); }, {0, 4}, 4, 0.3f);
    return {name, std::move(c)};
}

// A booster pack: a box in the bundle's colour, boosters peeking out, a bow.
BakedSprite BoosterBundle(const std::string& name, Color box, const std::vector<std::string>& inside) {
    return Draw("Image_Store_Bundle_Booster_" + name, 256, 240, [&](Canvas& c) {
        Pen p{c, {28, 26}, 2.0f};
        float L = p.s;
        for (std::size_t i = 0; i < inside.size(); ++i) {
            // The icons get a pen of half scale, so their 100 units take up 50 of the bundle's.
            // They start at x 4, 30 and 56, with every second one 6 units lower. A fourth would
            // run to unit 132, which is pixel 292 on a canvas 256 wide.
            Pen ip{c, {p.o.x + (4 + i * 26.0f) * L, p.o.y + (2 + (i % 2) * 6.0f) * L}, 0.5f * L};
            DrawBoosterIconForBundle(ip, inside[i]);
        }
        // The box spans y 44 to 100 and is painted after the icons, whose space ends at y 52 or
        // 58. It covers their lower part, so they seem to stick out of it.
        V2 bc = p.P(50, 72);
        Toon(
            c, p.B(2, 44, 98, 104),
            [&](V2 q) {
                return sdf::Box(q, bc, {46 * L, 28 * L}, 8 * L);
            },
            box, 4 * L);
        V2 rib = p.P(50, 72);
        c.Fill(
            p.B(40, 44, 60, 100),
            [&](V2 q) {
                return sdf::Box(q, rib, {7 * L, 28 * L});
            },
            Hex("#FFD21F"));
        // Both ribbon strips share one centre and end exactly at the box's edges: 28 units up and
        // down for the upright one, 46 to each side for this one. Resizing the box means changing
        // these too.
        c.Fill(
            p.B(2, 64, 98, 80),
            [&](V2 q) {
                return sdf::Box(q, rib, {46 * L, 6 * L});
            },
            Hex("#FFD21F"));
        V2 knot = p.P(50, 46);
        for (float side : {-1.0f, 1.0f}) {
            V2 loop = knot + V2{side * 12 * L, -6 * L};
            // The bounding box of a single point has no area, so it is grown by 14 units to take
            // in the loop, which reaches 11 units sideways.
            Toon(
                c, Grow(PolygonBox({loop}), 14 * L),
                [&](V2 q) {
                    return sdf::Ellipse(q, loop, {11 * L, 7 * L});
                },
                Hex("#FFC21A"), 3 * L, 0.4f);
        }
        // The knot comes last because the loops start just 1 unit from its centre; its radius of 6
        // covers their inner ends.
        Toon(
            c, Grow(PolygonBox({knot}), 8 * L), [&](V2 q) { return sdf::Circle(q, knot, 6 * L); },
            Hex("#FFC21A"), 3 * L);
    });
}

}  // namespace

// Returns the list without drawing anything. The store loops below must stay within the levels
// that CoinPile and BoltPile have tables or branches for.
Jobs CommonIconJobs() {
    Jobs jobs;
    // The vector is a temporary that lasts only as long as the loop, so each job copies the name
    // and the drawing function. Capturing them by reference would leave the job with dangling
    // references.
    for (auto& [reel, draw] : std::vector<std::pair<std::string, std::function<void(const Pen&)>>>{
             {"Carrot",
              [](const Pen& p) {
                  Carrot(p, {50, 50}, 112);
              }},
             {"Energy",
              [](const Pen& p) {
                  Bolt(p, {50, 50}, 86, Hex("#FFD21F"));
              }},
             {"SoftCurrency", [](const Pen& p) {
                  Coin(p, {50, 50}, 40);
              }}})
        jobs.push_back([reel, draw] { return Square("Image_Reel_Item_" + reel, 128, draw, 0.08f); });
    // The captured pointer refers to a string literal, which lives as long as the program, so
    // copying the pointer is enough. These colours must be keys of the table in Light.
    for (const char* l : {"Blue", "Green", "Yellow", "Turquoise", "Pink"})
        jobs.push_back([l] { return Light(l); });
    jobs.push_back([] {
        return Square("Image_HUDItem_Currency_Gold", 96, [](const Pen& p) { Coin(p, {50, 50}, 44); });
    });
    jobs.push_back([] {
        return Square("Image_HUDItem_Energy", 96, [](const Pen& p) {
            Bolt(p, {50, 50}, 92, Hex("#FFD21F"));
        });
    });
    jobs.push_back([] {
        return Square("Image_Trophy_Small", 64, [](const Pen& p) { Trophy(p, {50, 50}, 96); });
    });
    // The same drawing as the small trophy; only the pixel size differs, since the pen scales the
    // units.
    jobs.push_back([] {
        return Square("Image_Trophy_Large", 160, [](const Pen& p) { Trophy(p, {50, 50}, 96); });
    });
    // The local notifications' icons: the small one a plain white mark, the large one in colour.
    jobs.push_back([] {
        return Square("Image_Notification_Icon_Small", 48, [](const Pen& p) {
            Horseshoe(p, {50, 50}, 90, Hex("#FFFFFF"));
        });
    });
    jobs.push_back([] {
        return Square("Image_Notification_Icon_Large", 128, [](const Pen& p) {
            Horseshoe(p, {50, 50}, 90, Hex("#FFB000"));
        });
    });
    jobs.push_back([] {
        return Glow(
            "Image_Coin_Glow",
            [](const Pen& p) {
                Coin(p, {50, 50}, 48);
            },
            Hex("#FFC21A"));
    });
    jobs.push_back([] {
        return Glow(
            "Image_Energy_Glow",
            [](const Pen& p) {
                Bolt(p, {50, 50}, 100, Hex("#FFD21F"));
            },
            Hex("#46B8FF"));
    });
    // The numbers 1 to 6 are both the name's suffix and the CoinPile level. At scale 1.6 the 100
    // units fill the height of 160 pixels, and the offset of 20 centres them in the width of 200.
    for (int i = 1; i <= 6; ++i)
        jobs.push_back([i] {
            return Draw("Image_Store_CurrencyItem_" + std::to_string(i), 200, 160, [i](Canvas& c) {
                Pen p{c, {20, 0}, 1.6f};
                CoinPile(p, i);
            });
        });
    for (int i = 1; i <= 4; ++i)
        jobs.push_back([i] {
            return Draw("Image_Store_Popup_EnergyItem_" + std::to_string(i), 200, 160, [i](Canvas& c) {
                Pen p{c, {20, 0}, 1.6f};
                BoltPile(p, i);
            });
        });
    jobs.push_back([] {
        return BoosterBundle("JockeysChoice", Hex("#2C9BFF"), {"Firecrackers", "Duck", "Paintball"});
    });
    jobs.push_back([] {
        return BoosterBundle("FrontRunner", Hex("#35D43B"), {"ColorHaze", "Bomb", "DiceKing"});
    });
    jobs.push_back([] {
        return BoosterBundle("SpecialOne", Hex("#FF8A1C"), {"Paintball", "FantasyFour", "Arsenal"});
    });
    jobs.push_back([] {
        return BoosterBundle("WinningBrew", Hex("#FF3B6A"), {"BuffaloRush", "DiceKing", "Kraken"});
    });
    jobs.push_back([] {
        return BoosterBundle("KingOfDerby", Hex("#9B5CF6"), {"Kraken", "DiceKing", "Paintball"});
    });
    return jobs;
}

Jobs HorseInfoJobs() {
    Jobs jobs;
    // Form faces, from beaming green to worried red.
    const std::vector<std::pair<std::string, const char*>> status{{"VeryGood", "#35C323"},
                                                                  {"Good", "#73E765"},
                                                                  {"Normal", "#FFDB3B"},
                                                                  {"Bad", "#FF7A14"},
                                                                  {"VeryBad", "#D00000"}};
    for (std::size_t i = 0; i < status.size(); ++i) {
        auto [name, hex] = status[i];
        // The divisor fits five entries: i from 0 to 4 gives 1, 0.5, 0, -0.5 and -1. A sixth
        // status would give -1.5 and bend the mouth further than the others.
        float mood = 1.0f - static_cast<float>(i) / 2.0f;  // 1 … -1
        jobs.push_back([name, hex, mood] {
            return Square("Image_Horse_Status_" + name, 96, [hex, mood](const Pen& p) {
                float L = p.s;
                V2 pc = p.P(50, 50);
                Toon(
                    p.c, p.B(4, 4, 96, 96), [&](V2 q) { return sdf::Circle(q, pc, 44 * L); }, Hex(hex),
                    4 * L);
                for (float side : {-1.0f, 1.0f}) {
                    V2 eye = p.P(50 + side * 15, 40);
                    p.c.Fill(
                        p.B(20, 26, 80, 56),
                        [&](V2 q) {
                            return sdf::Ellipse(q, eye, {5 * L, 7 * L});
                        },
                        Hex("#1A1030"));
                }
                // The mouth bends with the mood.
                std::vector<V2> arc;
                // The mouth is a parabola sampled at 11 points from x 30 to x 70. At the ends 10 -
                // 40 * 0.25 is 0, so the corners stay at y 64 for every mood. The middle moves to
                // 64 + 10 * mood: 74 for a smile, 64 for a straight line, 54 for a frown.
                for (int k = 0; k <= 10; ++k) {
                    float t = k / 10.0f - 0.5f;
                    arc.push_back(p.P(50 + t * 40, 64 + mood * (10 - 40 * t * t)));
                }
                // The smallest distance to any of the ten segments joins them into one rounded
                // stroke, filled in a single call. The large starting value just loses to the
                // first segment.
                auto mouth = [&](V2 q) {
                    float d = 1e9f;
                    for (std::size_t k = 1; k < arc.size(); ++k)
                        d = std::min(d, sdf::Segment(q, arc[k - 1], arc[k], 3.5f * L));
                    return d;
                };
                p.c.Fill(p.B(20, 44, 80, 86), mouth, Hex("#1A1030"));
            });
        });
    }
    for (auto [name, px] : std::vector<std::pair<std::string, int>>{{"Small", 64}, {"Large", 128}})
        jobs.push_back([name, px] {
            return Square("Image_HorseRating_" + name, px, [](const Pen& p) {
                float L = p.s;
                // 0.3927 radians is half of the 45 degrees between an octagon's corners, so the
                // badge rests on a flat side rather than on a point. Subtracting 2 units from the
                // distance below swells the shape and rounds its corners.
                auto badge = RegularPolygon(p.P(50, 50), 46 * L, 8, 0.3927f);
                Toon(
                    p.c, PolygonBox(badge), [&](V2 q) { return sdf::Polygon(q, badge) - 2 * L; },
                    Hex("#3A4AB8"), 4 * L);
                StarShape(p, {50, 50}, 32, Hex("#FFD21F"), 3);
            });
        });
    const std::vector<std::string> numerals{"I", "II", "III", "IV"};
    const std::vector<const char*> classColors{"#8D6C45", "#2C9BFF", "#B24BFF", "#FFB020"};
    // The job copies both tables because they are locals of this function and it runs after they
    // are gone. The inner lambda may use references, since Square finishes drawing before it
    // returns. Both tables need an entry for every i.
    for (int i = 0; i < 4; ++i)
        jobs.push_back([i, numerals, classColors] {
            return Square("Image_Horse_Badge_Class" + std::to_string(i + 1), 96, [&](const Pen& p) {
                float L = p.s;
                auto shield = p.Pts({{12, 10}, {88, 10}, {88, 52}, {50, 94}, {12, 52}});
                Toon(
                    p.c, PolygonBox(shield), [&](V2 q) { return sdf::Polygon(q, shield) - 6 * L; },
                    Hex(classColors[static_cast<std::size_t>(i)]), 4 * L);
                TextStyle t;
                // The cast drops the fraction, so the text size comes out in whole pixels, rounded
                // down.
                t.size = static_cast<int>(38 * L);
                t.outline = Hex("#2A1848");
                // The floor of 2 keeps the numeral's outline from thinning out when the scale is
                // small: 3 units fall below 2 pixels once the scale is under about 0.67.
                t.outlinePx = static_cast<int>(std::max(2.0f, 3 * L));
                t.maxWidth = 64 * L;
                // The numeral sits at y 44, above the middle, because the shield narrows to a
                // point below y 52.
                p.c.Text(numerals[static_cast<std::size_t>(i)], p.P(50, 44).x, p.P(50, 44).y, t);
            });
        });
    jobs.push_back([] {
        return Square("Image_HorseConditionIcon_Carrot", 96, [](const Pen& p) { Carrot(p, {50, 50}, 96); });
    });
    return jobs;
}

Jobs AvatarJobs() {
    Jobs jobs;
    // Jockeys in helmets of their racing colours, on coloured discs.
    const std::vector<std::tuple<const char*, const char*, const char*>> looks{
        {"#FF3B5C", "#FFD21F", "#F1C7A1"}, {"#2C9BFF", "#FFFFFF", "#C68B5E"},
        {"#35D43B", "#1A1030", "#F1C7A1"}, {"#B24BFF", "#FFD21F", "#8D5A3B"},
        {"#FF8A1C", "#2C9BFF", "#F1C7A1"}, {"#1A1030", "#FF3B5C", "#E0A878"},
        {"#FFD21F", "#B24BFF", "#F1C7A1"}, {"#2FE0D0", "#FF6AC8", "#C68B5E"},
        {"#FFFFFF", "#35D43B", "#F1C7A1"}, {"#FF6AC8", "#1A1030", "#E0A878"},
        {"#3A4AB8", "#FF8A1C", "#8D5A3B"}, {"#8D6C45", "#FFFFFF", "#F1C7A1"}};
    // The position in the table becomes the number in the sprite's name, starting at 1. Inserting
    // or reordering rows changes which picture an existing name gets, so new looks belong at the
    // end.
    for (std::size_t i = 0; i < looks.size(); ++i) {
        auto [helmet, stripe, skin] = looks[i];
        // The bindings are copied into captures of their own. They are pointers to string
        // literals, so they stay valid when the job runs later.
        jobs.push_back([i, helmet = helmet, stripe = stripe, skin = skin] {
            return Square(
                "Image_Avatar_" + std::to_string(i + 1), 128,
                [&](const Pen& p) {
                    float L = p.s;
                    V2 pc = p.P(50, 50);
                    // The disc uses the helmet's own colour, lightened more at the top than at the
                    // bottom, so the full-strength helmet stands out against it.
                    p.c.Fill(
                        p.B(0, 0, 100, 100), [&](V2 q) { return sdf::Circle(q, pc, 48 * L); },
                        Linear{p.P(0, 0),
                               p.P(0, 100),
                               {{0, Shade(Hex(helmet), 0.6f)}, {1, Shade(Hex(helmet), 0.2f)}}});
                    V2 face = p.P(50, 58);
                    Toon(
                        p.c, p.B(20, 30, 80, 92),
                        [&](V2 q) {
                            return sdf::Ellipse(q, face, {24 * L, 27 * L});
                        },
                        Hex(skin), 3 * L, 0.3f);
                    V2 dome = p.P(50, 42);
                    // The second term is negative only above y 48, so the intersection keeps the
                    // upper part of the ellipse and cuts it off flat there. The stripe reuses this
                    // function and so follows any change to the helmet.
                    auto helm = [&](V2 q) {
                        return sdf::Intersect(sdf::Ellipse(q, dome, {30 * L, 26 * L}), q.y - dome.y - 6 * L);
                    };
                    Toon(p.c, p.B(16, 12, 84, 52), helm, Hex(helmet), 3.5f * L);
                    // Adding 1.5 units to the helmet's distance shrinks it, which keeps the stripe
                    // off the helmet's edge. The other term limits the stripe to 5 units either
                    // side of the middle.
                    p.c.Fill(
                        p.B(16, 12, 84, 52),
                        [&](V2 q) {
                            return sdf::Intersect(helm(q) + 1.5f * L, std::fabs(q.x - dome.x) - 5 * L);
                        },
                        Hex(stripe));
                    // The peak spans y 44 to 52 and hides the helmet's flat cut at 48. The eyes,
                    // centred at 62, stay clear below it.
                    V2 peak = p.P(50, 48);
                    Toon(
                        p.c, p.B(18, 42, 82, 56),
                        [&](V2 q) {
                            return sdf::Box(q, peak, {30 * L, 4 * L}, 3 * L);
                        },
                        Shade(Hex(helmet), -0.2f), 2.5f * L, 0);
                    for (float side : {-1.0f, 1.0f}) {
                        V2 eye = p.P(50 + side * 10, 62);
                        p.c.Fill(
                            p.B(30, 54, 70, 70),
                            [&](V2 q) {
                                return sdf::Ellipse(q, eye, {4 * L, 5 * L});
                            },
                            Hex("#1A1030"));
                        // The glint moves up and to the left in both eyes and isn't mirrored by
                        // side, so the light seems to come from one direction.
                        p.c.Fill(
                            p.B(30, 54, 70, 70),
                            [&](V2 q) {
                                return sdf::Circle(q, eye + V2{-1.2f * L, -1.6f * L}, 1.4f * L);
                            },
                            Hex("#FFFFFF"));
                        V2 cheek = p.P(50 + side * 17, 70);
                        p.c.Fill(
                            p.B(24, 62, 76, 78),
                            [&](V2 q) {
                                return sdf::Ellipse(q, cheek, {5 * L, 3 * L});
                            },
                            Hex("#FF6A6A", 0.35f));
                    }
                    std::vector<V2> smile{p.P(42, 74), p.P(50, 78), p.P(58, 74)};
                    p.c.Fill(
                        p.B(36, 68, 64, 84),
                        [&](V2 q) {
                            return sdf::Union(sdf::Segment(q, smile[0], smile[1], 2 * L),
                                              sdf::Segment(q, smile[1], smile[2], 2 * L));
                        },
                        Hex("#8A3A2A"));
                },
                0.02f);
        });
    }
    // One frame per entry in kRanks, with the rank both in the name and choosing the colour. The
    // job copies the rank.
    for (auto& rank : kRanks)
        jobs.push_back([rank] {
            return Draw(
                "Image_Avatar_Frame_" + rank, 148, 148,
                [&](Canvas& c) {
                    V2 pc{74, 74};
                    // The absolute value turns the circle into its outline, and subtracting 7
                    // thickens that into a ring from radius 57 to 71. The half-size is 74, so 3
                    // pixels remain to the canvas edge and the middle stays empty.
                    Toon(
                        c, c.bounds(), [&](V2 q) { return std::fabs(sdf::Circle(q, pc, 64)) - 7; },
                        RankColor(rank), 3, 0.7f);
                },
                0.02f);
        });
    jobs.push_back([] {
        return Draw(
            "Image_Avatar_TrophyBg", 160, 160,
            [](Canvas& c) {
                V2 pc{80, 80};
                // The last colour stop has zero alpha, so the disc fades out from 70 percent of
                // its radius to its rim. The shadow argument of 0 below makes Draw paint it
                // directly, without a drop shadow.
                c.Fill(
                    c.bounds(), [&](V2 q) { return sdf::Circle(q, pc, 78); },
                    Radial{pc, 78, {{0, Hex("#FFF1B8")}, {0.7f, Hex("#FFC947")}, {1, Hex("#F08A1C", 0)}}});
            },
            0);
    });
    return jobs;
}

}  // namespace bake
