#pragma once
// The booster page's object tree: the titled page with its two booster sections, and above the menu
// bar the bundle carousel with its arrows; the booster tiles and the bundle cards placed in them.
#include <cstddef>

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
class BoosterItemData;
class BoosterMenuView;
class StoreBundleItemConfigData;

struct BoosterMenuTemplates {
    static constexpr float CarouselHeight = 400;

    // The page, a whole 1080 x 1920 screen centred at x in the page host's content.
    static BoosterMenuView* BuildBoosterMenuView(engine::Transform* content, float x);
    // A booster in its section: its rank's frame, its picture and the count held.
    static engine::GameObject* BuildBoosterTile(engine::Transform* parent, const BoosterItemData& booster);
    static void RefreshBoosterTile(engine::GameObject& tile, const BoosterItemData& booster);
    // A bundle in the carousel: the pack, its name, what it holds and its price.
    static engine::GameObject* BuildBundleCard(engine::Transform* content,
                                               const StoreBundleItemConfigData& bundle, float width);
    // The content as wide as its cards side by side.
    static void FitCarouselContent(engine::RectTransform& content, std::size_t count, float width);
};
