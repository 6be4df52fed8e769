#pragma once
// The one ordered list of sorting layers. Everything that draws (sprites, lines, trails, effects,
// canvases) names a layer from here; a layer further down the list draws over the ones before it.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SortingLayer {
    // Bottom to top.
    static const std::vector<std::string>& names();
    // Position in the list (0 is "Default", the bottom); -1 for a name that is not a layer.
    static int IndexOf(std::string_view name);
    static bool Exists(std::string_view name) { return IndexOf(name) >= 0; }
    // Drawing rank of a name: its index, or that of "Default" (with one console warning per name)
    // when the name is unknown.
    static int ValueOf(std::string_view name);
    // Inserts a layer right above `below` (at the top when `below` is unknown). No-op if it exists.
    static void Add(const std::string& name, std::string_view below = {});
    // Back to the game's list (tests that added layers).
    static void ResetToDefaults();
};

}  // namespace engine
