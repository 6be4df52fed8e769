#pragma once
// Queries against the 2-D colliders. Layer masks select colliders by their object's layer.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/physics2d/LayerMask.h"
#include "engine/render/Ray.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

struct Physics2D {
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Every collider the ray meets, nearest first (ties in the order the colliders were enabled).
    // A zero direction tests the origin point alone, as a tap does.
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                                std::uint32_t layerMask = LayerMask::kEverything);
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                std::uint32_t layerMask = LayerMask::kEverything);
    // Colliders under a world point, in the order they were enabled.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point,
                                                    std::uint32_t layerMask = LayerMask::kEverything);
    // Colliders a 3-D ray (a camera's pointer ray) passes through, nearest along the ray first;
    // those behind the ray's origin are left out.
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = kInfinity,
                                                           std::uint32_t layerMask = LayerMask::kEverything);
};

}  // namespace engine
