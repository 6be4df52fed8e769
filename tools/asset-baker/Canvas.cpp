/*
 * Does the per-pixel work of the painter: polygon distances, layering one canvas on another,
 * blurring, export to bytes, and text. Pixels stay premultiplied in _px through each step, and
 * only Bytes divides the alpha back out; ToSurface builds on it. Text fetches a cached font under
 * g_fontMutex, copies the glyphs into masks, then blends them with the lock released. Call
 * SetFontDir before the first text is drawn, because the font cache is keyed by file and size, not
 * by folder.
 */
#include "Canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>

namespace bake {

// Needs three hex pairs after the '#', or it throws. Opacity comes only from the alpha argument.
// "#FF8000" gives r = 1, g = 128 / 255 = 0.502, b = 0.
Color Hex(const char* text, float alpha) {
    unsigned r = 0, g = 0, b = 0;
    if (std::sscanf(text, "#%02x%02x%02x", &r, &g, &b) != 3)
        throw std::runtime_error(std::string("bad colour ") + text);
    return {r / 255.0f, g / 255.0f, b / 255.0f, alpha};
}

// Keeps the smallest squared distance to an edge in d and flips s at each edge crossing, so the
// result is negative inside. v must hold at least one point.
float sdf::Polygon(V2 p, const std::vector<V2>& v) {
    float d = Dot(p - v[0], p - v[0]);
    float s = 1;
    // j trails i and starts at the last vertex, so the closing edge is tested too.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        V2 e = v[j] - v[i], w = p - v[i];
        // Clamping holds the nearest point between the edge's two ends; the 1e-9 floor avoids
        // dividing by zero when two vertices coincide.
        V2 b = w - e * std::clamp(Dot(w, e) / std::max(1e-9f, Dot(e, e)), 0.0f, 1.0f);
        d = std::min(d, Dot(b, b));
        // c1 and c2 agree only when the edge spans p.y, and c3 tells which side p is on. One bound
        // is inclusive and the other strict, so a vertex shared by two edges is not counted twice.
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3))
            s = -s;
    }
    return s * std::sqrt(d);
}

// Alternates outer and inner vertices: 5 points give 10 vertices, 36 degrees apart. The default
// rotation puts the first tip straight up, as y grows downwards.
std::vector<V2> StarPoints(V2 c, float outer, float inner, int points, float rotation) {
    std::vector<V2> out;
    for (int i = 0; i < points * 2; ++i) {
        float a = rotation + static_cast<float>(i) * 3.14159265f / points;
        float r = (i % 2 == 0) ? outer : inner;
        out.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return out;
}

// r reaches the corners, not the sides: for 6 sides the middle of a side lies at about 0.866 r.
std::vector<V2> RegularPolygon(V2 c, float r, int sides, float rotation) {
    std::vector<V2> out;
    for (int i = 0; i < sides; ++i) {
        float a = rotation + static_cast<float>(i) * 2 * 3.14159265f / sides;
        out.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return out;
}

void Canvas::Draw(const Canvas& src, int ox, int oy, float alpha) {
    for (int y = 0; y < src._h; ++y) {
        int dy = y + oy;
        if (dy < 0 || dy >= _h)
            continue;
        for (int x = 0; x < src._w; ++x) {
            int dx = x + ox;
            if (dx < 0 || dx >= _w)
                continue;
            const float* s = src.pixel(x, y);
            float a = s[3] * alpha;
            if (a <= 0)
                continue;
            float* d = pixel(dx, dy);
            float k = 1 - a;
            // Source colours already contain their alpha, so they are scaled by the fade alone;
            // using a here would darken soft edges. Half-transparent white over opaque black gives
            // 0.5 + 0 * 0.5 = 0.5.
            d[0] = s[0] * alpha + d[0] * k;
            d[1] = s[1] * alpha + d[1] * k;
            d[2] = s[2] * alpha + d[2] * k;
            d[3] = a + d[3] * k;
        }
    }
}

// Half-width r is at least 1, so even radius 0 softens the image. Radius 8 gives 8 / 1.7 = 4.7,
// cut to 4, a window of 9 pixels. A running sum keeps the cost per pixel independent of the
// radius.
void Canvas::Blur(float radius) {
    // Three box passes approximate a gaussian; separable, per channel.
    int r = std::max(1, static_cast<int>(radius / 1.7f));
    std::vector<float> tmp(_px.size());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < _h; ++y)
            for (int c = 0; c < 4; ++c) {
                float acc = 0;
                // Pixels beyond the border add nothing, yet the divisor stays 2 * r + 1, so
                // content near the border fades out. Leave a margin around what is to be blurred.
                for (int x = -r; x <= r; ++x)
                    if (x >= 0 && x < _w)
                        acc += _px[(static_cast<std::size_t>(y) * _w + x) * 4 + c];
                for (int x = 0; x < _w; ++x) {
                    // Results go to tmp because the sliding sum must later subtract the unblurred
                    // values from _px.
                    tmp[(static_cast<std::size_t>(y) * _w + x) * 4 + c] = acc / (2 * r + 1);
                    int out = x - r, in = x + r + 1;
                    if (out >= 0)
                        acc -= _px[(static_cast<std::size_t>(y) * _w + out) * 4 + c];
                    if (in < _w)
                        acc += _px[(static_cast<std::size_t>(y) * _w + in) * 4 + c];
                }
            }
        // The vertical half reads tmp and writes _px, leaving the result where the next pass
        // starts.
        for (int x = 0; x < _w; ++x)
            for (int c = 0; c < 4; ++c) {
                float acc = 0;
                for (int y = -r; y <= r; ++y)
                    if (y >= 0 && y < _h)
                        acc += tmp[(static_cast<std::size_t>(y) * _w + x) * 4 + c];
                for (int y = 0; y < _h; ++y) {
                    _px[(static_cast<std::size_t>(y) * _w + x) * 4 + c] = acc / (2 * r + 1);
                    int out = y - r, in = y + r + 1;
                    if (out >= 0)
                        acc -= tmp[(static_cast<std::size_t>(out) * _w + x) * 4 + c];
                    if (in < _h)
                        acc += tmp[(static_cast<std::size_t>(in) * _w + x) * 4 + c];
                }
            }
    }
}

// Uses only the alpha of this canvas. The result has the same size, so a glow reaching past the
// border is cut off.
Canvas Canvas::Silhouette(Color c, float blurRadius) const {
    Canvas out(_w, _h);
    for (std::size_t i = 0; i < _px.size(); i += 4) {
        float a = _px[i + 3] * c.a;
        out._px[i] = c.r * a;
        out._px[i + 1] = c.g * a;
        out._px[i + 2] = c.b * a;
        out._px[i + 3] = a;
    }
    // The test matters because Blur would still soften at radius 0.
    if (blurRadius > 0)
        out.Blur(blurRadius);
    return out;
}

// Scaling premultiplied colour needs no division by alpha first. c.a is ignored, and factors above
// 1 may lift colour above alpha, which Bytes clamps.
void Canvas::Tint(Color c) {
    for (std::size_t i = 0; i < _px.size(); i += 4) {
        _px[i] *= c.r;
        _px[i + 1] *= c.g;
        _px[i + 2] *= c.b;
    }
}

std::vector<unsigned char> Canvas::Bytes() const {
    std::vector<unsigned char> out(_px.size());
    for (std::size_t i = 0; i < _px.size(); i += 4) {
        float a = std::clamp(_px[i + 3], 0.0f, 1.0f);
        for (int c = 0; c < 3; ++c) {
            // Fully transparent pixels become black instead of dividing by zero. Stored 0.25 at
            // alpha 0.5 gives 0.5, written as 128.
            float v = a > 0 ? _px[i + c] / a : 0;
            out[i + c] = static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
        }
        out[i + 3] = static_cast<unsigned char>(std::lround(a * 255));
    }
    return out;
}

// The caller owns the surface and frees it with SDL_FreeSurface; null means it could not be
// created.
SDL_Surface* Canvas::ToSurface() const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, _w, _h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s)
        return nullptr;
    auto bytes = Bytes();
    // Copied row by row because the surface's pitch may be wider than _w * 4 bytes.
    for (int y = 0; y < _h; ++y)
        std::memcpy(static_cast<unsigned char*>(s->pixels) + y * s->pitch,
                    bytes.data() + static_cast<std::size_t>(y) * _w * 4, static_cast<std::size_t>(_w) * 4);
    return s;
}

// ---- text ----
namespace {
std::string g_fontDir = "/usr/share/fonts/truetype/dejavu";
std::mutex g_fontMutex;
// Owns the open fonts until CloseFonts; no pointer from here may be used after that.
std::map<std::pair<std::string, int>, TTF_Font*> g_fonts;

// Call with g_fontMutex held. Starts SDL_ttf on demand, also after CloseFonts has shut it down,
// and throws if the font cannot be opened.
TTF_Font* Font(const std::string& file, int size) {
    auto key = std::make_pair(file, size);
    auto it = g_fonts.find(key);
    if (it != g_fonts.end())
        return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
    TTF_Font* f = TTF_OpenFont((g_fontDir + "/" + file).c_str(), size);
    if (!f)
        throw std::runtime_error("cannot open font " + file + ": " + TTF_GetError());
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    g_fonts[key] = f;
    return f;
}

// The glyph coverage of text as an alpha mask.
struct Mask {
    int w = 0, h = 0;
    std::vector<float> a;
};
// The font is shared through the cache, so its outline is set back to 0 at once; otherwise later
// measuring and rendering would include it. If nothing is rendered the mask stays 0 by 0.
Mask RenderMask(TTF_Font* f, const std::string& text, int outline) {
    TTF_SetFontOutline(f, outline);
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_SetFontOutline(f, 0);
    Mask m;
    if (!s)
        return m;
    // Conversion fixes the byte order, so alpha is found at offset 3 of each pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    m.w = rgba->w;
    m.h = rgba->h;
    m.a.resize(static_cast<std::size_t>(m.w) * m.h);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            m.a[static_cast<std::size_t>(y) * m.w + x] =
                static_cast<unsigned char*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3] / 255.0f;
    SDL_FreeSurface(rgba);
    return m;
}
}  // namespace

void SetFontDir(const std::string& dir) {
    g_fontDir = dir;
}

void CloseFonts() {
    std::lock_guard<std::mutex> lock(g_fontMutex);
    for (auto& [k, f] : g_fonts)
        TTF_CloseFont(f);
    // Emptying the map makes a later Font call reopen files rather than return closed fonts.
    g_fonts.clear();
    if (TTF_WasInit())
        TTF_Quit();
}

float Canvas::Text(const std::string& text, float cx, float cy, const TextStyle& style) {
    Mask fill, outline;
    {
        std::lock_guard<std::mutex> lock(g_fontMutex);  // SDL_ttf is not safe across threads
        int size = style.size;
        TTF_Font* f = Font(style.font, size);
        if (style.maxWidth > 0) {
            int tw = 0, th = 0;
            // Steps down one size at a time and stops at 8 even if the text is still too wide.
            // Each size tried stays in the cache.
            while (size > 8) {
                TTF_SizeUTF8(f, text.c_str(), &tw, &th);
                // The outline widens both sides: with maxWidth 100 and outlinePx 3 the text itself
                // may measure 94.
                if (tw + 2 * style.outlinePx <= style.maxWidth)
                    break;
                --size;
                f = Font(style.font, size);
            }
        }
        fill = RenderMask(f, text, 0);
        if (style.outlinePx > 0)
            outline = RenderMask(f, text, style.outlinePx);
    }
    if (fill.w == 0)
        return 0;
    const float left = cx - fill.w / 2.0f, top = cy - fill.h / 2.0f;
    auto stamp = [&](const Mask& m, float ox, float oy, auto colorAt) {
        for (int y = 0; y < m.h; ++y)
            for (int x = 0; x < m.w; ++x) {
                float a = m.a[static_cast<std::size_t>(y) * m.w + x];
                int px = static_cast<int>(std::lround(ox)) + x, py = static_cast<int>(std::lround(oy)) + y;
                if (a <= 0 || px < 0 || py < 0 || px >= _w || py >= _h)
                    continue;
                // Passes the row's position, 0 at the top to 1 at the bottom. The fill maps
                // 0.2..0.8 onto its gradient, so 0.35 is a quarter of the way from top to bottom
                // colour.
                Blend(px, py, colorAt(static_cast<float>(y) / std::max(1, m.h - 1)), a);
            }
    };
    const float o = static_cast<float>(style.outlinePx);
    if (style.shadow.x != 0 || style.shadow.y != 0) {
        // With an outline, the shadow is cast by the wider outlined shape. That mask is larger by
        // o on each side, hence the shift: fill at 40 with o = 3 puts it at 37.
        const Mask& m = style.outlinePx > 0 ? outline : fill;
        stamp(m, left - (style.outlinePx > 0 ? o : 0) + style.shadow.x,
              top - (style.outlinePx > 0 ? o : 0) + style.shadow.y, [&](float) { return style.shadowColor; });
    }
    if (style.outlinePx > 0)
        stamp(outline, left - o, top - o, [&](float) { return style.outline; });
    // The glyph box holds ascent to descent; the gradient runs over the capital letters' height.
    stamp(fill, left, top,
          [&](float t) { return Mix(style.top, style.bottom, std::clamp((t - 0.2f) / 0.6f, 0.0f, 1.0f)); });
    // Width of the fill mask alone, without outline or shadow, even where the canvas clipped it.
    return static_cast<float>(fill.w);
}

}  // namespace bake
