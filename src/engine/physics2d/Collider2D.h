#pragma once
// Flat shapes for hit tests in the plane of their object. A collider takes its object's position,
// rotation about z and scale (in x and y); tilting about x or y does not change the shape.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace engine {

class Collider2D : public Component {
public:
    Vec2 offset{0, 0};
    // Triggers are found by the queries too; the flag is the game's to read.
    bool isTrigger = false;

    // Whether a world point (x, y) lies inside or on the edge.
    bool OverlapPoint(Vec2 worldPoint) const;
    // Where a 2-D ray first meets the shape: the distance along the (normalised) direction, or none.
    std::optional<float> Raycast(Vec2 origin, Vec2 direction, float maxDistance) const;
    // World-space bounding rectangle.
    virtual Rect bounds() const = 0;

    // Enabled colliders on active objects, in the order they were enabled.
    static const std::vector<Collider2D*>& enabledColliders();

protected:
    // The shape in its local frame (scale applied, rotation removed).
    virtual bool ContainsLocal(Vec2 p) const = 0;
    virtual std::optional<float> RaycastLocal(Vec2 origin, Vec2 direction) const = 0;
    // World to the shape's frame: translated to the object, rotated back, scale kept in the shape.
    Vec2 ToLocal(Vec2 world) const;
    Vec2 LocalToWorld(Vec2 local) const;
    Vec2 DirectionToLocal(Vec2 worldDir) const;
    Vec2 scale() const;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
