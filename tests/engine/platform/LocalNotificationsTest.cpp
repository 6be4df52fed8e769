/*
 * Schedules notifications with FileLocalNotifications against a fixed Clock and checks ids,
 * delivery and what the file brings back. Opening a second object on the same file plays the part
 * of a restart. Time moves by Clock::Advance, and a running object reports due notifications
 * during the following Application step. Channels must be registered before anything can be
 * scheduled on them, and a refused request returns -1.
 */
#include "engine/platform/LocalNotifications.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/platform/IsoTime.h"
#include "engine/platform/Simulation.h"

namespace fs = std::filesystem;
using namespace engine;
using namespace std::chrono;

namespace {

class LocalNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetWorld();
        Simulation::Reset();
        // 2024-03-10 12:00 UTC, two hours ahead locally.
        Clock::SetFixed(SysMicros{sys_days{year{2024} / 3 / 10}.time_since_epoch() + hours{12}}, hours{2});
        dir = fs::temp_directory_path() / ("stridemix-notifications-" + std::to_string(::getpid()));
        // The folder is removed and not created again, so the first save has to create it. Tests
        // that write the file themselves must make sure it exists.
        fs::remove_all(dir);
        file = (dir / "notifications.json").string();
    }
    void TearDown() override {
        // The fixed clock is shared by the whole process and would otherwise stay in force for the
        // tests that follow.
        Clock::UseSystem();
        Simulation::Reset();
        Application::ResetWorld();
        fs::remove_all(dir);
    }
    // Builds a notification due the given number of minutes after the current local time. The
    // quotes in the text and in the nested JSON are there to prove that escaping survives saving
    // and loading.
    static LocalNotification ComeBack(minutes in) {
        LocalNotification n;
        n.title = "Your horse misses you";
        n.text = "The \"Sprint\" track is open";
        n.smallIcon = "icon_small";
        n.largeIcon = "icon_large";
        n.fireTime = Clock::LocalNow() + in;
        n.intentData = R"({"title":"He said \"hi\""})";
        n.color = "#00CEF4";
        n.style = NotificationStyle::BigText;
        return n;
    }
    fs::path dir;
    std::string file;
};

TEST_F(LocalNotificationsTest, ScheduledNotificationsPersistAcrossARestart) {
    int id = 0;
    {
        FileLocalNotifications n(file);
        n.RegisterChannel({"CloseSessionMin", "CloseSessionMin", "CloseSessionMin", 3});
        n.RegisterChannel({"CloseSessionDay", "CloseSessionDay", "CloseSessionDay", 3});
        id = n.Schedule(ComeBack(minutes{2880}), "CloseSessionDay");
        ASSERT_GT(id, 0);
        EXPECT_EQ(n.CheckStatus(id), NotificationStatus::Scheduled);
        EXPECT_EQ(n.CheckStatus(id + 1), NotificationStatus::Unknown);
    }
    FileLocalNotifications again(file);
    ASSERT_TRUE(again.loadedCleanly());
    ASSERT_EQ(again.Channels().size(), 2u);
    auto list = again.List();
    ASSERT_EQ(list.size(), 1u);
    const auto& r = list.front();
    EXPECT_EQ(r.id, id);
    EXPECT_EQ(r.channel, "CloseSessionDay");
    EXPECT_EQ(r.status, NotificationStatus::Scheduled);
    EXPECT_EQ(r.content.text, "The \"Sprint\" track is open");
    EXPECT_EQ(r.content.intentData, R"({"title":"He said \"hi\""})");
    EXPECT_EQ(r.content.color, "#00CEF4");
    EXPECT_EQ(r.content.style, NotificationStyle::BigText);
    // Local time starts at 14:00, two hours ahead of UTC, and 2880 minutes are 48 hours, which
    // leads to 14:00 two days later.
    EXPECT_EQ(IsoTime::Format(r.content.fireTime, false), "2024-03-12T14:00:00.000");
    // A new notification gets a fresh id after the restart.
    EXPECT_GT(again.Schedule(ComeBack(minutes{5}), "CloseSessionMin"), id);
}

TEST_F(LocalNotificationsTest, UpdateCancelAndDelivery) {
    FileLocalNotifications n(file);
    n.RegisterChannel({"CloseSessionMin", "CloseSessionMin", "CloseSessionMin", 3});
    EXPECT_EQ(n.Schedule(ComeBack(minutes{1}), "Unregistered"), -1);
    int soon = n.Schedule(ComeBack(minutes{30}), "CloseSessionMin");
    int later = n.Schedule(ComeBack(minutes{90}), "CloseSessionMin");
    // Moves the first notification from 30 minutes ahead to 10, so the checks after 9 and 10
    // minutes show that the new time replaced the old one.
    auto changed = ComeBack(minutes{10});
    changed.title = "Energy is full";
    ASSERT_TRUE(n.UpdateScheduled(soon, changed, "CloseSessionMin"));

    std::vector<int> received;
    n.notificationReceived.Connect([&](const NotificationRecord& r) { received.push_back(r.id); });
    Clock::Advance(minutes{9});
    Application::Step(1, 1.0 / 60);
    EXPECT_TRUE(received.empty());
    Clock::Advance(minutes{1});
    // Two steps after the due time, so a notification reported again on each frame would appear
    // twice.
    Application::Step(2, 1.0 / 60);
    EXPECT_EQ(received, std::vector<int>{soon});  // once
    EXPECT_EQ(n.CheckStatus(soon), NotificationStatus::Delivered);
    // Once delivered, a notification is no longer scheduled and cannot be changed.
    EXPECT_FALSE(n.UpdateScheduled(soon, changed, "CloseSessionMin"));

    n.CancelScheduled(soon);  // already shown: only cancelling the displayed one removes it
    EXPECT_EQ(n.CheckStatus(soon), NotificationStatus::Delivered);
    n.CancelDisplayed(soon);
    EXPECT_EQ(n.CheckStatus(soon), NotificationStatus::Unknown);
    n.CancelAll();
    EXPECT_EQ(n.CheckStatus(later), NotificationStatus::Unknown);
    // Opens the file while the first object is still alive, so the cancellation must have been
    // saved at once and not on destruction.
    EXPECT_TRUE(FileLocalNotifications(file).List().empty());

    ASSERT_TRUE(Simulation::Enable("notifications-fail"));
    EXPECT_EQ(n.Schedule(ComeBack(minutes{1}), "CloseSessionMin"), -1);
    // The switch works on an object that already exists, and its answer wins over Unknown, which
    // this cancelled id gave a moment ago.
    EXPECT_EQ(n.CheckStatus(later), NotificationStatus::Unavailable);
}

TEST_F(LocalNotificationsTest, TimeThatPassedWhileClosedCountsAsDeliveredAndABrokenFileIsSetAside) {
    {
        FileLocalNotifications n(file);
        n.RegisterChannel({"CloseSessionMin", "CloseSessionMin", "", 3});
        n.Schedule(ComeBack(minutes{5}), "CloseSessionMin");
    }
    // Six minutes pass with no object open, one more than the notification needed. The reopened
    // object must work that out while loading, as no step runs here.
    Clock::Advance(minutes{6});
    FileLocalNotifications reopened(file);
    ASSERT_EQ(reopened.List().size(), 1u);
    EXPECT_EQ(reopened.List().front().status, NotificationStatus::Delivered);

    // The record has an id but no channel or fire time. The temporary stream closes at the end of
    // the statement, so the text is on disk before the file is opened again.
    std::ofstream(file, std::ios::trunc) << "{\"notifications\": [{\"id\": 1}]}";
    // Loading happens in the constructor, so the capture has to exist before the object does.
    ConsoleCapture capture;
    FileLocalNotifications broken(file);
    EXPECT_FALSE(broken.loadedCleanly());
    EXPECT_TRUE(broken.List().empty());
    EXPECT_TRUE(capture.Contains(ConsoleLevel::Warning, "notification record"));
}

}  // namespace

// The game may choose a notification's id: it replaces one under that id, and ids handed out later,
// in this run or the next, never meet it.
TEST_F(LocalNotificationsTest, AChosenIdReplacesItsNotificationAndIsNeverHandedOut) {
    {
        FileLocalNotifications n(file);
        n.RegisterChannel({"CloseSessionMin", "CloseSessionMin", "CloseSessionMin", 3});
        EXPECT_EQ(n.ScheduleWithId(14, ComeBack(minutes{30}), "Unregistered"), -1);
        EXPECT_EQ(n.ScheduleWithId(14, ComeBack(minutes{30}), "CloseSessionMin"), 14);
        auto energy = ComeBack(minutes{60});
        energy.title = "Energy is full";
        // The second call under 14 overwrites the first, so the list keeps one entry, with the
        // newer title.
        EXPECT_EQ(n.ScheduleWithId(14, energy, "CloseSessionMin"), 14);
        ASSERT_EQ(n.List().size(), 1u);
        EXPECT_EQ(n.List()[0].content.title, "Energy is full");
        // Automatic ids continue after the highest one used, here 14 + 1.
        EXPECT_EQ(n.Schedule(ComeBack(minutes{5}), "CloseSessionMin"), 15);
    }
    // The counter has to survive the restart: 15 was the last id given out, so the next is 16.
    FileLocalNotifications again(file);
    EXPECT_EQ(again.Schedule(ComeBack(minutes{5}), "CloseSessionMin"), 16);
}

// A notification record from the data folder with numbers it could not have written: refused as a whole
// (as any broken record is), never overflowing into the next id.
TEST_F(LocalNotificationsTest, IdsOutOfRangeInTheRecordAreRefused) {
    // A well-formed time shared by the records below, so that the time is not what gets them
    // refused.
    const std::string fire = "\"fireTime\": \"2024-03-10T13:00:00\"";
    struct Case {
        const char* name;
        std::string text;
    };
    // The limits are those of a 32-bit int: 2147483647 is the largest value, 2147483648 is one
    // more, and 4294967296 is 2^32, which would become 0 if simply cut down to 32 bits. Zero is
    // refused as a next id because ids start at 1.
    const Case cases[] = {
        {"the largest int as an id",
         "{\"channels\":[{\"id\":\"c\"}],\"notifications\":[{\"id\":2147483647,\"channel\":\"c\"," + fire +
             "}]}"},
        {"an id beyond int", "{\"notifications\":[{\"id\":4294967296,\"channel\":\"c\"," + fire + "}]}"},
        {"a negative id", "{\"notifications\":[{\"id\":-3,\"channel\":\"c\"," + fire + "}]}"},
        {"a text id", "{\"notifications\":[{\"id\":\"7\",\"channel\":\"c\"," + fire + "}]}"},
        {"nextId beyond int", "{\"nextId\":2147483648}"},
        {"nextId of the wrong type", "{\"nextId\":[1]}"},
        {"nextId zero", "{\"nextId\":0}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_directories(dir);
        std::ofstream(file, std::ios::trunc) << c.text;
        ConsoleCapture capture;
        FileLocalNotifications n(file);
        EXPECT_FALSE(n.loadedCleanly());
        EXPECT_TRUE(n.List().empty());
        n.RegisterChannel({"c", "c", "", 3});
        // Nothing from the refused file is kept, neither the counter nor the channels, which is
        // why the channel is registered again first.
        EXPECT_EQ(n.Schedule(ComeBack(minutes{5}), "c"), 1) << "ids start again from 1";
    }

    // The last id is handed out once, then scheduling is refused instead of wrapping around.
    fs::remove(file);
    FileLocalNotifications n(file);
    n.RegisterChannel({"c", "c", "", 3});
    // One below the largest int, because the id after it must still fit: 2147483646 + 1 is
    // 2147483647.
    const int last = std::numeric_limits<int>::max() - 1;
    EXPECT_EQ(n.ScheduleWithId(last, ComeBack(minutes{5}), "c"), last);
    ConsoleCapture capture;
    EXPECT_EQ(n.ScheduleWithId(last + 1, ComeBack(minutes{5}), "c"), -1);
    // The counter now stands at the largest int, which is not a usable id, so automatic scheduling
    // is refused just like the chosen id above.
    EXPECT_EQ(n.Schedule(ComeBack(minutes{5}), "c"), -1);
    EXPECT_TRUE(capture.Contains(ConsoleLevel::Error, "id"));
    // The stored counter is at its limit here, and loading must accept it, unlike a notification
    // that carries that value as its id.
    FileLocalNotifications reopened(file);
    EXPECT_TRUE(reopened.loadedCleanly()) << "what was saved at the last id reads back";
}
