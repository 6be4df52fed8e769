/*
 * Keeps a page index and a count of active items, and turns the index into a position for the
 * scroll's content. Moves and item changes first bring the index and count up to date, then go
 * through UpdateCarousel, which starts the slide. OnShow has to run first, because it looks up the
 * layout groups whose spacing the page size needs.
 */
#include "presentation/common/carousel/CarouselComponent.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/log/ZLogger.h"

engine::RectTransform* CarouselComponent::ScrollRectContent() const {
    return _scrollRect ? _scrollRect->content.get() : nullptr;
}

void CarouselComponent::OnShow() {
    engine::RectTransform* content = ScrollRectContent();
    _horizontalLayoutGroup =
        content ? content->gameObject().GetComponent<engine::HorizontalLayoutGroup>() : nullptr;
    _verticalLayoutGroup =
        content ? content->gameObject().GetComponent<engine::VerticalLayoutGroup>() : nullptr;
    CountItems();
    _currentIndex = 0;
    UpdateCarousel();
}

void CarouselComponent::CountItems() {
    _totalActiveItemCount = 0;
    engine::RectTransform* content = ScrollRectContent();
    if (!content)
        return;
    for (int i = 0; i < content->childCount(); ++i)
        if (content->GetChild(i)->gameObject().activeSelf())
            ++_totalActiveItemCount;
}

void CarouselComponent::MoveNext() {
    ++_currentIndex;
    // With three items, a step on from index 2 gives 3, which becomes 0 when infinite and 2
    // otherwise.
    if (_currentIndex >= _totalActiveItemCount) {
        const bool infinite = Data() && Data()->IsInfinite;
        _currentIndex = infinite ? 0 : _totalActiveItemCount - 1;
    }
    UpdateCarousel();
}

void CarouselComponent::MovePrevious() {
    --_currentIndex;
    if (_currentIndex < 0) {
        const bool infinite = Data() && Data()->IsInfinite;
        _currentIndex = infinite ? _totalActiveItemCount - 1 : 0;
    }
    UpdateCarousel();
}

void CarouselComponent::OnChildStateChanged() {
    CountItems();
    // Removing items can leave the index past the end. The second test matters when the count is
    // 0: the first one then gives -1, which is brought back to 0.
    if (_currentIndex >= _totalActiveItemCount)
        _currentIndex = _totalActiveItemCount - 1;
    if (_currentIndex < 0)
        _currentIndex = 0;
    UpdateCarousel();
}

void CarouselComponent::UpdateCarousel() {
    if (_totalActiveItemCount <= 0) {
        framework::ZLogger::Log("[CarouselComponent] - UpdateCarousel: Child count 0!)", LogChannel,
                                framework::LogLevel::Warning);
        return;
    }
    engine::RectTransform* content = ScrollRectContent();
    if (!content || content->childCount() == 0)
        return;
    // The first child sets the size of a page even if it is inactive, so the items should share
    // one size.
    auto* first = dynamic_cast<engine::RectTransform*>(content->GetChild(0));
    if (!first)
        return;
    const float duration = Data() ? Data()->AnimationDuration : 0.0f;
    const float page = static_cast<float>(_currentIndex);
    if (_slide.IsActive())
        _slide.Kill();
    if (_scrollRect->horizontal) {
        const float spacing = _horizontalLayoutGroup ? _horizontalLayoutGroup->spacing : 0.0f;
        const float width = first->rect().width + spacing;
        // Moving the content left brings later items into view: at width 900, spacing 20 and index
        // 2 the target is -1840.
        _slide =
            engine::Tweens::AnchorPosX(*content, -(width * page), duration).SetEase(engine::Ease::OutQuad);
    } else if (_scrollRect->vertical) {
        const float spacing = _verticalLayoutGroup ? _verticalLayoutGroup->spacing : 0.0f;
        const float height = first->rect().height + spacing;
        // The sign is opposite to the horizontal case, as the content moves up to show lower
        // items.
        _slide = engine::Tweens::AnchorPosY(*content, height * page, duration).SetEase(engine::Ease::OutQuad);
    }
}
