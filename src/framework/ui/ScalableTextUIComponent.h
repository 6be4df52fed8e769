#pragma once
// A plain single text with the small interface of the bordered ones.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace framework {

class ScalableTextUIComponent : public engine::Component {
public:
    // Template set-up.
    void SetTextUI(engine::Text* text) { _textUI = text; }

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    void RefreshText();
    void SetTextColor(std::string_view hexColor);
    void SetAlpha(float alpha);

protected:
    bool WantsUpdate() const override { return false; }

private:
    std::string _text;
    engine::Ref<engine::Text> _textUI;
};

}  // namespace framework
