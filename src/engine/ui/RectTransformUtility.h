#pragma once
// Screen points and interface rectangles. Screen points are in screen pixels (bottom-left origin);
// cam is the camera that shows the rectangle's canvas (null for screen overlays).
#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {

class Camera;
class RectTransform;
class Transform;

struct RectTransformUtility {
    static Vec2 WorldToScreenPoint(const Camera* cam, Vec3 world);
    // Where the pointer ray through a screen point meets the rectangle's plane, in world space.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen, const Camera* cam,
                                                   Vec3& world);
    // The same point in the rectangle's own space (its pivot is the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, const Camera* cam,
                                                   Vec2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen, const Camera* cam);
    // The screen-space bounds of a rectangle.
    static Rect ScreenRect(const RectTransform& rect, const Camera* cam);
    // The camera that shows the canvas an object is on (null for screen overlays and off-canvas).
    static const Camera* CanvasCamera(const Transform& t);
};

}  // namespace engine
