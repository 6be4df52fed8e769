#pragma once
// Curves that path tweens follow. A path starts where the object is when its tween starts and runs
// through the given points; it is followed at an even speed, measured on `resolution` pieces of every
// segment.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PathType {
    CatmullRom,   // a smooth curve through every point
    CubicBezier,  // per segment three points: its end, then the control point near its start, then
                  // the control point near its end
};

// Both modes move in the plane of the screen; they differ in which way an oriented object faces.
enum class PathMode {
    TopDown2D,     // the object's up (y) axis points along the path (rockets, firecrackers)
    SideScroll2D,  // the object's right (x) axis points along the path
};

struct PathOptions {
    PathType type = PathType::CatmullRom;
    PathMode mode = PathMode::TopDown2D;
    int resolution = 10;
    bool local = false;         // points in the parent's space (local position) instead of the world's
    bool orientToPath = false;  // turn the object about z to face along the path
    float lookAhead = 0.01f;    // how far ahead (fraction of the path) the facing looks
};

class PathCurve {
public:
    PathCurve() = default;
    // A first Catmull-Rom point equal to the start is dropped (callers often list the start again).
    PathCurve(Vec3 start, const std::vector<Vec3>& points, PathType type, int resolution = 10);

    // The point at a fraction of the path's length; 0 and 1 are exactly the start and the last point.
    Vec3 PointAt(float fraction) const;
    float Length() const { return _cumulative.empty() ? 0.0f : _cumulative.back(); }
    int SegmentCount() const { return static_cast<int>(_segments.size()); }

private:
    struct Segment {
        Vec3 p0, c0, c1, p1;  // cubic Bezier form
        Vec3 At(float u) const;
    };
    std::vector<Segment> _segments;
    std::vector<float> _cumulative;  // length up to each sample, resolution + 1 samples per segment
    int _resolution = 10;
    Vec3 _start{};
};

}  // namespace engine
