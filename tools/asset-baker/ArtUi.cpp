// Index of this file:
//   [SECTION] Helpers: sprites, plates, round buttons and glyphs
//   [SECTION] Buttons
//   [SECTION] The interface kit
//   [SECTION] The start-up scene
//   [SECTION] The lobby
#include <cmath>
#include <map>
#include <tuple>

#include "Art.h"
#include "Kit.h"

namespace bake {

// [SECTION] Helpers: sprites, plates, round buttons and glyphs ----------------------------------------------
namespace {

// Art drawn through this helper works in a 100-unit square, whatever px is: Fit turns the canvas
// into a Pen for that square, with px * 0.05 as its margin, 4.8 pixels for a 96 pixel badge. The
// inner lambda borrows draw by reference, so it has to run while the caller's function object is
// still alive.
BakedSprite Icon(const std::string& name, int px, const std::function<void(const Pen&)>& draw) {
    return Make(name, px, px, [&](Canvas& c) { draw(Fit(c, 100, px * 0.05f)); });
}

// A rounded plate with a lip at the bottom, like a pressed-out button.
void Plate(Canvas& c, Box bb, float radius, Color col, float outline, float lip) {
    // Three layers are stacked from back to front: a dark outline grown past bb, a darker body
    // filling bb, and a lighter face that stops lip pixels short of the bottom, so the strip of
    // body left showing reads as the button's thickness. bb excludes the outline, so callers must
    // leave at least that many pixels free around it.
    V2 pc{(bb.x0 + bb.x1) / 2, (bb.y0 + bb.y1) / 2};
    V2 half{(bb.x1 - bb.x0) / 2, (bb.y1 - bb.y0) / 2};
    auto body = [&](V2 q) { return sdf::Box(q, pc, half, radius); };
    c.Fill(
        Grow(bb, outline), [&](V2 q) { return body(q) - outline; }, Shade(col, -0.6f));
    c.Fill(bb, body, Shade(col, -0.3f));
    // The face keeps the top edge of bb and loses lip from the bottom, so its centre moves up by
    // half a lip and its half height shrinks by the same amount. For a 200 by 100 button bb is
    // 4..196 by 4..94 and lip is 10: the face covers y 4 to 84 with its centre at 44, and the body
    // shows from 84 to 94.
    Box top{bb.x0, bb.y0, bb.x1, bb.y1 - lip};
    V2 tc{pc.x, pc.y - lip / 2};
    V2 th{half.x, half.y - lip / 2};
    auto face = [&](V2 q) { return sdf::Box(q, tc, th, radius); };
    c.Fill(top, face,
           Linear{{0, top.y0}, {0, top.y1}, {{0, Shade(col, 0.3f)}, {0.5f, col}, {1, Shade(col, -0.08f)}}});
    // The shine is confined to the upper half of the face. Its pill is centred 27% of the way down
    // with a half height of 20%, so it runs from 7% to 47% and closes before the 50% cut. On an 80
    // pixel face starting at y 4 that is y 9.6 to 41.6 inside a box ending at 44.
    Box shine{top.x0, top.y0, top.x1, top.y0 + (top.y1 - top.y0) * 0.5f};
    c.Fill(
        shine,
        [&](V2 q) {
            // The pill is pulled in by 35% of the corner radius on either side, which keeps its
            // ends clear of the face's rounded corners.
            return sdf::Box(q, {tc.x, top.y0 + (top.y1 - top.y0) * 0.27f},
                            {th.x - radius * 0.35f, (top.y1 - top.y0) * 0.2f}, radius * 0.5f);
        },
        Linear{{0, shine.y0},
               {0, shine.y1},
               {{0, Alpha(Hex("#FFFFFF"), 0.6f)}, {1, Alpha(Hex("#FFFFFF"), 0.08f)}}});
}

// The caller gives only a colour and a glyph; the dark ring, the rim and the face are shared. The
// glyph draws in the same 100-unit coordinates that Icon uses, so a glyph function can serve both
// a button and a plain icon.
BakedSprite RoundButton(const std::string& name, Color col, const std::function<void(const Pen&)>& glyph) {
    return Make(name, 112, 112, [&](Canvas& c) {
        V2 pc{56, 54};
        // The two lower discs sit 3 pixels below the face. The rim's top is 57 - 47 = 10, the same
        // as the face's 54 - 44 = 10, so no rim shows at the top, while at the bottom it reaches
        // 104 against the face's 98 and leaves a 6 pixel lip. The dark ring adds 3 pixels around
        // the rim.
        c.Fill(
            c.bounds(),
            [&](V2 q) {
                return sdf::Circle(q, pc + V2{0, 3}, 50);
            },
            Shade(col, -0.6f));
        c.Fill(
            c.bounds(),
            [&](V2 q) {
                return sdf::Circle(q, pc + V2{0, 3}, 47);
            },
            Shade(col, -0.3f));
        // The outline width is 0 because the two discs underneath already form the border.
        Toon(
            c, c.bounds(), [&](V2 q) { return sdf::Circle(q, pc, 44); }, col, 0, 0.9f);
        // The glyph's square is 100 * 0.64 = 64 pixels wide and is centred on the face at (56,
        // 54), hence the 32 pixel offsets. If the face moves, this origin has to move with it.
        glyph(Pen{c, {56 - 32, 54 - 32}, 0.64f});
    });
}

void Cross(const Pen& p, Color col) {
    // The sign flips the slope: -1 runs from (22, 78) up to (78, 22), and 1 runs from (22, 22)
    // down to (78, 78). The strokes are drawn separately, so the second one lies across the first,
    // outline included.
    for (float s : {-1.0f, 1.0f}) {
        V2 a = p.P(22, 50 - s * 28), b = p.P(78, 50 + s * 28);
        // The drawing box is grown by 14 units, the stroke's radius of 10 plus its outline of 4;
        // with less the rounded ends would be cut off.
        Toon(
            p.c, Grow(PolygonBox({a, b}), p.L(14)), [&](V2 q) { return sdf::Segment(q, a, b, p.L(10)); }, col,
            p.L(4), 0.3f);
    }
}

void Plus(const Pen& p, Color col) {
    V2 c = p.P(50, 50);
    float L = p.s;
    // The two bars are joined into one shape before drawing so that the outline follows the plus
    // as a whole; drawn one by one, the outline of the second bar would cut across the first. An
    // arm of 36 units plus the 4 unit outline reaches 40 from the centre, which is exactly the 10
    // to 90 box.
    Toon(
        p.c, p.B(10, 10, 90, 90),
        [&](V2 q) {
            return sdf::Union(sdf::Box(q, c, {36 * L, 11 * L}, 5 * L),
                              sdf::Box(q, c, {11 * L, 36 * L}, 5 * L));
        },
        col, 4 * L, 0.3f);
}

void Note(const Pen& p, Color col) {
    float L = p.s;
    V2 h1 = p.P(30, 76), h2 = p.P(72, 68);
    // Heads, stems and beam are merged into a single distance so the note gets one continuous
    // outline. The stems end at the height of their head's centre (y 76 and 68) and start at y 16
    // and 8, where the slanted beam's corners are, so moving a head means moving its stem and its
    // end of the beam by the same amount.
    auto shape = [&](V2 q) {
        float d = sdf::Ellipse(q, h1, {14 * L, 11 * L});
        d = sdf::Union(d, sdf::Ellipse(q, h2, {14 * L, 11 * L}));
        d = sdf::Union(d, sdf::Box(q, p.P(41, 46), {4 * L, 30 * L}));
        d = sdf::Union(d, sdf::Box(q, p.P(83, 38), {4 * L, 30 * L}));
        auto beam = std::vector<V2>{p.P(37, 16), p.P(87, 8), p.P(87, 22), p.P(37, 30)};
        return sdf::Union(d, sdf::Polygon(q, beam));
    };
    Toon(p.c, p.B(10, 4, 92, 92), shape, col, 4 * L, 0.4f);
}

void Speaker(const Pen& p, Color col) {
    float L = p.s;
    // Subtracting 3 units from the polygon's distance further down swells the body by that much
    // and rounds its corners.
    auto body = p.Pts({{14, 36}, {34, 36}, {56, 16}, {56, 84}, {34, 64}, {14, 64}});
    Toon(
        p.c, PolygonBox(body), [&](V2 q) { return sdf::Polygon(q, body) - 3 * L; }, col, 4 * L, 0.4f);
    V2 c = p.P(56, 50);
    // Two sound waves, filled without an outline. The absolute value of the circle's distance,
    // less 4, turns the disc into a ring 8 units thick around radius r. The inner Intersect then
    // keeps the part right of x 62 and within 0.75 * r of the centre line: 13.5 units up and down
    // for the small wave, 24 for the large one.
    for (float r : {18.0f, 32.0f})
        p.c.Fill(
            p.B(56, 10, 98, 90),
            [&](V2 q) {
                return sdf::Intersect(
                    std::fabs(sdf::Circle(q, c, r * L)) - 4 * L,
                    sdf::Intersect(c.x + 6 * L - q.x, std::fabs(q.y - c.y) - r * 0.75f * L));
            },
            col);
}

void Phone(const Pen& p, Color col) {
    float L = p.s;
    V2 c = p.P(50, 50);
    Toon(
        p.c, p.B(26, 8, 74, 92),
        [&](V2 q) {
            return sdf::Box(q, c, {22 * L, 40 * L}, 8 * L);
        },
        col, 4 * L, 0.4f);
    // The screen sits 4 units above the middle of the body, so the body shows 8 units above it and
    // 16 below, like a phone with a chin. It is a flat fill on top of the shaded body.
    p.c.Fill(
        p.B(26, 8, 74, 92),
        [&](V2 q) {
            return sdf::Box(q, c + V2{0, -4 * L}, {16 * L, 28 * L}, 3 * L);
        },
        Hex("#2A3A6A"));
    // Two bent shake marks on either side. For s = 1 and r = 34 the points are (84, 34), (88, 50)
    // and (84, 66); s = -1 mirrors them about x 50. Both strokes end in the shared point b, where
    // their round caps form the bend.
    for (float s : {-1.0f, 1.0f})
        for (float r : {34.0f, 44.0f}) {
            V2 a = p.P(50 + s * r, 34), b = p.P(50 + s * (r + 4), 50), d = p.P(50 + s * r, 66);
            p.c.Fill(
                p.B(0, 20, 100, 80),
                [&](V2 q) { return sdf::Union(sdf::Segment(q, a, b, 3 * L), sdf::Segment(q, b, d, 3 * L)); },
                col);
        }
}

void Stopwatch(const Pen& p, Color col) {
    float L = p.s;
    V2 c = p.P(50, 56);
    // The crown goes first because the case must cover its foot: the crown spans y 4 to 20, and
    // the case, a circle of radius 38 around y 56, begins at y 18.
    Toon(
        p.c, p.B(44, 4, 56, 20),
        [&](V2 q) {
            return sdf::Box(q, p.P(50, 12), {6 * L, 8 * L}, 2 * L);
        },
        col, 3 * L, 0);
    Toon(
        p.c, p.B(10, 16, 90, 96), [&](V2 q) { return sdf::Circle(q, c, 38 * L); }, col, 4 * L);
    p.c.Fill(
        p.B(10, 16, 90, 96), [&](V2 q) { return sdf::Circle(q, c, 29 * L); }, Hex("#FFFFFF"));
    // The hand is an offset from the centre in pixels, hence the factor L. Its length is about
    // 21.6 units, so it stays inside the white dial of radius 29. The hub is painted last to cover
    // the hand's inner end.
    V2 hand = c + V2{12 * L, -18 * L};
    p.c.Fill(
        p.B(10, 16, 90, 96), [&](V2 q) { return sdf::Segment(q, c, hand, 3.5f * L); }, Hex("#FF3B5C"));
    p.c.Fill(
        p.B(10, 16, 90, 96), [&](V2 q) { return sdf::Circle(q, c, 5 * L); }, Hex("#2A1848"));
}

void Footsteps(const Pen& p, Color col) {
    float L = p.s;
    for (int i = 0; i < 2; ++i) {
        // The prints are two horseshoes, at (36, 62) and then at (64, 38), so the second is up and
        // to the right of the first.
        V2 c = p.P(36.0f + i * 28, 62.0f - i * 24);
        // P has already turned c into pixels, so the nested Pen takes a pixel origin. Its scale of
        // 0.48 * L makes its 100 units span 48 of the outer ones, and stepping back 24 * L centres
        // that square on c.
        Horseshoe(Pen{p.c, {c.x - 24 * L, c.y - 24 * L}, 0.48f * L}, {50, 50}, 100, col);
    }
}

// A white pointing hand, the guide hand of tutorials.
void Hand(const Pen& p) {
    float L = p.s;
    Color skin = Hex("#FFFFFF");
    // The hand is built as one distance field so it gets a single outline. SmoothUnion, unlike a
    // plain Union, melts the fingers into the palm over a few units; with a hard union creases
    // would show where the parts meet.
    auto shape = [&](V2 q) {
        float d = sdf::Box(q, p.P(54, 66), {24 * L, 22 * L}, 12 * L);                      // palm
        d = sdf::SmoothUnion(d, sdf::Segment(q, p.P(40, 50), p.P(40, 10), 8 * L), 5 * L);  // pointing finger
        // Three folded fingers at x 54, 64 and 74. With a radius of 7 and a spacing of 10 they
        // overlap, and they rise only a little above the palm, which leaves the finger at x 40 as
        // the one that points.
        for (int i = 0; i < 3; ++i)
            d = sdf::SmoothUnion(d, sdf::Segment(q, p.P(54.0f + i * 10, 52), p.P(54.0f + i * 10, 44), 7 * L),
                                 4 * L);
        d = sdf::SmoothUnion(d, sdf::Segment(q, p.P(30, 70), p.P(22, 58), 7 * L), 5 * L);  // thumb
        return d;
    };
    Toon(p.c, p.B(10, 0, 84, 92), shape, skin, 4.5f * L, 0.2f);
    // The cuff is drawn after the hand because it has to hide the palm's lower edge: it covers y
    // 83 to 97 and the palm ends at y 88.
    V2 cuff = p.P(56, 90);
    Toon(
        p.c, p.B(26, 80, 86, 100),
        [&](V2 q) {
            return sdf::Box(q, cuff, {26 * L, 7 * L}, 3 * L);
        },
        Hex("#2C9BFF"), 3.5f * L, 0.3f);
}

}  // namespace

// [SECTION] Buttons -----------------------------------------------------------------------------------------
BakedSprite Button(const std::string& name, Color color, int w, int h, bool dark) {
    // Corner radius and lip grow with the height, but the radius stops at 34, so tall buttons
    // don't turn into pills. At h = 100 the radius is min(34, 36) = 34 and the lip is 10; at h =
    // 50 they are 18 and 5.
    BakedSprite s = Make(
        name, w, h,
        [&](Canvas& c) {
            // The margin of 4 pixels at the sides and top and 6 at the bottom leaves room for
            // Plate's 3 pixel outline, which is drawn outside this box.
            Box bb{4, 4, static_cast<float>(w - 4), static_cast<float>(h - 6)};
            Plate(c, bb, std::min(34.0f, h * 0.36f), color, 3, h * 0.1f);
            // The dark variant adds a thin pale line inside the button. At 200 by 100 it runs from
            // x 10 to 190 and from y 8 to 86. Its half height is (h - 10) / 2 - 6, which is
            // positive only for h above 22.
            if (dark)
                c.Stroke(
                    c.bounds(),
                    [&](V2 q) {
                        return sdf::Box(q, {w / 2.0f, (h - 10) / 2.0f + 2},
                                        {w / 2.0f - 10, (h - 10) / 2.0f - 6}, 22);
                    },
                    2, Alpha(Hex("#E2C4FF"), 0.7f));
        },
        0.03f);
    // The borders are capped at 40 and, on small buttons, at two pixels short of half the size, so
    // opposite borders can't meet and at least 4 pixels remain to stretch. For w = 60 the side is
    // 28 and 60 - 56 = 4 pixels are left; from w = 84 upwards it is 40.
    int side = std::min(40, w / 2 - 2), vert = std::min(40, h / 2 - 2);
    return Nine(std::move(s), side, vert, side, vert);
}

BakedSprite Title(const std::string& name, const std::string& text, int w, int h, Color top, Color bottom,
                  Color outline, const std::string& font) {
    // The text's measurements follow from the height, so a title keeps its look at other sizes.
    // For h = 112 the font size is 69 (69.44 cut to a whole number), the outline 112 / 16 = 7
    // pixels and the shadow drop 6.72. The outline doesn't go below 3 pixels, however low the
    // title.
    Canvas c(w, h);
    TextStyle t;
    t.font = font;
    t.size = static_cast<int>(h * 0.62f);
    t.top = top;
    t.bottom = bottom;
    t.outline = outline;
    t.outlinePx = std::max(3, h / 16);
    t.shadow = {0, h * 0.06f};
    t.shadowColor = Alpha(Shade(outline, -0.5f), 0.6f);
    // This leaves 8 pixels free on either side of the centred text.
    t.maxWidth = w - 16.0f;
    c.Text(text, w / 2.0f, h / 2.0f, t);
    // A few stars of shine on the letters.
    Pen p{c, {0, 0}, 1};
    Sparkle(p, {w * 0.14f, h * 0.3f}, h * 0.09f);
    Sparkle(p, {w * 0.86f, h * 0.62f}, h * 0.07f);
    return {name, std::move(c)};
}

// [SECTION] The interface kit -------------------------------------------------------------------------------
Jobs UiKitJobs() {
    // Nothing is drawn here: the function collects callables and returns them, and a sprite is
    // made when its job is called. By then the locals and loop variables of this function are
    // gone, so a job has to hold its own copies of whatever it uses.
    Jobs jobs;
    // The table is a temporary that ends with the loop, so n and hex are copied into the job.
    // Copying hex copies just the pointer, which is enough because it points to a string literal.
    // The name doubles as the sprite's suffix: "Green" gives "Image_Button_Green".
    for (auto [n, hex] : std::vector<std::pair<std::string, const char*>>{{"Green", "#3DDC4A"},
                                                                          {"Blue", "#2C9BFF"},
                                                                          {"Orange", "#FF9A1F"},
                                                                          {"Red", "#FF3B5C"},
                                                                          {"Purple", "#9B5CF6"},
                                                                          {"Yellow", "#FFD21F"},
                                                                          {"Gray", "#9AA3B5"}})
        jobs.push_back([n = n, hex = hex] { return Button("Image_Button_" + n, Hex(hex), 200, 100); });
    jobs.push_back([] {
        return RoundButton("Image_Button_Close", Hex("#FF3B5C"),
                           [](const Pen& p) { Cross(p, Hex("#FFFFFF")); });
    });
    jobs.push_back([] {
        return RoundButton("Image_Button_Back", Hex("#2C9BFF"), [](const Pen& p) {
            Arrow(p, {82, 50}, {16, 50}, 18, Hex("#FFFFFF"));
        });
    });
    jobs.push_back([] {
        return RoundButton("Image_Button_Settings", Hex("#2C9BFF"), [](const Pen& p) {
            Gear(p, {50, 50}, 90, Hex("#FFFFFF"));
        });
    });
    jobs.push_back([] {
        return RoundButton("Image_Button_Plus", Hex("#3DDC4A"),
                           [](const Pen& p) { Plus(p, Hex("#FFFFFF")); });
    });
    jobs.push_back([] {
        return RoundButton("Image_Button_Info", Hex("#2C9BFF"), [](const Pen& p) {
            // The letter is drawn with a serif face so that it keeps its feet and reads as an
            // information sign. Its size scales with the glyph square, 80 * 0.64 = 51.2 cut to 51,
            // whereas outlinePx is given directly in pixels.
            TextStyle t;
            t.font = "DejaVuSerif-Bold.ttf";
            t.size = static_cast<int>(p.L(80));
            t.outline = Hex("#1A4A8A");
            t.outlinePx = 3;
            p.c.Text("i", p.P(50, 48).x, p.P(50, 48).y, t);
        });
    });
    // Panels.
    jobs.push_back([] {
        return Nine(Make(
                        "Image_Panel_Popup", 240, 240,
                        [](Canvas& c) {
                            // Four boxes are stacked: dark edge, orange frame, brown inset and
                            // cream page. The inset covers y 30 to 214 and the page y 34 to 214,
                            // so their bottoms coincide and 4 pixels of brown show at the top,
                            // which makes the page look sunk in. The corner curves end within 56
                            // pixels of the sprite's edges, inside the 60 pixel borders, so
                            // resizing doesn't bend them.
                            V2 pc{120, 118};
                            c.Fill(
                                c.bounds(),
                                [&](V2 q) {
                                    return sdf::Box(q, pc, {114, 112}, 40);
                                },
                                Hex("#6A2E0E"));
                            c.Fill(
                                c.bounds(),
                                [&](V2 q) {
                                    return sdf::Box(q, pc, {110, 108}, 37);
                                },
                                Linear{{0, 6}, {0, 230}, {{0, Hex("#FFB347")}, {1, Hex("#E0782A")}}});
                            c.Fill(
                                c.bounds(),
                                [&](V2 q) {
                                    return sdf::Box(q, pc + V2{0, 4}, {96, 92}, 26);
                                },
                                Hex("#B65A1E"));
                            c.Fill(
                                c.bounds(),
                                [&](V2 q) {
                                    return sdf::Box(q, pc + V2{0, 6}, {94, 90}, 24);
                                },
                                Linear{{0, 30}, {0, 210}, {{0, Hex("#FFF6E2")}, {1, Hex("#FFE2B0")}}});
                        },
                        0.02f),
                    60, 60, 60, 60);
    });
    jobs.push_back([] {
        return Nine(
            Make(
                "Image_Panel_Dark", 160, 160,
                [](Canvas& c) {
                    // The fills are slightly see-through (0.9 and 0.92), so what lies behind the
                    // panel shows faintly. The line uses the same box as the inner fill so that it
                    // sits right on its edge; change the two together. The outer corners end 4 +
                    // 28 = 32 pixels in, inside the 40 pixel borders.
                    V2 pc{80, 80};
                    c.Fill(
                        c.bounds(),
                        [&](V2 q) {
                            return sdf::Box(q, pc, {76, 76}, 28);
                        },
                        Hex("#140A2E", 0.9f));
                    c.Fill(
                        c.bounds(),
                        [&](V2 q) {
                            return sdf::Box(q, pc, {72, 72}, 25);
                        },
                        Linear{{0, 8}, {0, 152}, {{0, Hex("#3B2A7A", 0.92f)}, {1, Hex("#241654", 0.92f)}}});
                    c.Stroke(
                        c.bounds(),
                        [&](V2 q) {
                            return sdf::Box(q, pc, {72, 72}, 25);
                        },
                        2, Hex("#8D7CFF", 0.6f));
                },
                0),
            40, 40, 40, 40);
    });
    jobs.push_back([] {
        return Nine(Make(
                        "Image_Panel_Card", 160, 160,
                        [](Canvas& c) {
                            // The lilac layer spans y 7 to 155 and the white face y 6 to 150, so 5
                            // pixels of lilac remain under the card as its thickness and none
                            // above it. Both have the same width, so nothing shows at the sides.
                            V2 pc{80, 78};
                            c.Fill(
                                c.bounds(),
                                [&](V2 q) {
                                    return sdf::Box(q, pc + V2{0, 3}, {74, 74}, 24);
                                },
                                Hex("#C8B8E8"));
                            c.Fill(
                                c.bounds(),
                                [&](V2 q) {
                                    return sdf::Box(q, pc, {74, 72}, 24);
                                },
                                Linear{{0, 6}, {0, 150}, {{0, Hex("#FFFFFF")}, {1, Hex("#EEE8FA")}}});
                        },
                        0.02f),
                    36, 36, 36, 36);
    });
    jobs.push_back([] {
        return Nine(Make(
                        "Image_Panel_Header", 360, 120,
                        [](Canvas& c) {
                            // A ribbon banner with folded ends.
                            for (float side : {-1.0f, 1.0f}) {
                                auto tail = std::vector<V2>{{180 + side * 150, 40},
                                                            {180 + side * 176, 40},
                                                            {180 + side * 164, 66},
                                                            {180 + side * 176, 92},
                                                            {180 + side * 150, 92}};
                                c.Fill(
                                    PolygonBox(tail), [&](V2 q) { return sdf::Polygon(q, tail) - 2; },
                                    Hex("#B81E3C"));
                            }
                            Toon(
                                c, {20, 20, 340, 96},
                                [&](V2 q) {
                                    return sdf::Box(q, {180, 58}, {156, 34}, 10);
                                },
                                Hex("#FF3B5C"), 3, 0.8f);
                        },
                        0.03f),
                    60, 40, 60, 40);
    });
    jobs.push_back([] {
        return Nine(Make(
                        "Image_Panel_Tooltip", 200, 160,
                        [](Canvas& c) {
                            // The bubble and its tail are one shape, used for the outline and for
                            // the fill, so no line separates them. The tail's top at y 110 lies 10
                            // pixels inside the box, which ends at y 120; that overlap is needed
                            // for the two to join, and the blend of 4 softens the corner between
                            // them.
                            auto shape = [&](V2 q) {
                                auto tail = std::vector<V2>{{40, 110}, {70, 110}, {36, 150}};
                                return sdf::SmoothUnion(sdf::Box(q, {100, 64}, {92, 56}, 26),
                                                        sdf::Polygon(q, tail), 4);
                            };
                            c.Fill(
                                c.bounds(), [&](V2 q) { return shape(q) - 3; }, Hex("#2A1848"));
                            c.Fill(c.bounds(), shape,
                                   Linear{{0, 8}, {0, 150}, {{0, Hex("#FFFFFF")}, {1, Hex("#E8E2FF")}}});
                        },
                        0.03f),
                    40, 56, 40, 40);
    });
    // Bars and slider.
    jobs.push_back([] {
        return Nine(Make(
                        "Image_Bar_Background", 120, 44,
                        [](Canvas& c) {
                            // Both boxes have a radius equal to their half height, which makes
                            // them pills. The outer one starts at x 2 with radius 20 and the inner
                            // one at x 5 with radius 17, so both curves end at x 22, exactly the
                            // side border. The inner pill sits 1 pixel low, leaving 4 pixels of
                            // dark above and 2 below, like a groove lit from above.
                            c.Fill(
                                c.bounds(),
                                [&](V2 q) {
                                    return sdf::Box(q, {60, 22}, {58, 20}, 20);
                                },
                                Hex("#140A2E"));
                            c.Fill(
                                c.bounds(),
                                [&](V2 q) {
                                    return sdf::Box(q, {60, 23}, {55, 17}, 17);
                                },
                                Linear{{0, 6}, {0, 40}, {{0, Hex("#1E1440")}, {1, Hex("#3A2C6E")}}});
                        },
                        0),
                    22, 20, 22, 20);
    });
    for (auto [n, hex] : std::vector<std::pair<std::string, const char*>>{{"Green", "#3DDC4A"},
                                                                          {"Yellow", "#FFD21F"},
                                                                          {"Blue", "#2C9BFF"},
                                                                          {"Red", "#FF3B5C"},
                                                                          {"Purple", "#B24BFF"},
                                                                          {"Orange", "#FF9A1F"}})
        jobs.push_back([n = n, hex = hex] {
            // The round end starts at x 2 and has a radius of 16, so it finishes at x 18, the side
            // border. A larger radius would need a larger border, or the ends would be stretched
            // along with the middle.
            return Nine(Make(
                            "Image_Bar_Fill_" + n, 112, 36,
                            [hex](Canvas& c) {
                                Toon(
                                    c, c.bounds(),
                                    [&](V2 q) {
                                        return sdf::Box(q, {56, 18}, {54, 16}, 16);
                                    },
                                    Hex(hex), 0, 1.2f);
                            },
                            0),
                        18, 16, 18, 16);
        });
    jobs.push_back([] {
        return Make("Image_Slider_Handle", 72, 72, [](Canvas& c) {
            // The white disc and the yellow dot share the centre (36, 34), two pixels above the
            // canvas centre, so they have to be moved together.
            Toon(
                c, c.bounds(),
                [](V2 q) {
                    return sdf::Circle(q, {36, 34}, 28);
                },
                Hex("#FFFFFF"), 4);
            c.Fill(
                c.bounds(),
                [](V2 q) {
                    return sdf::Circle(q, {36, 34}, 12);
                },
                Hex("#FFD21F"));
        });
    });
    // Badges and toggles.
    jobs.push_back([] {
        return Make("Image_Badge_Notification", 56, 56, [](Canvas& c) {
            Toon(
                c, c.bounds(),
                [](V2 q) {
                    return sdf::Circle(q, {28, 27}, 22);
                },
                Hex("#FF2E4D"), 3);
            TextStyle t;
            t.size = 30;
            c.Text("!", 28, 26, t);
        });
    });
    jobs.push_back([] {
        return Make("Image_Badge_New", 128, 60, [](Canvas& c) {
            Toon(
                c, c.bounds(),
                [](V2 q) {
                    return sdf::Box(q, {64, 30}, {58, 22}, 12);
                },
                Hex("#FF2E4D"), 3);
            TextStyle t;
            t.size = 28;
            t.outline = Hex("#7A0E22");
            t.outlinePx = 2;
            c.Text("NEW", 64, 29, t);
        });
    });
    jobs.push_back([] { return Icon("Image_Badge_Lock", 96, [](const Pen& p) { Lock(p, {50, 50}, 92); }); });
    jobs.push_back([] {
        return Icon("Image_Badge_Check", 96, [](const Pen& p) { Check(p, {50, 50}, 96); });
    });
    jobs.push_back([] {
        return Icon("Image_Badge_Star", 96, [](const Pen& p) {
            StarShape(p, {50, 52}, 46, Hex("#FFD21F"), 4);
        });
    });
    // Both states come from the same code, so the tracks match exactly and swapping the sprites
    // changes just the colour and the knob. The knob's two positions, x 34 and 98, lie 32 pixels
    // either side of the track's centre at 66.
    for (bool on : {true, false})
        jobs.push_back([on] {
            return Make(on ? "Image_Toggle_On" : "Image_Toggle_Off", 132, 68, [on](Canvas& c) {
                Color col = on ? Hex("#3DDC4A") : Hex("#9AA3B5");
                c.Fill(
                    c.bounds(),
                    [](V2 q) {
                        return sdf::Box(q, {66, 34}, {62, 30}, 30);
                    },
                    Shade(col, -0.55f));
                // This gradient is darker at the top and plain at the bottom, the reverse of the
                // raised buttons, so the track looks hollow.
                c.Fill(
                    c.bounds(),
                    [](V2 q) {
                        return sdf::Box(q, {66, 35}, {58, 26}, 26);
                    },
                    Linear{{0, 8}, {0, 60}, {{0, Shade(col, -0.2f)}, {1, col}}});
                V2 knob{on ? 98.0f : 34.0f, 33};
                Toon(
                    c, c.bounds(), [&](V2 q) { return sdf::Circle(q, knob, 24); }, Hex("#FFFFFF"), 3);
            });
        });
    // Settings and game icons.
    jobs.push_back(
        [] { return Icon("Image_Icon_Music", 112, [](const Pen& p) { Note(p, Hex("#FFFFFF")); }); });
    jobs.push_back(
        [] { return Icon("Image_Icon_Sound", 112, [](const Pen& p) { Speaker(p, Hex("#FFFFFF")); }); });
    jobs.push_back(
        [] { return Icon("Image_Icon_Vibrate", 112, [](const Pen& p) { Phone(p, Hex("#FFFFFF")); }); });
    jobs.push_back(
        [] { return Icon("Image_Icon_Timer", 112, [](const Pen& p) { Stopwatch(p, Hex("#2C9BFF")); }); });
    jobs.push_back(
        [] { return Icon("Image_Icon_Moves", 112, [](const Pen& p) { Footsteps(p, Hex("#FFD21F")); }); });
    jobs.push_back([] { return Icon("Image_Icon_Hand", 128, [](const Pen& p) { Hand(p); }); });
    jobs.push_back([] {
        return Icon("Image_Icon_Off", 112, [](const Pen& p) {
            // Just the slash is drawn, on an otherwise empty canvas. It has the same 112 pixel
            // size as the music, sound and vibrate icons, so laid over one of them it lines up
            // without scaling.
            V2 a = p.P(18, 82), b = p.P(82, 18);
            Toon(
                p.c, p.B(0, 0, 100, 100), [&](V2 q) { return sdf::Segment(q, a, b, p.L(8)); }, Hex("#FF2E4D"),
                p.L(4), 0.2f);
        });
    });
    // Plain pieces for tinting and effects.
    jobs.push_back([] {
        Canvas c(8, 8);
        // A constant distance of -10 counts as deep inside for every pixel, so the square is solid
        // white right up to its border. A box shape would have its edge there, and the soft edge
        // pixels would show once the sprite is stretched.
        c.Fill(
            c.bounds(), [](V2) { return -10.0f; }, Hex("#FFFFFF"));
        return BakedSprite{"Image_White", std::move(c)};
    });
    jobs.push_back([] {
        Canvas c(128, 128);
        // The fade reaches zero at 63 pixels, the same radius as the circle, so the shape's own
        // edge falls where nothing is visible any more. The outer stop is white with no opacity,
        // so the glow stays white while it fades.
        c.Fill(
            c.bounds(),
            [](V2 q) {
                return sdf::Circle(q, {64, 64}, 63);
            },
            Radial{{64, 64}, 63, {{0, Hex("#FFFFFF")}, {1, Hex("#FFFFFF", 0)}}});
        return BakedSprite{"Image_Circle_Soft", std::move(c)};
    });
    jobs.push_back([] {
        Canvas c(64, 64);
        // A scale of 0.64 maps the 100 units onto the 64 pixel canvas without a margin, so (50,
        // 50) is its centre.
        Pen p{c, {0, 0}, 0.64f};
        Sparkle(p, {50, 50}, 48);
        return BakedSprite{"Image_Sparkle", std::move(c)};
    });
    return jobs;
}

// [SECTION] The start-up scene ------------------------------------------------------------------------------
Jobs InitJobs() {
    Jobs jobs;
    jobs.push_back([] {
        Canvas c(760, 320);
        Pen p{c, {0, 0}, 1};
        // Horseshoe behind the name, wings of light either side.
        for (int i = 0; i < 14; ++i) {
            // Fourteen thin rays fan out behind the name. The angles run from 3.3 to about 6
            // radians, and as y grows downwards that is the upper half, from left to right. A ray
            // is 0.08 wide at a step of 0.2, leaving gaps of 0.12. The far points lie on an
            // ellipse of 400 by 260, so they are at least 260 pixels away, beyond the 250 at which
            // the light has faded out, and their cut ends stay unseen.
            auto ray = std::vector<V2>{
                {380, 170},
                {380 + std::cos(3.3f + i * 0.2f) * 400, 170 + std::sin(3.3f + i * 0.2f) * 260},
                {380 + std::cos(3.38f + i * 0.2f) * 400, 170 + std::sin(3.38f + i * 0.2f) * 260}};
            c.Fill(
                PolygonBox(ray), [&](V2 q) { return sdf::Polygon(q, ray); },
                Radial{{380, 170}, 250, {{0, Hex("#FFF3B0", 0.6f)}, {1, Hex("#FFF3B0", 0)}}});
        }
        // The origin of 280 plus 50 units at scale 2 puts the horseshoe's centre at x 380, the
        // same x the rays and the name use. Moving one of them means moving the others.
        Horseshoe(Pen{c, {280, 0}, 2.0f}, {50, 50}, 96, Hex("#FFC21A"));
        TextStyle t;
        t.size = 120;
        t.top = Hex("#FFF27A");
        t.bottom = Hex("#FF8A1C");
        t.outline = Hex("#5A1E8A");
        t.outlinePx = 9;
        t.shadow = {0, 10};
        t.shadowColor = Hex("#2A0E4A", 0.7f);
        t.maxWidth = 740;
        c.Text("STRIDEMIX", 380, 196, t);
        Sparkle(p, {120, 120}, 26);
        Sparkle(p, {650, 250}, 20);
        return BakedSprite{"Image_Logo_Stridemix", std::move(c)};
    });
    jobs.push_back([] {
        return Nine(Make(
                        "Image_LoadingBar_Background", 160, 56,
                        [](Canvas& c) {
                            // A white pill with a violet one 6 pixels inside it leaves an even
                            // white rim. The curves end at the same place, 4 + 24 and 10 + 18,
                            // both 28, which is why the side borders are 28.
                            c.Fill(
                                c.bounds(),
                                [](V2 q) {
                                    return sdf::Box(q, {80, 28}, {76, 24}, 24);
                                },
                                Hex("#FFFFFF"));
                            c.Fill(
                                c.bounds(),
                                [](V2 q) {
                                    return sdf::Box(q, {80, 28}, {70, 18}, 18);
                                },
                                Hex("#3A1E6E"));
                        },
                        0.03f),
                    28, 26, 28, 26);
    });
    jobs.push_back([] {
        return Nine(
            Make(
                "Image_LoadingBar_Fill", 140, 40,
                [](Canvas& c) {
                    Toon(
                        c, c.bounds(),
                        [](V2 q) {
                            return sdf::Box(q, {70, 20}, {68, 18}, 18);
                        },
                        Hex("#FFB21F"), 0, 1.2f);
                    for (int i = 0; i < 6; ++i) {
                        // Slanted stripes 14 pixels wide repeat every 28, so stripe and gap are
                        // equal, and the top edge leans 14 pixels to the right of the bottom one.
                        // Stripe 1, for example, spans x 28 to 42 at the bottom and 42 to 56 at
                        // the top.
                        auto stripe = std::vector<V2>{
                            {i * 28.0f, 38}, {i * 28.0f + 14, 38}, {i * 28.0f + 28, 2}, {i * 28.0f + 14, 2}};
                        c.Fill(
                            PolygonBox(stripe),
                            [&](V2 q) {
                                // Intersecting with the bar's own pill trims the stripes to its
                                // rounded ends. The box here must stay equal to the one given to
                                // Toon above, or the stripes would spill out or stop short.
                                return sdf::Intersect(sdf::Polygon(q, stripe),
                                                      sdf::Box(q, {70, 20}, {68, 18}, 18));
                            },
                            Hex("#FFFFFF", 0.18f));
                    }
                },
                0),
            20, 18, 20, 18);
    });
    jobs.push_back([] {
        return Icon("Image_Popup_NoInternet", 176, [](const Pen& p) {
            float L = p.s;
            V2 c = p.P(50, 76);
            for (float r : {18.0f, 36.0f, 54.0f}) {
                // A wave is a ring 10 units thick around radius r, cut down to a wedge. Swapping
                // and negating the arguments of atan2 makes the angle 0 straight up and positive
                // to the right, so the absolute value treats both sides alike, and 0.75 radians
                // keeps about 43 degrees on either side.
                auto arc = [&](V2 q) {
                    V2 d = q - c;
                    float ang = std::atan2(d.x, -d.y);
                    // The angle's excess is multiplied by the distance from the centre to turn
                    // radians into a length along the arc. Both terms are then in pixels, which
                    // the outline needs to come out about equally wide on the sides and on the
                    // curves. At radius 36, an angle of 0.85 lies 0.1 * 36 = 3.6 units outside.
                    return sdf::Intersect(std::fabs(Len(d) - r * L) - 5 * L,
                                          (std::fabs(ang) - 0.75f) * Len(d));
                };
                Toon(p.c, p.B(0, 10, 100, 90), arc, Hex("#2C9BFF"), 2 * L, 0.3f);
            }
            Toon(
                p.c, p.B(40, 66, 60, 86), [&](V2 q) { return sdf::Circle(q, c, 7 * L); }, Hex("#2C9BFF"),
                3 * L);
            // The slash is drawn last so that it crosses the waves and the dot.
            V2 a = p.P(16, 18), b = p.P(84, 86);
            Toon(
                p.c, p.B(0, 0, 100, 100), [&](V2 q) { return sdf::Segment(q, a, b, 7 * L); }, Hex("#FF2E4D"),
                3.5f * L, 0.3f);
        });
    });
    jobs.push_back([] {
        return Icon("Image_Popup_Update", 176, [](const Pen& p) {
            float L = p.s;
            V2 c = p.P(50, 50);
            Toon(
                p.c, p.B(2, 2, 98, 98), [&](V2 q) { return sdf::Circle(q, c, 46 * L); }, Hex("#3DDC4A"),
                4 * L);
            Arrow(p, {50, 82}, {50, 16}, 20, Hex("#FFFFFF"));
        });
    });
    return jobs;
}

// [SECTION] The lobby ---------------------------------------------------------------------------------------
Jobs LobbyJobs() {
    Jobs jobs;
    // The rarity name serves twice, as the key for RarityColor and as the end of the sprite's
    // name, so the spelling must fit both. r is copied into the job and again into the drawing
    // lambda.
    for (std::string r : {"Default", "Common", "Rare", "Epic", "Legendary"})
        jobs.push_back([r] {
            return Nine(
                Make(
                    "Image_Framed_Background_" + r, 220, 280,
                    [r](Canvas& c) {
                        Color col = RarityColor(r);
                        V2 pc{110, 138};
                        c.Fill(
                            c.bounds(),
                            [&](V2 q) {
                                return sdf::Box(q, pc, {104, 132}, 30);
                            },
                            Shade(col, -0.6f));
                        c.Fill(
                            c.bounds(),
                            [&](V2 q) {
                                return sdf::Box(q, pc, {100, 128}, 27);
                            },
                            Linear{{0, 10}, {0, 270}, {{0, Shade(col, 0.35f)}, {1, Shade(col, -0.2f)}}});
                        // The inner field is lit from (110, 120), above its own centre at y 142,
                        // and goes from a near white tint of the rarity colour to almost the plain
                        // colour at 150 pixels.
                        c.Fill(
                            c.bounds(),
                            [&](V2 q) {
                                return sdf::Box(q, pc + V2{0, 4}, {86, 112}, 18);
                            },
                            Radial{
                                {110, 120},
                                150,
                                {{0, Shade(col, 0.75f)}, {0.6f, Shade(col, 0.35f)}, {1, Shade(col, 0.1f)}}});
                        // The white line follows the same box as the inner field, so the two have
                        // to be changed together.
                        c.Stroke(
                            c.bounds(),
                            [&](V2 q) {
                                return sdf::Box(q, pc + V2{0, 4}, {86, 112}, 18);
                            },
                            2.5f, Alpha(Hex("#FFFFFF"), 0.7f));
                    },
                    0.02f),
                44, 44, 44, 44);
        });
    // There is no "Default" banner, unlike the card backgrounds above and the glows below.
    for (std::string r : {"Common", "Rare", "Epic", "Legendary"})
        jobs.push_back([r] {
            return Nine(Make(
                            "Image_HorsePurchase_Banner_Frame_" + r, 480, 128,
                            [r](Canvas& c) {
                                Color col = RarityColor(r);
                                for (float side : {-1.0f, 1.0f}) {
                                    // The tails are drawn before the ribbon, which hides their
                                    // inner 8 pixels: the right tail begins at x 440 and the
                                    // ribbon ends at x 448. They are a darker shade of the same
                                    // rarity colour, so they appear to be folded behind it.
                                    auto tail = std::vector<V2>{{240 + side * 200, 44},
                                                                {240 + side * 236, 44},
                                                                {240 + side * 220, 74},
                                                                {240 + side * 236, 104},
                                                                {240 + side * 200, 104}};
                                    c.Fill(
                                        PolygonBox(tail), [&](V2 q) { return sdf::Polygon(q, tail) - 2; },
                                        Shade(col, -0.35f));
                                }
                                Toon(
                                    c, {24, 20, 456, 104},
                                    [&](V2 q) {
                                        return sdf::Box(q, {240, 62}, {208, 38}, 12);
                                    },
                                    col, 3, 0.9f);
                            },
                            0.03f),
                        64, 40, 64, 40);
        });
    for (std::string r : {"Default", "Common", "Rare", "Epic", "Legendary"})
        jobs.push_back([r] {
            Canvas c(400, 400);
            Color col = RarityColor(r);
            V2 pc{200, 200};
            c.Fill(
                c.bounds(), [&](V2 q) { return sdf::Circle(q, pc, 198); },
                Radial{
                    pc,
                    198,
                    {{0, Alpha(Shade(col, 0.7f), 0.95f)}, {0.55f, Alpha(col, 0.55f)}, {1, Alpha(col, 0)}}});
            // Eighteen rays at steps of 0.349 radians, which is one eighteenth of a full turn, so
            // changing the count means changing the step as well. A ray is about 0.15 radians
            // wide, less than half a step. It reaches 210 pixels out while its light ends at 200,
            // so the flat outer end can't be seen.
            for (int i = 0; i < 18; ++i) {
                auto ray = std::vector<V2>{pc, pc + Rotate({210, -16}, i * 0.349f),
                                           pc + Rotate({210, 16}, i * 0.349f)};
                c.Fill(
                    PolygonBox(ray), [&](V2 q) { return sdf::Polygon(q, ray); },
                    Radial{pc, 200, {{0, Hex("#FFFFFF", 0.35f)}, {1, Hex("#FFFFFF", 0)}}});
            }
            return BakedSprite{r == "Default" ? "Image_HorsePurchase_Background_Frame_Default"
                                              : "Image_HorsePurchase_Background_Frame_" + r,
                               std::move(c)};
        });
    for (int i = 1; i <= 4; ++i)
        jobs.push_back([i] {
            return Make("Image_Store_EnergyItem_" + std::to_string(i), 200, 160, [i](Canvas& c) {
                // The scale of 1.6 makes the 100 units 160 pixels, the full height, and the origin
                // of 20 centres that square in the 200 pixel width.
                Pen p{c, {20, 0}, 1.6f};
                // The four piles hold 1, 2, 3 and 5 bolts. Bolts are drawn in list order, so where
                // they overlap a later one lies on top. A further item needs both a new entry here
                // and a higher loop limit, because i - 1 is used directly as the index.
                static const std::vector<std::vector<V2>> piles{
                    {{50, 52}},
                    {{38, 54}, {62, 50}},
                    {{30, 58}, {50, 46}, {70, 58}},
                    {{26, 62}, {44, 44}, {62, 62}, {76, 40}, {50, 70}}};
                // The more bolts a pile has, the smaller they are, so a fuller pile still fits the
                // same canvas: one at 80, two at 64, three at 54 and five at 44.
                float size = i == 1 ? 80.0f : i == 2 ? 64.0f : i == 3 ? 54.0f : 44.0f;
                for (V2 at : piles[static_cast<std::size_t>(i - 1)])
                    Bolt(p, at, size, Hex("#FFD21F"));
                if (i == 4)
                    Sparkle(p, {84, 18}, 9);
            });
        });
    // Menu bar icons.
    std::vector<std::pair<std::string, std::function<void(const Pen&)>>> menu{
        {"Home",
         [](const Pen& p) {
             // The order is roof, walls, door. The walls start at y 40 and the roof reaches down
             // to y 49, so the walls cover the middle of its base and leave the eaves sticking out
             // at both sides, since the roof spans x 6 to 94 and the walls x 18 to 82.
             float L = p.s;
             auto roof = p.Pts({{50, 8}, {94, 46}, {6, 46}});
             Toon(
                 p.c, PolygonBox(roof), [&](V2 q) { return sdf::Polygon(q, roof) - 3 * L; }, Hex("#FF3B5C"),
                 4 * L, 0.5f);
             Toon(
                 p.c, p.B(16, 40, 84, 92),
                 [&](V2 q) {
                     return sdf::Box(q, p.P(50, 66), {32 * L, 26 * L}, 4 * L);
                 },
                 Hex("#FFD9A0"), 4 * L, 0.4f);
             Toon(
                 p.c, p.B(38, 56, 62, 92),
                 [&](V2 q) {
                     return sdf::Box(q, p.P(50, 76), {11 * L, 17 * L}, 4 * L);
                 },
                 Hex("#A0582A"), 3 * L, 0.3f);
         }},
        {"Horse",
         [](const Pen& p) {
             Horseshoe(p, {50, 50}, 96, Hex("#FFC21A"));
         }},
        {"Store",
         [](const Pen& p) {
             float L = p.s;
             Toon(
                 p.c, p.B(8, 34, 92, 92),
                 [&](V2 q) {
                     return sdf::Box(q, p.P(50, 63), {40 * L, 28 * L}, 6 * L);
                 },
                 Hex("#2C9BFF"), 4 * L);
             // The awning is four half discs in alternating red and white. Intersecting with q.y -
             // c.y keeps what lies above the centre, so they stand as domes with their flat side
             // at y 34, just above the shop front at y 35. At a spacing of 20 and a radius of 11
             // neighbours overlap by 2 units, so no gap opens between them.
             for (int i = 0; i < 4; ++i) {
                 V2 c = p.P(20.0f + i * 20, 34);
                 Toon(
                     p.c, p.B(0, 14, 100, 50),
                     [&](V2 q) { return sdf::Intersect(sdf::Circle(q, c, 11 * L), q.y - c.y); },
                     i % 2 ? Hex("#FFFFFF") : Hex("#FF3B5C"), 3 * L, 0.2f);
             }
             Coin(p, {50, 66}, 18);
         }},
        {"Leaderboard",
         [](const Pen& p) {
             float L = p.s;
             struct Step {
                 float x, h;
                 const char* hex;
                 const char* n;
             };
             // The winner's step comes last in the list on purpose. The steps overlap by 4 units,
             // for example x 6 to 38 against 34 to 66, and the later, taller one has to cover the
             // edges of the other two.
             for (Step s : {Step{22, 34, "#B9C3D3", "2"}, Step{78, 24, "#D9843F", "3"},
                            Step{50, 50, "#FFC21A", "1"}}) {
                 // Taking half the height off 92 gives the steps a common floor at y 92: the
                 // middle one, 50 high, has its centre at 67 and spans 42 to 92. The place number
                 // is written at the same centre.
                 V2 c = p.P(s.x, 92 - s.h / 2);
                 Toon(
                     p.c, p.B(s.x - 18, 92 - s.h, s.x + 18, 94),
                     [&](V2 q) {
                         return sdf::Box(q, c, {16 * L, s.h / 2 * L}, 3 * L);
                     },
                     Hex(s.hex), 3 * L);
                 TextStyle t;
                 t.size = static_cast<int>(20 * L);
                 t.outline = Hex("#2A1848");
                 t.outlinePx = 2;
                 p.c.Text(s.n, c.x, c.y, t);
             }
             StarShape(p, {50, 22}, 16, Hex("#FFD21F"), 3);
         }},
        {"Settings",
         [](const Pen& p) {
             Gear(p, {50, 50}, 92, Hex("#9AA3B5"));
         }},
        {"Booster",
         [](const Pen& p) {
             Bolt(p, {50, 50}, 96, Hex("#FF9A1F"));
             Sparkle(p, {78, 22}, 10);
         }},
    };
    // menu is a local of this function, so the job takes its own copy of the drawing function as
    // well as of the name; a reference would dangle once LobbyJobs has returned.
    for (auto& [n, draw] : menu)
        jobs.push_back([n = n, draw = draw] { return Icon("Image_MenuBar_Icon_" + n, 128, draw); });
    jobs.push_back([] {
        return Nine(Make(
                        "Image_MenuBar_Background", 200, 176,
                        [](Canvas& c) {
                            // Both boxes end at y 180, four pixels below the canvas, so the bar
                            // runs off the bottom without a border there. At the top they start at
                            // y 12 and y 20, which leaves an 8 pixel dark edge. They are as wide
                            // as the canvas, so there is no edge at the sides either.
                            c.Fill(
                                c.bounds(),
                                [](V2 q) {
                                    return sdf::Box(q, {100, 96}, {100, 84}, 28);
                                },
                                Hex("#1E1246"));
                            c.Fill(
                                c.bounds(),
                                [](V2 q) {
                                    return sdf::Box(q, {100, 100}, {100, 80}, 26);
                                },
                                Linear{{0, 16}, {0, 176}, {{0, Hex("#5A3AB8")}, {1, Hex("#2E1C72")}}});
                        },
                        0),
                    40, 40, 40, 40);
    });
    jobs.push_back([] {
        return Nine(Make(
                        "Image_MenuBar_Selected", 200, 176,
                        [](Canvas& c) {
                            Toon(
                                c, c.bounds(),
                                [](V2 q) {
                                    return sdf::Box(q, {100, 90}, {92, 78}, 26);
                                },
                                Hex("#FFB21F"), 3, 1);
                        },
                        0),
                    40, 40, 40, 40);
    });
    for (auto [n, text, hex] : std::vector<std::tuple<std::string, std::string, const char*>>{
             {"DealOfTheDay", "DEAL OF THE DAY", "#FF3B5C"},
             {"RaceTime", "RACE TIME", "#2C9BFF"},
             {"SaddleUp", "SADDLE UP", "#3DDC4A"},
             {"FastTrack", "FAST TRACK", "#FF9A1F"},
             {"WinnersPack", "WINNER'S PACK", "#B24BFF"}})
        jobs.push_back([n = n, text = text, hex = hex] {
            // One base colour gives the whole title its tint: the letters run from white down to a
            // light shade of it, and the outline is a dark shade. The font argument is left to its
            // default.
            return Title("Image_Store_Bundle_" + n, text, 480, 112, Hex("#FFFFFF"), Shade(Hex(hex), 0.6f),
                         Shade(Hex(hex), -0.45f));
        });
    // Slot machine.
    jobs.push_back([] {
        return Nine(Make(
                        "Image_Slot_Frame", 360, 240,
                        [](Canvas& c) {
                            // Subtracting the inner box leaves a ring with an empty middle, x 40
                            // to 320 and y 38 to 198, through which whatever is placed behind it
                            // shows. The corner curves of both boxes end less than 60 pixels from
                            // the sprite's edges, so they stay inside the fixed borders.
                            V2 pc{180, 118};
                            Toon(
                                c, c.bounds(),
                                [&](V2 q) {
                                    return sdf::Subtract(sdf::Box(q, pc, {172, 110}, 36),
                                                         sdf::Box(q, pc, {140, 80}, 16));
                                },
                                Hex("#FF3B5C"), 4, 0.8f);
                            // Ten bulbs along the top and ten along the bottom share their x
                            // positions, from 22 to 338.8 in steps of 35.2. The colour tests are
                            // swapped between the rows, so a white bulb always faces a yellow one.
                            for (int i = 0; i < 10; ++i) {
                                V2 bulb{22.0f + i * 35.2f, 16};
                                c.Fill(
                                    c.bounds(), [&](V2 q) { return sdf::Circle(q, bulb, 6); },
                                    i % 2 ? Hex("#FFF27A") : Hex("#FFFFFF"));
                                V2 bottom{22.0f + i * 35.2f, 220};
                                c.Fill(
                                    c.bounds(), [&](V2 q) { return sdf::Circle(q, bottom, 6); },
                                    i % 2 ? Hex("#FFFFFF") : Hex("#FFF27A"));
                            }
                        },
                        0.02f),
                    60, 60, 60, 60);
    });
    jobs.push_back([] {
        Canvas c(150, 300);
        // The grey at both ends turns white within 20% of the height, 60 of the 300 pixels, which
        // gives the flat strip the look of a drum curving away. The box stops 2 pixels short of
        // the canvas edges.
        c.Fill(
            c.bounds(),
            [](V2 q) {
                return sdf::Box(q, {75, 150}, {73, 148}, 14);
            },
            Linear{
                {0, 0},
                {0, 300},
                {{0, Hex("#B8B8C8")}, {0.2f, Hex("#FFFFFF")}, {0.8f, Hex("#FFFFFF")}, {1, Hex("#B8B8C8")}}});
        return Nine(BakedSprite{"Image_Slot_Reel", std::move(c)}, 20, 40, 20, 40);
    });
    jobs.push_back([] {
        return Make("Image_Slot_Lever", 96, 260, [](Canvas& c) {
            // The rod is drawn first because the base and the knob hide its ends: the base covers
            // y 204 to 248, where the rod ends at 229 with its round cap, and the knob covers y 14
            // to 66, where it begins at 51.
            Toon(
                c, c.bounds(),
                [](V2 q) {
                    return sdf::Segment(q, {48, 60}, {48, 220}, 9);
                },
                Hex("#C9CED8"), 3, 0.5f);
            Toon(
                c, c.bounds(),
                [](V2 q) {
                    return sdf::Box(q, {48, 226}, {30, 22}, 8);
                },
                Hex("#5A3AB8"), 3);
            Toon(
                c, c.bounds(),
                [](V2 q) {
                    return sdf::Circle(q, {48, 40}, 26);
                },
                Hex("#FF2E4D"), 4);
        });
    });
    return jobs;
}

}  // namespace bake
