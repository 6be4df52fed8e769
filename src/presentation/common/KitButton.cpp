/*
 * Derives one of three states from the engine button and shows it through the face's sprite, the
 * caption's height and the caption's opacity. Setup, SetRole and SetInteractable all end in
 * Refresh, which also runs in every LateUpdate; it therefore writes to a part only when the part
 * differs from what the state asks for.
 */
#include "presentation/common/KitButton.h"

#include "framework/ui/BorderedTextUIComponent.h"

namespace presentation {

void KitButton::Setup(engine::Button* button, engine::Image* face, engine::RectTransform* caption,
                      framework::BorderedTextUIComponent* captionText, KitButtonRole role, Sprites sprites) {
    _button = button;
    _face = face;
    _caption = caption;
    _captionText = captionText;
    _role = role;
    _sprites = std::move(sprites);
    if (_button)
        // The sprites carry the states; a tint on top would darken them twice.
        _button->transition = engine::SelectableTransition::None;
    // The caption's resting place is read once, and Refresh adds the lift to it rather than to the
    // current position, so repeated calls do not add up.
    _captionHome = _caption ? _caption->anchoredPosition() : engine::Vec2{0, 0};
    Refresh();
}

void KitButton::SetRole(KitButtonRole role, Sprites sprites) {
    _role = role;
    _sprites = std::move(sprites);
    Refresh();
}

void KitButton::SetInteractable(bool interactable) {
    if (_button)
        _button->SetInteractable(interactable);
    Refresh();
}

KitButtonState KitButton::State() const {
    // Disabled is tested first, so a button switched off while held down does not stay pressed.
    if (!_button || !_button->IsInteractable())
        return KitButtonState::Disabled;
    return _button->isPointerDown() ? KitButtonState::Pressed : KitButtonState::Normal;
}

float KitButton::CaptionLift(KitButtonState state) {
    // Half the difference of the two margins: 20 below and 4 above would lift the caption by 8.
    const float lift = (KitSprites::kButtonFaceBottom - KitSprites::kButtonFaceTop) * 0.5f;
    return state == KitButtonState::Pressed ? lift - KitSprites::kButtonPressDrop : lift;
}

void KitButton::Refresh() {
    const KitButtonState state = State();
    if (_face)
        if (const auto& sprite = _sprites[static_cast<std::size_t>(state)])
            if (_face->sprite() != sprite)
                _face->SetSprite(sprite);
    if (_caption) {
        const engine::Vec2 at{_captionHome.x, _captionHome.y + CaptionLift(state)};
        if (_caption->anchoredPosition() != at)
            _caption->SetAnchoredPosition(at);
    }
    if (_captionText && _captionText->TextFace()) {
        // A disabled caption is dimmed with its button.
        engine::Text* text = _captionText->TextFace();
        engine::Color c = text->color();
        const float alpha = state == KitButtonState::Disabled ? 0.75f : 1.0f;
        if (c.a != alpha) {
            c.a = alpha;
            text->SetColor(c);
        }
    }
}

}  // namespace presentation
