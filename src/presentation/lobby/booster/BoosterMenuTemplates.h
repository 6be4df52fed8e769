#pragma once
// The booster page's object tree: the titled page with its two booster sections, and above the menu
// bar the bundle carousel with its arrows; where the booster cards and the bundle cards go in them.
#include <cstddef>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
class BoosterMenuView;

struct BoosterMenuTemplates {
    static constexpr float CarouselHeight = 400;
    // The bundle card in its carousel page, clear of the arrows.
    static constexpr engine::Vec2 BundleCardSize{820, 360};

    // The page, a whole 1080 x 1920 screen centred at x in the page host's content.
    static BoosterMenuView* BuildBoosterMenuView(engine::Transform* content, float x);
    // Where the booster card of that index goes in its section (its top left).
    static engine::Vec2 BoosterItemPosition(int index);
    // The content as wide as its cards side by side.
    static void FitCarouselContent(engine::RectTransform& content, std::size_t count, float width);
};
