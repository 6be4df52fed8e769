// The settings page: its switches are stored at once in the preferences (all on at a first launch), the
// support mail carries the player's ids fully percent-encoded in its subject, the links reach the
// desktop's opener as plain arguments, and closing goes back to the page that was open before.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "LobbyTestWorld.h"
#include "data/config/Config.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "presentation/lobby/settings/SettingsView.h"
#include "presentation/lobby/settings/SupportMail.h"
#include "support/framework/LogLines.h"

namespace lobbytest {
namespace {

using Setting = SettingsView::Setting;

// Runs the real page in a lobby but swaps the URL opener's launcher for a recorder, so a tapped
// link starts no program and its arguments can be compared.
class SettingsPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::UrlOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
    }
    // The launcher is static and the recorder captures this fixture, so it has to go before the
    // fixture does.
    void TearDown() override { engine::UrlOpener::SetLauncher({}); }

    // The page is reached by a tap on the menu bar from a settled lobby, so the page named here is
    // the one closing must return to. The reference is good only while the lobby's view lives.
    SettingsView& OpenSettings(LobbyMenu from = LobbyMenu::Home) {
        lobby.Open(from);
        lobby.Settle();
        lobby.Tap(lobby.Item(LobbyMenu::Settings).View()->Button());
        return *lobby.view->SettingsContainerView()->SettingsView();
    }

    LobbyWorld lobby;
    std::vector<std::vector<std::string>> launched;
};

TEST_F(SettingsPageTest, AFirstLaunchShowsEverySwitchOnAndEachTapStoresTheOppositeAtOnce) {
    struct Case {
        Setting setting;
        const char* key;
    };
    // The order counts: the check on the other switches below relies on the cases being tapped
    // from first to last.
    const std::vector<Case> cases{{Setting::Music, "Music"},
                                  {Setting::Sfx, "SFX"},
                                  {Setting::Haptic, "Vibrate"},
                                  {Setting::GuideHand, "GuideHandSetting"}};
    // A first launch means no stored key at all, so the switches seen on below come from the
    // default and not from a saved 1.
    for (const Case& c : cases)
        ASSERT_FALSE(engine::Preferences::HasKey(c.key)) << c.key;
    SettingsView& page = OpenSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(page.ShowsOn(c.setting));
        lobby.Tap(page.SwitchOf(c.setting).Button);
        // The fallback of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(engine::Preferences::GetInt(c.key, -1), 0);
        EXPECT_FALSE(page.ShowsOn(c.setting));
        EXPECT_TRUE(page.SwitchOf(c.setting).Off->activeSelf());
        // The other switches keep what they were.
        for (const Case& other : cases) {
            if (other.setting != c.setting) {
                // Vector elements lie in order, so a later address means not yet tapped. At
                // Haptic, Music and Sfx must be off and GuideHand still on.
                EXPECT_EQ(SettingsView::IsOn(other.setting), &other > &c) << other.key;
            }
        }
    }
    // Switching back on stores a 1 rather than dropping the key.
    lobby.Tap(page.SwitchOf(Setting::GuideHand).Button);
    EXPECT_EQ(engine::Preferences::GetInt("GuideHandSetting", -1), 1);
    EXPECT_TRUE(page.ShowsOn(Setting::GuideHand));
}

TEST_F(SettingsPageTest, TheSwitchesShowWhatIsStoredWhenThePageOpensAgain) {
    // Stored before the lobby opens; Sfx and Haptic get no value and so must still show the
    // default.
    engine::Preferences::SetInt("Music", 0);
    engine::Preferences::SetInt("GuideHandSetting", 7);  // anything but 1 is off
    SettingsView& page = OpenSettings();
    EXPECT_FALSE(page.ShowsOn(Setting::Music));
    EXPECT_TRUE(page.ShowsOn(Setting::Sfx));
    EXPECT_TRUE(page.ShowsOn(Setting::Haptic));
    EXPECT_FALSE(page.ShowsOn(Setting::GuideHand));
}

TEST_F(SettingsPageTest, ClosingGoesBackToThePageBeforeByTheButtonOrOutsideThePanel) {
    // Starts from Store rather than the default Home, so a close that simply went Home would fail.
    SettingsView& page = OpenSettings(LobbyMenu::Store);
    LobbySettingsLayerView& layer = *lobby.view->SettingsContainerView();
    ASSERT_TRUE(layer.IsPageShown());
    lobby.Tap(page.CloseButton());
    EXPECT_EQ(lobby.Lobby().LobbyMenu(), LobbyMenu::Store);
    EXPECT_FALSE(layer.IsPageShown());

    lobby.Tap(lobby.Item(LobbyMenu::Settings).View()->Button());
    ASSERT_TRUE(layer.IsPageShown());
    // The menu bar's Settings item while the page is open changes nothing.
    lobby.Tap(lobby.Item(LobbyMenu::Settings).View()->Button());
    EXPECT_TRUE(layer.IsPageShown());
    engine::Button* outside = page.OutsideCloseButton();
    // Invoking onClick works on a hidden button too, so its being active in the scene is checked
    // first.
    ASSERT_TRUE(outside && outside->gameObject().activeInHierarchy());
    outside->onClick.Invoke();
    lobby.Frames(2);
    EXPECT_EQ(lobby.Lobby().LobbyMenu(), LobbyMenu::Store);
    EXPECT_FALSE(layer.IsPageShown());
}

TEST_F(SettingsPageTest, TheMailSubjectIsPercentEncodedInFullWithSpacesAsPercentTwenty) {
    struct Case {
        const char* session;
        const char* player;
        const char* url;
    };
    // An empty session leaves the encoded space and comma next to each other, as %20%2C. The two
    // UTF-8 bytes of the accented letter are encoded one by one, while ~, _ and . stay as they
    // are. A literal %20 becomes %2520, so that it decodes back to the same three characters.
    const std::vector<Case> cases{
        {"3f2a-9c", "p-1",
         "mailto:help@x.example?subject=Session%20ID%3A%203f2a-9c%2C%20Player%20ID%3A%20p-1%20&body="},
        // Characters that would end the subject or add fields to the mail stay inside it.
        {"s 1", "a+b&cc=evil@x.example?#",
         "mailto:help@x.example?subject=Session%20ID%3A%20s%201%2C%20Player%20ID%3A%20a%2Bb%26cc%3Devil%40x."
         "example%"
         "3F%23%20&body="},
        {"", "\xC3\xA9~_.",
         "mailto:help@x.example?subject=Session%20ID%3A%20%2C%20Player%20ID%3A%20%C3%A9~_.%20&body="},
        {"\r\n", "%20",
         "mailto:help@x.example?subject=Session%20ID%3A%20%0D%0A%2C%20Player%20ID%3A%20%2520%20&body="},
    };
    for (const Case& c : cases) {
        const std::string url = SupportMail::Url("help@x.example", c.session, c.player);
        EXPECT_EQ(url, c.url) << c.player;
        EXPECT_TRUE(engine::UrlOpener::IsAllowed(url)) << url;
    }
    // The plain subject ends in a space, which is the %20 just before &body= in every expected
    // link.
    EXPECT_EQ(SupportMail::Subject("s", "p"), "Session ID: s, Player ID: p ");
}

TEST_F(SettingsPageTest, SupportAndPrivacyHandTheirLinksToTheOpenerAsSingleArguments) {
    testing_support::LogChannels channels({"DefaultLog"});
    SettingsView& page = OpenSettings();
    lobby.Tap(page.SupportButton());
    ASSERT_EQ(launched.size(), 1u);
    // Copied now, because the privacy tap below opens another link. The ids vary, so only the
    // fixed start and end are compared.
    const std::string mail = engine::AppInfo::LastOpenedURL();
    EXPECT_THAT(mail, ::testing::StartsWith("mailto:" + Config::SUPPORT_MAIL_ADDRESS +
                                            "?subject=Session%20ID%3A%20"));
    EXPECT_THAT(mail, ::testing::EndsWith("%20&body="));
    // The whole link is the last argument, so it was not split on the way.
    EXPECT_EQ(launched[0].back(), mail);
    lobby.Tap(page.PrivacyButton());
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[1].back(), Config::PRIVACY_POLICY_URL);
    EXPECT_TRUE(channels.Kept("Test: Button Privacy Clicked."));
    lobby.Tap(page.ProgressButton());
    // The count stays at 2: this button only writes its log line and opens nothing.
    EXPECT_EQ(launched.size(), 2u);
    EXPECT_TRUE(channels.Kept("Test: Button Progress Clicked."));
}

}  // namespace
}  // namespace lobbytest
