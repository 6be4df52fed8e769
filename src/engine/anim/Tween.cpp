// Index of this file:
//   [SECTION] The runner
//   [SECTION] The timeline of one tween
//   [SECTION] Sequences
//   [SECTION] Settings
//   [SECTION] Handles
//   [SECTION] Sequence building
//   [SECTION] Whole-library controls (declared in Tweens.h)
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/anim/TweenNode.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Time.h"

namespace engine {
namespace detail {

// [SECTION] The runner --------------------------------------------------------------------------------------

namespace {

// Owns the root tweens and moves them on once a frame. Killing a tween or nesting it in a sequence
// only sets a flag; the node leaves the list in Compact, when no walk over the list is under way.
// Callbacks may therefore make, kill or nest tweens at any moment without upsetting the loops
// here.
class TweenRunner {
public:
    static TweenRunner& Get() {
        static TweenRunner r;
        return r;
    }

    // The hooks are set up with the first tween, and once only: a second frame hook would advance
    // the tweens twice a frame.
    void Add(const std::shared_ptr<TweenNode>& node) {
        if (!_hooked) {
            Application::AddHook(FramePhase::Tweens, [] { Get().Update(); });
            // A reset ends every tween without callbacks, also those tied to no object.
            Application::worldReset().Connect(
                [] { Get().ForEachRoot([](TweenNode& n) { n.killed = true; }); });
            _hooked = true;
        }
        // Update gives a node no time in the frame noted here: made in frame 10, it is shown at
        // zero time in frame 10 and first moves in frame 11.
        node->startFrame = Time::frameCount();
        _roots.push_back(node);
    }

    // Walks by index because callbacks may append to _roots during the loop, which would
    // invalidate iterators.
    void Update() {
        for (auto& dead : _graveyard)
            dead->Release();
        _graveyard.clear();
        ++_updating;
        const std::int64_t frame = Time::frameCount();
        const double scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
        // New tweens made by callbacks land at the end and are seen in this same pass (at zero time).
        for (std::size_t i = 0; i < _roots.size(); ++i) {
            // A raw pointer is enough: growth of _roots moves the shared pointers but not the
            // nodes, and nothing is removed while _updating is above zero.
            TweenNode* n = _roots[i].get();
            if (n->killed || n->nested || n->paused || n->completed)
                continue;
            if (n->TargetGone()) {
                n->killed = true;
                continue;
            }
            double dt = n->startFrame < frame ? (n->unscaled ? unscaled : scaled) : 0;
            Advance(*n, dt);
        }
        --_updating;
        if (_updating == 0)
            Compact();
    }

    // Waits out the delay, then plays the time left over, so that the delay does not round up to
    // whole frames. With a delay of 0.1, 0.09 already waited and a dt of 0.03, the tween starts at
    // position 0.02.
    static void Advance(TweenNode& n, double dt) {
        if (!n.delayDone) {
            n.delayElapsed += dt;
            if (n.delayElapsed < n.delay - kTimeEpsilon)
                return;
            dt = std::max(0.0, n.delayElapsed - n.delay);
            n.delayDone = true;
        }
        n.Goto(n.position + dt, true);
        if (n.completed && n.autoKill)
            n.killed = true;
    }

    // Calls fn for each live root, including roots that fn's own callbacks add on the way. Entries
    // of a sequence are not visited; they are reached through their sequence. The shared pointer
    // is copied because _roots may grow, and move its elements, while fn runs.
    template <class Fn>
    void ForEachRoot(Fn fn) {
        ++_updating;
        for (std::size_t i = 0; i < _roots.size(); ++i) {
            auto keep = _roots[i];
            if (!keep->killed && !keep->nested)
                fn(*keep);
        }
        --_updating;
        if (_updating == 0)
            Compact();
    }

    // Paused tweens count too, as do completed ones kept by auto-kill off. The flags are tested
    // because dead or nested nodes may still be in the list until Compact runs.
    std::size_t ActiveCount() const {
        std::size_t n = 0;
        for (auto& r : _roots)
            if (!r->killed && !r->nested)
                ++n;
        return n;
    }

private:
    // Keeps the order of the remaining roots, which is the order they play in. A nested node is
    // simply dropped, as its sequence's entry holds it now; a killed one moves to the graveyard to
    // be released in the next Update.
    void Compact() {
        auto keep = std::stable_partition(
            _roots.begin(), _roots.end(),
            [](const std::shared_ptr<TweenNode>& n) { return !n->killed && !n->nested; });
        for (auto it = keep; it != _roots.end(); ++it)
            if ((*it)->killed)
                _graveyard.push_back(*it);
        _roots.erase(keep, _roots.end());
    }

    std::vector<std::shared_ptr<TweenNode>> _roots;
    // Dead tweens wait here until the next frame: a kill may come from inside one of their own
    // callbacks, which must not be destroyed while it runs.
    std::vector<std::shared_ptr<TweenNode>> _graveyard;
    // Depth of the walks over _roots. It is a counter, not a flag, because a callback inside
    // Update may start a ForEachRoot; only the outermost walk may compact.
    int _updating = 0;
    bool _hooked = false;
};

}  // namespace

void Register(const std::shared_ptr<TweenNode>& node) {
    TweenRunner::Get().Add(node);
}

Tween WrapTween(std::shared_ptr<TweenNode> node) {
    return Tween(std::move(node));
}

// [SECTION] The timeline of one tween -----------------------------------------------------------------------

double TweenNode::FiniteFullDuration() const {
    double d = Duration();
    if (d <= 0)
        return 0;
    // Three loops of 0.5 give 1.5. An endless tween gives 0.5, which keeps the end of a sequence
    // around it finite.
    return d * (loops < 0 ? 1 : std::max(1, loops));
}

// A callback may capture a handle to its own tween; the two would then keep each other alive if
// the callbacks were not dropped here.
void TweenNode::Release() {
    onStart = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
}

void TweenNode::RenderLoop(int loopIndex, double t, bool fire) {
    // Loops count from 0, so the odd ones run backwards: at t = 0.2 of a loop lasting 1, loop 1
    // shows 0.8.
    bool backwards = loopType == LoopType::Yoyo && (loopIndex % 2) == 1;
    Render(backwards ? Duration() - t : t, fire);
}

void TweenNode::Goto(double pos, bool fire) {
    if (killed)
        return;
    if (TargetGone()) {
        killed = true;
        return;
    }
    const double d = Duration();
    const bool endless = Endless();
    const double full = endless ? std::numeric_limits<double>::infinity() : FiniteFullDuration();
    // Written this way round so that NaN becomes 0 as well as negative positions.
    if (!(pos > 0))
        pos = 0;
    if (!endless && pos >= full - kTimeEpsilon)
        pos = full;

    // OnStart comes before the start values are read, so it can set the scene up for the tween.
    if (!startFired && fire) {
        // Set before the call, so a callback that moves this tween again does not run OnStart
        // twice.
        startFired = true;
        if (onStart)
            onStart();
        if (killed || TargetGone())
            return;
    }
    if (!startup) {
        startup = true;
        Startup();
    }

    int newLoop = 0;
    double t = 0;
    if (d > 0) {
        // The end belongs to the last loop. With three loops of 0.5, position 1.5 would divide
        // into loop 3 at time 0, which does not exist; it has to be loop 2 at time 0.5. A tween of
        // zero length skips this and completes on its first call, since its full length is 0.
        if (!endless && pos >= full) {
            newLoop = std::max(1, loops) - 1;
            t = d;
        } else {
            double l = std::floor(pos / d);
            // The cap keeps the conversion within the range of int.
            newLoop = static_cast<int>(std::min(l, 1e9));
            t = pos - l * d;
            // A position a hair below a loop's end is its end.
            if (d - t < kTimeEpsilon)
                t = d;
        }
    }

    // Finishes the loop being left and the ones stepped over, so that what lies in them still
    // happens. From loop 0 with loops of 1, a move to 2.5 shows the end of loop 0, then begins and
    // ends loop 1, then begins loop 2; the call after this block shows it at 0.5.
    if (newLoop > loop) {
        RenderLoop(loop, d, fire);
        if (killed)
            return;
        // A huge step over many short loops plays only the last few of them.
        int first = std::max(loop + 1, newLoop - 64);
        for (int l = first; l <= newLoop; ++l) {
            if (loopType == LoopType::Restart)
                BeginLoop();
            if (l < newLoop)
                RenderLoop(l, d, fire);
            if (killed)
                return;
        }
    } else if (newLoop < loop && loopType == LoopType::Restart) {
        // Going back into an earlier loop: a restart loop has to be taken back to before its start
        // first, because its timeline still stands where the later loop left it.
        BeginLoop();
    }
    loop = newLoop;
    RenderLoop(loop, t, fire);
    if (killed)
        return;
    // Stored before OnUpdate and OnComplete run, so Elapsed() gives them the new time.
    position = pos;
    if (fire && onUpdate)
        onUpdate();
    if (killed)
        return;
    if (!endless && pos >= full) {
        if (!completed) {
            completed = true;
            if (fire && onComplete)
                onComplete();
        }
    } else {
        // Moving back from the end clears the mark, so reaching the end again runs OnComplete
        // again.
        completed = false;
    }
}

void TweenNode::GotoEndOfLoop(bool fire) {
    if (killed)
        return;
    if (!Endless()) {
        Goto(FiniteFullDuration(), fire);
        return;
    }
    // The target is a hair short of the loop's end, because the exact end would already count as
    // the next loop: in loop 2 with a length of 1, position 3 divides into loop 3, while
    // 2.999999999 stays in loop 2.
    double d = Duration();
    // Play on to the end of the loop it is in, then stop there.
    Goto(loop * d + d * (1 - 1e-9), fire);
    if (killed)
        return;
    RenderLoop(loop, d, fire);
    if (killed)
        return;
    position = (loop + 1) * d;
    if (!completed) {
        completed = true;
        if (fire && onComplete)
            onComplete();
    }
}

// Clears startFired but keeps startup: the next run calls OnStart again, yet plays from the start
// values read the first time. The delay is not touched here; Rewind resets it.
void TweenNode::ResetToStart() {
    if (startup) {
        if (loop != 0 && loopType == LoopType::Restart)
            BeginLoop();
        Unrender();
    }
    position = 0;
    loop = 0;
    completed = false;
    startFired = false;
}

// [SECTION] Sequences ---------------------------------------------------------------------------------------

class SequenceNode : public TweenNode {
public:
    // One thing on the timeline, either a tween or a callback. The time is counted from the start
    // of the sequence, before the tween's own delay is added.
    struct Entry {
        double at = 0;
        std::shared_ptr<TweenNode> node;  // null for a callback
        std::function<void()> callback;
    };

    // Linear in place of kDefaultEase, so the entries play at their own speed unless an ease is
    // asked for.
    SequenceNode() { ease = Ease::Linear; }

    std::vector<Entry> entries;
    double minDuration = 0;  // from intervals
    bool locked = false;

    // The runner skips nested nodes, so their delay is not counted down in Advance; it is added to
    // the start time here instead. A tween at 1 with a delay of 0.5 and two loops of 0.25 runs
    // from 1.5 to 2.
    double Start(const Entry& e) const { return e.at + (e.node ? std::max(0.0, e.node->delay) : 0.0); }
    double End(const Entry& e) const { return Start(e) + (e.node ? e.node->FiniteFullDuration() : 0.0); }

    // Entries may still change their delays until the sequence starts.
    void Recompute() {
        if (locked)
            return;
        double d = minDuration;
        for (auto& e : entries)
            d = std::max(d, End(e));
        duration = d;
    }

    void Release() override {
        TweenNode::Release();
        for (auto& e : entries)
            if (e.node) {
                // The parent pointer does not own the sequence, and a handle may keep the entry
                // alive after the sequence is gone; IsActive would then follow a dangling pointer.
                e.node->parent = nullptr;
                if (!e.node->killed) {
                    e.node->killed = true;
                    e.node->Release();
                }
            }
        entries.clear();
    }

    // Takes over a fresh tween, which from then on moves with this sequence. A refused entry
    // leaves the timeline as it was, and a negative time becomes 0.
    bool Add(double at, std::function<void()> callback, std::shared_ptr<TweenNode> node) {
        if (locked || startup) {
            Console::Warning("A sequence that has started takes no more entries");
            return false;
        }
        if (node) {
            if (node->killed)
                return false;
            if (node->nested || node->startup || node->delayElapsed > 0) {
                Console::Warning("A tween that already plays or sits in a sequence cannot be added to one");
                return false;
            }
            // Looks for the node among this sequence and those around it. A loop of parents would
            // make the walk in IsActive endless.
            for (TweenNode* p = this; p; p = p->parent)
                if (p == node.get()) {
                    Console::Warning("A sequence cannot be nested in itself");
                    return false;
                }
            node->nested = true;
            node->parent = this;
        }
        entries.push_back({std::max(0.0, at), std::move(node), std::move(callback)});
        Recompute();
        return true;
    }

protected:
    void Startup() override {
        // The last chance to take in delays changed since the entries were added. After the lock
        // the length is fixed, as the loop arithmetic in Goto relies on it.
        Recompute();
        locked = true;
        // Entries play in the order they start; equal starts keep the order they were added in, so a
        // later tween on the same value reads what the earlier one left.
        std::stable_sort(entries.begin(), entries.end(),
                         [this](const Entry& a, const Entry& b) { return Start(a) < Start(b); });
        // Every time something begins or ends; a long step stops at each, so what happens in it
        // happens in the order of its times.
        for (auto& e : entries) {
            // A tween from 0 to 1 and a callback at 0.5 give the stops 0, 0.5 and 1.
            _events.push_back(Start(e));
            if (e.node)
                _events.push_back(End(e));
        }
        std::sort(_events.begin(), _events.end());
        _events.erase(std::unique(_events.begin(), _events.end()), _events.end());
    }

    void Render(double t, bool fire) override {
        double d = Duration();
        // The ease bends the time of the whole timeline. A curve that swings past its end gives a
        // time beyond d, which Step limits for each entry.
        double to = d > 0 ? d * EaseValue(ease, t / d, easeParams) : t;
        Move(to, fire);
    }

    // Start times are not below 0, so -1 lies before all of them: the entries that had begun are
    // reset, and a callback at 0 can run again in the next loop.
    void BeginLoop() override { Move(-1, false); }
    void Unrender() override { Move(-1, false); }

private:
    // Moves the play head from the cursor to `to` (-1 = before the start).
    void Move(double to, bool fire) {
        // Only forward moves stop at the events. With events at 0.5 and 1, a move from 0 to 2
        // makes steps to 0.5, 1 and 2; a move back is one step, as it runs no callbacks.
        if (to > _cursor) {
            auto it = std::upper_bound(_events.begin(), _events.end(), _cursor + kTimeEpsilon);
            for (; it != _events.end() && *it < to - kTimeEpsilon; ++it) {
                double stop = *it;
                Step(stop, fire);
                if (killed)
                    return;
            }
        }
        Step(to, fire);
    }

    void Step(double to, bool fire) {
        const double from = _cursor;
        // Moved before the entries run, so a callback that moves this sequence again continues
        // from the new place.
        _cursor = to;
        if (to >= from) {
            for (std::size_t i = 0; i < entries.size(); ++i) {
                // Copies: a callback may kill this sequence, which lets go of the entries.
                double start = Start(entries[i]);
                // A callback at 0.5 runs in the step from 0.4 to 0.5. In the next step, from 0.5
                // to 0.6, it no longer lies after the old cursor and is left out.
                if (!entries[i].node) {
                    // The same tolerance on both sides, so a callback is never run twice.
                    if (fire && start <= to + kTimeEpsilon && start > from + kTimeEpsilon) {
                        auto cb = entries[i].callback;
                        if (cb)
                            cb();
                    }
                } else {
                    auto child = entries[i].node;
                    if (child->killed)
                        continue;
                    if (child->TargetGone()) {
                        child->killed = true;
                        continue;
                    }
                    // Limits a long step to the entry's own end: for an entry starting at 1 and
                    // lasting 0.5, a step to 3 moves it to 0.5. One that had already finished
                    // before this step is skipped, or its OnUpdate would run on each later step.
                    double full = child->FiniteFullDuration();
                    if (to + kTimeEpsilon < start)
                        continue;
                    if (child->completed && from >= start + full)
                        continue;
                    child->Goto(std::min(to - start, full), fire);
                }
                if (killed)
                    return;
            }
        } else {
            // Undone last to first: when two tweens change the same value, the earlier one writes
            // its start value last, which leaves the value from before both.
            for (std::size_t i = entries.size(); i-- > 0;) {
                auto child = entries[i].node;
                if (!child || child->killed || !child->startup)
                    continue;
                if (child->TargetGone()) {
                    child->killed = true;
                    continue;
                }
                double start = Start(entries[i]);
                // The head is now before this entry. It is reset only if it had been reached, and
                // the reset also lets its OnStart run when the head comes by again.
                if (to < start) {
                    if (from >= start)
                        child->ResetToStart();
                    continue;
                }
                child->Goto(std::min(to - start, child->FiniteFullDuration()), false);
            }
        }
    }

    // Where the play head stands, in eased time; -1 means before the start.
    double _cursor = -1;
    std::vector<double> _events;
};

// [SECTION] Settings ----------------------------------------------------------------------------------------

void SetDelay(TweenNode* n, float seconds) {
    n->delay = seconds > 0 ? seconds : 0;
    // A delay already waited out stays done only if the new one is no longer than the time waited.
    // After 0.5 seconds, a change to 0.3 plays on, while a change to 0.8 waits for the rest.
    n->delayDone = n->delayDone && n->delay <= n->delayElapsed;
}
void SetEase(TweenNode* n, Ease ease) {
    n->ease = ease;
}
void SetEaseParams(TweenNode* n, const EaseParams& params) {
    n->easeParams = params;
}
void SetLoops(TweenNode* n, int loops, LoopType type) {
    // Any negative count is stored as -1 and 0 becomes 1, so the stored count is -1 or at least 1.
    n->loops = loops < 0 ? -1 : std::max(1, loops);
    n->loopType = type;
}
void SetRelative(TweenNode* n, bool relative) {
    n->relative = relative;
}
void SetUnscaledTime(TweenNode* n, bool unscaled) {
    n->unscaled = unscaled;
}
void SetAutoKill(TweenNode* n, bool autoKill) {
    n->autoKill = autoKill;
}
// The lifetime token tells whether the object still exists; the address is kept for comparing in
// Tweens::Kill and Tweens::Complete. A null target unties the tween, and hasTarget then keeps
// TargetGone from asking the token.
void SetTarget(TweenNode* n, const Object* target) {
    n->target = target;
    n->hasTarget = target != nullptr;
    n->targetLife = target ? target->Lifetime() : LifetimeToken{};
}
void SetOnStart(TweenNode* n, std::function<void()> fn) {
    n->onStart = std::move(fn);
}
void SetOnUpdate(TweenNode* n, std::function<void()> fn) {
    n->onUpdate = std::move(fn);
}
void SetOnComplete(TweenNode* n, std::function<void()> fn) {
    n->onComplete = std::move(fn);
}

}  // namespace detail

// [SECTION] Handles -----------------------------------------------------------------------------------------

bool TweenHandle::IsActive() const {
    if (!_node)
        return false;
    // An entry lives as long as the sequences around it.
    for (const detail::TweenNode* n = _node.get(); n; n = n->parent)
        if (n->killed)
            return false;
    return true;
}
bool TweenHandle::IsPlaying() const {
    return IsActive() && !_node->paused && !_node->completed;
}
bool TweenHandle::IsComplete() const {
    return _node && _node->completed;
}
float TweenHandle::Duration() const {
    if (!_node)
        return 0.0f;
    // A sequence that has not started may have entries whose delays changed since they were added,
    // so its length is worked out afresh.
    if (auto* s = dynamic_cast<detail::SequenceNode*>(_node.get()))
        s->Recompute();
    return static_cast<float>(_node->Duration());
}
float TweenHandle::Elapsed() const {
    return _node ? static_cast<float>(_node->position) : 0.0f;
}
int TweenHandle::CompletedLoops() const {
    if (!_node)
        return 0;
    // While playing, the index of the current loop equals the number of loops finished. An endless
    // tween completed in loop 2 has finished three.
    return _node->completed ? std::max(1, _node->loops < 0 ? _node->loop + 1 : _node->loops) : _node->loop;
}

void TweenHandle::Play() {
    if (IsActive())
        _node->paused = false;
}

void TweenHandle::Pause() {
    if (IsActive())
        _node->paused = true;
}

// Does nothing for an entry of a sequence, since its position has to follow the sequence's play
// head.
void TweenHandle::Rewind() {
    if (!IsActive() || _node->nested)
        return;
    _node->ResetToStart();
    _node->delayDone = _node->delay <= 0;
    _node->delayElapsed = 0;
    _node->paused = true;
}

void TweenHandle::Restart() {
    if (!IsActive() || _node->nested)
        return;
    // Rewind leaves the tween paused, so the pause is lifted after it. The new start frame keeps
    // the time of the current frame from counting.
    Rewind();
    _node->paused = false;
    _node->startFrame = Time::frameCount();
}

void TweenHandle::Complete() {
    if (!IsActive() || _node->nested)
        return;
    // A callback may assign to or clear this handle, so the local copy keeps the node alive until
    // the end.
    auto keep = _node;
    keep->delayDone = true;
    keep->GotoEndOfLoop(true);
    if (!keep->killed && keep->autoKill)
        keep->killed = true;
}

void TweenHandle::Kill(bool complete) {
    if (!IsActive())
        return;
    if (complete && !_node->nested)
        Complete();
    _node->killed = true;
}

// [SECTION] Sequence building -------------------------------------------------------------------------------

Sequence Sequence::Create() {
    // Registered at once, like any root. Its first turn in the tween phase starts and locks it
    // unless a delay or a pause holds it back, so the entries should be added before that.
    auto node = std::make_shared<detail::SequenceNode>();
    detail::Register(node);
    return Sequence(node);
}

detail::SequenceNode* Sequence::node() const {
    // The cast holds because Create, which makes a SequenceNode, is the one place that builds a
    // non-empty Sequence.
    return static_cast<detail::SequenceNode*>(_node.get());
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (IsActive() && tween._node) {
        // Brings the end up to date first, as a delay set on an earlier entry after it was added
        // moves that end.
        node()->Recompute();
        node()->Add(node()->Duration(), nullptr, tween._node);
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween) {
    if (IsActive() && tween._node)
        node()->Add(atSeconds, nullptr, tween._node);
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    // A callback later than the current end lengthens the sequence up to its time.
    if (IsActive())
        node()->Add(atSeconds, std::move(fn), nullptr);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (IsActive() && !node()->locked) {
        node()->Recompute();
        // Raises the least length rather than adding an entry: with an end at 1, an interval of
        // 0.5 makes it 1.5, and the next Append starts there.
        node()->minDuration = node()->Duration() + std::max(0.0f, seconds);
        node()->Recompute();
    }
    return *this;
}

// [SECTION] Whole-library controls (declared in Tweens.h) ---------------------------------------------------

int Tweens::Kill(const Object* target, bool complete) {
    // Without this test null would match the tweens tied to no object, since their target is null
    // too.
    if (!target)
        return 0;
    int count = 0;
    detail::TweenRunner::Get().ForEachRoot([&](detail::TweenNode& n) {
        if (n.target != target)
            return;
        ++count;
        if (complete) {
            n.delayDone = true;
            n.GotoEndOfLoop(true);
        }
        n.killed = true;
    });
    return count;
}

// Returns how many were brought to their end. Those already completed are neither counted nor run
// again, and those with auto-kill off stay alive at their end.
int Tweens::Complete(const Object* target) {
    if (!target)
        return 0;
    int count = 0;
    detail::TweenRunner::Get().ForEachRoot([&](detail::TweenNode& n) {
        if (n.target != target || n.completed)
            return;
        ++count;
        n.delayDone = true;
        n.GotoEndOfLoop(true);
        if (n.autoKill)
            n.killed = true;
    });
    return count;
}

// Tweens that completion callbacks make during the walk are appended to the list, so they are
// reached, counted and killed as well.
int Tweens::KillAll(bool complete) {
    int count = 0;
    detail::TweenRunner::Get().ForEachRoot([&](detail::TweenNode& n) {
        ++count;
        if (complete && !n.completed) {
            n.delayDone = true;
            n.GotoEndOfLoop(true);
        }
        n.killed = true;
    });
    return count;
}

std::size_t Tweens::ActiveCount() {
    return detail::TweenRunner::Get().ActiveCount();
}

}  // namespace engine
