#pragma once
// A texture whose colours and alpha change from pixel to pixel, so that any scaling, clipping or
// blending that is off shows in the pixels drawn from it.
#include <SDL.h>

#include <memory>

#include "engine/render/Texture.h"

namespace testing_support {

// Alpha rises from left to right (never below `alphaFloor`), or is 255 throughout when `opaque`;
// `seed` shifts the colours.
inline std::shared_ptr<engine::Texture> PatternTexture(int w, int h, int seed = 0, bool opaque = false,
                                                       Uint32 alphaFloor = 0) {
    auto texture = engine::Texture::Create(w, h);
    SDL_Surface* s = texture->surface();
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            const Uint32 a = opaque ? 255u : (static_cast<Uint32>((x * 255) / (w - 1)) | alphaFloor);
            const Uint32 r = static_cast<Uint32>((x * 37 + y * 11 + seed) & 255),
                         g = static_cast<Uint32>((y * 53 + seed * 3) & 255),
                         b = static_cast<Uint32>((x * y * 7) & 255);
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    texture->MarkChanged();
    return texture;
}

}  // namespace testing_support
