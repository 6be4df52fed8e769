#pragma once
// The slot machine's object templates: the machine (cabinet with three reel windows, the prize panel,
// the energy bar with its countdown, the stake and spin buttons) and the reel symbol "ReelSymbolItemUI"
// of the asset group Lobby.
#include "engine/core/Math.h"

namespace engine {
class Transform;
}  // namespace engine

class ReelSymbolItemUI;
class SlotView;

struct SlotTemplates {
    static constexpr float Width = 960;
    static constexpr float Height = 820;

    // The machine centred at `position` in its parent's rectangle.
    static SlotView* BuildSlotView(engine::Transform* parent, engine::Vec2 position);
    // A reel symbol under the container, from the registered template (built here when there is none).
    static ReelSymbolItemUI* InstantiateReelSymbol(engine::Transform* container);
    static void RegisterTemplates();
};
