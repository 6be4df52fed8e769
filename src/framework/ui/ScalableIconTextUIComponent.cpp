/*
 * Fills an icon and a bordered text from the current data and keeps the box around them laid out
 * while it is shown. Init, a show and a refresh all go through RefreshContent, where missing data
 * empties both parts. Showing also subscribes to the text's size changes, and each change rebuilds
 * the box and is then passed on as this component's own event.
 */
#include "framework/ui/ScalableIconTextUIComponent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BorderedTextUIComponent.h"

namespace framework {

void ScalableIconTextUIComponent::RefreshContent() {
    const auto& data = Data();
    BorderedTextUIComponent* text = _text.get();
    if (text)
        text->SetText(data ? data->Text : std::string{});
    if (engine::Image* icon = _icon.get())
        icon->SetSprite(data ? data->Icon : nullptr);
    // OnHide turns rescaling off, so it has to come back on before the text is refreshed.
    if (text) {
        text->SetRescalability(true);
        text->RefreshText();
    }
}

void ScalableIconTextUIComponent::OnShow() {
    RefreshContent();
    if (BorderedTextUIComponent* text = _text.get()) {
        auto& changes = text->RectTransformDimensionsChangedEvent();
        // A second show must not follow the text twice.
        changes.Remove(this, &ScalableIconTextUIComponent::OnTextDimensionsChanged);
        changes.Add(this, &ScalableIconTextUIComponent::OnTextDimensionsChanged);
    }
}

void ScalableIconTextUIComponent::OnHide() {
    BorderedTextUIComponent* text = _text.get();
    // Unsubscribe first, or emptying the text below could rebuild the box and raise the event in
    // the middle of hiding.
    if (text)
        text->RectTransformDimensionsChangedEvent().Remove(
            this, &ScalableIconTextUIComponent::OnTextDimensionsChanged);
    if (text)
        text->SetText(std::string{});
    if (engine::Image* icon = _icon.get())
        icon->SetSprite(nullptr);
    if (text)
        text->SetRescalability(false);
}

void ScalableIconTextUIComponent::OnTextDimensionsChanged(engine::Component*,
                                                          const RectTransformDimensionsChangedEventArgs&) {
    // The rebuild comes before the event, so whoever handles it finds the box at its new size.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(gameObject().UseTransform<engine::RectTransform>());
    ZExtensions::Raise(_event, this, ZEventArgs{});
}

void ScalableIconTextUIComponent::SetTextColor(std::string_view hexColor) {
    if (BorderedTextUIComponent* text = _text.get())
        text->SetTextColor(hexColor);
}

void ScalableIconTextUIComponent::SetBorderColor(std::string_view hexColor) {
    if (BorderedTextUIComponent* text = _text.get())
        text->SetBorderColor(hexColor);
}

void ScalableIconTextUIComponent::SetAlpha(float alpha) {
    if (BorderedTextUIComponent* text = _text.get())
        text->SetAlpha(alpha);
}

}  // namespace framework
