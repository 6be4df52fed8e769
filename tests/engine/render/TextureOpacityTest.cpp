// Whether a texture covers what lies under it decides whether it is drawn with blending; an edit of its
// pixels is seen.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/Texture.h"

namespace {
using engine::Color;
using engine::Texture;

TEST(TextureOpacity, OnlyAllOpaquePixelsMakeAnOpaqueTextureAndEditsAreSeen) {
    auto solid = Texture::Solid(Color::FromBytes(10, 20, 30), 5, 3);
    ASSERT_TRUE(solid);
    EXPECT_TRUE(solid->opaque());
    auto translucent = Texture::Solid(Color::FromBytes(10, 20, 30, 254), 5, 3);
    EXPECT_FALSE(translucent->opaque());
    EXPECT_FALSE(Texture::Create(4, 4)->opaque()) << "a new texture is transparent";

    // One pixel of the last row let through, then made opaque again.
    SDL_Surface* s = solid->surface();
    auto* last = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + 2 * s->pitch);
    last[4] = 0x7F102030u;
    solid->MarkChanged();
    EXPECT_FALSE(solid->opaque());
    last[4] = 0xFF102030u;
    solid->MarkChanged();
    EXPECT_TRUE(solid->opaque());
}

}  // namespace
