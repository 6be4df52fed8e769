// The pieces of a sliced image meet edge to edge on the canvas; at window sizes where a canvas pixel
// is not a whole number of window pixels they must still meet in the window, with no hairline of
// what is under them showing between two pieces, whether a piece is drawn as geometry (its first
// frame) or as a prepared copy (the frames after).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/Display.h"
#include "engine/render/Painter.h"
#include "engine/render/QuadCache.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Edges of three pieces side by side (and stacked), at fractional canvas pixels as a scaled
// canvas gives them; drawn again shifted by a few fractions of a pixel, so every window size meets
// edges that fall between its pixels in different ways.
constexpr float kEdges[] = {100.3f, 161.7f, 700.45f, 777.9f};
constexpr float kShifts[] = {0, 0.37f, 0.74f, 1.11f, 1.48f, 1.85f, 2.5f, 3.3f};
constexpr float kAcross0 = 800.6f, kAcross1 = 1000.2f;

struct Window {
    int width, height;
};

// The canvas part of the window in window pixels, read the way screenshots read it.
struct Canvas {
    int width = 0, height = 0;
    float scale = 1;
    std::vector<Uint32> pixels;
    Uint32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)] & 0xFFFFFFu; }
};

Canvas ReadCanvas() {
    SDL_Renderer* r = Display::renderer();
    SDL_Rect vp;
    SDL_RenderGetViewport(r, &vp);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(r, &sx, &sy);
    SDL_Rect rect{static_cast<int>(vp.x * sx + 0.5f), static_cast<int>(vp.y * sy + 0.5f),
                  static_cast<int>(vp.w * sx + 0.5f), static_cast<int>(vp.h * sy + 0.5f)};
    Canvas c;
    c.width = rect.w;
    c.height = rect.h;
    c.scale = sx;
    c.pixels.resize(static_cast<std::size_t>(rect.w * rect.h));
    EXPECT_EQ(SDL_RenderReadPixels(r, &rect, SDL_PIXELFORMAT_ARGB8888, c.pixels.data(), rect.w * 4), 0)
        << SDL_GetError();
    return c;
}

PaintVertex Corner(float x, float y, float u, float v) {
    PaintVertex p;
    p.position = {x, y};
    p.uv = {u, v};
    return p;
}

// Piece i of three, its texture third, along x (a row) or along y (a column).
void PieceCorners(int i, bool row, float shift, PaintVertex out[4]) {
    float a = kEdges[i] + shift, b = kEdges[i + 1] + shift;
    float u0 = static_cast<float>(i) / 3, u1 = static_cast<float>(i + 1) / 3;
    if (row) {
        out[0] = Corner(a, kAcross0, u0, 1);
        out[1] = Corner(a, kAcross1, u0, 0);
        out[2] = Corner(b, kAcross1, u1, 0);
        out[3] = Corner(b, kAcross0, u1, 1);
    } else {
        out[0] = Corner(kAcross0, a, 0, 1 - u0);
        out[1] = Corner(kAcross0, b, 0, 1 - u1);
        out[2] = Corner(kAcross1, b, 1, 1 - u1);
        out[3] = Corner(kAcross1, a, 1, 1 - u0);
    }
}

void DrawPieces(Texture* texture, bool row, bool batched, float shift) {
    if (!batched) {
        for (int i = 0; i < 3; ++i) {
            PaintVertex c[4];
            PieceCorners(i, row, shift, c);
            Painter::Quad(texture, c);
        }
        return;
    }
    std::vector<PaintVertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i < 3; ++i) {
        PaintVertex c[4];
        PieceCorners(i, row, shift, c);
        int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), c, c + 4);
        for (int k : {0, 1, 2, 0, 2, 3})
            indices.push_back(base + k);
    }
    Painter::Triangles(texture, vertices, indices);
}

// The window pixels a line through the middle of the pieces crosses, from the first piece's start
// to the last one's end: every one must be covered, and the run must be as long as the pieces.
void ExpectNoGap(const Canvas& c, bool row, const std::string& what) {
    float mid = (kAcross0 + kAcross1) / 2;
    int fixed = row ? static_cast<int>((kCanvasHeight - mid) * c.scale) : static_cast<int>(mid * c.scale);
    int length = row ? c.width : c.height;
    auto at = [&](int i) { return row ? c.At(i, fixed) : c.At(fixed, i); };
    int first = -1, last = -1, gaps = 0;
    for (int i = 0; i < length; ++i)
        if (at(i) != 0) {
            if (first < 0)
                first = i;
            last = i;
        }
    ASSERT_GE(first, 0) << what << ": nothing drawn";
    for (int i = first; i <= last; ++i)
        if (at(i) == 0)
            ++gaps;
    EXPECT_EQ(gaps, 0) << what << ": background shows between the pieces";
    float expected = (kEdges[3] - kEdges[0]) * c.scale;
    EXPECT_NEAR(last - first + 1, expected, 1.0f) << what;
}

TEST(PainterSeam, AbuttingPiecesMeetInTheWindowAtEveryScale) {
    const Window windows[] = {{540, 960},   {1200, 1600}, {720, 1280}, {600, 1000},
                              {1080, 1920}, {777, 1333},  {1000, 900}};
    for (const Window& w : windows) {
        Application::ResetWorld();
        QuadCache::Clear();
        DisplayOptions o;
        o.headless = true;
        o.windowWidth = w.width;
        o.windowHeight = w.height;
        std::string error;
        ASSERT_TRUE(Display::Open(o, &error)) << error;
        // Three texture columns, each a piece of its own; all white so only coverage counts.
        auto texture = Texture::Solid(Color::White(), 3, 3);
        for (bool batched : {true, false})
            for (bool row : {true, false})
                for (float shift : kShifts)
                    // Frame one draws geometry; from frame two the cache hands out prepared copies.
                    for (int frame = 0; frame < 3; ++frame) {
                        Application::Step(1, 1.0 / 60);
                        SDL_SetRenderDrawColor(Display::renderer(), 0, 0, 0, 255);
                        SDL_RenderClear(Display::renderer());
                        DrawPieces(texture.get(), row, batched, shift);
                        std::string what = std::to_string(w.width) + "x" + std::to_string(w.height) +
                                           (batched ? " batched" : " quads") + (row ? " row" : " column") +
                                           " shifted " + std::to_string(shift) + " frame " +
                                           std::to_string(frame + 1);
                        ExpectNoGap(ReadCanvas(), row, what);
                    }
        EXPECT_GT(QuadCache::size(), 0u) << "the prepared copies were tried";
        texture.reset();
        Display::Close();
    }
    Application::ResetWorld();
}

}  // namespace
}  // namespace engine
