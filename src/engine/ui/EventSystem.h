#pragma once
// The one event system. Each frame, in the input phase, it takes the pointer's presses, moves and
// releases in the order they came and hands them out: to the topmost interface element under the
// pointer (by canvas sorting, then hierarchy), or, when no interface element is there, to the
// topmost 2-D collider under it (by the sorting of the renderer on the collider's object, then
// nearness to the camera). A press goes to the first object up from the hit one that takes presses;
// a move beyond the drag threshold turns the press into a drag of the first object that takes drags;
// a release on the pressed object that was not dragged is a click. A turn of the mouse wheel goes to the
// first object up from the one under the pointer that takes scrolling, and on up while none uses it.
// Scroll views the player drags are hit anywhere over their view rectangle (see UISystem::Raycast).
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;
struct PointerEvent;

class EventSystem {
public:
    // The event system (made, with its frame hook, on first use).
    static EventSystem& current();

    bool enabled = true;
    // Pixels the pointer must travel from the press before a drag begins.
    float pixelDragThreshold = 10;
    // Collider layers the pointer reaches.
    std::uint32_t colliderMask = LayerMask::kEverything;

    GameObject* currentSelectedGameObject() const { return _selected.get(); }
    // Deselects the old object and selects the new one (either may be null).
    void SetSelectedGameObject(GameObject* go);

    // Everything under a screen point that takes hits, topmost first: interface elements, then
    // colliders.
    std::vector<RaycastResult> RaycastAll(Vec2 screen);
    // Whether an interface element takes hits at the pointer's position.
    bool IsPointerOverGameObject();

    // The pointer's data while it is pressed (null otherwise).
    const PointerEventData* pointerData() const { return _pressed ? &_data : nullptr; }

    // Runs this frame's pointer events (the frame hook calls it).
    void Process();
    // Drops the pointer state and the selection (tests, scene resets).
    void Reset();

private:
    EventSystem() = default;
    void Press(Vec2 pos, int button);
    void Move(Vec2 pos);
    void Release(Vec2 pos, int button);
    void Scroll(Vec2 pos, Vec2 notches);
    RaycastResult TopHit(Vec2 pos);
    std::vector<RaycastResult> ColliderHits(Vec2 pos);

    Ref<GameObject> _selected;
    PointerEventData _data;
    bool _pressed = false;
    Ref<GameObject> _press, _rawPress, _drag;
};

}  // namespace engine
