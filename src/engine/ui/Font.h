#pragma once
// Fonts on SDL_ttf, with the game's glyph cache: measures of every (size, character) pair are kept
// once asked for, and their pixels are packed into shared texture pages the first time they are
// drawn. Measuring needs no renderer, so texts lay out in tests without a window.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Rect.h"

struct _TTF_Font;

namespace engine {

class Texture;

class Font {
public:
    // Null (with a message) when the file cannot be read as a font.
    static std::shared_ptr<Font> Load(const std::string& path, std::string name = {},
                                      std::string* error = nullptr);
    // DejaVu Sans and DejaVu Sans Bold from the system's font folder.
    static std::shared_ptr<Font> Default();
    static std::shared_ptr<Font> DefaultBold();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return _name; }

    // Whether the font has a drawing of its own for the character (no replacement box).
    bool HasGlyph(char32_t codepoint);
    // Every character of a UTF-8 text (false for text that is not valid UTF-8).
    bool HasGlyphs(std::string_view utf8);

    struct Metrics {
        float ascent = 0;      // above the baseline
        float descent = 0;     // below the baseline (positive)
        float lineHeight = 0;  // baseline to baseline
    };
    // Sizes are pixels per em, clamped to 1..500.
    Metrics metrics(int size);

    struct Glyph {
        float advance = 0;
        bool provided = false;
        // Filled once drawn: where the pixels are, and where they sit relative to the pen position on
        // the baseline (x to the right, y up to the top edge).
        bool rasterised = false;
        int page = -1;
        Rect pixels;  // in the page, top-left origin; empty for blanks
        float left = 0;
        float top = 0;
    };
    const Glyph& GlyphInfo(int size, char32_t codepoint);
    // The same with pixels (makes them on first use).
    const Glyph& RasterGlyph(int size, char32_t codepoint);
    // Lettering drawn as copies of a glyph in one colour in a ring around it (an outline, a shadow).
    // Twelve copies `width` pixels out, twelve more at half the width with `halfRing`, each at
    // `copyAlpha` (0..1); the pixels are what blending all of them over one another gives, alpha =
    // 1 - prod(1 - copyAlpha * a), in one mask: one copy to draw instead of twelve or twenty-four.
    struct Ring {
        float width = 0;
        bool halfRing = false;
        float copyAlpha = 1;
    };
    // The offsets of a ring's copies (pixels; y up).
    static std::vector<Vec2> RingOffsets(const Ring& ring);
    // The glyph's ring, made on first use, placed by `left` and `top` as a glyph is.
    const Glyph& RingGlyph(int size, char32_t codepoint, const Ring& ring);
    float Kerning(int size, char32_t left, char32_t right);
    Texture* page(int index) const;
    std::size_t cachedGlyphCount() const { return _glyphs.size(); }

    static constexpr int kPageSize = 1024;

private:
    Font() = default;
    _TTF_Font* Face(int size);
    // Room for a w x h piece in the pages: false when there is none (the piece is larger than a page).
    bool Pack(int w, int h, int& page, int& x, int& y);
    static int ClampSize(int size);
    std::string _name;
    std::vector<unsigned char> _data;  // the font file; faces of every size read from it
    std::unordered_map<int, _TTF_Font*> _faces;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    std::unordered_map<std::uint64_t, Glyph> _rings;
    std::unordered_map<int, Metrics> _metrics;
    std::vector<std::shared_ptr<Texture>> _pages;
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
};

// UTF-8 to code points; false when the text is not valid UTF-8 (then out holds what came before).
bool DecodeUtf8(std::string_view text, std::vector<char32_t>& out);
void AppendUtf8(std::string& out, char32_t codepoint);

}  // namespace engine
