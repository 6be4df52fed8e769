/*
 * Keeps each frame time in the order added and updates the worst as it goes, while percentiles are
 * worked out afresh on request.
 */
#include "engine/core/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

void FrameStats::Add(double milliseconds) {
    _times.push_back(milliseconds);
    // Strictly greater, so the earliest of equal worst frames keeps its number.
    if (_times.size() == 1 || milliseconds > _worst) {
        _worst = milliseconds;
        _worstFrame = _times.size();
    }
}

double FrameStats::Percentile(double p) const {
    if (_times.empty())
        return 0;
    std::vector<double> sorted = _times;
    const double n = static_cast<double>(sorted.size());
    // For 250 frames p99 gives ceil(247.5), rank 248 at index 247; p 0 is raised to rank 1.
    auto rank = static_cast<std::size_t>(std::ceil(std::clamp(p, 0.0, 1.0) * n));
    rank = std::clamp<std::size_t>(rank, 1, sorted.size());
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(rank - 1), sorted.end());
    return sorted[rank - 1];
}

std::string FrameStats::Summary() const {
    char line[160];
    std::snprintf(line, sizeof line, "%zu frames: p50 %.2f ms, p99 %.2f ms, worst %.2f ms (frame %zu)",
                  count(), Percentile(0.5), Percentile(0.99), worst(), worstFrame());
    return line;
}

}  // namespace engine
