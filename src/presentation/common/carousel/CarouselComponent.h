#pragma once
// Pages through the items of a scroll view one page at a time with an eased slide: the store's and the
// booster page's bundle cards. The owner places the items under ScrollRectContent(), sets the data and
// shows the carousel; after adding, removing, showing or hiding items it calls OnChildStateChanged().
//
// A page is one item wide (horizontal scroll; the width of the content's first child plus the layout
// group's spacing) or one item high (vertical scroll). Horizontal wins when the scroll allows both; a
// scroll that allows neither does not move. Only items whose own active flag is set count: an item
// hidden by an inactive parent of the content still counts. A new slide replaces the one still
// running, so two slides never fight over the content's position.
#include <memory>

#include "engine/anim/Tween.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/ZBehaviour.h"
#include "framework/core/ZBehaviourData.h"

namespace engine {
class HorizontalLayoutGroup;
class RectTransform;
class VerticalLayoutGroup;
}  // namespace engine

class CarouselComponentData : public framework::ZBehaviourData {
public:
    CarouselComponentData(bool isInfinite, float animationDuration)
        : IsInfinite(isInfinite), AnimationDuration(animationDuration) {}
    // Moving past either end wraps around.
    bool IsInfinite;
    // Seconds of one slide.
    float AnimationDuration;
};

class CarouselComponent : public framework::ZBehaviour<CarouselComponentData> {
public:
    static constexpr const char* LogChannel = "DefaultLog";

    // Template set-up.
    void SetScrollRect(engine::ScrollRect* scrollRect) { _scrollRect = scrollRect; }

    // Where the owner creates and destroys the items; none without a scroll.
    engine::RectTransform* ScrollRectContent() const;

    void MoveNext();
    void MovePrevious();
    void OnChildStateChanged();

    int TotalActiveItemCount() const { return _totalActiveItemCount; }
    int CurrentIndex() const { return _currentIndex; }
    // The slide in progress, if any.
    bool IsSliding() const { return _slide.IsActive(); }

protected:
    // Counts the items and goes to page 0.
    void OnShow() override;
    // Slides to the current page again.
    void OnRefresh() override { UpdateCarousel(); }
    void OnHide() override {}
    bool WantsUpdate() const override { return false; }

private:
    void CountItems();
    void UpdateCarousel();

    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::HorizontalLayoutGroup> _horizontalLayoutGroup;
    engine::Ref<engine::VerticalLayoutGroup> _verticalLayoutGroup;
    int _totalActiveItemCount = 0;
    int _currentIndex = 0;
    engine::Tween _slide;
};
