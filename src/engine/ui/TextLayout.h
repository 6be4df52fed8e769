#pragma once
// Lays out a text in a box: rich-text tags, line breaks, word wrapping, alignment and the size chosen
// by auto-sizing. Shared by the interface text and the world text.
//
// Tags (when rich text is on): "<color=#RRGGBB>" or "<color=#RRGGBBAA>" ... "</color>", and
// "<sprite=N>" for sprite N of the text's sprite set. Anything else that looks like a tag, and any
// tag when rich text is off, is shown as it is written.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Sprite;
class UIMesh;

// Four corner colours laid over each character (and multiplied with the text colour).
struct TextColorGradient {
    Color topLeft = Color::White();
    Color topRight = Color::White();
    Color bottomLeft = Color::White();
    Color bottomRight = Color::White();
};

struct TextSettings {
    Font* font = nullptr;
    float fontSize = 36;
    bool autoSize = false;
    float fontSizeMin = 18;
    float fontSizeMax = 72;
    bool wrap = true;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color color = Color::White();
    const std::vector<std::shared_ptr<Sprite>>* sprites = nullptr;
};

struct TextGlyph {
    bool isSprite = false;
    char32_t codepoint = 0;
    int sprite = -1;
    Vec2 pen;  // on the baseline, in the box's space
    float advance = 0;
    float height = 0;  // sprites: drawn height
    Color color = Color::White();
    int line = 0;
    int character = 0;  // index among the text's visible characters (tags excluded)
};

struct TextLine {
    int firstGlyph = 0;
    int glyphCount = 0;
    float width = 0;  // trailing blanks left out
    float baseline = 0;
    float left = 0;  // x where the line starts
};

struct TextLayoutResult {
    int fontSize = 0;  // the size laid out (the auto-size result when auto-sizing)
    std::vector<TextGlyph> glyphs;
    std::vector<TextLine> lines;
    float width = 0;   // widest line
    float height = 0;  // top of the first line to the bottom of the last
    bool fits = true;  // within the box at this size
    int characterCount = 0;
    float ascent = 0, descent = 0, lineHeight = 0;
    // Where a caret before character i sits (i == characterCount: after the last one): the point on
    // the baseline and the line's index.
    Vec2 CaretPosition(int character, int* line = nullptr) const;
};

TextLayoutResult LayoutText(std::string_view text, const TextSettings& settings, const Rect& box);

// The quads of a laid-out text (glyphs from the font's pages, inline sprites), in the box's space
// scaled by `scale`.
void AppendTextQuads(const TextLayoutResult& layout, Font& font,
                     const std::vector<std::shared_ptr<Sprite>>& sprites, const TextColorGradient* gradient,
                     float scale, UIMesh& mesh);
// The glyphs of a laid-out text as their rings (see Font::RingGlyph) moved by `offset`, in `color`
// with each glyph's alpha (inline sprites have none).
void AppendRingQuads(const TextLayoutResult& layout, Font& font, const Font::Ring& ring, Vec2 offset,
                     Color color, float scale, UIMesh& mesh);

}  // namespace engine
