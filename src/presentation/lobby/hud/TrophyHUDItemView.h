#pragma once
// The trophy counter: the trophy icon, a shine copy of it that only shows while the counter shakes,
// the total and the button around them. The number shows the model's shown value (PreviousValue); a
// count moves it to the real total.
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/mvc/ZView.h"
#include "presentation/lobby/hud/HUDItemModels.h"
#include "presentation/lobby/hud/HUDValueCount.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
class ZButton;
}  // namespace framework

class TrophyHUDItemView : public framework::ZView<TrophyHUDItemModel, TrophyHUDItemModelData> {
public:
    struct Widgets {
        engine::Image* Icon = nullptr;
        engine::Image* Shine = nullptr;
        framework::BorderedTextUIComponent* ValueText = nullptr;
        framework::ZButton* Button = nullptr;
        // The part that shakes.
        engine::RectTransform* Content = nullptr;
    };
    // Template set-up.
    void SetWidgets(const Widgets& widgets);

    // Counts the number from the shown value to the real total as it is now.
    void RefreshValueText();
    void PlayHudItemShakeAnimation();
    // Where the trophy icon is in the world.
    engine::Vec3 GetHudItemImagePosition() const;
    const std::string& ValueText() const;
    framework::ZButton* Button() const { return _button.get(); }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    void SetValueText(int value);
    void OnClick();

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _shine;
    engine::Ref<framework::BorderedTextUIComponent> _valueText;
    engine::Ref<framework::ZButton> _button;
    engine::Ref<engine::RectTransform> _content;
    HUDValueCount _count;
    engine::Sequence _shake;
};
