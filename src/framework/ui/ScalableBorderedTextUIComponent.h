#pragma once
// A bordered text in a box (a background image) that fits it: setting the text lays the box out again
// at once, so it fits the new string in the same frame.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "framework/ui/BorderedTextUIComponent.h"

namespace framework {

class ScalableBorderedTextUIComponent : public engine::Component {
public:
    // Template set-up.
    void SetParts(BorderedTextUIComponent* borderedText, engine::Image* background) {
        _borderedTextUIComponent = borderedText;
        _imgBackground = background;
    }

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    void SetTextColor(std::string_view hexColor);
    void SetAlpha(float alpha);
    void SetBackgroundAlpha(float alpha);

protected:
    bool WantsUpdate() const override { return false; }

private:
    std::string _text;
    engine::Ref<BorderedTextUIComponent> _borderedTextUIComponent;
    engine::Ref<engine::Image> _imgBackground;
};

}  // namespace framework
