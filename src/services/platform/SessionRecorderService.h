#pragma once
// Session recording, when the application configuration enables it: set up with the product's API key,
// then recording starts. Its initialisation answers before it returns: the fail event when recording is
// disabled (the start-up goes on either way), else the success event. Every other operation does
// nothing while recording is disabled.
#include <string>

#include "engine/platform/SessionRecorder.h"
#include "framework/core/ZService.h"
#include "services/ServiceEvent.h"
#include "services/config/AppConfig.h"

namespace app {

class SessionRecorderService : public framework::ZService {
public:
    static constexpr const char* kNotEnabledUrl = "Session recording is not enabled.";

    SessionRecorderService(engine::ISessionRecorder* sdk, std::shared_ptr<const AppConfig> config,
                           std::string apiKey)
        : _sdk(sdk), _config(std::move(config)), _sessionRecorderApiKey(std::move(apiKey)) {}

    ServiceEvent OnSessionRecorderInitializeSuccessEvent;
    ServiceEvent OnSessionRecorderInitializeFailEvent;
    // Nothing sets it; kept for the callers that ask.
    bool IsSessionRecorderReady() const { return _isSessionRecorderReady; }

    void InitializeSessionRecorderServices();
    void StartRecording();
    void StopRecording();
    // The installation id becomes the recording's user identifier.
    void SetUserIdentifier();
    bool IsRecording() const;
    void ActivateNoRendering();
    void DeactivateNoRendering();
    std::string GetSessionUrl() const;

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnEnd() override {}

private:
    bool Enabled() const { return _config && _config->SessionRecorderEnable && _sdk; }

    engine::ISessionRecorder* _sdk;
    std::shared_ptr<const AppConfig> _config;
    std::string _sessionRecorderApiKey;
    bool _isSessionRecorderReady = false;
    ServiceLifetime _lifetime;
};

}  // namespace app
