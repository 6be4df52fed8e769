#pragma once
// A counter of the heads-up display that counts up or down to its real value: an icon, a shine copy of
// it that only shows while the counter shakes, the number and the button around them. The number shows
// the model's shown value (PreviousValue); a count moves it to the real value. The gold and trophy
// counters differ only in their icon and in what a tap opens.
#include <string>

#include "engine/anim/Tween.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/mvc/ZView.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/ZButton.h"
#include "presentation/lobby/hud/HUDItemShake.h"
#include "presentation/lobby/hud/HUDValueCount.h"

template <class TModel, class TData>
class CountingHUDItemView : public framework::ZView<TModel, TData> {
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
    void SetWidgets(const Widgets& widgets) {
        _icon = widgets.Icon;
        _shine = widgets.Shine;
        _valueText = widgets.ValueText;
        _button = widgets.Button;
        _content = widgets.Content;
    }

    // Counts the number from the shown value to the real value as it is now.
    void RefreshValueText() {
        if (!this->_model)
            return;
        if (_content)
            engine::Tweens::Kill(_content.get());
        auto model = this->_model;
        const int target = model->HUDItemData().CurrentValue;
        _count.Start(this, model->HUDItemData().PreviousValue, target, [this, model](int value) {
            model->UpdatePreviousValue(value);
            SetValueText(value);
        });
    }
    void PlayHudItemShakeAnimation() { _shake = HUDItemShake::Play(_content.get(), _shine.get()); }
    // Where the icon is in the world (end-of-derby coins fly to the gold one).
    engine::Vec3 GetHudItemImagePosition() const {
        return _icon ? _icon->transform().position() : this->transform().position();
    }
    const std::string& ValueText() const {
        static const std::string none;
        return _valueText ? _valueText->Text() : none;
    }
    framework::ZButton* Button() const { return _button.get(); }

protected:
    // Puts the item's own icon on before the counter shows; the default keeps the template's sprite.
    virtual void ShowIcon() {}
    virtual void OnClick() = 0;

    void OnShow() override {
        if (!this->_model)
            return;
        ShowIcon();
        if (_shine)
            _shine->gameObject().SetActive(false);
        SetValueText(this->_model->HUDItemData().PreviousValue);
        if (_button)
            _button->AddOnClickListener([this] { OnClick(); });
        if (this->_model->Data->RefreshTextOnShow)
            RefreshValueText();
    }
    void OnHide() override {
        if (_button)
            _button->RemoveOnClickListener();
        _count.Stop();
        HUDItemShake::Stop(_shake, _content.get(), _shine.get());
    }
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _shine;

private:
    void SetValueText(int value) {
        if (_valueText)
            _valueText->SetText(std::to_string(value));
    }

    engine::Ref<framework::BorderedTextUIComponent> _valueText;
    engine::Ref<framework::ZButton> _button;
    engine::Ref<engine::RectTransform> _content;
    HUDValueCount _count;
    engine::Sequence _shake;
};
