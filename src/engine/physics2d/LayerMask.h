#pragma once
// Named object layers (GameObject::layer) and masks of them. Collision tests and cameras select
// objects by these masks.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    static constexpr int kLayerCount = 32;
    static constexpr std::uint32_t kEverything = 0xFFFFFFFFu;

    // -1 for a name that is not a layer.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer.
    static std::string LayerToName(int layer);
    // Bits of the named layers; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    // Names a free layer (or returns the existing one); -1 when all are taken.
    static int Define(const std::string& name);
    static void ResetToDefaults();
};

}  // namespace engine
