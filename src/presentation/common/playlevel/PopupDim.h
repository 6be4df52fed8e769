#pragma once
// What the derby-entry popups share: the short pop the content comes in with, whose end the popup hears
// through the relay. The popup host's own overlay dims the screen below and keeps the taps off it.
#include "engine/ui/RectTransform.h"

namespace framework {
class ZPopupAnimEventHandler;
}

// Puts the pop on the object (an animator with the show state and the relay that reports its end).
framework::ZPopupAnimEventHandler* AddShowPop(engine::GameObject& content, float from = 0.88f);
// Plays the pop from its start.
void PlayShowPop(engine::GameObject* content);
