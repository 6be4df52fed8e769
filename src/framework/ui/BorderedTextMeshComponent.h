#pragma once
// The outlined lettering in the world (board and race scenes): a border text behind and a face text in
// front on the same sorting layer, the face one order above the border, both showing the same string.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/TextRenderer.h"

namespace framework {

class BorderedTextMeshComponent : public engine::Component {
public:
    // Template set-up.
    void SetTexts(engine::TextRenderer* border, engine::TextRenderer* face) {
        _textBorder = border;
        _textFace = face;
    }
    engine::TextRenderer* TextBorder() const { return _textBorder.get(); }
    engine::TextRenderer* TextFace() const { return _textFace.get(); }

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    void RefreshText();

    void SetTextColor(std::string_view hexColor);
    void SetBorderColor(std::string_view hexColor);
    void SetAlpha(float alpha);
    void SetBorderVisibility(bool activate);

    // Both texts on the layer, the border at sortingOrder and the face at sortingOrder + 1.
    void SetSorting(const std::string& layerName, int sortingOrder);
    void SetSortingOrder(int sortingOrder);
    // Read from the border text.
    std::string SortingLayerName() const;
    int GetSortingOrder() const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    std::string _text;
    engine::Ref<engine::TextRenderer> _textBorder;
    engine::Ref<engine::TextRenderer> _textFace;
};

}  // namespace framework
