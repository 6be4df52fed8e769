#pragma once
// How long the frames of a run took, for the summary `--frame-stats` prints at exit: the median, the 99th
// percentile and the worst frame with its number. Times are what the caller measured, in milliseconds.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class FrameStats {
public:
    void Add(double milliseconds);
    std::size_t count() const { return _times.size(); }
    // The time that the fraction p (0..1) of the frames took at most, by nearest rank: p50 of 600
    // frames is the 300th shortest. 0 without frames.
    double Percentile(double p) const;
    double worst() const { return _worst; }
    // The worst frame's number, counting from 1 (0 without frames).
    std::size_t worstFrame() const { return _worstFrame; }
    // "600 frames: p50 1.52 ms, p99 4.10 ms, worst 61.30 ms (frame 75)".
    std::string Summary() const;

private:
    std::vector<double> _times;
    double _worst = 0;
    std::size_t _worstFrame = 0;
};

}  // namespace engine
