/*
 * Puts every call to the recording SDK behind Enabled, which needs a configuration, its switch
 * turned on and an SDK pointer. Initialising hands over the API key and leaves a callback that
 * starts the recording, while the other methods pass straight through to the SDK.
 */
#include "services/platform/SessionRecorderService.h"

#include "engine/core/Console.h"
#include "services/config/AppDataStore.h"

namespace app {

void SessionRecorderService::InitializeSessionRecorderServices() {
    if (!Enabled()) {
        RaiseServiceEvent(OnSessionRecorderInitializeFailEvent, this);
        return;
    }
    engine::Console::Log("SessionRecorderService: InitializeSessionRecorderServices");
    // The SDK confirms its set-up on a later frame; recording can only start once it has.
    _sdk->Setup(_sessionRecorderApiKey, [this, alive = _lifetime.Token()] {
        if (!alive.expired())
            StartRecording();
    });
    // Raised without waiting for the set-up callback: success means the set-up was requested, and
    // IsRecording may still be false in the handlers.
    RaiseServiceEvent(OnSessionRecorderInitializeSuccessEvent, this);
}

void SessionRecorderService::StartRecording() {
    if (!Enabled())
        return;
    engine::Console::Log("SessionRecorderService: StartRecording");
    _sdk->StartRecording();
}

void SessionRecorderService::StopRecording() {
    if (Enabled())
        _sdk->StopRecording();
}

void SessionRecorderService::SetUserIdentifier() {
    if (Enabled())
        _sdk->SetUserIdentifier(AppDataStore::MasterId());
}

bool SessionRecorderService::IsRecording() const {
    return Enabled() && _sdk->IsRecording();
}

void SessionRecorderService::ActivateNoRendering() {
    if (Enabled())
        _sdk->SetRenderingMode(engine::RecordingRenderingMode::NoRendering);
}

void SessionRecorderService::DeactivateNoRendering() {
    if (Enabled())
        _sdk->SetRenderingMode(engine::RecordingRenderingMode::Native);
}

std::string SessionRecorderService::GetSessionUrl() const {
    if (!Enabled()) {
        engine::Console::Log("SessionRecorderService: GetSessionUrl: session recording is not enabled");
        // This is a readable sentence, neither empty nor a link, so a caller that opens the result
        // must compare it with kNotEnabledUrl first.
        return kNotEnabledUrl;
    }
    std::string url = _sdk->GetSessionUrl();
    engine::Console::Log("SessionRecorderService: GetSessionUrl: " + url);
    return url;
}

}  // namespace app
