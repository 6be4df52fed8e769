#pragma once
// What the derby-entry popups share around their content: the dark veil in front of the screen below
// (it dims what is behind and keeps the taps off it), and the short pop the content comes in with,
// whose end the popup hears through the relay.
#include "engine/ui/RectTransform.h"

namespace framework {
class ZPopupAnimEventHandler;
}

void DimBehind(engine::RectTransform& root);
// Puts the pop on the object (an animator with the show state and the relay that reports its end).
framework::ZPopupAnimEventHandler* AddShowPop(engine::GameObject& content, float from = 0.88f);
// Plays the pop from its start.
void PlayShowPop(engine::GameObject* content);
