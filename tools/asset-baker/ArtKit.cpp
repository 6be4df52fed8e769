// The interface kit every screen is built from (group "Local_Common", atlas "Atlas_Local_Kit"): panels
// and popups with a two-tone rim, a ribbon and a header plate for titles, glossy pill buttons in their
// roles and states, pill counters, progress bars and the icons the counters carry. The names come from
// the game's own list (presentation/common/KitSprites.h), so a sprite the screens ask for cannot be
// left out here.
//
// Index of this file:
//   [SECTION] Helpers
//   [SECTION] Panels, ribbon and header plate
//   [SECTION] Buttons
//   [SECTION] Counters, bars and icons
#include <cmath>

#include "Art.h"
#include "Kit.h"
#include "services/assets/KitSprites.h"

namespace bake {

// [SECTION] Helpers -----------------------------------------------------------------------------------------
namespace {

using app::KitButtonRole;
using app::KitButtonState;
using app::KitSprites;

// The deep blue-violet of the kit's dark lines.
const Color kInk = Hex("#1B1242");

BakedSprite Sprite(const std::string& name, int w, int h, const std::function<void(Canvas&)>& draw,
                   float shadowDrop, float shadowBlur, float shadowAlpha = 0.45f) {
    Canvas c(w, h);
    if (shadowDrop > 0 || shadowBlur > 0)
        Shadowed(c, draw, {0, shadowDrop}, shadowBlur, shadowAlpha);
    else
        draw(c);
    return {name, std::move(c)};
}

// A rounded box's distance function.
auto RoundBox(V2 centre, V2 half, float radius) {
    return [=](V2 q) { return sdf::Box(q, centre, half, radius); };
}

// The kit's frame: a dark outer line, a band of `band` (its own gradient, top to bottom), a light inner
// line and the inside with a soft vertical gradient. Sizes in pixels from the outside in.
struct Frame {
    Box box;           // outer edge
    float radius;      // of the outer edge
    float outer = 5;   // dark line
    float band = 0;    // coloured band between the lines (0: none)
    float inner = 3;   // light line
    Color ink = kInk;  // the dark line
    Color bandTop{}, bandBottom{};
    Color light{};  // the light line
    Color insideTop{}, insideBottom{};
};

void DrawFrame(Canvas& c, const Frame& f) {
    V2 centre{(f.box.x0 + f.box.x1) / 2, (f.box.y0 + f.box.y1) / 2};
    V2 half{(f.box.x1 - f.box.x0) / 2, (f.box.y1 - f.box.y0) / 2};
    auto at = [&](float inset) {
        return RoundBox(centre, {half.x - inset, half.y - inset}, std::max(2.0f, f.radius - inset));
    };
    c.Fill(f.box, at(0), f.ink);
    float in = f.outer;
    if (f.band > 0) {
        c.Fill(f.box, at(in),
               Linear{{0, f.box.y0},
                      {0, f.box.y1},
                      {{0, f.bandTop}, {0.55f, Mix(f.bandTop, f.bandBottom, 0.5f)}, {1, f.bandBottom}}});
        // The band's own bevel: a lighter top edge.
        c.Fill(
            f.box,
            [&](V2 q) {
                return sdf::Intersect(at(in)(q), -at(in + 2.5f)(q + V2{0, 2.5f}));
            },
            Alpha(Hex("#FFFFFF"), 0.35f));
        in += f.band;
        // A thin dark line where the band meets the light line, so the two tones read apart.
        c.Fill(f.box, at(in - 1.5f), Shade(f.bandBottom, -0.45f));
    }
    c.Fill(f.box, at(in), f.light);
    in += f.inner;
    Box inside{f.box.x0 + in, f.box.y0 + in, f.box.x1 - in, f.box.y1 - in};
    c.Fill(f.box, at(in), Linear{{0, inside.y0}, {0, inside.y1}, {{0, f.insideTop}, {1, f.insideBottom}}});
    // A soft sheen along the top of the inside.
    c.Fill(
        f.box,
        [&](V2 q) {
            return sdf::Intersect(at(in)(q),
                                  q.y - (inside.y0 + std::min(40.0f, (inside.y1 - inside.y0) * 0.3f)));
        },
        Linear{{0, inside.y0},
               {0, inside.y0 + 40},
               {{0, Alpha(Hex("#FFFFFF"), 0.22f)}, {1, Alpha(Hex("#FFFFFF"), 0)}}});
}

// [SECTION] Panels, ribbon and header plate -----------------------------------------------------------------

BakedSprite Panel() {
    // The dark panel of lists and boards over the night sky: blue-violet inside, lilac inner line.
    return Nine(Sprite(
                    KitSprites::Panel, 256, 256,
                    [](Canvas& c) {
                        Frame f{{8, 6, 248, 242}, 46};
                        f.outer = 5;
                        f.inner = 4;
                        f.light = Hex("#9FA8FF");
                        f.insideTop = Hex("#5A4BD6");
                        f.insideBottom = Hex("#33287F");
                        DrawFrame(c, f);
                    },
                    7, 8),
                80, 80, 80, 80);
}

BakedSprite Popup() {
    // The popup: a blue frame band between a dark line and a light line, around a warm cream inside.
    return Nine(Sprite(
                    KitSprites::Popup, 256, 256,
                    [](Canvas& c) {
                        Frame f{{8, 6, 248, 242}, 50};
                        f.outer = 5;
                        f.band = 16;
                        f.inner = 4;
                        f.bandTop = Hex("#5CB8FF");
                        f.bandBottom = Hex("#2A6FE0");
                        f.light = Hex("#E6F4FF");
                        f.insideTop = Hex("#FFF9EC");
                        f.insideBottom = Hex("#FFE3B8");
                        DrawFrame(c, f);
                    },
                    9, 10),
                88, 88, 88, 88);
}

BakedSprite Inset() {
    // A sunken well inside a panel (rows, counters' slots): darker, lit from below.
    return Nine(
        Sprite(
            KitSprites::Inset, 128, 128,
            [](Canvas& c) {
                V2 pc{64, 64};
                c.Fill(c.bounds(), RoundBox(pc, {60, 60}, 26), Alpha(Hex("#FFFFFF"), 0.35f));
                c.Fill(c.bounds(), RoundBox(pc + V2{0, -1.5f}, {60, 58.5f}, 26), Hex("#140C36", 0.9f));
                c.Fill(c.bounds(), RoundBox(pc + V2{0, 2}, {57, 55}, 23),
                       Linear{{0, 8}, {0, 120}, {{0, Hex("#1E1550", 0.9f)}, {1, Hex("#30257A", 0.9f)}}});
            },
            0, 0),
        40, 40, 40, 40);
}

BakedSprite Ribbon() {
    // A red title ribbon with folded tails; the middle stretches sideways.
    return Nine(
        Sprite(
            KitSprites::Ribbon, 560, 176,
            [](Canvas& c) {
                const Color red = Hex("#E52533");
                for (float side : {-1.0f, 1.0f}) {
                    const float x = 280;
                    auto tail = std::vector<V2>{{x + side * 214, 62},
                                                {x + side * 270, 62},
                                                {x + side * 242, 104},
                                                {x + side * 270, 146},
                                                {x + side * 214, 146}};
                    c.Fill(
                        PolygonBox(tail), [&](V2 q) { return sdf::Polygon(q, tail) - 4; }, kInk);
                    c.Fill(
                        PolygonBox(tail), [&](V2 q) { return sdf::Polygon(q, tail); },
                        Linear{{0, 62}, {0, 146}, {{0, Shade(red, -0.2f)}, {1, Shade(red, -0.45f)}}});
                    // The fold: a dark triangle where the tail tucks under the band.
                    auto fold =
                        std::vector<V2>{{x + side * 214, 128}, {x + side * 236, 146}, {x + side * 214, 146}};
                    c.Fill(
                        PolygonBox(fold), [&](V2 q) { return sdf::Polygon(q, fold); }, Shade(red, -0.7f));
                }
                Frame f{{40, 20, 520, 132}, 18};
                f.outer = 5;
                f.inner = 3;
                f.light = Hex("#FF9A9F");
                f.insideTop = Hex("#FF5A63");
                f.insideBottom = Hex("#C4101F");
                DrawFrame(c, f);
                // Stitching along both edges.
                for (float y : {36.0f, 116.0f})
                    for (int i = 0; i < 26; ++i) {
                        float x = 64 + i * 17.0f;
                        c.Fill({x, y - 2, x + 9, y + 2}, RoundBox({x + 4.5f, y}, {4.5f, 1.5f}, 1.5f),
                               Alpha(Hex("#FFFFFF"), 0.45f));
                    }
            },
            6, 6),
        250, 40, 250, 40);
}

BakedSprite HeaderPlate() {
    // A gold plate that sits on a panel's top edge and carries its title.
    return Nine(Sprite(
                    KitSprites::HeaderPlate, 400, 140,
                    [](Canvas& c) {
                        Frame f{{12, 8, 388, 124}, 40};
                        f.outer = 5;
                        f.band = 8;
                        f.inner = 3;
                        f.bandTop = Hex("#FFE27A");
                        f.bandBottom = Hex("#D98A00");
                        f.light = Hex("#FFF6C8");
                        f.insideTop = Hex("#FFD23F");
                        f.insideBottom = Hex("#FF9A1F");
                        DrawFrame(c, f);
                    },
                    5, 6),
                70, 64, 70, 64);
}

BakedSprite Backdrop() {
    // The blue-violet night: darker at the foot, a soft glow high in the middle and a fainter one low
    // on the left, so a stretched screen of it never reads as one flat colour.
    Canvas c(270, 480);
    c.Fill(
        c.bounds(), [](V2) { return -10.0f; },
        Linear{{0, 0}, {0, 480}, {{0, Hex("#4331B0")}, {0.55f, Hex("#2A1E86")}, {1, Hex("#130C44")}}});
    c.Fill(
        c.bounds(), [](V2) { return -10.0f; },
        Radial{{135, 150},
               230,
               {{0, Hex("#8E7CFF", 0.45f)}, {0.6f, Hex("#6A58E8", 0.12f)}, {1, Hex("#6A58E8", 0)}}});
    c.Fill(
        c.bounds(), [](V2) { return -10.0f; },
        Radial{{40, 420}, 160, {{0, Hex("#3FA9FF", 0.18f)}, {1, Hex("#3FA9FF", 0)}}});
    return {KitSprites::Backdrop, std::move(c)};
}

// [SECTION] Buttons -----------------------------------------------------------------------------------------

// The pill: a dark outline, a darker bottom edge (the lip) and the glossy face above it. Pressed, the
// face is one step darker and sits 3 pixels lower on a thinner lip; disabled, it is greyed and flat.
BakedSprite ButtonSprite(KitButtonRole role, KitButtonState state) {
    const int w = KitSprites::kButtonWidth, h = KitSprites::kButtonHeight;
    const Color roleColour = Hex(KitSprites::RoleColour(role));
    Color col = roleColour;
    if (state == KitButtonState::Pressed)
        col = Shade(col, -0.16f);
    if (state == KitButtonState::Disabled)
        col = Mix(Hex("#A3AAB8"), roleColour, 0.12f);
    const bool pressed = state == KitButtonState::Pressed;
    const float top = KitSprites::kButtonFaceTop + (pressed ? KitSprites::kButtonPressDrop : 0);
    const float bottom =
        static_cast<float>(h - KitSprites::kButtonFaceBottom) + (pressed ? KitSprites::kButtonPressDrop : 0);
    const float lipBottom = static_cast<float>(h - KitSprites::kButtonLipBottom);
    return Nine(
        Sprite(
            KitSprites::Button(role, state), w, h,
            [&](Canvas& c) {
                const float x0 = 10, x1 = static_cast<float>(w) - 10;
                const float bodyTop = static_cast<float>(KitSprites::kButtonFaceTop);
                // Outline round the whole body, then the lip under the face.
                Box body{x0, bodyTop, x1, lipBottom};
                V2 bc{(x0 + x1) / 2, (body.y0 + body.y1) / 2};
                V2 bh{(x1 - x0) / 2, (body.y1 - body.y0) / 2};
                c.Fill(Grow(body, 5), RoundBox(bc, bh + V2{5, 5}, bh.y + 5), kInk);
                c.Fill(body, RoundBox(bc, bh, bh.y),
                       Linear{{0, body.y0}, {0, body.y1}, {{0, Shade(col, -0.3f)}, {1, Shade(col, -0.55f)}}});
                // The face.
                Box face{x0, top, x1, bottom};
                V2 fc{(x0 + x1) / 2, (top + bottom) / 2};
                V2 fh{(x1 - x0) / 2, (bottom - top) / 2};
                auto faceShape = RoundBox(fc, fh, fh.y);
                c.Fill(face, faceShape,
                       Linear{{0, top},
                              {0, bottom},
                              {{0, Shade(col, 0.32f)}, {0.45f, col}, {1, Shade(col, -0.12f)}}});
                // The bevel: a light rim just inside the face's top, a darker one at its bottom.
                c.Fill(
                    face,
                    [&](V2 q) {
                        return sdf::Intersect(faceShape(q), -faceShape(q + V2{0, 4}));
                    },
                    Alpha(Hex("#FFFFFF"), state == KitButtonState::Disabled ? 0.25f : 0.55f));
                c.Fill(
                    face,
                    [&](V2 q) {
                        return sdf::Intersect(faceShape(q), -faceShape(q - V2{0, 4}));
                    },
                    Alpha(Shade(col, -0.5f), 0.5f));
                // The gloss: a soft white pill over the upper half.
                if (state != KitButtonState::Disabled) {
                    const float gh = (bottom - top) * 0.24f;
                    V2 gc{fc.x, top + (bottom - top) * 0.3f};
                    V2 ghalf{fh.x - fh.y * 0.55f, gh};
                    c.Fill(face, RoundBox(gc, ghalf, gh),
                           Linear{{0, gc.y - gh},
                                  {0, gc.y + gh},
                                  {{0, Alpha(Hex("#FFFFFF"), pressed ? 0.45f : 0.62f)},
                                   {1, Alpha(Hex("#FFFFFF"), 0.06f)}}});
                    // A spark of light on the upper left.
                    V2 spark{x0 + fh.y * 0.7f, top + (bottom - top) * 0.3f};
                    c.Fill(
                        face,
                        [&](V2 q) {
                            return sdf::Ellipse(q, spark, {9, 6});
                        },
                        Alpha(Hex("#FFFFFF"), 0.8f));
                }
            },
            pressed ? 2.0f : 4.0f, 5),
        KitSprites::kButtonSlice, KitSprites::kButtonSlice, KitSprites::kButtonSlice,
        KitSprites::kButtonSlice);
}

// [SECTION] Counters, bars and icons ------------------------------------------------------------------------

BakedSprite Counter() {
    // The pill behind a number: dark, with the kit's two-tone rim; the icon overlaps its left cap.
    return Nine(Sprite(
                    KitSprites::Counter, 240, 96,
                    [](Canvas& c) {
                        Frame f{{6, 8, 234, 86}, 39};
                        f.outer = 4;
                        f.inner = 3;
                        f.light = Hex("#8C96FF");
                        f.insideTop = Hex("#1C1448");
                        f.insideBottom = Hex("#3A2F86");
                        DrawFrame(c, f);
                    },
                    3, 4),
                48, 44, 48, 44);
}

BakedSprite BarTrack() {
    // The dark track of a progress bar, with a rim.
    return Nine(Sprite(
                    KitSprites::BarTrack, 160, 64,
                    [](Canvas& c) {
                        Frame f{{6, 6, 154, 58}, 26};
                        f.outer = 4;
                        f.inner = 2;
                        f.light = Hex("#8C7CFF");
                        f.insideTop = Hex("#100A2A");
                        f.insideBottom = Hex("#2E2466");
                        DrawFrame(c, f);
                    },
                    2, 3),
                30, 30, 30, 30);
}

BakedSprite BarFill(const std::string& colourName, const char* hex) {
    // The bright fill: its own gradient, a darker bottom edge and a white highlight stripe.
    return Nine(
        Sprite(
            KitSprites::BarFill(colourName), 120, 40,
            [hex](Canvas& c) {
                Color col = Hex(hex);
                V2 pc{60, 20};
                c.Fill(c.bounds(), RoundBox(pc, {58, 18}, 18), Shade(col, -0.35f));
                c.Fill(
                    c.bounds(), RoundBox(pc + V2{0, -2}, {58, 16}, 16),
                    Linear{{0, 2}, {0, 34}, {{0, Shade(col, 0.35f)}, {0.5f, col}, {1, Shade(col, -0.1f)}}});
                c.Fill(c.bounds(), RoundBox({60, 11}, {46, 4}, 4),
                       Linear{{0, 7},
                              {0, 15},
                              {{0, Alpha(Hex("#FFFFFF"), 0.85f)}, {1, Alpha(Hex("#FFFFFF"), 0.35f)}}});
            },
            0, 0),
        20, 16, 20, 16);
}

BakedSprite KitIcon(const std::string& name, int px, const std::function<void(const Pen&)>& draw) {
    return Sprite(
        name, px, px, [&](Canvas& c) { draw(Fit(c, 100, px * 0.04f)); }, px * 0.03f, px * 0.03f, 0.4f);
}

}  // namespace

Jobs KitJobs() {
    Jobs jobs;
    jobs.push_back(Panel);
    jobs.push_back(Popup);
    jobs.push_back(Inset);
    jobs.push_back(Ribbon);
    jobs.push_back(HeaderPlate);
    jobs.push_back(Backdrop);
    for (KitButtonRole role : KitSprites::kRoles)
        for (KitButtonState state : KitSprites::kStates)
            jobs.push_back([role, state] { return ButtonSprite(role, state); });
    jobs.push_back(Counter);
    jobs.push_back(BarTrack);
    for (auto [n, hex] : KitSprites::kBarColours)
        jobs.push_back([n = std::string(n), hex = hex] { return BarFill(n, hex); });
    const int icon = KitSprites::kIconSize;
    jobs.push_back([icon] {
        return KitIcon(KitSprites::IconCoin, icon, [](const Pen& p) { Coin(p, {50, 50}, 46); });
    });
    jobs.push_back([icon] {
        return KitIcon(KitSprites::IconEnergy, icon, [](const Pen& p) {
            Bolt(p, {50, 50}, 96, Hex("#FFD23F"));
        });
    });
    jobs.push_back([icon] {
        return KitIcon(KitSprites::IconTrophy, icon, [](const Pen& p) { Trophy(p, {50, 52}, 92); });
    });
    jobs.push_back([icon] {
        return KitIcon(KitSprites::IconStar, icon, [](const Pen& p) {
            StarShape(p, {50, 52}, 46, Hex("#FFD23F"), 4);
        });
    });
    jobs.push_back([icon] {
        return KitIcon(KitSprites::IconHeart, icon, [](const Pen& p) {
            Heart(p, {50, 52}, 90, Hex("#E52533"));
        });
    });
    jobs.push_back([icon] {
        return KitIcon(KitSprites::IconGem, icon, [](const Pen& p) { Gem(p, {50, 50}, 90, Hex("#3FA9FF")); });
    });
    return jobs;
}

}  // namespace bake
