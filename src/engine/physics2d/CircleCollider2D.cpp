/*
 * Answers the collider queries for a circle whose centre and radius already include the object's
 * scale, so rotation matters only for placing the centre in the world.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vec2 CircleCollider2D::Centre() const {
    Vec2 s = scale();
    return {offset.x * s.x, offset.y * s.y};
}

float CircleCollider2D::ScaledRadius() const {
    Vec2 s = scale();
    return std::fabs(radius) * std::max(s.x, s.y);
}

bool CircleCollider2D::ContainsLocal(Vec2 p) const {
    Vec2 d = p - Centre();
    float r = ScaledRadius();
    return d.x * d.x + d.y * d.y <= r * r;
}

std::optional<float> CircleCollider2D::RaycastLocal(Vec2 o, Vec2 d) const {
    if (ContainsLocal(o))
        return 0.0f;
    Vec2 m = o - Centre();
    float r = ScaledRadius();
    // Solves t*t + 2bt + c = 0, which needs a unit direction. From (-3, 0) along (1, 0) with
    // radius 1 at the origin: b = -3, c = 8, disc = 1, so the near hit is at 2.
    float b = Vec2::Dot(m, d);
    float c = Vec2::Dot(m, m) - r * r;
    if (b > 0)
        return std::nullopt;  // outside and pointing away
    float disc = b * b - c;
    if (disc < 0)
        return std::nullopt;
    return -b - std::sqrt(disc);
}

Rect CircleCollider2D::bounds() const {
    Vec2 c = LocalToWorld(Centre());
    float r = ScaledRadius();
    return {c.x - r, c.y - r, 2 * r, 2 * r};
}

}  // namespace engine
