/*
 * Answers point, ray and bounds queries for a rectangle. LocalBox applies offset and scale, and
 * the queries work on that axis-aligned box, leaving rotation and position to the base class's
 * conversions.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// Size (2, 1), offset (1, 0) and scale (2, 3) give a centre of (2, 0) and a box from (0, -1.5) to
// (4, 1.5). A negative size counts as its absolute value.
Rect BoxCollider2D::LocalBox() const {
    Vec2 s = scale();
    Vec2 c{offset.x * s.x, offset.y * s.y};
    float w = std::fabs(size.x) * s.x, h = std::fabs(size.y) * s.y;
    return {c.x - w / 2, c.y - h / 2, w, h};
}

bool BoxCollider2D::ContainsLocal(Vec2 p) const {
    return LocalBox().Contains(p);
}

std::optional<float> BoxCollider2D::RaycastLocal(Vec2 o, Vec2 d) const {
    Rect b = LocalBox();
    if (b.Contains(o))
        return 0.0f;
    // Keeps the stretch of the ray that is inside both the x and the y range. Starting at 0 rules
    // out boxes behind the origin. For x 1..3, y -1..1 and a ray from (0, 0) along (1, 0), x gives
    // 1..3, y is parallel and inside, and the hit is at 1.
    float tmin = 0, tmax = std::numeric_limits<float>::infinity();
    const float lo[2] = {b.xMin(), b.yMin()}, hi[2] = {b.xMax(), b.yMax()};
    const float po[2] = {o.x, o.y}, pd[2] = {d.x, d.y};
    for (int a = 0; a < 2; ++a) {
        if (std::fabs(pd[a]) < 1e-9f) {
            if (po[a] < lo[a] || po[a] > hi[a])
                return std::nullopt;
            continue;
        }
        float t1 = (lo[a] - po[a]) / pd[a], t2 = (hi[a] - po[a]) / pd[a];
        // A negative direction meets the high edge first.
        if (t1 > t2)
            std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax)
            return std::nullopt;
    }
    return tmin;
}

Rect BoxCollider2D::bounds() const {
    Rect b = LocalBox();
    // Rotation can make any corner the extreme one, so all four are converted.
    Vec2 c[4] = {LocalToWorld(b.min()), LocalToWorld({b.xMin(), b.yMax()}), LocalToWorld(b.max()),
                 LocalToWorld({b.xMax(), b.yMin()})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

}  // namespace engine
