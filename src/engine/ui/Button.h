#pragma once
// A widget that reports clicks: a press and a release on it (not turned into a drag).
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    // A click from code, with the same rules as a tap: nothing while inactive or not interactable.
    void Invoke();
    using Component::Invoke;

    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
