#pragma once
// The game's outlined lettering on interface canvases: a border text behind and a face text in front,
// both showing the same string (the border is written first).
//
// A rescalable bordered text follows the size of its border text: SetRescalability(true) subscribes to
// the UIBehaviourEventHandler on the border text's object (once, however often it is called; nothing
// when there is none), and while the template marked the text rescalable each size change of the
// border text is copied to this component's own rectangle and passed on through
// RectTransformDimensionsChangedEvent.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIBehaviourEventHandler.h"

namespace framework {

class BorderedTextUIComponent : public engine::Component {
public:
    // Template set-up.
    void SetTexts(engine::Text* border, engine::Text* face) {
        _textBorder = border;
        _textFace = face;
    }
    void SetIsRescalable(bool rescalable) { _isRescalable = rescalable; }
    bool IsRescalable() const { return _isRescalable; }
    engine::Text* TextBorder() const { return _textBorder.get(); }
    engine::Text* TextFace() const { return _textFace.get(); }

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    void RefreshText();

    // "#RRGGBB" or "#RRGGBBAA"; the text keeps its alpha.
    void SetTextColor(std::string_view hexColor);
    void SetBorderColor(std::string_view hexColor);
    void SetAlpha(float alpha);

    void SetActiveText(bool active);
    void SetActiveBorder(bool active);
    void SetFaceTextGradientState(bool state);
    void SetFaceTextGradientColor(std::shared_ptr<engine::TextColorGradient> gradient);
    void SetBorderTextGradientState(bool state);
    void SetBorderTextGradientColor(std::shared_ptr<engine::TextColorGradient> gradient);

    void SetRescalability(bool isRescalable);

    ZRectDimensionsChangedEvent& RectTransformDimensionsChangedEvent() { return _event; }

protected:
    bool WantsUpdate() const override { return false; }

private:
    void OnBorderDimensionsChanged(engine::Component* sender,
                                   const RectTransformDimensionsChangedEventArgs& args);
    UIBehaviourEventHandler* BorderEventHandler() const;

    std::string _text;
    engine::Ref<engine::Text> _textBorder;
    engine::Ref<engine::Text> _textFace;
    bool _isRescalable = false;
    ZRectDimensionsChangedEvent _event;
};

}  // namespace framework
