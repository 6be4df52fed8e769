/*
 * Turns font files held in memory into cached measures and into pixels packed on shared texture
 * pages. Face opens one SDL_ttf face per size, GlyphInfo stores the measures of a size and
 * character, and RasterGlyph adds pixels to that same entry through Pack. RingGlyph then reads the
 * packed pixels back from the page to build its blended mask, so it depends on RasterGlyph having
 * run first. Sizes are clamped before they become cache keys, and failed or blank glyphs are
 * cached too, so they are not tried again.
 */
#include "engine/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/Console.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

#ifndef STRIDEMIX_FONT_DIR
// Used only when the build does not define a folder of its own.
#define STRIDEMIX_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace engine {

bool DecodeUtf8(std::string_view s, std::vector<char32_t>& out) {
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray
        // continuation byte such as 0x80 matches no case and gives 0, which rejects the text.
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + static_cast<std::size_t>(len) > s.size())
            return false;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        // Each continuation byte adds six bits: for 0xC3 0xA9, cp starts as 0x03 and becomes (0x03
        // << 6) | 0x29 = 0xE9.
        for (int k = 1; k < len; ++k) {
            auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cc >> 6) != 0x2)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not characters.
        static const char32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return true;
}

// The reverse of DecodeUtf8, but without its checks: the caller must pass a real code point, since
// a surrogate would be written as bytes that DecodeUtf8 refuses.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

namespace {
bool EnsureTtf() {
    // The static runs its initialiser once, so a failed start is logged once and remembered for
    // every later load.
    static bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0)
            return true;
        Console::Error(std::string("Font: cannot start SDL_ttf: ") + TTF_GetError());
        return false;
    }();
    return ok;
}
std::uint64_t Key(int size, char32_t cp) {
    // Size in the upper 32 bits and character in the lower: size 32 with 'A' gives 0x2000000041.
    return (static_cast<std::uint64_t>(size) << 32) | cp;
}
}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& path, std::string name, std::string* error) {
    if (!EnsureTtf()) {
        if (error)
            *error = "SDL_ttf is not available";
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error)
            *error = "cannot open font '" + path + "'";
        return nullptr;
    }
    std::shared_ptr<Font> f(new Font());
    // The bytes must stay unchanged and in place for the font's whole life, because the faces read
    // from them instead of holding a copy.
    f->_data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    f->_name = name.empty() ? path : std::move(name);
    // Opening one face is the test that the bytes are a font. The face stays cached, and HasGlyph
    // uses the same size.
    if (!f->Face(32)) {
        if (error)
            *error = "'" + path + "' is not a font SDL_ttf can read";
        return nullptr;
    }
    return f;
}

std::shared_ptr<Font> Font::Default() {
    // Loaded on first use and then kept for the rest of the program. A failed load is kept as null
    // as well, so it is neither retried nor logged again.
    static std::shared_ptr<Font> f = [] {
        std::string err;
        auto font = Load(std::string(STRIDEMIX_FONT_DIR) + "/DejaVuSans.ttf", "DejaVuSans", &err);
        if (!font)
            Console::Error("Font: " + err);
        return font;
    }();
    return f;
}

std::shared_ptr<Font> Font::DefaultBold() {
    static std::shared_ptr<Font> f = [] {
        std::string err;
        auto font = Load(std::string(STRIDEMIX_FONT_DIR) + "/DejaVuSans-Bold.ttf", "DejaVuSans-Bold", &err);
        if (!font)
            Console::Error("Font: " + err);
        return font;
    }();
    return f;
}

Font::~Font() {
    // Faces may only be closed while SDL_ttf is running, and a font held by a static can outlive
    // it. The closing happens in the destructor's body, before _data, which the faces read, is
    // destroyed.
    if (TTF_WasInit())
        for (auto& [size, face] : _faces)
            TTF_CloseFont(face);
}

int Font::ClampSize(int size) {
    return std::clamp(size, 1, 500);
}

TTF_Font* Font::Face(int size) {
    // Clamping before the lookup makes sizes 0 and 1 share one face instead of opening two.
    size = ClampSize(size);
    auto it = _faces.find(size);
    if (it != _faces.end())
        return it->second;
    SDL_RWops* rw = SDL_RWFromConstMem(_data.data(), static_cast<int>(_data.size()));
    // The 1 hands rw over to SDL_ttf, which closes it with the face or when opening fails, so it
    // must not be freed here. A failure is not cached: the next call tries again and logs again.
    TTF_Font* face = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (!face) {
        Console::Error("Font: cannot open '" + _name + "' at size " + std::to_string(size) + ": " +
                       TTF_GetError());
        return nullptr;
    }
    TTF_SetFontKerning(face, 1);
    _faces[size] = face;
    return face;
}

Font::Metrics Font::metrics(int size) {
    size = ClampSize(size);
    auto it = _metrics.find(size);
    if (it != _metrics.end())
        return it->second;
    Metrics m;
    if (TTF_Font* f = Face(size)) {
        m.ascent = static_cast<float>(TTF_FontAscent(f));
        // SDL_ttf gives the descent as a negative number, while Metrics keeps it positive.
        m.descent = static_cast<float>(-TTF_FontDescent(f));
        m.lineHeight = static_cast<float>(TTF_FontLineSkip(f));
    }
    _metrics[size] = m;
    return m;
}

bool Font::HasGlyph(char32_t cp) {
    // Whether a glyph exists does not depend on the size, so this uses the one Load has already
    // opened.
    return GlyphInfo(32, cp).provided;
}

bool Font::HasGlyphs(std::string_view utf8) {
    std::vector<char32_t> cps;
    if (!DecodeUtf8(utf8, cps))
        return false;
    // An empty text passes, having no character that could be missing.
    for (char32_t c : cps)
        if (!HasGlyph(c))
            return false;
    return true;
}

const Font::Glyph& Font::GlyphInfo(int size, char32_t cp) {
    size = ClampSize(size);
    auto key = Key(size, cp);
    auto it = _glyphs.find(key);
    if (it != _glyphs.end())
        return it->second;
    Glyph g;
    if (TTF_Font* f = Face(size)) {
        int minx, maxx, miny, maxy, advance;
        g.provided = TTF_GlyphIsProvided32(f, cp) != 0;
        if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &advance) == 0)
            g.advance = static_cast<float>(advance);
    }
    // Stored even when the face or the measures failed, with zero advance. The returned reference
    // stays valid as more glyphs are added, because an unordered_map does not move its elements.
    return _glyphs.emplace(key, g).first->second;
}

float Font::Kerning(int size, char32_t a, char32_t b) {
    TTF_Font* f = Face(size);
    return f ? static_cast<float>(TTF_GetFontKerningSizeGlyphs32(f, a, b)) : 0.0f;
}

Texture* Font::page(int index) const {
    return index >= 0 && index < static_cast<int>(_pages.size())
               ? _pages[static_cast<std::size_t>(index)].get()
               : nullptr;
}

const Font::Glyph& Font::RasterGlyph(int size, char32_t cp) {
    size = ClampSize(size);
    // Creates the entry with its measures. Without this call the lookup below could insert a blank
    // glyph with no advance.
    GlyphInfo(size, cp);
    Glyph& g = _glyphs[Key(size, cp)];
    if (g.rasterised)
        return g;
    // Set before the work, so a glyph that fails or has no ink is not rendered again on each draw.
    // Its page then stays -1.
    g.rasterised = true;
    TTF_Font* f = Face(size);
    if (!f)
        return g;
    // Only minx is used further down, so it alone needs a value in case the measures fail.
    int minx = 0, maxx, miny, maxy, advance;
    TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &advance);
    SDL_Surface* raw = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255});
    if (!raw)
        return g;
    // A fixed 32-bit format puts alpha in the top byte, which the scan below and RingGlyph both
    // rely on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s)
        return g;
    // Keep only the inked part: less to pack and less to fill when drawing.
    int x0 = s->w, x1 = -1, y0 = s->h, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
        // The pitch counts bytes, so the row is found on a byte pointer before it is read as
        // pixels.
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x] >> 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    // No inked pixel was found, as for a space: the glyph keeps its advance and takes no room on a
    // page.
    if (x1 < 0) {
        SDL_FreeSurface(s);
        return g;
    }
    int w = x1 - x0 + 1, h = y1 - y0 + 1;
    int pageIndex = -1, px = 0, py = 0;
    if (!Pack(w, h, pageIndex, px, py)) {
        SDL_FreeSurface(s);
        return g;
    }
    Texture* pageTex = _pages[static_cast<std::size_t>(pageIndex)].get();
    SDL_Rect src{x0, y0, w, h};
    SDL_Rect dst{px, py, w, h};
    // Blending off copies the pixels as they are, alpha included, instead of mixing them with what
    // the page holds.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(s, &src, pageTex->surface(), &dst);
    pageTex->MarkChanged(dst.x, dst.y, dst.w, dst.h);
    SDL_FreeSurface(s);
    g.page = pageIndex;
    g.pixels = {static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(w),
                static_cast<float>(h)};
    // The rendered surface starts at the pen (or left of it for glyphs reaching back) and at the
    // line's top, ascent above the baseline.
    g.left = static_cast<float>(std::min(0, minx) + x0);
    // With an ascent of 30 and the first inked row at 8, the top edge lies 22 above the baseline.
    g.top = static_cast<float>(TTF_FontAscent(f) - y0);
    return g;
}

bool Font::Pack(int w, int h, int& page, int& x, int& y) {
    // Shelf packing with air around each piece, so filtering never reaches a neighbour and a glyph
    // draws the same wherever it was packed.
    constexpr int kAir = 2;
    // With air on both sides, the largest piece that fits is 1020 pixels each way.
    if (w + 2 * kAir > kPageSize || h + 2 * kAir > kPageSize)
        return false;
    // The row is full, so a new shelf opens below its tallest piece: from y 2 and height 30 to y
    // 34.
    if (_pages.empty() || _shelfX + w + kAir > kPageSize) {
        _shelfX = kAir;
        _shelfY += _shelfHeight + kAir;
        _shelfHeight = 0;
    }
    // The shelf would run off the bottom, or there is no page yet. The shelf fields describe the
    // last page only, so room left on earlier pages is not used again.
    if (_pages.empty() || _shelfY + h + kAir > kPageSize) {
        _pages.push_back(
            Texture::Create(kPageSize, kPageSize, _name + " glyphs " + std::to_string(_pages.size())));
        _shelfX = kAir;
        _shelfY = kAir;
        _shelfHeight = 0;
    }
    // The texture or its surface could not be made; the output arguments are left untouched.
    if (!_pages.back() || !_pages.back()->surface())
        return false;
    page = static_cast<int>(_pages.size()) - 1;
    x = _shelfX;
    y = _shelfY;
    _shelfX += w + kAir;
    _shelfHeight = std::max(_shelfHeight, h);
    return true;
}

std::vector<Vec2> Font::RingOffsets(const Ring& ring) {
    constexpr int kCopies = 12;
    std::vector<Vec2> out;
    // Without halfRing the second width is 0 and is skipped, so the result holds twelve offsets,
    // twenty-four with it, and none for a width of 0.
    for (float width : {ring.width, ring.halfRing ? ring.width * 0.5f : 0.0f}) {
        if (width <= 0)
            continue;
        for (int k = 0; k < kCopies; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / kCopies;
            out.push_back({width * std::cos(a), width * std::sin(a)});
        }
    }
    return out;
}

const Font::Glyph& Font::RingGlyph(int size, char32_t cp, const Ring& ring) {
    size = ClampSize(size);
    // Widths to a 64th of a pixel and the copies' alpha to a byte, as a vertex colour carries it.
    const auto width64 = static_cast<std::uint64_t>(std::lround(std::clamp(ring.width, 0.0f, 200.0f) * 64));
    const std::uint8_t alpha = Color::ToByte(ring.copyAlpha);
    // The fields must not overlap: 21 bits of character, 9 of size (at most 500), 8 of alpha, 1
    // for halfRing, and the width above them. A wider range for one field means moving the shifts
    // after it.
    const std::uint64_t key = static_cast<std::uint64_t>(cp & 0x1FFFFF) |
                              (static_cast<std::uint64_t>(size) << 21) |
                              (static_cast<std::uint64_t>(alpha) << 30) |
                              (static_cast<std::uint64_t>(ring.halfRing) << 38) | (width64 << 39);
    auto it = _rings.find(key);
    if (it != _rings.end())
        return it->second;
    // Inserted before the pixels exist, so each early return below leaves a cached blank ring that
    // still has the glyph's advance.
    Glyph& out = _rings[key];
    const Glyph& plain = RasterGlyph(size, cp);
    out.advance = plain.advance;
    out.provided = plain.provided;
    out.rasterised = true;
    Texture* source = page(plain.page);
    SDL_Surface* src = source ? source->pixels() : nullptr;
    if (!src || plain.pixels.empty())
        return out;
    // Taken back from the rounded value, so the pixels match the key whichever caller's width came
    // first.
    const float width = static_cast<float>(width64) / 64;
    const int w = static_cast<int>(plain.pixels.width), h = static_cast<int>(plain.pixels.height);
    // The glyph's alpha with a blank pixel all round, so each copy reads its neighbours freely.
    const int sw = w + 2;
    std::vector<float> mask(static_cast<std::size_t>(sw * (h + 2)), 0.0f);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(src->pixels) + (static_cast<int>(plain.pixels.y) + y) * src->pitch);
        for (int x = 0; x < w; ++x)
            mask[static_cast<std::size_t>((y + 1) * sw + x + 1)] =
                static_cast<float>(row[static_cast<int>(plain.pixels.x) + x] >> 24) / 255.0f;
    }
    // Room for the farthest copy and the pixel its filtering reaches, even so that at half scale the
    // ring's edges round the same way as the glyph's.
    int pad = static_cast<int>(std::ceil(width)) + 1;
    pad += pad % 2;
    const int W = w + 2 * pad, H = h + 2 * pad;
    int pageIndex = -1, px = 0, py = 0;
    if (!Pack(W, H, pageIndex, px, py))
        return out;
    // What is left uncovered after each copy: blending copy after copy in one colour leaves
    // prod(1 - copyAlpha * a) of what was under them.
    std::vector<float> keep(static_cast<std::size_t>(W * H), 1.0f);
    const float each = static_cast<float>(alpha) / 255.0f;
    // RingOffsets does not read copyAlpha, so the 1 has no effect; the copies' strength is applied
    // through each.
    for (Vec2 o : RingOffsets({width, ring.halfRing, 1})) {
        // The copy's top-left corner in the ring's pixels (y down), and its bilinear weights.
        const float cx = static_cast<float>(pad) + o.x, cy = static_cast<float>(pad) - o.y;
        const int ix = static_cast<int>(std::floor(cx)), iy = static_cast<int>(std::floor(cy));
        const float fx = cx - static_cast<float>(ix), fy = cy - static_cast<float>(iy);
        const float w00 = (1 - fx) * (1 - fy), w01 = fx * (1 - fy), w10 = (1 - fx) * fy, w11 = fx * fy;
        // One row and one column more than the glyph has, because a copy shifted by part of a
        // pixel spills into the next one.
        for (int j = 0; j <= h; ++j) {
            const float* below = &mask[static_cast<std::size_t>((j + 1) * sw)];
            const float* above = &mask[static_cast<std::size_t>(j * sw)];
            float* dst = &keep[static_cast<std::size_t>((iy + j) * W + ix)];
            for (int i = 0; i <= w; ++i) {
                // Each pixel mixes the glyph pixel with its left, upper and upper-left neighbours.
                // With fx 0.25 and fy 0, that is 0.75 of pixel i and 0.25 of pixel i - 1.
                const float a = w00 * below[i + 1] + w01 * below[i] + w10 * above[i + 1] + w11 * above[i];
                // Two fully covering copies at alpha 0.5 leave 0.5 * 0.5 = 0.25, so the final
                // alpha is 0.75.
                dst[i] *= 1.0f - each * a;
            }
        }
    }
    Texture* pageTex = _pages[static_cast<std::size_t>(pageIndex)].get();
    SDL_Surface* dstSurface = pageTex->surface();
    for (int y = 0; y < H; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(dstSurface->pixels) + (py + y) * dstSurface->pitch);
        for (int x = 0; x < W; ++x) {
            const float a = 1.0f - keep[static_cast<std::size_t>(y * W + x)];
            // White with the coverage in the top byte, the same form as the plain glyphs have on
            // the page.
            row[px + x] =
                (static_cast<Uint32>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255)) << 24) | 0xFFFFFFu;
        }
    }
    pageTex->MarkChanged(px, py, W, H);
    out.page = pageIndex;
    out.pixels = {static_cast<float>(px), static_cast<float>(py), static_cast<float>(W),
                  static_cast<float>(H)};
    // The ring reaches pad pixels past the glyph on every side: with left 3 and pad 6 it starts at
    // -3, and its top rises by 6.
    out.left = plain.left - static_cast<float>(pad);
    out.top = plain.top + static_cast<float>(pad);
    return out;
}

}  // namespace engine
