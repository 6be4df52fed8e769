/*
 * Draws the shared pieces of the art from signed-distance shapes. A piece turns its design-unit
 * coordinates into pixels through the Pen, builds a lambda that gives the distance from a pixel to
 * the shape, and hands it with a bounding box to Toon for an outlined body or to Fill for flat
 * details. Later calls paint over earlier ones, so the order inside a piece runs from back to
 * front. Make turns a draw callback into a finished sprite, by way of Shadowed when a shadow is
 * wanted.
 */
#include "Kit.h"

#include <algorithm>
#include <cmath>

namespace bake {

// Starts inside out so that the first point sets all four edges; an empty list returns that
// inverted box. Only vertices count, so a shape inflated past its points needs a grown box.
Box PolygonBox(const std::vector<V2>& pts) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (V2 p : pts) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

// The art goes onto a layer of its own so that the silhouette is taken from it alone and not from
// what dst already holds. The layer is drawn last to cover the shadow. The offset is rounded to
// whole pixels, so 3.84 moves the shadow by 4.
void Shadowed(Canvas& dst, const std::function<void(Canvas&)>& draw, V2 offset, float blur, float alpha) {
    Canvas layer(dst.w(), dst.h());
    draw(layer);
    Canvas shadow = layer.Silhouette(Hex("#1A0F2E", alpha), blur);
    dst.Draw(shadow, static_cast<int>(std::lround(offset.x)), static_cast<int>(std::lround(offset.y)));
    dst.Draw(layer, 0, 0);
}

// Same layering as Shadowed but with no offset. The halo goes down twice, the second time at 0.6,
// because a single blurred silhouette is thin near the edge of the art.
void Glowing(Canvas& dst, const std::function<void(Canvas&)>& draw, Color glow, float blur) {
    Canvas layer(dst.w(), dst.h());
    draw(layer);
    Canvas halo = layer.Silhouette(glow, blur);
    dst.Draw(halo, 0, 0);
    dst.Draw(halo, 0, 0, 0.6f);
    dst.Draw(layer, 0, 0);
}

// Radii are fractions of r and scale with the coin, while the 3-unit outline and the 2-unit face
// line follow only the pen's scale. Gloss is 0 because the coin paints its own shine at the end.
void Coin(const Pen& p, V2 c, float r) {
    V2 pc = p.P(c);
    float pr = p.L(r);
    Box bb{pc.x - pr, pc.y - pr, pc.x + pr, pc.y + pr};
    Color gold = Hex("#FFC21A");
    // Rim, face and a raised inner ring with a star stamped in.
    Toon(
        p.c, bb, [&](V2 q) { return sdf::Circle(q, pc, pr); }, Hex("#F2A30F"), p.L(3), 0);
    // The ramp spans the whole coin, so the face, 0.78 of its size, shows only the part from 0.11
    // to 0.89.
    Linear face{{0, pc.y - pr}, {0, pc.y + pr}, {{0, Hex("#FFE98A")}, {0.5f, gold}, {1, Hex("#E68A00")}}};
    p.c.Fill(
        bb, [&](V2 q) { return sdf::Circle(q, pc, pr * 0.78f); }, face);
    p.c.Stroke(
        bb, [&](V2 q) { return sdf::Circle(q, pc, pr * 0.78f); }, p.L(2), Hex("#C9700A"));
    auto star = StarPoints(pc, pr * 0.48f, pr * 0.22f, 5);
    p.c.Fill(
        PolygonBox(star), [&](V2 q) { return sdf::Polygon(q, star); }, Hex("#E8900C"));
    // A lighter star, slightly smaller and moved up and left, leaves the darker one showing mostly
    // at the lower right, which makes the stamp look raised.
    auto starHi = StarPoints(pc + V2{-pr * 0.03f, -pr * 0.05f}, pr * 0.44f, pr * 0.2f, 5);
    p.c.Fill(
        PolygonBox(starHi), [&](V2 q) { return sdf::Polygon(q, starHi); }, Hex("#FFD84A"));
    // Shine across the upper left.
    Linear shine{{pc.x - pr, pc.y - pr},
                 {pc.x, pc.y},
                 {{0, Alpha(Hex("#FFFFFF"), 0.8f)}, {1, Alpha(Hex("#FFFFFF"), 0)}}};
    // The offset circle reaches about 1.1 radii from the centre (0.35 * 1.41 + 0.6), so it is cut
    // with a circle of 0.92 to stay inside the rim. The white has faded out by the time it reaches
    // the centre.
    p.c.Fill(
        bb,
        [&](V2 q) {
            return sdf::Intersect(sdf::Circle(q, pc, pr * 0.92f),
                                  sdf::Circle(q, pc + V2{-pr * 0.35f, -pr * 0.35f}, pr * 0.6f));
        },
        shine);
}

// With k as size / 100, the offsets read as hundredths of the size: the bolt is exactly size tall
// and 0.6 of it wide, and the outline adds 7 hundredths all round.
void Bolt(const Pen& p, V2 c, float size, Color fill) {
    float k = size / 100;
    auto pts = p.Pts({{c.x + 8 * k, c.y - 50 * k},
                      {c.x - 30 * k, c.y + 8 * k},
                      {c.x - 2 * k, c.y + 8 * k},
                      {c.x - 12 * k, c.y + 50 * k},
                      {c.x + 30 * k, c.y - 10 * k},
                      {c.x + 2 * k, c.y - 10 * k}});
    Toon(
        p.c, PolygonBox(pts), [&](V2 q) { return sdf::Polygon(q, pts); }, fill, p.L(3.5f * k * 2));
}

// The outline arrives in design units, so it goes through p.L before Toon, which wants pixels. The
// inner points sit at half the outer radius.
void StarShape(const Pen& p, V2 c, float r, Color fill, float outline) {
    auto pts = StarPoints(p.P(c), p.L(r), p.L(r * 0.5f), 5);
    Box bb = PolygonBox(pts);
    Toon(
        p.c, bb, [&](V2 q) { return sdf::Polygon(q, pts); }, fill, p.L(outline));
}

// Four tips at r alternate with four waist points at 0.18 r on both axes, which gives thin concave
// rays. The round glow fades to nothing exactly at its own edge, 0.6 r, so no ring shows over the
// rays.
void Sparkle(const Pen& p, V2 c, float r, Color color) {
    V2 pc = p.P(c);
    float pr = p.L(r);
    auto pts = std::vector<V2>{{pc.x, pc.y - pr}, {pc.x + pr * 0.18f, pc.y - pr * 0.18f},
                               {pc.x + pr, pc.y}, {pc.x + pr * 0.18f, pc.y + pr * 0.18f},
                               {pc.x, pc.y + pr}, {pc.x - pr * 0.18f, pc.y + pr * 0.18f},
                               {pc.x - pr, pc.y}, {pc.x - pr * 0.18f, pc.y - pr * 0.18f}};
    p.c.Fill(
        PolygonBox(pts), [&](V2 q) { return sdf::Polygon(q, pts); }, color);
    Radial glow{pc, pr * 0.6f, {{0, Alpha(color, 0.9f)}, {1, Alpha(color, 0)}}};
    p.c.Fill(
        {pc.x - pr, pc.y - pr, pc.x + pr, pc.y + pr}, [&](V2 q) { return sdf::Circle(q, pc, pr * 0.6f); },
        glow);
}

// U gives absolute pixel positions from offsets in hundredths of the size, and L is the pixel
// length of one such hundredth. Mixing them up would add the origin twice or not at all.
void Trophy(const Pen& p, V2 c, float size) {
    float k = size / 100;
    Color gold = Hex("#FFC21A");
    auto U = [&](float x, float y) { return p.P(c.x + x * k, c.y + y * k); };
    float L = p.L(k);
    // Handles behind the cup.
    for (float side : {-1.0f, 1.0f}) {
        V2 hc = U(side * 30, -18);
        Box hb{hc.x - 18 * L, hc.y - 18 * L, hc.x + 18 * L, hc.y + 18 * L};
        // The absolute distance to a circle of radius 13, less 5.5, makes a ring from 7.5 to 18.5.
        // The dark pass takes off 3 more, giving 4.5 to 21.5, and its box grows by 4 to hold that.
        p.c.Fill(
            Grow(hb, 4 * L), [&](V2 q) { return std::fabs(sdf::Circle(q, hc, 13 * L)) - 5.5f * L - 3 * L; },
            Hex("#8A4B00"));
        p.c.Fill(
            hb, [&](V2 q) { return std::fabs(sdf::Circle(q, hc, 13 * L)) - 5.5f * L; }, Hex("#F0A810"));
    }
    // Cup: a bowl that narrows into the stem.
    V2 cup = U(0, -22);
    // The box gives the straight rim and the ellipse the round bottom. Both are 30 wide on each
    // side, so the walls meet without a step.
    auto bowl = [&](V2 q) {
        float top = sdf::Box(q, cup + V2{0, -6 * L}, {30 * L, 14 * L}, 4 * L);
        float bottom = sdf::Ellipse(q, cup + V2{0, 6 * L}, {30 * L, 24 * L});
        return sdf::Union(top, bottom);
    };
    Box cb{cup.x - 31 * L, cup.y - 21 * L, cup.x + 31 * L, cup.y + 31 * L};
    // Parts overlap so that the union has no gaps: the bowl ends at 8, the stem runs from 6 to 30,
    // and the base starts at 28.
    auto stem = [&](V2 q) { return sdf::Box(q, U(0, 18), {7 * L, 12 * L}, 2 * L); };
    auto base = [&](V2 q) {
        return sdf::Union(sdf::Box(q, U(0, 34), {24 * L, 6 * L}, 3 * L),
                          sdf::Box(q, U(0, 42), {30 * L, 6 * L}, 3 * L));
    };
    Box all{cb.x0, cb.y0, cb.x1, U(0, 49).y};
    // One union for everything gives a single outline and one gradient from rim to foot; separate
    // Toon calls would draw dark lines across the joints.
    auto whole = [&](V2 q) { return sdf::Union(sdf::Union(bowl(q), stem(q)), base(q)); };
    Toon(p.c, all, whole, gold, 4 * L);
    // Star on the cup.
    StarShape(p, {c.x, c.y - 18 * k}, 11 * k, Hex("#FFF3B0"), 1.5f * k);
}

// The carrot is laid out along the x axis, leaves at the negative end and point at +50, and R
// turns each point by the angle about the centre before it reaches the canvas.
void Carrot(const Pen& p, V2 c, float size, float angle) {
    float k = size / 100;
    V2 pc = p.P(c);
    float L = p.L(k);
    auto R = [&](float x, float y) { return pc + Rotate(V2{x * L, y * L}, angle); };
    // Leaves at the top end.
    for (int i = -1; i <= 1; ++i) {
        // The outer leaves are 6 shorter than the middle one: the ends lie at (-46, -16), (-52, 0)
        // and (-46, 16), which makes a fan.
        V2 a = R(-30, 0), b = R(-52 + std::abs(i) * 6.0f, static_cast<float>(i) * 16);
        Box lb{std::min(a.x, b.x) - 12 * L, std::min(a.y, b.y) - 12 * L, std::max(a.x, b.x) + 12 * L,
               std::max(a.y, b.y) + 12 * L};
        Toon(
            p.c, lb, [&](V2 q) { return sdf::Segment(q, a, b, 7 * L); }, Hex("#3FBF3A"), 3 * L, 0.6f);
    }
    auto body =
        std::vector<V2>{R(-34, -14), R(-30, -17), R(48, -2), R(50, 0), R(48, 2), R(-30, 17), R(-34, 14)};
    Box bb = PolygonBox(body);
    Toon(
        p.c, bb, [&](V2 q) { return sdf::Polygon(q, body) - 3 * L; }, Hex("#FF8A1C"), 3.5f * L);
    // The 0.1 slope pulls the start of each groove inwards as the body narrows: y is -11 at t =
    // -10 and -7.6 at t = 24.
    for (float t : {-10.0f, 8.0f, 24.0f}) {
        V2 a = R(t, -10 + t * 0.1f), b = R(t + 6, -2);
        p.c.Fill(
            Grow(PolygonBox({a, b}), 4 * L), [&](V2 q) { return sdf::Segment(q, a, b, 1.6f * L); },
            Hex("#C65A00"));
    }
}

void Heart(const Pen& p, V2 c, float size, Color fill) {
    float k = size / 100;
    V2 pc = p.P(c);
    float L = p.L(k);
    // Two lobes melted into a point.
    auto shape = [&](V2 q) {
        float lobes = sdf::Union(sdf::Circle(q, pc + V2{-19 * L, -12 * L}, 23 * L),
                                 sdf::Circle(q, pc + V2{19 * L, -12 * L}, 23 * L));
        auto tip = std::vector<V2>{pc + V2{-40 * L, -4 * L}, pc + V2{40 * L, -4 * L}, pc + V2{0, 40 * L}};
        // Adding 3 to the triangle's distance shrinks it, so its sides stay within the lobes'
        // outer reach of 42. The smooth union then rounds the joints over a width of 8.
        return sdf::SmoothUnion(lobes, sdf::Polygon(q, tip) + 3 * L, 8 * L);
    };
    Box bb{pc.x - 46 * L, pc.y - 38 * L, pc.x + 46 * L, pc.y + 44 * L};
    Toon(p.c, bb, shape, fill, 4 * L);
}

// The facets reuse corners of the outline, so they meet its edges exactly. They are painted after
// Toon and are partly transparent, which lets the body's gradient show through; the middle below
// the table is left as plain body.
void Gem(const Pen& p, V2 c, float size, Color fill) {
    float k = size / 100;
    auto pts = p.Pts({{c.x - 28 * k, c.y - 34 * k},
                      {c.x + 28 * k, c.y - 34 * k},
                      {c.x + 46 * k, c.y - 10 * k},
                      {c.x, c.y + 44 * k},
                      {c.x - 46 * k, c.y - 10 * k}});
    Box bb = PolygonBox(pts);
    Toon(
        p.c, bb, [&](V2 q) { return sdf::Polygon(q, pts); }, fill, p.L(4 * k), 0.5f);
    // Facets.
    auto table = p.Pts({{c.x - 18 * k, c.y - 34 * k},
                        {c.x + 18 * k, c.y - 34 * k},
                        {c.x + 26 * k, c.y - 10 * k},
                        {c.x - 26 * k, c.y - 10 * k}});
    p.c.Fill(
        PolygonBox(table), [&](V2 q) { return sdf::Polygon(q, table); }, Alpha(Shade(fill, 0.55f), 0.8f));
    auto left = p.Pts({{c.x - 46 * k, c.y - 10 * k}, {c.x - 26 * k, c.y - 10 * k}, {c.x, c.y + 44 * k}});
    p.c.Fill(
        PolygonBox(left), [&](V2 q) { return sdf::Polygon(q, left); }, Alpha(Shade(fill, 0.25f), 0.7f));
    auto right = p.Pts({{c.x + 46 * k, c.y - 10 * k}, {c.x + 26 * k, c.y - 10 * k}, {c.x, c.y + 44 * k}});
    p.c.Fill(
        PolygonBox(right), [&](V2 q) { return sdf::Polygon(q, right); }, Alpha(Shade(fill, -0.25f), 0.7f));
    Sparkle(p, {c.x - 14 * k, c.y - 24 * k}, 9 * k);
}

void Lock(const Pen& p, V2 c, float size) {
    float k = size / 100;
    float L = p.L(k);
    V2 pc = p.P(c);
    V2 sc = pc + V2{0, -14 * L};
    Box sb{sc.x - 30 * L, sc.y - 30 * L, sc.x + 30 * L, sc.y + 10 * L};
    auto shackle = [&](V2 q) {
        return sdf::Intersect(std::fabs(sdf::Circle(q, sc, 20 * L)) - 6 * L, q.y - sc.y - 8 * L);
    };
    Toon(p.c, sb, shackle, Hex("#C9CED8"), 3 * L, 0.4f);
    Box bb{pc.x - 32 * L, pc.y - 8 * L, pc.x + 32 * L, pc.y + 40 * L};
    Toon(
        p.c, bb,
        [&](V2 q) {
            return sdf::Box(q, pc + V2{0, 16 * L}, {32 * L, 24 * L}, 7 * L);
        },
        Hex("#FFB31F"), 3.5f * L);
    // The keyhole is a disc of radius 7 with a slot running down from its centre to 30, all well
    // inside the body, so the body's box serves as the fill area.
    V2 kc = pc + V2{0, 12 * L};
    p.c.Fill(
        Grow(bb, 0),
        [&](V2 q) {
            return sdf::Union(sdf::Circle(q, kc, 7 * L),
                              sdf::Box(q, kc + V2{0, 9 * L}, {3.5f * L, 9 * L}, 2 * L));
        },
        Hex("#7A4300"));
}

// Both strokes share point b and are joined before Toon, so the corner is rounded and no outline
// crosses it. The box grows by 14 to take in the stroke radius of 10.
void Check(const Pen& p, V2 c, float size, Color fill) {
    float k = size / 100;
    V2 a = p.P(c.x - 30 * k, c.y + 2 * k), b = p.P(c.x - 8 * k, c.y + 26 * k),
       d = p.P(c.x + 34 * k, c.y - 26 * k);
    float L = p.L(k);
    Box bb = Grow(PolygonBox({a, b, d}), 14 * L);
    Toon(
        p.c, bb,
        [&](V2 q) { return sdf::Union(sdf::Segment(q, a, b, 10 * L), sdf::Segment(q, b, d, 10 * L)); }, fill,
        4 * L);
}

void Crown(const Pen& p, V2 c, float size, Color fill) {
    float k = size / 100;
    auto pts = p.Pts({{c.x - 44 * k, c.y + 28 * k},
                      {c.x - 48 * k, c.y - 24 * k},
                      {c.x - 22 * k, c.y},
                      {c.x, c.y - 36 * k},
                      {c.x + 22 * k, c.y},
                      {c.x + 48 * k, c.y - 24 * k},
                      {c.x + 44 * k, c.y + 28 * k}});
    Toon(
        p.c, PolygonBox(pts), [&](V2 q) { return sdf::Polygon(q, pts) - p.L(2 * k); }, fill, p.L(4 * k));
    for (float x : {-48.0f, 0.0f, 48.0f}) {
        // Each jewel sits 2 above its peak: the middle peak is at -36 and the side peaks at -24.
        V2 jc = p.P(c.x + x * k, c.y + (x == 0 ? -38.0f : -26.0f) * k);
        float r = p.L(7 * k);
        Toon(
            p.c, {jc.x - r, jc.y - r, jc.x + r, jc.y + r}, [&](V2 q) { return sdf::Circle(q, jc, r); },
            Hex("#FF4D6D"), p.L(2.5f * k));
    }
    V2 band = p.P(c.x, c.y + 18 * k);
    p.c.Fill(
        p.B(c.x - 44 * k, c.y + 10 * k, c.x + 44 * k, c.y + 28 * k),
        [&](V2 q) {
            return sdf::Box(q, band, {p.L(42 * k), p.L(7 * k)}, p.L(2 * k));
        },
        Shade(fill, -0.25f));
}

void Horseshoe(const Pen& p, V2 c, float size, Color fill) {
    float k = size / 100;
    V2 pc = p.P(c.x, c.y + 4 * k);
    float L = p.L(k);
    // Opening upwards, the lucky way round.
    auto shape = [&](V2 q) {
        // The band reaches about 10 to either side of the ellipse. The box taken out of it spans
        // -62 to -18, more than the band's -48 to -28 at the top, so the gap goes right through.
        float ring = std::fabs(sdf::Ellipse(q, pc, {34 * L, 38 * L})) - 10 * L;
        return sdf::Subtract(ring, sdf::Box(q, pc + V2{0, -40 * L}, {14 * L, 22 * L}));
    };
    Box bb{pc.x - 46 * L, pc.y - 50 * L, pc.x + 46 * L, pc.y + 50 * L};
    Toon(p.c, bb, shape, fill, 4 * L);
    for (float side : {-1.0f, 1.0f})
        for (float t : {-0.4f, 0.3f, 0.95f}) {
            // The angle runs from the side of the shoe, positive downwards since y grows down: t =
            // 0.95 lands near (20, 31) and t = -0.4 near (31, -15). The side factor mirrors x.
            V2 nail = pc + V2{side * 34 * L * std::cos(t), 38 * L * std::sin(t)};
            p.c.Fill(
                {nail.x - 4 * L, nail.y - 4 * L, nail.x + 4 * L, nail.y + 4 * L},
                [&](V2 q) { return sdf::Circle(q, nail, 3 * L); }, Shade(fill, -0.5f));
        }
}

void Gear(const Pen& p, V2 c, float size, Color fill) {
    float k = size / 100;
    V2 pc = p.P(c);
    float L = p.L(k);
    auto shape = [&](V2 q) {
        V2 d = q - pc;
        float ang = std::atan2(d.y, d.x);
        // Eight waves around the circle make eight teeth. Tripling before the clamp flattens tops
        // and gaps and steepens the flanks, so the radius switches between 43 and 29. The factor
        // must stay whole, or the teeth would break where atan2 jumps from pi to -pi.
        float teeth = std::clamp(std::cos(ang * 8) * 3.0f, -1.0f, 1.0f);
        float r = 36 * L + teeth * 7 * L;
        return sdf::Subtract(Len(d) - r, sdf::Circle(q, pc, 14 * L));
    };
    Box bb{pc.x - 46 * L, pc.y - 46 * L, pc.x + 46 * L, pc.y + 46 * L};
    Toon(p.c, bb, shape, fill, 4 * L);
}

// The two ends must differ, because the direction comes from dividing by their distance. The head
// takes up the last 1.6 widths and is 2.5 widths across, so the arrow should be longer than that
// head. The outline needs no p.L, since w is already in pixels.
void Arrow(const Pen& p, V2 from, V2 to, float width, Color fill) {
    V2 a = p.P(from), b = p.P(to);
    V2 d = b - a;
    float len = Len(d);
    V2 u = d / len, n{-u.y, u.x};
    float w = p.L(width);
    V2 neck = b - u * (w * 1.6f);
    auto pts = std::vector<V2>{a + n * (w * 0.5f),     neck + n * (w * 0.5f), neck + n * (w * 1.25f), b,
                               neck - n * (w * 1.25f), neck - n * (w * 0.5f), a - n * (w * 0.5f)};
    Toon(
        p.c, PolygonBox(pts), [&](V2 q) { return sdf::Polygon(q, pts); }, fill, w * 0.35f, 0.5f);
}

// Matching is exact and case-sensitive; other names, the empty one included, get the brown at the
// end.
Color RankColor(const std::string& rank) {
    if (rank == "Bronze")
        return Hex("#D9843F");
    if (rank == "Silver")
        return Hex("#B9C3D3");
    if (rank == "Gold")
        return Hex("#FFC21A");
    if (rank == "Diamond")
        return Hex("#9B5CF6");
    return Hex("#8D6C45");
}

// "Default" has no branch of its own and takes the same fallback as unknown names.
Color RarityColor(const std::string& rarity) {
    if (rarity == "Common")
        return Hex("#2EDB3A");
    if (rarity == "Rare")
        return Hex("#28B1EA");
    if (rarity == "Epic")
        return Hex("#F587D7");
    if (rarity == "Legendary")
        return Hex("#FFC712");
    return Hex("#8D6C45");
}

// Offset and blur both come from the smaller side: 128 by 96 at 0.04 gives 3.84 for each. The
// shadow does not enlarge the sprite, so the drawing has to leave room for it at the bottom.
BakedSprite Make(const std::string& name, int w, int h, const std::function<void(Canvas&)>& draw,
                 float shadow) {
    Canvas c(w, h);
    if (shadow > 0)
        Shadowed(c, draw, {0, std::min(w, h) * shadow}, std::min(w, h) * shadow, 0.35f);
    else
        draw(c);
    return {name, std::move(c)};
}

BakedSprite Nine(BakedSprite s, int l, int b, int r, int t) {
    s.border = {l, b, r, t};
    return s;
}

}  // namespace bake
