/*
 * Builds a smooth curve through space and finds points on it by the share of its length travelled.
 * Both path types become cubic Bezier segments in the constructor, which then samples them into a
 * table of running lengths. PointAt searches that table, so equal steps in the fraction cover
 * nearly equal distances, more closely with a higher resolution.
 */
#include "engine/anim/TweenPath.h"

#include <algorithm>

#include "engine/core/Console.h"

namespace engine {

// The four weights add up to 1; at u = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
Vec3 PathCurve::Segment::At(float u) const {
    float v = 1 - u;
    return p0 * (v * v * v) + c0 * (3 * v * v * u) + c1 * (3 * v * u * u) + p1 * (u * u * u);
}

PathCurve::PathCurve(Vec3 start, const std::vector<Vec3>& points, PathType type, int resolution)
    : _resolution(std::max(1, resolution)), _start(start) {
    if (type == PathType::CatmullRom) {
        std::vector<Vec3> p{start};
        for (std::size_t i = 0; i < points.size(); ++i) {
            // A first point equal to the start would make a segment of no length.
            if (i == 0 && Vec3::Distance(points[0], start) < 1e-5f)
                continue;
            p.push_back(points[i]);
        }
        // End points count double, so the curve leaves the start and reaches the end head-on.
        for (std::size_t i = 0; i + 1 < p.size(); ++i) {
            // On a line through 0, 6 and 12, the control points next to 6 are 4 and 8; being
            // opposite and equally far, they make the join smooth.
            Vec3 before = i > 0 ? p[i - 1] : p[i];
            Vec3 after = i + 2 < p.size() ? p[i + 2] : p[i + 1];
            _segments.push_back(
                {p[i], p[i] + (p[i + 1] - before) / 6.0f, p[i + 1] - (after - p[i]) / 6.0f, p[i + 1]});
        }
    } else {
        if (points.size() % 3 != 0)
            Console::Warning("A Bezier path takes three points per segment; the extra points are left out");
        Vec3 from = start;
        for (std::size_t i = 0; i + 2 < points.size(); i += 3) {
            // Each group of three gives the end point first, then its two control points.
            _segments.push_back({from, points[i + 1], points[i + 2], points[i]});
            from = points[i];
        }
    }
    _cumulative.reserve(_segments.size() * _resolution + 1);
    _cumulative.push_back(0);
    for (auto& s : _segments) {
        Vec3 prev = s.p0;
        for (int k = 1; k <= _resolution; ++k) {
            Vec3 next = s.At(static_cast<float>(k) / _resolution);
            _cumulative.push_back(_cumulative.back() + Vec3::Distance(prev, next));
            prev = next;
        }
    }
}

Vec3 PathCurve::PointAt(float fraction) const {
    if (_segments.empty())
        return _start;
    if (!(fraction > 0))
        return _segments.front().p0;
    if (fraction >= 1)
        return _segments.back().p1;
    float total = Length();
    if (total <= 0)
        return _segments.back().p1;
    float d = fraction * total;
    auto it = std::upper_bound(_cumulative.begin(), _cumulative.end(), d);
    std::size_t hi = static_cast<std::size_t>(it - _cumulative.begin());
    if (hi >= _cumulative.size())
        return _segments.back().p1;
    // Entry 0 is 0 and d is not negative, so hi is at least 1.
    std::size_t lo = hi - 1;
    float span = _cumulative[hi] - _cumulative[lo];
    float within = span > 0 ? (d - _cumulative[lo]) / span : 0;
    // With resolution 10, piece 13 and half of it covered, this gives segment 1 at u = 0.35.
    std::size_t seg = lo / _resolution;
    float u = (static_cast<float>(lo % _resolution) + within) / _resolution;
    return _segments[seg].At(u);
}

}  // namespace engine
