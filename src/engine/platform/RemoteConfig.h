#pragma once
// Remote configuration: default values, a fetch from the server, activation of what was fetched, and
// values by key. The local stand-in's "server" is a JSON object in a file (text, number or true/false
// members); its answers come on the main thread on the next frame, or after a delay that stands for a
// slow server.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/platform/PlatformTasks.h"

namespace engine {

enum class RemoteFetchStatus { NoFetchYet, Pending, Success, Failure };

class IRemoteConfig {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;
    virtual ~IRemoteConfig() = default;
    virtual void SetDefaults(Values defaults, std::function<void()> done) = 0;
    // Fetches unless values younger than cacheAgeSeconds were fetched (0: always ask the server).
    // done(completed): completed is false when the request itself broke off; a server that answered
    // with an error completes with lastFetchStatus() Failure.
    virtual void Fetch(double cacheAgeSeconds, std::function<void(bool completed)> done) = 0;
    virtual RemoteFetchStatus lastFetchStatus() const = 0;
    virtual SysMicros lastFetchTime() const = 0;
    // Makes the fetched values the active ones; done(changed).
    virtual void Activate(std::function<void(bool changed)> done) = 0;
    // The active value, else the default, else the empty text.
    virtual std::string GetValue(const std::string& key) const = 0;
    // Defaults with active values over them, in the order the keys first appeared.
    virtual Values AllValues() const = 0;
};

class LocalRemoteConfig final : public IRemoteConfig {
public:
    // A missing server file is a server with no values; a file that is not a JSON object is an error.
    // The start waits on every answer, so none is slowed down unless asked for.
    explicit LocalRemoteConfig(std::string serverFile, double answerDelaySeconds = 0);
    void SetAnswerDelay(double seconds) { _delay = seconds; }
    const std::string& serverFile() const { return _file; }

    void SetDefaults(Values defaults, std::function<void()> done) override;
    void Fetch(double cacheAgeSeconds, std::function<void(bool completed)> done) override;
    RemoteFetchStatus lastFetchStatus() const override { return _status; }
    SysMicros lastFetchTime() const override { return _fetchTime; }
    void Activate(std::function<void(bool changed)> done) override;
    std::string GetValue(const std::string& key) const override;
    Values AllValues() const override;

private:
    bool ReadServer(Values& out, std::string& error) const;
    std::string _file;
    double _delay;
    Values _defaults, _fetched, _active;
    bool _hasFetched = false;
    RemoteFetchStatus _status = RemoteFetchStatus::NoFetchYet;
    SysMicros _fetchTime{};
    PlatformTasks _tasks;
};

}  // namespace engine
