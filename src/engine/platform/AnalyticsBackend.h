#pragma once
// The app back end: the dependency check every back-end feature waits for, and analytics (events with
// named parameters, a user id, user properties, an instance id). The local stand-in appends every
// record as one JSON line to a file in the player's data folder.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/PlatformTasks.h"

namespace engine {

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableMissing = 2,
    UnavailableOther = 3
};

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

class IAnalyticsBackend {
public:
    virtual ~IAnalyticsBackend() = default;
    // Answers later, on the main thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void GetAnalyticsInstanceId(std::function<void(std::string)> done) = 0;
    // Parameters keep their order.
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

class LocalAnalyticsBackend final : public IAnalyticsBackend {
public:
    // recordFile: the JSON-lines file; the instance id is kept next to it ("<file>.id"). Answers come on
    // the next frame unless a delay is asked for.
    explicit LocalAnalyticsBackend(std::string recordFile, double answerDelaySeconds = 0);
    const std::string& recordFile() const { return _file; }

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override;
    void GetAnalyticsInstanceId(std::function<void(std::string)> done) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

    bool collectionEnabled() const { return _enabled; }
    const std::string& userId() const { return _userId; }

private:
    void Append(const std::string& jsonLine);
    std::string _file;
    double _delay;
    bool _enabled = false;
    std::string _userId;
    PlatformTasks _tasks;
};

}  // namespace engine
