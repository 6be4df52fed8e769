// Index of this file:
//   [SECTION] Shapes: sticks, fuses, bombs, clouds and dice
//   [SECTION] The icon of each booster
//   [SECTION] Icon sprites, cards and rank frames
//   [SECTION] Jobs
#include <cmath>
#include <map>

#include "Art.h"
#include "Kit.h"

namespace bake {

// Every name here drives three jobs and forms part of the sprite names. A new entry also needs a
// colour in BoosterHue, or its jobs throw when they run, and a branch in BoosterIcon, whose last
// else would otherwise draw it as the Kraken.
const std::vector<std::string> kBoosters{"Firecrackers", "Duck",      "ColorHaze", "Bomb",
                                         "FantasyFour",  "TNT",       "Storm",     "Arsenal",
                                         "BuffaloRush",  "Paintball", "DiceKing",  "Kraken"};
// Frame treats two of these by exact spelling: "Diamond" gets gems in the corners and "Gold" gets
// its own star yellow. The others share the star branch, tinted from the rank's colour.
const std::vector<std::string> kRanks{"Bronze", "Silver", "Gold", "Diamond"};

// [SECTION] Shapes: sticks, fuses, bombs, clouds and dice ---------------------------------------------------
namespace {

// The table is built once, on the first call. The lookup uses at(), so a name without an entry
// throws std::out_of_range instead of falling back to some default colour.
Color BoosterHue(const std::string& b) {
    static const std::map<std::string, const char*> hue{
        {"Firecrackers", "#FF4B3A"}, {"Duck", "#FFD21F"},        {"ColorHaze", "#E255FF"},
        {"Bomb", "#5B6CFF"},         {"FantasyFour", "#2FC6FF"}, {"TNT", "#FF5A2A"},
        {"Storm", "#6F8CFF"},        {"Arsenal", "#9AA7B8"},     {"BuffaloRush", "#C77A3A"},
        {"Paintball", "#3DDC6A"},    {"DiceKing", "#FFB020"},    {"Kraken", "#B24BFF"}};
    return Hex(hue.at(b));
}

// A rounded stick rotated about its centre.
template <class F>
void Stick(const Pen& p, V2 c, float len, float r, float angle, Color col, F&& extra) {
    // Half the length, turned by the angle, reaches from the centre to either end. At angle 0, a
    // stick at y 58 with length 52 has a at y 32 (the upper end, as y grows downwards) and b at y
    // 84, before the rounded caps add r.
    V2 d = Rotate({0, len / 2}, angle);
    V2 a = p.P(c - d), b = p.P(c + d);
    // PolygonBox spans just the two end points, so the scaled radius has to be added or the sides
    // would be cut off. The further 6 is in canvas pixels and does not scale with the pen.
    Box bb = Grow(PolygonBox({a, b}), p.L(r) + 6);
    Toon(
        p.c, bb, [&](V2 q) { return sdf::Segment(q, a, b, p.L(r)); }, col, p.L(3));
    // Runs after the body is painted, so whatever the caller adds lies on top of the stick. Both
    // points are already in canvas pixels and must not go through p.P again.
    extra(a, b);
}

void Fuse(const Pen& p, V2 from, V2 to) {
    V2 a = p.P(from), b = p.P(to);
    p.c.Fill(
        Grow(PolygonBox({a, b}), p.L(4)), [&](V2 q) { return sdf::Segment(q, a, b, p.L(2.6f)); },
        Hex("#4A2A10"));
    p.c.Fill(
        Grow(PolygonBox({a, b}), p.L(4)), [&](V2 q) { return sdf::Segment(q, a, b, p.L(1.4f)); },
        Hex("#D9A066"));
    Sparkle(p, to, 11, Hex("#FFB21F"));
    Sparkle(p, to, 6, Hex("#FFFFFF"));
}

void BombBody(const Pen& p, V2 c, float r, Color body) {
    V2 pc = p.P(c);
    float pr = p.L(r);
    Box bb{pc.x - pr, pc.y - pr, pc.x + pr, pc.y + pr};
    Toon(
        p.c, bb, [&](V2 q) { return sdf::Circle(q, pc, pr); }, body, p.L(3.5f));
    // The offset (0.45, -0.78) is about 0.9 of the radius long, so the cap straddles the upper
    // right edge of the ball. For the Bomb icon, radius 34 at {46, 58}, its centre comes to about
    // {61.3, 31.5}.
    V2 cap = pc + V2{pr * 0.45f, -pr * 0.78f};
    float cr = pr * 0.28f;
    Toon(
        p.c, {cap.x - cr, cap.y - cr, cap.x + cr, cap.y + cr},
        [&](V2 q) {
            return sdf::Box(q, cap, {cr * 0.8f, cr * 0.6f}, cr * 0.2f);
        },
        Hex("#9AA3B5"), p.L(2.5f));
}

void Cloud(const Pen& p, V2 c, float k, Color col) {
    V2 pc = p.P(c);
    float L = p.L(k);
    // Three circles and a pill-shaped base are blended into one distance, so Toon draws a single
    // outline round the whole cloud and none between the lobes. The box's corner radius equals its
    // half height, which makes the ends of the base fully round.
    auto shape = [&](V2 q) {
        float d = sdf::Circle(q, pc + V2{-20 * L, 4 * L}, 17 * L);
        d = sdf::SmoothUnion(d, sdf::Circle(q, pc + V2{2 * L, -8 * L}, 22 * L), 6 * L);
        d = sdf::SmoothUnion(d, sdf::Circle(q, pc + V2{24 * L, 4 * L}, 16 * L), 6 * L);
        d = sdf::SmoothUnion(d, sdf::Box(q, pc + V2{2 * L, 10 * L}, {36 * L, 10 * L}, 10 * L), 6 * L);
        return d;
    };
    // The lobes reach from -37 to 40 across and from -30 to 20 down, in cloud units about the
    // centre. The box leaves 4 to 5 units beyond that, so it must be widened if a lobe moves or
    // grows.
    Toon(p.c, {pc.x - 42 * L, pc.y - 34 * L, pc.x + 44 * L, pc.y + 24 * L}, shape, col, 3.5f * L);
}

// The pip count must be 1 to 6, because it indexes the layout table without a check. Size is the
// full edge length, and half of it is used from here on.
void Die(const Pen& p, V2 c, float size, float angle, Color face, int pips) {
    V2 pc = p.P(c);
    float h = p.L(size / 2);
    // Turning the sample point back by the angle lets the upright box function draw a tilted die.
    // The corner of a turned square lies up to 1.414 h from the centre, hence the 1.5 h in the box
    // below.
    auto local = [&](V2 q) { return Rotate(q - pc, -angle) + pc; };
    Box bb{pc.x - h * 1.5f, pc.y - h * 1.5f, pc.x + h * 1.5f, pc.y + h * 1.5f};
    Toon(
        p.c, bb,
        [&](V2 q) {
            return sdf::Box(local(q), pc, {h, h}, h * 0.28f);
        },
        face, p.L(3));
    static const std::vector<std::vector<V2>> layout{{{0, 0}},
                                                     {{-1, -1}, {1, 1}},
                                                     {{-1, -1}, {0, 0}, {1, 1}},
                                                     {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
                                                     {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
                                                     {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}};
    for (V2 d : layout[pips - 1]) {
        // Pips are placed by turning their offsets forward by the same angle, the opposite of what
        // local does to sample points, so they stay fixed to the face. The outer ones sit half of
        // h from the centre along each axis.
        V2 at = pc + Rotate(d * (h * 0.5f), angle);
        p.c.Fill(
            bb, [&](V2 q) { return sdf::Circle(q, at, h * 0.15f); }, Hex("#2A1848"));
    }
}

// [SECTION] The icon of each booster ------------------------------------------------------------------------
void BoosterIcon(const Pen& p, const std::string& b) {
    // The lookup runs for every booster, even those whose branch never uses the colour, so an
    // unknown name throws here before it can reach the Kraken branch.
    const Color hue = BoosterHue(b);
    if (b == "Firecrackers") {
        // The three sticks stand at x 32, 50 and 68 and lean by -0.28, 0 and 0.28 radians. Their
        // spacing of 18 is twice the radius of 9, so they just meet at mid-height.
        for (int i = -1; i <= 1; ++i)
            Stick(p, {50.0f + i * 18, 58}, 52, 9, i * 0.28f, i == 0 ? Hex("#FF3B3B") : Hex("#FF6A3A"),
                  [&](V2 a, V2 bb) {
                      V2 mid = (a + bb) / 2;
                      V2 dir = (bb - a) / Len(bb - a);
                      // Two gold bands, 0.3 of the length either side of the middle, which is 15.6
                      // units on a 52-unit stick. Each is a short line across the stick: 9 units
                      // each way plus a radius of 2.6 makes 11.6, just inside the 12 units of the
                      // box.
                      for (float t : {-0.3f, 0.3f}) {
                          V2 at = mid + dir * (t * Len(bb - a));
                          p.c.Fill(
                              Grow(PolygonBox({at}), p.L(12)),
                              [&](V2 q) {
                                  return sdf::Segment(q, at - V2{dir.y, -dir.x} * p.L(9),
                                                      at + V2{dir.y, -dir.x} * p.L(9), p.L(2.6f));
                              },
                              Hex("#FFD21F"));
                      }
                  });
        Fuse(p, {50, 30}, {52, 12});
        Fuse(p, {34, 34}, {24, 18});
        Fuse(p, {66, 34}, {78, 18});
    } else if (b == "Duck") {
        float L = p.s;
        V2 body = p.P(46, 68), head = p.P(64, 32);
        Toon(
            p.c, p.B(6, 12, 90, 94),
            [&](V2 q) {
                // Body, head and tail are joined before shading, so they share one outline. The
                // larger blend of 12 at the head forms the neck, while the 5 at the tail keeps it
                // more pointed.
                float d = sdf::Ellipse(q, body, {37 * L, 22 * L});
                d = sdf::SmoothUnion(d, sdf::Circle(q, head, 17 * L), 12 * L);
                auto tail = std::vector<V2>{body + V2{-26 * L, -12 * L}, body + V2{-42 * L, -30 * L},
                                            body + V2{-14 * L, -18 * L}};
                return sdf::SmoothUnion(d, sdf::Polygon(q, tail), 5 * L);
            },
            hue, 3.5f * L);
        auto beak = p.Pts({{76, 30}, {96, 35}, {77, 42}});
        // Subtracting 2 units from the polygon's distance pushes its edge outwards and rounds the
        // corners; the wing does the same with 3.
        Toon(
            p.c, PolygonBox(beak), [&](V2 q) { return sdf::Polygon(q, beak) - 2 * L; }, Hex("#FF8A1C"), 3 * L,
            0.4f);
        V2 eye = p.P(67, 26);
        p.c.Fill(
            p.B(60, 18, 74, 34), [&](V2 q) { return sdf::Circle(q, eye, 4.5f * L); }, Hex("#1A1030"));
        p.c.Fill(
            p.B(60, 18, 74, 34),
            [&](V2 q) {
                return sdf::Circle(q, eye + V2{-1.5f * L, -1.5f * L}, 1.6f * L);
            },
            Hex("#FFFFFF"));
        // The wing: a darker feather shape with a crease.
        auto wing = p.Pts({{26, 62}, {46, 56}, {62, 64}, {50, 78}, {32, 76}});
        p.c.Fill(
            PolygonBox(wing), [&](V2 q) { return sdf::Polygon(q, wing) - 3 * L; }, Shade(hue, -0.18f));
        V2 w0 = p.P(34, 70), w1 = p.P(52, 66);
        p.c.Fill(
            Grow(PolygonBox({w0, w1}), 3 * L), [&](V2 q) { return sdf::Segment(q, w0, w1, 1.4f * L); },
            Shade(hue, -0.4f));
    } else if (b == "ColorHaze") {
        // A burst of every tile colour.
        for (int i = 0; i < 6; ++i) {
            // Steps of 1.0472 are 60 degrees, and -1.5708 turns the first blob to the top.
            // Neighbours on a ring of radius 24 are 24 apart, less than the 30 of two radii, so
            // each blob overlaps the one before. kTileColors must hold at least six entries.
            float a = i * 1.0472f - 1.5708f;
            V2 c{50 + std::cos(a) * 24, 52 + std::sin(a) * 24};
            V2 pc = p.P(c);
            float r = p.L(15);
            Toon(
                p.c, {pc.x - r, pc.y - r, pc.x + r, pc.y + r}, [&](V2 q) { return sdf::Circle(q, pc, r); },
                TileColor(kTileColors[i]), p.L(3));
        }
        V2 pc = p.P(50, 52);
        float r = p.L(17);
        Radial white{pc, r, {{0, Hex("#FFFFFF")}, {0.7f, Hex("#FFE8FF")}, {1, Hex("#F2B8FF")}}};
        p.c.Fill(
            {pc.x - r - 4, pc.y - r - 4, pc.x + r + 4, pc.y + r + 4},
            [&](V2 q) { return sdf::Circle(q, pc, r + p.L(3)); }, Hex("#7A1FA0"));
        p.c.Fill(
            {pc.x - r, pc.y - r, pc.x + r, pc.y + r}, [&](V2 q) { return sdf::Circle(q, pc, r); }, white);
        Sparkle(p, {50, 52}, 12);
    } else if (b == "Bomb") {
        // The fuse is drawn before the bomb so that the metal cap covers its lower end.
        Fuse(p, {66, 26}, {80, 10});
        BombBody(p, {46, 58}, 34, Hex("#39405A"));
    } else if (b == "FantasyFour") {
        for (int i = 0; i < 4; ++i) {
            // The rockets lean by -0.65, -0.22, 0.21 and 0.64 radians from straight up, a nearly
            // even fan that spreads from almost one point at the bottom.
            float a = -0.65f + i * 0.43f;
            V2 base{50 + std::sin(a) * 6, 88};
            V2 tip = base + V2{std::sin(a) * 70, -std::cos(a) * 70};
            V2 mid = (base + tip) / 2;
            float L = p.s;
            // The body takes the middle 60 percent of the 70-unit line from base to tip, 42 units.
            // The 14 left at either end make room for the flame behind and the nose cone in front.
            V2 pa = p.P(mid + (base - mid) * 0.6f), pb = p.P(mid + (tip - mid) * 0.6f);
            V2 dir = (pb - pa) / Len(pb - pa), n{-dir.y, dir.x};
            // Flame, fins, body and nose cone.
            V2 flame = pa - dir * (10 * L);
            // The last stop has zero alpha at the circle's own radius, so the flame fades out and
            // shows no hard edge.
            Radial fire{
                flame, 12 * L, {{0, Hex("#FFF27A")}, {0.5f, Hex("#FF9A1F")}, {1, Alpha(Hex("#FF4B1F"), 0)}}};
            p.c.Fill(
                Grow(PolygonBox({flame}), 14 * L), [&](V2 q) { return sdf::Circle(q, flame, 12 * L); }, fire);
            auto fins = std::vector<V2>{pa + n * (12 * L) - dir * (4 * L), pa + dir * (10 * L),
                                        pa - n * (12 * L) - dir * (4 * L)};
            Toon(
                p.c, PolygonBox(fins), [&](V2 q) { return sdf::Polygon(q, fins); }, Hex("#FF3B5C"), 2.5f * L,
                0.3f);
            Color body = i % 2 ? Hex("#2FC6FF") : Hex("#FFFFFF");
            Toon(
                p.c, Grow(PolygonBox({pa, pb}), 10 * L), [&](V2 q) { return sdf::Segment(q, pa, pb, 7 * L); },
                body, 2.5f * L);
            V2 nose = pb + dir * (4 * L);
            Toon(
                p.c, Grow(PolygonBox({nose}), 9 * L), [&](V2 q) { return sdf::Circle(q, nose, 6 * L); },
                Hex("#FF3B5C"), 2.5f * L);
        }
    } else if (b == "TNT") {
        // Sticks 22 wide stand 20 apart, so each covers 2 units of the one to its left. They need
        // no trimmings, hence the empty callback; the label band goes over all three afterwards.
        for (int i = -1; i <= 1; ++i)
            Stick(p, {50.0f + i * 20, 56}, 60, 11, 0, Hex("#E8402A"), [](V2, V2) {});
        float L = p.s;
        V2 band = p.P(50, 58);
        Toon(
            p.c, p.B(12, 44, 88, 72),
            [&](V2 q) {
                return sdf::Box(q, band, {38 * L, 12 * L}, 3 * L);
            },
            Hex("#F6E7C8"), 3 * L, 0.3f);
        TextStyle t;
        // The font size is a whole number of pixels, so the scaled 19 units are cut down to an
        // int. The text is placed at band, which is already in canvas pixels.
        t.size = static_cast<int>(p.L(19));
        t.top = Hex("#C81E1E");
        t.bottom = Hex("#7A0E0E");
        p.c.Text("TNT", band.x, band.y, t);
        Fuse(p, {50, 26}, {60, 10});
    } else if (b == "Storm") {
        for (int i = 0; i < 3; ++i) {
            V2 a = p.P(30.0f + i * 16, 74), c = p.P(26.0f + i * 16, 88);
            p.c.Fill(
                Grow(PolygonBox({a, c}), p.L(4)), [&](V2 q) { return sdf::Segment(q, a, c, p.L(2.5f)); },
                Hex("#7FD4FF"));
        }
        Cloud(p, {50, 42}, 1.0f, Hex("#7B86A8"));
        // The bolt comes last so that it lies over both cloud and rain.
        Bolt(p, {56, 66}, 56, Hex("#FFE24A"));
    } else if (b == "Arsenal") {
        float L = p.s;
        // Barrel tilted up, then the wheel over its back.
        V2 a = p.P(28, 66), c = p.P(80, 30);
        Toon(
            p.c, Grow(PolygonBox({a, c}), 18 * L),
            [&](V2 q) {
                V2 d = c - a;
                // t is how far along the barrel the nearest point lies, clamped so that points
                // beyond the ends keep the end radius. The barrel narrows from 13 units at the
                // back to 10 at the mouth, with 11.5 halfway.
                float t = std::clamp(Dot(q - a, d) / Dot(d, d), 0.0f, 1.0f);
                return sdf::Segment(q, a, c, (13 - t * 3) * L);
            },
            Hex("#5A6478"), 3.5f * L);
        V2 mouth = p.P(80, 30);
        p.c.Fill(
            Grow(PolygonBox({mouth}), 10 * L), [&](V2 q) { return sdf::Circle(q, mouth, 7 * L); },
            Hex("#1A1030"));
        V2 wheel = p.P(38, 70);
        // Taking the absolute distance to a circle of radius 15 and subtracting 5 gives a ring
        // from 10 to 20 units. The spokes below are 15 long and so end inside the rim.
        Toon(
            p.c, Grow(PolygonBox({wheel}), 22 * L),
            [&](V2 q) { return std::fabs(sdf::Circle(q, wheel, 15 * L)) - 5 * L; }, Hex("#9A5A2A"), 3 * L,
            0.3f);
        for (int i = 0; i < 6; ++i) {
            V2 e = wheel + Rotate({15 * L, 0}, i * 1.0472f);
            p.c.Fill(
                Grow(PolygonBox({wheel, e}), 4 * L),
                [&](V2 q) { return sdf::Segment(q, wheel, e, 2.5f * L); }, Hex("#6A3A16"));
        }
        for (V2 ball : {V2{70, 82}, V2{84, 78}, V2{77, 68}}) {
            V2 bc = p.P(ball);
            Toon(
                p.c, Grow(PolygonBox({bc}), 10 * L), [&](V2 q) { return sdf::Circle(q, bc, 7 * L); },
                Hex("#3A4258"), 2.5f * L);
        }
    } else if (b == "BuffaloRush") {
        float L = p.s;
        V2 head = p.P(50, 56);
        // side mirrors the horn about x = 50, so its tip falls at x 4 or 96. The horns are drawn
        // before the head, which then hides their roots.
        for (float side : {-1.0f, 1.0f}) {
            auto horn = p.Pts({{50 + side * 16, 38},
                               {50 + side * 44, 30},
                               {50 + side * 46, 12},
                               {50 + side * 32, 30},
                               {50 + side * 14, 46}});
            Toon(
                p.c, PolygonBox(horn), [&](V2 q) { return sdf::Polygon(q, horn) - 1.5f * L; }, Hex("#F3E2C0"),
                3 * L, 0.3f);
        }
        Toon(
            p.c, p.B(16, 26, 84, 94),
            [&](V2 q) {
                float d = sdf::Ellipse(q, head, {28 * L, 30 * L});
                return sdf::SmoothUnion(d, sdf::Ellipse(q, head + V2{0, 22 * L}, {20 * L, 14 * L}), 6 * L);
            },
            hue, 3.5f * L);
        V2 muzzle = head + V2{0, 24 * L};
        p.c.Fill(
            p.B(28, 66, 72, 96),
            [&](V2 q) {
                return sdf::Ellipse(q, muzzle, {17 * L, 11 * L});
            },
            Shade(hue, 0.3f));
        V2 tuft = p.P(50, 32);
        Toon(
            p.c, p.B(30, 18, 70, 46),
            [&](V2 q) {
                return sdf::Ellipse(q, tuft, {20 * L, 12 * L});
            },
            Hex("#5A3214"), 3 * L, 0.3f);
        for (float side : {-1.0f, 1.0f}) {
            V2 eye = p.P(50 + side * 12, 54);
            p.c.Fill(
                p.B(30, 44, 70, 64), [&](V2 q) { return sdf::Circle(q, eye, 4 * L); }, Hex("#1A1030"));
            V2 nost = p.P(50 + side * 8, 82);
            p.c.Fill(
                p.B(30, 70, 70, 90),
                [&](V2 q) {
                    return sdf::Ellipse(q, nost, {3.5f * L, 2.5f * L});
                },
                Hex("#4A2810"));
        }
    } else if (b == "Paintball") {
        float L = p.s;
        V2 sc = p.P(52, 56);
        // Seven drops at steps of 0.9 radians make almost a full turn (6.3 against 6.283). Radii
        // alternate between 11 and 8 and distances cycle through 30, 36 and 42, so the splat looks
        // uneven yet is the same on every run.
        auto splat = [&](V2 q) {
            float d = sdf::Circle(q, sc, 26 * L);
            for (int i = 0; i < 7; ++i) {
                float a = i * 0.9f + 0.3f;
                float r = (i % 2 ? 8.0f : 11.0f) * L;
                V2 at = sc + V2{std::cos(a), std::sin(a)} * ((30.0f + (i % 3) * 6) * L);
                d = sdf::SmoothUnion(d, sdf::Circle(q, at, r), 8 * L);
            }
            return d;
        };
        Toon(p.c, p.B(6, 8, 98, 100), splat, hue, 3.5f * L, 0.7f);
        V2 ball = p.P(38, 40);
        Toon(
            p.c, Grow(PolygonBox({ball}), 18 * L), [&](V2 q) { return sdf::Circle(q, ball, 14 * L); },
            Hex("#FF3B9A"), 3 * L);
        Sparkle(p, {33, 35}, 6);
    } else if (b == "DiceKing") {
        Die(p, {36, 64}, 38, -0.25f, Hex("#FFFFFF"), 5);
        Die(p, {66, 66}, 34, 0.3f, Hex("#FFF4D6"), 3);
        Crown(p, {50, 24}, 54);
    } else {  // Kraken
        float L = p.s;
        V2 head = p.P(50, 38);
        for (int i = 0; i < 5; ++i) {
            // Five tentacles start 13 units apart, at x 24 to 76. The sideways swing is multiplied
            // by t, so it is zero at the root and up to 8 units at the tip, and adding i shifts
            // the wave so that they do not run parallel.
            float x0 = 24.0f + i * 13;
            std::vector<V2> pts;
            for (int k = 0; k <= 12; ++k) {
                float t = k / 12.0f;
                pts.push_back(p.P(x0 + std::sin(t * 5 + i) * 8 * t, 46 + t * 46));
            }
            // The tentacle is the nearest of 12 short segments whose radius shrinks from about 8.5
            // at the root to 2.5 at the tip. A plain minimum is enough, since consecutive segments
            // share an end point.
            auto tent = [&](V2 q) {
                float d = 1e9f;
                for (std::size_t k = 1; k < pts.size(); ++k)
                    d = std::min(d, sdf::Segment(q, pts[k - 1], pts[k], (9.0f - 6.5f * k / 12.0f) * L));
                return d;
            };
            Toon(p.c, Grow(PolygonBox(pts), 12 * L), tent, Shade(hue, -0.08f), 3 * L, 0.3f);
            // Suckers sit at points 3, 6 and 9 only, clear of the root and the thin tip. The head
            // is drawn after this loop and covers the tentacle roots.
            for (int k = 3; k < 12; k += 3)
                p.c.Fill(
                    Grow(PolygonBox(pts), 4 * L),
                    [&](V2 q) {
                        return sdf::Circle(q, pts[k] + V2{2 * L, 0}, 2.2f * L);
                    },
                    Hex("#FFD6F4"));
        }
        Toon(
            p.c, p.B(18, 6, 82, 66),
            [&](V2 q) {
                return sdf::Ellipse(q, head, {30 * L, 28 * L});
            },
            hue, 3.5f * L);
        for (float side : {-1.0f, 1.0f}) {
            V2 eye = p.P(50 + side * 11, 40);
            p.c.Fill(
                p.B(30, 28, 70, 52), [&](V2 q) { return sdf::Circle(q, eye, 7 * L); }, Hex("#FFFFFF"));
            p.c.Fill(
                p.B(30, 28, 70, 52),
                [&](V2 q) {
                    return sdf::Circle(q, eye + V2{side * 1.5f * L, 1 * L}, 3.5f * L);
                },
                Hex("#1A1030"));
        }
    }
}

// [SECTION] Icon sprites, cards and rank frames -------------------------------------------------------------
BakedSprite Icon(const std::string& b, const std::string& suffix, int px) {
    Canvas c(px, px);
    // Margin and shadow are fractions of px, so both sizes keep the same proportions: 96 px gives
    // a margin of 4.8 and a shadow offset of 2.88, and 192 px doubles both.
    Shadowed(
        c,
        [&](Canvas& l) {
            Pen p = Fit(l, 100, px * 0.05f);
            BoosterIcon(p, b);
        },
        {0, px * 0.03f}, px * 0.03f, 0.35f);
    return {"Image_Booster_" + b + "_" + suffix, std::move(c)};
}

// The booster's picture on its card: rays of its colour behind the icon.
BakedSprite Item(const std::string& b) {
    const int px = 168;
    Canvas c(px, px);
    V2 pc{px / 2.0f, px / 2.0f};
    Color hue = BoosterHue(b);
    // The disc's radius of 80 leaves 4 px to each side of the 168 px canvas, and the colour fades
    // to zero alpha exactly there, so the glow has no visible rim.
    Radial back{pc, 80, {{0, Alpha(Shade(hue, 0.55f), 0.95f)}, {0.6f, Alpha(hue, 0.6f)}, {1, Alpha(hue, 0)}}};
    c.Fill(
        c.bounds(), [&](V2 q) { return sdf::Circle(q, pc, 80); }, back);
    // Twelve rays, 30 degrees apart, each a triangle 18 px wide at its far end and so about 12
    // degrees across. They are painted straight onto c before the icon's layer, so they cast no
    // shadow and stay behind the icon.
    for (int i = 0; i < 12; ++i) {
        float a = i * 0.5236f;
        auto ray = std::vector<V2>{pc, pc + Rotate({84, -9}, a), pc + Rotate({84, 9}, a)};
        c.Fill(
            PolygonBox(ray), [&](V2 q) { return sdf::Polygon(q, ray); }, Alpha(Hex("#FFFFFF"), 0.13f));
    }
    Shadowed(
        c,
        [&](Canvas& l) {
            Pen p = Fit(l, 100, 22);
            BoosterIcon(p, b);
        },
        {0, 5}, 5, 0.35f);
    return {"Image_BoosterItem_" + b, std::move(c)};
}

BakedSprite Frame(const std::string& rank) {
    const int px = 184;
    Canvas c(px, px);
    V2 pc{px / 2.0f, px / 2.0f};
    Color col = RankColor(rank);
    // Cutting a box of half size 70 out of one of 86 leaves a band 16 px wide with an open middle.
    // The outer edge stays 6 px inside the canvas, which gives the outline and shadow some room.
    auto ring = [&](V2 q) {
        return sdf::Subtract(sdf::Box(q, pc, {86, 86}, 26), sdf::Box(q, pc, {70, 70}, 16));
    };
    Shadowed(
        c,
        [&](Canvas& l) {
            Toon(l, l.bounds(), ring, col, 4, 0.8f);
            l.Stroke(
                l.bounds(),
                [&](V2 q) {
                    return sdf::Box(q, pc, {70, 70}, 16);
                },
                2, Alpha(Shade(col, 0.7f), 0.9f));
            if (rank == "Diamond") {
                for (V2 corner : {V2{20, 20}, V2{164, 20}, V2{20, 164}, V2{164, 164}}) {
                    // At scale 0.28 the pen's 100 units cover 28 px, so an origin 14 px up and
                    // left puts {50, 50} on the corner point: 6 + 50 * 0.28 = 20. Changing the
                    // scale means changing the 14 as well.
                    Pen p{l, {corner.x - 14, corner.y - 14}, 0.28f};
                    Gem(p, {50, 50}, 90, Hex("#4FE3FF"));
                }
            } else {
                // The same arithmetic with scale 0.32 centres the star: 92 - 16 + 50 * 0.32 = 92
                // across and 2 + 40 * 0.32 = 14.8 down, about the middle of the top band, which
                // runs from y 6 to 22.
                Pen p{l, {pc.x - 16, 2}, 0.32f};
                StarShape(p, {50, 40}, 40, rank == "Gold" ? Hex("#FFF06A") : Shade(col, 0.4f), 5);
            }
        },
        {0, 4}, 4, 0.3f);
    return {"Image_BoosterItem_Frame_" + rank, std::move(c)};
}

}  // namespace

// [SECTION] Jobs --------------------------------------------------------------------------------------------
void DrawBoosterIconForBundle(const Pen& p, const std::string& booster) {
    // BoosterIcon is private to this source file, so this wrapper is how others reach it.
    // ArtBoostersA.cpp declares the function by hand for its duck, so a changed signature must be
    // changed there too.
    BoosterIcon(p, booster);
}

// Builds 40 jobs, three for each of the 12 boosters and one for each of the 4 ranks. Nothing is
// drawn until a job is called. Each lambda captures its name by value and so keeps its own copy
// for that later call.
Jobs BoosterJobs() {
    Jobs jobs;
    for (auto& b : kBoosters) {
        jobs.push_back([b] { return Icon(b, "Small", 96); });
        jobs.push_back([b] { return Icon(b, "Large", 192); });
        jobs.push_back([b] { return Item(b); });
    }
    for (auto& r : kRanks)
        jobs.push_back([r] { return Frame(r); });
    return jobs;
}

}  // namespace bake
