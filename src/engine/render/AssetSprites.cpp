/*
 * Builds a render sprite from a sprite record, using the image record's renderer data as the
 * texture cache. The first successful call for an image loads and stores the texture; later ones
 * reuse it.
 */
#include "engine/render/AssetSprites.h"

#include "engine/core/Console.h"
#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<Sprite> AssetSprites::Get(const SpriteAsset& sprite) {
    const auto& image = sprite.image();
    if (!image)
        return nullptr;
    // The cast is unchecked: whatever is stored as renderer data must be a Texture.
    auto texture = std::static_pointer_cast<Texture>(image->rendererData());
    if (!texture) {
        std::string why;
        texture = Texture::Load(image->path(), &why);
        if (!texture) {
            Console::Error("AssetSprites: cannot read " + image->path() + ": " + why);
            return nullptr;
        }
        // Reached only after a successful load, so a failed one is tried again on the next call.
        image->SetRendererData(texture);
    }
    const RectInt r = sprite.rect();
    auto out = Sprite::Create(texture, Rect(float(r.x), float(r.y), float(r.w), float(r.h)), sprite.pivot(),
                              sprite.pixelsPerUnit(), sprite.name());
    const auto b = sprite.border();
    out->SetBorder(Vec4(float(b[0]), float(b[1]), float(b[2]), float(b[3])));
    return out;
}

}  // namespace engine
