/*
 * Keeps notification channels and scheduled notifications in memory and mirrors them to one JSON
 * file. The constructor loads the file, quietly settles what fell due in the meantime, and adds a
 * frame hook that delivers the rest as the local clock reaches their fire times. Methods that
 * change the lists call Save afterwards, which rewrites the whole file. A channel must be
 * registered before anything can be scheduled on it.
 */
#include "engine/platform/LocalNotifications.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Console.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/IsoTime.h"
#include "engine/platform/Simulation.h"

namespace engine {
using nlohmann::ordered_json;

// These names go into the file, and Load compares against "Delivered", so changing that spelling
// would turn stored delivered records back into scheduled ones.
const char* FileLocalNotifications::StatusName(NotificationStatus status) {
    switch (status) {
        case NotificationStatus::Unknown:
            return "Unknown";
        case NotificationStatus::Scheduled:
            return "Scheduled";
        case NotificationStatus::Delivered:
            return "Delivered";
        case NotificationStatus::Unavailable:
            return "Unavailable";
    }
    return "Unknown";
}

namespace {
// Ids are handed out counting up from 1; one read from the file must leave room for the next.
constexpr int kLastId = std::numeric_limits<int>::max() - 1;

// Reads an id and throws if it is not a whole number from 1 to last; Load catches that. The
// unsigned test comes first because a number too large for int64_t could otherwise turn into a
// harmless-looking signed one.
int ReadId(const ordered_json& v, const std::string& what, int last = kLastId) {
    if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t(last)) ||
        v.get<std::int64_t>() < 1 || v.get<std::int64_t>() > last)
        throw std::runtime_error(what + " " + v.dump() + " is not an id from 1 to " + std::to_string(last));
    return static_cast<int>(v.get<std::int64_t>());
}
}  // namespace

// The order matters: records are loaded first, and those already due are marked delivered without
// an event, since nobody can be connected to the signal during construction. Only then does the
// hook start raising events.
FileLocalNotifications::FileLocalNotifications(std::string file) : _file(std::move(file)) {
    Load();
    DeliverDue(false);
    _hook = Application::AddHook(
        FramePhase::Timers, [this] { DeliverDue(true); }, 100);
}

FileLocalNotifications::~FileLocalNotifications() {
    // The hook's lambda holds this, so it must not outlive the object.
    Application::RemoveHook(_hook);
}

// A missing file counts as loaded too, because Load then returns without setting _loadError.
bool FileLocalNotifications::loadedCleanly(std::string* error) const {
    if (error)
        *error = _loadError;
    return _loadError.empty();
}

void FileLocalNotifications::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(_file, ec))
        return;
    std::string text;
    // An unreadable file gives a null value and broken JSON a discarded one, so the single object
    // check below covers both.
    auto j = DataFile::Read(_file, text) ? ordered_json::parse(text, nullptr, false) : ordered_json();
    if (!j.is_object()) {
        _loadError = "'" + _file + "' is not a notification record";
        Console::Warning("Ignoring " + _loadError);
        return;
    }
    try {
        // The limit is one higher here: once the last id has been handed out, nextId stands at
        // kLastId + 1, and such a file must still load.
        _nextId = ReadId(j.value("nextId", ordered_json(1)), "nextId", kLastId + 1);
        // A channel without an id throws and ends the load; the other fields fall back to
        // defaults.
        for (auto& c : j.value("channels", ordered_json::array()))
            _channels.push_back({c.at("id").get<std::string>(), c.value("name", std::string()),
                                 c.value("description", std::string()), c.value("importance", 3)});
        for (auto& n : j.value("notifications", ordered_json::array())) {
            NotificationRecord r;
            r.id = ReadId(n.at("id"), "a notification's id");
            r.channel = n.at("channel").get<std::string>();
            // Any status other than "Delivered" is read as scheduled, so the record is delivered
            // if its time has passed.
            r.status = n.value("status", std::string()) == "Delivered" ? NotificationStatus::Delivered
                                                                       : NotificationStatus::Scheduled;
            auto& c = r.content;
            c.title = n.value("title", std::string());
            c.text = n.value("text", std::string());
            c.smallIcon = n.value("smallIcon", std::string());
            c.largeIcon = n.value("largeIcon", std::string());
            c.intentData = n.value("intentData", std::string());
            c.color = n.value("color", std::string());
            c.style = n.value("style", std::string()) == "BigText" ? NotificationStyle::BigText
                                                                   : NotificationStyle::None;
            auto when = IsoTime::Parse(n.value("fireTime", std::string()));
            // One bad fire time gives up the whole file, not just this record.
            if (!when)
                throw std::runtime_error("notification " + std::to_string(r.id) + " has no valid fire time");
            c.fireTime = *when;
            _records.push_back(std::move(r));
            // Guards against a nextId that lags behind the records: a stored 3 next to a record
            // with id 7 becomes 8.
            _nextId = std::max(_nextId, _records.back().id + 1);
        }
    } catch (const std::exception& e) {
        _loadError = "'" + _file + "': " + e.what();
        Console::Warning("Ignoring the notification record " + _loadError);
        // Whatever was read before the error is dropped, so a half-loaded list is never used. The
        // file itself stays as it is until the next Save replaces it.
        _channels.clear();
        _records.clear();
        _nextId = 1;
    }
}

void FileLocalNotifications::Save() {
    ordered_json j;
    j["nextId"] = _nextId;
    ordered_json channels = ordered_json::array();
    for (auto& c : _channels)
        channels.push_back(
            {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
    j["channels"] = std::move(channels);
    ordered_json list = ordered_json::array();
    for (auto& r : _records) {
        ordered_json n;
        n["id"] = r.id;
        n["channel"] = r.channel;
        n["status"] = StatusName(r.status);
        // Fire times are local wall times, so they are written without the "Z". Parse reads them
        // back to the millisecond.
        n["fireTime"] = IsoTime::Format(r.content.fireTime, false);
        n["title"] = r.content.title;
        n["text"] = r.content.text;
        n["smallIcon"] = r.content.smallIcon;
        n["largeIcon"] = r.content.largeIcon;
        n["intentData"] = r.content.intentData;
        // Colour and style are written only when set; Load puts the same defaults back when they
        // are absent.
        if (!r.content.color.empty())
            n["color"] = r.content.color;
        if (r.content.style == NotificationStyle::BigText)
            n["style"] = "BigText";
        list.push_back(std::move(n));
    }
    j["notifications"] = std::move(list);
    std::string error;
    // The replace handler swaps invalid UTF-8 for a substitute character, where the default would
    // throw. A failed write is only reported: the lists in memory stay ahead of the file until a
    // later Save works.
    if (!DataFile::WriteAtomically(
            _file, j.dump(1, '\t', false, ordered_json::error_handler_t::replace) + "\n", &error))
        Console::Warning(error);
}

bool FileLocalNotifications::HasChannel(const std::string& id) const {
    return std::any_of(_channels.begin(), _channels.end(), [&](auto& c) { return c.id == id; });
}

// Adds the channel, or overwrites the one with the same id, so ids stay unique. Records refer to a
// channel by id and are not touched.
void FileLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto it = std::find_if(_channels.begin(), _channels.end(), [&](auto& c) { return c.id == channel.id; });
    if (it != _channels.end() && *it == channel)
        return;  // registered as it is on every start: nothing to write
    if (it != _channels.end())
        *it = channel;
    else
        _channels.push_back(channel);
    Save();
}

// Stores a copy of the notification under the next free id and returns that id, or -1 when
// refused. A fire time already in the past is accepted and delivered at the next DeliverDue.
int FileLocalNotifications::Schedule(const LocalNotification& notification, const std::string& channel) {
    if (Simulation::FaultOf(simulated::Notifications) != SimulatedFault::None) {
        Console::Warning("[LocalNotifications] The notification service is unavailable");
        return -1;
    }
    if (!HasChannel(channel)) {
        Console::Error("[LocalNotifications] Cannot schedule on the unregistered channel '" + channel + "'");
        return -1;
    }
    // Checked before the increment below, so _nextId stops at the largest int and never overflows.
    if (_nextId > kLastId) {
        Console::Error("[LocalNotifications] No notification id is left to schedule with");
        return -1;
    }
    NotificationRecord r;
    r.id = _nextId++;
    r.channel = channel;
    r.content = notification;
    _records.push_back(std::move(r));
    Save();
    return _records.back().id;
}

// Schedules under an id the caller chose, replacing a record that has it; zero or a negative id
// means the next free one is picked.
int FileLocalNotifications::ScheduleWithId(int id, const LocalNotification& notification,
                                           const std::string& channel) {
    if (id <= 0)
        return Schedule(notification, channel);
    if (id > kLastId) {
        Console::Error("[LocalNotifications] The id " + std::to_string(id) + " is beyond the last id " +
                       std::to_string(kLastId));
        return -1;
    }
    if (Simulation::FaultOf(simulated::Notifications) != SimulatedFault::None) {
        Console::Warning("[LocalNotifications] The notification service is unavailable");
        return -1;
    }
    if (!HasChannel(channel)) {
        Console::Error("[LocalNotifications] Cannot schedule on the unregistered channel '" + channel + "'");
        return -1;
    }
    // A delivered record with this id goes as well. This comes after the checks, so a refused call
    // leaves the old record in place.
    std::erase_if(_records, [&](auto& r) { return r.id == id; });
    NotificationRecord r;
    r.id = id;
    r.channel = channel;
    r.content = notification;
    _records.push_back(std::move(r));
    // Ids handed out later must not meet this one.
    _nextId = std::max(_nextId, id + 1);
    Save();
    return id;
}

// Changes a waiting notification in place, keeping its id. A delivered or unknown id gives false,
// as do a service fault and an unregistered channel.
bool FileLocalNotifications::UpdateScheduled(int id, const LocalNotification& notification,
                                             const std::string& channel) {
    if (Simulation::FaultOf(simulated::Notifications) != SimulatedFault::None || !HasChannel(channel))
        return false;
    for (auto& r : _records)
        if (r.id == id && r.status == NotificationStatus::Scheduled) {
            r.content = notification;
            r.channel = channel;
            Save();
            return true;
        }
    return false;
}

// A simulated fault hides even known records behind Unavailable. Unknown covers ids that were
// never used and those since cancelled.
NotificationStatus FileLocalNotifications::CheckStatus(int id) const {
    if (Simulation::FaultOf(simulated::Notifications) != SimulatedFault::None)
        return NotificationStatus::Unavailable;
    for (auto& r : _records)
        if (r.id == id)
            return r.status;
    return NotificationStatus::Unknown;
}

void FileLocalNotifications::CancelScheduled(int id) {
    // erase_if returns how many records it removed, so the file is written only when something
    // changed.
    if (std::erase_if(_records,
                      [&](auto& r) { return r.id == id && r.status == NotificationStatus::Scheduled; }))
        Save();
}

void FileLocalNotifications::CancelDisplayed(int id) {
    // The counterpart for delivered records: a notification still waiting under this id is kept.
    if (std::erase_if(_records,
                      [&](auto& r) { return r.id == id && r.status == NotificationStatus::Delivered; }))
        Save();
}

void FileLocalNotifications::CancelAll() {
    if (_records.empty())
        return;
    // Waiting and delivered records both go, but the channels and _nextId stay, so cancelled ids
    // are not handed out again.
    _records.clear();
    Save();
}

// Marks each scheduled record whose time has come as delivered, and raises an event for each when
// asked to. Every record is delivered once, because its status no longer matches on the next pass.
void FileLocalNotifications::DeliverDue(bool raise) {
    const SysMicros now = Clock::LocalNow();
    std::vector<NotificationRecord> delivered;
    for (auto& r : _records)
        if (r.status == NotificationStatus::Scheduled && r.content.fireTime <= now) {
            r.status = NotificationStatus::Delivered;
            // Copies are collected because a listener may schedule or cancel, which changes
            // _records while the events are still going out.
            delivered.push_back(r);
        }
    // This runs from the frame hook, so the file is left alone when nothing fell due.
    if (delivered.empty())
        return;
    // Written before the events go out, so the file already says Delivered if a listener ends the
    // game.
    Save();
    if (raise)
        for (auto& r : delivered)
            notificationReceived.Emit(r);
}

}  // namespace engine
