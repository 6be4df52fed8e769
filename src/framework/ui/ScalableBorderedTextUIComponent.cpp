/*
 * Passes text, colour and opacity on to an inner bordered text and a background image, either of
 * which may be absent, and rebuilds the layout at once after a change of text or background
 * opacity.
 */
#include "framework/ui/ScalableBorderedTextUIComponent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ZExtensions.h"
#include "framework/ui/BorderedTextUIComponent.h"

namespace framework {

// The inner text is refreshed before the rebuild so that the layout is worked out from the new
// text. Without an inner text the string is still stored and the layout still rebuilt.
void ScalableBorderedTextUIComponent::SetText(std::string text) {
    _text = std::move(text);
    if (BorderedTextUIComponent* inner = _borderedTextUIComponent.get()) {
        inner->SetText(_text);
        inner->RefreshText();
    }
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(gameObject().UseTransform<engine::RectTransform>());
}

void ScalableBorderedTextUIComponent::SetTextColor(std::string_view hexColor) {
    if (BorderedTextUIComponent* inner = _borderedTextUIComponent.get())
        inner->SetTextColor(hexColor);
}

void ScalableBorderedTextUIComponent::SetAlpha(float alpha) {
    if (BorderedTextUIComponent* inner = _borderedTextUIComponent.get())
        inner->SetAlpha(alpha);
}

void ScalableBorderedTextUIComponent::SetBackgroundAlpha(float alpha) {
    engine::Image* background = _imgBackground.get();
    if (!background)
        return;
    ZExtensions::SetAlpha(*background, alpha);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(background->rectTransform());
}

}  // namespace framework
