#pragma once
// Runs layouts. The interface pass lays out every layout root before each draw; code that reads sizes
// right after changing content (a text that a box must fit) rebuilds at once.
namespace engine {

class Component;
class RectTransform;

struct LayoutRebuilder {
    // Widths bottom-up then top-down, then heights the same way, over rect and everything under it.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Every object with an enabled layout controller, from the topmost of each chain of layout groups.
    static void RebuildAll();
    // Layout controllers announce themselves while enabled (layout groups and size fitters do).
    static void AddController(Component* controller);
    static void RemoveController(Component* controller);
};

}  // namespace engine
