#pragma once
// The session-recording SDK: set up with the product's API key (used, never logged), then recording
// can start and stop; a session has a URL. The local stand-in records nothing but keeps the state.
#include <functional>
#include <string>

#include "engine/platform/PlatformTasks.h"

namespace engine {

enum class RecordingRenderingMode { Native, NoRendering };

class ISessionRecorder {
public:
    virtual ~ISessionRecorder() = default;
    virtual void Setup(const std::string& apiKey, std::function<void()> onSuccess = {},
                       std::function<void(const std::string& error)> onFailure = {}) = 0;
    virtual void StartRecording() = 0;
    virtual void StopRecording() = 0;
    virtual void SetUserIdentifier(const std::string& id) = 0;
    virtual bool IsRecording() const = 0;
    virtual void SetRenderingMode(RecordingRenderingMode mode) = 0;
    virtual std::string GetSessionUrl() const = 0;
};

class LocalSessionRecorder final : public ISessionRecorder {
public:
    void Setup(const std::string& apiKey, std::function<void()> onSuccess,
               std::function<void(const std::string& error)> onFailure) override;
    void StartRecording() override;
    void StopRecording() override;
    void SetUserIdentifier(const std::string& id) override { _user = id; }
    bool IsRecording() const override { return _recording; }
    void SetRenderingMode(RecordingRenderingMode mode) override { _mode = mode; }
    std::string GetSessionUrl() const override;
    RecordingRenderingMode renderingMode() const { return _mode; }
    const std::string& userIdentifier() const { return _user; }

private:
    bool _setUp = false;
    bool _recording = false;
    RecordingRenderingMode _mode = RecordingRenderingMode::Native;
    std::string _user;
    std::string _session;
    long long _startedAt = 0;
    PlatformTasks _tasks;
};

}  // namespace engine
