#pragma once
// Render sprites for the sprites of loaded asset groups. The image's texture is read once and kept on
// the image record, so it leaves memory with the last sprite of the image.
#include <memory>

#include "engine/assets/AssetRecords.h"
#include "engine/render/Sprite.h"

namespace engine {

struct AssetSprites {
    // Null (with the loader's message) when the image cannot be read.
    static std::shared_ptr<Sprite> Get(const SpriteAsset& sprite);
    static std::shared_ptr<Sprite> Get(const SpritePtr& sprite) { return sprite ? Get(*sprite) : nullptr; }
};

}  // namespace engine
