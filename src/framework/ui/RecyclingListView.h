#pragma once
// A long vertical list in a scroll view with only as many row views as fit in the viewport, plus one
// above and one below. As the list scrolls, the row views that leave one end move to the other and are
// refilled through ItemCallback with their new row, so a list of any length costs a fixed number of
// views. Every row has the height of the row template plus RowPadding.
//
// Row views are made the first time the list lays itself out and only ever added (when the viewport
// grows past the height they were made for). They are kept as a ring: the first row view shows row
// sourceDataRowStart and sits at ring slot childBufferStart. Scrolling refills only the rows that came
// into the window; a new RowCount returns the list to its top and refills every row view.
//
// The rows follow the content's anchored position, the way the scroll view moves it; the content is
// anchored to the top of the viewport with its pivot on its top edge. A move through the list itself
// (ScrollToRow, VerticalNormalizedPosition) lays the rows out at once.
//
// The row template is measured once, from one copy made under the content and destroyed at once.
#include <functional>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace framework {

class RecyclingListItemView;

class RecyclingListView : public engine::Component {
public:
    using ItemDelegate = std::function<void(RecyclingListItemView* item, int rowIndex)>;
    static constexpr int rowsAboveBelow = 1;

    // Template set-up. The template's root carries a RecyclingListItemView (or a class derived from it).
    engine::ObjectTemplatePtr ChildTemplate;
    float RowPadding = 15;
    float PreAllocHeight = 0;
    bool TopOrLeftChildOnTop = false;
    // Fills a row view with the data of a row; set before rows are shown.
    ItemDelegate ItemCallback;

    int RowCount() const { return rowCount; }
    void SetRowCount(int count);

    // The list back at its top, every row view filled again.
    virtual void Refresh();
    // Fills again the row views now showing rows rowStart to rowStart + count - 1.
    virtual void Refresh(int rowStart, int count);
    // Fills one row view again with the row it shows, when it is one of this list's.
    virtual void Refresh(RecyclingListItemView* item);
    virtual void Clear();
    virtual void ScrollToRow(int row);

    // The vertical normalised position (1 top, 0 bottom) that centres the row as far as the content
    // allows.
    float GetRowScrollPosition(int row) const;
    // The row view showing the row; none for a row not shown or not in the list.
    RecyclingListItemView* GetRowItem(int row) const;
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

    // The row views, in ring order (not row order).
    std::vector<RecyclingListItemView*> ChildItems() const;
    engine::ScrollRect* ScrollRect() const { return scrollRect.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

    // Whether row views were made or the ring was rebuilt.
    virtual bool CheckChildItems();
    virtual void OnScrollChanged(engine::Vec2 normalisedPosition);
    virtual void ReorganiseContent(bool clearContents);
    virtual void UpdateChild(RecyclingListItemView* child, int rowIdx);
    virtual void UpdateContentHeight();
    virtual void DisableAllChildren();

private:
    int WrapChildIndex(int idx) const;
    float RowHeight() const;
    float ViewportHeight() const;
    engine::RectTransform* Content() const;
    bool MeasureTemplate();
    void FillFromTop(int newRowStart);

    int rowCount = 0;
    engine::Ref<engine::ScrollRect> scrollRect;
    std::vector<engine::Ref<RecyclingListItemView>> childItems;
    int childBufferStart = 0;
    int sourceDataRowStart = 0;
    bool ignoreScrollChange = false;
    float previousBuildHeight = 0;

    bool _templateMeasured = false;
    engine::Vec2 _templateSize{0, 0};
    engine::Vec2 _templatePivot{0.5f, 0.5f};
    engine::UIEvent<engine::Vec2>::Id _scrollListener = 0;
};

}  // namespace framework
