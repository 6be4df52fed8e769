#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    // In the object's units (scaled with it).
    Vec2 size{1, 1};
    Rect bounds() const override;

protected:
    bool ContainsLocal(Vec2 p) const override;
    std::optional<float> RaycastLocal(Vec2 origin, Vec2 direction) const override;

private:
    Rect LocalBox() const;
};

}  // namespace engine
