/*
 * Stacks the store page's sections down one scroll, shows those with something to hold, and drives
 * the bundle carousel, its arrows and dots, and the deals countdown. No list of cards is kept
 * here: each count and each layout pass reads the containers' children afresh. RefreshContainers
 * decides which sections are active and RebuildLayout skips the inactive ones, so after cards come
 * or go the two must run in that order, as OnShow does. The arrows and dots take their state from
 * the carousel's index, so they are refreshed after it moves.
 */
#include "presentation/lobby/store/StoreMenuView.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZTimeUtilities.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/ZScrollRect.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/timer/TimerManager.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/bundle/StoreMenuBundleItemIndexIndicatorUI.h"
#include "presentation/common/carousel/CarouselComponent.h"
#include "presentation/lobby/LobbyServices.h"
#include "presentation/lobby/pages/LobbyPageSafeArea.h"
#include "presentation/lobby/store/StoreMenuTemplates.h"

namespace {

using engine::RectTransform;

void SetActive(RectTransform* rt, bool active) {
    if (rt)
        rt->gameObject().SetActive(active);
}

// The live children of a container, in sibling order.
std::vector<RectTransform*> LiveChildren(const RectTransform* container) {
    // A child marked for destruction can still hang under the container, so it is filtered out
    // here; otherwise it would keep a slot and leave a hole in the layout. Inactive children take
    // no slot either.
    std::vector<RectTransform*> out;
    if (!container)
        return out;
    for (int i = 0; i < container->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(container->GetChild(i));
        if (child && !child->gameObject().IsDestroyRequested() && child->gameObject().activeSelf())
            out.push_back(child);
    }
    return out;
}

// Rows of cards from the top left; returns the height they take.
float LayGrid(RectTransform* container, engine::Vec2 cell, int columns, float gap) {
    const std::vector<RectTransform*> cards = LiveChildren(container);
    // With three 310-wide cards and gaps of 24 a row is 978 wide. Anchored at the top centre with
    // a top-left pivot, the cards start at x -489, -155 and 179. The fourth card of a 440-high
    // grid wraps to x -489, y -464.
    const float rowWidth = static_cast<float>(columns) * cell.x + static_cast<float>(columns - 1) * gap;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        cards[i]->SetAnchors({0.5f, 1}, {0.5f, 1});
        cards[i]->SetPivot({0, 1});
        cards[i]->SetAnchoredPosition({-rowWidth / 2 + static_cast<float>(column) * (cell.x + gap),
                                       -static_cast<float>(row) * (cell.y + gap)});
    }
    // Rounds up, so a partly filled row counts in full: four cards in three columns make two rows,
    // 904 high at a cell height of 440. An empty container gives 0 rather than a negative gap.
    const int rows = (static_cast<int>(cards.size()) + columns - 1) / columns;
    return rows == 0 ? 0 : static_cast<float>(rows) * cell.y + static_cast<float>(rows - 1) * gap;
}

}  // namespace

// Set the widgets before OnAddEvents runs and keep them while it is in force: OnRemoveEvents looks
// for its listeners on the buttons held at that moment. Any pointer may be null; the methods test
// for that before use.
void StoreMenuView::SetWidgets(const Widgets& widgets) {
    _w = widgets;
}

// The sign is dropped before formatting, so -5 gives the same text as 5.
std::string StoreMenuView::FormatDailyDealTimer(double remainingSeconds) {
    return framework::ZTimeUtilities::Format(
        std::fabs(remainingSeconds), framework::ZTimeFormatStyle::HH_MM_SS, framework::ClockType::Digital,
        framework::ZTimeTextFormatType::Long);
}

// Unlike LiveChildren, this also counts inactive children, so a section can be shown for cards
// that take no space in the layout.
int StoreMenuView::LiveChildCount(const RectTransform* container) {
    if (!container)
        return 0;
    int count = 0;
    for (int i = 0; i < container->childCount(); ++i)
        if (!container->GetChild(i)->gameObject().IsDestroyRequested())
            ++count;
    return count;
}

RectTransform* StoreMenuView::SectionFor(RewardType rewardType) const {
    switch (rewardType) {
        case RewardType::Energy:
            return _w.EnergySection;
        case RewardType::Currency:
            return _w.CurrencySection;
        default:
            return nullptr;
    }
}

void StoreMenuView::SnapToRewardSection(RewardType rewardType) {
    // The scroll aims at the section's position, so that must be current before the snap starts.
    // Reward types without a section still get the layout pass, but no scroll.
    RebuildLayout();
    RectTransform* target = SectionFor(rewardType);
    if (!target || !_w.Scroll)
        return;
    _w.Scroll->SnapToVerticalTarget(*target, SnapDuration, engine::Ease::InOutExpo);
}

void StoreMenuView::RebuildLayout() {
    using T = StoreMenuTemplates;
    const float dealsHeight =
        LayGrid(_w.DailyDealsItemContainer, T::DealCardSize, T::CardsPerRow, T::CardGap);
    const float energyHeight =
        LayGrid(_w.EnergyItemContainer, T::ProductCardSize, T::CardsPerRow, T::CardGap);
    const float goldHeight =
        LayGrid(_w.CurrencyItemContainer, T::ProductCardSize, T::CardsPerRow, T::CardGap);
    float bundlesHeight = 0;
    {
        const std::vector<RectTransform*> cards = LiveChildren(_w.BundlesBoosterItemContainer);
        // Bundles stand in a single centred column, with a gap between cards but none after the
        // last. Two cards sit at y 0 and -424 and take 824.
        for (std::size_t i = 0; i < cards.size(); ++i) {
            cards[i]->SetAnchors({0.5f, 1}, {0.5f, 1});
            cards[i]->SetPivot({0.5f, 1});
            cards[i]->SetAnchoredPosition({0, -bundlesHeight});
            bundlesHeight += T::BundleCardHeight + (i + 1 < cards.size() ? T::CardGap : 0);
        }
        // The button's block follows the last bundle and adds its own gap and height only while
        // active: after two bundles it stands at -848 and the section body grows from 824 to 998.
        if (_w.MoreOffersContainer && _w.MoreOffersContainer->gameObject().activeSelf()) {
            _w.MoreOffersContainer->SetAnchoredPosition({0, -bundlesHeight - T::CardGap});
            bundlesHeight += T::CardGap + T::MoreOffersHeight;
        }
    }
    struct Block {
        RectTransform* section;
        RectTransform* container;
        float height;
    };
    // The order of this array is the order of the sections on the page. The carousel has no
    // container to size here, and its height is fixed at 450, the pages plus the dots strip,
    // whatever number of bundles it holds.
    const Block blocks[] = {
        {_w.DailyDealsSection, _w.DailyDealsItemContainer, dealsHeight},
        {_w.DailyDealBundlesSection, nullptr, T::CarouselHeight + T::DotsHeight},
        {_w.BoosterBundlesSection, _w.BundlesBoosterItemContainer, bundlesHeight},
        {_w.EnergySection, _w.EnergyItemContainer, energyHeight},
        {_w.CurrencySection, _w.CurrencyItemContainer, goldHeight},
    };
    // y runs downwards as a negative offset from the top of the content. A skipped section leaves
    // it untouched, so the next one closes up without a gap.
    float y = -T::ContentPadding;
    for (const Block& block : blocks) {
        if (!block.section || !block.section->gameObject().activeSelf())
            continue;
        const float height = T::SectionHeaderHeight + block.height;
        block.section->SetSizeDelta({block.section->sizeDelta().x, height});
        block.section->SetAnchoredPosition({0, y});
        if (block.container)
            block.container->SetSizeDelta({block.container->sizeDelta().x, block.height});
        y -= height + T::SectionGap;
    }
    // The loop leaves one section gap too many below the last section; it is taken off and the
    // bottom padding added. A single section 570 high ends with y at -630, so the content is 610:
    // 570 plus 20 at each end. With no section at all it is 0.
    if (_w.Content)
        _w.Content->SetSizeDelta({_w.Content->sizeDelta().x, -y - T::SectionGap + T::ContentPadding});
}

// Only switches sections on and off; positions stay as they were until RebuildLayout runs.
void StoreMenuView::RefreshContainers() {
    const bool bundleDeals = LiveChildCount(_w.BundlesDailyDealItemContainer) > 0;
    // The deals section also shows when there are only bundle deals, so it can stand above the
    // carousel with no horse cards in it.
    SetActive(_w.DailyDealsSection, LiveChildCount(_w.DailyDealsItemContainer) > 0 || bundleDeals);
    SetActive(_w.DailyDealBundlesSection, bundleDeals);
    SetActive(_w.BoosterBundlesSection, LiveChildCount(_w.BundlesBoosterItemContainer) > 0);
    SetActive(_w.EnergySection, LiveChildCount(_w.EnergyItemContainer) > 0);
    SetActive(_w.CurrencySection, LiveChildCount(_w.CurrencyItemContainer) > 0);
}

// Asks the configured bundle list, not the cards in the container, so the answer does not depend
// on the cards having been built. A missing model, group or config counts as no deals.
bool StoreMenuView::HasBundleDeals(std::size_t atLeast) const {
    const auto& group = _model ? _model->Record().StoreBoosterDailyDealBundleGroupData : nullptr;
    return group && group->ConfigData && group->ConfigData->StoreBundleItemConfigDataList.size() >= atLeast;
}

void StoreMenuView::RefreshButtons() {
    if (!_w.Left || !_w.Right)
        return;
    // With fewer than two bundles there is nowhere to page to, so both arrows go, even on an
    // infinite carousel.
    if (!HasBundleDeals(2) || !_w.BundleCarousel) {
        _w.Left->gameObject().SetActive(false);
        _w.Right->gameObject().SetActive(false);
        return;
    }
    const CarouselComponent& carousel = *_w.BundleCarousel;
    // An infinite carousel keeps both arrows. Otherwise the left one hides at index 0 and the
    // right one at the last index: of three pages, page 0 shows only right, page 1 both and page 2
    // only left.
    const bool infinite = carousel.Data() && carousel.Data()->IsInfinite;
    _w.Left->gameObject().SetActive(infinite || carousel.CurrentIndex() > 0);
    _w.Right->gameObject().SetActive(infinite ||
                                     carousel.CurrentIndex() < carousel.TotalActiveItemCount() - 1);
}

void StoreMenuView::RefreshComponents() {
    CarouselComponent* carousel = _w.BundleCarousel;
    if (!carousel)
        return;
    if (!HasBundleDeals(1)) {
        carousel->Hide();
        return;
    }
    // A carousel already on show is told that its children changed, rather than being given new
    // data and shown again.
    if (carousel->Visible()) {
        carousel->OnChildStateChanged();
    } else {
        carousel->SetData(std::make_shared<CarouselComponentData>(true, CarouselAnimationDuration));
        carousel->Show();
    }
}

void StoreMenuView::RefreshIndicators() {
    const bool dots = HasBundleDeals(2);
    SetActive(_w.BundleItemIndexIndicatorContainer, dots);
    const CarouselComponent* carousel = _w.BundleCarousel;
    const int total = carousel ? carousel->TotalActiveItemCount() : 0;
    const int current = carousel ? carousel->CurrentIndex() : 0;
    for (std::size_t i = 0; i < _w.Dots.size(); ++i) {
        StoreMenuBundleItemIndexIndicatorUI* dot = _w.Dots[i];
        if (!dot)
            continue;
        // Dots past the page count are hidden. Pages past the number of dots have none of their
        // own, so no dot lights up on them. The half steps in the centring matter for even counts:
        // three dots stand at -52, 0 and 52, four at -78, -26, 26 and 78.
        dot->gameObject().SetActive(dots && static_cast<int>(i) < total);
        // The dots in use stand centred under the carousel, however many of them there are.
        if (auto* rt = dynamic_cast<RectTransform*>(&dot->transform()))
            rt->SetAnchoredPosition(
                {(static_cast<float>(i) - static_cast<float>(total - 1) / 2) * StoreMenuTemplates::DotPitch,
                 rt->anchoredPosition().y});
        if (static_cast<int>(i) == current)
            dot->Activate();
        else
            dot->Deactivate();
    }
}

void StoreMenuView::RefreshDailyDealTimerText() {
    const auto& group = _model ? _model->Record().StoreDailyDealGroupData : nullptr;
    if (_w.DailyDealTimer && group)
        _w.DailyDealTimer->SetText(FormatDailyDealTimer(group->GetRemainingDuration()));
}

void StoreMenuView::OnShow() {
    // The scroll fits between the safe-area bands.
    if (RectTransform* rt = _w.SafeArea) {
        rt->SetOffsetMax({0, lobbypage::TopSafeOffset()});
        rt->SetOffsetMin({0, lobbypage::BottomSafeOffset()});
    }
    RefreshDailyDealTimerText();
    // The carousel is set up first because the arrows and dots below read its index and item
    // count.
    if (_w.BundleCarousel && HasBundleDeals(1)) {
        _w.BundleCarousel->SetData(std::make_shared<CarouselComponentData>(true, CarouselAnimationDuration));
        _w.BundleCarousel->Show();
    }
    // Must be active before RebuildLayout, which leaves the button's height out of the section
    // otherwise.
    SetActive(_w.MoreOffersContainer, true);
    RefreshButtons();
    RefreshContainers();
    RefreshIndicators();
    RebuildLayout();
}

void StoreMenuView::OnHide() {
    if (_w.BundleCarousel)
        _w.BundleCarousel->Hide();
}

void StoreMenuView::OnAddEvents() {
    // Clears earlier registrations first, so a second call cannot make one tap fire twice.
    OnRemoveEvents();
    if (_w.Left)
        _leftListener = _w.Left->onClick().AddListener([this] { OnBtnLeftClicked(); });
    if (_w.Right)
        _rightListener = _w.Right->onClick().AddListener([this] { OnBtnRightClicked(); });
    if (_w.MoreOffers)
        _moreListener = _w.MoreOffers->onClick().AddListener([this] { OnBtnMoreOffersClicked(); });
    AppManagerContainer* managers = LobbyServices::Managers();
    // Without a timer manager the countdown is not refreshed by ticks and keeps the text OnShow
    // gave it.
    if (TimerManager* timer = managers ? managers->Timer() : nullptr)
        _tick = timer->TimerManagerTimerTickedEvent.Subscribe(
            [this](TimerManager*, const framework::ZEventArgs&) { RefreshDailyDealTimerText(); });
}

void StoreMenuView::OnRemoveEvents() {
    if (_w.Left && _leftListener)
        _w.Left->onClick().RemoveListener(_leftListener);
    if (_w.Right && _rightListener)
        _w.Right->onClick().RemoveListener(_rightListener);
    if (_w.MoreOffers && _moreListener)
        _w.MoreOffers->onClick().RemoveListener(_moreListener);
    // Zero marks a listener as not registered, which makes a repeated call harmless.
    _leftListener = _rightListener = _moreListener = 0;
    _tick = {};
}

void StoreMenuView::OnBtnLeftClicked() {
    LobbyServices::PlayButtonFeedback();
    if (_w.BundleCarousel)
        _w.BundleCarousel->MovePrevious();
    RefreshButtons();
    RefreshIndicators();
}

void StoreMenuView::OnBtnRightClicked() {
    LobbyServices::PlayButtonFeedback();
    if (_w.BundleCarousel)
        _w.BundleCarousel->MoveNext();
    RefreshButtons();
    RefreshIndicators();
}

void StoreMenuView::OnBtnMoreOffersClicked() {
    LobbyServices::PlayButtonFeedback();
    // The view adds no cards itself; it only tells the event's subscribers that the remaining
    // offers were asked for.
    framework::ZExtensions::Raise(MoreOffersRequestedEvent, this, framework::ZEventArgs{});
}
