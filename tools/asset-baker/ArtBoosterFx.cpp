// The pieces the booster overlays animate over the board (group "Game"): the cannon and its balls, the
// bomb and its blast, the buffalo's body parts, the paint bucket and its paint, and the soft smoke,
// glow, spark and ring the effects scatter. Paint, glow, spark and ring are drawn in white and light
// greys, so the overlays tint them to the booster's colour and keep the shading.
//
// Index of this file:
//   [SECTION] Cannon
//   [SECTION] Bomb and blast
//   [SECTION] Buffalo
//   [SECTION] Paint bucket and paint
//   [SECTION] Smoke, glow, spark and ring
//   [SECTION] Jobs
#include <cmath>

#include "Art.h"
#include "Kit.h"

namespace bake {
namespace {

constexpr float kPi = 3.14159265f;

// [SECTION] Cannon --------------------------------------------------------------------------------------

// The barrel lies along x with its mouth to the right; the skeleton turns it up towards the board.
BakedSprite CannonBarrel() {
    // Coordinates are canvas pixels, and each step paints over the one before, so the order runs
    // from the barrel through the bands to the mouth. The box arguments are a centre and half
    // sizes: {112, 60} with {92, 34} spans x 20 to 204 and y 26 to 94.
    return Make("Image_BoosterFx_Cannon_Barrel", 240, 120, [](Canvas& c) {
        auto barrel = [](V2 q) {
            float d = sdf::Box(q, {112, 60}, {92, 34}, 30);
            // The flared lip, x 194 to 226 and y 16 to 104, overlaps the tube's end by 10 px, so
            // the smooth union has material on both sides to round the step.
            d = sdf::SmoothUnion(d, sdf::Box(q, {210, 60}, {16, 44}, 10), 6);
            return sdf::SmoothUnion(d, sdf::Circle(q, {28, 60}, 26), 8);
        };
        Toon(c, {8, 14, 228, 106}, barrel, Hex("#4B5770"), 4);
        // Bands of brass.
        for (float x : {70.0f, 150.0f})
            Toon(
                c, {x - 8, 22, x + 8, 98},
                [x](V2 q) {
                    // Half height 38 gives y 22 to 98, 4 px beyond the tube at top and bottom, so
                    // the bands stand proud of the barrel instead of looking painted on.
                    return sdf::Box(q, {x, 60}, {7, 38}, 4);
                },
                Hex("#F2B632"), 2.5f);
        // The dark mouth.
        c.Fill(
            c.bounds(),
            [](V2 q) {
                // Drawn last and centred near the lip's right end at x 226, so the narrow ellipse
                // reads as an opening seen almost from the side.
                return sdf::Ellipse(q, {222, 60}, {7, 30});
            },
            Hex("#12141C"));
    });
}

// A wooden disc, a dark ring, eight spokes and a brass hub, painted in that order. All share one
// centre, so the wheel can turn about the middle of its canvas without wobbling.
BakedSprite CannonWheel() {
    return Make("Image_BoosterFx_Cannon_Wheel", 120, 120, [](Canvas& c) {
        const V2 centre{60, 60};
        Toon(
            c, {8, 8, 112, 112}, [&](V2 q) { return sdf::Circle(q, centre, 50); }, Hex("#9A5B2C"), 4);
        // Subtracting the smaller circle from the larger leaves a band from radius 30 to 38, which
        // sets the rim apart from the disc inside it.
        c.Fill(
            c.bounds(),
            [&](V2 q) { return sdf::Subtract(sdf::Circle(q, centre, 38), sdf::Circle(q, centre, 30)); },
            Hex("#5E3314"));
        for (int i = 0; i < 8; ++i) {
            // Steps of pi/4 spread eight spokes evenly over the full turn. Each is 36 px long, so
            // it ends inside the dark band (30 to 38) and joins it in the same colour; its rounded
            // end reaches 40.5, still well within the disc's 50.
            const V2 d = Rotate({0, -36}, i * kPi / 4);
            c.Fill(
                c.bounds(), [&](V2 q) { return sdf::Segment(q, centre, centre + d, 4.5f); }, Hex("#5E3314"));
        }
        // The hub goes on after the spokes because it hides the place where they all meet.
        Toon(
            c, {44, 44, 76, 76}, [&](V2 q) { return sdf::Circle(q, centre, 13); }, Hex("#F2B632"), 2.5f);
    });
}

// The carriage is one polygon, and the plank lines reuse its distance function, so a change to the
// outline carries over to them.
BakedSprite CannonCarriage() {
    return Make("Image_BoosterFx_Cannon_Carriage", 220, 110, [](Canvas& c) {
        auto carriage = [](V2 q) {
            return sdf::Polygon(q, {{14, 96}, {40, 30}, {120, 16}, {206, 44}, {206, 96}});
        };
        // The side profile: a sloping front, a raised middle and a flat base at y 96.
        Toon(c, {8, 10, 212, 102}, carriage, Hex("#B06A34"), 4);
        // Planks.
        for (float y : {52.0f, 74.0f})
            c.Fill(
                c.bounds(),
                [y, &carriage](V2 q) { return sdf::Intersect(carriage(q) + 6, std::fabs(q.y - y) - 1.5f); },
                Hex("#6E3A16"));
        // Bolts of radius 8 at y 86 cover y 78 to 94, which keeps them just above the polygon's
        // base at 96.
        for (float x : {60.0f, 170.0f})
            Toon(
                c, {x - 10, 76, x + 10, 96},
                [x](V2 q) {
                    return sdf::Circle(q, {x, 86}, 8);
                },
                Hex("#F2B632"), 2);
    });
}

// A shaded ball with a translucent highlight up and to the left of its centre.
BakedSprite CannonBall() {
    return Make("Image_BoosterFx_CannonBall", 80, 80, [](Canvas& c) {
        Toon(
            c, {8, 8, 72, 72},
            [](V2 q) {
                return sdf::Circle(q, {40, 40}, 30);
            },
            Hex("#3A4150"), 3.5f);
        c.Fill(
            c.bounds(),
            [](V2 q) {
                // The highlight's centre is about 15.6 px from the ball's, so its far edge is at
                // about 23.6, inside the radius of 30, and it never spills over the outline.
                return sdf::Circle(q, {30, 28}, 8);
            },
            Hex("#FFFFFF", 0.55f));
    });
}

// [SECTION] Bomb and blast ------------------------------------------------------------------------------

BakedSprite Bomb() {
    return Make("Image_BoosterFx_Bomb", 220, 240, [](Canvas& c) {
        // The body, its rim light and that light's cut-out are all placed from this point; the
        // cap, fuse, flame and star have fixed coordinates and must be moved by hand if it
        // changes.
        const V2 centre{104, 142};
        Toon(
            c, {12, 50, 196, 234}, [&](V2 q) { return sdf::Circle(q, centre, 88); }, Hex("#34406A"), 5);
        // The cap and its fuse, with a burning tip.
        Toon(
            c, {118, 34, 182, 88},
            [](V2 q) {
                // The box itself is axis-aligned. Turning the sample point by -0.6 radians about
                // the cap's centre tilts the drawn box by 0.6 the other way, and as a rotation
                // keeps lengths, the distance stays exact.
                return sdf::Box(Rotate(q - V2{150, 62}, -0.6f) + V2{150, 62}, {150, 62}, {26, 20}, 6);
            },
            Hex("#9AA3B5"), 3.5f);
        c.Fill(
            c.bounds(),
            [](V2 q) {
                // Two thick segments share the point {178, 26}, so their rounded ends overlap and
                // the bend shows no gap.
                float d = sdf::Segment(q, {164, 44}, {178, 26}, 5);
                return sdf::Union(d, sdf::Segment(q, {178, 26}, {196, 20}, 5));
            },
            Hex("#4A2A10"));
        c.Fill(
            c.bounds(),
            [](V2 q) {
                // The flame sits over the fuse's end, and its gradient reaches zero alpha at the
                // same radius of 16 as the circle, so no hard edge shows.
                return sdf::Circle(q, {198, 20}, 16);
            },
            Radial{{198, 20}, 16, {{0, Hex("#FFFFFF")}, {0.4f, Hex("#FFE14A")}, {1, Hex("#FF7A1A", 0)}}});
        // A face of sorts: a bright rim light and a star decal.
        c.Fill(
            c.bounds(),
            [&](V2 q) {
                // Negating a distance swaps inside and outside, so this keeps the part of the
                // first circle that the shifted one leaves bare: a crescent on the upper left,
                // about 18 px at its widest, the length of {14, 12}. Radius 80 holds it 8 px
                // inside the body's edge.
                return sdf::Intersect(sdf::Circle(q, centre, 80), -sdf::Circle(q, centre + V2{14, 12}, 80));
            },
            Hex("#8FA6FF", 0.55f));
        // A pen with no offset and a scale of 1 leaves the star's position and size in canvas
        // pixels, like the rest of this picture.
        StarShape(Pen{c, {0, 0}, 1}, {92, 150}, 30, Hex("#FFD23F"), 3);
    });
}

// The bomb's blast: a jagged burst, white at its heart, orange to red outwards.
BakedSprite BlastBurst() {
    return Make(
        "Image_BoosterFx_Blast", 320, 320,
        [](Canvas& c) {
            const V2 centre{160, 160};
            // Both outlines are worked out once, before the fills, since a shape function runs for
            // many sample points. The tips reach 150 and the rim below adds 4, so 154 stays within
            // the half canvas of 160.
            const auto outer = StarPoints(centre, 150, 96, 12, -kPi / 2);
            // Twelve tips are pi/6 apart, so a turn of pi/12 puts the inner star's tips in the
            // outer star's notches. At radius 110 they reach past the notches at 96, which makes
            // the burst look more jagged.
            const auto inner = StarPoints(centre, 110, 70, 12, -kPi / 2 + kPi / 12);
            // Taking 4 from the distance grows the star by 4 px. Painted first, only that margin
            // stays visible as a dark red rim.
            c.Fill(
                c.bounds(), [&](V2 q) { return sdf::Polygon(q, outer) - 4; }, Hex("#C41E1E"));
            c.Fill(
                c.bounds(), [&](V2 q) { return sdf::Polygon(q, outer); },
                Radial{centre, 150, {{0, Hex("#FFF3B0")}, {0.5f, Hex("#FFB21F")}, {1, Hex("#FF4B1F")}}});
            c.Fill(
                c.bounds(), [&](V2 q) { return sdf::Polygon(q, inner); },
                Radial{centre, 110, {{0, Hex("#FFFFFF")}, {0.55f, Hex("#FFF07A")}, {1, Hex("#FFB21F")}}});
        },
        0);
}

// [SECTION] Buffalo -------------------------------------------------------------------------------------

const Color kHide = Hex("#7A4A2A");
// Shared by the mane, tail, head and leg, so that the separately drawn parts match when they are
// put together.
const Color kHideDark = Hex("#4E2C17");

// The body faces right: a big shaggy hump over the shoulders, a lighter belly.
BakedSprite BuffaloBody() {
    return Make("Image_BoosterFx_Buffalo_Body", 260, 170, [](Canvas& c) {
        auto body = [](V2 q) {
            float d = sdf::Ellipse(q, {112, 100}, {92, 52});
            // The hump is joined with a wide blend of 20, so the back flows into the shoulders
            // without a crease.
            d = sdf::SmoothUnion(d, sdf::Ellipse(q, {170, 74}, {66, 60}), 20);
            return d;
        };
        Toon(c, {10, 10, 250, 160}, body, kHide, 4.5f);
        // The shaggy mane over the shoulders.
        auto mane = [](V2 q) {
            float d = sdf::Ellipse(q, {178, 66}, {58, 50});
            // Seven tufts along the top, at x 130 to 226 in steps of 16. The height alternates
            // between 26 for even i and 34 for odd i, giving a ragged crest; with a radius of 18
            // neighbours overlap, so no gaps open between them.
            for (int i = 0; i < 7; ++i)
                d = sdf::SmoothUnion(d, sdf::Circle(q, {130.0f + i * 16, 26.0f + (i % 2) * 8}, 18), 8);
            return d;
        };
        Toon(c, {100, 6, 240, 124}, mane, kHideDark, 3.5f, 0.5f);
        // The tail.
        c.Fill(
            c.bounds(),
            [](V2 q) {
                // The tail starts at the body's left edge and ends inside the tuft drawn next, in
                // the same flat colour, so neither joint shows.
                return sdf::Segment(q, {24, 84}, {10, 116}, 5);
            },
            kHideDark);
        c.Fill(
            c.bounds(),
            [](V2 q) {
                return sdf::Circle(q, {10, 120}, 9);
            },
            kHideDark);
    });
}

// The head faces right and down, with two pale horns curving up.
BakedSprite BuffaloHead() {
    return Make("Image_BoosterFx_Buffalo_Head", 150, 150, [](Canvas& c) {
        // One function serves both horns, with side as -1 for left and 1 for right. For side 1 the
        // root is {66, 46}, the bend {96, 32} and the tip {98, 10}; for side -1 they are {54, 46},
        // {24, 32} and {22, 10}. The radius drops from 9 to 5 past the bend, so the horn tapers.
        auto horn = [](V2 q, float side) {
            const V2 base{60 + side * 6, 46};
            float d = sdf::Segment(q, base, base + V2{side * 30, -14}, 9);
            return sdf::SmoothUnion(
                d, sdf::Segment(q, base + V2{side * 30, -14}, base + V2{side * 32, -36}, 5), 6);
        };
        // The horns are painted before the head, which then covers their roots at y 46, so they
        // seem to grow from behind the brow.
        Toon(
            c, {18, 6, 132, 70}, [&](V2 q) { return sdf::Union(horn(q, -1), horn(q, 1)); }, Hex("#F4E6C8"),
            3);
        auto head = [](V2 q) {
            float d = sdf::Ellipse(q, {68, 78}, {46, 40});
            return sdf::SmoothUnion(d, sdf::Ellipse(q, {98, 104}, {34, 28}), 14);
        };
        Toon(c, {18, 34, 138, 138}, head, kHideDark, 4);
        // Muzzle, nostril and a fierce eye.
        Toon(
            c, {76, 90, 136, 134},
            [](V2 q) {
                return sdf::Ellipse(q, {106, 112}, {26, 20});
            },
            Hex("#5C3A28"), 2.5f, 0.6f);
        c.Fill(
            c.bounds(),
            [](V2 q) {
                return sdf::Ellipse(q, {116, 110}, {5, 4});
            },
            Hex("#1A0E08"));
        c.Fill(
            c.bounds(),
            [](V2 q) {
                return sdf::Circle(q, {84, 72}, 9);
            },
            Hex("#FFFFFF"));
        c.Fill(
            c.bounds(),
            [](V2 q) {
                // The pupil is shifted 3 px right and 1 px down, so the eye looks the way the head
                // faces. Its far edge is about 8.2 px from the eye's centre, inside the white's
                // radius of 9.
                return sdf::Circle(q, {87, 73}, 5);
            },
            Hex("#1A0E08"));
        c.Fill(
            c.bounds(),
            [](V2 q) {
                // The brow slopes down towards the muzzle and is drawn last, since it has to cut
                // across the top of the white to give the scowl.
                return sdf::Segment(q, {72, 60}, {96, 66}, 3.5f);
            },
            Hex("#1A0E08"));
    });
}

// A rounded limb blended into a wider foot, with a flat dark hoof painted over the foot's lower
// part.
BakedSprite BuffaloLeg() {
    return Make(
        "Image_BoosterFx_Buffalo_Leg", 50, 100,
        [](Canvas& c) {
            Toon(
                c, {8, 4, 42, 96},
                [](V2 q) {
                    // The limb covers y 6 to 90 and the foot y 78 to 94, so they overlap by 12 px
                    // and the small blend only has to soften the step in width.
                    return sdf::SmoothUnion(sdf::Segment(q, {25, 18}, {25, 78}, 12),
                                            sdf::Box(q, {25, 86}, {13, 8}, 4), 4);
                },
                kHideDark, 3, 0.4f);
            c.Fill(
                c.bounds(),
                [](V2 q) {
                    return sdf::Box(q, {25, 90}, {12, 5}, 3);
                },
                Hex("#2A1A10"));
        },
        0);
}

// [SECTION] Paint bucket and paint ---------------------------------------------------------------------

// An upright tin pail with a wire handle; its paint and label are separate sprites in white.
BakedSprite BucketBody() {
    return Make("Image_BoosterFx_Bucket_Body", 180, 200, [](Canvas& c) {
        // The handle is an 8 px wide elliptical ring whose top is at y 10. It must come first: the
        // pail, painted from y 62 down, hides most of its lower half and leaves the arc above the
        // rim.
        c.Fill(
            c.bounds(),
            [](V2 q) {
                return sdf::Subtract(sdf::Ellipse(q, {90, 70}, {74, 60}),
                                     sdf::Ellipse(q, {90, 70}, {66, 52}));
            },
            Hex("#5C6678"));
        // The pail narrows from 136 px at the top to 100 at the bottom. The same four corners are
        // repeated for the hoops below and for the band in BucketPaint, so all three must change
        // together.
        auto pail = [](V2 q) { return sdf::Polygon(q, {{22, 62}, {158, 62}, {140, 186}, {40, 186}}); };
        Toon(c, {16, 56, 164, 192}, pail, Hex("#C9D2E0"), 4);
        for (float y : {92.0f, 160.0f})
            c.Fill(
                c.bounds(),
                [y](V2 q) {
                    // The bar runs from x 10 to 170, wider than the pail, and the intersection
                    // trims it to the slanting sides at whatever height it lies.
                    return sdf::Intersect(sdf::Box(q, {90, y}, {80, 3}, 1),
                                          sdf::Polygon(q, {{22, 62}, {158, 62}, {140, 186}, {40, 186}}));
                },
                Hex("#8A95A8"));
        // The open rim.
        Toon(
            c, {16, 48, 164, 80},
            [](V2 q) {
                // Centred on the pail's straight top edge at y 62 and 2 px wider on each side, so
                // the ellipse hides that edge and its corners.
                return sdf::Ellipse(q, {90, 62}, {70, 14});
            },
            Hex("#E6ECF5"), 3, 0.3f);
    });
}

// The paint in the pail and the band around it, drawn in white for the overlay to tint.
BakedSprite BucketPaint() {
    return Make(
        "Image_BoosterFx_Bucket_Paint", 180, 200,
        [](Canvas& c) {
            c.Fill(
                c.bounds(),
                [](V2 q) {
                    // Same centre as the pail's rim but 8 px narrower and 4 px flatter on each
                    // side, so a border of tin stays visible around the paint. The gradient spans
                    // exactly the ellipse's height, y 52 to 72.
                    return sdf::Ellipse(q, {90, 62}, {62, 10});
                },
                Linear{{0, 52}, {0, 72}, {{0, Hex("#FFFFFF")}, {1, Hex("#D6D6D6")}}});
            // Drips over the rim and a painted band.
            for (float x : {46.0f, 84.0f, 124.0f})
                c.Fill(
                    c.bounds(),
                    [x](V2 q) {
                        // The remainder of x by 20 varies the drip length without a table: 46
                        // gives 6, while 84 and 124 give 4. The drops therefore end at y 106, 104
                        // and 104, just reaching the painted band that starts at 104.
                        return sdf::SmoothUnion(sdf::Segment(q, {x, 66}, {x, 88 + std::fmod(x, 20.0f)}, 6),
                                                sdf::Circle(q, {x, 92 + std::fmod(x, 20.0f)}, 8), 4);
                    },
                    Hex("#F2F2F2"));
            c.Fill(
                c.bounds(),
                [](V2 q) {
                    // The band covers y 104 to 144, between the pail's hoops at 92 and 160, and is
                    // clipped to the pail's outline so that it follows the slanting sides.
                    return sdf::Intersect(sdf::Box(q, {90, 124}, {80, 20}, 2),
                                          sdf::Polygon(q, {{22, 62}, {158, 62}, {140, 186}, {40, 186}}));
                },
                Linear{{0, 104}, {0, 144}, {{0, Hex("#FFFFFF")}, {1, Hex("#C8C8C8")}}});
        },
        0);
}

// The pail on its side after the landing, mouth to the right.
BakedSprite BucketDown() {
    return Make("Image_BoosterFx_Bucket_Down", 220, 160, [](Canvas& c) {
        // The mouth is the long edge at x 158, 130 px high, and the base the short one at x 30, 96
        // px high. The hoops below repeat these corners and must stay in step with them.
        auto pail = [](V2 q) { return sdf::Polygon(q, {{30, 32}, {158, 16}, {158, 146}, {30, 128}}); };
        Toon(c, {24, 10, 166, 152}, pail, Hex("#C9D2E0"), 4);
        for (float x : {62.0f, 120.0f})
            c.Fill(
                c.bounds(),
                [x](V2 q) {
                    return sdf::Intersect(sdf::Box(q, {x, 80}, {3, 70}, 1),
                                          sdf::Polygon(q, {{30, 32}, {158, 16}, {158, 146}, {30, 128}}));
                },
                Hex("#8A95A8"));
        Toon(
            c, {144, 10, 178, 152},
            [](V2 q) {
                // The ellipse is centred on the mouth edge, halfway between y 16 and 146, and
                // reaches 3 px beyond each end to cover the corners. Its dark fill reads as the
                // pail's inside.
                return sdf::Ellipse(q, {160, 81}, {14, 68});
            },
            Hex("#5C6678"), 3, 0.2f);
    });
}

// Paint pouring out of the tipped pail, white.
BakedSprite BucketSpill() {
    return Make(
        "Image_BoosterFx_Bucket_Spill", 220, 160,
        [](Canvas& c) {
            auto spill = [](V2 q) {
                // The paint starts as an ellipse with the centre of BucketDown's mouth, 4 px
                // narrower and 8 px shorter on each side, so the dark inside still shows around it
                // when the two are laid together.
                float d = sdf::Ellipse(q, {160, 81}, {10, 60});
                // The wide blend of 18 pulls the puddle and the mouth into one stream; the last
                // drop gets only 8, so it stays a distinct bulge.
                d = sdf::SmoothUnion(d, sdf::Ellipse(q, {186, 128}, {30, 20}), 18);
                d = sdf::SmoothUnion(d, sdf::Circle(q, {210, 140}, 10), 8);
                return d;
            };
            // The same shape grown by 3 px is painted underneath in grey, which leaves a shaded
            // rim around the white.
            c.Fill(
                c.bounds(), [&](V2 q) { return spill(q) - 3; }, Hex("#A8A8A8"));
            c.Fill(c.bounds(), spill, Linear{{0, 20}, {0, 150}, {{0, Hex("#FFFFFF")}, {1, Hex("#D8D8D8")}}});
        },
        0);
}

// A splat of paint: a round body with splashes thrown out around it, white with a soft shine.
BakedSprite PaintBlot() {
    return Make(
        "Image_BoosterFx_PaintBlot", 256, 256,
        [](Canvas& c) {
            const V2 centre{128, 128};
            auto blot = [&](V2 q) {
                float d = sdf::Circle(q, centre, 62);
                for (int i = 0; i < 9; ++i) {
                    // Nine arms stand 40 degrees apart, each nudged by up to 0.3 radians. The
                    // offsets are sines of the index rather than random numbers, so the splat
                    // comes out the same on every run.
                    const float a = i * 2 * kPi / 9 + 0.3f * std::sin(i * 1.7f);
                    // Arm length varies between 52 and 88. The farthest splash belongs to i = 6:
                    // about 87 + 26 + 9 = 122 px from the centre, or 125 with the grey rim, within
                    // the half canvas of 128. Raise these numbers only with that limit in mind.
                    const float r = 70 + 18 * std::sin(i * 2.3f);
                    const V2 dir{std::cos(a), std::sin(a)};
                    d = sdf::SmoothUnion(
                        d, sdf::Segment(q, centre, centre + dir * r, 14 + 4 * std::sin(i * 3.1f)), 16);
                    // A plain union adds no blend here, so the splash stays round, while the arm
                    // above melts into the body with a blend of 16.
                    d = sdf::Union(d, sdf::Circle(q, centre + dir * (r + 26), 9 + 4 * std::cos(i * 1.3f)));
                }
                return d;
            };
            c.Fill(
                c.bounds(), [&](V2 q) { return blot(q) - 3; }, Hex("#B4B4B4"));
            c.Fill(c.bounds(), blot,
                   Radial{centre, 120, {{0, Hex("#FFFFFF")}, {0.7f, Hex("#F0F0F0")}, {1, Hex("#D0D0D0")}}});
            c.Fill(
                c.bounds(),
                [&](V2 q) {
                    return sdf::Ellipse(q, centre + V2{-20, -24}, {24, 14});
                },
                Hex("#FFFFFF", 0.7f));
        },
        0);
}

BakedSprite PaintDrop() {
    return Make(
        "Image_BoosterFx_PaintDrop", 48, 48,
        [](Canvas& c) {
            auto drop = [](V2 q) {
                // A small circle above a large one, with a blend of 10 that fills the neck between
                // them and makes a teardrop.
                return sdf::SmoothUnion(sdf::Circle(q, {24, 28}, 14), sdf::Circle(q, {24, 12}, 4), 10);
            };
            c.Fill(
                c.bounds(), [&](V2 q) { return drop(q) - 2; }, Hex("#B4B4B4"));
            c.Fill(c.bounds(), drop, Hex("#FFFFFF"));
            c.Fill(
                c.bounds(),
                [](V2 q) {
                    return sdf::Circle(q, {19, 24}, 4);
                },
                Hex("#FFFFFF", 0.9f));
        },
        0);
}

// [SECTION] Smoke, glow, spark and ring -----------------------------------------------------------------

BakedSprite Smoke() {
    return Make(
        "Image_BoosterFx_Smoke", 128, 128,
        [](Canvas& c) {
            auto cloud = [](V2 q) {
                float d = sdf::Circle(q, {64, 70}, 34);
                d = sdf::SmoothUnion(d, sdf::Circle(q, {40, 64}, 24), 12);
                d = sdf::SmoothUnion(d, sdf::Circle(q, {88, 62}, 26), 12);
                // The fourth puff sits on top of the three lower ones. Each is blended by 12 into
                // the result so far, which rounds the creases but keeps the lumps.
                return sdf::SmoothUnion(d, sdf::Circle(q, {62, 40}, 24), 12);
            };
            // The gradient is centred up and to the left of the cloud's middle, so the lower right
            // looks shaded. Its radius of 70 exceeds the farthest puff edge, about 59 px away, so
            // alpha stays above 0.6 and the outline remains visible.
            c.Fill(
                c.bounds(), cloud,
                Radial{
                    {58, 48},
                    70,
                    {{0, Hex("#FFFFFF", 0.95f)}, {0.7f, Hex("#E4E4E4", 0.85f)}, {1, Hex("#BDBDBD", 0.6f)}}});
        },
        0);
}

// A round falloff in white. Circle and gradient share the radius 62, so alpha is zero where the
// shape ends, 2 px short of the canvas edge.
BakedSprite Glow() {
    return Make(
        "Image_BoosterFx_Glow", 128, 128,
        [](Canvas& c) {
            c.Fill(
                c.bounds(),
                [](V2 q) {
                    return sdf::Circle(q, {64, 64}, 62);
                },
                Radial{{64, 64},
                       62,
                       {{0, Hex("#FFFFFF", 1)}, {0.25f, Hex("#FFFFFF", 0.75f)}, {1, Hex("#FFFFFF", 0)}}});
        },
        0);
}

BakedSprite Spark() {
    return Make(
        "Image_BoosterFx_Spark", 64, 64,
        [](Canvas& c) {
            c.Fill(
                c.bounds(),
                [](V2 q) {
                    return sdf::Circle(q, {32, 32}, 30);
                },
                Radial{{32, 32}, 30, {{0, Hex("#FFFFFF", 0.8f)}, {1, Hex("#FFFFFF", 0)}}});
            c.Fill(
                c.bounds(),
                [](V2 q) {
                    // Four thin points, 28 px long with notches at 6, laid over the halo so the
                    // star stays solid white while the glow fades out just beyond its tips.
                    return sdf::Polygon(q, StarPoints({32, 32}, 28, 6, 4));
                },
                Hex("#FFFFFF"));
        },
        0);
}

// A band of light whose opacity is computed for each point instead of taken from gradient stops,
// so that it fades equally inwards and outwards.
BakedSprite Ring() {
    return Make(
        "Image_BoosterFx_Ring", 192, 192,
        [](Canvas& c) {
            const V2 centre{96, 96};
            // The distance to the circle of radius 78, less 12, is negative between radius 66 and
            // 90. That is the band, and it ends 6 px inside the canvas.
            c.Fill(
                c.bounds(), [&](V2 q) { return std::fabs(Len(q - centre) - 78) - 12; },
                [&](V2 q) {
                    const float t = std::fabs(Len(q - centre) - 78) / 12;
                    // Opacity is 1 on the middle line, 0.75 at radius 84 (t = 0.5) and 0 at 90.
                    // The clamp matters for a point just outside the band, where t exceeds 1 and
                    // the result would be negative.
                    return Hex("#FFFFFF", std::clamp(1 - t * t, 0.0f, 1.0f));
                });
        },
        0);
}

}  // namespace

// [SECTION] Jobs ----------------------------------------------------------------------------------------

Jobs BoosterFxJobs() {
    // The functions themselves are the jobs, so nothing is drawn until a job is called. They are
    // local to this file, so a new picture has to be added here to be baked.
    return {CannonBarrel, CannonWheel, CannonCarriage, CannonBall,  Bomb,       BlastBurst,  BuffaloBody,
            BuffaloHead,  BuffaloLeg,  BucketBody,     BucketPaint, BucketDown, BucketSpill, PaintBlot,
            PaintDrop,    Smoke,       Glow,           Spark,       Ring};
}

}  // namespace bake
