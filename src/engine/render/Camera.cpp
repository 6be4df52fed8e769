/*
 * Tracks the enabled cameras and converts points between world, viewport and screen. Conversions
 * meet in the normalised viewport: WorldView supplies the world rectangle, pixelRect the screen
 * one, and a point is scaled from one to the other. Both are worked out on each call, so a new
 * screen size or camera position counts at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
// The pointers do not own the cameras; OnDisable has to run before a camera is destroyed, or its
// entry dangles.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cams;
    return cams;
}
}  // namespace

void Camera::OnEnable() {
    Enabled().push_back(this);
}
void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Clipped to the screen: a rect of (0.5, 0, 1, 1) on a 1080-wide screen gives x 540 and width
    // 540.
    Rect n = Rect::Intersect(_rect, {0, 0, 1, 1});
    return {n.x * w, n.y * h, n.width * w, n.height * h};
}

float Camera::aspect() const {
    Rect p = pixelRect();
    return p.height > 0 ? p.width / p.height : 1.0f;
}

Rect Camera::WorldView() const {
    Vec3 c = transform().position();
    // The size is half the height: size 5 at aspect 0.5625 shows 5.625 x 10 units.
    float hh = _orthographicSize, hw = _orthographicSize * aspect();
    return {c.x - hw, c.y - hh, 2 * hw, 2 * hh};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Rect v = WorldView();
    Vec3 c = transform().position();
    // An empty view maps to 0 instead of dividing by zero.
    return {v.width > 0 ? (world.x - v.x) / v.width : 0, v.height > 0 ? (world.y - v.y) / v.height : 0,
            world.z - c.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 vp) const {
    Rect v = WorldView();
    Vec3 c = transform().position();
    return {v.x + vp.x * v.width, v.y + vp.y * v.height, c.z + vp.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 vp = WorldToViewportPoint(world);
    Rect p = pixelRect();
    return {p.x + vp.x * p.width, p.y + vp.y * p.height, vp.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Rect p = pixelRect();
    Vec3 vp{p.width > 0 ? (screen.x - p.x) / p.width : 0, p.height > 0 ? (screen.y - p.y) / p.height : 0,
            screen.z};
    return ViewportToWorldPoint(vp);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // z 0 starts the ray in the camera's own plane.
    Vec3 origin = ScreenToWorldPoint({screen.x, screen.y, 0});
    return {origin, {0, 0, 1}};
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Enabled()) {
        if (!c->isActiveAndEnabled())
            continue;
        // A tagged camera wins even when an untagged one was enabled earlier; that one is only the
        // fallback.
        if (c->gameObject().tag() == "MainCamera")
            return c;
        if (!first)
            first = c;
    }
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Enabled())
        if (c->isActiveAndEnabled())
            out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return out;
}

}  // namespace engine
