#pragma once
// Interface text on SDL_ttf (DejaVu Sans unless told otherwise). Size is in canvas units per em.
// With auto-sizing the text takes the largest whole size from fontSizeMin to fontSizeMax that fits
// its rectangle (fontSizeMin when none does), and fontSize() reports that size. Rich text, on by
// default, understands "<color=#...>", "</color>" and "<sprite=N>" (see TextLayout).
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
public:
    Text();

    const std::string& text() const { return _text; }
    void SetText(std::string text);
    const std::shared_ptr<Font>& font() const { return _font; }
    void SetFont(std::shared_ptr<Font> font);

    // The size drawn: with auto-sizing, the size it chose for the present rectangle.
    float fontSize() const;
    void SetFontSize(float size) { _fontSize = size; }
    bool enableAutoSizing = false;
    float fontSizeMin = 18;
    float fontSizeMax = 72;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool enableWordWrapping = true;
    bool richText = true;

    bool enableVertexGradient = false;
    std::shared_ptr<TextColorGradient> colorGradientPreset;
    // A dark line all round the letters (canvas units wide; 0: none), drawn behind them as copies of
    // the glyphs in a ring of offsets, and a shadow of the outlined letters at an offset (alpha 0: none).
    // Both take the text's alpha, so they fade with it. Neither changes the layout.
    float outlineWidth = 0;
    Color outlineColor = Color::FromBytes(0, 0, 0);
    Vec2 shadowOffset{0, 0};
    Color shadowColor = Color::FromBytes(0, 0, 0, 0);
    // The sprites "<sprite=N>" draws.
    std::vector<std::shared_ptr<Sprite>> spriteAsset;

    // The layout for the present rectangle (worked out again only when something changed).
    const TextLayoutResult& layout() const;
    int lineCount() const { return static_cast<int>(layout().lines.size()); }
    // Width on one line (only given line breaks), and height when wrapped at the present width.
    float preferredWidth() const override;
    float preferredHeight() const override;

    void PopulateMesh(UIMesh& mesh) override;

private:
    TextSettings Settings() const;
    std::string _text;
    std::shared_ptr<Font> _font;
    float _fontSize = 36;

    struct Cache {
        bool valid = false;
        std::string text;
        TextSettings settings;
        Font* font = nullptr;
        Rect box;
        std::size_t spriteCount = 0;
        TextLayoutResult result;
    };
    bool Same(const Cache& c, const TextSettings& s, const Rect& box) const;
    mutable Cache _cache;
    mutable Cache _preferredCache;  // unwrapped, for the preferred width
};

}  // namespace engine
