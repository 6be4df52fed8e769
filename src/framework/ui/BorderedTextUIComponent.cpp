/*
 * Drives a border text and a face text on a canvas as one label, and can make the label's own
 * rectangle follow the border's size. Setters skip a text that is not set. For resizing,
 * SetRescalability connects to the event handler on the border's object, whose size changes then
 * arrive in OnBorderDimensionsChanged, are copied to this rectangle and raised again to this
 * component's own subscribers.
 */
#include "framework/ui/BorderedTextUIComponent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/ZExtensions.h"

namespace framework {

void BorderedTextUIComponent::SetText(std::string text) {
    _text = std::move(text);
    RefreshText();
}

// Pushes the stored string to whichever texts exist; call it after SetTexts when the string was
// set earlier, as SetTexts itself writes nothing.
void BorderedTextUIComponent::RefreshText() {
    if (engine::Text* border = _textBorder.get())
        border->SetText(_text);
    if (engine::Text* face = _textFace.get())
        face->SetText(_text);
}

void BorderedTextUIComponent::SetTextColor(std::string_view hexColor) {
    if (engine::Text* face = _textFace.get())
        ZExtensions::SetColor(*face, hexColor);
}

void BorderedTextUIComponent::SetBorderColor(std::string_view hexColor) {
    if (engine::Text* border = _textBorder.get())
        ZExtensions::SetColor(*border, hexColor);
}

void BorderedTextUIComponent::SetAlpha(float alpha) {
    if (engine::Text* face = _textFace.get())
        ZExtensions::SetAlpha(*face, alpha);
    if (engine::Text* border = _textBorder.get())
        ZExtensions::SetAlpha(*border, alpha);
}

// Switches the face's whole object, not just its drawing; the border's own active flag is not
// touched.
void BorderedTextUIComponent::SetActiveText(bool active) {
    if (engine::Text* face = _textFace.get())
        face->gameObject().SetActive(active);
}

void BorderedTextUIComponent::SetActiveBorder(bool active) {
    if (engine::Text* border = _textBorder.get())
        border->gameObject().SetActive(active);
}

void BorderedTextUIComponent::SetFaceTextGradientState(bool state) {
    if (engine::Text* face = _textFace.get())
        face->enableVertexGradient = state;
}

void BorderedTextUIComponent::SetFaceTextGradientColor(std::shared_ptr<engine::TextColorGradient> gradient) {
    if (engine::Text* face = _textFace.get())
        face->colorGradientPreset = std::move(gradient);
}

void BorderedTextUIComponent::SetBorderTextGradientState(bool state) {
    if (engine::Text* border = _textBorder.get())
        border->enableVertexGradient = state;
}

void BorderedTextUIComponent::SetBorderTextGradientColor(
    std::shared_ptr<engine::TextColorGradient> gradient) {
    if (engine::Text* border = _textBorder.get())
        border->colorGradientPreset = std::move(gradient);
}

// Looked up afresh on each call, so it follows the current border; null without a border or when
// its object has no handler.
UIBehaviourEventHandler* BorderedTextUIComponent::BorderEventHandler() const {
    engine::Text* border = _textBorder.get();
    return border ? border->gameObject().GetComponent<UIBehaviourEventHandler>() : nullptr;
}

// Controls only the subscription; the _isRescalable flag is separate, and both must be on for a
// resize to take effect. The border has to be set first, because the handler is found through it.
void BorderedTextUIComponent::SetRescalability(bool isRescalable) {
    UIBehaviourEventHandler* handler = BorderEventHandler();
    if (!handler)
        return;
    auto& changes = handler->RectTransformDimensionsChangeEvent();
    // Removing first keeps a repeated call from subscribing twice, which would resize and raise
    // the event twice per change; with false this is the whole job.
    changes.Remove(this, &BorderedTextUIComponent::OnBorderDimensionsChanged);
    if (isRescalable)
        changes.Add(this, &BorderedTextUIComponent::OnBorderDimensionsChanged);
}

void BorderedTextUIComponent::OnBorderDimensionsChanged(engine::Component* sender,
                                                        const RectTransformDimensionsChangedEventArgs& args) {
    if (!_isRescalable)
        return;
    engine::Text* border = _textBorder.get();
    if (!border)
        return;
    // The size is taken from the border's rectangle as it is now, not from the event arguments.
    const engine::Vec2 size = border->rectTransform()->rect().size();
    auto* own = gameObject().UseTransform<engine::RectTransform>();
    own->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, size.x);
    own->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, size.y);
    // Raised after both axes are set, so subscribers already see the new size. The sender is the
    // one received from the border's handler, not this component.
    ZExtensions::Raise(_event, sender, args);
}

}  // namespace framework
