#pragma once
// The base of a recycling list's row views: which list a row view belongs to and which row it shows
// now. The list sets both every time it refills the view.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace framework {

class RecyclingListView;

class RecyclingListItemView : public engine::Component {
public:
    RecyclingListView* ParentList() const { return parentList.get(); }
    int CurrentRow() const { return currentRow; }
    engine::RectTransform* RectTransform();

    void NotifyCurrentAssignment(RecyclingListView* list, int row);

protected:
    void Awake() override { RectTransform(); }
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<RecyclingListView> parentList;
    int currentRow = 0;
    engine::Ref<engine::RectTransform> rectTransform;
};

}  // namespace framework
