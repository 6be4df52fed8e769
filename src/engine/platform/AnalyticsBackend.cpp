/*
 * Writes analytics records as JSON lines and answers the back end's asynchronous questions through
 * delayed tasks. Events, user properties and user ids pass through Record for the time and type,
 * then through Append, which writes the line or drops it under a simulated fault. Collection
 * starts switched off, so nothing is recorded until it is enabled.
 */
#include "engine/platform/AnalyticsBackend.h"

#include <uuid/uuid.h>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/IsoTime.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Simulation.h"

namespace engine {
using nlohmann::ordered_json;

namespace {
std::string NewGuid() {
    uuid_t id;
    uuid_generate_random(id);
    // 36 characters and the terminating zero.
    char text[37];
    uuid_unparse_lower(id, text);
    return text;
}

ordered_json Record(const char* type) {
    // The ordered type keeps insertion order, so each line begins with time and type.
    ordered_json j;
    j["time"] = IsoTime::Format(Clock::UtcNow());
    j["type"] = type;
    return j;
}
}  // namespace

LocalAnalyticsBackend::LocalAnalyticsBackend(std::string recordFile, double answerDelaySeconds)
    : _file(std::move(recordFile)), _delay(answerDelaySeconds) {}

void LocalAnalyticsBackend::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    const SimulatedFault fault = Simulation::FaultOf(simulated::AppBackend);
    // A simulated hang means the callback is never called; a simulated failure still answers, with
    // UnavailableOther.
    if (fault == SimulatedFault::Hang)
        return;
    _tasks.After(_delay, [fault, done = std::move(done)] {
        if (done)
            done(fault == SimulatedFault::Fail ? DependencyStatus::UnavailableOther
                                               : DependencyStatus::Available);
    });
}

void LocalAnalyticsBackend::SetAnalyticsCollectionEnabled(bool enabled) {
    _enabled = enabled;
}

void LocalAnalyticsBackend::Append(const std::string& jsonLine) {
    // Any simulated fault drops the record for good; it is not queued for a later try.
    if (Simulation::FaultOf(simulated::Analytics) != SimulatedFault::None) {
        Console::Warning("Analytics back end is unreachable; a record was dropped");
        return;
    }
    if (!Paths::AppendTextFile(_file, jsonLine + "\n"))
        Console::Warning("Cannot append to '" + _file + "'");
}

void LocalAnalyticsBackend::SetUserProperty(const std::string& name, const std::string& value) {
    if (!_enabled)
        return;
    auto j = Record("user_property");
    j["name"] = name;
    j["value"] = value;
    // An indent of -1 keeps the record on one line, as the format requires, and replace
    // substitutes invalid UTF-8 where the default would throw.
    Append(j.dump(-1, ' ', false, ordered_json::error_handler_t::replace));
}

void LocalAnalyticsBackend::SetUserId(const std::string& id) {
    // Stored even while collection is off, so events logged after it is enabled carry the id.
    _userId = id;
    if (!_enabled)
        return;
    auto j = Record("user_id");
    j["user_id"] = id;
    Append(j.dump(-1, ' ', false, ordered_json::error_handler_t::replace));
}

void LocalAnalyticsBackend::GetAnalyticsInstanceId(std::function<void(std::string)> done) {
    // One id per installation, kept beside the record.
    const std::string idFile = _file + ".id";
    std::string id;
    // An unreadable file or one of the wrong length gets a new id. It is saved before the hang
    // check, so the id persists even when no answer comes. The collection switch plays no part
    // here.
    if (!DataFile::Read(idFile, id) || id.size() != 36) {
        id = NewGuid();
        DataFile::WriteAtomically(idFile, id);
    }
    if (Simulation::Hangs(simulated::AppBackend))
        return;
    _tasks.After(_delay, [id, done = std::move(done)] {
        if (done)
            done(id);
    });
}

void LocalAnalyticsBackend::LogEvent(const std::string& name,
                                     const std::vector<AnalyticsParameter>& parameters) {
    if (!_enabled)
        return;
    auto j = Record("event");
    j["name"] = name;
    if (!_userId.empty())
        j["user_id"] = _userId;
    // Starts as an object so that an event without parameters writes {} and not null.
    ordered_json params = ordered_json::object();
    // A repeated name keeps its first place but takes the last value: a=1, b=2, a=3 gives a=3,
    // b=2.
    for (auto& p : parameters)
        std::visit([&](auto& v) { params[p.name] = v; }, p.value);
    j["parameters"] = std::move(params);
    Append(j.dump(-1, ' ', false, ordered_json::error_handler_t::replace));
}

}  // namespace engine
