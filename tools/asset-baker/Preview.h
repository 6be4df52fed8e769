#pragma once
// A contact sheet of sprites on a checkered card, for looking at the art while working on it.
#include <string>
#include <vector>

#include "GroupWriter.h"

namespace bake {
bool WritePreview(const std::vector<BakedSprite>& sprites, const std::string& path, int width = 1600);
}
