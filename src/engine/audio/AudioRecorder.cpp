#include "engine/audio/AudioRecorder.h"

namespace engine {
namespace {
AudioRecorder* g_current = nullptr;
}

AudioRecorder::AudioRecorder() : _previous(g_current) {
    g_current = this;
}
AudioRecorder::~AudioRecorder() {
    g_current = _previous;
}

void AudioRecorder::Record(const AudioEvent& e) {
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
