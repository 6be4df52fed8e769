#pragma once
#include <string>

namespace bake {

// Writes the game's desktop icon, px x px, as a PNG; false with the reason when it cannot.
bool WriteAppIcon(const std::string& file, int px, std::string* error);

}  // namespace bake
