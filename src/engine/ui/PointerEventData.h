#pragma once
// What the event system tells pointer handlers: where the pointer is and was, what it pressed and
// what it drags. Handlers may change position and delta before passing the data on.
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Graphic;
class Collider2D;
class Camera;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;      // an interface hit
    Collider2D* collider = nullptr;  // a 2-D collider hit
    const Camera* camera = nullptr;  // the camera that shows the hit (null for screen overlays)
    Vec2 screenPosition;
    Vec3 worldPosition;
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool isValid() const { return gameObject != nullptr; }
};

struct PointerEventData {
    int button = 0;
    Vec2 position;
    Vec2 delta;
    // The wheel's turn, in notches: y > 0 away from the player, x > 0 to the right.
    Vec2 scrollDelta;
    Vec2 pressPosition;
    GameObject* pointerPress = nullptr;     // what received the press (or would receive the click)
    GameObject* rawPointerPress = nullptr;  // what lay under the press
    GameObject* pointerDrag = nullptr;      // what receives the drag
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;
    bool used = false;

    void Use() { used = true; }
    const Camera* pressEventCamera() const { return pointerPressRaycast.camera; }
    const Camera* enterEventCamera() const { return pointerCurrentRaycast.camera; }
};

}  // namespace engine
