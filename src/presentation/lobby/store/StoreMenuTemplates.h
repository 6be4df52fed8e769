#pragma once
// The store page's object tree and its cards: the titled page with the scrolled sections, the
// daily-deal card and the product card. The booster bundle cards come from the bundle card builder,
// which the booster pages share.
#include "engine/render/Color.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class StoreMenuView;
class StoreDailyDealItemView;
class StoreProductItemView;

struct StoreMenuTemplates {
    static constexpr float ListWidth = 1000;
    static constexpr int CardsPerRow = 3;
    static constexpr float CardGap = 24;
    static constexpr engine::Vec2 DealCardSize{310, 440};
    static constexpr float DealRatingSize = 110;
    static constexpr engine::Vec2 ProductCardSize{310, 420};
    static constexpr float BundleCardHeight = 400;
    static constexpr float BundleCardWidth = 1000;
    static constexpr float CarouselHeight = 400;
    static constexpr float DotsHeight = 50;
    static constexpr float MoreOffersHeight = 150;
    static constexpr float SectionHeaderHeight = 130;
    static constexpr float SectionGap = 40;
    static constexpr float ContentPadding = 20;
    static constexpr int DotCount = 6;
    static constexpr float DotPitch = 52;

    // A bundle's page in the carousel or the list, and the card in it, clear of the carousel's arrows.
    static constexpr engine::Vec2 BundlePageSize() { return {BundleCardWidth, BundleCardHeight}; }
    static constexpr engine::Vec2 BundleCardSize{820, 360};  // as on the booster page

    // The page, a whole 1080 x 1920 screen centred at x in the page host's content.
    static StoreMenuView* BuildStoreMenuView(engine::Transform* content, float x);
    static StoreDailyDealItemView* BuildDailyDealCard(engine::Transform* parent);
    static StoreProductItemView* BuildProductCard(engine::Transform* parent);
};
