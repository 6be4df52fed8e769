// Pictures drawn from a texture whose pixels are edited in parts, as a glyph page takes new glyphs (only
// the edited parts are uploaded again): a picture whose own part was edited shows the new pixels from the
// next frame on, drawn directly or from its prepared copy, and one whose part was left alone looks as before.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/render/Display.h"
#include "engine/render/Painter.h"
#include "engine/render/QuadCache.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kSide = 16;

void Paint(Texture& texture, int x0, int y0, int w, int h, Uint32 argb) {
    SDL_Surface* s = texture.surface();
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = argb;
}

Uint32 PixelAt(int x, int y) {
    Uint32 p = 0;
    SDL_Rect rect{x, y, 1, 1};
    EXPECT_EQ(SDL_RenderReadPixels(Display::renderer(), &rect, SDL_PIXELFORMAT_ARGB8888, &p, 4), 0);
    return p & 0xFFFFFFu;
}

// The texture's left half at window (100..180, 100..180) and its right half at (300..380, 100..180),
// each scaled up five times; the colours at their centres.
std::pair<Uint32, Uint32> DrawHalves(Texture* texture) {
    Application::Step(1, 1.0 / 60);
    SDL_SetRenderDrawColor(Display::renderer(), 0, 0, 0, 255);
    SDL_RenderClear(Display::renderer());
    for (int half = 0; half < 2; ++half) {
        const float left = half ? 300.0f : 100.0f, right = left + 80;
        const float top = kCanvasHeight - 100.0f, bottom = top - 80;
        const float u0 = half ? 0.5f : 0.0f, u1 = u0 + 0.5f;
        const Vec2 at[4] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
        const Vec2 uv[4] = {{u0, 1}, {u0, 0}, {u1, 0}, {u1, 1}};
        PaintVertex corners[4];
        for (int i = 0; i < 4; ++i) {
            corners[i].position = at[i];
            corners[i].uv = uv[i];
        }
        Painter::Quad(texture, corners);
    }
    return {PixelAt(140, 140), PixelAt(340, 140)};
}

TEST(PainterTextureEdit, AnEditShowsWhereItWasMadeAndLeavesTheRestAsItWas) {
    Application::ResetWorld();
    QuadCache::Clear();
    DisplayOptions o;
    o.headless = true;
    o.windowWidth = kCanvasWidth;
    o.windowHeight = kCanvasHeight;
    std::string error;
    ASSERT_TRUE(Display::Open(o, &error)) << error;
    auto texture = Texture::Create(kSide, kSide);
    Paint(*texture, 0, 0, kSide, kSide, 0xFFFF0000u);
    texture->MarkChanged();
    // Drawn directly first, from prepared copies after.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(DrawHalves(texture.get()), std::make_pair(0xFF0000u, 0xFF0000u)) << "frame " << frame;

    struct Edit {
        const char* what;
        int x, y, w, h;  // the pixels painted (and named to MarkChanged unless `whole`)
        bool whole;
        Uint32 colour;
        std::pair<Uint32, Uint32> expected;
    };
    const Edit edits[] = {
        {"the right half", kSide / 2, 0, kSide / 2, kSide, false, 0xFF00FF00u, {0xFF0000, 0x00FF00}},
        {"the left half", 0, 0, kSide / 2, kSide, false, 0xFF0000FFu, {0x0000FF, 0x00FF00}},
        {"a corner of the right half, twice",
         kSide - 2,
         kSide - 2,
         2,
         2,
         false,
         0xFFFFFFFFu,
         {0x0000FF, 0x00FF00}},
        {"everything, named as a whole", 0, 0, kSide, kSide, true, 0xFFFFFF00u, {0xFFFF00, 0xFFFF00}},
    };
    for (const Edit& edit : edits) {
        Paint(*texture, edit.x, edit.y, edit.w, edit.h, edit.colour);
        if (edit.whole) {
            texture->MarkChanged();
        } else {
            texture->MarkChanged(edit.x, edit.y, edit.w, edit.h);
            texture->MarkChanged(edit.x, edit.y, edit.w, edit.h);
        }
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_EQ(DrawHalves(texture.get()), edit.expected) << edit.what << ", frame " << frame;
    }
    // More edits than the texture remembers, all in the right half: the left half is made again from
    // the pixels, which are still the same.
    for (int i = 0; i < 100; ++i)
        texture->MarkChanged(kSide / 2, 0, 1, 1);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(DrawHalves(texture.get()), std::make_pair(0xFFFF00u, 0xFFFF00u)) << "after many edits";
    texture.reset();
    QuadCache::Clear();
    Display::Close();
    Application::ResetWorld();
}

}  // namespace
}  // namespace engine
