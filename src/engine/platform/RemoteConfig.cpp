/*
 * Serves configuration values from three lists: the defaults, the values last fetched and the
 * active ones. Fetch reads the server file into the fetched list, and readers see nothing of it
 * until Activate copies it over the active list. Lookups try the active values first and then the
 * defaults. Callbacks go through _tasks, so callers get their answers after the call has returned.
 */
#include "engine/platform/RemoteConfig.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Console.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/Simulation.h"

namespace engine {

namespace {
// Returns a pointer so that a key with an empty value differs from a missing key. It points into
// the list and is valid only while that list is unchanged.
const std::string* FindValue(const IRemoteConfig::Values& values, const std::string& key) {
    for (auto& [k, v] : values)
        if (k == key)
            return &v;
    return nullptr;
}
}  // namespace

LocalRemoteConfig::LocalRemoteConfig(std::string serverFile, double answerDelaySeconds)
    : _file(std::move(serverFile)), _delay(answerDelaySeconds) {}

void LocalRemoteConfig::SetDefaults(Values defaults, std::function<void()> done) {
    _defaults = std::move(defaults);
    _tasks.After(0, [done = std::move(done)] {
        if (done)
            done();
    });
}

bool LocalRemoteConfig::ReadServer(Values& out, std::string& error) const {
    std::error_code ec;
    if (!std::filesystem::exists(_file, ec))
        return true;
    std::string text;
    if (!DataFile::Read(_file, text)) {
        error = "cannot read '" + _file + "'";
        return false;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value. The ordered type keeps
    // the members in file order, which AllValues passes on.
    auto j = nlohmann::ordered_json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "'" + _file + "' is not a JSON object";
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it->is_string())
            out.emplace_back(it.key(), it->get<std::string>());
        else if (it->is_boolean())
            out.emplace_back(it.key(), it->get<bool>() ? "true" : "false");
        else if (it->is_number())
            out.emplace_back(it.key(), it->dump());
        else {
            error = "'" + _file + "': the value of '" + it.key() + "' is not text, a number or true/false";
            return false;
        }
    }
    return true;
}

void LocalRemoteConfig::Fetch(double cacheAgeSeconds, std::function<void(bool)> done) {
    // Only a last fetch that succeeded counts as fresh. With a cache age of 3600, values fetched
    // 600 seconds ago are reused; after a failure, or while a fetch is pending, the file is asked
    // again.
    const bool fresh = _hasFetched && _status == RemoteFetchStatus::Success && cacheAgeSeconds > 0 &&
                       Clock::UtcNow() - _fetchTime < std::chrono::duration<double>(cacheAgeSeconds);
    if (fresh) {
        _tasks.After(0, [done = std::move(done)] {
            if (done)
                done(true);
        });
        return;
    }
    _status = RemoteFetchStatus::Pending;
    const SimulatedFault fault = Simulation::FaultOf(simulated::RemoteConfig);
    if (fault == SimulatedFault::Hang)
        return;  // the server never answers
    // The fault is fixed when Fetch is called, but the file is read once the delay is over, so
    // edits made meanwhile are seen.
    _tasks.After(_delay, [this, fault, done = std::move(done)] {
        Values values;
        std::string error;
        if (fault == SimulatedFault::Fail)
            error = "the configuration server cannot be reached";
        else
            ReadServer(values, error);
        // A bad member can leave values half filled, so they are kept only without an error. A
        // failure leaves the earlier fetched values in place for Activate.
        if (error.empty()) {
            _fetched = std::move(values);
            _hasFetched = true;
            _status = RemoteFetchStatus::Success;
            _fetchTime = Clock::UtcNow();
        } else {
            Console::Warning("Remote configuration fetch failed: " + error);
            _status = RemoteFetchStatus::Failure;
        }
        if (done)
            done(true);
    });
}

void LocalRemoteConfig::Activate(std::function<void(bool)> done) {
    // Compared before the copy, which would make the lists equal. Order counts too: the same pairs
    // in another order are a change.
    bool changed = _hasFetched && _fetched != _active;
    if (_hasFetched)
        _active = _fetched;
    _tasks.After(0, [changed, done = std::move(done)] {
        if (done)
            done(changed);
    });
}

std::string LocalRemoteConfig::GetValue(const std::string& key) const {
    if (auto* v = FindValue(_active, key))
        return *v;
    if (auto* v = FindValue(_defaults, key))
        return *v;
    return {};
}

IRemoteConfig::Values LocalRemoteConfig::AllValues() const {
    Values out = _defaults;
    // Defaults a=1, b=2 under active b=3, c=4 give a=1, b=3, c=4.
    for (auto& [k, v] : _active) {
        bool replaced = false;
        for (auto& [ok, ov] : out)
            if (ok == k) {
                ov = v;
                replaced = true;
            }
        if (!replaced)
            out.emplace_back(k, v);
    }
    return out;
}

}  // namespace engine
