#include "engine/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/Console.h"
#include "engine/render/Texture.h"

#ifndef STRIDEMIX_FONT_DIR
#define STRIDEMIX_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace engine {

bool DecodeUtf8(std::string_view s, std::vector<char32_t>& out) {
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + static_cast<std::size_t>(len) > s.size())
            return false;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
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
    static bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0)
            return true;
        Console::Error(std::string("Font: cannot start SDL_ttf: ") + TTF_GetError());
        return false;
    }();
    return ok;
}
std::uint64_t Key(int size, char32_t cp) {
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
    f->_data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    f->_name = name.empty() ? path : std::move(name);
    if (!f->Face(32)) {
        if (error)
            *error = "'" + path + "' is not a font SDL_ttf can read";
        return nullptr;
    }
    return f;
}

std::shared_ptr<Font> Font::Default() {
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
    if (TTF_WasInit())
        for (auto& [size, face] : _faces)
            TTF_CloseFont(face);
}

int Font::ClampSize(int size) {
    return std::clamp(size, 1, 500);
}

TTF_Font* Font::Face(int size) {
    size = ClampSize(size);
    auto it = _faces.find(size);
    if (it != _faces.end())
        return it->second;
    SDL_RWops* rw = SDL_RWFromConstMem(_data.data(), static_cast<int>(_data.size()));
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
        m.descent = static_cast<float>(-TTF_FontDescent(f));
        m.lineHeight = static_cast<float>(TTF_FontLineSkip(f));
    }
    _metrics[size] = m;
    return m;
}

bool Font::HasGlyph(char32_t cp) {
    return GlyphInfo(32, cp).provided;
}

bool Font::HasGlyphs(std::string_view utf8) {
    std::vector<char32_t> cps;
    if (!DecodeUtf8(utf8, cps))
        return false;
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
    GlyphInfo(size, cp);
    Glyph& g = _glyphs[Key(size, cp)];
    if (g.rasterised)
        return g;
    g.rasterised = true;
    TTF_Font* f = Face(size);
    if (!f)
        return g;
    int minx = 0, maxx, miny, maxy, advance;
    TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &advance);
    SDL_Surface* raw = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255});
    if (!raw)
        return g;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s)
        return g;
    // Keep only the inked part: less to pack and less to fill when drawing.
    int x0 = s->w, x1 = -1, y0 = s->h, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x] >> 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    if (x1 < 0) {
        SDL_FreeSurface(s);
        return g;
    }
    int w = x1 - x0 + 1, h = y1 - y0 + 1;
    // Shelf packing with air around each glyph, so filtering never reaches a neighbour and a glyph
    // draws the same wherever it was packed.
    constexpr int kAir = 2;
    if (_pages.empty() || _shelfX + w + kAir > kPageSize) {
        _shelfX = kAir;
        _shelfY += _shelfHeight + kAir;
        _shelfHeight = 0;
    }
    if (_pages.empty() || _shelfY + h + kAir > kPageSize) {
        _pages.push_back(
            Texture::Create(kPageSize, kPageSize, _name + " glyphs " + std::to_string(_pages.size())));
        _shelfX = kAir;
        _shelfY = kAir;
        _shelfHeight = 0;
    }
    Texture* pageTex = _pages.back().get();
    if (!pageTex || w + 2 * kAir > kPageSize || h + 2 * kAir > kPageSize) {
        SDL_FreeSurface(s);
        return g;
    }
    SDL_Rect src{x0, y0, w, h};
    SDL_Rect dst{_shelfX, _shelfY, w, h};
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(s, &src, pageTex->surface(), &dst);
    pageTex->MarkChanged(dst.x, dst.y, dst.w, dst.h);
    SDL_FreeSurface(s);
    g.page = static_cast<int>(_pages.size()) - 1;
    g.pixels = {static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(w),
                static_cast<float>(h)};
    // The rendered surface starts at the pen (or left of it for glyphs reaching back) and at the
    // line's top, ascent above the baseline.
    g.left = static_cast<float>(std::min(0, minx) + x0);
    g.top = static_cast<float>(TTF_FontAscent(f) - y0);
    _shelfX += w + kAir;
    _shelfHeight = std::max(_shelfHeight, h);
    return g;
}

}  // namespace engine
