/*
 * Keeps the state of a recording session without capturing anything. Setup has to succeed before
 * StartRecording has an effect; each new recording then gets its own id and start time, from which
 * GetSessionUrl builds the address.
 */
#include "engine/platform/SessionRecorder.h"

#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/platform/Simulation.h"

namespace engine {

void LocalSessionRecorder::Setup(const std::string& apiKey, std::function<void()> onSuccess,
                                 std::function<void(const std::string&)> onFailure) {
    Console::Log("[SessionRecorder] Setting up");
    const SimulatedFault fault = Simulation::FaultOf(simulated::SessionRecording);
    if (fault == SimulatedFault::Hang)
        return;
    if (fault == SimulatedFault::Fail || apiKey.empty()) {
        // A missing key is the reason reported even when a failure is simulated as well.
        std::string why = apiKey.empty() ? "no API key" : "the recording service cannot be reached";
        Console::Warning("[SessionRecorder] Setup failed: " + why);
        _tasks.After(0, [why, onFailure = std::move(onFailure)] {
            if (onFailure)
                onFailure(why);
        });
        return;
    }
    _setUp = true;
    _tasks.After(0, [onSuccess = std::move(onSuccess)] {
        if (onSuccess)
            onSuccess();
    });
}

void LocalSessionRecorder::StartRecording() {
    if (!_setUp) {
        Console::Warning("[SessionRecorder] StartRecording before setup; ignored");
        return;
    }
    // A second start during a recording keeps the current id and start time, so the session URL
    // stays the same.
    if (_recording)
        return;
    _recording = true;
    _startedAt = Clock::UnixMilliseconds();
    // A source of its own: a session id must not shift the game's seeded random sequence.
    RandomSource ids(static_cast<std::uint64_t>(_startedAt) ^ 0x5e55104ull);
    // Two numbers of eight hex digits each, plus the closing null, fill the 17 characters exactly.
    char id[17];
    std::snprintf(id, sizeof id, "%08x%08x", ids.NextU32(), ids.NextU32());
    _session = id;
    Console::Log("[SessionRecorder] Recording started");
}

void LocalSessionRecorder::StopRecording() {
    if (!_recording)
        return;
    // The id and start time stay, so the URL of a stopped session can still be read until the next
    // start replaces it.
    _recording = false;
    Console::Log("[SessionRecorder] Recording stopped");
}

std::string LocalSessionRecorder::GetSessionUrl() const {
    // No recording has been started yet, so there is no session to point to.
    if (_session.empty())
        return {};
    return "session-recording://local/" + _session + "?t=" + std::to_string(_startedAt);
}

}  // namespace engine
