// Index of this file:
//   [SECTION] Skies, ground, clouds, fences and stands
//   [SECTION] Full-screen backgrounds
//   [SECTION] Tracks, starting boxes and landscapes
//   [SECTION] Race jobs
#include <cmath>
#include <tuple>

#include "Art.h"
#include "Kit.h"

namespace bake {

// Paints the outdoor pictures of the game with signed-distance shapes on canvases: full-screen
// backgrounds, track strips, starting boxes, landscapes and single props. Small helpers each add
// one element to a canvas they are given, and scene functions call them from back to front, since
// later fills cover earlier ones. The two public functions only collect jobs; nothing is painted
// until a job is run, and each job makes its own canvas and hands it over with the sprite's name.
// An environment name chooses the palette throughout. Scattered details come from generators with
// fixed seeds, so repeated bakes place them identically.
const std::vector<std::string> kEnvironments{"Day", "Sand", "Dawn", "Night"};

// [SECTION] Skies, ground, clouds, fences and stands --------------------------------------------------------
namespace {

// One full turn in radians, used both for wave periods and for angles around a circle.
constexpr float kTau = 6.2831853f;

// The three gradient stops of a sky, which FillSky puts at 0, 0.6 and 1 of the way down to the
// horizon.
struct Sky {
    Color top, middle, horizon;
};

// Looks up the palette by exact name. "Day" has no test of its own: it takes the final return, and
// so does any name not matched above, so a misspelt environment gives a day sky and no error.
Sky SkyOf(const std::string& env) {
    if (env == "Dawn")
        return {Hex("#3A4AB8"), Hex("#B45AC8"), Hex("#FFB36A")};
    if (env == "Night")
        return {Hex("#0A0E2E"), Hex("#1A2260"), Hex("#3A4A8A")};
    if (env == "Sand")
        return {Hex("#3AA8F0"), Hex("#8CD4FF"), Hex("#FFE2A8")};
    return {Hex("#2C8CF0"), Hex("#6CC4FF"), Hex("#D8F2FF")};
}

// The shape function returns -10 for every point, which means well inside, so the gradient covers
// the whole canvas without any edge. Pass the canvas height as horizonY to spread the three
// colours over the full picture, as the 720-high sky images do.
void FillSky(Canvas& c, const Sky& s, float horizonY) {
    c.Fill(
        c.bounds(), [](V2) { return -10.0f; },
        Linear{{0, 0}, {0, horizonY}, {{0, s.top}, {0.6f, s.middle}, {1, s.horizon}}});
}

// Rolling ground below a wavy line; seamless when the wave fits the width a whole number of times.
void Ground(Canvas& c, float base, float amp, int waves, float phase, Color top, Color bottom) {
    float w = static_cast<float>(c.w());
    c.Fill(
        c.bounds(),
        [&](V2 q) {
            // The second, smaller wave breaks the regularity of the first. Together they can move
            // the line by at most 1.4 times amp: base 980 with amp 40 stays between 924 and 1036.
            // Code that places things on or below the ground depends on this range.
            float y = base + amp * std::sin(q.x / w * kTau * waves + phase) +
                      amp * 0.4f * std::sin(q.x / w * kTau * waves * 2.3f + phase * 1.7f);
            // Negative, and therefore inside, below the line, so a ground fills everything down to
            // the bottom edge. Whatever must show in front of it has to be drawn later.
            return y - q.y;
        },
        Linear{{0, base - amp}, {0, static_cast<float>(c.h())}, {{0, top}, {1, bottom}}});
}

// Draws a cloud whose parts all scale with size: three circles over a flat rounded base, blended
// so the joints look soft. The position is the middle of the cloud, not a corner.
void CloudPuff(Canvas& c, V2 at, float size, Color col = Hex("#FFFFFF")) {
    auto shape = [&](V2 q) {
        float d = sdf::Circle(q, at + V2{-size * 0.45f, size * 0.1f}, size * 0.38f);
        d = sdf::SmoothUnion(d, sdf::Circle(q, at + V2{0, -size * 0.12f}, size * 0.5f), size * 0.15f);
        d = sdf::SmoothUnion(d, sdf::Circle(q, at + V2{size * 0.5f, size * 0.12f}, size * 0.34f),
                             size * 0.15f);
        d = sdf::SmoothUnion(
            d, sdf::Box(q, at + V2{0, size * 0.25f}, {size * 0.8f, size * 0.2f}, size * 0.2f), size * 0.15f);
        return d;
    };
    // The shape reaches about 0.84 of size sideways, 0.62 up and 0.48 down, so this box leaves
    // room for the bulge of the smooth blending. Widen it if a circle is moved outwards. The
    // gradient is tied to the box too, so changing it also shifts the shading.
    Box bb{at.x - size * 1.1f, at.y - size * 0.8f, at.x + size * 1.1f, at.y + size * 0.6f};
    c.Fill(bb, shape,
           Linear{{0, bb.y0},
                  {0, bb.y1},
                  {{0, col}, {0.7f, Shade(col, -0.06f)}, {1, Shade(Mix(col, Hex("#9CC8F0"), 0.4f), -0.1f)}}});
}

// Layers rays, then a glow of twice the radius, then the solid disc, so the disc hides where the
// rays meet. With zero rays the loop is skipped, including its division by rays, and only glow and
// disc remain; the night meadow draws its moon that way.
void Sunburst(Canvas& c, V2 at, float r, Color col, int rays) {
    for (int i = 0; i < rays; ++i) {
        float a = i * kTau / rays;
        // Each ray is a triangle with its tip at the centre, 3r long and 0.36r wide at the far
        // end, or about 7 degrees. With 18 rays set 20 degrees apart, that leaves gaps of about 13
        // degrees.
        auto ray =
            std::vector<V2>{at, at + Rotate({r * 3, -r * 0.18f}, a), at + Rotate({r * 3, r * 0.18f}, a)};
        c.Fill(
            PolygonBox(ray), [&](V2 q) { return sdf::Polygon(q, ray); },
            Radial{at, r * 3, {{0, Alpha(col, 0.25f)}, {1, Alpha(col, 0)}}});
    }
    c.Fill(
        {at.x - r * 2, at.y - r * 2, at.x + r * 2, at.y + r * 2},
        [&](V2 q) { return sdf::Circle(q, at, r * 2); },
        Radial{at, r * 2, {{0, Alpha(col, 0.6f)}, {1, Alpha(col, 0)}}});
    c.Fill(
        {at.x - r, at.y - r, at.x + r, at.y + r}, [&](V2 q) { return sdf::Circle(q, at, r); },
        Radial{at, r, {{0, Hex("#FFFFFF")}, {0.7f, Shade(col, 0.5f)}, {1, col}}});
}

// Draws a fence across the full canvas width, with y as the top of the posts and h as their
// height. The rails come first so that the posts, one every 120 pixels from x = 30, stand in front
// of them.
void Fence(Canvas& c, float y, float h, Color wood) {
    float w = static_cast<float>(c.w());
    for (float rail : {y + h * 0.25f, y + h * 0.6f})
        c.Fill(
            {0, rail - 8, w, rail + 8}, [&](V2 q) { return std::fabs(q.y - rail) - h * 0.07f; },
            Linear{{0, rail - 8}, {0, rail + 8}, {{0, Shade(wood, 0.3f)}, {1, Shade(wood, -0.2f)}}});
    for (float x = 30; x < w; x += 120)
        Toon(
            c, {x - 12, y - 6, x + 12, y + h},
            [&](V2 q) {
                return sdf::Box(q, {x, y + h / 2}, {9, h / 2}, 4);
            },
            wood, 3, 0.4f);
}

void Stars(Canvas& c, int count, float maxY, unsigned seed) {
    unsigned s = seed;
    auto rnd = [&] {
        // Unsigned arithmetic wraps around by definition, so overflow is part of the generator.
        // The low 8 bits are dropped and the remaining 24 divided by 2^24, giving a value from 0
        // up to but not including 1, assuming a 32-bit unsigned.
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / 16777216.0f;
    };
    for (int i = 0; i < count; ++i) {
        // The braces matter: they guarantee that the two calls run left to right, x first.
        // Function-style arguments could be evaluated in either order, and the same seed could
        // then give another picture.
        V2 at{rnd() * c.w(), rnd() * maxY};
        float r = 1 + rnd() * 2.5f;
        c.Fill(
            {at.x - r * 3, at.y - r * 3, at.x + r * 3, at.y + r * 3},
            [&](V2 q) { return sdf::Circle(q, at, r * 2.5f); },
            Radial{at,
                   r * 2.5f,
                   {{0, Hex("#FFFFFF", 0.9f)}, {0.3f, Hex("#DDE6FF", 0.5f)}, {1, Hex("#DDE6FF", 0)}}});
    }
}

// Grandstand: a roof on posts over rows of spectators in many colours.
void Stand(Canvas& c, Box b, unsigned seed, float light = 0) {
    // The body fills the lower 80 percent of the box, from 0.2h to h, while the roof takes the top
    // quarter, so the two overlap and no gap shows between them.
    float w = b.x1 - b.x0, h = b.y1 - b.y0;
    Toon(
        c, b,
        [&](V2 q) {
            return sdf::Box(q, {(b.x0 + b.x1) / 2, b.y0 + h * 0.6f}, {w / 2, h * 0.4f}, 6);
        },
        Shade(Hex("#8A5AC8"), light), 3, 0.2f);
    unsigned s = seed;
    auto rnd = [&] {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / 16777216.0f;
    };
    static const char* shirts[] = {"#FF3B5C", "#FFD21F", "#2C9BFF", "#3DDC4A",
                                   "#FF9A1F", "#FFFFFF", "#B24BFF"};
    int rows = 4;
    for (int r = 0; r < rows; ++r) {
        // The four rows sit at 0.32, 0.48, 0.64 and 0.80 of the height, which puts them on the
        // body and below the roof edge at 0.25.
        float y = b.y0 + h * (0.32f + r * 0.16f);
        // Spectators stand 18 pixels apart, and odd rows are shifted by 9, half that distance, so
        // that heads appear between those of the next row.
        for (float x = b.x0 + 14 + (r % 2) * 9; x < b.x1 - 10; x += 18) {
            // Scaling by 7 and truncating gives an index from 0 to 6, and the remainder keeps it
            // inside the table. Each spectator uses exactly one random number, so an extra draw
            // here would recolour everyone after it.
            Color shirt = Shade(Hex(shirts[static_cast<int>(rnd() * 7) % 7]), light - 0.1f);
            c.Fill(
                {x - 9, y - 14, x + 9, y + 10},
                [&](V2 q) {
                    return sdf::Box(q, {x, y + 3}, {7, 7}, 4);
                },
                shirt);
            c.Fill(
                {x - 9, y - 14, x + 9, y + 10},
                [&](V2 q) {
                    return sdf::Circle(q, {x, y - 7}, 5);
                },
                Shade(Hex("#F1C7A1"), light - 0.1f));
        }
    }
    // The eaves stick out 16 pixels beyond each side of the box, so a caller must leave that room:
    // the stand sprite starts at x = 30 and its roof at x = 14.
    auto roof = std::vector<V2>{{b.x0 - 16, b.y0 + h * 0.25f},
                                {b.x0 + w * 0.1f, b.y0},
                                {b.x1 - w * 0.1f, b.y0},
                                {b.x1 + 16, b.y0 + h * 0.25f}};
    Toon(
        c, PolygonBox(roof), [&](V2 q) { return sdf::Polygon(q, roof); }, Shade(Hex("#FF3B5C"), light), 3,
        0.6f);
    for (float x = b.x0 + w * 0.1f; x < b.x1 - w * 0.1f; x += 36) {
        // The lower corners lean away from the middle of the stand, by 0.06 of the distance to it,
        // which follows the splayed roof. In a stand 500 wide the first stripe begins 200 left of
        // the middle, so its foot shifts 12 pixels left. The 2-pixel insets keep the roof's top
        // and bottom outline visible.
        auto stripe = std::vector<V2>{{x, b.y0 + 2},
                                      {x + 18, b.y0 + 2},
                                      {x + 22 + (x - (b.x0 + b.x1) / 2) * 0.06f, b.y0 + h * 0.25f - 2},
                                      {x + 2 + (x - (b.x0 + b.x1) / 2) * 0.06f, b.y0 + h * 0.25f - 2}};
        c.Fill(
            PolygonBox(stripe), [&](V2 q) { return sdf::Polygon(q, stripe); }, Alpha(Hex("#FFFFFF"), 0.8f));
    }
}

BakedSprite Background(const std::string& name, const std::function<void(Canvas&)>& draw) {
    Canvas c(1080, 1920);
    draw(c);
    return {name, std::move(c)};
}

// Paints back to front: sky, sun or moon, clouds, two rows of hills, the optional fence and the
// foreground. Dawn changes only the sky and the sun; its hills use the day colours. Pass false for
// fence when something must stand between the hills and a fence drawn by the caller, as the lobby
// does.
void Meadow(Canvas& c, const std::string& env, bool fence) {
    Sky sky = SkyOf(env);
    FillSky(c, sky, 1100);
    bool night = env == "Night";
    if (night) {
        Stars(c, 140, 1000, 7);
        Sunburst(c, {820, 300}, 70, Hex("#DDE6FF"), 0);
    } else {
        // The dawn sun is centred at 900 with radius 90, so its disc reaches down to 990. The far
        // hills, drawn afterwards around 980, cover its lower rim and make it look as if it were
        // rising.
        Sunburst(c, {800, env == "Dawn" ? 900.0f : 330.0f}, 90,
                 env == "Dawn" ? Hex("#FFB36A") : Hex("#FFF3B0"), 18);
        CloudPuff(c, {240, 360}, 120);
        CloudPuff(c, {720, 560}, 90);
        CloudPuff(c, {130, 760}, 70);
    }
    Color far = env == "Sand" ? Hex("#E8B86A") : night ? Hex("#1E3A5A") : Hex("#7CD46A");
    Color near = env == "Sand" ? Hex("#F2C87A") : night ? Hex("#1A4A3A") : Hex("#46B83A");
    Ground(c, 980, 40, 2, 0.7f, Shade(far, 0.1f), Shade(far, -0.2f));
    Ground(c, 1100, 50, 3, 2.1f, Shade(near, 0.15f), Shade(near, -0.25f));
    if (fence)
        Fence(c, 1130, 120, night ? Hex("#6A5A7A") : Hex("#F6E7C8"));
    // This line never rises above 1278, while the fence posts end at 1250, so the foreground can
    // be painted after the fence without cutting off its feet.
    Ground(c, 1320, 30, 2, 4.0f, Shade(near, 0.05f), Shade(near, -0.45f));
}

}  // namespace

// [SECTION] Full-screen backgrounds -------------------------------------------------------------------------
std::vector<SpriteJob> BackgroundJobs(const std::string& group) {
    // A group name that matches none of the branches yields an empty list, not an error.
    std::vector<SpriteJob> jobs;
    if (group == "Init") {
        jobs.push_back(
            [] { return Background("Image_Background_Init", [](Canvas& c) { Meadow(c, "Day", true); }); });
        jobs.push_back(
            [] { return Background("Image_Background_Reset", [](Canvas& c) { Meadow(c, "Dawn", true); }); });
    } else if (group == "Lobby") {
        jobs.push_back([] {
            return Background("Image_Background_Lobby", [](Canvas& c) {
                Meadow(c, "Day", false);
                // A red stable on the hill and a paddock fence.
                Box barn{60, 760, 460, 1120};
                Toon(
                    c, barn,
                    [&](V2 q) {
                        return sdf::Box(q, {260, 980}, {190, 140}, 8);
                    },
                    Hex("#E0392E"), 4, 0.3f);
                auto roof = std::vector<V2>{{40, 850}, {260, 690}, {480, 850}};
                // Taking 6 from the distance pushes the outline 6 pixels outwards and rounds the
                // corners of the triangle.
                Toon(
                    c, PolygonBox(roof), [&](V2 q) { return sdf::Polygon(q, roof) - 6; }, Hex("#7A2A20"), 4,
                    0.4f);
                Toon(
                    c, barn,
                    [&](V2 q) {
                        return sdf::Box(q, {260, 1040}, {70, 80}, 6);
                    },
                    Hex("#F6E7C8"), 3, 0.2f);
                c.Fill(
                    barn,
                    [&](V2 q) {
                        // The ends of the crossed boards lie 6 pixels inside the door's edges,
                        // equal to the boards' own radius, so their round ends just touch the
                        // frame.
                        return sdf::Union(sdf::Segment(q, {196, 966}, {324, 1114}, 6),
                                          sdf::Segment(q, {324, 966}, {196, 1114}, 6));
                    },
                    Hex("#C8A878"));
                Toon(
                    c, barn,
                    [&](V2 q) {
                        // Drawn after the roof because the two overlap: the window spans 826 to
                        // 894, and the roof comes down past 850.
                        return sdf::Circle(q, {260, 860}, 34);
                    },
                    Hex("#F6E7C8"), 3, 0.3f);
                Fence(c, 1150, 120, Hex("#F6E7C8"));
                // Flowers in the grass.
                unsigned s = 11;
                auto rnd = [&] {
                    s = s * 1664525u + 1013904223u;
                    return (s >> 8) / 16777216.0f;
                };
                for (int i = 0; i < 60; ++i) {
                    // Flowers start at 1380, below the lowest point the foreground line can reach,
                    // 1320 + 1.4 * 30 = 1362, so none of them floats above the grass. Raise this
                    // start only together with that line.
                    V2 at{rnd() * 1080, 1380 + rnd() * 520};
                    static const char* petals[] = {"#FFFFFF", "#FFD21F", "#FF6AC8"};
                    Color pc = Hex(petals[i % 3]);
                    for (int k = 0; k < 5; ++k) {
                        // Five petals, 72 degrees apart and 7 pixels from the centre, have radius
                        // 5 and so reach 12 pixels, within the 14-pixel box. The centre is painted
                        // last to cover where they meet.
                        V2 pp = at + Rotate({7, 0}, k * kTau / 5);
                        c.Fill(
                            {at.x - 14, at.y - 14, at.x + 14, at.y + 14},
                            [&](V2 q) { return sdf::Circle(q, pp, 5); }, pc);
                    }
                    c.Fill(
                        {at.x - 6, at.y - 6, at.x + 6, at.y + 6}, [&](V2 q) { return sdf::Circle(q, at, 4); },
                        Hex("#FF9A1F"));
                }
            });
        });
    } else if (group == "Game") {
        jobs.push_back([] {
            // Drawn light and without hue: the game scene tints it with the colour of the derby's theme.
            return Background("Image_Background_Game", [](Canvas& c) {
                c.Fill(
                    c.bounds(), [](V2) { return -10.0f; },
                    Linear{{0, 0}, {0, 1920}, {{0, Hex("#FFFFFF")}, {1, Hex("#A8A8A8")}}});
                // Faint horseshoes and stars in a diagonal pattern.
                for (int y = 0; y < 14; ++y)
                    for (int x = 0; x < 8; ++x) {
                        // Odd rows move half a step, 75 of 150 pixels, to the right. Together with
                        // the alternating choice of mark below, this makes the pattern run
                        // diagonally.
                        V2 at{x * 150.0f + (y % 2) * 75, y * 150.0f};
                        // Each mark is painted in full black on a small canvas of its own and then
                        // stamped at 0.08, so overlapping strokes within a mark do not add up to
                        // darker patches. The scale of 0.72 maps 100 drawing units onto the 72
                        // pixels.
                        Canvas mark(72, 72);
                        Pen p{mark, {0, 0}, 0.72f};
                        if ((x + y) % 2)
                            Horseshoe(p, {50, 50}, 80, Hex("#000000"));
                        else
                            StarShape(p, {50, 50}, 36, Hex("#000000"), 0);
                        c.Draw(mark, static_cast<int>(at.x), static_cast<int>(at.y), 0.08f);
                    }
            });
        });
        // The name is captured by value because the loop variable is gone by the time the job
        // runs. The same holds for the loops over environments, lane counts and cloud numbers
        // further on.
        for (std::string env : {"Day", "Dawn", "Night"})
            jobs.push_back([env] {
                Canvas c(1080, 720);
                FillSky(c, SkyOf(env), 720);
                if (env == "Night")
                    Stars(c, 60, 600, 3);
                else {
                    CloudPuff(c, {200, 200}, 80, Hex("#FFFFFF"));
                    CloudPuff(c, {760, 330}, 60, Hex("#FFFFFF"));
                }
                return BakedSprite{"Image_Sky_" + env, std::move(c)};
            });
        for (std::string env : {"Day", "Sand", "Night"})
            jobs.push_back([env] {
                return Background("Image_Matchmaking_Bg_" + env, [env](Canvas& c) {
                    Sky sky = SkyOf(env);
                    FillSky(c, sky, 900);
                    bool night = env == "Night";
                    if (night)
                        Stars(c, 120, 700, 5);
                    // Spotlights sweeping over the stadium.
                    for (float x : {160.0f, 920.0f}) {
                        // Both beams lean inwards and meet at the top: 160 + 380 and 920 - 380 are
                        // both 540, so each ends between 420 and 660. Their tips at 980 disappear
                        // behind the stands, which are drawn next.
                        auto beam = std::vector<V2>{{x, 980},
                                                    {x + (x < 540 ? 380.0f : -380.0f) - 120, 0},
                                                    {x + (x < 540 ? 380.0f : -380.0f) + 120, 0}};
                        c.Fill(
                            PolygonBox(beam), [&](V2 q) { return sdf::Polygon(q, beam); },
                            Linear{{0, 980},
                                   {0, 0},
                                   {{0, Hex("#FFFFFF", night ? 0.35f : 0.2f)}, {1, Hex("#FFFFFF", 0)}}});
                    }
                    float light = night ? -0.35f : 0.0f;
                    // The two stands overlap by 40 pixels in the middle and run 40 past each side
                    // of the screen, so they read as one unbroken row. The grass then starts at
                    // 1100 and covers their feet, which end at 1120.
                    Stand(c, {-40, 760, 560, 1120}, 3, light);
                    Stand(c, {520, 760, 1120, 1120}, 9, light);
                    Color grass = env == "Sand" ? Hex("#E8B86A") : night ? Hex("#1A4A3A") : Hex("#46B83A");
                    c.Fill(
                        c.bounds(), [](V2 q) { return 1100 - q.y; },
                        Linear{{0, 1100}, {0, 1920}, {{0, Shade(grass, 0.1f)}, {1, Shade(grass, -0.4f)}}});
                    Color dirt = env == "Sand" ? Hex("#D89A5A") : night ? Hex("#5A3A3A") : Hex("#C8844A");
                    // The intersection of two half-planes is inside only where both are negative,
                    // which leaves the band between 1250 and 1700.
                    c.Fill(
                        c.bounds(), [](V2 q) { return sdf::Intersect(1250 - q.y, q.y - 1700); },
                        Linear{{0, 1250}, {0, 1700}, {{0, Shade(dirt, 0.15f)}, {1, Shade(dirt, -0.15f)}}});
                    for (float y : {1250.0f, 1700.0f})
                        c.Fill(
                            c.bounds(), [&](V2 q) { return std::fabs(q.y - y) - 7; }, Hex("#FFFFFF"));
                });
            });
    }
    return jobs;
}

// [SECTION] Tracks, starting boxes and landscapes -----------------------------------------------------------
namespace {

BakedSprite Track(int lanes, const std::string& env) {
    // The height follows from the lanes: three lanes give 3 * 52 + 2 * 34 = 224 pixels.
    // StartingBox repeats these two numbers, and both places must change together or the stalls no
    // longer line up with the lanes.
    const int laneH = 52, edge = 34;
    const int w = 1024, h = lanes * laneH + 2 * edge;
    Canvas c(w, h);
    Color grass = env == "Sand" ? Hex("#E8B86A") : env == "Night" ? Hex("#1E5A46") : Hex("#4CC23E");
    Color dirt = env == "Sand" ? Hex("#E2A262") : env == "Night" ? Hex("#6A4A4A") : Hex("#C8844A");
    c.Fill(
        c.bounds(), [](V2) { return -10.0f; },
        Linear{{0, 0}, {0, static_cast<float>(h)}, {{0, Shade(grass, 0.15f)}, {1, Shade(grass, -0.2f)}}});
    float y0 = edge, y1 = static_cast<float>(h - edge);
    c.Fill(
        c.bounds(), [&](V2 q) { return sdf::Intersect(y0 - q.y, q.y - y1); },
        Linear{{0, y0}, {0, y1}, {{0, Shade(dirt, 0.12f)}, {1, Shade(dirt, -0.12f)}}});
    // Hoof-churned specks and lane dashes; every period divides the width, so the strip tiles.
    unsigned s = static_cast<unsigned>(lanes * 31 + env.size());
    auto rnd = [&] {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / 16777216.0f;
    };
    for (int i = 0; i < lanes * 60; ++i) {
        V2 at{rnd() * w, y0 + 4 + rnd() * (y1 - y0 - 8)};
        float r = 1.5f + rnd() * 2.5f;
        c.Fill(
            {at.x - r - 1, at.y - r - 1, at.x + r + 1, at.y + r + 1},
            [&](V2 q) {
                return sdf::Ellipse(q, at, {r * 1.6f, r});
            },
            Alpha(Shade(dirt, -0.35f), 0.5f));
    }
    // Starts at 1 and stops before the last lane, so dashes appear only between lanes: three lanes
    // get two dashed lines. Each dash covers 36 pixels of a 64-pixel period, from 2 to 38, so none
    // crosses the seam.
    for (int l = 1; l < lanes; ++l) {
        float y = y0 + l * laneH;
        for (int x = 0; x < w; x += 64)
            c.Fill(
                {static_cast<float>(x), y - 4, x + 40.0f, y + 4},
                [&](V2 q) {
                    return sdf::Box(q, {x + 20.0f, y}, {18, 2.5f}, 2);
                },
                Alpha(Hex("#FFFFFF"), 0.55f));
    }
    // White rails with posts at both edges.
    for (float ry : {y0 - 6.0f, y1 + 6.0f}) {
        c.Fill(
            {0, ry - 8, static_cast<float>(w), ry + 8}, [&](V2 q) { return std::fabs(q.y - ry) - 4; },
            Hex("#FFFFFF"));
        // A 2-pixel line from 2 to 4 pixels below the rail's middle, exactly its lower edge, gives
        // the flat rail a shaded underside.
        c.Fill(
            {0, ry - 8, static_cast<float>(w), ry + 8}, [&](V2 q) { return std::fabs(q.y - ry - 3) - 1; },
            Hex("#C8C8D8"));
        // Eight posts fit, as 1024 / 128 = 8. Starting at 32 keeps every post clear of the seam
        // between two repeats.
        for (int x = 32; x < w; x += 128)
            Toon(
                c, {x - 6.0f, ry - 16, x + 6.0f, ry + 16},
                [&](V2 q) {
                    return sdf::Box(q, {static_cast<float>(x), ry + 4}, {3.5f, 12}, 2);
                },
                Hex("#FFFFFF"), 2, 0);
    }
    return {"Image_Gameplay_Race_Track_" + std::to_string(lanes) + "_" + env, std::move(c)};
}

BakedSprite StartingBox(int lanes) {
    const int laneH = 52, edge = 34;
    const int w = 150, h = lanes * laneH + 2 * edge;
    Canvas c(w, h);
    Shadowed(
        c,
        [&](Canvas& l) {
            // Stalls: a frame per lane with its number, under a green roof beam.
            for (int i = 0; i < lanes; ++i) {
                // The middle of lane i: lane 0 gives 34 + 26 = 60, lane 1 gives 112.
                float y = edge + i * laneH + laneH / 2.0f;
                Toon(
                    l, {20, y - laneH / 2.0f, 130, y + laneH / 2.0f},
                    [&](V2 q) {
                        // Cutting the smaller box out of the larger leaves a frame 12 pixels thick
                        // at the sides and 7 above and below. The fill after it puts a faint white
                        // pane in exactly that opening.
                        return sdf::Subtract(sdf::Box(q, {75, y}, {52, laneH / 2.0f - 2}, 6),
                                             sdf::Box(q, {75, y}, {40, laneH / 2.0f - 9}, 3));
                    },
                    Hex("#3DDC4A"), 2.5f, 0.5f);
                l.Fill(
                    {20, y - laneH / 2.0f, 130, y + laneH / 2.0f},
                    [&](V2 q) {
                        return sdf::Box(q, {75, y}, {40, laneH / 2.0f - 9}, 3);
                    },
                    Hex("#FFFFFF", 0.25f));
                Toon(
                    l, {54, y - 14, 96, y + 14},
                    [&](V2 q) {
                        return sdf::Box(q, {75, y}, {14, 11}, 4);
                    },
                    Hex("#FFFFFF"), 2, 0);
                TextStyle t;
                t.size = 18;
                t.top = Hex("#1A4A8A");
                t.bottom = Hex("#1A4A8A");
                l.Text(std::to_string(i + 1), 75, y, t);
            }
            Toon(
                l, {6, 4, 144, edge + 4.0f},
                [&](V2 q) {
                    return sdf::Box(q, {75, edge / 2.0f + 4}, {68, edge / 2.0f - 2}, 8);
                },
                Hex("#1E9A3A"), 3, 0.6f);
            Toon(
                l, {6, h - edge - 4.0f, 144, h - 2.0f},
                [&](V2 q) {
                    return sdf::Box(q, {75, h - edge / 2.0f - 4}, {68, edge / 2.0f - 2}, 8);
                },
                Hex("#1E9A3A"), 3, 0.6f);
        },
        {0, 3}, 3, 0.3f);
    return {"Image_Gameplay_Race_StartingBox_" + std::to_string(lanes), std::move(c)};
}

BakedSprite Landscape(const std::string& env) {
    Canvas c(1024, 320);
    // Only the horizon colour is used, to tint the far hills outside "Sand". No sky is painted
    // here, so the area above the hills is left as the new canvas has it.
    Sky sky = SkyOf(env);
    if (env == "Sand") {
        // Mesas and dunes.
        for (auto [x, w2, top] :
             std::vector<std::tuple<float, float, float>>{{180, 130, 120}, {620, 90, 160}, {900, 110, 100}}) {
            // The second value is half the width of the flat top, and the foot is 40 wider on each
            // side. The first mesa runs from 50 to 310 at the top and from 10 to 350 at the
            // bottom. The dunes painted afterwards hide the feet.
            auto mesa = std::vector<V2>{{x - w2 - 40, 320}, {x - w2, top}, {x + w2, top}, {x + w2 + 40, 320}};
            c.Fill(
                PolygonBox(mesa), [&](V2 q) { return sdf::Polygon(q, mesa); },
                Linear{{0, top}, {0, 320}, {{0, Hex("#D8844A")}, {1, Hex("#A0502A")}}});
            c.Fill(
                PolygonBox(mesa),
                [&, top = top](V2 q) {
                    return sdf::Intersect(sdf::Polygon(q, mesa), std::fabs(q.y - top - 40) - 6);
                },
                Hex("#F0A868", 0.7f));
        }
        Ground(c, 250, 26, 2, 1.0f, Hex("#F6D08A"), Hex("#E0A860"));
    } else {
        Color far = env == "Night" ? Hex("#1E2E5A") : env == "Dawn" ? Hex("#7A5AB8") : Hex("#8ADC7A");
        Color near = env == "Night" ? Hex("#17403A") : env == "Dawn" ? Hex("#4A8A5A") : Hex("#4CC23E");
        Ground(c, 170, 50, 2, 0.3f, Shade(far, 0.1f), Mix(far, sky.horizon, 0.3f));
        Ground(c, 240, 36, 3, 1.9f, Shade(near, 0.15f), Shade(near, -0.2f));
        // Round trees on the near hills.
        for (float x : {110.0f, 380.0f, 700.0f, 930.0f}) {
            // Repeats the main wave of the near hills, so base, amplitude, wave count and phase
            // must match the Ground call above. At x = 110 this gives about 205. The smaller
            // second wave is ignored: it can lower the ground by 14.4 more, but the 40-pixel trunk
            // still reaches into it.
            float y = 240 + 36 * std::sin(x / 1024 * kTau * 3 + 1.9f) - 10;
            Toon(
                c, {x - 8, y, x + 8, y + 40},
                [&](V2 q) {
                    return sdf::Box(q, {x, y + 20}, {5, 20}, 2);
                },
                Hex("#7A4A20"), 2, 0);
            Toon(
                c, {x - 36, y - 60, x + 36, y + 10},
                [&](V2 q) {
                    return sdf::SmoothUnion(sdf::Circle(q, {x, y - 26}, 28),
                                            sdf::Circle(q, {x + 14, y - 10}, 18), 8);
                },
                Shade(near, -0.1f), 3, 0.5f);
        }
    }
    return {"Image_Scenery_Landscape_" + env, std::move(c)};
}

}  // namespace

// [SECTION] Race jobs ---------------------------------------------------------------------------------------
Jobs RaceJobs() {
    // Tracks come in three environments, without "Dawn", while landscapes are made for every entry
    // of kEnvironments. A new environment added to that list therefore gets a landscape but no
    // track.
    Jobs jobs;
    for (int lanes : {3, 5, 7})
        for (std::string env : {"Day", "Sand", "Night"})
            jobs.push_back([lanes, env] { return Track(lanes, env); });
    for (int lanes : {3, 5, 7})
        jobs.push_back([lanes] { return StartingBox(lanes); });
    for (int i = 1; i <= 3; ++i)
        jobs.push_back([i] {
            Canvas c(240 + i * 40, 140 + i * 10);
            // The cloud grows with the canvas, so it keeps its margins: number 1 is 280 wide and
            // gets size 100.8, number 3 is 360 wide and gets 129.6.
            CloudPuff(c, {c.w() / 2.0f, c.h() * 0.56f}, c.w() * 0.36f);
            return BakedSprite{"Image_Scenery_Cloud_" + std::to_string(i), std::move(c)};
        });
    for (auto& env : kEnvironments)
        jobs.push_back([env] { return Landscape(env); });
    jobs.push_back([] {
        Canvas c(560, 300);
        Stand(c, {30, 40, 530, 290}, 21);
        return BakedSprite{"Image_Scenery_Stand", std::move(c)};
    });
    jobs.push_back([] {
        Canvas c(128, 208);
        Shadowed(
            c,
            [](Canvas& l) {
                Color g = Hex("#3DB84A");
                auto shape = [](V2 q) {
                    float d = sdf::Segment(q, {64, 40}, {64, 196}, 18);
                    // Each arm is joined from two segments, one outwards and one upwards, before
                    // being blended into the trunk. The blend therefore softens only the joint
                    // with the trunk and leaves the elbow as it is.
                    d = sdf::SmoothUnion(d,
                                         sdf::Union(sdf::Segment(q, {64, 120}, {28, 110}, 10),
                                                    sdf::Segment(q, {28, 110}, {28, 70}, 10)),
                                         6);
                    d = sdf::SmoothUnion(d,
                                         sdf::Union(sdf::Segment(q, {64, 100}, {100, 92}, 10),
                                                    sdf::Segment(q, {100, 92}, {100, 52}, 10)),
                                         6);
                    return d;
                };
                Toon(l, l.bounds(), shape, g, 3, 0.5f);
                for (float y = 56; y < 190; y += 22)
                    l.Fill(
                        l.bounds(),
                        [&](V2 q) {
                            return sdf::Segment(q, {64, y}, {64, y + 10}, 1.5f);
                        },
                        Shade(g, -0.35f));
                l.Fill(
                    l.bounds(),
                    [](V2 q) {
                        return sdf::Circle(q, {64, 24}, 9);
                    },
                    Hex("#FF6AC8"));
            },
            {0, 4}, 4, 0.3f);
        return BakedSprite{"Image_Scenery_Cactus", std::move(c), {0.5f, 0.0f}};
    });
    jobs.push_back([] {
        Canvas c(48, 48);
        Pen p{c, {0, 0}, 0.48f};
        Sparkle(p, {50, 50}, 46, Hex("#FFF6C8"));
        return BakedSprite{"Image_Scenery_Star", std::move(c)};
    });
    // The sun and the moon rise behind the far bank of the track, under the progress panel: a full disc
    // with a thin glow, the picture no larger than what it shows, so the glow never reaches the panel.
    jobs.push_back([] {
        Canvas c(200, 200);
        V2 m{100, 100};
        // The glow is painted first, and its first stop, at 86 pixels, lies under the disc of
        // radius 88. Only the ring from 88 to 100 stays visible, fading to nothing at the
        // picture's edge.
        c.Fill(
            c.bounds(), [&](V2 q) { return sdf::Circle(q, m, 100); },
            Radial{m, 100, {{0.86f, Hex("#FFD21F", 0.6f)}, {1, Hex("#FFD21F", 0)}}});
        c.Fill(
            c.bounds(), [&](V2 q) { return sdf::Circle(q, m, 88); },
            Radial{m, 88, {{0, Hex("#FFFFFF")}, {0.55f, Hex("#FFE680")}, {1, Hex("#FFB020")}}});
        return BakedSprite{"Image_Scenery_Sun", std::move(c)};
    });
    jobs.push_back([] {
        Canvas c(200, 200);
        V2 m{100, 100};
        c.Fill(
            c.bounds(), [&](V2 q) { return sdf::Circle(q, m, 100); },
            Radial{m, 100, {{0.86f, Hex("#DDE6FF", 0.55f)}, {1, Hex("#DDE6FF", 0)}}});
        c.Fill(
            c.bounds(), [&](V2 q) { return sdf::Circle(q, m, 88); },
            Linear{{30, 20}, {170, 180}, {{0, Hex("#FFFFFF")}, {1, Hex("#C8D4F0")}}});
        // Its seas, most of them on the upper half that shows above the bank.
        for (auto [at, r] : std::vector<std::pair<V2, float>>{
                 {{70, 52}, 20}, {{128, 40}, 13}, {{140, 80}, 17}, {{92, 92}, 10}, {{58, 128}, 14}})
            c.Fill(
                c.bounds(), [&, at = at, r = r](V2 q) { return sdf::Circle(q, at, r); },
                Hex("#AFBCDD", 0.55f));
        return BakedSprite{"Image_Scenery_Moon", std::move(c)};
    });
    jobs.push_back([] {
        Canvas c(48, 420);
        for (int i = 0; i < 20; ++i)
            for (int k = 0; k < 2; ++k) {
                bool black = (i + k) % 2;
                // Cells are 24 by 20 and their boxes use exactly half of that each way, so
                // neighbours touch without gaps and the two columns fill the width of 48.
                V2 at{12.0f + k * 24, 12.0f + i * 20};
                c.Fill(
                    {at.x - 12, at.y - 10, at.x + 12, at.y + 10},
                    [&](V2 q) {
                        return sdf::Box(q, at, {12, 10});
                    },
                    black ? Hex("#1A1030") : Hex("#FFFFFF"));
            }
        return BakedSprite{"Image_Scenery_FinishLine", std::move(c)};
    });
    jobs.push_back([] {
        Canvas c(112, 176);
        Shadowed(
            c,
            [](Canvas& l) {
                Toon(
                    l, l.bounds(),
                    [](V2 q) {
                        return sdf::Box(q, {20, 96}, {5, 76}, 3);
                    },
                    Hex("#C9CED8"), 2.5f, 0.4f);
                // The cloth starts at 24, one pixel inside the pole's right edge at 25, and is
                // drawn after it, so no gap opens between them.
                auto flag = std::vector<V2>{{24, 24}, {104, 34}, {98, 74}, {24, 82}};
                Toon(
                    l, PolygonBox(flag), [&](V2 q) { return sdf::Polygon(q, flag); }, Hex("#FF3B5C"), 3,
                    0.6f);
                StarShape(Pen{l, {44, 34}, 0.36f}, {50, 50}, 40, Hex("#FFD21F"), 3);
            },
            {0, 3}, 3, 0.3f);
        // The 0.18 is the pole's position across the picture, 20 / 112, so the anchor lies on the
        // pole and not in the middle of the cloth. Adjust it if the pole or the canvas width
        // changes.
        return BakedSprite{"Image_Scenery_StartFlag", std::move(c), {0.18f, 0.0f}};
    });
    return jobs;
}

}  // namespace bake
