/*
 * Draws the board's art in code: six coloured symbols, the arrow, bomb and thunder tiles made from
 * them, the cell squares, the selection ring, the frame and the backing panel. The two job lists
 * at the end bind a colour and size to a recipe and draw nothing themselves; a recipe runs when
 * its job is called. Tile recipes go through Tile, which supplies canvas and drop shadow, while
 * cells, selection, frame and backing make their own canvas. Shapes are distance functions,
 * negative inside, painted back to front, so the order of the fills decides what is covered.
 */
#include <cmath>

#include "Art.h"
#include "Kit.h"

namespace bake {

// These strings go into the sprite names and are compared by TileColor and TileSymbol. A name
// added here without a branch in both would be drawn as an orange fruit under its new name.
const std::vector<std::string> kTileColors{"Red", "Green", "Blue", "Yellow", "Purple", "Orange"};

Color TileColor(const std::string& name) {
    if (name == "Red")
        return Hex("#FF2E4D");
    if (name == "Green")
        return Hex("#35D43B");
    if (name == "Blue")
        return Hex("#2C9BFF");
    if (name == "Yellow")
        return Hex("#FFD21F");
    if (name == "Purple")
        return Hex("#B24BFF");
    // Serves "Orange" and also whatever name matched nothing above, so a misspelt colour gives
    // orange rather than an error.
    return Hex("#FF8A1C");
}

namespace {

// Each colour has its own silhouette, so the board reads without telling colours apart.
void TileSymbol(const Pen& p, const std::string& color, float k = 1) {
    const Color c = TileColor(color);
    // The symbol's centre in the 100-unit design square. k scales the shapes about it, but the
    // sparkles' positions are fixed numbers and stay where they are when k changes.
    V2 m{50, 52};
    if (color == "Red") {
        Heart(p, m, 88 * k, c);
        Sparkle(p, {33, 34}, 8 * k);
    } else if (color == "Green") {
        // A four-leaf clover.
        float L = p.L(k);
        V2 pc = p.P(m);
        auto leaf = [&](V2 q) {
            float d = 1e9f;
            // Leaves sit on the diagonals, 45 degrees plus quarter turns. Their centres are 22
            // units out, so neighbours are about 31 apart, less than two radii of 21, and they
            // overlap into one outline. The huge starting distance lets the first leaf through
            // unchanged.
            for (int i = 0; i < 4; ++i) {
                float a = i * 1.5707963f + 0.785f;
                V2 dir{std::cos(a), std::sin(a)};
                d = sdf::SmoothUnion(d, sdf::Circle(q, pc + dir * (22 * L), 21 * L), 5 * L);
            }
            return d;
        };
        Box bb{pc.x - 46 * L, pc.y - 46 * L, pc.x + 46 * L, pc.y + 46 * L};
        Toon(p.c, bb, leaf, c, 4 * L);
        p.c.Fill(
            bb, [&](V2 q) { return sdf::Circle(q, pc, 6 * L); }, Shade(c, -0.35f));
    } else if (color == "Blue") {
        // A water drop.
        float L = p.L(k);
        V2 pc = p.P(m.x, m.y + 8);
        auto drop = [&](V2 q) {
            float circle = sdf::Circle(q, pc, 30 * L);
            // The triangle's base corners lie at (27, -12) from the centre, 29.5 units away and so
            // just inside the circle of 30. That makes its sides leave the circle without a step;
            // changing the radius means moving the corners too.
            auto tip =
                std::vector<V2>{pc + V2{0, -64 * L}, pc + V2{27 * L, -12 * L}, pc + V2{-27 * L, -12 * L}};
            return sdf::SmoothUnion(circle, sdf::Polygon(q, tip), 6 * L);
        };
        Box bb{pc.x - 34 * L, pc.y - 66 * L, pc.x + 34 * L, pc.y + 34 * L};
        Toon(p.c, bb, drop, c, 4 * L);
        Sparkle(p, {38, 44}, 8 * k);
    } else if (color == "Yellow") {
        StarShape(p, m, 46 * k, c, 4 * k);
        Sparkle(p, {36, 36}, 7 * k);
    } else if (color == "Purple") {
        Gem(p, {50, 50}, 88 * k, c);
    } else {
        // An orange round fruit with a leaf.
        float L = p.L(k);
        V2 pc = p.P(m.x, m.y + 4);
        Box bb{pc.x - 40 * L, pc.y - 40 * L, pc.x + 40 * L, pc.y + 40 * L};
        Toon(
            p.c, bb,
            [&](V2 q) {
                return sdf::Ellipse(q, pc, {38 * L, 35 * L});
            },
            c, 4 * L);
        // The leaf starts at 34 units up, one unit inside the fruit's top edge at 35, so no gap
        // shows between them.
        V2 a = pc + V2{2 * L, -34 * L}, b = pc + V2{22 * L, -46 * L};
        Toon(
            p.c, Grow(PolygonBox({a, b}), 12 * L), [&](V2 q) { return sdf::Segment(q, a, b, 7 * L); },
            Hex("#3FBF3A"), 3 * L, 0.6f);
        for (int i = 0; i < 5; ++i) {
            // Five pores, 7 units apart from -14 to 14, alternating between 6 units above the
            // centre and 2 below it.
            V2 d = pc + V2{(-14.0f + i * 7) * L, (-6.0f + (i % 2) * 8) * L};
            p.c.Fill(
                bb, [&](V2 q) { return sdf::Circle(q, d, 1.4f * L); }, Alpha(Shade(c, -0.3f), 0.6f));
        }
    }
}

// The shadow is a share of the size, about 5 pixels at 128 and half that at 64, so small and
// medium tiles look alike. The callback must draw into the canvas it is handed, not one of its
// own.
BakedSprite Tile(const std::string& name, int size, const std::function<void(Canvas&)>& draw) {
    Canvas c(size, size);
    Shadowed(c, draw, {0, size * 0.04f}, size * 0.04f, 0.4f);
    return {name, std::move(c)};
}

BakedSprite DefaultTile(const std::string& color, const std::string& size, int px) {
    return Tile("Image_BoardTile_Default_" + color + "_" + size, px, [&](Canvas& c) {
        // The margin also follows the size, 7.68 pixels at 128 and 3.84 at 64, which keeps the
        // symbol's proportions the same in both.
        Pen p = Fit(c, 100, px * 0.06f);
        TileSymbol(p, color);
    });
}

BakedSprite ArrowTile(const std::string& color, bool horizontal) {
    return Tile("Image_BoardTile_Arrow_" + std::string(horizontal ? "Horizontal_" : "Vertical_") + color, 128,
                [&](Canvas& c) {
                    Pen p = Fit(c, 100, 6);
                    // A rounded capsule of the colour with a glowing double arrow.
                    Color col = TileColor(color);
                    V2 pc = p.P(50, 50);
                    float L = p.s;
                    V2 half = horizontal ? V2{44 * L, 30 * L} : V2{30 * L, 44 * L};
                    Box bb{pc.x - half.x, pc.y - half.y, pc.x + half.x, pc.y + half.y};
                    Toon(
                        c, bb, [&](V2 q) { return sdf::Box(q, pc, half, 26 * L); }, col, 4 * L);
                    V2 a = horizontal ? V2{50, 50} : V2{50, 50};
                    for (float dir : {-1.0f, 1.0f}) {
                        // Both arrows start at the centre and end 40 units out, at 10 and 90,
                        // inside the capsule's ends at 6 and 94.
                        V2 to = horizontal ? V2{50 + dir * 40, 50} : V2{50, 50 + dir * 40};
                        Arrow(p, a, to, 11, Hex("#FFFFFF"));
                    }
                });
}

BakedSprite BombTile(const std::string& color) {
    return Tile("Image_BoardTile_Bomb_" + color, 128, [&](Canvas& c) {
        Pen p = Fit(c, 100, 6);
        float L = p.s;
        Color col = TileColor(color);
        V2 pc = p.P(48, 56);
        // Fuse and spark first, the body over its root.
        V2 f0 = pc + V2{16 * L, -28 * L}, f1 = p.P(78, 14);
        c.Fill(
            Grow(PolygonBox({f0, f1}), 8 * L), [&](V2 q) { return sdf::Segment(q, f0, f1, 5 * L); },
            Hex("#4A2A10"));
        // Thinner than the stroke beneath, 3 against 5, so 2 units of dark brown remain as the
        // fuse's edge.
        c.Fill(
            Grow(PolygonBox({f0, f1}), 8 * L), [&](V2 q) { return sdf::Segment(q, f0, f1, 3 * L); },
            Hex("#C98A4B"));
        Box bb{pc.x - 38 * L, pc.y - 38 * L, pc.x + 38 * L, pc.y + 38 * L};
        Toon(
            c, bb, [&](V2 q) { return sdf::Circle(q, pc, 36 * L); }, Shade(col, -0.35f), 4 * L);
        // A band of the tile colour round the bomb.
        c.Fill(
            bb,
            [&](V2 q) {
                return sdf::Intersect(sdf::Circle(q, pc, 36 * L), std::fabs(q.y - pc.y - 4 * L) - 9 * L);
            },
            col);
        // Covers the place where the fuse enters the body, so it has to be drawn after both.
        V2 cap = pc + V2{16 * L, -26 * L};
        Toon(
            c, {cap.x - 12 * L, cap.y - 12 * L, cap.x + 12 * L, cap.y + 12 * L},
            [&](V2 q) {
                return sdf::Box(q, cap, {9 * L, 7 * L}, 2 * L);
            },
            Hex("#9AA3B5"), 2.5f * L);
        Sparkle(p, {78, 14}, 15, Hex("#FFB21F"));
        Sparkle(p, {78, 14}, 8, Hex("#FFFFFF"));
    });
}

BakedSprite ThunderTile(const std::string& color) {
    return Tile("Image_BoardTile_Thunder_" + color, 128, [&](Canvas& c) {
        Pen p = Fit(c, 100, 6);
        float L = p.s;
        Color col = TileColor(color);
        V2 pc = p.P(50, 50);
        Box bb{pc.x - 46 * L, pc.y - 46 * L, pc.x + 46 * L, pc.y + 46 * L};
        // An orb: deep centre, bright rim, then the bolt.
        c.Fill(
            bb, [&](V2 q) { return sdf::Circle(q, pc, 45 * L); }, Shade(col, -0.6f));
        // Lightest at the centre, the plain colour about 23 units out and darker towards the edge.
        // The disc of 41 leaves 4 units of the dark circle of 45 showing as an outline.
        Radial orb{pc, 42 * L, {{0, Shade(col, 0.6f)}, {0.55f, col}, {1, Shade(col, -0.4f)}}};
        c.Fill(
            bb, [&](V2 q) { return sdf::Circle(q, pc, 41 * L); }, orb);
        // Fades to nothing at 30 units, the same radius as the circle it fills, so the glow ends
        // without a visible edge.
        Radial glow{pc, 30 * L, {{0, Alpha(Hex("#FFFFFF"), 0.85f)}, {1, Alpha(Hex("#FFFFFF"), 0)}}};
        c.Fill(
            bb, [&](V2 q) { return sdf::Circle(q, pc, 30 * L); }, glow);
        Bolt(p, {50, 52}, 70, Hex("#FFF27A"));
        // Fades out by the orb's middle and is painted after the bolt, so the gloss lies over
        // both.
        Linear shine{
            {0, bb.y0}, {0, pc.y}, {{0, Alpha(Hex("#FFFFFF"), 0.5f)}, {1, Alpha(Hex("#FFFFFF"), 0)}}};
        c.Fill(
            bb,
            [&](V2 q) {
                return sdf::Intersect(sdf::Circle(q, pc, 38 * L),
                                      sdf::Ellipse(q, pc + V2{0, -22 * L}, {30 * L, 16 * L}));
            },
            shine);
    });
}

// Board cells: near-white squares the game tints with the derby's theme colours. 160 pixels, so a cell
// is 1.6 world units across and seven of them with their gaps fill the board's line at scale 1.
BakedSprite Cell(bool dark) {
    Canvas c(160, 160);
    // 1.6 pixels per unit maps the 100 units onto the full 160, without the margin the tiles have.
    Pen p{c, {0, 0}, 1.6f};
    V2 pc = p.P(50, 50);
    float L = p.s;
    Box bb = c.bounds();
    Color base = dark ? Hex("#D8D8E4") : Hex("#FFFFFF");
    c.Fill(
        bb,
        [&](V2 q) {
            return sdf::Box(q, pc, {49 * L, 49 * L}, 12 * L);
        },
        Shade(base, -0.12f));
    Linear body{{0, 0}, {0, 160}, {{0, Shade(base, 0.1f)}, {1, Shade(base, -0.05f)}}};
    c.Fill(
        bb,
        [&](V2 q) {
            // Raised 2 units and smaller than the base: the base spans 1 to 99, this 3 to 93,
            // which leaves a thin shade on top and a thicker lip of 6 units below.
            return sdf::Box(q, pc + V2{0, -2 * L}, {46 * L, 45 * L}, 10 * L);
        },
        body);
    return {dark ? "Image_BoardTile_Background_Dark" : "Image_BoardTile_Background_Light", std::move(c)};
}

BakedSprite Selection() {
    Canvas c(144, 144);
    V2 pc{72, 72};
    Glowing(
        c,
        [&](Canvas& l) {
            l.Stroke(
                l.bounds(),
                [&](V2 q) {
                    return sdf::Box(q, pc, {58, 58}, 18);
                },
                7, Hex("#FFFFFF"));
        },
        Hex("#FFF4A0", 0.9f), 8);
    return {"Image_BoardTile_Selection", std::move(c)};
}

BakedSprite BoardFrame() {
    // Nine-slice frame around the board: a wooden rim with a bright inner edge.
    Canvas c(160, 160);
    V2 pc{80, 80};
    auto rim = [&](V2 q) {
        return sdf::Subtract(sdf::Box(q, pc, {76, 76}, 30), sdf::Box(q, pc, {56, 56}, 16));
    };
    c.Fill(c.bounds(), rim, Hex("#5B2E12"));
    Linear wood{{0, 0}, {0, 160}, {{0, Hex("#D98B43")}, {0.5f, Hex("#B4652A")}, {1, Hex("#8E4A1C")}}};
    c.Fill(
        c.bounds(),
        [&](V2 q) {
            return sdf::Subtract(sdf::Box(q, pc, {72, 72}, 27), sdf::Box(q, pc, {60, 60}, 19));
        },
        wood);
    c.Stroke(
        c.bounds(),
        [&](V2 q) {
            return sdf::Box(q, pc, {60, 60}, 19);
        },
        2.5f, Hex("#FFD9A0", 0.8f));
    c.Fill(
        c.bounds(),
        [&](V2 q) {
            return sdf::Box(q, pc, {57, 57}, 17);
        },
        Hex("#2A1848", 0.55f));
    BakedSprite s{"Image_Board_Frame", std::move(c)};
    // The corners must end within these 40 pixels or they would stretch with the frame. The
    // innermost box starts at 80 - 56 = 24 and its radius of 16 ends exactly at 40, so a larger
    // radius needs a larger border.
    s.border = {40, 40, 40, 40};
    return s;
}

// The board's backing behind the cells: a dark see-through panel with a two-tone rim (a dark outer line,
// a light inner one), so the gaps between the cells read as the board and any theme's shades sit on it.
// It fills its square to the edge and is drawn at the board frame's size, whose padding is the rim.
BakedSprite BoardBackground() {
    const float px = 640;
    Canvas c(static_cast<int>(px), static_cast<int>(px));
    V2 pc{px / 2, px / 2};
    // One pixel short of the canvas edge. The inner layers are inset from this value and their
    // radii shrink with it, 26 to 22 for an inset of 4, which keeps the corners parallel.
    const float half = px / 2 - 1;
    c.Fill(
        c.bounds(),
        [&](V2 q) {
            return sdf::Box(q, pc, {half, half}, 26);
        },
        Hex("#05030F", 0.8f));
    Linear body{{0, pc.y - half}, {0, pc.y + half}, {{0, Hex("#1E1640", 0.7f)}, {1, Hex("#0B0820", 0.78f)}}};
    c.Fill(
        c.bounds(),
        [&](V2 q) {
            return sdf::Box(q, pc, {half - 4, half - 4}, 22);
        },
        body);
    c.Stroke(
        c.bounds(),
        [&](V2 q) {
            return sdf::Box(q, pc, {half - 5.5f, half - 5.5f}, 21);
        },
        2.0f, Hex("#FFFFFF", 0.3f));
    return {"Image_Board_Background", std::move(c)};
}

}  // namespace

// Gives 35 jobs: six medium symbols, four special tiles for each of six colours, then five single
// pieces. The colour is captured by value because the jobs run after the loop has ended, possibly
// on other threads.
Jobs BoardTileJobs() {
    Jobs jobs;
    for (auto& color : kTileColors)
        jobs.push_back([color] { return DefaultTile(color, "Medium", 128); });
    for (auto& color : kTileColors) {
        jobs.push_back([color] { return ArrowTile(color, true); });
        jobs.push_back([color] { return ArrowTile(color, false); });
        jobs.push_back([color] { return BombTile(color); });
        jobs.push_back([color] { return ThunderTile(color); });
    }
    jobs.push_back([] { return Cell(true); });
    jobs.push_back([] { return Cell(false); });
    jobs.push_back(Selection);
    jobs.push_back(BoardFrame);
    jobs.push_back(BoardBackground);
    return jobs;
}

Jobs SmallTileJobs() {
    Jobs jobs;
    // The same recipe as the medium tiles at 64 pixels, so a change to a symbol shows in both
    // sets.
    for (auto& color : kTileColors)
        jobs.push_back([color] { return DefaultTile(color, "Small", 64); });
    return jobs;
}

}  // namespace bake
