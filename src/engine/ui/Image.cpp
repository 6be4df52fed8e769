#include "engine/ui/Image.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float PixelScale(const Image& img, const Sprite& s) {
    Canvas* c = img.canvas();
    float ref = c ? c->referencePixelsPerUnit : 100.0f;
    return ref / s.pixelsPerUnit();
}
}  // namespace

float Image::preferredWidth() const { return _sprite ? _sprite->rect().width * PixelScale(*this, *_sprite) : 0; }
float Image::preferredHeight() const { return _sprite ? _sprite->rect().height * PixelScale(*this, *_sprite) : 0; }

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !_sprite) return;
    rt->SetAnchors(rt->anchorMin(), rt->anchorMin());
    rt->SetSizeDelta({preferredWidth(), preferredHeight()});
}

void Image::PopulateMesh(UIMesh& mesh) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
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
    if (preserveAspect && sr.width > 0 && sr.height > 0 && r.width > 0 && r.height > 0) {
        float spriteAspect = sr.width / sr.height;
        float rectAspect = r.width / r.height;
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
