#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/render/KeptFrame.h"
#include "engine/render/QuadCache.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
bool g_drawing = true;
bool g_additive = false;
bool g_warm = false;
bool g_warmLeft = false;
double g_warmDeadline = 0;
// Pieces met in this frame's warming, and how far the round had got (pieces before it are ready).
std::size_t g_warmIndex = 0, g_warmCursor = 0, g_warmReached = 0;
std::optional<Rect> g_clip;
std::vector<SDL_Vertex> g_scratch;
std::vector<SDL_Vertex> g_pending;
std::vector<int> g_pendingIndices;

SDL_Vertex ToSdl(const PaintVertex& v) {
    SDL_Vertex s;
    s.position = {v.position.x, Screen::ToRendererY(v.position.y)};
    s.color = {Color::ToByte(v.color.r), Color::ToByte(v.color.g), Color::ToByte(v.color.b),
               Color::ToByte(v.color.a)};
    s.tex_coord = {v.uv.x, v.uv.y};
    return s;
}
// SDL's software renderer draws an axis-aligned textured quad as a plain copy, but reads its texture
// rectangle wrongly when the quad's shared diagonal (vertices 0 and 2) runs from top-right to
// bottom-left. Starting the quad one corner later gives the same quad with the other diagonal.
void FixQuadOrder(SDL_Vertex* v) {
    float dx = v[0].position.x - v[2].position.x, dy = v[0].position.y - v[2].position.y;
    if (dx * dy >= 0)
        return;
    SDL_Vertex first = v[0];
    v[0] = v[1];
    v[1] = v[2];
    v[2] = v[3];
    v[3] = first;
}

// SDL turns a rectangle into window pixels by cutting its scaled position and its scaled size to
// whole pixels each on its own, so two quads that share an edge on the canvas can land a pixel apart
// (a hairline between the pieces of a sliced image) at any window size where a canvas pixel is not a
// whole number of window pixels. So quads are handed to SDL in window pixels, with its scale at 1
// while they are drawn, and each edge of an axis-aligned quad is rounded to a window pixel once, the
// same way for every quad: quads that share an edge (the pieces of a sliced image, glyphs of a line)
// meet without a gap or an overlap. The letterbox offset is left to SDL's viewport, a whole number of
// window pixels added to everything alike.
class WindowPixels {
public:
    explicit WindowPixels(SDL_Renderer* r) : _renderer(r) {
        SDL_RenderGetScale(r, &_scaleX, &_scaleY);
        if (_scaleX <= 0)
            _scaleX = 1;
        if (_scaleY <= 0)
            _scaleY = 1;
        SDL_RenderSetScale(r, 1, 1);
    }
    ~WindowPixels() { SDL_RenderSetScale(_renderer, _scaleX, _scaleY); }
    WindowPixels(const WindowPixels&) = delete;
    WindowPixels& operator=(const WindowPixels&) = delete;

    void Apply(SDL_Vertex* v, std::size_t n) const {
        for (std::size_t i = 0; i < n; ++i) {
            v[i].position.x *= _scaleX;
            v[i].position.y *= _scaleY;
        }
    }
    float X(float x) const { return std::nearbyint(x * _scaleX); }
    float Y(float y) const { return std::nearbyint(y * _scaleY); }

private:
    SDL_Renderer* _renderer;
    float _scaleX = 1, _scaleY = 1;
};

// Rounds an axis-aligned quad, already in window pixels, to whole pixels; any other quad is left as
// it is. Scaling keeps equal coordinates equal, so the test is the same as on the canvas.
void SnapIfAxisAligned(SDL_Vertex* v) {
    float x0 = v[0].position.x, y0 = v[0].position.y;
    float xOther = x0, yOther = y0;
    for (int i = 1; i < 4; ++i) {
        float x = v[i].position.x, y = v[i].position.y;
        if (x != x0) {
            if (xOther != x0 && x != xOther)
                return;
            xOther = x;
        }
        if (y != y0) {
            if (yOther != y0 && y != yOther)
                return;
            yOther = y;
        }
    }
    for (int i = 0; i < 4; ++i) {
        v[i].position.x = std::nearbyint(v[i].position.x);
        v[i].position.y = std::nearbyint(v[i].position.y);
    }
}

// A quad turned by a transform to a quarter turn comes out a rounding error off square. For finding a
// prepared copy it counts as square when its corners lie within a hundredth of a pixel of two lines
// each way: each side is put on one pixel edge. False when it is not that square.
bool SnapNearlyAxisAligned(SDL_Vertex* v) {
    auto same = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    float x0 = v[0].position.x, y0 = v[0].position.y;
    float xOther = x0, yOther = y0;
    for (int i = 1; i < 4; ++i) {
        float x = v[i].position.x, y = v[i].position.y;
        if (!same(x, x0)) {
            if (!same(xOther, x0) && !same(x, xOther))
                return false;
            xOther = x;
        }
        if (!same(y, y0)) {
            if (!same(yOther, y0) && !same(y, yOther))
                return false;
            yOther = y;
        }
    }
    for (int i = 0; i < 4; ++i) {
        v[i].position.x = std::nearbyint(same(v[i].position.x, x0) ? x0 : xOther);
        v[i].position.y = std::nearbyint(same(v[i].position.y, y0) ? y0 : yOther);
    }
    return true;
}

bool SameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// An axis-aligned quad of one colour showing a whole-pixel piece of its texture the right way up (or
// mirrored, or turned a quarter turn either way) is drawn as a copy of a prepared piece when the cache
// has one. Positions are window pixels.
QuadCache::Prepared FindPrepared(SDL_Renderer* r, Texture* texture, const SDL_Vertex* v, SDL_FRect& dst,
                                 bool now = false) {
    if (!texture)
        return {};
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, v[i].position.x);
        x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        y1 = std::max(y1, v[i].position.y);
    }
    if (x1 <= x0 || y1 <= y0)
        return {};
    for (int i = 1; i < 4; ++i)
        if (!SameColour(v[i].color, v[0].color))
            return {};
    // The texture's u follows the window's x (or, turned, its y) and v the other way; each must take
    // one value on each side of the quad.
    auto sides = [&](bool turned, float& uLow, float& uHigh, float& vLow, float& vHigh) {
        uLow = uHigh = vLow = vHigh = -1;
        for (int i = 0; i < 4; ++i) {
            const SDL_Vertex& p = v[i];
            bool left = p.position.x == x0, top = p.position.y == y0;
            if (!left && p.position.x != x1)
                return false;
            if (!top && p.position.y != y1)
                return false;
            float& u = (turned ? top : left) ? uLow : uHigh;
            float& w = (turned ? left : top) ? vLow : vHigh;
            if (u >= 0 && u != p.tex_coord.x)
                return false;
            if (w >= 0 && w != p.tex_coord.y)
                return false;
            u = p.tex_coord.x;
            w = p.tex_coord.y;
        }
        return true;
    };
    // Low: at the left (or, turned, the top) for u; at the top (turned, the left) for v.
    float uLow, uHigh, vLow, vHigh;
    bool transpose = false;
    if (!sides(false, uLow, uHigh, vLow, vHigh)) {
        if (!sides(true, uLow, uHigh, vLow, vHigh))
            return {};
        transpose = true;
    }
    const float uLeft = uLow, uRight = uHigh, vTop = vLow, vBottom = vHigh;
    float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    float sx0 = std::min(uLeft, uRight) * tw, sx1 = std::max(uLeft, uRight) * tw;
    float sy0 = std::min(vTop, vBottom) * th, sy1 = std::max(vTop, vBottom) * th;
    auto whole = [](float f) { return std::fabs(f - std::nearbyint(f)) < 0.01f; };
    if (!whole(sx0) || !whole(sx1) || !whole(sy0) || !whole(sy1))
        return {};
    QuadCache::Request q;
    q.texture = texture;
    q.srcX = static_cast<int>(std::nearbyint(sx0));
    q.srcY = static_cast<int>(std::nearbyint(sy0));
    q.srcW = static_cast<int>(std::nearbyint(sx1)) - q.srcX;
    q.srcH = static_cast<int>(std::nearbyint(sy1)) - q.srcY;
    q.width = static_cast<int>(std::nearbyint(x1 - x0));
    q.height = static_cast<int>(std::nearbyint(y1 - y0));
    // Turned, the flips are the window's: x runs along the texture's v, y along its u.
    q.transpose = transpose;
    q.flipX = transpose ? vTop > vBottom : uLeft > uRight;
    q.flipY = transpose ? uLeft > uRight : vTop > vBottom;
    q.r = v[0].color.r;
    q.g = v[0].color.g;
    q.b = v[0].color.b;
    q.a = v[0].color.a;
    dst = {x0, y0, x1 - x0, y1 - y0};
    return QuadCache::Find(r, q, now);
}

bool Opaque(const SDL_Vertex* v, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (v[i].color.a != 255)
            return false;
    return true;
}

// An opaque colour blended over anything is that colour, so opaque fills and opaque textures drawn
// without a translucent tint are written without blending: SDL's software renderer then copies or
// fills the pixels instead of mixing every one of them with what is under it. The mode is taken
// into each draw as it is queued, so setting it per draw is safe.
SDL_BlendMode BlendFor(Texture* texture, bool verticesOpaque) {
    const bool opaque = verticesOpaque && (!texture || texture->opaque());
    return g_additive ? SDL_BLENDMODE_ADD : opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// The one colour the vertices show, when every vertex has the same colour and the texture's pixels
// under them (with a pixel to spare around, for where sampling rounds to) are one colour too: the
// vertices' colour with the texture's applied, as SDL applies it (channel times channel over 255).
std::optional<SDL_Color> PlainColour(Texture* texture, const SDL_Vertex* v, int n) {
    const SDL_Color first = v[0].color;
    float u0 = v[0].tex_coord.x, u1 = u0, t0 = v[0].tex_coord.y, t1 = t0;
    for (int i = 1; i < n; ++i) {
        if (!SameColour(v[i].color, first))
            return std::nullopt;
        u0 = std::min(u0, v[i].tex_coord.x);
        u1 = std::max(u1, v[i].tex_coord.x);
        t0 = std::min(t0, v[i].tex_coord.y);
        t1 = std::max(t1, v[i].tex_coord.y);
    }
    if (!texture)
        return first;
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    const int x0 = std::max(0, static_cast<int>(std::floor(u0 * w)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(t0 * h)) - 1);
    const int x1 = std::min(texture->width(), static_cast<int>(std::ceil(u1 * w)) + 1);
    const int y1 = std::min(texture->height(), static_cast<int>(std::ceil(t1 * h)) + 1);
    const std::optional<std::uint32_t> texel = texture->OneColourWithin(x0, y0, x1 - x0, y1 - y0);
    if (!texel)
        return std::nullopt;
    auto times = [](Uint8 a, std::uint32_t b) { return static_cast<Uint8>(a * (b & 255u) / 255u); };
    return SDL_Color{times(first.r, *texel >> 16), times(first.g, *texel >> 8), times(first.b, *texel),
                     times(first.a, *texel >> 24)};
}

// Every edge of the quad runs along x or y.
bool Straight(const SDL_Vertex* v) {
    for (int i = 0; i < 4; ++i) {
        const SDL_FPoint a = v[i].position, b = v[(i + 1) % 4].position;
        if (a.x != b.x && a.y != b.y)
            return false;
    }
    return true;
}

// With frames kept, a piece of one colour is gathered as one that gives the same pixels drawn in part
// (under any clip) as drawn whole. SDL's software renderer draws an untextured piece the same under
// any clip, and a turned textured one too; a straight textured quad it copies scaled, which a narrow
// clip can leave out altogether. So a straight quad of one colour is drawn without its texture, in
// the colour the texture gives it: the same pixels when blended or written (not when added).
// Textured calls of more than one quad (text, a panel's nine parts) are not looked at: they hold
// straight quads.
void DrawGeometry(SDL_Renderer* r, SDL_Texture* t, Texture* texture, SDL_BlendMode mode, const SDL_Vertex* v,
                  int n, const int* indices, int indexCount) {
    bool plain = false;
    if (KeptFrame::on() && (!texture || n == 4))
        if (const std::optional<SDL_Color> colour = PlainColour(texture, v, n)) {
            if (!texture || !Straight(v)) {
                plain = true;
            } else if (mode != SDL_BLENDMODE_ADD) {
                SDL_Vertex bare[4];
                for (int i = 0; i < 4; ++i)
                    bare[i] = {v[i].position, *colour, {0, 0}};
                KeptFrame::Geometry(r, nullptr, 0, mode, bare, 4, indices, indexCount, true);
                return;
            }
        }
    KeptFrame::Geometry(r, t, texture ? texture->revision() : 0, mode, v, n, indices, indexCount, plain);
}

// A prepared (cached, tinted) copy keeps the blend mode it was made with; an additive draw adds it for
// this one copy, and a copy at full alpha of a fading piece is blended at the piece's alpha.
void CopyPrepared(SDL_Renderer* r, const QuadCache::Prepared& prepared, const SDL_FRect& dst) {
    SDL_BlendMode mode = g_additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (!g_additive && prepared.alpha == 255)
        SDL_GetTextureBlendMode(prepared.texture, &mode);
    KeptFrame::Copy(r, prepared.texture, mode, prepared.alpha, dst);
}

// The renderer drawing goes to; none while drawing is off.
SDL_Renderer* Target() {
    return g_drawing ? Display::renderer() : nullptr;
}

bool IsQuadPattern(const int* idx, int base) {
    return idx[0] == base && idx[1] == base + 1 && idx[2] == base + 2 && idx[3] == base &&
           idx[4] == base + 2 && idx[5] == base + 3;
}
}  // namespace

bool Painter::active() {
    return Target() != nullptr;
}

void Painter::BeginWarm(double deadline) {
    g_warm = true;
    g_warmLeft = false;
    g_warmDeadline = deadline;
    g_warmIndex = 0;
    g_warmReached = g_warmCursor;
}

bool Painter::EndWarm() {
    g_warm = false;
    g_warmCursor = g_warmLeft ? g_warmReached : 0;
    return !g_warmLeft;
}

bool Painter::WarmNext() {
    if (!g_warm)
        return true;
    const std::size_t index = g_warmIndex++;
    if (index < g_warmCursor || WarmOutOfTime())
        return false;
    g_warmReached = index + 1;
    return true;
}

bool Painter::warming() {
    return g_warm;
}

bool Painter::WarmOutOfTime() {
    if (g_warm && !g_warmLeft && Time::realtimeNow() >= g_warmDeadline)
        g_warmLeft = true;
    return g_warm && g_warmLeft;
}

namespace {
// A quad's corners put in order (snapped when upright), and in `square` the upright rectangle it
// nearly is, for a prepared copy; false when it is turned or skewed.
bool SquareOf(SDL_Vertex* q, SDL_Vertex (&square)[4]) {
    SnapIfAxisAligned(q);
    FixQuadOrder(q);
    std::copy(q, q + 4, square);
    return SnapNearlyAxisAligned(square);
}

// Warming: the texture on the renderer and the prepared copies of the quads among the pieces.
void Warm(SDL_Renderer* r, Texture* texture, std::vector<SDL_Vertex>& v, const std::vector<int>& indices,
          bool quads) {
    if (!texture || !quads)
        return;
    for (std::size_t i = 0; i < indices.size(); i += 6) {
        SDL_Vertex* q = &v[static_cast<std::size_t>(indices[i])];
        SDL_Vertex square[4];
        SDL_FRect dst;
        if (SquareOf(q, square))
            FindPrepared(r, texture, square, dst, true);
    }
}
}  // namespace

void Painter::SetAdditive(bool on) {
    g_additive = on;
}

bool Painter::additive() {
    return g_additive;
}

void Painter::SetDrawing(bool on) {
    g_drawing = on;
}

bool Painter::drawing() {
    return g_drawing;
}

void Painter::SetClip(const std::optional<Rect>& clip) {
    g_clip = clip;
    SDL_Renderer* r = Target();
    if (!r)
        return;
    if (!clip) {
        KeptFrame::SetClip(r, nullptr);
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
    KeptFrame::SetClip(r, &rect);
}

const std::optional<Rect>& Painter::clip() {
    return g_clip;
}

void Painter::Triangles(Texture* texture, const std::vector<PaintVertex>& vertices,
                        const std::vector<int>& indices) {
    SDL_Renderer* r = Target();
    if (!r || vertices.empty() || WarmOutOfTime())
        return;
    SDL_Texture* t = texture ? texture->Acquire() : nullptr;
    if (texture && !t)
        return;
    g_scratch.clear();
    for (auto& v : vertices)
        g_scratch.push_back(ToSdl(v));
    bool quads = !indices.empty() && indices.size() % 6 == 0;
    for (std::size_t i = 0; quads && i < indices.size(); i += 6) {
        int base = indices[i];
        quads = base >= 0 && static_cast<std::size_t>(base) + 4 <= g_scratch.size() &&
                IsQuadPattern(&indices[i], base);
    }
    if (g_warm) {
        WindowPixels pixels(r);
        pixels.Apply(g_scratch.data(), g_scratch.size());
        Warm(r, texture, g_scratch, indices, quads);
        return;
    }
    const SDL_BlendMode mode = BlendFor(texture, Opaque(g_scratch.data(), g_scratch.size()));
    WindowPixels pixels(r);
    pixels.Apply(g_scratch.data(), g_scratch.size());
    if (!quads) {
        DrawGeometry(r, t, texture, mode, g_scratch.data(), static_cast<int>(g_scratch.size()),
                     indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
        return;
    }
    // Quad by quad, in order: prepared copies where there are some, the rest as geometry.
    g_pending.clear();
    g_pendingIndices.clear();
    auto flush = [&] {
        if (g_pending.empty())
            return;
        DrawGeometry(r, t, texture, mode, g_pending.data(), static_cast<int>(g_pending.size()),
                     g_pendingIndices.data(), static_cast<int>(g_pendingIndices.size()));
        g_pending.clear();
        g_pendingIndices.clear();
    };
    for (std::size_t i = 0; i < indices.size(); i += 6) {
        SDL_Vertex* q = &g_scratch[static_cast<std::size_t>(indices[i])];
        SDL_Vertex square[4];
        SDL_FRect dst;
        const QuadCache::Prepared prepared =
            SquareOf(q, square) ? FindPrepared(r, texture, square, dst) : QuadCache::Prepared{};
        if (prepared.texture) {
            // What was queued before goes first, so overlapping pieces keep their order.
            flush();
            CopyPrepared(r, prepared, dst);
            continue;
        }
        int base = static_cast<int>(g_pending.size());
        g_pending.insert(g_pending.end(), q, q + 4);
        for (int k : {0, 1, 2, 0, 2, 3})
            g_pendingIndices.push_back(base + k);
    }
    flush();
}

void Painter::Quad(Texture* texture, const PaintVertex corners[4]) {
    SDL_Renderer* r = Target();
    if (!r || WarmOutOfTime())
        return;
    SDL_Texture* t = texture ? texture->Acquire() : nullptr;
    if (texture && !t)
        return;
    SDL_Vertex v[4] = {ToSdl(corners[0]), ToSdl(corners[1]), ToSdl(corners[2]), ToSdl(corners[3])};
    if (g_warm) {
        static const std::vector<int> kQuad = {0, 1, 2, 0, 2, 3};
        std::vector<SDL_Vertex> one(v, v + 4);
        WindowPixels pixels(r);
        pixels.Apply(one.data(), one.size());
        Warm(r, texture, one, kQuad, true);
        return;
    }
    const SDL_BlendMode mode = BlendFor(texture, Opaque(v, 4));
    WindowPixels pixels(r);
    pixels.Apply(v, 4);
    SnapIfAxisAligned(v);
    FixQuadOrder(v);
    SDL_FRect dst;
    SDL_Vertex square[4] = {v[0], v[1], v[2], v[3]};
    if (const QuadCache::Prepared prepared =
            SnapNearlyAxisAligned(square) ? FindPrepared(r, texture, square, dst) : QuadCache::Prepared{};
        prepared.texture) {
        CopyPrepared(r, prepared, dst);
        return;
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    DrawGeometry(r, t, texture, mode, v, 4, indices, 6);
}

void Painter::FillRect(const Rect& rect, Color color) {
    SDL_Renderer* r = Target();
    if (!r || g_warm)
        return;
    const Uint8 alpha = Color::ToByte(color.a);
    const SDL_Color fill{Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b), alpha};
    // Edges rounded to window pixels like a quad's, so a fill meets the quads drawn beside it.
    WindowPixels pixels(r);
    float x0 = pixels.X(rect.xMin()), x1 = pixels.X(rect.xMax());
    float top = pixels.Y(Screen::ToRendererY(rect.yMax())),
          bottom = pixels.Y(Screen::ToRendererY(rect.yMin()));
    if (x1 <= x0 || bottom <= top)
        return;
    SDL_FRect f{x0, top, x1 - x0, bottom - top};
    KeptFrame::Fill(r, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, fill, f);
}

void Painter::Flush() {
    if (!active())
        return;
    KeptFrame::Finish(Display::renderer());
    SDL_RenderFlush(Display::renderer());
}

void Painter::Clear(Color color) {
    SDL_Renderer* r = Target();
    if (!r || g_warm)
        return;
    KeptFrame::Clear(
        r, {Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b), Color::ToByte(color.a)});
}

}  // namespace engine
