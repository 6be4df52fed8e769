#pragma once
// Runs layouts. The interface pass lays out every layout root before each draw; code that reads sizes
// right after changing content (a text that a box must fit) rebuilds at once.
namespace engine {

class RectTransform;

struct LayoutRebuilder {
    // Widths bottom-up then top-down, then heights the same way, over rect and everything under it.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Every object with a layout controller, from the topmost of each chain of layout groups.
    static void RebuildAll();
};

}  // namespace engine
