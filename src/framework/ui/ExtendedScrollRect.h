#pragma once
// A scroll view only code moves: the player's drags end here and do nothing (they do not reach the
// views above either). The pager runs on it.
#include "engine/ui/ScrollRect.h"

namespace framework {

class ExtendedScrollRect : public engine::ScrollRect {
public:
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData&) override {}
};

}  // namespace framework
