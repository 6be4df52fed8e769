/*
 * Turns a frame's pointer events into handler calls. Process feeds them in order to Press, Move
 * and Release, which share one _data that pointer handlers receive by reference and may change.
 * Press chooses the pressed and the dragged object and keeps them in _press and _drag; Move and
 * Release act on those, whatever lies under the pointer by then, and do nothing unless a press is
 * open. Wheel turns go through Scroll with data of their own.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UISystem.h"

namespace engine {

// Everything is installed once, on the first call. The hook captures nothing and finds the
// instance through current(); the instance is never deleted, so later frames can still reach it.
EventSystem& EventSystem::current() {
    static EventSystem* es = [] {
        auto* s = new EventSystem();
        Input::Install();
        // After the input state is up to date (-900), before the components' updates.
        Application::AddHook(
            FramePhase::Input, [] { EventSystem::current().Process(); }, 100);
        UISystem::Get().Install();
        return s;
    }();
    return *es;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    GameObject* old = _selected.get();
    if (old == go)
        return;
    // Stored before any handler runs, so an OnDeselect handler that asks already sees the new
    // selection.
    _selected = go;
    if (old)
        ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // An OnDeselect handler may itself have selected something else. The second test then keeps go
    // from hearing OnSelect after it has lost the selection.
    if (go && _selected.get() == go)
        ExecuteEvents::Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

// Hits are sorted within each camera and then appended, so a hit from a later-drawn camera comes
// before those of earlier ones, whatever their sorting. An object that two cameras see is listed
// once for each.
std::vector<RaycastResult> EventSystem::ColliderHits(Vec2 pos) {
    std::vector<RaycastResult> out;
    auto cams = Camera::allCameras();
    // The camera drawn last is the one on top at that point.
    for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
        Camera* cam = *it;
        if (!cam->pixelRect().Contains(pos))
            continue;
        // Only layers that the pointer may reach and that this camera draws are tested.
        auto hits = Physics2D::GetRayIntersectionAll(cam->ScreenPointToRay(pos), Physics2D::kInfinity,
                                                     colliderMask & cam->cullingMask());
        struct Ranked {
            RaycastResult r;
            bool hasRenderer;
            float distance;
        };
        std::vector<Ranked> ranked;
        for (auto& h : hits) {
            RaycastResult r;
            r.gameObject = &h.collider->gameObject();
            r.collider = h.collider;
            r.camera = cam;
            r.screenPosition = pos;
            r.worldPosition = {h.point.x, h.point.y, h.collider->transform().position().z};
            bool has = false;
            if (Renderer* rend = r.gameObject->GetComponent<Renderer>(); rend && rend->isActiveAndEnabled()) {
                r.sortingLayer = rend->sortingLayerValue();
                r.sortingOrder = rend->sortingOrder();
                has = true;
            }
            ranked.push_back({r, has, h.distance});
        }
        // Drawn on top first; then nearer the camera.
        std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
            // Objects with an active renderer come before those without one, whose sorting values
            // say nothing about drawing. Within one layer, order 5 at distance 20 beats order 3 at
            // distance 10, as distance only breaks ties. Full ties keep the order the physics
            // query gave.
            if (a.hasRenderer != b.hasRenderer)
                return a.hasRenderer;
            if (a.r.sortingLayer != b.r.sortingLayer)
                return a.r.sortingLayer > b.r.sortingLayer;
            if (a.r.sortingOrder != b.r.sortingOrder)
                return a.r.sortingOrder > b.r.sortingOrder;
            return a.distance < b.distance;
        });
        for (auto& r : ranked)
            out.push_back(r.r);
    }
    return out;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 pos) {
    std::vector<RaycastResult> all = UISystem::Get().Raycast(pos);
    auto colliders = ColliderHits(pos);
    all.insert(all.end(), colliders.begin(), colliders.end());
    return all;
}

// Any interface hit hides the colliders completely, so they are queried only when the interface
// has none. With no hit at all the answer is an empty result.
RaycastResult EventSystem::TopHit(Vec2 pos) {
    auto ui = UISystem::Get().Raycast(pos);
    if (!ui.empty())
        return ui.front();
    auto c = ColliderHits(pos);
    return c.empty() ? RaycastResult{} : c.front();
}

bool EventSystem::IsPointerOverGameObject() {
    return !UISystem::Get().Raycast(Input::mousePosition()).empty();
}

// Clears the state silently: the selected object gets no OnDeselect, and a pressed one no
// OnPointerUp or OnEndDrag.
void EventSystem::Reset() {
    _selected = nullptr;
    _data = PointerEventData{};
    _pressed = false;
    _press = _rawPress = _drag = nullptr;
}

void EventSystem::Process() {
    // While disabled, no input is read and an open press stays as it was.
    if (!enabled)
        return;
    for (const PointerEvent& e : Input::pointerEvents()) {
        switch (e.kind) {
            case PointerEventKind::Down:
                Press(e.position, e.button);
                break;
            case PointerEventKind::Move:
                Move(e.position);
                break;
            case PointerEventKind::Up:
                Release(e.position, e.button);
                break;
        }
    }
    const Vec2 wheel = Input::mouseScrollDelta();
    if (wheel.x != 0 || wheel.y != 0)
        Scroll(Input::mousePosition(), wheel);
}

void EventSystem::Scroll(Vec2 pos, Vec2 notches) {
    // Separate data, so a wheel turn during a press does not disturb the position and raycasts
    // kept in _data.
    PointerEventData data;
    data.position = pos;
    data.scrollDelta = notches;
    data.pointerCurrentRaycast = TopHit(pos);
    // A handler that leaves the turn unused (a view locked against the player) hands it up.
    for (GameObject* go = data.pointerCurrentRaycast.gameObject; go && !data.used;) {
        GameObject* target =
            ExecuteEvents::ExecuteHierarchy<IScrollHandler>(go, [&](IScrollHandler& h) { h.OnScroll(data); });
        // The next search starts above the object that was just asked. With an inner view that
        // leaves the turn unused inside an outer one, the outer view is asked next; the loop ends
        // when a handler sets used or no taker is left.
        Transform* parent = target ? target->transform().parent() : nullptr;
        go = parent ? &parent->gameObject() : nullptr;
    }
}

void EventSystem::Press(Vec2 pos, int button) {
    if (_pressed)
        Release(_data.position, _data.button);  // a press without the release before it
    _data = PointerEventData{};
    _data.button = button;
    _data.position = pos;
    _data.pressPosition = pos;
    RaycastResult hit = TopHit(pos);
    _data.pointerCurrentRaycast = hit;
    _data.pointerPressRaycast = hit;
    _pressed = true;
    GameObject* go = hit.gameObject;

    // A press elsewhere ends the selection of the selected object.
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(go);
    // Pressing a child of the selected object finds that same object and keeps the selection.
    // Otherwise this only deselects; selecting the new object is left to handlers, which is why it
    // comes before OnPointerDown.
    if (selectable != _selected.get())
        SetSelectedGameObject(nullptr);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        go, [&](IPointerDownHandler& h) { h.OnPointerDown(_data); });
    // An object that takes clicks but not presses still has to be remembered, or Release would
    // have nothing to match the click against.
    if (!pressed)
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(go);
    _press = pressed;
    _rawPress = go;
    _data.pointerPress = pressed;
    _data.rawPointerPress = go;
    _data.eligibleForClick = true;
    _data.clickTime = Time::unscaledTime();
    _data.clickCount = 1;
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(go);
    _drag = drag;
    _data.pointerDrag = drag;
    // Runs before any movement, so a handler can clear useDragThreshold here and have the drag
    // begin with the first move.
    if (drag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(_data); });
}

void EventSystem::Move(Vec2 pos) {
    if (!_pressed)
        return;
    // The delta counts from the last position, while the threshold below counts from the press.
    // With a threshold of 10, a press at x 0 and moves to 6 and 12 begin the drag at 12, with a
    // delta of 6.
    _data.delta = pos - _data.position;
    _data.position = pos;
    if (_data.delta.x == 0 && _data.delta.y == 0)
        return;
    _data.pointerCurrentRaycast = TopHit(pos);
    GameObject* drag = _drag.get();
    _data.pointerDrag = drag;
    if (!drag)
        return;
    if (!_data.dragging) {
        Vec2 travel = pos - _data.pressPosition;
        if (_data.useDragThreshold && travel.Length() < pixelDragThreshold)
            return;
        // The flag is set after the call, so OnBeginDrag still sees dragging as false. The same
        // move then goes on to send the first OnDrag.
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(_data); });
        _data.dragging = true;
    }
    // A drag is not a click: the pressed object, if another one, gets its release now.
    if (GameObject* press = _press.get(); press && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
        // With _press empty, Release sends neither a second OnPointerUp nor a click.
        _press = nullptr;
        _data.pointerPress = nullptr;
        _rawPress = nullptr;
        _data.rawPointerPress = nullptr;
    }
    // Needed when the pressed and the dragged object are the same: _press is then kept for its
    // OnPointerUp, and only this flag stops the click.
    _data.eligibleForClick = false;
    // Read again from the Ref, because the handlers above may have destroyed the object.
    if (GameObject* d = _drag.get())
        ExecuteEvents::Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(_data); });
}

void EventSystem::Release(Vec2 pos, int button) {
    if (!_pressed)
        return;
    // A release at a new place counts as a move first. A press followed by a release 30 pixels
    // away, with no move between, can therefore still begin a drag and lose its click.
    if (pos.x != _data.position.x || pos.y != _data.position.y)
        Move(pos);
    _data.button = button;
    _data.delta = {0, 0};
    RaycastResult hit = TopHit(pos);
    _data.pointerCurrentRaycast = hit;
    GameObject* press = _press.get();
    _data.pointerPress = press;
    if (press)
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
    // The click needs the same object at both ends. If a child took the press but only its parent
    // takes clicks, the two differ and no click is sent.
    GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.gameObject);
    if (press && press == clickTarget && _data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, [&](IPointerClickHandler& h) { h.OnPointerClick(_data); });
    // A drag that never passed the threshold had no OnBeginDrag, so it gets no OnEndDrag either.
    if (GameObject* d = _drag.get(); d && _data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(_data); });
    // Cleared only after the handlers have run, so pointerData() still answers the press while
    // they do.
    _pressed = false;
    _data.dragging = false;
    _data.pointerPress = nullptr;
    _data.rawPointerPress = nullptr;
    _data.pointerDrag = nullptr;
    _press = _rawPress = _drag = nullptr;
}

}  // namespace engine
