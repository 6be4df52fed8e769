// A picture turned a quarter turn either way is drawn the same whether as geometry (its first frame) or
// as a prepared copy (the frames after), which the cache makes for quarter turns too.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/Display.h"
#include "engine/render/Painter.h"
#include "engine/render/QuadCache.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// A texture of four quadrants: red top left, green top right, blue bottom left, white bottom right.
std::shared_ptr<Texture> Quadrants() {
    auto texture = Texture::Create(8, 8);
    SDL_Surface* s = texture->surface();
    for (int y = 0; y < 8; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < 8; ++x)
            row[x] = y < 4 ? (x < 4 ? 0xFFFF0000u : 0xFF00FF00u) : (x < 4 ? 0xFF0000FFu : 0xFFFFFFFFu);
    }
    texture->MarkChanged();
    return texture;
}

Uint32 PixelAt(int x, int y) {
    Uint32 p = 0;
    SDL_Rect rect{x, y, 1, 1};
    EXPECT_EQ(SDL_RenderReadPixels(Display::renderer(), &rect, SDL_PIXELFORMAT_ARGB8888, &p, 4), 0);
    return p & 0xFFFFFFu;
}

struct Turn {
    const char* name;
    // The texture corner (u, v) shown at the window's top left, top right, bottom right, bottom left.
    Vec2 uv[4];
    // The colours at the centres of the window's top-left, top-right, bottom-left, bottom-right quarters.
    Uint32 colours[4];
};

TEST(PainterQuarterTurn, ATurnedPictureLooksTheSameFromItsPreparedCopy) {
    const Turn turns[] = {
        {"clockwise", {{0, 1}, {0, 0}, {1, 0}, {1, 1}}, {0x0000FF, 0xFF0000, 0xFFFFFF, 0x00FF00}},
        {"anticlockwise", {{1, 0}, {1, 1}, {0, 1}, {0, 0}}, {0x00FF00, 0xFFFFFF, 0xFF0000, 0x0000FF}},
    };
    Application::ResetWorld();
    QuadCache::Clear();
    DisplayOptions o;
    o.headless = true;
    o.windowWidth = kCanvasWidth;
    o.windowHeight = kCanvasHeight;
    std::string error;
    ASSERT_TRUE(Display::Open(o, &error)) << error;
    auto texture = Quadrants();
    // A 200 x 100 window-pixel quad with its top left at (100, 200), in canvas units (y up).
    const float left = 100, right = 300, top = kCanvasHeight - 200.0f, bottom = kCanvasHeight - 300.0f;
    const int probes[4][2] = {{150, 225}, {250, 225}, {150, 275}, {250, 275}};
    for (const Turn& turn : turns) {
        QuadCache::Clear();
        std::vector<std::vector<Uint32>> seen;
        for (int frame = 0; frame < 3; ++frame) {
            Application::Step(1, 1.0 / 60);
            SDL_SetRenderDrawColor(Display::renderer(), 0, 0, 0, 255);
            SDL_RenderClear(Display::renderer());
            // A rounding error off square, as a transform turning a picture a quarter turn leaves it:
            // the first frame draws it as geometry through the rasteriser.
            PaintVertex corners[4];
            const float e = 2e-4f;
            const Vec2 at[4] = {{left + e, top}, {right, top - e}, {right - e, bottom}, {left, bottom + e}};
            for (int i = 0; i < 4; ++i) {
                corners[i].position = at[i];
                corners[i].uv = turn.uv[i];
            }
            Painter::Quad(texture.get(), corners);
            std::vector<Uint32> colours;
            for (const auto& p : probes)
                colours.push_back(PixelAt(p[0], p[1]));
            seen.push_back(colours);
        }
        for (int frame = 0; frame < 3; ++frame)
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(seen[frame][i], turn.colours[i])
                    << turn.name << " frame " << frame + 1 << " quarter " << i;
    }
    texture.reset();
    Display::Close();
    Application::ResetWorld();
}

}  // namespace
}  // namespace engine
