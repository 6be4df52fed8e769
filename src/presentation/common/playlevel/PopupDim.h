#pragma once
// The dark veil a derby-entry popup hangs in front of the screen below it: it dims what is behind and
// keeps the taps off it.
#include "engine/ui/RectTransform.h"

void DimBehind(engine::RectTransform& root);
