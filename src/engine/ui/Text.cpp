#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/RectTransform.h"

namespace engine {

Text::Text() : _font(Font::Default()) {}

void Text::SetText(std::string text) {
    _text = std::move(text);
}

void Text::SetFont(std::shared_ptr<Font> font) {
    _font = font ? std::move(font) : Font::Default();
}

TextSettings Text::Settings() const {
    TextSettings s;
    s.font = _font.get();
    s.fontSize = _fontSize;
    s.autoSize = enableAutoSizing;
    s.fontSizeMin = fontSizeMin;
    s.fontSizeMax = fontSizeMax;
    s.wrap = enableWordWrapping;
    s.richText = richText;
    s.alignment = alignment;
    s.color = color();
    s.sprites = &spriteAsset;
    return s;
}

bool Text::Same(const Cache& c, const TextSettings& s, const Rect& box) const {
    const TextSettings& o = c.settings;
    return c.valid && c.font == s.font && o.fontSize == s.fontSize && o.autoSize == s.autoSize &&
           o.fontSizeMin == s.fontSizeMin && o.fontSizeMax == s.fontSizeMax && o.wrap == s.wrap &&
           o.richText == s.richText && o.alignment == s.alignment && o.color == s.color && c.box == box &&
           c.spriteCount == spriteAsset.size() && c.text == _text;
}

const TextLayoutResult& Text::layout() const {
    RectTransform* rt = rectTransform();
    Rect box = rt ? rt->rect() : Rect{};
    TextSettings s = Settings();
    if (!Same(_cache, s, box)) {
        _cache.result = LayoutText(_text, s, box);
        _cache.valid = true;
        _cache.text = _text;
        _cache.settings = s;
        _cache.font = s.font;
        _cache.box = box;
        _cache.spriteCount = spriteAsset.size();
    }
    return _cache.result;
}

float Text::fontSize() const {
    return enableAutoSizing ? static_cast<float>(layout().fontSize) : _fontSize;
}

float Text::preferredWidth() const {
    TextSettings s = Settings();
    s.wrap = false;
    s.autoSize = false;
    s.fontSize = fontSize();
    Rect box{0, 0, std::numeric_limits<float>::max() / 4, 0};
    if (!Same(_preferredCache, s, box)) {
        _preferredCache.result = LayoutText(_text, s, box);
        _preferredCache.valid = true;
        _preferredCache.text = _text;
        _preferredCache.settings = s;
        _preferredCache.font = s.font;
        _preferredCache.box = box;
        _preferredCache.spriteCount = spriteAsset.size();
    }
    return _preferredCache.result.width;
}

float Text::preferredHeight() const {
    return layout().height;
}

void Text::PopulateMesh(UIMesh& mesh) {
    const TextLayoutResult& r = layout();
    if (!_font)
        return;
    const TextColorGradient* grad =
        enableVertexGradient && colorGradientPreset ? colorGradientPreset.get() : nullptr;
    // The letters again, moved and in one colour, under the face: the shadow first, then the
    // outline. Each is a ring of copies of a glyph made once by the font (glyph pixels are canvas
    // units here, so the ring's width is the font's too), drawn with the text's alpha.
    if (shadowColor.a > 0) {
        const Color shade{shadowColor.r, shadowColor.g, shadowColor.b, 1};
        // Without an outline the shadow is one copy of the letters. With one, the copies of the ring
        // overlap, about five deep inside the letters: each takes the share of the alpha that adds up
        // to the shadow's own there.
        const bool ringed = outlineWidth > 0;
        const float each =
            ringed ? 1.0f - std::pow(1.0f - std::min(shadowColor.a, 0.99f), 0.2f) : shadowColor.a;
        AppendRingQuads(r, *_font, {ringed ? outlineWidth : 0, false, each}, shadowOffset, shade, 1.0f, mesh);
    }
    if (outlineWidth > 0) {
        // A ring at half the width fills the gaps between the copies of a wide outline.
        const Color line{outlineColor.r, outlineColor.g, outlineColor.b, 1};
        AppendRingQuads(r, *_font, {outlineWidth, outlineWidth > 2.5f, outlineColor.a}, {0, 0}, line, 1.0f,
                        mesh);
    }
    AppendTextQuads(r, *_font, spriteAsset, grad, 1.0f, mesh);
}

}  // namespace engine
