/*
 * Keeps the living recorders as a linked stack, with g_current at the top and _previous leading to
 * the older ones. A recorded event goes to the event log if that is open, then to each recorder in
 * the stack.
 */
#include "engine/audio/AudioRecorder.h"

#include "engine/core/EventLog.h"

namespace engine {
namespace {
AudioRecorder* g_current = nullptr;

const char* Kind(AudioEventKind k) {
    switch (k) {
        case AudioEventKind::Play:
            return "sound-start";
        case AudioEventKind::Stop:
            return "sound-stop";
        case AudioEventKind::Pause:
            return "sound-pause";
        case AudioEventKind::Resume:
            return "sound-resume";
        case AudioEventKind::Parameter:
            break;
    }
    return "mixer-volume";
}
}  // namespace

// Recorders must be destroyed in the reverse order of their creation, because the destructor
// simply puts back the recorder that was current before.
AudioRecorder::AudioRecorder() : _previous(g_current) {
    g_current = this;
}
AudioRecorder::~AudioRecorder() {
    g_current = _previous;
}

void AudioRecorder::Record(const AudioEvent& e) {
    if (EventLog::IsOpen()) {
        // Parameter events carry a name and a decibel value instead of a clip, so they are logged
        // with different fields.
        if (e.kind == AudioEventKind::Parameter)
            EventLog::Add("mixer-volume",
                          {{"group", e.group}, {"parameter", e.parameter}, {"db", double(e.value)}});
        else
            EventLog::Add(Kind(e.kind), {{"clip", e.clip}, {"group", e.group}});
    }
    // Nested recorders all see everything.
    for (AudioRecorder* r = g_current; r; r = r->_previous)
        r->_events.push_back(e);
}

std::vector<std::string> AudioRecorder::Played() const {
    std::vector<std::string> out;
    for (auto& e : _events)
        if (e.kind == AudioEventKind::Play)
            out.push_back(e.clip);
    return out;
}

}  // namespace engine
