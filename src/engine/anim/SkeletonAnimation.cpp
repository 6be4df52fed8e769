/*
 * Moves each track's current entry forward every update, raises its signals, swaps in queued
 * entries whose time has come, then writes one combined pose to the child objects that stand for
 * the bones. _bones, _boneLife and _pose run parallel to the bones of _data and are rebuilt
 * together, which also empties the tracks. Signal handlers may change tracks or destroy the
 * component, so Begin and FireTimeline return a bool saying whether the entry is still current.
 * Tracks are applied in index order, so a higher one wins.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
constexpr double kStartBias = 1e-7;  // events at the very start of an animation still fire
constexpr double kEps = 1e-6;
}  // namespace

// ---- entries ---------------------------------------------------------------------------------------

void TrackEntry::SetTrackTime(float seconds) {
    // A waiting entry may be given a negative time, which acts as a new delay; a started one is
    // held at 0 or later. Events jumped over are not raised, since the next update's window opens
    // at the new time.
    _trackTime = seconds;
    if (_started)
        _trackTime = std::max(0.0, _trackTime);
}

float TrackEntry::Duration() const {
    // The empty animation has no clip and lasts as long as its fade.
    return static_cast<float>(_clip ? _clip->duration() : _mix);
}

float TrackEntry::AnimationTime() const {
    double d = Duration();
    double t = std::max(0.0, _trackTime);
    if (d <= 0)
        return 0;
    // A 0.5 second loop at track time 1.2 reads 0.2.
    if (_loop)
        return static_cast<float>(std::fmod(t, d));
    return static_cast<float>(std::min(t, d));
}

bool TrackEntry::IsComplete() const {
    return !_loop && _started && _trackTime >= Duration() - kEps;
}

// ---- set-up ----------------------------------------------------------------------------------------

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    _data = std::move(data);
    Initialize(true);
}

void SkeletonAnimation::Initialize(bool overwrite) {
    if (_built && !overwrite)
        return;
    // The old bones go first (root bones take their children with them).
    for (std::size_t i = 0; i < _bones.size(); ++i)
        if (!_boneLife[i].expired() && _bones[i]->parent() == &transform())
            GameObject::DestroyImmediate(&_bones[i]->gameObject());
    _bones.clear();
    _boneLife.clear();
    _pose.clear();
    _tracks.clear();
    _built = false;
    if (!_data)
        return;
    // AddBone only accepts an earlier bone as parent, so the parent's object already exists here.
    for (const SkeletonBone& b : _data->bones()) {
        Transform* parent = b.parent >= 0 ? _bones[static_cast<std::size_t>(b.parent)] : &transform();
        Transform& t = GameObject::Create(b.name, parent)->transform();
        _bones.push_back(&t);
        _boneLife.push_back(t.Lifetime());
        _pose.push_back({b.position, b.rotation, b.scale});
    }
    _built = true;
    // An unknown initialSkinName only warns, so this default then stays in place.
    _skin = "default";
    if (!initialSkinName.empty())
        SetSkin(initialSkinName);
    // With the tracks just cleared, this puts the bones in their set-up pose.
    Pose();
}

void SkeletonAnimation::EnsureInitialized() {
    if (!_built && _data)
        Initialize(false);
}

bool SkeletonAnimation::SetSkin(const std::string& skin) {
    if (!_data || !_data->HasSkin(skin)) {
        Console::Warning("Skeleton on '" + name() + "': no skin '" + skin + "'");
        return false;
    }
    _skin = skin;
    return true;
}

Transform* SkeletonAnimation::Bone(const std::string& bone) const {
    if (!_data)
        return nullptr;
    int i = _data->FindBone(bone);
    // A bone object can be destroyed from outside, leaving a dangling pointer in _bones, so its
    // lifetime token is checked before the pointer is handed out.
    if (i < 0 || i >= static_cast<int>(_bones.size()) || _boneLife[static_cast<std::size_t>(i)].expired())
        return nullptr;
    return _bones[static_cast<std::size_t>(i)];
}

std::vector<SkeletonAnimation::DrawItem> SkeletonAnimation::DrawList() const {
    std::vector<DrawItem> out;
    if (!_data || !_built)
        return out;
    for (const SkeletonSlot& s : _data->slots()) {
        auto bone = static_cast<std::size_t>(s.bone);
        if (bone >= _bones.size() || _boneLife[bone].expired())
            continue;
        if (const SkeletonAttachment* a = _data->Attachment(_skin, s.name))
            out.push_back({&s, _bones[bone], a});
    }
    return out;
}

// ---- tracks ----------------------------------------------------------------------------------------

SkeletonAnimation::Track& SkeletonAnimation::TrackAt(int track) {
    // Growing _tracks can move its elements, so a Track reference must not be kept across a
    // signal, whose handlers may end up here.
    track = std::max(0, track);
    if (static_cast<int>(_tracks.size()) <= track)
        _tracks.resize(static_cast<std::size_t>(track) + 1);
    return _tracks[static_cast<std::size_t>(track)];
}

TrackEntryPtr SkeletonAnimation::MakeEntry(int track, const std::string& animation, bool loop, bool* ok) {
    // Building clears the tracks, so it has to come before the new entry is placed.
    EnsureInitialized();
    const SkeletonAnimationClip* clip = _data ? _data->FindAnimation(animation) : nullptr;
    *ok = clip != nullptr;
    if (!clip) {
        Console::Warning("Skeleton on '" + name() + "': no animation '" + animation + "'");
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    e->_name = animation;
    e->_clip = clip;
    e->_track = std::max(0, track);
    e->_loop = loop;
    // AdvanceTrack gives the entry no time step in this same frame.
    e->_setFrame = Time::frameCount();
    return e;
}

// The name is resolved before the track is touched, so an unknown one leaves the current entry and
// its queue playing.
TrackEntryPtr SkeletonAnimation::SetAnimation(int track, const std::string& animation, bool loop) {
    bool ok = false;
    auto e = MakeEntry(track, animation, loop, &ok);
    if (!ok)
        return nullptr;
    Track& t = TrackAt(track);
    t.queue.clear();
    t.current = e;
    return e;
}

TrackEntryPtr SkeletonAnimation::AddAnimation(int track, const std::string& animation, bool loop,
                                              float delay) {
    bool ok = false;
    auto e = MakeEntry(track, animation, loop, &ok);
    if (!ok)
        return nullptr;
    Track& t = TrackAt(track);
    // An idle track has no previous entry to measure from, so the delay becomes a negative track
    // time that counts up: a delay of 0.5 starts at -0.5 and the entry begins at 0.
    if (!t.current && t.queue.empty()) {
        e->_delay = std::max(0.0f, delay);
        e->_trackTime = -e->_delay;
        t.current = e;
        return e;
    }
    const TrackEntryPtr& prev = t.queue.empty() ? t.current : t.queue.back();
    e->_delay = delay;
    if (delay > 0) {
        e->_trigger = delay;
    } else {
        // With a 0.5 second loop at track time 1.2, ceil(2.4) is 3 and the end is 1.5; a delay of
        // -0.2 then hands over at 1.3. kEps stops a time that sits on a loop end from waiting a
        // whole extra loop.
        double d = prev->Duration();
        double end = d;
        // A looping entry that is already past its first loop hands over at the end of this loop.
        if (prev == t.current && prev->_loop && d > 0 && prev->_trackTime > d)
            end = std::ceil(prev->_trackTime / d - kEps) * d;
        e->_trigger = std::max(0.0, end + delay);
    }
    t.queue.push_back(e);
    return e;
}

TrackEntryPtr SkeletonAnimation::SetEmptyAnimation(int track, float mixDuration) {
    EnsureInitialized();
    auto e = std::make_shared<TrackEntry>();
    e->_track = std::max(0, track);
    e->_mix = std::max(0.0f, mixDuration);
    e->_setFrame = Time::frameCount();
    Track& t = TrackAt(track);
    t.queue.clear();
    t.current = e;
    return e;
}

// No signals are raised, and the bones stay put until the next Pose starts again from the set-up
// pose.
void SkeletonAnimation::ClearTracks() {
    _tracks.clear();
}

void SkeletonAnimation::ClearTrack(int track) {
    if (track >= 0 && track < static_cast<int>(_tracks.size()))
        _tracks[static_cast<std::size_t>(track)] = {};
}

TrackEntryPtr SkeletonAnimation::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(_tracks.size()))
        return nullptr;
    return _tracks[static_cast<std::size_t>(track)].current;
}

// ---- playing ---------------------------------------------------------------------------------------

void SkeletonAnimation::Update() {
    if (!_data)
        return;
    EnsureInitialized();
    double dt = static_cast<double>(Time::deltaTime()) * timeScale;
    auto life = Lifetime();
    // Handlers can add or clear tracks, so the size is read anew on each pass.
    for (std::size_t i = 0; i < _tracks.size(); ++i) {
        AdvanceTrack(static_cast<int>(i), dt);
        if (life.expired() || !isActiveAndEnabled())
            return;
    }
    Pose();
}

bool SkeletonAnimation::Begin(int index, const TrackEntryPtr& e) {
    e->_started = true;
    // _pose still holds the last combined pose of all tracks, so the fade leaves from what was on
    // show.
    if (e->IsEmptyAnimation())
        e->_from = _pose;
    auto life = Lifetime();
    e->Start.Emit(*e);
    return !life.expired() && index < static_cast<int>(_tracks.size()) &&
           _tracks[static_cast<std::size_t>(index)].current == e;
}

// Raises what lies after from, up to and including to, so an event on the border of two windows
// belongs to the earlier one. A zero or backward step raises nothing. False means a handler
// replaced the entry or destroyed the component, and the caller must stop.
bool SkeletonAnimation::FireTimeline(int index, const TrackEntryPtr& e, double from, double to) {
    if (to <= from)
        return true;
    auto life = Lifetime();
    auto still = [&] {
        return !life.expired() && index < static_cast<int>(_tracks.size()) &&
               _tracks[static_cast<std::size_t>(index)].current == e;
    };
    const double d = e->Duration();
    // With no length there are no loops to count, so Complete is raised once, in the window that
    // crosses 0.
    if (d <= 0) {
        if (from < 0 && to >= 0) {
            e->Complete.Emit(*e);
            return still();
        }
        return true;
    }
    // For a 0.5 second loop moving from 0.4 to 1.1, k runs from 0 to 2 and Complete is raised for
    // 0.5 and 1.0. Once a non-looping entry is past its end, first is above last and nothing is
    // raised.
    double first = std::floor(std::max(0.0, from) / d);
    double last = e->_loop ? std::floor(to / d) : 0;
    for (double k = first; k <= last && k - first < 64; k += 1) {
        if (e->_clip)
            for (const SkeletonEvent& ev : e->_clip->events()) {
                double at = k * d + ev.time;
                if (at > from && at <= to) {
                    e->Event.Emit(*e, ev.name);
                    if (!still())
                        return false;
                }
            }
        double end = (k + 1) * d;
        if (end > from && end <= to + kEps) {
            e->Complete.Emit(*e);
            if (!still())
                return false;
        }
    }
    return true;
}

void SkeletonAnimation::AdvanceTrack(int index, double dt) {
    // The copied pointer keeps the entry alive while handlers clear or replace the track.
    TrackEntryPtr c = _tracks[static_cast<std::size_t>(index)].current;
    if (!c)
        return;
    double step = c->_setFrame == Time::frameCount() ? 0 : dt * c->timeScale;
    double from = c->_trackTime;
    // With a delay of 0.5 and steps of 0.3 the time goes from -0.5 to -0.2 to 0.1, so the entry
    // begins in the second step, already 0.1 in.
    double to = from + step;
    c->_trackTime = to;
    if (!c->_started) {
        if (to < 0)
            return;  // still waiting out its delay
        // The window excludes its start, so opening it at exactly 0 would miss an event at 0.
        from = -kStartBias;
        if (!Begin(index, c))
            return;
    }
    if (!FireTimeline(index, c, from, to))
        return;

    // Hand over to queued entries whose time has come; each plays on from the time left over.
    for (int hops = 0; hops < 16; ++hops) {
        // Fetched again on each hop because a handler may have resized _tracks.
        Track& t = _tracks[static_cast<std::size_t>(index)];
        if (t.queue.empty() || t.current != c)
            break;
        TrackEntryPtr next = t.queue.front();
        if (c->_trackTime + kEps < next->_trigger)
            break;
        // A trigger of 2.0 reached at 2.05 starts the next entry at 0.05.
        double overflow = std::max(0.0, c->_trackTime - next->_trigger);
        t.queue.pop_front();
        t.current = next;
        // Set before Begin so that Start handlers already read this time.
        next->_trackTime = overflow;
        if (!Begin(index, next))
            return;
        if (!FireTimeline(index, next, -kStartBias, overflow))
            return;
        c = next;
    }

    // The empty animation leaves the track empty once it has faded out.
    Track& t = _tracks[static_cast<std::size_t>(index)];
    // While something is queued the faded entry stays, because the queued trigger is measured on
    // its track time.
    if (t.current == c && c->IsEmptyAnimation() && c->_trackTime >= c->_mix - kEps && t.queue.empty())
        t.current = nullptr;
}

void SkeletonAnimation::Pose() {
    if (!_data || !_built)
        return;
    const auto& bones = _data->bones();
    for (std::size_t i = 0; i < bones.size(); ++i)
        _pose[i] = {bones[i].position, bones[i].rotation, bones[i].scale};
    for (const Track& t : _tracks) {
        const TrackEntryPtr& e = t.current;
        if (!e || !e->_started)
            continue;
        if (e->IsEmptyAnimation()) {
            // A mix of 0.4 at track time 0.1 gives a weight of 0.25; a mix of 0 goes straight to
            // the set-up pose. The fade writes whole bones, so it also covers what lower tracks
            // did.
            float w = e->_mix > 0 ? static_cast<float>(std::clamp(e->_trackTime / e->_mix, 0.0, 1.0)) : 1.0f;
            for (std::size_t i = 0; i < bones.size() && i < e->_from.size(); ++i) {
                const BonePose& f = e->_from[i];
                _pose[i] = {f.position + (bones[i].position - f.position) * w,
                            f.rotation + (bones[i].rotation - f.rotation) * w,
                            f.scale + (bones[i].scale - f.scale) * w};
            }
            continue;
        }
        float at = e->AnimationTime();
        for (const BoneTimeline& tl : e->_clip->timelines()) {
            auto b = static_cast<std::size_t>(tl.bone);
            if (b >= bones.size())
                continue;
            Vec3 v = tl.Sample(at);
            switch (tl.kind) {
                case BoneTimeline::Kind::Rotate:
                    // Keys are relative to the set-up pose, not to lower tracks: a set-up rotation
                    // of 10 and a key of 35 give 45, whatever a lower track turned. Channels
                    // without a timeline keep the lower track's value.
                    _pose[b].rotation = bones[b].rotation + v.x;
                    break;
                case BoneTimeline::Kind::Translate:
                    _pose[b].position = bones[b].position + Vec3{v.x, v.y, 0};
                    break;
                case BoneTimeline::Kind::Scale:
                    _pose[b].scale = Vec3::Scale(bones[b].scale, {v.x, v.y, 1});
                    break;
            }
        }
    }
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        if (_boneLife[i].expired())
            continue;
        _bones[i]->SetLocalPosition(_pose[i].position);
        _bones[i]->SetLocalEulerAngles({0, 0, _pose[i].rotation});
        _bones[i]->SetLocalScale(_pose[i].scale);
    }
}

}  // namespace engine
