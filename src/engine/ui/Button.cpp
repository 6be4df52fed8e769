/*
 * Turns clicks by pointer button 0, and calls from code, into onClick while the button is active
 * and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace engine {

void Button::Invoke() {
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != 0)
        return;
    Invoke();
}

}  // namespace engine
