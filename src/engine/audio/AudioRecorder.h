#pragma once
// Sees what the game plays: while a recorder lives, every start, stop, pause and resume of a source
// and every mixer parameter change is listed in order (for tests and the outside event log). It
// records the same with or without a device.
#include <string>
#include <vector>

namespace engine {

enum class AudioEventKind { Play, Stop, Pause, Resume, Parameter };

struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    std::string clip;   // the clip's name (empty for parameters)
    std::string group;  // the source's mixer group, or the parameter's group (empty for none)
    float pitch = 1;
    std::string parameter;
    float value = 0;  // the source's volume, or the parameter's value in dB
};

class AudioRecorder {
public:
    AudioRecorder();
    ~AudioRecorder();
    AudioRecorder(const AudioRecorder&) = delete;
    AudioRecorder& operator=(const AudioRecorder&) = delete;

    const std::vector<AudioEvent>& Events() const { return _events; }
    // The clips started, in order.
    std::vector<std::string> Played() const;
    void Clear() { _events.clear(); }

    // Called by sources and mixers.
    static void Record(const AudioEvent& e);

private:
    std::vector<AudioEvent> _events;
    AudioRecorder* _previous;
};

}  // namespace engine
