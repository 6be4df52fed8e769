/*
 * Builds an image's quads from its rectangle and its sprite's region of the texture. A missing
 * texture gives one flat quad, a sliced sprite up to nine, and the rest one quad, fitted to the
 * sprite's proportions if asked. The sliced branch returns first, so preserveAspect has no effect
 * on it.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Canvas units per sprite pixel: with a reference of 100 and a sprite at 50 pixels per unit this
// is 2, so 64 pixels become 128 units. 100 stands in when there is no canvas.
float PixelScale(const Image& img, const Sprite& s) {
    Canvas* c = img.canvas();
    float ref = c ? c->referencePixelsPerUnit : 100.0f;
    return ref / s.pixelsPerUnit();
}
}  // namespace

float Image::preferredWidth() const {
    return _sprite ? _sprite->rect().width * PixelScale(*this, *_sprite) : 0;
}
float Image::preferredHeight() const {
    return _sprite ? _sprite->rect().height * PixelScale(*this, *_sprite) : 0;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !_sprite)
        return;
    // With both anchors at one point, the size delta is the whole size and no longer an addition
    // to the parent's.
    rt->SetAnchors(rt->anchorMin(), rt->anchorMin());
    rt->SetSizeDelta({preferredWidth(), preferredHeight()});
}

void Image::PopulateMesh(UIMesh& mesh) {
    RectTransform* rt = rectTransform();
    if (!rt)
        return;
    Rect r = rt->rect();
    Color c = color();
    if (!_sprite || !_sprite->texture()) {
        mesh.AddQuad(nullptr, r, {0, 0, 1, 1}, c);
        return;
    }
    Texture* tex = _sprite->texture().get();
    const Rect& sr = _sprite->rect();
    float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    Rect uv{sr.x / tw, sr.y / th, sr.width / tw, sr.height / th};
    if (type == ImageType::Sliced) {
        Vec4 b = _sprite->border();
        float s = PixelScale(*this, *_sprite);
        float l = b.x * s, bo = b.y * s, rr = b.z * s, tp = b.w * s;
        // Borders wider than the rectangle shrink together so the corners still meet.
        if (l + rr > r.width && l + rr > 0) {
            // Borders of 20 and 40 in a width of 30 give k = 0.5, so 10 and 20; the middle column
            // is then empty and skipped.
            float k = r.width / (l + rr);
            l *= k;
            rr *= k;
        }
        if (bo + tp > r.height && bo + tp > 0) {
            float k = r.height / (bo + tp);
            bo *= k;
            tp *= k;
        }
        const float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rr, r.xMax()};
        const float ys[4] = {r.yMin(), r.yMin() + bo, r.yMax() - tp, r.yMax()};
        // Texture coordinates run from the top, positions from the bottom.
        const float us[4] = {sr.x / tw, (sr.x + b.x) / tw, (sr.xMax() - b.z) / tw, sr.xMax() / tw};
        const float vs[4] = {sr.yMax() / th, (sr.yMax() - b.y) / th, (sr.y + b.w) / th, sr.y / th};
        for (int yi = 0; yi < 3; ++yi)
            for (int xi = 0; xi < 3; ++xi) {
                if (xi == 1 && yi == 1 && !fillCenter)
                    continue;
                Rect q = Rect::MinMax(xs[xi], ys[yi], xs[xi + 1], ys[yi + 1]);
                if (q.width <= 0 || q.height <= 0)
                    continue;
                // The v values fall as yi rises, so the upper row's value comes first to give
                // MinMax the smaller one.
                Rect quv = Rect::MinMax(us[xi], vs[yi + 1], us[xi + 1], vs[yi]);
                mesh.AddQuad(tex, q, quv, c);
            }
        return;
    }
    if (preserveAspect && sr.width > 0 && sr.height > 0 && r.width > 0 && r.height > 0) {
        float spriteAspect = sr.width / sr.height;
        float rectAspect = r.width / r.height;
        // A 2:1 sprite in a 100 x 100 rectangle gets height 50 and moves up by 25.
        if (spriteAspect > rectAspect) {
            float h = r.width / spriteAspect;
            r = {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
        } else {
            float w = r.height * spriteAspect;
            r = {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
        }
    }
    mesh.AddQuad(tex, r, uv, c);
}

}  // namespace engine
