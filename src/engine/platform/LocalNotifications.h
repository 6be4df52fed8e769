#pragma once
// Local notifications: channels; schedule, update and cancel by id; the status of a notification by
// id; an event when one is shown while the game runs. The local stand-in keeps every notification in a
// JSON file in the player's data folder (the "notifications" tool lists it) and marks a notification
// delivered once its fire time (local wall time) has passed.
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Signal.h"

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // the platform's default importance

    bool operator==(const NotificationChannel&) const = default;
};

enum class NotificationStyle { None, BigText };

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    SysMicros fireTime{};  // local wall time
    std::string intentData;
    std::string color;  // "#RRGGBB", or empty for the default
    NotificationStyle style = NotificationStyle::None;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered, Unavailable };

struct NotificationRecord {
    int id = 0;
    std::string channel;
    NotificationStatus status = NotificationStatus::Scheduled;
    LocalNotification content;
};

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The id of the new notification, or -1 when it was refused (unknown channel, service down).
    virtual int Schedule(const LocalNotification& notification, const std::string& channel) = 0;
    // The same under an id the game chooses, so that the status, update and cancel calls by that id
    // reach this very notification; one already under that id is replaced. -1 when refused.
    virtual int ScheduleWithId(int id, const LocalNotification& notification, const std::string& channel) = 0;
    virtual bool UpdateScheduled(int id, const LocalNotification& notification,
                                 const std::string& channel) = 0;
    virtual NotificationStatus CheckStatus(int id) const = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelDisplayed(int id) = 0;
    // Every scheduled and every displayed notification of the game.
    virtual void CancelAll() = 0;
    virtual std::vector<NotificationRecord> List() const = 0;
    virtual std::vector<NotificationChannel> Channels() const = 0;
    Signal<const NotificationRecord&> notificationReceived;
};

class FileLocalNotifications final : public ILocalNotifications {
public:
    // Reads what an earlier run left in file; notifications whose time passed meanwhile count as
    // delivered. While the game runs, due notifications are delivered once per frame.
    explicit FileLocalNotifications(std::string file);
    ~FileLocalNotifications() override;
    const std::string& file() const { return _file; }
    // False when the file exists but could not be read (the reason is in error).
    bool loadedCleanly(std::string* error = nullptr) const;

    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const LocalNotification& notification, const std::string& channel) override;
    int ScheduleWithId(int id, const LocalNotification& notification, const std::string& channel) override;
    bool UpdateScheduled(int id, const LocalNotification& notification, const std::string& channel) override;
    NotificationStatus CheckStatus(int id) const override;
    void CancelScheduled(int id) override;
    void CancelDisplayed(int id) override;
    void CancelAll() override;
    std::vector<NotificationRecord> List() const override { return _records; }
    std::vector<NotificationChannel> Channels() const override { return _channels; }
    // Marks due notifications delivered (the frame loop calls this; tools may too).
    void DeliverDue(bool raise = true);

    static const char* StatusName(NotificationStatus status);

private:
    void Load();
    void Save();
    bool HasChannel(const std::string& id) const;
    std::string _file;
    std::string _loadError;
    std::vector<NotificationChannel> _channels;
    std::vector<NotificationRecord> _records;
    int _nextId = 1;
    Application::HookId _hook = 0;
};

}  // namespace engine
