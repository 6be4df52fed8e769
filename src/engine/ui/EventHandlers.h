#pragma once
// Pointer and selection notifications. A component takes one by deriving from its interface; the
// event system hands it to the first object, from the hit one up through its parents, that has an
// active and enabled component taking it.
#include "engine/ui/PointerEventData.h"

namespace engine {

struct IEventHandler {
    virtual ~IEventHandler() = default;
};
struct IPointerDownHandler : virtual IEventHandler {
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler : virtual IEventHandler {
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler : virtual IEventHandler {
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler : virtual IEventHandler {
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler : virtual IEventHandler {
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler : virtual IEventHandler {
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler : virtual IEventHandler {
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
// The mouse wheel turned over the object (PointerEventData::scrollDelta).
struct IScrollHandler : virtual IEventHandler {
    virtual void OnScroll(PointerEventData& e) = 0;
};
struct ISelectHandler : virtual IEventHandler {
    virtual void OnSelect() = 0;
};
struct IDeselectHandler : virtual IEventHandler {
    virtual void OnDeselect() = 0;
};

}  // namespace engine
