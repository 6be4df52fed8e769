/*
 * Scroll events, direct moves and row count changes all end in ReorganiseContent, which turns the
 * content's offset into the first row of a window and refills the views whose row changed. The
 * views form a ring described by childBufferStart and sourceDataRowStart, and the two must move
 * together or lookups return the wrong view. CheckChildItems sizes the ring, and UpdateChild
 * places, fills and shows a single view. Nothing is laid out until the scroll rect has content and
 * the template has been measured.
 */
#include "framework/ui/RecyclingListView.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/RecyclingListItemView.h"

namespace framework {

void RecyclingListView::Awake() {
    engine::ScrollRect* scroll = gameObject().GetComponent<engine::ScrollRect>();
    if (!scroll)
        scroll = gameObject().AddComponent<engine::ScrollRect>();
    scrollRect = scroll;
}

void RecyclingListView::OnEnable() {
    ignoreScrollChange = false;
    engine::ScrollRect* scroll = scrollRect.get();
    if (!scroll || _scrollListener)
        return;
    // The token lets the listener do nothing if the event still calls it after this list is
    // destroyed.
    engine::LifetimeToken alive = Lifetime();
    _scrollListener = scroll->onValueChanged.AddListener([this, alive](engine::Vec2 position) {
        if (!alive.expired())
            OnScrollChanged(position);
    });
}

void RecyclingListView::OnDisable() {
    if (engine::ScrollRect* scroll = scrollRect.get(); scroll && _scrollListener)
        scroll->onValueChanged.RemoveListener(_scrollListener);
    _scrollListener = 0;
}

void RecyclingListView::OnScrollChanged(engine::Vec2) {
    if (!ignoreScrollChange)
        ReorganiseContent(false);
}

engine::RectTransform* RecyclingListView::Content() const {
    engine::ScrollRect* scroll = scrollRect.get();
    return scroll ? scroll->content.get() : nullptr;
}

// The distance from one row's top to the next. Until the template is measured its size is zero, so
// this is the padding alone.
float RecyclingListView::RowHeight() const {
    return RowPadding + _templateSize.y;
}

float RecyclingListView::ViewportHeight() const {
    engine::ScrollRect* scroll = scrollRect.get();
    engine::RectTransform* view = scroll ? scroll->viewRect() : nullptr;
    return view ? view->rect().height : 0;
}

int RecyclingListView::WrapChildIndex(int idx) const {
    const int n = static_cast<int>(childItems.size());
    if (n == 0)
        return 0;
    // The % operator keeps the sign of a negative number, so idx is raised first: with 5 views, -1
    // becomes 4 and 7 becomes 2. An empty ring gives 0, which is not a usable slot.
    while (idx < 0)
        idx += n;
    return idx % n;
}

bool RecyclingListView::MeasureTemplate() {
    if (_templateMeasured)
        return true;
    engine::RectTransform* content = Content();
    if (!ChildTemplate || !content)
        return false;
    // The probe is made under the content so that its size is worked out against its real parent.
    // The result is kept for good: a later change of template or content width is not measured
    // again.
    engine::GameObject* probe = ChildTemplate->Instantiate(&content->transform());
    if (!probe)
        return false;
    auto* rect = probe->UseTransform<engine::RectTransform>();
    _templateSize = rect->rect().size();
    _templatePivot = rect->pivot();
    _templateMeasured = true;
    engine::GameObject::DestroyImmediate(probe);
    return true;
}

void RecyclingListView::SetRowCount(int count) {
    // An unchanged count refills nothing; when only the data behind the rows changed, call
    // Refresh.
    if (count == rowCount)
        return;
    rowCount = count;
    // Resizing the content can raise a scroll event. It is ignored here because the full refill
    // below follows anyway.
    ignoreScrollChange = true;
    UpdateContentHeight();
    ignoreScrollChange = false;
    ReorganiseContent(true);
}

void RecyclingListView::Refresh() {
    ReorganiseContent(true);
}

void RecyclingListView::Refresh(int rowStart, int count) {
    const int n = static_cast<int>(childItems.size());
    for (int row = rowStart; row < rowStart + count; ++row) {
        if (row < sourceDataRowStart || row >= sourceDataRowStart + n)
            continue;
        // With 5 views, childBufferStart 3 and sourceDataRowStart 10, rows 10 to 14 sit in slots
        // 3, 4, 0, 1, 2, so row 12 gives 3 + 2 = 5, wrapped to slot 0.
        int slot = WrapChildIndex(childBufferStart + row - sourceDataRowStart);
        UpdateChild(childItems[static_cast<std::size_t>(slot)].get(), row);
    }
}

void RecyclingListView::Refresh(RecyclingListItemView* item) {
    if (!item)
        return;
    for (auto& child : childItems)
        if (child.get() == item) {
            UpdateChild(item, item->CurrentRow());
            return;
        }
}

void RecyclingListView::Clear() {
    SetRowCount(0);
}

void RecyclingListView::ScrollToRow(int row) {
    SetVerticalNormalizedPosition(GetRowScrollPosition(row));
}

float RecyclingListView::GetRowScrollPosition(int row) const {
    engine::RectTransform* content = Content();
    if (!content)
        return 1;
    const float rowHeight = RowHeight();
    const float viewHeight = ViewportHeight();
    const float contentHeight = content->rect().height;
    // Take ten rows of 100 without padding in a viewport of 300. Row 5 has its centre at 550, so
    // the view's top is 400 and the result (700 - 400) / 700, about 0.43. Row 9 would need a top
    // of 800, which is pulled back to 700 and gives 0; row 0 is held at top 0 and gives 1.
    const float centre = (static_cast<float>(row) + 0.5f) * rowHeight;
    float top = std::max(0.0f, centre - viewHeight / 2);
    if (top + viewHeight > contentHeight)
        top = std::max(0.0f, top - (top + viewHeight - contentHeight));
    // Content exactly as high as the viewport cannot scroll, and the division below would be by
    // zero.
    if (contentHeight == viewHeight)
        return 0;
    return std::clamp((contentHeight - viewHeight - top) / (contentHeight - viewHeight), 0.0f, 1.0f);
}

RecyclingListItemView* RecyclingListView::GetRowItem(int row) const {
    const int n = static_cast<int>(childItems.size());
    if (n == 0 || row < 0 || row >= rowCount || row < sourceDataRowStart || row >= sourceDataRowStart + n)
        return nullptr;
    return childItems[static_cast<std::size_t>(WrapChildIndex(childBufferStart + row - sourceDataRowStart))]
        .get();
}

float RecyclingListView::VerticalNormalizedPosition() const {
    engine::ScrollRect* scroll = scrollRect.get();
    return scroll ? scroll->verticalNormalizedPosition() : 0;
}

void RecyclingListView::SetVerticalNormalizedPosition(float position) {
    engine::ScrollRect* scroll = scrollRect.get();
    if (!scroll)
        return;
    scroll->SetVerticalNormalizedPosition(position);
    // The scroll view reports the move only from its second frame on: a list scrolled as it is set up
    // would show the rows of its top until the player scrolls.
    if (!ignoreScrollChange)
        ReorganiseContent(false);
}

// Entries can be null, for a slot whose copy could not be made or whose view was destroyed.
std::vector<RecyclingListItemView*> RecyclingListView::ChildItems() const {
    std::vector<RecyclingListItemView*> out;
    out.reserve(childItems.size());
    for (const auto& child : childItems)
        out.push_back(child.get());
    return out;
}

// Returns true when the caller must refill everything: the views have been hidden, and a longer
// ring makes the old wrapped positions meaningless. The ring never shrinks, so a smaller viewport
// keeps its views.
bool RecyclingListView::CheckChildItems() {
    const float buildHeight = std::max(ViewportHeight(), PreAllocHeight);
    if (!childItems.empty() && buildHeight <= previousBuildHeight)
        return false;
    engine::RectTransform* content = Content();
    if (!content || !MeasureTemplate())
        return false;
    const float rowHeight = RowHeight();
    if (rowHeight <= 0) {
        engine::Console::Error("RecyclingListView: the row template and padding have no height");
        return false;
    }
    // For a height of 500 and rows of 100, 5.5 rounds to 6, and one spare row at each end makes 8.
    // Ties go to the even number in the default rounding mode, so a height of 400 gives 4.5, then
    // 4, and 6 views in all.
    const int wanted = static_cast<int>(std::nearbyint(buildHeight / rowHeight + 0.5f)) + 2 * rowsAboveBelow;
    if (static_cast<int>(childItems.size()) < wanted)
        childItems.resize(static_cast<std::size_t>(wanted));
    for (auto& slot : childItems) {
        if (!slot) {
            engine::GameObject* copy = ChildTemplate->Instantiate(&content->transform());
            if (!copy)
                continue;
            auto* item = copy->GetComponent<RecyclingListItemView>();
            if (!item) {
                engine::Console::Error("RecyclingListView: the row template has no RecyclingListItemView");
                engine::GameObject::DestroyImmediate(copy);
                continue;
            }
            slot = item;
        }
        if (RecyclingListItemView* item = slot.get()) {
            item->transform().SetParent(&content->transform(), false);
            item->gameObject().SetActive(false);
        }
    }
    previousBuildHeight = buildHeight;
    return true;
}

// Starts the ring afresh with slot 0 showing newRowStart. Slots whose row falls outside the list
// are hidden by UpdateChild.
void RecyclingListView::FillFromTop(int newRowStart) {
    childBufferStart = 0;
    sourceDataRowStart = newRowStart;
    for (std::size_t i = 0; i < childItems.size(); ++i)
        UpdateChild(childItems[i].get(), newRowStart + static_cast<int>(i));
}

void RecyclingListView::ReorganiseContent(bool clearContents) {
    engine::ScrollRect* scroll = scrollRect.get();
    if (clearContents && scroll) {
        // Movement is stopped first, or leftover scroll speed would carry the list away from the
        // top again.
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(1);
    }
    // This may lengthen childItems and measure the template, so the count and row height are read
    // after it.
    const bool changed = CheckChildItems();
    engine::RectTransform* content = Content();
    const int n = static_cast<int>(childItems.size());
    const float rowHeight = RowHeight();
    if (!content || n == 0 || rowHeight <= 0)
        return;
    // The window starts one row above the first visible one: at an offset of 250 with rows of 100
    // it starts at row 1. At the top it starts at -1, which leaves slot 0 hidden.
    const int newRowStart = static_cast<int>(content->anchoredPosition().y / rowHeight) - 1;
    if (changed || clearContents) {
        FillFromTop(newRowStart);
        return;
    }
    const int d = newRowStart - sourceDataRowStart;
    if (d == 0)
        return;
    // The old and new windows share no row, so no view can be kept.
    if (std::abs(d) >= n) {
        FillFromTop(newRowStart);
        return;
    }
    // With 5 views from row 1 at slot 0 and d = 2, slots 0 and 1, which showed rows 1 and 2, take
    // rows 6 and 7. The window then starts at row 3 in slot 2, and the other three views are
    // untouched.
    if (d > 0) {
        for (int i = 1; i <= d; ++i)
            UpdateChild(
                childItems[static_cast<std::size_t>(WrapChildIndex(childBufferStart + n - 1 + i))].get(),
                sourceDataRowStart + n - 1 + i);
    } else {
        for (int i = 1; i <= -d; ++i)
            UpdateChild(childItems[static_cast<std::size_t>(WrapChildIndex(childBufferStart - i))].get(),
                        sourceDataRowStart - i);
    }
    // Both loops count from the old window, so its start moves only once they are done.
    sourceDataRowStart = newRowStart;
    childBufferStart = WrapChildIndex(childBufferStart + d);
}

void RecyclingListView::UpdateChild(RecyclingListItemView* child, int rowIdx) {
    if (!child)
        return;
    if (rowIdx < 0 || rowIdx >= rowCount) {
        child->gameObject().SetActive(false);
        return;
    }
    if (!ItemCallback) {
        engine::Console::Error("RecyclingListView is missing an ItemCallback, cannot function");
        return;
    }
    const float rowHeight = RowHeight();
    const float w = _templateSize.x, h = _templateSize.y;
    // Rows run downwards from the content's top edge, and the pivot offset is added to the row's
    // top. With height 80, padding 20 and pivot 0.5, row 2 has its top at -200 and is placed at
    // -240.
    child->RectTransform()->SetAnchoredPosition(
        {w * _templatePivot.x, -(rowHeight * static_cast<float>(rowIdx) + (1 - _templatePivot.y) * h)});
    // The assignment comes before the scan below, so the child's new row is included in lo and hi
    // and the callback can already read CurrentRow.
    child->NotifyCurrentAssignment(this, rowIdx);

    int lo = INT_MAX, hi = INT_MIN;
    for (const auto& ref : childItems)
        if (RecyclingListItemView* item = ref.get()) {
            lo = std::min(lo, item->CurrentRow());
            hi = std::max(hi, item->CurrentRow());
        }
    engine::Transform& t = child->transform();
    if (rowIdx <= lo) {
        TopOrLeftChildOnTop ? t.SetAsFirstSibling() : t.SetAsLastSibling();
    } else if (rowIdx >= hi) {
        TopOrLeftChildOnTop ? t.SetAsLastSibling() : t.SetAsFirstSibling();
    } else {
        t.SetSiblingIndex(rowIdx);
    }

    // A copy: the callback may replace itself.
    ItemDelegate fill = ItemCallback;
    fill(child, rowIdx);
    // Shown only after the callback has run, so a recycled view does not appear with its former
    // row's data.
    child->gameObject().SetActive(true);
}

void RecyclingListView::UpdateContentHeight() {
    engine::RectTransform* content = Content();
    if (!content || !MeasureTemplate())
        return;
    // Padding lies only between rows: three rows of 80 with padding 20 need 240 + 40 = 280.
    const float rows = static_cast<float>(rowCount);
    // No rows: no height (rather than minus one padding).
    const float height = std::max(0.0f, _templateSize.y * rows + RowPadding * (rows - 1));
    content->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, height);
}

// Hides the views but leaves the ring and row assignments alone, so a full refill brings them
// back.
void RecyclingListView::DisableAllChildren() {
    for (auto& child : childItems)
        if (RecyclingListItemView* item = child.get())
            item->gameObject().SetActive(false);
}

}  // namespace framework
