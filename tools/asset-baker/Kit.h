#pragma once
// The house style every baked sprite shares: bright fills with a light-to-dark vertical gradient, a
// dark outline of the fill's own hue, a soft gloss on the upper half and a soft drop shadow. Shapes
// are drawn in design units through a Pen, so one recipe serves every size.
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "GroupWriter.h"

namespace bake {

// Draws in design units: (0, 0) is the top-left of the design box, `s` pixels per unit.
struct Pen {
    Canvas& c;
    V2 o{0, 0};
    float s = 1;
    V2 P(float x, float y) const { return {o.x + x * s, o.y + y * s}; }
    V2 P(V2 u) const { return P(u.x, u.y); }
    float L(float v) const { return v * s; }
    Box B(float x0, float y0, float x1, float y1) const {
        return {o.x + x0 * s, o.y + y0 * s, o.x + x1 * s, o.y + y1 * s};
    }
    std::vector<V2> Pts(std::initializer_list<V2> units) const {
        std::vector<V2> out;
        for (V2 u : units)
            out.push_back(P(u));
        return out;
    }
};

// A pen that fits a design box of `units` × `units` into the canvas with a margin in pixels.
inline Pen Fit(Canvas& c, float units, float margin = 0) {
    float side = std::min(c.w(), c.h()) - 2 * margin;
    float s = side / units;
    return Pen{c, {(c.w() - units * s) / 2, (c.h() - units * s) / 2}, s};
}

inline Box Grow(Box b, float by) {
    return {b.x0 - by, b.y0 - by, b.x1 + by, b.y1 + by};
}
Box PolygonBox(const std::vector<V2>& pts);

// The shape in the house style. `outline` in pixels; gloss 0 turns the highlight off.
template <class Sdf>
void Toon(Canvas& c, Box bb, Sdf&& shape, Color base, float outline, float gloss = 1.0f) {
    if (outline > 0)
        c.Fill(
            Grow(bb, outline), [&](V2 p) { return shape(p) - outline; }, Shade(base, -0.55f));
    Linear body{{0, bb.y0}, {0, bb.y1}, {{0, Shade(base, 0.28f)}, {0.45f, base}, {1, Shade(base, -0.22f)}}};
    c.Fill(bb, shape, body);
    if (gloss > 0) {
        float h = bb.y1 - bb.y0, w = bb.x1 - bb.x0;
        float inset = std::max(1.5f, std::min(w, h) * 0.07f);
        V2 ec{(bb.x0 + bb.x1) / 2, bb.y0 + h * 0.28f};
        V2 er{w * 0.42f, h * 0.26f};
        Linear shine{{0, bb.y0},
                     {0, bb.y0 + h * 0.55f},
                     {{0, Alpha(Hex("#FFFFFF"), 0.65f * gloss)}, {1, Alpha(Hex("#FFFFFF"), 0.0f)}}};
        c.Fill(
            bb, [&](V2 p) { return sdf::Intersect(shape(p) + inset, sdf::Ellipse(p, ec, er)); }, shine);
    }
}

// Draws with `draw` on a layer, then puts a soft shadow of it (offset, blurred) and the layer itself.
void Shadowed(Canvas& dst, const std::function<void(Canvas&)>& draw, V2 offset, float blur,
              float alpha = 0.35f);
// A soft glow of colour around what `draw` paints.
void Glowing(Canvas& dst, const std::function<void(Canvas&)>& draw, Color glow, float blur);

// Common pieces many sprites share.
void Coin(const Pen& p, V2 c, float r);
void Bolt(const Pen& p, V2 c, float size, Color fill);
void StarShape(const Pen& p, V2 c, float r, Color fill, float outline = 3);
void Sparkle(const Pen& p, V2 c, float r, Color color = Hex("#FFFFFF"));
void Trophy(const Pen& p, V2 c, float size);
void Carrot(const Pen& p, V2 c, float size, float angle = -0.6f);
void Heart(const Pen& p, V2 c, float size, Color fill);
void Gem(const Pen& p, V2 c, float size, Color fill);
void Lock(const Pen& p, V2 c, float size);
void Check(const Pen& p, V2 c, float size, Color fill = Hex("#3DDC4A"));
void Crown(const Pen& p, V2 c, float size, Color fill = Hex("#FFC928"));
void Horseshoe(const Pen& p, V2 c, float size, Color fill);
void Gear(const Pen& p, V2 c, float size, Color fill);
void Arrow(const Pen& p, V2 from, V2 to, float width, Color fill);

// Colour families of ranks and rarities.
Color RankColor(const std::string& rank);      // Bronze, Silver, Gold, Diamond
Color RarityColor(const std::string& rarity);  // Common, Rare, Epic, Legendary, Default

// A sprite drawn by `draw` over a soft drop shadow of its own shape (`shadow` of its smaller side; 0: none).
BakedSprite Make(const std::string& name, int w, int h, const std::function<void(Canvas&)>& draw,
                 float shadow = 0.04f);
// The sprite with its 9-slice borders in pixels (left, bottom, right, top).
BakedSprite Nine(BakedSprite s, int l, int b, int r, int t);

}  // namespace bake
