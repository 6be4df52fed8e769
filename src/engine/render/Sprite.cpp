/*
 * Builds sprites: FromTexture works out a rect over the whole texture and leaves the rest to
 * Create.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot,
                                       float pixelsPerUnit, std::string name) {
    auto s = std::make_shared<Sprite>();
    // The name must be read before the texture is moved away below.
    if (name.empty() && texture)
        name = texture->name();
    s->_name = std::move(name);
    s->_texture = std::move(texture);
    s->_rect = rect;
    s->_pivot = pivot;
    // Sprite::size() divides by this, so zero and negative values fall back to the default.
    s->_ppu = pixelsPerUnit > 0 ? pixelsPerUnit : kPixelsPerUnit;
    return s;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name) {
    Rect r{0, 0, texture ? static_cast<float>(texture->width()) : 0.0f,
           texture ? static_cast<float>(texture->height()) : 0.0f};
    return Create(std::move(texture), r, {0.5f, 0.5f}, kPixelsPerUnit, std::move(name));
}

}  // namespace engine
