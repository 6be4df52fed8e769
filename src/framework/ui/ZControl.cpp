/*
 * Switches a control's object on or off and keeps its visible flag in step.
 */
#include "framework/ui/ZControl.h"

#include "engine/core/GameObject.h"

namespace framework {

void ZControl::Show() {
    _visible = true;
    gameObject().SetActive(true);
}

void ZControl::Hide() {
    _visible = false;
    gameObject().SetActive(false);
}

}  // namespace framework
