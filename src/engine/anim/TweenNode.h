#pragma once
// The insides of tweens, shared by the tween sources of this folder. Game code uses Tween.h and Tweens.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"

namespace engine::detail {

// Times closer than this to an end count as at it, so float deltas that sum to a hair below a duration
// still land on it in the frame a person would expect.
inline constexpr double kTimeEpsilon = 1e-6;

class TweenNode {
public:
    virtual ~TweenNode() = default;

    // The fields read every frame come first, so a frame over many tweens touches little memory.
    bool killed = false;
    bool paused = false;
    bool nested = false;  // an entry of a sequence, which drives it
    bool completed = false;
    bool delayDone = false;
    bool startup = false;     // start values have been read
    bool startFired = false;  // OnStart ran for this run
    bool hasTarget = false;
    bool relative = false;
    bool unscaled = false;
    bool autoKill = true;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    int loops = 1;  // -1 = endless
    int loop = 0;
    double position = 0;  // over all loops, delay excluded
    double duration = 0;  // one loop
    double delay = 0;
    double delayElapsed = 0;
    std::int64_t startFrame = 0;  // the frame it was made or restarted in: it moves from the next one
    LifetimeToken targetLife;
    const Object* target = nullptr;
    TweenNode* parent = nullptr;
    EaseParams easeParams;
    std::function<void()> onStart, onUpdate, onComplete;

    // Length of one loop.
    double Duration() const { return duration; }
    bool Endless() const { return loops < 0 && duration > 0; }
    // All loops (an endless tween counts one loop here: inside a sequence it plays once).
    double FiniteFullDuration() const;
    bool TargetGone() const { return hasTarget && targetLife.expired(); }

    // Moves to a position over all loops, rendering values and, with fire, running the callbacks.
    void Goto(double pos, bool fire);
    // Renders the end of the loop it is in and marks it complete (Complete() on endless loops).
    void GotoEndOfLoop(bool fire);
    // Back to before the start without callbacks; values return to their start values.
    void ResetToStart();
    // Lets go of callbacks and entries once dead, so captured objects are freed.
    virtual void Release();

protected:
    // Reads the start values.
    virtual void Startup() = 0;
    // Shows one loop's timeline at time t in [0, Duration()].
    virtual void Render(double t, bool fire) = 0;
    // A restart loop begins again.
    virtual void BeginLoop() {}
    // Undoes what was rendered (values back to the start).
    virtual void Unrender() { Render(0, false); }

private:
    void RenderLoop(int loopIndex, double t, bool fire);
};

// Plays a value from a start to an end with a setter.
template <class T>
class ValueNode : public TweenNode {
public:
    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T start{}, end{}, endValue{};
    bool fromGiven = false;

protected:
    // Defined (and instantiated for the value kinds Tweens offers) in Tweens.cpp.
    void Startup() override;
    void Render(double t, bool fire) override;
};

// Registers a new root tween with the frame's tween runner.
void Register(const std::shared_ptr<TweenNode>& node);

}  // namespace engine::detail
