#include "engine/render/Painter.h"

#include <SDL.h>

#include <cmath>

#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
std::optional<Rect> g_clip;
std::vector<SDL_Vertex> g_scratch;

SDL_Vertex ToSdl(const PaintVertex& v) {
    SDL_Vertex s;
    s.position = {v.position.x, Screen::ToRendererY(v.position.y)};
    s.color = {Color::ToByte(v.color.r), Color::ToByte(v.color.g), Color::ToByte(v.color.b), Color::ToByte(v.color.a)};
    s.tex_coord = {v.uv.x, v.uv.y};
    return s;
}
// SDL's software renderer draws an axis-aligned textured quad as a plain copy, but reads its texture
// rectangle wrongly when the quad's shared diagonal (vertices 0 and 2) runs from top-right to
// bottom-left. Starting the quad one corner later gives the same quad with the other diagonal.
void FixQuadOrder(SDL_Vertex* v) {
    float dx = v[0].position.x - v[2].position.x, dy = v[0].position.y - v[2].position.y;
    if (dx * dy >= 0) return;
    SDL_Vertex first = v[0];
    v[0] = v[1];
    v[1] = v[2];
    v[2] = v[3];
    v[3] = first;
}

// Axis-aligned quads become pixel copies: their edges go to whole window pixels, the same way for
// every quad, so quads that share an edge (the pieces of a sliced image, glyphs of a line) meet
// without a gap or an overlap between them.
struct PixelGrid {
    float scaleX = 1, scaleY = 1, offsetX = 0, offsetY = 0;
    float SnapX(float x) const { return std::nearbyint((x + offsetX) * scaleX) / scaleX - offsetX; }
    float SnapY(float y) const { return std::nearbyint((y + offsetY) * scaleY) / scaleY - offsetY; }
};

PixelGrid Grid(SDL_Renderer* r) {
    PixelGrid g;
    SDL_RenderGetScale(r, &g.scaleX, &g.scaleY);
    if (g.scaleX <= 0) g.scaleX = 1;
    if (g.scaleY <= 0) g.scaleY = 1;
    SDL_Rect vp;
    SDL_RenderGetViewport(r, &vp);
    g.offsetX = static_cast<float>(vp.x);
    g.offsetY = static_cast<float>(vp.y);
    return g;
}

void SnapIfAxisAligned(SDL_Vertex* v, const PixelGrid& g) {
    float x0 = v[0].position.x, y0 = v[0].position.y;
    float xOther = x0, yOther = y0;
    for (int i = 1; i < 4; ++i) {
        float x = v[i].position.x, y = v[i].position.y;
        if (x != x0) {
            if (xOther != x0 && x != xOther) return;
            xOther = x;
        }
        if (y != y0) {
            if (yOther != y0 && y != yOther) return;
            yOther = y;
        }
    }
    for (int i = 0; i < 4; ++i) {
        v[i].position.x = g.SnapX(v[i].position.x);
        v[i].position.y = g.SnapY(v[i].position.y);
    }
}

bool IsQuadPattern(const int* idx, int base) {
    return idx[0] == base && idx[1] == base + 1 && idx[2] == base + 2 && idx[3] == base && idx[4] == base + 2 &&
           idx[5] == base + 3;
}
}  // namespace

bool Painter::active() { return Display::renderer() != nullptr; }

void Painter::SetClip(const std::optional<Rect>& clip) {
    g_clip = clip;
    SDL_Renderer* r = Display::renderer();
    if (!r) return;
    if (!clip) {
        SDL_RenderSetClipRect(r, nullptr);
        return;
    }
    // Whole pixels that the rectangle covers at least half of, so nested clips line up.
    int x0 = static_cast<int>(std::lround(clip->xMin()));
    int x1 = static_cast<int>(std::lround(clip->xMax()));
    int top = static_cast<int>(std::lround(Screen::ToRendererY(clip->yMax())));
    int bottom = static_cast<int>(std::lround(Screen::ToRendererY(clip->yMin())));
    SDL_Rect rect{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    if (rect.w == 0 || rect.h == 0) {
        // SDL treats an empty clip as "no clip": park it outside the canvas instead.
        rect = {-10, -10, 1, 1};
    }
    SDL_RenderSetClipRect(r, &rect);
}

const std::optional<Rect>& Painter::clip() { return g_clip; }

void Painter::Triangles(Texture* texture, const std::vector<PaintVertex>& vertices, const std::vector<int>& indices) {
    SDL_Renderer* r = Display::renderer();
    if (!r || vertices.empty()) return;
    SDL_Texture* t = texture ? texture->Acquire() : nullptr;
    if (texture && !t) return;
    g_scratch.clear();
    for (auto& v : vertices) g_scratch.push_back(ToSdl(v));
    PixelGrid grid = Grid(r);
    for (std::size_t i = 0; i + 6 <= indices.size(); i += 6) {
        int base = indices[i];
        if (base >= 0 && static_cast<std::size_t>(base) + 4 <= g_scratch.size() && IsQuadPattern(&indices[i], base)) {
            SnapIfAxisAligned(&g_scratch[static_cast<std::size_t>(base)], grid);
            FixQuadOrder(&g_scratch[static_cast<std::size_t>(base)]);
        }
    }
    SDL_RenderGeometry(r, t, g_scratch.data(), static_cast<int>(g_scratch.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void Painter::Quad(Texture* texture, const PaintVertex corners[4]) {
    SDL_Renderer* r = Display::renderer();
    if (!r) return;
    SDL_Texture* t = texture ? texture->Acquire() : nullptr;
    if (texture && !t) return;
    SDL_Vertex v[4] = {ToSdl(corners[0]), ToSdl(corners[1]), ToSdl(corners[2]), ToSdl(corners[3])};
    SnapIfAxisAligned(v, Grid(r));
    FixQuadOrder(v);
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, t, v, 4, indices, 6);
}

void Painter::FillRect(const Rect& rect, Color color) {
    SDL_Renderer* r = Display::renderer();
    if (!r) return;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b),
                           Color::ToByte(color.a));
    SDL_FRect f{rect.x, Screen::ToRendererY(rect.yMax()), rect.width, rect.height};
    SDL_RenderFillRectF(r, &f);
}

}  // namespace engine
