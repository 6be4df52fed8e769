#pragma once
// Text in the world (board and race scenes), drawn like a sprite on a sorting layer. Sizes are in
// pixels at 100 pixels per world unit, as sprites are: a 50-pixel text is half a unit tall. The text
// is laid out in a box of `size` world units around the object's position, placed by `pivot`.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class TextRenderer : public Renderer {
public:
    TextRenderer();

    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    const std::shared_ptr<Font>& font() const { return _font; }
    void SetFont(std::shared_ptr<Font> font) { _font = font ? std::move(font) : Font::Default(); }
    Color color() const { return _settings.color; }
    void SetColor(Color c) { _settings.color = c; }
    void SetAlpha(float a) { _settings.color.a = a; }
    float fontSize() const { return _settings.fontSize; }
    void SetFontSize(float size) { _settings.fontSize = size; }
    TextAnchor alignment() const { return _settings.alignment; }
    void SetAlignment(TextAnchor a) { _settings.alignment = a; }
    bool enableWordWrapping() const { return _settings.wrap; }
    void SetEnableWordWrapping(bool v) { _settings.wrap = v; }
    bool richText() const { return _settings.richText; }
    void SetRichText(bool v) { _settings.richText = v; }

    Vec2 size{4, 1};
    Vec2 pivot{0.5f, 0.5f};
    bool enableVertexGradient = false;
    std::shared_ptr<TextColorGradient> colorGradientPreset;
    std::vector<std::shared_ptr<Sprite>> spriteAsset;

    TextLayoutResult Layout() const;
    Rect bounds() const override;

protected:
    void Render(const RenderContext& context) override;

private:
    Rect Box() const;  // in pixels, pivot at the origin
    std::string _text;
    std::shared_ptr<Font> _font;
    TextSettings _settings;
};

}  // namespace engine
