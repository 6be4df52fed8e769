/*
 * Maps points between the screen and the plane of a rectangle. The hit test goes from screen to
 * world plane to local space and then compares with the rectangle, while ScreenRect projects the
 * corners the other way. With a null camera, world x and y are taken as screen pixels. The point
 * conversions leave their output untouched when they return false.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vec2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vec3 world) {
    if (!cam)
        return {world.x, world.y};
    Vec3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                              const Camera* cam, Vec3& world) {
    Vec3 origin = cam ? cam->ScreenToWorldPoint({screen.x, screen.y, 0}) : Vec3{screen.x, screen.y, -1e4f};
    Vec3 dir{0, 0, 1};
    Vec3 p0 = rect.position();
    Vec3 n = rect.TransformDirection({0, 0, 1});
    float denom = Vec3::Dot(dir, n);
    if (std::fabs(denom) < 1e-6f)
        return false;  // seen edge-on
    // The distance along the ray at which it meets the plane. It may be negative and is accepted
    // all the same, so the start's depth does not decide a hit: a plane facing z at z = 5 and a
    // start at -10000 give 10005.
    float t = Vec3::Dot(p0 - origin, n) / denom;
    world = origin + dir * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                              const Camera* cam, Vec2& local) {
    Vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, cam, world))
        return false;
    Vec3 l = rect.InverseTransformPoint(world);
    local = {l.x, l.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen,
                                                        const Camera* cam) {
    // A rectangle scaled flat (a widget popping in from nothing) covers no point: its world-to-local
    // mapping has no inverse to find one with.
    const Vec3 scale = rect.lossyScale();
    if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f)
        return false;
    Vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, cam, local))
        return false;
    // Both the point and the rectangle are measured from the pivot, so they compare directly.
    return rect.rect().Contains(local);
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rect, const Camera* cam) {
    Vec3 c[4];
    rect.GetWorldCorners(c);
    // The first corner seeds the bounds; starting from zero would stretch them to the screen's
    // origin.
    Vec2 s = WorldToScreenPoint(cam, c[0]);
    float x0 = s.x, x1 = s.x, y0 = s.y, y1 = s.y;
    for (int i = 1; i < 4; ++i) {
        Vec2 p = WorldToScreenPoint(cam, c[i]);
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

// The nearest canvas above decides, whether or not it is a root.
const Camera* RectTransformUtility::CanvasCamera(const Transform& t) {
    Canvas* c = t.gameObject().GetComponentInParent<Canvas>();
    return c ? c->eventCamera() : nullptr;
}

}  // namespace engine
