/*
 * Keeps a widget's pressed flag and its hold on the event system's selection in step with input,
 * and turns its state into a tint. Presses, releases, enabling and LateUpdate end in ApplyTint,
 * which works the colour out anew from the current flags, so a canvas group that changes above the
 * widget shows without telling it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool v) {
    _interactable = v;
    if (!v && EventSystem::current().currentSelectedGameObject() == &gameObject())
        EventSystem::current().SetSelectedGameObject(nullptr);
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::InteractableAt(gameObject());
}

void Selectable::Select() {
    if (IsInteractable())
        EventSystem::current().SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != 0 || !IsInteractable())
        return;
    _pointerDown = true;
    Select();
    ApplyTint();
}

// Does not ask IsInteractable: a widget switched off while held must still drop its pressed flag,
// or it would look pressed once it is switched on again.
void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != 0)
        return;
    _pointerDown = false;
    ApplyTint();
}

void Selectable::OnEnable() {
    EventSystem::current();  // the event system exists from the first widget on
    if (!targetGraphic)
        targetGraphic = gameObject().GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::OnDisable() {
    _pointerDown = false;
    if (EventSystem::current().currentSelectedGameObject() == &gameObject())
        EventSystem::current().SetSelectedGameObject(nullptr);
    if (targetGraphic && transition == SelectableTransition::ColorTint)
        targetGraphic->SetStateTint(Color::White());
}

void Selectable::ApplyTint() {
    if (!targetGraphic || transition != SelectableTransition::ColorTint)
        return;
    // Disabled wins over pressed, so a held widget shows the disabled colour as soon as
    // interaction ends.
    Color c = !IsInteractable() ? colors.disabledColor
              : _pointerDown    ? colors.pressedColor
                                : colors.normalColor;
    targetGraphic->SetStateTint(c * colors.colorMultiplier);
}

}  // namespace engine
