/*
 * Finds the view's rect transform on first request and keeps it, so callers need not wait for
 * Awake, and records the list and row last assigned to it.
 */
#include "framework/ui/RecyclingListItemView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/RecyclingListView.h"

namespace framework {

engine::RectTransform* RecyclingListItemView::RectTransform() {
    if (!rectTransform)
        rectTransform = gameObject().UseTransform<engine::RectTransform>();
    return rectTransform.get();
}

void RecyclingListItemView::NotifyCurrentAssignment(RecyclingListView* list, int row) {
    parentList = list;
    currentRow = row;
}

}  // namespace framework
