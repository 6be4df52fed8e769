/*
 * Maps layer names to the bit numbers 0 to 31 through one table shared by the whole program.
 * Lookups scan it, and Define fills its free slots.
 */
#include "engine/physics2d/LayerMask.h"

#include <array>

namespace engine {

namespace {
using Names = std::array<std::string, LayerMask::kLayerCount>;
Names Defaults() {
    Names n;
    n[0] = "Default";
    n[2] = "Ignore Raycast";
    n[5] = "UI";
    // The game's own layers: taps the board must not see, and the board's tiles.
    n[6] = "InputBlocker";
    n[7] = "BoardTile";
    return n;
}
Names& Table() {
    static Names names = Defaults();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them,
    // layer 1.
    if (name.empty())
        return -1;
    auto& t = Table();
    for (int i = 0; i < kLayerCount; ++i)
        if (t[static_cast<std::size_t>(i)] == name)
            return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount)
        return {};
    return Table()[static_cast<std::size_t>(layer)];
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        // "Default" and "UI" are layers 0 and 5, which gives 0x21.
        if (l >= 0)
            mask |= 1u << l;
    }
    return mask;
}

int LayerMask::Define(const std::string& name) {
    int existing = NameToLayer(name);
    if (existing >= 0)
        return existing;
    auto& t = Table();
    // New names start at 8, so the unnamed slots 1, 3 and 4 are not handed out.
    for (int i = 8; i < kLayerCount; ++i)
        if (t[static_cast<std::size_t>(i)].empty()) {
            t[static_cast<std::size_t>(i)] = name;
            return i;
        }
    return -1;
}

// Names added by Define are lost, and their numbers may then be given to other names.
void LayerMask::ResetToDefaults() {
    Table() = Defaults();
}

}  // namespace engine
