/*
 * Turns a polyline into triangles in three steps: a normal for each point, then two edge points
 * half a width to either side of it, then one or more quads per segment. Neighbouring segments
 * share the joint's normal, so their edges meet without a gap. The triangles are gathered and go
 * to Painter in one call.
 */
#include "engine/render/Strip.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"

namespace engine {

namespace {
Vec2 Normal(Vec2 a, Vec2 b) {
    Vec2 d = b - a;
    float len = d.Length();
    // Repeated points have no direction; a zero normal drops out of the sum at the joint.
    if (len < 1e-6f)
        return {0, 0};
    return {-d.y / len, d.x / len};
}

Vec2 Normalised(Vec2 v, Vec2 fallback) {
    float len = v.Length();
    return len < 1e-6f ? fallback : v / len;
}
}  // namespace

void DrawStrip(Texture* texture, const std::vector<StripPoint>& pts, bool closed) {
    std::size_t n = pts.size();
    if (n < 2 || !Painter::active())
        return;
    // Joint normals: the mean of the two segments meeting there.
    std::vector<Vec2> normals(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 before{0, 0}, after{0, 0};
        if (i > 0)
            before = Normal(pts[i - 1].screen, pts[i].screen);
        if (i + 1 < n)
            after = Normal(pts[i].screen, pts[i + 1].screen);
        // The last point equals the first, so both ends take the segments n-2 to n-1 and 0 to 1,
        // and get the same normal.
        if (closed && (i == 0 || i + 1 == n)) {
            before = Normal(pts[n - 2].screen, pts[n - 1].screen);
            after = Normal(pts[0].screen, pts[1].screen);
        }
        // At an open end one side is zero, and where the path doubles back the two normals cancel:
        // (0, 1) + (0, -1) has no direction, so one of them is used alone.
        Vec2 fallback = (before.x != 0 || before.y != 0) ? before : after;
        normals[i] = Normalised(before + after, fallback);
    }

    std::vector<PaintVertex> verts;
    std::vector<int> idx;
    auto emit = [&](Vec2 a0, Vec2 a1, Vec2 b0, Vec2 b1, Color ca, Color cb, float ua, float ub) {
        int base = static_cast<int>(verts.size());
        verts.push_back({a0, ca, {ua, 1}});
        verts.push_back({a1, ca, {ua, 0}});
        verts.push_back({b1, cb, {ub, 0}});
        verts.push_back({b0, cb, {ub, 1}});
        for (int k : {0, 1, 2, 0, 2, 3})
            idx.push_back(base + k);
    };

    for (std::size_t i = 0; i + 1 < n; ++i) {
        const StripPoint& p = pts[i];
        const StripPoint& q = pts[i + 1];
        Vec2 pa0 = p.screen - normals[i] * p.halfWidth, pa1 = p.screen + normals[i] * p.halfWidth;
        Vec2 qb0 = q.screen - normals[i + 1] * q.halfWidth, qb1 = q.screen + normals[i + 1] * q.halfWidth;
        if (!texture) {
            emit(pa0, pa1, qb0, qb1, p.color, q.color, 0, 0);
            continue;
        }
        // SDL takes texture coordinates in [0, 1] only: cut the segment where the texture repeats.
        float u0 = p.u, u1 = q.u;
        float lo = std::min(u0, u1), hi = std::max(u0, u1);
        std::vector<float> cuts{0};
        // From u 0.5 to 2.25 the cuts fall at k = 1 and 2, fractions 0.286 and 0.857. With equal
        // ends the loop never runs, so nothing is divided by zero.
        for (float k = std::floor(lo) + 1; k < hi; k += 1)
            cuts.push_back((k - u0) / (u1 - u0));
        cuts.push_back(1);
        // With u falling, rising k gives falling fractions.
        if (u1 < u0)
            std::sort(cuts.begin() + 1, cuts.end() - 1);
        for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
            float s0 = cuts[c], s1 = cuts[c + 1];
            if (s1 - s0 <= 0)
                continue;
            float ua = u0 + (u1 - u0) * s0, ub = u0 + (u1 - u0) * s1;
            // The small addition keeps a piece starting at 0.999999 in repeat 1, not 0. A piece
            // from 1 to 2 becomes 0 to 1.
            float base = std::floor(std::min(ua, ub) + 1e-5f);
            auto lerp2 = [](Vec2 a, Vec2 b, float t) { return a + (b - a) * t; };
            emit(lerp2(pa0, qb0, s0), lerp2(pa1, qb1, s0), lerp2(pa0, qb0, s1), lerp2(pa1, qb1, s1),
                 Color::Lerp(p.color, q.color, s0), Color::Lerp(p.color, q.color, s1),
                 std::clamp(ua - base, 0.0f, 1.0f), std::clamp(ub - base, 0.0f, 1.0f));
        }
    }
    Painter::Triangles(texture, verts, idx);
}

}  // namespace engine
