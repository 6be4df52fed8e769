#pragma once
// Tweens: values that move from where they are to where they should be over a time, on game time.
//
//   engine::Tweens::LocalMoveY(tr, 2.0f, 0.3f).SetEase(engine::Ease::InSine).SetDelay(0.1f)
//       .OnComplete([this] { Arrived(); });
//
// A tween plays by itself from the frame it is made; its start value is read when it starts, after its
// delay. Tweens advance in the frame's tween phase on the scaled frame delta (or the unscaled one when
// asked), so a fixed delta steps them exactly. A tween made during a frame starts in that frame's tween
// phase and moves from the next frame on.
//
// Handles (Tween, Sequence) are cheap to copy and safe to keep: once a tween is killed or has completed,
// every operation on its handle does nothing and IsActive() answers false. A tween tied to a target (a
// transform, a widget, any engine object) stops without callbacks when the target is destroyed;
// Application::ResetWorld ends every tween the same way.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/core/Object.h"

namespace engine {

enum class LoopType {
    Restart,  // every loop plays from the start again
    Yoyo,     // every second loop plays backwards
};

class Tween;
namespace detail {
class TweenNode;
class SequenceNode;
// Wraps a registered node in a handle (for the tween factories).
Tween WrapTween(std::shared_ptr<TweenNode> node);
}  // namespace detail

// Controls shared by tweens and sequences.
class TweenHandle {
public:
    TweenHandle() = default;

    // Not killed and not completed (a tween that completed with auto-kill off stays active).
    bool IsActive() const;
    // Active, not paused and not yet at its end.
    bool IsPlaying() const;
    bool IsComplete() const;
    // Length of one loop in seconds (not counting the delay).
    float Duration() const;
    // Seconds played since the start, over all loops (not counting the delay).
    float Elapsed() const;
    int CompletedLoops() const;

    void Play();
    void Pause();
    // Back to the start (delay included), then playing.
    void Restart();
    // Back to the start (delay included) and paused; values go back to their start values.
    void Rewind();
    // Jumps to the end, setting end values and running the callbacks on the way (a sequence's inserted
    // callbacks and its tweens' completions, then this one's OnComplete), then kills the tween unless
    // auto-kill is off. An endless loop ends at the end of the loop it is in.
    void Complete();
    // Stops where it is. With complete = true it completes first.
    void Kill(bool complete = false);

    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenHandle& o) const { return _node == o._node; }

protected:
    explicit TweenHandle(std::shared_ptr<detail::TweenNode> node) : _node(std::move(node)) {}
    std::shared_ptr<detail::TweenNode> _node;

    friend class Sequence;
    friend struct Tweens;
    friend class detail::SequenceNode;
};

namespace detail {
void SetDelay(TweenNode* n, float seconds);
void SetEase(TweenNode* n, Ease ease);
void SetEaseParams(TweenNode* n, const EaseParams& params);
void SetLoops(TweenNode* n, int loops, LoopType type);
void SetRelative(TweenNode* n, bool relative);
void SetUnscaledTime(TweenNode* n, bool unscaled);
void SetAutoKill(TweenNode* n, bool autoKill);
void SetTarget(TweenNode* n, const Object* target);
void SetOnStart(TweenNode* n, std::function<void()> fn);
void SetOnUpdate(TweenNode* n, std::function<void()> fn);
void SetOnComplete(TweenNode* n, std::function<void()> fn);
}  // namespace detail

// The settings, chainable on both kinds. Settings are meant to be given before the tween starts.
template <class Self>
class TweenSettings : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    // Seconds to wait before starting (and reading the start value).
    Self& SetDelay(float seconds) { return Do(detail::SetDelay, seconds); }
    Self& SetEase(Ease ease) { return Do(detail::SetEase, ease); }
    // Back curves: how far they swing past (kDefaultBackOvershoot when not given).
    Self& SetEase(Ease ease, float overshoot) {
        Do(detail::SetEase, ease);
        EaseParams p;
        p.overshoot = overshoot;
        return Do(detail::SetEaseParams, p);
    }
    // Elastic curves: amplitude and period.
    Self& SetEase(Ease ease, float amplitude, float period) {
        Do(detail::SetEase, ease);
        EaseParams p;
        p.amplitude = amplitude;
        p.period = period;
        return Do(detail::SetEaseParams, p);
    }
    // loops = -1 loops forever; 0 and 1 both play once.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (_node)
            detail::SetLoops(_node.get(), loops, type);
        return static_cast<Self&>(*this);
    }
    // The end value is taken as an offset from the start value.
    Self& SetRelative(bool relative = true) { return Do(detail::SetRelative, relative); }
    // Plays on real time, ignoring the time scale (pauses and slow motion).
    Self& SetUnscaledTime(bool unscaled = true) { return Do(detail::SetUnscaledTime, unscaled); }
    // With auto-kill off a completed tween stays (at its end) so it can be rewound or restarted.
    Self& SetAutoKill(bool autoKill) { return Do(detail::SetAutoKill, autoKill); }
    // Ties the tween to an object: Tweens::Kill(object) finds it, and it stops when the object goes.
    Self& SetTarget(const Object* target) { return Do(detail::SetTarget, target); }
    // When it starts (after its delay, before the start value is read), every time it moves, and
    // when it reaches its end.
    Self& OnStart(std::function<void()> fn) { return Do(detail::SetOnStart, std::move(fn)); }
    Self& OnUpdate(std::function<void()> fn) { return Do(detail::SetOnUpdate, std::move(fn)); }
    Self& OnComplete(std::function<void()> fn) { return Do(detail::SetOnComplete, std::move(fn)); }

private:
    template <class F, class A>
    Self& Do(F f, A&& a) {
        if (_node)
            f(_node.get(), std::forward<A>(a));
        return static_cast<Self&>(*this);
    }
};

class Tween : public TweenSettings<Tween> {
public:
    Tween() = default;

private:
    explicit Tween(std::shared_ptr<detail::TweenNode> node) : TweenSettings(std::move(node)) {}
    friend Tween detail::WrapTween(std::shared_ptr<detail::TweenNode> node);
};

// A timeline of tweens, nested sequences and callbacks at time positions. It lasts until its latest
// entry ends. Entries are added before it starts; a tween or sequence can sit in one sequence only and
// no longer plays on its own once added. The sequence's ease bends its whole timeline.
class Sequence : public TweenSettings<Sequence> {
public:
    Sequence() = default;
    static Sequence Create();

    // At the current end of the timeline.
    Sequence& Append(const TweenHandle& tween);
    // At a time from the start (an entry's own delay comes on top).
    Sequence& Insert(float atSeconds, const TweenHandle& tween);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);
    // Lengthens the timeline: the next Append comes this much later.
    Sequence& AppendInterval(float seconds);

private:
    explicit Sequence(std::shared_ptr<detail::TweenNode> node) : TweenSettings(std::move(node)) {}
    detail::SequenceNode* node() const;
};

}  // namespace engine
