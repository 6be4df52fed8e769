#pragma once
// Holds a frame loop to a rate, so a game that has little to draw does not keep a core busy. Frames are
// due at fixed steps from the first one, so sleeping a little short or long (the system sleeps in
// whole milliseconds) evens out instead of drifting; after a stall it starts afresh rather than
// running a burst of frames to catch up.
namespace engine {

class FramePacer {
public:
    // fps 0 or less: no pacing.
    explicit FramePacer(int fps = 0) { SetRate(fps); }
    void SetRate(int fps);
    int rate() const { return _fps; }

    // Called when a frame's work is done, with a steady clock's reading in seconds: how long to wait
    // before the next frame begins (0 when it is due already).
    double WaitAfterFrame(double now);
    // Forget the schedule (after a pause of the loop: the next frame is due a period after it).
    void Restart() { _started = false; }

private:
    int _fps = 0;
    double _period = 0;
    double _next = 0;
    bool _started = false;
};

}  // namespace engine
