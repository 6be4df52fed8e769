/*
 * Runs the queries by walking the enabled colliders, filtering them by layer and asking each
 * remaining one for its own test. Hits are gathered in enabling order and then sorted stably by
 * distance, which is what keeps ties in that order.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {

namespace {
// The range is checked first because shifting a 32-bit value by a negative amount or by 32 or more
// is undefined.
bool InMask(const Collider2D* c, std::uint32_t mask) {
    int layer = c->gameObject().layer();
    return layer >= 0 && layer < LayerMask::kLayerCount && (mask & (1u << layer)) != 0;
}
}  // namespace

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                std::uint32_t mask) {
    std::vector<RaycastHit2D> hits;
    float len = direction.Length();
    // Used only to place the hit point. A zero direction stays zero, so the point is then the
    // origin itself.
    Vec2 dir = len > 1e-9f ? direction / len : Vec2{0, 0};
    for (Collider2D* c : Collider2D::enabledColliders()) {
        if (!c->isActiveAndEnabled() || !InMask(c, mask))
            continue;
        // Gets the raw direction, since the collider normalises it and treats a near-zero one as a
        // point test.
        auto t = c->Raycast(origin, direction, distance);
        if (t)
            hits.push_back({c, origin + dir * *t, *t});
    }
    std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t mask) {
    auto all = RaycastAll(origin, direction, distance, mask);
    // A miss returns a hit with a null collider, which tests as false.
    return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, std::uint32_t mask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Collider2D::enabledColliders())
        if (c->isActiveAndEnabled() && InMask(c, mask) && c->OverlapPoint(point))
            out.push_back(c);
    return out;
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance,
                                                           std::uint32_t mask) {
    std::vector<RaycastHit2D> hits;
    Vec3 d = ray.direction;
    float len = d.Length();
    // Unlike RaycastAll, a ray without direction finds nothing here.
    if (len < 1e-9f)
        return hits;
    // With unit length, t below is a distance that can be compared with the limit.
    d = d / len;
    for (Collider2D* c : Collider2D::enabledColliders()) {
        if (!c->isActiveAndEnabled() || !InMask(c, mask))
            continue;
        // Each collider is treated as lying flat in the plane at its object's z.
        float z = c->transform().position().z;
        float t;
        Vec3 p;
        // Such a ray never crosses the plane, and dividing by d.z would blow up.
        if (std::fabs(d.z) < 1e-9f) {
            // A ray lying in the plane: an ordinary 2-D cast within that plane.
            if (std::fabs(ray.origin.z - z) > 1e-5f)
                continue;
            auto hit = c->Raycast(ray.origin.xy(), d.xy(), distance);
            if (!hit)
                continue;
            t = *hit;
            p = ray.GetPoint(t);
        } else {
            // Solves origin.z + t * d.z = z: from z = -10 with d.z = 0.5, the plane z = 0 is
            // reached at t = 20. A negative t lies behind the origin.
            t = (z - ray.origin.z) / d.z;
            if (t < 0 || t > distance)
                continue;
            p = ray.GetPoint(t);
            if (!c->OverlapPoint(p.xy()))
                continue;
        }
        hits.push_back({c, p.xy(), t});
    }
    std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace engine
