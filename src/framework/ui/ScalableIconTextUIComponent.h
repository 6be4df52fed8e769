#pragma once
// An icon beside a rescalable bordered text, in a box laid out around both. While shown it follows the
// text's size: each change lays the box out again at once and is passed on through
// RectTransformDimensionsChangedEvent, for the container that holds the box. Hidden, it shows nothing
// (no text, no icon) until it is shown again with its data.
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "framework/core/ZBehaviour.h"
#include "framework/core/ZExtensions.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/ScalableIconTextUIComponentData.h"
#include "framework/ui/UIBehaviourEventHandler.h"

namespace framework {

class ScalableIconTextUIComponent : public ZBehaviour<ScalableIconTextUIComponentData> {
public:
    using ZSizeChangedEvent = ZEvent<engine::Component*, const ZEventArgs&>;

    // Template set-up.
    void SetParts(BorderedTextUIComponent* text, engine::Image* icon) {
        _text = text;
        _icon = icon;
    }

    void Init() { RefreshContent(); }

    void SetTextColor(std::string_view hexColor);
    void SetBorderColor(std::string_view hexColor);
    void SetAlpha(float alpha);

    ZSizeChangedEvent& RectTransformDimensionsChangedEvent() { return _event; }

protected:
    void OnShow() override;
    void OnRefresh() override { RefreshContent(); }
    void OnHide() override;
    bool WantsUpdate() const override { return false; }

private:
    void RefreshContent();
    void OnTextDimensionsChanged(engine::Component* sender,
                                 const RectTransformDimensionsChangedEventArgs& args);

    engine::Ref<BorderedTextUIComponent> _text;
    engine::Ref<engine::Image> _icon;
    ZSizeChangedEvent _event;
};

}  // namespace framework
