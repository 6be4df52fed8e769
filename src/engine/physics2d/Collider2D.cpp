/*
 * Keeps the list of enabled colliders that queries walk, and turns world points and rays into the
 * frame where a shape does its own test. That frame removes position and z rotation but not scale,
 * so distances along a ray stay in world units.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

namespace {
// Created on first use, so it does not depend on the order in which static objects are set up.
std::vector<Collider2D*>& Enabled() {
    static std::vector<Collider2D*> list;
    return list;
}

float ZAngleRadians(const Transform& t) {
    // The direction the object's x axis points to in the plane.
    Vec3 x = t.TransformDirection({1, 0, 0});
    return std::atan2(x.y, x.x);
}
}  // namespace

void Collider2D::OnEnable() {
    Enabled().push_back(this);
}
void Collider2D::OnDisable() {
    std::erase(Enabled(), this);
}
// This is the live list: enabling or disabling a collider while walking it invalidates the
// iteration.
const std::vector<Collider2D*>& Collider2D::enabledColliders() {
    return Enabled();
}

Vec2 Collider2D::scale() const {
    Vec3 s = transform().lossyScale();
    return {std::fabs(s.x), std::fabs(s.y)};
}

// For an object at (5, 0) turned by 90 degrees, the world point (5, 2) becomes (2, 0).
Vec2 Collider2D::ToLocal(Vec2 world) const {
    Vec3 p = transform().position();
    float a = -ZAngleRadians(transform());
    Vec2 d = world - Vec2{p.x, p.y};
    return {d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
}

Vec2 Collider2D::LocalToWorld(Vec2 local) const {
    Vec3 p = transform().position();
    float a = ZAngleRadians(transform());
    return {p.x + local.x * std::cos(a) - local.y * std::sin(a),
            p.y + local.x * std::sin(a) + local.y * std::cos(a)};
}

Vec2 Collider2D::DirectionToLocal(Vec2 d) const {
    float a = -ZAngleRadians(transform());
    return {d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    return ContainsLocal(ToLocal(worldPoint));
}

std::optional<float> Collider2D::Raycast(Vec2 origin, Vec2 direction, float maxDistance) const {
    float len = direction.Length();
    if (len < 1e-9f) {
        if (OverlapPoint(origin))
            return 0.0f;
        return std::nullopt;
    }
    // The shapes' ray tests need unit length for their result to be a distance.
    Vec2 dir = direction / len;
    auto hit = RaycastLocal(ToLocal(origin), DirectionToLocal(dir));
    if (!hit || *hit > maxDistance)
        return std::nullopt;
    return hit;
}

}  // namespace engine
