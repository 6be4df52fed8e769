#pragma once
// The slot-energy counter: the bolt icon, "value / max" with its bar, and a plus while the energy is
// below its maximum. A refresh counts the number and glides the bar to the real value; energy above
// the maximum (a reward may carry it past) shows a full bar.
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Object.h"
#include "framework/mvc/ZView.h"
#include "presentation/lobby/hud/HUDItemModels.h"
#include "presentation/lobby/hud/HUDValueCount.h"

namespace engine {
class GameObject;
class Image;
class Slider;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
class ZButton;
}  // namespace framework

class EnergyHUDItemView : public framework::ZView<EnergyHUDItemModel, EnergyHUDItemModelData> {
public:
    static constexpr float BarDuration = 1.0f;

    struct Widgets {
        engine::Image* Icon = nullptr;
        framework::BorderedTextUIComponent* ValueText = nullptr;
        framework::ZButton* Button = nullptr;
        engine::Slider* Slider = nullptr;
        engine::GameObject* PlusIcon = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    const std::string& ValueText() const;
    engine::Slider* Slider() const { return _slider.get(); }
    bool IsPlusIconShown() const;
    framework::ZButton* Button() const { return _button.get(); }

protected:
    void OnShow() override;
    // Counts the number and glides the bar to the real value.
    void OnRefresh() override;
    void OnHide() override;
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    void RefreshPlusIcon();
    void OnClick();

    engine::Ref<engine::Image> _icon;
    engine::Ref<framework::BorderedTextUIComponent> _valueText;
    engine::Ref<framework::ZButton> _button;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::GameObject> _plusIcon;
    HUDValueCount _count;
    engine::Tween _bar;
};
