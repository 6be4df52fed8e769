/*
 * Turns marked-up UTF-8 text into placed glyphs and then into textured quads. Parse resolves the
 * tags into a flat list of elements, LayoutAt measures, breaks and aligns that list at one size,
 * and LayoutText picks the size, trying several when auto-sizing. The two Append functions later
 * walk the finished glyph list and fetch the pictures from the font at the size the layout chose,
 * so a result must be drawn with the font it was measured with.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/UIMesh.h"

namespace engine {

namespace {

// One visible character, sprite or line break, with its colour already settled. The character
// number counts elements, not source characters: tags and carriage returns take none, line breaks
// take one. In "a<sprite=0>b" the numbers are 0, 1 and 2.
struct Element {
    bool isSprite = false;
    bool newline = false;
    char32_t cp = 0;
    int sprite = -1;
    Color color;
    int character = 0;
};

bool ParseInt(std::string_view s, int& out) {
    // Six digits at most keep the sum far from overflow. Signs are refused too, so a parsed number
    // is never negative and can be cast to an index.
    if (s.empty() || s.size() > 6)
        return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

std::vector<Element> Parse(std::string_view text, const TextSettings& st) {
    std::vector<Element> out;
    std::vector<char32_t> cps;
    if (!DecodeUtf8(text, cps)) {
        // Broken UTF-8 shows what could be read, and a replacement mark where it broke.
        cps.push_back(0xFFFD);
    }
    // A stack of colours whose bottom entry, the text's own, is never popped, so back() is valid
    // even after surplus closing tags.
    std::vector<Color> colors{st.color};
    int character = 0;
    std::size_t spriteCount = st.sprites ? st.sprites->size() : 0;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        char32_t c = cps[i];
        if (st.richText && c == '<') {
            std::size_t close = i + 1;
            // The search for the end of a tag gives up at another '<' or after 64 characters. In
            // "a < b <color=#...>" the first '<' is therefore plain text and the second still
            // opens a tag.
            while (close < cps.size() && cps[close] != '>' && cps[close] != '<' && close - i < 64)
                ++close;
            if (close < cps.size() && cps[close] == '>') {
                std::string tag;
                for (std::size_t k = i + 1; k < close; ++k)
                    AppendUtf8(tag, cps[k]);
                Color parsed;
                int n = 0;
                bool handled = false;
                if (tag.rfind("color=", 0) == 0 && Color::TryParseHex(tag.substr(6), parsed)) {
                    // A tag's alpha is scaled by the text's, so coloured parts fade with the rest:
                    // 0.5 within a text at 0.5 gives 0.25.
                    colors.push_back(Color{parsed.r, parsed.g, parsed.b, parsed.a * st.color.a});
                    handled = true;
                } else if (tag == "/color") {
                    if (colors.size() > 1)
                        colors.pop_back();
                    handled = true;
                } else if (tag.rfind("sprite=", 0) == 0 && ParseInt(std::string_view(tag).substr(7), n)) {
                    // A sprite the set does not have draws nothing, as a missing glyph would not.
                    if (static_cast<std::size_t>(n) < spriteCount &&
                        (*st.sprites)[static_cast<std::size_t>(n)]) {
                        Element e;
                        e.isSprite = true;
                        e.sprite = n;
                        // White keeps the sprite's own colours; only the alpha follows the
                        // surrounding text.
                        e.color = Color{1, 1, 1, colors.back().a};
                        e.character = character++;
                        out.push_back(e);
                    }
                    handled = true;
                }
                // A tag that was not understood, such as a colour that does not parse, falls
                // through: its '<' is kept as a character and the rest is read as ordinary text.
                if (handled) {
                    i = close;
                    continue;
                }
            }
        }
        // Dropped so that a Windows line ending makes one break and takes one character number.
        if (c == '\r')
            continue;
        Element e;
        e.cp = c;
        e.newline = c == '\n';
        e.color = colors.back();
        e.character = character++;
        out.push_back(e);
    }
    return out;
}

bool IsBlank(const Element& e) {
    return !e.isSprite && (e.cp == ' ' || e.cp == '\t' || e.cp == 0x3000);
}

struct Measured {
    float advance = 0;
    float spriteHeight = 0;
};

TextLayoutResult LayoutAt(const std::vector<Element>& elems, const TextSettings& st, const Rect& box,
                          int size) {
    TextLayoutResult r;
    r.fontSize = size;
    Font* font = st.font;
    Font::Metrics fm = font ? font->metrics(size) : Font::Metrics{};
    r.ascent = fm.ascent;
    r.descent = fm.descent;
    r.lineHeight = fm.lineHeight;

    // Runs parallel to elems, index for index; line breaks keep a zero entry.
    std::vector<Measured> m(elems.size());
    for (std::size_t i = 0; i < elems.size(); ++i) {
        const Element& e = elems[i];
        if (e.newline)
            continue;
        if (e.isSprite) {
            // Needs no check of the index or pointer because Parse emits sprite elements only for
            // sprites the set holds.
            const Sprite& s = *(*st.sprites)[static_cast<std::size_t>(e.sprite)];
            float h = static_cast<float>(size);
            float aspect = s.rect().height > 0 ? s.rect().width / s.rect().height : 1;
            // As tall as the font size, with a gap of a twentieth of that after it: a square
            // sprite at size 40 advances by 42.
            m[i] = {h * aspect + 0.05f * h, h};
            continue;
        }
        float adv = font ? font->GlyphInfo(size, e.cp == '\t' ? U' ' : e.cp).advance : 0;
        if (e.cp == '\t')
            adv *= 4;
        if (font && i > 0 && !elems[i - 1].isSprite && !elems[i - 1].newline)
            adv += font->Kerning(size, elems[i - 1].cp, e.cp);
        m[i].advance = adv;
    }

    // Greedy line breaking: after a blank when a word does not fit, or inside a word wider than the box.
    const float limit = box.width + 0.01f;
    // With no width to fill, wrapping would put every letter on its own line, so it is turned off.
    bool wrap = st.wrap && box.width > 0;
    struct Range {
        std::size_t begin, end;
    };
    std::vector<Range> lines;
    std::size_t start = 0;
    float x = 0;
    std::size_t lastBreak = static_cast<std::size_t>(-1);
    for (std::size_t i = 0; i < elems.size(); ++i) {
        if (elems[i].newline) {
            lines.push_back({start, i});
            start = i + 1;
            x = 0;
            lastBreak = static_cast<std::size_t>(-1);
            continue;
        }
        // Blanks never start a new line, and i > start leaves at least one element on each wrapped
        // line, so a glyph wider than the box still gets placed.
        if (wrap && !IsBlank(elems[i]) && i > start && x + m[i].advance > limit) {
            // Cuts after the last blank, or right here when the line has none. With advances of 10
            // and a box 40 wide, "ab cd" overflows at d: the cut falls at index 3, the first line
            // is "ab" and its blank, and x restarts at 10 for the c already passed.
            std::size_t cut =
                (lastBreak != static_cast<std::size_t>(-1) && lastBreak >= start) ? lastBreak + 1 : i;
            lines.push_back({start, cut});
            // Blanks where the line broke stay at the end of the line before (they add no width).
            start = cut;
            x = 0;
            for (std::size_t k = start; k < i; ++k)
                x += m[k].advance;
            lastBreak = static_cast<std::size_t>(-1);
        }
        x += m[i].advance;
        if (IsBlank(elems[i]))
            lastBreak = i;
    }
    // Added even when nothing is left over, so empty text has one empty line and a final line
    // break opens another.
    lines.push_back({start, elems.size()});

    // Full line steps between baselines, plus the ascent above the first and the descent below the
    // last. Three lines with line height 24, ascent 18 and descent 5 take 2 * 24 + 23 = 71.
    float total =
        lines.empty() ? 0 : (static_cast<float>(lines.size()) - 1) * fm.lineHeight + fm.ascent + fm.descent;
    r.height = total;
    float vfrac = VerticalFractionFromTop(st.alignment);
    // y grows upwards, so the free space is taken off the top edge. Text taller than the box makes
    // it negative: centred text then spills equally over both edges.
    float top = box.yMax() - (box.height - total) * vfrac;
    float hfrac = HorizontalFraction(st.alignment);

    for (std::size_t li = 0; li < lines.size(); ++li) {
        TextLine line;
        line.firstGlyph = static_cast<int>(r.glyphs.size());
        line.baseline = top - fm.ascent - static_cast<float>(li) * fm.lineHeight;
        float w = 0, trimmed = 0;
        for (std::size_t k = lines[li].begin; k < lines[li].end; ++k) {
            // The width counts up to the last element that is not blank, so trailing blanks shift
            // neither centred nor right-aligned lines, though they still get glyphs and move the
            // pen.
            w += m[k].advance;
            if (!IsBlank(elems[k]))
                trimmed = w;
        }
        line.width = trimmed;
        line.left = box.x + (box.width - trimmed) * hfrac;
        float pen = line.left;
        for (std::size_t k = lines[li].begin; k < lines[li].end; ++k) {
            const Element& e = elems[k];
            TextGlyph g;
            g.isSprite = e.isSprite;
            g.codepoint = e.cp;
            g.sprite = e.sprite;
            g.pen = {pen, line.baseline};
            g.advance = m[k].advance;
            g.height = m[k].spriteHeight;
            g.color = e.color;
            g.line = static_cast<int>(li);
            g.character = e.character;
            r.glyphs.push_back(g);
            pen += m[k].advance;
        }
        line.glyphCount = static_cast<int>(r.glyphs.size()) - line.firstGlyph;
        r.width = std::max(r.width, trimmed);
        r.lines.push_back(line);
    }
    r.characterCount = elems.empty() ? 0 : elems.back().character + 1;
    // The same slack as in the line breaking, so a line accepted there is not refused here through
    // rounding. Wrapped text can still be too wide when one element alone exceeds the box.
    r.fits = r.width <= box.width + 0.01f && r.height <= box.height + 0.01f;
    return r;
}

}  // namespace

Vec2 TextLayoutResult::CaretPosition(int character, int* lineOut) const {
    // The glyph that starts at that character, else the end of the line of the one before it.
    for (const TextGlyph& g : glyphs)
        if (g.character == character) {
            if (lineOut)
                *lineOut = g.line;
            return g.pen;
        }
    const TextGlyph* before = nullptr;
    // Reached for line breaks and for positions past the end. In "ab\ncd" character 2 is the
    // break, so the caret stands right of the b on the first line.
    for (const TextGlyph& g : glyphs)
        if (g.character < character && (!before || g.character > before->character))
            before = &g;
    if (before) {
        if (lineOut)
            *lineOut = before->line;
        return {before->pen.x + before->advance, before->pen.y};
    }
    // Line breaks are not glyphs: a caret after one goes to the start of the next line.
    int line = 0;
    if (!lines.empty()) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].glyphCount == 0) {
                line = static_cast<int>(i);
                break;
            }
        if (lineOut)
            *lineOut = line;
        return {lines[static_cast<std::size_t>(line)].left, lines[static_cast<std::size_t>(line)].baseline};
    }
    if (lineOut)
        *lineOut = 0;
    return {0, 0};
}

TextLayoutResult LayoutText(std::string_view text, const TextSettings& st, const Rect& box) {
    // Parsed once, since the elements do not depend on the size; only the measuring is repeated.
    std::vector<Element> elems = Parse(text, st);
    if (!st.autoSize)
        return LayoutAt(elems, st, box, std::max(1, static_cast<int>(std::lround(st.fontSize))));
    // Rounded inwards to whole sizes within the limits: 18.2 to 30.7 searches 19 to 30. If the
    // limits cross, only the lower one is tried.
    int lo = std::max(1, static_cast<int>(std::ceil(st.fontSizeMin)));
    int hi = std::max(lo, static_cast<int>(std::floor(st.fontSizeMax)));
    // The largest size that fits; the smallest when none does.
    TextLayoutResult best = LayoutAt(elems, st, box, lo);
    if (!best.fits)
        return best;
    // Binary search that relies on larger sizes fitting no better than smaller ones. best is
    // always the layout at lo, which is known to fit.
    while (lo < hi) {
        // Rounds up so that the range shrinks each time: with lo 44 and hi 45, rounding down would
        // try 44 again for ever.
        int mid = (lo + hi + 1) / 2;
        TextLayoutResult r = LayoutAt(elems, st, box, mid);
        if (r.fits) {
            lo = mid;
            best = std::move(r);
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

void AppendTextQuads(const TextLayoutResult& r, Font& font,
                     const std::vector<std::shared_ptr<Sprite>>& sprites, const TextColorGradient* grad,
                     float scale, UIMesh& mesh) {
    // Scales positions as well as sizes; the glyph pictures are still made at the layout's own
    // size.
    auto scaled = [scale](Rect q) {
        return Rect{q.x * scale, q.y * scale, q.width * scale, q.height * scale};
    };
    for (const TextGlyph& g : r.glyphs) {
        if (g.isSprite) {
            // Checked again because the sprite list is passed separately from the one used for the
            // layout.
            if (g.sprite < 0 || static_cast<std::size_t>(g.sprite) >= sprites.size())
                continue;
            const auto& sprite = sprites[static_cast<std::size_t>(g.sprite)];
            if (!sprite || !sprite->texture())
                continue;
            Texture* tex = sprite->texture().get();
            const Rect& sr = sprite->rect();
            float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
            float h = g.height, w = sr.height > 0 ? h * sr.width / sr.height : h;
            // Sits a little below the baseline, as letters with descenders do.
            Rect quad{g.pen.x, g.pen.y - 0.18f * h, w, h};
            mesh.AddQuad(tex, scaled(quad), {sr.x / tw, sr.y / th, sr.width / tw, sr.height / th}, g.color);
            continue;
        }
        const Font::Glyph& fg = font.RasterGlyph(r.fontSize, g.codepoint);
        // Nothing to draw; the space it takes is already in the pens of the glyphs after it.
        if (fg.page < 0 || fg.pixels.empty())
            continue;
        Texture* page = font.page(fg.page);
        if (!page)
            continue;
        float ps = static_cast<float>(Font::kPageSize);
        Rect quad{g.pen.x + fg.left, g.pen.y + fg.top - fg.pixels.height, fg.pixels.width, fg.pixels.height};
        Rect uv{fg.pixels.x / ps, fg.pixels.y / ps, fg.pixels.width / ps, fg.pixels.height / ps};
        if (!grad) {
            mesh.AddQuad(page, scaled(quad), uv, g.color);
        } else {
            // The gradient spans each glyph rather than the whole text, multiplied into the
            // glyph's colour. Sprites do not take it.
            const Color c[4] = {g.color * grad->bottomLeft, g.color * grad->topLeft, g.color * grad->topRight,
                                g.color * grad->bottomRight};
            mesh.AddQuad(page, scaled(quad), uv, c);
        }
    }
}

// Draws every glyph once more, shifted and in a single colour, for effects that lie under the
// face, so it must run before AppendTextQuads. Sprites are left out, and the alpha comes from the
// glyph, not from the colour passed in.
void AppendRingQuads(const TextLayoutResult& r, Font& font, const Font::Ring& ring, Vec2 offset, Color color,
                     float scale, UIMesh& mesh) {
    const float ps = static_cast<float>(Font::kPageSize);
    for (const TextGlyph& g : r.glyphs) {
        if (g.isSprite)
            continue;
        // No width: the glyph itself, at the copy's alpha.
        const bool plain = ring.width <= 0;
        // The ring's copyAlpha goes into RingGlyph along with its width; a plain glyph knows
        // nothing of it, so it is multiplied into the quad's colour below instead.
        const Font::Glyph& fg =
            plain ? font.RasterGlyph(r.fontSize, g.codepoint) : font.RingGlyph(r.fontSize, g.codepoint, ring);
        if (fg.page < 0 || fg.pixels.empty())
            continue;
        Texture* page = font.page(fg.page);
        if (!page)
            continue;
        const float x = g.pen.x + offset.x + fg.left, y = g.pen.y + offset.y + fg.top - fg.pixels.height;
        mesh.AddQuad(page, {x * scale, y * scale, fg.pixels.width * scale, fg.pixels.height * scale},
                     {fg.pixels.x / ps, fg.pixels.y / ps, fg.pixels.width / ps, fg.pixels.height / ps},
                     Color{color.r, color.g, color.b, plain ? g.color.a * ring.copyAlpha : g.color.a});
    }
}

}  // namespace engine
