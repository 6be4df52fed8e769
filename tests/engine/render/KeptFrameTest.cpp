// Frames kept in the window and drawn again only where they differ must show, frame after frame, the
// very pixels of frames drawn in full: with pieces that move, appear and go, fade, are clipped, turned
// (drawn whole however little of them changed, unless they are of one colour), lie off the window, or
// whose texture goes mid-frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/Display.h"
#include "engine/render/KeptFrame.h"
#include "engine/render/Painter.h"
#include "engine/render/QuadCache.h"
#include "engine/render/Texture.h"
#include "support/engine/PatternTexture.h"

namespace engine {
namespace {

// Never fully transparent anywhere, so every piece shows where it lands.
std::shared_ptr<Texture> Pattern(int w, int h, int seed) {
    return testing_support::PatternTexture(w, h, seed, false, 40);
}

// A patterned frame around a middle of one colour.
std::shared_ptr<Texture> Panel() {
    auto texture = Pattern(32, 32, 4);
    SDL_Surface* s = texture->surface();
    for (int y = 8; y < 24; ++y)
        for (int x = 8; x < 24; ++x)
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = 0xFF202840u;
    texture->MarkChanged();
    return texture;
}

// A quad on the canvas (origin bottom-left), turned by `angle` about its centre, showing the part
// `u0`..`u1` of its texture both ways.
void Piece(Texture* texture, float x, float y, float w, float h, Color tint, float angle = 0, float u0 = 0,
           float u1 = 1) {
    const float cx = x + w / 2, cy = y + h / 2, c = std::cos(angle), s = std::sin(angle);
    const Vec2 corner[4] = {{-w / 2, -h / 2}, {-w / 2, h / 2}, {w / 2, h / 2}, {w / 2, -h / 2}};
    const Vec2 uv[4] = {{u0, u1}, {u0, u0}, {u1, u0}, {u1, u1}};
    PaintVertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = {cx + corner[i].x * c - corner[i].y * s, cy + corner[i].x * s + corner[i].y * c};
        v[i].uv = uv[i];
        v[i].color = tint;
    }
    Painter::Quad(texture, v);
}

struct Scene {
    std::shared_ptr<Texture> backdrop = Pattern(300, 500, 1), icon = Pattern(40, 30, 2),
                             glow = Pattern(64, 64, 3), panel = Panel();

    // Frame `f`; its window pixels.
    std::vector<Uint32> Draw(int f) {
        Application::Step(1, 1.0 / 60);
        Painter::Clear(Color::FromBytes(0, 0, 0));
        Painter::FillRect(Rect(0, 0, kCanvasWidth, kCanvasHeight), Color::FromBytes(24, 74, 46));
        Piece(backdrop.get(), 100, 300, 880, 1400, Color::White());
        // Still, then turning a little every tenth frame: drawn the normal way, and whole.
        Piece(icon.get(), 600, 1500, 160, 120, Color::White(), 0.3f + static_cast<float>(f / 10) * 0.05f);
        // A band of colour fading in and out.
        Painter::FillRect(Rect(0, 200, kCanvasWidth, 90),
                          Color::FromBytes(250, 220, 90, static_cast<Uint8>(f % 20 < 10 ? 120 : 200)));
        // Off the window: nothing of it is drawn.
        Piece(icon.get(), -400, 900, 160, 120, Color::White());
        // Moving on every frame, under a clip.
        Painter::SetClip(Rect(150, 700, 500, 400));
        Piece(icon.get(), 120.0f + static_cast<float>(f * 13 % 400), 800, 160, 120,
              Color::FromBytes(255, 200, 160));
        Painter::SetClip(std::nullopt);
        // There on some frames only.
        if (f % 7 < 3)
            Piece(glow.get(), 700, 400, 128, 128, Color::FromBytes(255, 255, 255, 180));
        // A texture that goes while the frame is still being drawn.
        if (f == 12) {
            auto passing = Pattern(50, 50, 9);
            Piece(passing.get(), 300, 1200, 100, 100, Color::White());
        }
        Piece(icon.get(), 800, 1000, 80, 60, Color::White());
        // Peeping in at the window's edge: a narrow place to draw again.
        Piece(icon.get(), kCanvasWidth - 10, 300.0f + static_cast<float>(f * 17 % 900), 60, 90,
              Color::White());
        // Dims over most of the window from the panel's plain middle, one straight and one a little
        // turned, drawn the normal way (their texture's part does not start on a whole pixel, so they
        // get no prepared copy): of one colour, so neither need be drawn whole.
        Piece(panel.get(), 20, 100, kCanvasWidth - 20, 1600, Color::FromBytes(255, 255, 255, 90), 0, 0.3f,
              0.7f);
        Piece(panel.get(), 40, 150, 980, 1500, Color::FromBytes(255, 255, 255, 150), 0.01f, 0.3f, 0.7f);
        Painter::Flush();
        std::vector<Uint32> pixels(static_cast<std::size_t>(kCanvasWidth / 2 * kCanvasHeight / 2));
        EXPECT_EQ(SDL_RenderReadPixels(Display::renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                       kCanvasWidth / 2 * 4),
                  0);
        return pixels;
    }
};

TEST(KeptFrame, FramesDrawnOnlyWhereTheyDifferShowWhatFramesDrawnInFullShow) {
    constexpr int kFrames = 40;
    Application::ResetWorld();
    DisplayOptions o;
    o.headless = true;
    o.windowWidth = kCanvasWidth / 2;
    o.windowHeight = kCanvasHeight / 2;
    std::string error;
    ASSERT_TRUE(Display::Open(o, &error)) << error;
    QuadCache::SetEveryCopyInItsFrame(true);
    std::vector<std::vector<Uint32>> full;
    {
        Scene scene;
        for (int f = 0; f < kFrames; ++f)
            full.push_back(scene.Draw(f));
    }
    QuadCache::Clear();
    KeptFrame::SetOn(true);
    KeptFrame::ResetCounts();
    {
        Scene scene;
        for (int f = 0; f < kFrames; ++f) {
            const std::vector<Uint32> kept = scene.Draw(f);
            std::size_t differing = 0;
            for (std::size_t p = 0; p < kept.size(); ++p)
                differing += kept[p] != full[static_cast<std::size_t>(f)][p];
            EXPECT_EQ(differing, 0u) << "frame " << f;
        }
    }
    const KeptFrame::Counts counts = KeptFrame::counts();
    EXPECT_GT(counts.partial, kFrames / 2);
    EXPECT_GE(counts.full, 2);  // the first, and the one whose texture went mid-frame
    KeptFrame::SetOn(false);
    QuadCache::SetEveryCopyInItsFrame(false);
    QuadCache::Clear();
    Display::Close();
    Application::ResetWorld();
}

}  // namespace
}  // namespace engine
