// The reminders the game leaves on the device while the player is away: which ones are scheduled on
// focus loss and when they fire, what stops them, and that coming back cancels them all.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "app/notifications/MobileNotificationsService.h"
#include "app/shell/AppController.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/Preferences.h"
#include "framework/data/EnumCodec.h"
#include "services/ServiceContainer.h"
#include "support/engine/TempDir.h"

namespace app_testing {
namespace {

using namespace std::chrono;
using namespace app;
using engine::NotificationStatus;
using Entry = std::shared_ptr<const MobileNotificationConfigData>;

// Builds a reminder that fires a set time after leaving. The category gives the unit of the
// duration: 60 with CloseSessionMin is 60 minutes, 2 with CloseSessionDay is 2 days. With testMode
// on, testDuration counts instead of duration, in the same unit.
std::shared_ptr<WaitDurationMobileNotificationConfigData> Wait(LocalNotificationId id,
                                                               LocalNotificationCategoryType category,
                                                               float duration, bool testMode = false,
                                                               float testDuration = 0) {
    auto e = std::make_shared<WaitDurationMobileNotificationConfigData>();
    e->NotificationId = id;
    e->Category = category;
    e->Duration = duration;
    e->TestMode = testMode;
    e->TestDuration = testDuration;
    e->Title = "Come back";
    e->Text = "Your horse waits";
    e->SmallIcon = "icon_small";
    e->LargeIcon = "icon_large";
    // The name of the id ends up as the "title" member of the intent JSON, so NextRace is sent as
    // {"title":"NextRace"}.
    e->IntentData = framework::EnumCodec::NameOrNumber(id);
    return e;
}

// Builds an entry for the kinds that carry no duration of their own: their fire time comes from
// the energy figures or an expiry in the sources. T can be any config type that has these four
// fields.
template <class T>
std::shared_ptr<T> Plain(LocalNotificationId id) {
    auto e = std::make_shared<T>();
    e->NotificationId = id;
    // The category also picks the channel, so these kinds share the minutes channel with NextRace.
    e->Category = LocalNotificationCategoryType::CloseSessionMin;
    e->Title = framework::EnumCodec::NameOrNumber(id);
    e->IntentData = e->Title;
    return e;
}

// Runs the real service against a file-backed device, in-memory preferences and a clock that
// stands still until a test advances it. The sources are lambdas over the fixture's fields, so a
// test changes the game's state by assigning waits, energy, dealExpiry or offerExpiry. The entries
// have to be in place before Begin(), while energy may also change between two schedules of the
// same service.
class LocalNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        prefs = engine::PreferencesStore::OpenInMemory();
        // The preferences get a bare pointer while the fixture keeps ownership, which is why
        // TearDown detaches it with Use(nullptr) before prefs is destroyed.
        engine::Preferences::Use(prefs.get());
        // 2024-03-10 12:00 UTC, two hours ahead locally.
        engine::Clock::SetFixed(
            engine::SysMicros{sys_days{year{2024} / 3 / 10}.time_since_epoch() + hours{12}}, hours{2});
        device = std::make_unique<engine::FileLocalNotifications>(dir / "notifications.json");
        // 1 is the stored value that lets notifications through; a test below shows that 0, 2 and
        // a missing key do not.
        engine::Preferences::SetInt("NotificationPermission", 1);
        dealExpiry = InMinutes(90);
        offerExpiry = InMinutes(45.5);

        // One entry in minutes, one in days and one in test mode, where the 3 has to win over the
        // 9.
        waits = {Wait(LocalNotificationId::NextRace, LocalNotificationCategoryType::CloseSessionMin, 60),
                 Wait(LocalNotificationId::HorseNeedsYou, LocalNotificationCategoryType::CloseSessionDay, 2),
                 Wait(LocalNotificationId::RivalsGaining, LocalNotificationCategoryType::CloseSessionDay, 9,
                      true, 3)};
        // Read through the captured fixture when the service asks, so a list assigned before
        // Begin() is the one it gets.
        sources.WaitDurationEntries = [this] { return waits; };
        sources.EnergyRefillEntries = [] {
            return LocalNotificationSources::EntryList<EnergyRefillMobileNotificationConfigData>{
                Plain<EnergyRefillMobileNotificationConfigData>(LocalNotificationId::EnergyRefill)};
        };
        sources.DailyDealsEntries = [] {
            return LocalNotificationSources::EntryList<DailyDealsRenewedMobileNotificationConfigData>{
                Plain<DailyDealsRenewedMobileNotificationConfigData>(LocalNotificationId::NewDeals)};
        };
        sources.DailyOfferEntries = [] {
            return LocalNotificationSources::EntryList<DailyOfferRenewedMobileNotificationConfigData>{
                Plain<DailyOfferRenewedMobileNotificationConfigData>(LocalNotificationId::NewBoosterOffer)};
        };
        sources.SlotEnergy = [this] { return energy; };
        sources.DailyDealExpiry = [this] { return dealExpiry; };
        sources.BoosterOfferExpiry = [this] { return offerExpiry; };
    }
    void TearDown() override {
        // The service goes first because it holds a bare pointer to the device. The shared
        // preferences and clock are put back last, so the next test does not inherit a dead store
        // or a stopped clock.
        service.reset();
        engine::Application::ResetWorld();
        device.reset();
        engine::Preferences::Use(nullptr);
        engine::Clock::UseSystem();
    }

    // Replaces any earlier service, so a test can call it once per case; the returned reference
    // lasts until the next call. Build() alone is not enough: a service that has not had Begin()
    // schedules nothing.
    MobileNotificationsService& Begin() {
        service = std::make_unique<MobileNotificationsService>(nullptr, "", device.get(), sources);
        service->Build();
        service->Begin();
        return *service;
    }
    // AddSeconds takes seconds, hence the factor 60: 45.5 minutes become 2730 s. Zero or a
    // negative number gives an expiry that has already been reached.
    static framework::UtcDateTime InMinutes(double minutes) {
        return framework::UtcDateTime::UtcNow().AddSeconds(minutes * 60);
    }
    // Minutes from the local now to each scheduled notification, by id.
    std::map<int, double> FireMinutes() const {
        // Keyed by id, so two notifications with the same id would show as one; a test that cares
        // about duplicates also has to look at the size of the device's list.
        std::map<int, double> out;
        for (const auto& r : device->List())
            out[r.id] =
                duration<double, std::ratio<60>>(r.content.fireTime - engine::Clock::LocalNow()).count();
        return out;
    }

    // Declared first and so destroyed last, after the device that keeps its file in this folder.
    testing_support::TempDir dir;
    std::unique_ptr<engine::PreferencesStore> prefs;
    std::unique_ptr<engine::FileLocalNotifications> device;
    std::unique_ptr<MobileNotificationsService> service;
    LocalNotificationSources sources;
    LocalNotificationSources::EntryList<WaitDurationMobileNotificationConfigData> waits;
    // 7 of 10 with 600 s for each refill: three are missing, so the energy is full after 1800 s,
    // which is 30 minutes.
    std::optional<SlotEnergyFigures> energy = SlotEnergyFigures{7, 10, 600};
    std::optional<framework::UtcDateTime> dealExpiry, offerExpiry;
    engine::ConsoleCapture console;
};

TEST_F(LocalNotificationsTest, FocusLossSchedulesEachKindAtItsFireTime) {
    Begin().ScheduleNotifications();

    // All values are in minutes. RivalsGaining is due after 3 * 24 * 60 = 4320; had its normal
    // duration of 9 days been used, it would be 12960.
    const std::map<int, double> expected = {
        {1, 60},             // NextRace: 60 minutes on the minutes channel
        {4, 2 * 24 * 60},    // HorseNeedsYou: 2 days
        {2, 3 * 24 * 60},    // RivalsGaining: the test duration while in test mode
        {14, 3 * 600 / 60},  // EnergyRefill: 3 refills of 600 s missing
        {15, 90},            // NewDeals: when the daily-deal group expires
        {16, 45.5},          // NewBoosterOffer: when the offer group expires, with fractions
    };
    const auto fire = FireMinutes();
    // With equal sizes and each expected id found, no extra notification can slip through; the
    // count check also keeps fire.at from throwing.
    ASSERT_EQ(fire.size(), expected.size());
    for (const auto& [id, minutes] : expected) {
        ASSERT_TRUE(fire.count(id)) << id;
        EXPECT_NEAR(fire.at(id), minutes, 1e-6) << id;
    }

    for (const auto& r : device->List()) {
        SCOPED_TRACE(r.id);
        EXPECT_EQ(r.status, NotificationStatus::Scheduled);
        // These three come from Wait(); they alone are expected to have the colour and the
        // big-text style. The other three share the minutes channel but stay plain.
        const bool comeBack = r.id == 1 || r.id == 2 || r.id == 4;
        EXPECT_EQ(r.channel, r.id == 2 || r.id == 4 ? "CloseSessionDay" : "CloseSessionMin");
        EXPECT_EQ(r.content.color, comeBack ? "#00CEF4" : "");
        EXPECT_EQ(r.content.style,
                  comeBack ? engine::NotificationStyle::BigText : engine::NotificationStyle::None);
    }
    EXPECT_EQ(device->List().front().content.intentData, R"({"title":"NextRace"})");
    for (const auto& c : device->Channels())
        EXPECT_EQ(c.importance, 3);
    // Six notifications but two channels, since entries of the same category share one. The
    // minutes channel is first because the first entry uses it.
    ASSERT_EQ(device->Channels().size(), 2u);
    EXPECT_EQ(device->Channels()[0].id, "CloseSessionMin");

    // The record in the player's folder holds the same notifications.
    const auto record = nlohmann::json::parse(testing_support::TempDir::Read(device->file()));
    EXPECT_EQ(record["notifications"].size(), expected.size());
    // IsSent is the service's own view of each notification and has to agree with what the device
    // lists.
    for (const auto& n : service->LocalAdapter()->Notifications())
        EXPECT_TRUE(n->IsSent()) << n->Id();
}

TEST_F(LocalNotificationsTest, NothingIsScheduledWithoutThePermission) {
    // -1 stands for a key that was never stored and is handled by deleting it; 0 and 2 are stored
    // values other than the one that grants permission.
    for (int stored : {-1, 0, 2}) {
        SCOPED_TRACE(stored);
        if (stored < 0)
            prefs->DeleteKey("NotificationPermission");
        else
            engine::Preferences::SetInt("NotificationPermission", stored);
        // Each pass makes a new service, so the stored permission is met from the start and
        // nothing carries over from the pass before.
        Begin().ScheduleNotifications();
        EXPECT_TRUE(service->LocalAdapter()->Notifications().empty());
        EXPECT_TRUE(device->List().empty());
        // This flag follows Begin() and not the permission. Without the permission it stays true,
        // and nothing is scheduled because the adapter has no notifications to send.
        EXPECT_TRUE(service->AllowScheduleNotifications());
    }
}

TEST_F(LocalNotificationsTest, KindsWithNothingAheadScheduleNothing) {
    struct Case {
        const char* what;
        std::optional<SlotEnergyFigures> energy;
        std::optional<framework::UtcDateTime> deal, offer;
    };
    // These sit on the edges: InMinutes(0) expires at this very moment and already counts as past,
    // 10 of 10 leaves 0 refills, and 12 of 10 would give -2, which must not turn into a time in
    // the past.
    const Case cases[] = {
        {"energy full, groups expired", SlotEnergyFigures{10, 10, 600}, InMinutes(-1), InMinutes(0)},
        {"more energy than the maximum, no groups yet", SlotEnergyFigures{12, 10, 600}, std::nullopt,
         std::nullopt},
        {"no slot energy at all", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        energy = c.energy;
        dealExpiry = c.deal;
        offerExpiry = c.offer;
        Begin().ScheduleNotifications();
        EXPECT_EQ(FireMinutes().size(), 3u);  // the three come-back reminders only
        EXPECT_FALSE(FireMinutes().count(14));
        // The notification object exists even when there is nothing to wait for; it just has not
        // been sent.
        EXPECT_FALSE(service->LocalAdapter()->GetNotification(14)->IsSent());
        // The device outlives the service of each pass, so it is emptied here to keep one case's
        // reminders out of the next count.
        device->CancelAll();
    }
}

TEST_F(LocalNotificationsTest, AnIdTakenTwiceOrAMissingEntryIsRefusedAndTheRestAdded) {
    // Four entries of which two can be added: the second is null and the third repeats the id of
    // the first. With the energy, deals and offer entries that makes the final count of 5.
    waits = {Wait(LocalNotificationId::NextRace, LocalNotificationCategoryType::CloseSessionMin, 60), nullptr,
             Wait(LocalNotificationId::NextRace, LocalNotificationCategoryType::CloseSessionDay, 1),
             Wait(LocalNotificationId::HorseLonely, LocalNotificationCategoryType::CloseSessionDay, 7)};
    Begin();
    EXPECT_TRUE(console.Contains("[LocalNotificationsAdapter] - Subscribe: (Config Count: 4)"));
    EXPECT_TRUE(console.Contains(
        "[LocalNotificationsAdapter] - AddNotification: Fail. Can't add. ConfigData is NULL"));
    EXPECT_TRUE(console.Contains(
        "[LocalNotificationsAdapter] - AddNotification: Fail. Notification already added! (1)"));
    EXPECT_TRUE(console.Contains("[LocalNotificationsAdapter] - AddNotification: Success (Count: 5)"));

    service->ScheduleNotifications();
    const auto fire = FireMinutes();
    EXPECT_EQ(fire.size(), 5u);
    // Had the later entry replaced the first, this would be one day, 1440 minutes.
    EXPECT_NEAR(fire.at(1), 60, 1e-6);  // the first entry of the id wins
    EXPECT_NEAR(fire.at(12), 7 * 24 * 60, 1e-6);
}

TEST_F(LocalNotificationsTest, ComingBackCancelsEveryNotificationAndLeavingAgainSchedulesAfresh) {
    Begin().ScheduleNotifications();
    // One the game did not make this run (an earlier version's, say) goes too.
    device->ScheduleWithId(99, device->List().front().content, "CloseSessionMin");

    service->ClearAllNotifications();
    EXPECT_TRUE(device->List().empty());
    for (const auto& n : service->LocalAdapter()->Notifications())
        EXPECT_FALSE(n->IsSent());

    // Twice away in a row: the second loss replaces the first schedule, nothing is left twice.
    service->ScheduleNotifications();
    // Ten minutes on, the fire times move differently. NextRace counts from the new loss and is at
    // 60 again, where a leftover would be at 50. The deal expiry is a fixed moment, so 90 becomes
    // 80. With 9 of 10 energy one refill is missing: 600 s, or 10 minutes.
    engine::Clock::Advance(minutes{10});
    energy = SlotEnergyFigures{9, 10, 600};
    service->ScheduleNotifications();
    const auto fire = FireMinutes();
    EXPECT_EQ(fire.size(), 6u);
    // Checked besides the map, because the map would hide two notifications with one id.
    EXPECT_EQ(device->List().size(), 6u);
    EXPECT_NEAR(fire.at(1), 60, 1e-6);
    EXPECT_NEAR(fire.at(14), 10, 1e-6);
    EXPECT_NEAR(fire.at(15), 80, 1e-6);
}

// A notification an earlier run left on the device: one still waiting is updated in place, one the
// player has already seen is taken away and not scheduled again.
TEST_F(LocalNotificationsTest, ANotificationLeftOnTheDeviceIsUpdatedOrRemovedByItsStatus) {
    engine::LocalNotification old;
    old.title = "old";
    old.fireTime = engine::Clock::LocalNow() + minutes{5};
    // No service has been made yet to register the channel, so the test does it before scheduling
    // on it.
    device->RegisterChannel({"CloseSessionMin", "CloseSessionMin", "CloseSessionMin", 3});
    device->ScheduleWithId(1, old, "CloseSessionMin");
    // Five minutes in the past, so DeliverDue turns 14 into a delivered one, while 1 is still five
    // minutes ahead and stays scheduled.
    old.fireTime = engine::Clock::LocalNow() - minutes{5};
    device->ScheduleWithId(14, old, "CloseSessionMin");
    device->DeliverDue(false);
    ASSERT_EQ(device->CheckStatus(1), NotificationStatus::Scheduled);
    ASSERT_EQ(device->CheckStatus(14), NotificationStatus::Delivered);

    Begin();
    // Send looks at the status on the device first. For 1 it is Scheduled, so title and time are
    // replaced under the same id; for 14 it is Delivered, so it is removed and not sent again,
    // which leaves one in the list.
    service->LocalAdapter()->Send(1);
    service->LocalAdapter()->Send(14);
    EXPECT_TRUE(console.Contains(
        "[WaitDuration_LocalNotification] - OnSend (Id: 1) (NotificationStatus: Scheduled)"));
    EXPECT_TRUE(console.Contains(
        "[EnergyRefill_LocalNotification] - OnSend (Id: 14) (NotificationStatus: Delivered)"));
    ASSERT_EQ(device->List().size(), 1u);
    EXPECT_EQ(device->List()[0].id, 1);
    EXPECT_EQ(device->List()[0].content.title, "Come back");
    EXPECT_NEAR(FireMinutes().at(1), 60, 1e-6);

    // No entry was configured with id 7, so the adapter finds no object among its six and logs the
    // failure instead of sending.
    service->LocalAdapter()->Send(7);
    EXPECT_TRUE(console.Contains(
        "[LocalNotificationsAdapter] - Send: Fail. Notification is null! (Id: 7) (Count: 6)"));
}

TEST_F(LocalNotificationsTest, ConfiguredIntentTextStaysInsideItsJsonMember) {
    waits[0] = Wait(LocalNotificationId::NextRace, LocalNotificationCategoryType::CloseSessionMin, 60);
    // The list holds pointers to const entries, so the cast is needed to change this one. It is
    // changed before Begin(), which is when the service gets the entries.
    std::const_pointer_cast<WaitDurationMobileNotificationConfigData>(waits[0])->IntentData =
        R"(Say "hi" \ bye)";
    Begin().ScheduleNotifications();
    // Parsing is the point of the check: if the text were pasted in unescaped, its first quote
    // would end the JSON string early and parse would throw.
    const auto intent = nlohmann::json::parse(device->List().front().content.intentData);
    EXPECT_EQ(intent, nlohmann::json({{"title", R"(Say "hi" \ bye)"}}));
}

TEST_F(LocalNotificationsTest, AShownNotificationIsReportedOnceAndABeginlessServiceSchedulesNothing) {
    // A second service over the same device that gets Build() but no Begin(). Scheduling and
    // clearing both have to be harmless calls on it.
    MobileNotificationsService unbegun(nullptr, "", device.get(), sources);
    unbegun.Build();
    unbegun.ScheduleNotifications();
    unbegun.ClearAllNotifications();
    EXPECT_TRUE(device->List().empty());
    EXPECT_FALSE(unbegun.AllowScheduleNotifications());

    Begin().ScheduleNotifications();
    // After 61 minutes EnergyRefill (30), NewBoosterOffer (45.5) and NextRace (60) are all due,
    // yet the lines below name just NextRace, the first in the device's list.
    engine::Clock::Advance(minutes{61});
    device->DeliverDue(true);
    // Every object listens once and drops its handler at the first notification shown: six lines, all
    // of the first notification shown (the come-back reminder's three objects among them).
    int seen = 0, wait = 0;
    for (const auto& l : console.Lines()) {
        if (l.text.find("- OnNotificationReceived (Id: ") == std::string::npos)
            continue;
        ++seen;
        EXPECT_NE(
            l.text.find("(Id: 1) (Title: Come back) (Body: Your horse waits) (Channel: CloseSessionMin)"),
            std::string::npos)
            << l.text;
        // rfind with position 0 matches at the start of the line only, and the comparison adds 1
        // or 0 to the count.
        wait += l.text.rfind("[[WaitDuration_LocalNotification]", 0) == 0;
    }
    EXPECT_EQ(seen, 6);
    EXPECT_EQ(wait, 3);
    // Emptied so that the last check sees only what the second delivery logs. Two more days make
    // NewDeals and HorseNeedsYou due, but no handler is left to report them.
    console.Clear();
    engine::Clock::Advance(hours{24 * 2});
    device->DeliverDue(true);
    EXPECT_FALSE(console.Contains("OnNotificationReceived"));
}

// The application controller drives the service: leaving schedules, coming back clears.
class NotificationsOnFocus : public LocalNotificationsTest {
protected:
    // Swaps in a service built on the test's sources while everything else stays the normal
    // container. The device comes from the platform settings, so the test can watch the same
    // object.
    class Container : public ServiceContainer {
    public:
        Container(ServiceContainerSettings settings, LocalNotificationSources s)
            : ServiceContainer(std::move(settings)), _s(std::move(s)) {}

    protected:
        std::unique_ptr<IMobileNotificationsService> CreateMobileNotifications() override {
            return std::make_unique<MobileNotificationsService>(nullptr, "", Platform()->notifications.get(),
                                                                _s);
        }

    private:
        LocalNotificationSources _s;
    };
};

TEST_F(NotificationsOnFocus, LeavingSchedulesAndComingBackClears) {
    engine::PlatformServices platform;
    auto owned = std::make_unique<engine::FileLocalNotifications>(dir / "focus.json");
    // Ownership moves to the platform on the next line; this bare pointer stays valid for as long
    // as platform does.
    engine::FileLocalNotifications* record = owned.get();
    platform.notifications = std::move(owned);
    ServiceContainerSettings settings;
    settings.platform = &platform;
    auto* container =
        engine::GameObject::Create("ServiceContainer")->AddComponent<Container>(settings, sources);
    engine::GameObject::Create("AppController")->AddComponent<AppController>();

    engine::Application::SetFocus(false);
    EXPECT_TRUE(record->List().empty()) << "nothing before the notification step has begun the service";
    engine::Application::SetFocus(true);

    // The service exists before this but ignores focus changes. From here the same loss of focus
    // schedules all six.
    container->MobileNotifications()->Begin();
    engine::Application::SetFocus(false);
    EXPECT_EQ(record->List().size(), 6u);
    engine::Application::SetFocus(true);
    EXPECT_TRUE(record->List().empty());
    // The container in the world points at platform, which is local to this test. The world is
    // therefore torn down here, before platform goes out of scope; TearDown would come too late.
    engine::Application::ResetWorld();
}

}  // namespace
}  // namespace app_testing
