#pragma once
// The clock of a headless derby's stand-in views: callbacks due after a delay of frame time, run in the
// order they fall due (and, at the same moment, in the order they were asked for). Like the engine's
// delayed calls, a callback never runs within the call that asks for it: one asked for while the timeline
// is being advanced runs on a later advance at the earliest.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class PresenterTimeline {
public:
    // Due `delay` seconds from now (negative counts as 0).
    void After(float delay, std::function<void()> callback);
    // Moves the clock on and runs what has fallen due.
    void Advance(float deltaTime);
    // Drops every pending callback.
    void Clear();

    double Now() const { return _now; }
    std::size_t PendingCount() const { return _entries.size(); }

private:
    struct Entry {
        double due;
        std::uint64_t order;
        std::function<void()> callback;
    };
    std::vector<Entry> _entries;
    double _now = 0;
    std::uint64_t _nextOrder = 0;
    // Entries asked for from this order on wait for the next advance.
    std::uint64_t _advanceLimit = 0;
    bool _advancing = false;
};
