// The derby modes' emblems and the trophy road's feature badge (group "Remote_Common"). A card already
// names its mode in its caption, so an emblem carries no lettering: each mode has a shape and a picture
// of its own, in the mode's card colour.
//   Sprint:    a stopwatch with a lightning bolt on its face, speed streaks behind it
//   GrandPrix: a crowned shield with a star, chequered flags crossed behind it
//   Stake:     a hexagonal medal with a golden horseshoe holding a gem, coins at its foot
//   Furlong:   a round marker with a track running to a finishing flag, a distance post beside it
#include <cmath>

#include "Art.h"
#include "Kit.h"

namespace bake {

namespace {

// Emblems are 4:3; the design box is 133 x 100 units.
constexpr int kW = 264, kH = 198;
constexpr float kUnitsW = 133, kUnitsH = 100;

Pen EmblemPen(Canvas& c) {
    const float s = std::min(c.w() / kUnitsW, c.h() / kUnitsH);
    return Pen{c, {(c.w() - kUnitsW * s) / 2, (c.h() - kUnitsH * s) / 2}, s};
}

BakedSprite Emblem(const std::string& name, const std::function<void(const Pen&)>& draw) {
    return Make(
        name, kW, kH, [&](Canvas& c) { draw(EmblemPen(c)); }, 0.035f);
}

// A rim of gold around a badge shape, then its face in the mode's colour with a soft inner ring.
template <class Sdf>
void Badge(const Pen& p, Box bb, Sdf&& shape, Color face) {
    const float rim = p.L(5);
    Toon(
        p.c, Grow(bb, rim), [&](V2 q) { return shape(q) - rim; }, Hex("#FFC928"), p.L(2.5f), 0.8f);
    Toon(p.c, bb, shape, face, 0, 1.0f);
    p.c.Stroke(
        bb, [&](V2 q) { return shape(q) + p.L(4); }, p.L(1.6f), Alpha(Hex("#FFFFFF"), 0.45f));
}

// A pole with a chequered flag flying from its top towards `dir` (-1 left, 1 right).
void ChequeredFlag(const Pen& p, V2 foot, V2 top, float dir, float cellUnits = 7.5f) {
    const V2 a = p.P(foot), b = p.P(top);
    const float w = p.L(3);
    p.c.Fill(
        {std::min(a.x, b.x) - 2 * w, std::min(a.y, b.y) - 2 * w, std::max(a.x, b.x) + 2 * w,
         std::max(a.y, b.y) + 2 * w},
        [&](V2 q) { return sdf::Segment(q, a, b, w + p.L(1.5f)); }, Hex("#3A2410"));
    p.c.Fill(
        {std::min(a.x, b.x) - w, std::min(a.y, b.y) - w, std::max(a.x, b.x) + w, std::max(a.y, b.y) + w},
        [&](V2 q) { return sdf::Segment(q, a, b, w); },
        Linear{a, b, {{0, Hex("#8A5A2B")}, {1, Hex("#D9A066")}}});
    // The cloth: 4 x 3 squares, waving a little.
    const float cell = p.L(cellUnits);
    const int cols = 4, rows = 3;
    auto at = [&](float u, float v) {
        const float wave = std::sin(u * 3.14159f * 1.4f) * p.L(2.5f);
        return V2{b.x + dir * u * cols * cell, b.y + v * rows * cell + wave};
    };
    const V2 c0 = at(0, 0), c1 = at(1, 1);
    Box cloth{std::min(c0.x, c1.x) - cell, c0.y - cell, std::max(c0.x, c1.x) + cell, c1.y + cell};
    auto inside = [&](V2 q, float& u, float& v) {
        u = (q.x - b.x) * dir / (cols * cell);
        const float wave = std::sin(u * 3.14159f * 1.4f) * p.L(2.5f);
        v = (q.y - b.y - wave) / (rows * cell);
        return std::max({-u, u - 1, -v, v - 1}) * cell * 3;
    };
    p.c.Fill(
        cloth,
        [&](V2 q) {
            float u, v;
            return inside(q, u, v) - p.L(2);
        },
        Hex("#1B1030"));
    p.c.Fill(
        cloth,
        [&](V2 q) {
            float u, v;
            return inside(q, u, v);
        },
        [&](V2 q) {
            float u, v;
            inside(q, u, v);
            const int cx = static_cast<int>(std::floor(u * cols)),
                      cy = static_cast<int>(std::floor(v * rows));
            const bool dark = ((cx + cy) & 1) != 0;
            const float shade = 0.12f * std::sin(u * 3.14159f * 2.8f);
            return dark ? Shade(Hex("#22223A"), shade) : Shade(Hex("#FFFFFF"), -0.08f + shade);
        });
}

void Streak(const Pen& p, V2 from, V2 to, float width, Color color) {
    const V2 a = p.P(from), b = p.P(to);
    const float w = p.L(width);
    p.c.Fill(
        {std::min(a.x, b.x) - w, std::min(a.y, b.y) - w, std::max(a.x, b.x) + w, std::max(a.y, b.y) + w},
        [&](V2 q) { return sdf::Segment(q, a, b, w); },
        Linear{a, b, {{0, Alpha(color, 0)}, {0.6f, Alpha(color, 0.85f)}, {1, color}}});
}

// [SECTION] The four emblems
// ---------------------------------------------------------------------------------

void Sprint(const Pen& p) {
    const Color blue = Hex("#2DB6ED");
    // Streaks trail off to the left: it is the quick one.
    struct Line {
        float y, length, width;
    };
    for (const Line& l : {Line{34, 50, 4}, Line{50, 62, 5}, Line{66, 46, 4}})
        Streak(p, {78 - l.length, l.y}, {58, l.y}, l.width, Hex("#E8FBFF"));
    const V2 c = p.P(80, 55);
    const float r = p.L(36);
    // The winder and the two side buttons of a stopwatch.
    Toon(
        p.c, {c.x - p.L(7), c.y - r - p.L(14), c.x + p.L(7), c.y - r + p.L(2)},
        [&](V2 q) {
            return sdf::Box(q, c + V2{0, -r - p.L(6)}, {p.L(6), p.L(8)}, p.L(2));
        },
        Hex("#FFC928"), p.L(2.5f));
    Toon(
        p.c, {c.x - p.L(13), c.y - r - p.L(20), c.x + p.L(13), c.y - r - p.L(10)},
        [&](V2 q) {
            return sdf::Box(q, c + V2{0, -r - p.L(15)}, {p.L(12), p.L(4.5f)}, p.L(3));
        },
        Hex("#FFC928"), p.L(2.5f));
    for (float side : {-1.0f, 1.0f}) {
        const V2 k = c + Rotate(V2{0, -r - p.L(4)}, side * 0.75f);
        Toon(
            p.c, {k.x - p.L(7), k.y - p.L(7), k.x + p.L(7), k.y + p.L(7)},
            [&](V2 q) { return sdf::Circle(q, k, p.L(5.5f)); }, Hex("#FFC928"), p.L(2.5f));
    }
    Badge(
        p, {c.x - r, c.y - r, c.x + r, c.y + r}, [&](V2 q) { return sdf::Circle(q, c, r); }, blue);
    // Ticks round the face.
    for (int i = 0; i < 12; ++i) {
        const V2 d = Rotate(V2{0, -1}, i * 3.14159f / 6);
        const V2 a = c + d * (r * 0.78f), b = c + d * (r * (i % 3 == 0 ? 0.62f : 0.7f));
        p.c.Fill(
            {c.x - r, c.y - r, c.x + r, c.y + r}, [&](V2 q) { return sdf::Segment(q, a, b, p.L(1.6f)); },
            Alpha(Hex("#FFFFFF"), 0.85f));
    }
    Bolt(p, {80, 56}, 52, Hex("#FFE14D"));
    Sparkle(p, {104, 28}, 7);
}

void GrandPrix(const Pen& p) {
    const Color red = Hex("#F30445");
    ChequeredFlag(p, {52, 92}, {22, 16}, -1);
    ChequeredFlag(p, {81, 92}, {111, 16}, 1);
    // A shield: a flat top with rounded corners over two arcs meeting in a point.
    const V2 c = p.P(66.5f, 56);
    const float w = p.L(30), h = p.L(36);
    const float arc = std::sqrt(0.36f * w * w + 1.8225f * h * h);
    auto shield = [&](V2 q) {
        const float top = sdf::Box(q, c + V2{0, -h * 0.5f}, {w, h * 0.5f}, p.L(8));
        const float point = sdf::Intersect(sdf::Circle(q, c + V2{-w * 0.6f, -h * 0.35f}, arc),
                                           sdf::Circle(q, c + V2{w * 0.6f, -h * 0.35f}, arc));
        return sdf::Union(top, sdf::Intersect(point, c.y - h * 0.5f - q.y));
    };
    Badge(p, {c.x - w, c.y - h, c.x + w, c.y + h}, shield, red);
    // A white band across, a gold star on it.
    p.c.Fill(
        {c.x - w, c.y - h, c.x + w, c.y + h},
        [&](V2 q) { return sdf::Intersect(shield(q) + p.L(3), std::fabs(q.x - c.x) - p.L(9)); },
        Alpha(Hex("#FFFFFF"), 0.9f));
    StarShape(p, {66.5f, 56}, 17, Hex("#FFD23F"), 2.5f);
    Crown(p, {66.5f, 16}, 38);
    Sparkle(p, {92, 40}, 6);
}

void Stake(const Pen& p) {
    const Color purple = Hex("#CC39FD");
    // Coins at the medal's foot, what is at stake.
    Coin(p, {33, 78}, 13);
    Coin(p, {42, 86}, 11);
    Coin(p, {100, 78}, 13);
    Coin(p, {91, 86}, 11);
    const V2 c = p.P(66.5f, 50);
    const float r = p.L(40);
    const auto hex = RegularPolygon(c, r, 6, 0);
    Badge(
        p, PolygonBox(hex), [&](V2 q) { return sdf::Polygon(q, hex); }, purple);
    // A ray burst behind the horseshoe.
    for (int i = 0; i < 12; ++i) {
        const float a = i * 3.14159f / 6;
        const auto ray =
            std::vector<V2>{c, c + Rotate(V2{r * 0.8f, -p.L(5)}, a), c + Rotate(V2{r * 0.8f, p.L(5)}, a)};
        p.c.Fill(
            PolygonBox(ray),
            [&](V2 q) { return sdf::Intersect(sdf::Polygon(q, ray), sdf::Polygon(q, hex) + p.L(6)); },
            Alpha(Hex("#FFFFFF"), 0.14f));
    }
    Horseshoe(p, {66.5f, 54}, 56, Hex("#FFC928"));
    Gem(p, {66.5f, 38}, 26, Hex("#3FE0FF"));
}

void Furlong(const Pen& p) {
    const Color orange = Hex("#F9942B");
    // A distance post on the left, its red-and-white top.
    const V2 postFoot = p.P(18, 94), postTop = p.P(18, 34);
    Toon(
        p.c, {postTop.x - p.L(5), postTop.y, postFoot.x + p.L(5), postFoot.y},
        [&](V2 q) {
            return sdf::Box(q, (postTop + postFoot) / 2, {p.L(4), (postFoot.y - postTop.y) / 2}, p.L(2));
        },
        Hex("#F4F1EA"), p.L(2.5f), 0.5f);
    for (int i = 0; i < 3; ++i) {
        const V2 bc = postTop + V2{0, p.L(6 + 12 * i)};
        p.c.Fill(
            {bc.x - p.L(5), bc.y - p.L(4), bc.x + p.L(5), bc.y + p.L(4)},
            [&](V2 q) {
                return sdf::Box(q, bc, {p.L(4), p.L(3)});
            },
            Hex("#E52533"));
    }
    Toon(
        p.c, {postTop.x - p.L(10), postTop.y - p.L(12), postTop.x + p.L(10), postTop.y + p.L(2)},
        [&](V2 q) {
            return sdf::Circle(q, postTop + V2{0, -p.L(5)}, p.L(8));
        },
        Hex("#E52533"), p.L(2.5f));
    // The round marker with the track running away to the finish.
    const V2 c = p.P(72, 52);
    const float r = p.L(42);
    auto disc = [&](V2 q) { return sdf::Circle(q, c, r); };
    Badge(p, {c.x - r, c.y - r, c.x + r, c.y + r}, disc, orange);
    // Sky at the top of the disc, turf below the horizon.
    const float horizon = c.y - p.L(6);
    p.c.Fill(
        {c.x - r, c.y - r, c.x + r, c.y + r},
        [&](V2 q) { return sdf::Intersect(disc(q) + p.L(4), horizon - q.y); },
        Linear{{0, c.y - r}, {0, horizon}, {{0, Hex("#FFE2A6")}, {1, Hex("#FFB55C")}}});
    p.c.Fill(
        {c.x - r, c.y - r, c.x + r, c.y + r},
        [&](V2 q) { return sdf::Intersect(disc(q) + p.L(4), q.y - horizon); },
        Linear{{0, horizon}, {0, c.y + r}, {{0, Hex("#5ED14A")}, {1, Hex("#2E9A2A")}}});
    // The track narrows towards the horizon.
    const auto track = std::vector<V2>{c + V2{-p.L(30), r}, c + V2{p.L(30), r}, c + V2{p.L(4), horizon - c.y},
                                       c + V2{-p.L(4), horizon - c.y}};
    p.c.Fill(
        PolygonBox(track), [&](V2 q) { return sdf::Intersect(sdf::Polygon(q, track), disc(q) + p.L(4)); },
        Linear{{0, horizon}, {0, c.y + r}, {{0, Hex("#E9B777")}, {1, Hex("#C98A45")}}});
    // Rail posts along both edges, further ones smaller.
    for (float t : {0.15f, 0.4f, 0.65f, 0.9f}) {
        const float y = horizon + (c.y + r - horizon) * t * t;
        const float half = p.L(4) + (p.L(30) - p.L(4)) * (y - horizon) / (c.y + r - horizon);
        const float dash = p.L(1 + 5 * t * t);
        for (float side : {-1.0f, 1.0f}) {
            const V2 at{c.x + side * (half + p.L(3)), y};
            p.c.Fill(
                {at.x - dash, at.y - dash, at.x + dash, at.y + dash},
                [&](V2 q) {
                    return sdf::Intersect(sdf::Box(q, at, {dash * 0.5f, dash}), disc(q) + p.L(4));
                },
                Hex("#FFFFFF"));
        }
    }
    // The finishing flag at the far end.
    ChequeredFlag(p, {72, 46}, {72, 24}, 1, 5);
    Sparkle(p, {100, 24}, 6);
}

// The multiplier's badge: a gold burst with "x2" stamped on it.
BakedSprite MultiplierBadge() {
    return Make(
        "Image_FeatureReward_Multiplier", 192, 192,
        [](Canvas& c) {
            Pen p = Fit(c, 100, 6);
            const V2 pc = p.P(50, 50);
            const auto burst = StarPoints(pc, p.L(48), p.L(38), 16);
            Toon(
                c, PolygonBox(burst), [&](V2 q) { return sdf::Polygon(q, burst); }, Hex("#FF8A00"), p.L(3),
                0.6f);
            Toon(
                c, {pc.x - p.L(36), pc.y - p.L(36), pc.x + p.L(36), pc.y + p.L(36)},
                [&](V2 q) { return sdf::Circle(q, pc, p.L(34)); }, Hex("#FFD23F"), p.L(2.5f));
            c.Stroke(
                c.bounds(), [&](V2 q) { return sdf::Circle(q, pc, p.L(29)); }, p.L(1.8f),
                Alpha(Hex("#FFFFFF"), 0.6f));
            TextStyle t;
            t.size = static_cast<int>(p.L(40));
            t.top = Hex("#FFFFFF");
            t.bottom = Hex("#FFE9A8");
            t.outline = Hex("#8A3B00");
            t.outlinePx = static_cast<int>(p.L(4));
            t.shadow = {0, p.L(3)};
            t.maxWidth = p.L(60);
            c.Text("x2", pc.x, pc.y + p.L(2), t);
            Sparkle(p, {26, 24}, 7);
        },
        0.03f);
}

}  // namespace

Jobs DerbyModeLogoJobs() {
    return {[] { return Emblem("Image_DerbyModeItem_Logo_Sprint", Sprint); },
            [] { return Emblem("Image_DerbyModeItem_Logo_GrandPrix", GrandPrix); },
            [] { return Emblem("Image_DerbyModeItem_Logo_Stake", Stake); },
            [] { return Emblem("Image_DerbyModeItem_Logo_Furlong", Furlong); }, MultiplierBadge};
}

}  // namespace bake
