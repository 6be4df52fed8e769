// A picture that fades (same place and size, a new alpha every frame) is copied from its prepared copy
// at full alpha and blended at the frame's alpha; that must give the very pixels drawing it directly
// (scaled and tinted by the renderer) gives, whatever its size, tint, opacity or blend, and whether the
// fade starts from nothing, from a held alpha or from full alpha.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/Display.h"
#include "engine/render/Painter.h"
#include "engine/render/QuadCache.h"
#include "engine/render/Texture.h"
#include "support/engine/PatternTexture.h"

namespace engine {
namespace {

constexpr int kLeft = 60, kTop = 80, kWidth = 90, kHeight = 70;

std::vector<Uint32> ReadArea() {
    std::vector<Uint32> pixels(static_cast<std::size_t>(kWidth * kHeight));
    SDL_Rect rect{kLeft, kTop, kWidth, kHeight};
    EXPECT_EQ(
        SDL_RenderReadPixels(Display::renderer(), &rect, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4),
        0);
    return pixels;
}

struct Look {
    const char* name;
    int textureWidth, textureHeight;
    bool opaque;
    Uint8 r, g, b;
    bool additive;
};

// One frame: a coloured background, then the picture over the area at `alpha`; the area's pixels.
std::vector<Uint32> DrawFrame(Texture* texture, const Look& look, Uint8 alpha) {
    Application::Step(1, 1.0 / 60);
    SDL_SetRenderDrawColor(Display::renderer(), 40, 90, 160, 255);
    SDL_RenderClear(Display::renderer());
    const float left = kLeft, right = kLeft + kWidth;
    const float top = kCanvasHeight - static_cast<float>(kTop), bottom = top - kHeight;
    const Vec2 at[4] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
    const Vec2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    PaintVertex corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i].position = at[i];
        corners[i].uv = uv[i];
        corners[i].color = Color::FromBytes(look.r, look.g, look.b, alpha);
    }
    Painter::SetAdditive(look.additive);
    Painter::Quad(texture, corners);
    Painter::SetAdditive(false);
    return ReadArea();
}

TEST(PainterFade, AFadingPictureLooksAsDrawnDirectlyAtEveryAlpha) {
    const Look looks[] = {
        {"scaled down, translucent", 131, 97, false, 255, 255, 255, false},
        {"scaled up, tinted", 41, 29, false, 250, 120, 30, false},
        {"same size, opaque", kWidth, kHeight, true, 255, 255, 255, false},
        {"scaled, opaque, tinted", 200, 160, true, 90, 200, 255, false},
        {"additive", 77, 51, false, 255, 230, 200, true},
    };
    // A fade in, a pause at one alpha, full alpha, and a fade out.
    const Uint8 alphas[] = {3, 40, 41, 97, 160, 160, 230, 255, 255, 200, 120, 7};
    Application::ResetWorld();
    DisplayOptions o;
    o.headless = true;
    o.windowWidth = kCanvasWidth;
    o.windowHeight = kCanvasHeight;
    std::string error;
    ASSERT_TRUE(Display::Open(o, &error)) << error;
    for (const Look& look : looks) {
        auto texture = testing_support::PatternTexture(look.textureWidth, look.textureHeight, 0, look.opaque);
        // Each alpha drawn on its own, the first time the cache sees the picture: the renderer's own
        // scaled, tinted draw.
        std::vector<std::vector<Uint32>> direct;
        for (Uint8 alpha : alphas) {
            QuadCache::Clear();
            direct.push_back(DrawFrame(texture.get(), look, alpha));
        }
        QuadCache::Clear();
        for (std::size_t i = 0; i < std::size(alphas); ++i) {
            const std::vector<Uint32> faded = DrawFrame(texture.get(), look, alphas[i]);
            // A picture that holds its alpha for a second frame gets a copy of its own at that alpha,
            // blended without a modulation (so its edges may round a step apart); only fading frames
            // are compared.
            if (i > 0 && (alphas[i] == alphas[i - 1] || alphas[i] == 255))
                continue;
            std::size_t differing = 0;
            for (std::size_t p = 0; p < faded.size(); ++p)
                differing += faded[p] != direct[i][p];
            EXPECT_EQ(differing, 0u) << look.name << ", frame " << i + 1 << " at alpha " << int(alphas[i]);
        }
        texture.reset();
    }
    QuadCache::Clear();
    Display::Close();
    Application::ResetWorld();
}

}  // namespace
}  // namespace engine
