#pragma once
// A scroll view only code moves: the player's drags end here and do nothing (they do not reach the
// views above either), and the mouse wheel passes it by. The pager runs on it.
#include "engine/ui/ScrollRect.h"

namespace framework {

class ExtendedScrollRect : public engine::ScrollRect {
public:
    bool IsDraggable() const override { return false; }
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData&) override {}
    void OnScroll(engine::PointerEventData&) override {}
};

}  // namespace framework
