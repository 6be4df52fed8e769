// Index of this file:
//   [SECTION] Looks and body parts
//   [SECTION] Whole horses and portraits
//   [SECTION] Skeleton parts
//   [SECTION] Jobs and the rig
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "Art.h"
#include "Kit.h"

namespace bake {

// The position in this list is the number on the saddle cloth: index plus 1, so "Horsie" wears 1,
// "Silver" 4 and "Secretariat" 15. Inserting or reordering names renumbers the horses after them
// and changes the skin order in the rig. Each name also needs an entry in LookOf's table.
const std::vector<std::string> kHorseNames{"Horsie",   "Prince",   "Beauty",   "Silver",  "Trigger",
                                           "Zenyatta", "Fury",     "Midnight", "Kelso",   "Eclipse",
                                           "Mustang",  "Stallion", "King",     "Equinox", "Secretariat"};

// [SECTION] Looks and body parts ----------------------------------------------------------------------------
namespace {

// The colours are shared between the body parts: `mane` also paints the tail, `cloth` the saddle
// cloth as well as the jockey's torso, arm and helmet, and `trim` the cloth's border, the number
// and the jockey's stripe.
struct Look {
    Color coat, mane, cloth, trim;
    // The table in LookOf fills these by position, so their order matters. HeadNeck reads `blaze`
    // and `star`, Leg reads `socks`.
    bool blaze = false, socks = false, star = false;
};

// The table is built on the first call and kept. A name that is not in it makes `at` throw
// std::out_of_range, so a horse without a look stops its job instead of being drawn in default
// colours.
Look LookOf(const std::string& name) {
    static const std::map<std::string, Look> looks{
        {"Horsie", {Hex("#C8743A"), Hex("#6A3214"), Hex("#FF3B5C"), Hex("#FFFFFF"), true, false, false}},
        {"Prince", {Hex("#E6E1DC"), Hex("#A89E96"), Hex("#2C9BFF"), Hex("#FFD21F"), false, false, false}},
        {"Beauty", {Hex("#E8B860"), Hex("#FFF2D0"), Hex("#FF6AC8"), Hex("#FFFFFF"), true, false, false}},
        {"Silver", {Hex("#A8B0BC"), Hex("#545C6A"), Hex("#9B5CF6"), Hex("#FFFFFF"), false, true, false}},
        {"Trigger", {Hex("#D89A40"), Hex("#FFFFFF"), Hex("#3DDC4A"), Hex("#FFFFFF"), true, true, false}},
        {"Zenyatta", {Hex("#5A3420"), Hex("#1A1010"), Hex("#2FE0D0"), Hex("#1A1030"), false, false, true}},
        {"Fury", {Hex("#2E2834"), Hex("#100C14"), Hex("#FF2E2E"), Hex("#FFD21F"), true, false, false}},
        {"Midnight", {Hex("#262C48"), Hex("#0C0E1C"), Hex("#FFD21F"), Hex("#262C48"), false, false, true}},
        {"Kelso", {Hex("#8A4A24"), Hex("#2A1408"), Hex("#FF9A1F"), Hex("#FFFFFF"), false, true, false}},
        {"Eclipse", {Hex("#A0501E"), Hex("#5A2A0E"), Hex("#3A4AB8"), Hex("#FFD21F"), true, false, false}},
        {"Mustang", {Hex("#C89A5A"), Hex("#2A1A10"), Hex("#7A4A20"), Hex("#FFD9A0"), false, true, false}},
        {"Stallion", {Hex("#F4F0EC"), Hex("#D8D0C8"), Hex("#FFB020"), Hex("#FFFFFF"), false, false, false}},
        {"King", {Hex("#221E28"), Hex("#FFC21A"), Hex("#7A2AD8"), Hex("#FFD21F"), false, false, true}},
        {"Equinox", {Hex("#B07A6A"), Hex("#6A3A30"), Hex("#18C8C0"), Hex("#FFFFFF"), true, true, false}},
        {"Secretariat", {Hex("#C05A20"), Hex("#803010"), Hex("#2C6BFF"), Hex("#FFFFFF"), true, true, false}},
    };
    return looks.at(name);
}

// Outlines scale with the drawing but never get thinner than 1.5 px. The small portrait has a
// scale of 128/214, about 0.6, which gives roughly 1.55 px; below a scale of about 0.58 the floor
// takes over.
float Outline(const Pen& p) {
    return std::max(1.5f, p.L(2.6f));
}

// A leg from the hip or shoulder at `top`, bent by `angle` (radians from straight down).
void Leg(const Pen& p, const Look& look, V2 top, float angle, bool front, bool far) {
    // Legs on the far side are darkened so that they stand apart from the near ones.
    Color coat = far ? Shade(look.coat, -0.22f) : look.coat;
    float L = p.s;
    // Front and back legs are both 52 units long (26 + 26 and 24 + 28), so hooves stay level on a
    // standing horse even though the joints sit at different heights.
    V2 knee = top + Rotate({0, front ? 26.0f : 24.0f}, angle);
    // The shin takes only part of the swing. A front shin keeps 0.4 of the angle in the same
    // direction, while a back shin turns the other way by 0.6, which forms the hock: a thigh at
    // -0.44 gets a shin at about +0.26.
    V2 foot = knee + Rotate({0, front ? 26.0f : 28.0f}, angle * (front ? 0.4f : -0.6f));
    V2 a = p.P(top), k = p.P(knee), f = p.P(foot);
    Box bb = Grow(PolygonBox({a, k, f}), 16 * L);
    auto upper = [&](V2 q) { return sdf::Segment(q, a, k, (front ? 8.5f : 11.0f) * L); };
    auto lower = [&](V2 q) { return sdf::Segment(q, k, f, 5.0f * L); };
    auto leg = [&](V2 q) { return sdf::SmoothUnion(upper(q), lower(q), 4 * L); };
    Toon(p.c, bb, leg, coat, Outline(p), 0.3f);
    // A sock is the lower leg minus a circle of 12 units round the knee, so it begins 12 units
    // below the joint. It goes on before the hoof, which then covers its lower end.
    if (look.socks)
        p.c.Fill(
            bb, [&](V2 q) { return sdf::Intersect(lower(q), -sdf::Circle(q, k, 12 * L)); },
            far ? Hex("#D8D4D0") : Hex("#FFFFFF"));
    // `f` is already in pixels, hence the scaling by L here. The hoof's box is not rotated with
    // the shin and stays level at any leg angle.
    V2 hoof = f + V2{1.5f * L, 3 * L};
    Toon(
        p.c, bb,
        [&](V2 q) {
            return sdf::Box(q, hoof, {7 * L, 4.5f * L}, 2 * L);
        },
        Hex("#3A2A22"), Outline(p), 0);
}

// The tail is a chain of ten thick segments along a curve from about (44, 66) down to (18, 118).
// `swing` is the phase of the sine that bends it sideways by up to 6 units, so another value gives
// another sway with the same length downwards.
void Tail(const Pen& p, const Look& look, float swing) {
    float L = p.s;
    std::vector<V2> pts;
    for (int k = 0; k <= 10; ++k) {
        float t = k / 10.0f;
        pts.push_back(p.P(44 - t * 26 + std::sin(t * 3 + swing) * 6, 66 + t * 52));
    }
    // The smallest distance to any segment joins the chain into one shape. Each segment has its
    // own radius, from about 8 units near the root to 11 in the middle and 7 at the end.
    auto shape = [&](V2 q) {
        float d = 1e9f;
        for (std::size_t k = 1; k < pts.size(); ++k)
            d = std::min(d, sdf::Segment(q, pts[k - 1], pts[k], (7.0f + 4 * std::sin(k / 10.0f * 3.1f)) * L));
        return d;
    };
    Toon(p.c, Grow(PolygonBox(pts), 14 * L), shape, look.mane, Outline(p), 0.4f);
}

// Barrel, chest and rump are melted into one distance function, negative inside. Body and Saddle
// both use it, so the cloth follows any change to the trunk. The result captures its values by
// copy and doesn't depend on the Pen staying alive.
auto BodyShape(const Pen& p) {
    float L = p.s;
    V2 barrel = p.P(92, 78), chest = p.P(128, 72), rump = p.P(58, 72);
    return [=](V2 q) {
        float d = sdf::Ellipse(q, barrel, {44 * L, 26 * L});
        d = sdf::SmoothUnion(d, sdf::Circle(q, chest, 25 * L), 12 * L);
        d = sdf::SmoothUnion(d, sdf::Circle(q, rump, 27 * L), 12 * L);
        return d;
    };
}

void Body(const Pen& p, const Look& look) {
    Toon(p.c, p.B(24, 40, 160, 110), BodyShape(p), look.coat, Outline(p), 0.7f);
    // Belly shade.
    float L = p.s;
    // Adding 2 units to the distance shrinks the body by that much, which keeps the shade clear of
    // the outline. The ellipse is centred on the barrel's lower edge at y 104, so only its upper
    // part shows.
    auto body = BodyShape(p);
    p.c.Fill(
        p.B(24, 40, 160, 110),
        [&](V2 q) {
            return sdf::Intersect(body(q) + 2 * L, sdf::Ellipse(q, p.P(92, 104), {40 * L, 12 * L}));
        },
        Alpha(Shade(look.coat, -0.4f), 0.5f));
}

// Call this after Body: the cloth is cut to the trunk's shape but does not draw the trunk. The
// seat comes last and hides the cloth's upper edge.
void Saddle(const Pen& p, const Look& look, int number) {
    float L = p.s;
    V2 cloth = p.P(90, 66);
    auto clothShape = [&](V2 q) {
        // The cloth's box reaches up to y 48, above the barrel's top at y 52, so the cut against
        // the body gives it the curve of the back. The added unit holds it just inside the body's
        // edge.
        return sdf::Intersect(sdf::Box(q, cloth, {22 * L, 18 * L}, 6 * L), BodyShape(p)(q) + 1 * L);
    };
    Toon(p.c, p.B(60, 40, 120, 90), clothShape, look.cloth, 0, 0.5f);
    p.c.Stroke(p.B(60, 40, 120, 90), clothShape, 2 * L, look.trim);
    TextStyle t;
    // Both text sizes are cut to whole pixels and need their floors in small pictures. At a scale
    // of 0.6 the outline of 1.5 units would come to 0.9 px and be truncated to 0.
    t.size = std::max(8, static_cast<int>(15 * L));
    t.top = look.trim;
    t.bottom = Shade(look.trim, -0.1f);
    t.outline = Shade(look.cloth, -0.5f);
    t.outlinePx = std::max(1, static_cast<int>(1.5f * L));
    p.c.Text(std::to_string(number), cloth.x, cloth.y + 4 * L, t);
    V2 seat = p.P(92, 50);
    Toon(
        p.c, p.B(66, 40, 118, 60),
        [&](V2 q) {
            return sdf::Box(q, seat, {18 * L, 6 * L}, 5 * L);
        },
        Hex("#5A3018"), Outline(p), 0.4f);
}

// Neck, skull and muzzle as one distance function in pixels. HeadNeck draws it and also uses it to
// clip the muzzle shade, the blaze and the bridle, so these keep to the head if its points move.
auto NeckShape(const Pen& p) {
    float L = p.s;
    auto neck = p.Pts({{116, 78}, {122, 52}, {146, 20}, {166, 24}, {156, 50}, {146, 90}});
    V2 head = p.P(168, 34), muzzle = p.P(184, 50);
    return [=](V2 q) {
        float d = sdf::Polygon(q, neck);
        // The ellipse itself has no angle, so the sample point is turned back by 0.65 radians
        // round the head's centre. That tilts the skull down towards the muzzle.
        V2 h = Rotate(q - head, -0.65f) + head;
        d = sdf::SmoothUnion(d, sdf::Ellipse(h, head, {23 * L, 15 * L}), 6 * L);
        d = sdf::SmoothUnion(d, sdf::Circle(q, muzzle, 12.5f * L), 6 * L);
        return d;
    };
}

// Later strokes cover earlier ones, and the order relies on it: the head hides the roots of the
// ears, the eye lies over blaze and star, and the mane and bridle go on top.
void HeadNeck(const Pen& p, const Look& look) {
    float L = p.s;
    // Ears behind the head.
    for (float dx : {0.0f, 5.0f}) {
        // The first pass draws the rear ear in a darker coat, the second the nearer one, 5 units
        // further forward and partly over it.
        auto ear = p.Pts({{150 + dx, 20}, {154 + dx, 0}, {162 + dx, 18}});
        Toon(
            p.c, PolygonBox(ear), [&](V2 q) { return sdf::Polygon(q, ear) - 1.5f * L; },
            dx == 0 ? Shade(look.coat, -0.2f) : look.coat, Outline(p), 0);
    }
    auto shape = NeckShape(p);
    Toon(p.c, p.B(110, 8, 200, 96), shape, look.coat, Outline(p), 0.6f);
    V2 muzzle = p.P(184, 50);
    p.c.Fill(
        p.B(168, 36, 200, 64),
        [&](V2 q) {
            return sdf::Intersect(shape(q) + 1.5f * L, sdf::Circle(q, muzzle + V2{3 * L, 2 * L}, 10 * L));
        },
        Alpha(Shade(look.coat, -0.25f), 0.6f));
    if (look.blaze) {
        // Subtracting 2 units widens and rounds the stripe, and the intersection with the head
        // shrunk by 1 unit stops it from painting over the outline.
        auto blaze = p.Pts({{160, 22}, {166, 20}, {188, 44}, {184, 48}});
        p.c.Fill(
            PolygonBox(blaze),
            [&](V2 q) { return sdf::Intersect(sdf::Polygon(q, blaze) - 2 * L, shape(q) + 1 * L); },
            Hex("#FFFFFF"));
    }
    if (look.star) {
        auto star = StarPoints(p.P(165, 25), 5 * L, 2.2f * L, 4);
        p.c.Fill(
            PolygonBox(star), [&](V2 q) { return sdf::Polygon(q, star); }, Hex("#FFFFFF"));
    }
    // Eye with a glint, nostril, mouth line.
    V2 eye = p.P(166, 30);
    p.c.Fill(
        p.B(158, 22, 174, 38),
        [&](V2 q) {
            return sdf::Ellipse(q, eye, {4 * L, 4.6f * L});
        },
        Hex("#1A1030"));
    p.c.Fill(
        p.B(158, 22, 174, 38),
        [&](V2 q) {
            return sdf::Circle(q, eye + V2{-1.2f * L, -1.6f * L}, 1.5f * L);
        },
        Hex("#FFFFFF"));
    V2 nostril = p.P(189, 46);
    p.c.Fill(
        p.B(182, 40, 196, 52),
        [&](V2 q) {
            return sdf::Ellipse(q, nostril, {2.4f * L, 1.8f * L});
        },
        Shade(look.coat, -0.6f));
    V2 m0 = p.P(180, 57), m1 = p.P(190, 55);
    p.c.Fill(
        p.B(176, 50, 196, 62), [&](V2 q) { return sdf::Segment(q, m0, m1, 1 * L); }, Shade(look.coat, -0.6f));
    // Mane: one flowing lock along the top of the neck, with a forelock.
    std::vector<std::pair<V2, float>> tufts;
    // Nine tufts run down the neck from (151, 17) to about (118, 61), while their radius falls
    // from 8 to 6 units. The small sine keeps the line from being straight.
    for (int i = 0; i < 9; ++i) {
        float t = i / 8.0f;
        tufts.push_back({p.P(151 - t * 34 + std::sin(t * 9) * 1.5f, 17 + t * 44), (8.0f - t * 2.0f) * L});
    }
    // Each tuft is moved left by 0.45 of its radius, so the hair hangs behind the crest of the
    // neck. The smooth union melts the tufts into a single lock.
    auto mane = [&](V2 q) {
        float d = 1e9f;
        for (auto& [c, r] : tufts)
            d = sdf::SmoothUnion(d, sdf::Ellipse(q, c + V2{-r * 0.45f, 0}, {r * 1.05f, r}), 5 * L);
        return d;
    };
    Toon(p.c, p.B(104, 4, 166, 74), mane, look.mane, Outline(p), 0.5f);
    // Strands.
    for (int i = 1; i < 8; i += 2) {
        // Tufts 1, 3, 5 and 7 each get a short dark line, cut to the mane so that no strand ends
        // in the air.
        V2 a = tufts[static_cast<std::size_t>(i)].first + V2{-6 * L, -2 * L}, b = a + V2{-4 * L, 8 * L};
        p.c.Fill(
            Grow(PolygonBox({a, b}), 3 * L),
            [&](V2 q) { return sdf::Intersect(sdf::Segment(q, a, b, 1.0f * L), mane(q)); },
            Shade(look.mane, -0.3f));
    }
    V2 fore = p.P(158, 18);
    Toon(
        p.c, p.B(148, 8, 168, 28),
        [&](V2 q) {
            return sdf::Ellipse(q, fore, {6 * L, 5 * L});
        },
        look.mane, Outline(p), 0.3f);
    // Bridle.
    V2 b0 = p.P(160, 26), b1 = p.P(180, 58), b2 = p.P(176, 38);
    // The straps are cut to the head's shape because their end points lie close to its edge.
    Color strap = Hex("#5A3018");
    p.c.Fill(
        p.B(150, 18, 196, 64),
        [&](V2 q) {
            return sdf::Intersect(
                sdf::Union(sdf::Segment(q, b0, b1, 1.4f * L), sdf::Segment(q, b2, p.P(188, 42), 1.4f * L)),
                shape(q));
        },
        strap);
}

// The rider sits on the seat drawn by Saddle and uses the same design space, with the helmet
// rising to y -2.5. A drawing area for the rider therefore has to begin above y 0, as the box of
// the "Jockey" part does.
void Jockey(const Pen& p, const Look& look) {
    float L = p.s;
    // Crouched rider: leg along the flank, body leaning forward, helmet in the racing colours.
    V2 hip = p.P(86, 46), knee = p.P(104, 58), boot = p.P(96, 78);
    Toon(
        p.c, p.B(70, 36, 116, 90),
        [&](V2 q) {
            return sdf::SmoothUnion(sdf::Segment(q, hip, knee, 7 * L), sdf::Segment(q, knee, boot, 5.5f * L),
                                    3 * L);
        },
        Hex("#FFFFFF"), Outline(p), 0.3f);
    Toon(
        p.c, p.B(88, 70, 108, 86),
        [&](V2 q) {
            return sdf::Box(q, boot + V2{3 * L, 2 * L}, {7 * L, 4 * L}, 2 * L);
        },
        Hex("#2A1A10"), Outline(p), 0);
    V2 shoulder = p.P(110, 22);
    Toon(
        p.c, p.B(74, 8, 126, 58), [&](V2 q) { return sdf::Segment(q, hip, shoulder, 12 * L); }, look.cloth,
        Outline(p), 0.6f);
    // The stripe is a slanted band 6 units wide, measured along x and cut to the torso. Its middle
    // runs 10 units to the right of the hip at hip height and moves 0.6 units left for each unit
    // upwards, so it crosses the forward-leaning back.
    p.c.Fill(
        p.B(74, 8, 126, 58),
        [&](V2 q) {
            return sdf::Intersect(sdf::Segment(q, hip, shoulder, 12 * L),
                                  std::fabs(q.x - q.y * 0.6f - (hip.x - hip.y * 0.6f) - 10 * L) - 3 * L);
        },
        look.trim);
    V2 hand = p.P(130, 40);
    Toon(
        p.c, p.B(100, 14, 140, 50), [&](V2 q) { return sdf::Segment(q, shoulder, hand, 4.5f * L); },
        look.cloth, Outline(p), 0.3f);
    V2 head = p.P(120, 10);
    Toon(
        p.c, p.B(106, -4, 134, 24), [&](V2 q) { return sdf::Circle(q, head, 9 * L); }, Hex("#F1C7A1"),
        Outline(p), 0.3f);
    // `q.y - head.y` is negative above the head's centre, so the intersection keeps only the upper
    // half of the circle and leaves the face free.
    Toon(
        p.c, p.B(104, -6, 136, 14),
        [&](V2 q) {
            return sdf::Intersect(sdf::Circle(q, head + V2{-1 * L, -2 * L}, 10.5f * L), q.y - head.y);
        },
        look.cloth, Outline(p), 0.7f);
    V2 peak = head + V2{8 * L, -1 * L};
    p.c.Fill(
        p.B(120, 2, 140, 14),
        [&](V2 q) {
            return sdf::Box(q, peak, {6 * L, 1.8f * L}, 1.5f * L);
        },
        Shade(look.cloth, -0.4f));
}

enum class Pose { Stand, Gallop };

// [SECTION] Whole horses and portraits ----------------------------------------------------------------------
void WholeHorse(const Pen& p, const Look& look, Pose pose, bool rider, int number) {
    // `f` switches the large leg swings on. Standing leaves only the small constants, such as
    // 0.05, while a gallop turns the far front leg to -0.45 and the near one to 0.43.
    float f = pose == Pose::Gallop ? 1 : 0;
    // Painted from back to front: far legs, tail, trunk and saddle, near legs, head, rider. The
    // "order" list in HorseRigJson repeats this sequence for the separate parts, so change both
    // together.
    Leg(p, look, {128, 90}, -0.5f * f + 0.05f, true, true);
    Leg(p, look, {62, 90}, 0.55f * f - 0.05f, false, true);
    Tail(p, look, 0.3f + f);
    Body(p, look);
    Saddle(p, look, number);
    Leg(p, look, {122, 92}, 0.45f * f - 0.02f, true, false);
    Leg(p, look, {56, 92}, -0.5f * f + 0.06f, false, false);
    HeadNeck(p, look);
    if (rider)
        Jockey(p, look);
}

// The horse and its drop shadow are drawn on a canvas of their own, and the ground shadow goes on
// a second one underneath. All measures are fractions of `px`, so both sizes show the same
// picture.
BakedSprite Portrait(const std::string& name, const std::string& size, int px) {
    Canvas c(px, px);
    Look look = LookOf(name);
    int number =
        1 + static_cast<int>(std::find(kHorseNames.begin(), kHorseNames.end(), name) - kHorseNames.begin());
    Shadowed(
        c,
        [&](Canvas& l) {
            // The width of the picture stands for 214 design units, which leaves room for the
            // muzzle at about x 197 after the 2% margin.
            float s = px / 214.0f;
            Pen p{l, {px * 0.02f, px * 0.12f}, s};
            WholeHorse(p, look, Pose::Stand, false, number);
        },
        {0, px * 0.02f}, px * 0.02f, 0.3f);
    // Ground shadow.
    Canvas out(px, px);
    // Near hooves end at about y 151.5, which is 151.5/214 + 0.12 = 0.83 of the height. The
    // ellipse covers 0.81 to 0.91, so the horse stands in its shadow.
    V2 g{px * 0.46f, px * 0.86f};
    out.Fill(
        out.bounds(),
        [&](V2 q) {
            return sdf::Ellipse(q, g, {px * 0.36f, px * 0.05f});
        },
        Radial{g, px * 0.36f, {{0, Hex("#1A0F2E", 0.35f)}, {1, Hex("#1A0F2E", 0)}}});
    out.Draw(c, 0, 0);
    return {"Image_Horse_" + name + "_" + size, std::move(out)};
}

BakedSprite HeadPortrait(const std::string& name) {
    const int px = 128;
    Canvas c(px, px);
    Look look = LookOf(name);
    Shadowed(
        c,
        [&](Canvas& l) {
            float s = px / 96.0f;
            // The negative offset slides the trunk's side out of view: the picture shows design x
            // 108 to 204 and y -4 to 92, enough for the neck, head and ears.
            Pen p{l, {-108 * s, 4 * s}, s};
            HeadNeck(p, look);
        },
        {0, 3}, 3, 0.3f);
    return {"Image_Horse_Head_" + name, std::move(c)};
}

// [SECTION] Skeleton parts ----------------------------------------------------------------------------------
// One skeleton part: drawn in the horse's design space, cut to its box. The rig places the part's
// pivot (relative to the box, 0..1 from the bottom-left) at a point of the body.
struct Part {
    // PartSprite picks the drawing by this text, and a name it doesn't know is drawn as the
    // jockey. It also ends up in the sprite's name and in the rig.
    const char* name;
    Box box;   // design units
    V2 pivot;  // design units, where the part turns
};
// "Body" must stay first, because HorseRigJson measures the other pivots from entry 0. The pivots
// of the two legs repeat the points PartSprite passes to Leg, so move them together.
const std::vector<Part>& Parts() {
    static const std::vector<Part> parts{
        {"Body", {20, 36, 164, 112}, {92, 78}},   {"Head", {104, -6, 202, 100}, {128, 74}},
        {"Tail", {8, 56, 62, 132}, {44, 68}},     {"LegFront", {108, 80, 146, 158}, {125, 91}},
        {"LegBack", {38, 78, 80, 158}, {59, 91}}, {"Jockey", {68, -8, 144, 92}, {88, 48}},
    };
    return parts;
}
// Pixels per design unit for the parts. The sprites and the offsets in the rig both use it, which
// keeps the joints aligned when it changes.
constexpr float kPartScale = 1.2f;

BakedSprite PartSprite(const std::string& skin, const Part& part) {
    Look look = LookOf(skin);
    // Sizes are truncated to whole pixels: the body's box of 144 by 76 units becomes 172 by 91 px.
    int w = static_cast<int>((part.box.x1 - part.box.x0) * kPartScale),
        h = static_cast<int>((part.box.y1 - part.box.y0) * kPartScale);
    Canvas c(w, h);
    // The offset puts the box's top left corner at pixel (0, 0), so the drawing functions can keep
    // their whole-horse coordinates.
    Pen p{c, {-part.box.x0 * kPartScale, -part.box.y0 * kPartScale}, kPartScale};
    std::string n = part.name;
    int number =
        1 + static_cast<int>(std::find(kHorseNames.begin(), kHorseNames.end(), skin) - kHorseNames.begin());
    if (n == "Body") {
        Body(p, look);
        Saddle(p, look, number);
    } else if (n == "Head") {
        HeadNeck(p, look);
    } else if (n == "Tail") {
        Tail(p, look, 0.3f);
    } else if (n == "LegFront") {
        Leg(p, look, {125, 91}, 0.02f, true, false);
    } else if (n == "LegBack") {
        Leg(p, look, {59, 91}, 0.04f, false, false);
    } else {
        Jockey(p, look);
    }
    BakedSprite s{"Horse_" + skin + "_" + n, std::move(c)};
    // Design y grows downwards but the pivot counts from the bottom, hence `y1 - pivot.y`. For the
    // body this gives (92 - 20) / 144 = 0.5 and (112 - 78) / 76, about 0.45.
    s.pivot = {(part.pivot.x - part.box.x0) / (part.box.x1 - part.box.x0),
               (part.box.y1 - part.pivot.y) / (part.box.y1 - part.box.y0)};
    return s;
}

}  // namespace

// [SECTION] Jobs and the rig --------------------------------------------------------------------------------
Jobs HorsePortraitJobs() {
    Jobs jobs;
    for (auto& name : kHorseNames) {
        // The jobs run after this loop has ended, so each one holds its own copy of the name.
        jobs.push_back([name] { return Portrait(name, "Small", 128); });
        jobs.push_back([name] { return Portrait(name, "Large", 256); });
        jobs.push_back([name] { return HeadPortrait(name); });
    }
    return jobs;
}

// One job for each pair of horse and part, 15 times 6. Copying a Part is enough, as its name
// points to a string literal.
Jobs HorsePartJobs() {
    Jobs jobs;
    for (auto& skin : kHorseNames)
        for (auto& part : Parts())
            jobs.push_back([skin, part] { return PartSprite(skin, part); });
    return jobs;
}

std::string HorseRigJson() {
    // Where each part's pivot sits relative to the body's pivot, in world units (100 px = 1 unit),
    // y up, and the drawing order from back to front (legs appear twice: far and near).
    std::string out = "{\"skins\": [";
    // Names are written without escaping, so a quote or backslash in kHorseNames would break the
    // JSON.
    for (std::size_t i = 0; i < kHorseNames.size(); ++i)
        out += (i ? ", \"" : "\"") + kHorseNames[i] + "\"";
    out += "], \"parts\": [";
    const V2 body = Parts()[0].pivot;
    bool first = true;
    for (auto& part : Parts()) {
        char buf[160];
        // The head, for example, gets x = (128 - 92) * 1.2 / 100 = 0.432 and y = (78 - 74) * 1.2 /
        // 100 = 0.048. The subtraction for y is reversed to make up positive. snprintf cuts an
        // entry longer than the buffer, so part names have to stay short.
        std::snprintf(buf, sizeof buf, "%s{\"name\": \"%s\", \"x\": %.3f, \"y\": %.3f}", first ? "" : ", ",
                      part.name, (part.pivot.x - body.x) * kPartScale / 100,
                      (body.y - part.pivot.y) * kPartScale / 100);
        out += buf;
        first = false;
    }
    out +=
        "], \"order\": [\"LegFront:far\", \"LegBack:far\", \"Tail\", \"Body\", \"LegFront\", \"LegBack\", "
        "\"Head\", \"Jockey\"],"
        " \"animations\": [\"Idle\", \"IdleStand\", \"Running\", \"Run\", \"Appear\", \"Fire\", "
        "\"LogoAppear\"]}";
    return out;
}

}  // namespace bake
