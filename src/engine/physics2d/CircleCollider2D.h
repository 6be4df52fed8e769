#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    // In the object's units; the larger of its x and y scales applies.
    float radius = 0.5f;
    Rect bounds() const override;

protected:
    bool ContainsLocal(Vec2 p) const override;
    std::optional<float> RaycastLocal(Vec2 origin, Vec2 direction) const override;

private:
    Vec2 Centre() const;
    float ScaledRadius() const;
};

}  // namespace engine
