// The settings the start reads before anything runs: the application configuration, the product
// settings (never echoed back, even when broken) and the installation id.
#include <gmock/gmock.h>

#include <regex>

#include "engine/platform/Preferences.h"
#include "services/config/AppConfig.h"
#include "services/config/AppDataStore.h"
#include "services/config/ProductSettings.h"
#include "support/engine/TempDir.h"

namespace app_testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(AppConfigTest, ThePackagedConfigurationReadsAndBrokenOnesAreRefusedByMember) {
    std::string error;
    // Only loading is checked for the shipped file, so its values may change without touching this
    // test.
    auto packaged = app::AppConfig::Load(app::AppConfig::PackagedPath(), &error);
    ASSERT_NE(packaged, nullptr) << error;

    // One environment is given as a number and the other by name, which shows that both spellings
    // are read: 1 becomes Test and "Sandbox" becomes Sandbox.
    auto config = app::AppConfig::Parse(
        R"({"DebugPanelEnable": true, "SessionRecorderEnable": false, "AnalyticsEnable": false,
            "GameServicesEnvironment": 1, "AttributionEnvironment": "Sandbox"})",
        "test", &error);
    ASSERT_NE(config, nullptr) << error;
    EXPECT_TRUE(config->DebugPanelEnable);
    EXPECT_FALSE(config->AnalyticsEnable);
    EXPECT_EQ(config->GameServicesEnvironment, app::GameServicesEnvironment::Test);
    EXPECT_EQ(config->AttributionEnvironment, app::AttributionEnvironment::Sandbox);

    // Three valid members without braces, so that a case can append further members and fail on
    // those alone.
    const std::string good =
        R"("DebugPanelEnable": false, "SessionRecorderEnable": false, "AnalyticsEnable": true)";
    struct Case {
        std::string text;
        const char* complaint;
    };
    // The cases go from text that is no object at all, through missing members, to members with a
    // wrong value. "[1]" is valid JSON and still refused, because the top level must be an object.
    for (const Case& c :
         {Case{"", "not a JSON object"}, Case{"[1]", "not a JSON object"},
          Case{R"({"SessionRecorderEnable": false})", "\"DebugPanelEnable\""},
          Case{"{" + good + R"(, "AttributionEnvironment": "Sandbox"})", "\"GameServicesEnvironment\""},
          Case{"{" + good + R"(, "GameServicesEnvironment": "Staging", "AttributionEnvironment": 0})",
               "\"GameServicesEnvironment\" must be \"Production\" or \"Test\""},
          Case{R"({"DebugPanelEnable": "yes"})", "\"DebugPanelEnable\" must be true or false"}}) {
        // Without this, the message of the previous case could satisfy the checks of the next one.
        error.clear();
        EXPECT_EQ(app::AppConfig::Parse(c.text, "AppConfig.json", &error), nullptr) << c.text;
        EXPECT_THAT(error, HasSubstr(c.complaint)) << c.text;
        // The name passed in beside the text has to appear in the complaint, so a reader knows
        // which source was refused.
        EXPECT_THAT(error, HasSubstr("AppConfig.json"));
    }
    EXPECT_EQ(app::AppConfig::Load("/nonexistent/AppConfig.json", &error), nullptr);
    EXPECT_THAT(error, HasSubstr("missing"));
}

// Unlike the application configuration, members may be left out here and even the file may be
// absent; a value that is present but malformed fails the whole parse.
TEST(ProductSettingsTest, ValuesOfTheRightShapeAreTakenAndWrongOnesAreNamedButNeverQuoted) {
    std::string error;
    auto settings = app::ProductSettings::Parse(
        R"({"SessionRecorderApiKey": "0123456789abcdef0123456789abcdef01234567", "SocialAppId": "12345"})",
        "p", &error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->SessionRecorderApiKey, "0123456789abcdef0123456789abcdef01234567");
    EXPECT_EQ(settings->SocialAppId, "12345");
    EXPECT_TRUE(settings->AttributionAppToken.empty()) << "a member left out leaves that SDK unconfigured";

    struct Case {
        const char* member;
        const char* value;
    };
    // Each value misses its shape in a different way. The first is the accepted key from above
    // with some letters in capitals, and the last mixes letters into a number.
    for (Case c : {Case{"SessionRecorderApiKey", "0123456789ABCDEF0123456789abcdef01234567"},
                   Case{"AttributionAppToken", "secret-token"},
                   Case{"PushAppId", "1b4e28ba2fa111d2883f0016d3cca427"}, Case{"SocialAppId", "12ab45"}}) {
        error.clear();
        const std::string text = std::string("{\"") + c.member + "\": \"" + c.value + "\"}";
        EXPECT_FALSE(app::ProductSettings::Parse(text, "p", &error)) << c.member;
        // The two checks belong together: the message names the member to correct, yet does not
        // contain the value.
        EXPECT_THAT(error, HasSubstr(c.member));
        EXPECT_THAT(error, Not(HasSubstr(c.value)));
    }
    // Text that is not JSON is not quoted back either (the parser's own message would).
    error.clear();
    // The string is never closed, so the parser fails in the middle of the value.
    EXPECT_FALSE(app::ProductSettings::Parse(R"({"PushAppId": "top-secret)", "p", &error));
    EXPECT_THAT(error, Not(HasSubstr("top-secret")));

    testing_support::TempDir dir;
    // An absent file yields settings with empty members, not a failure.
    auto missing = app::ProductSettings::Load(dir / "none.json", &error);
    ASSERT_TRUE(missing) << "no file: the stand-ins run unconfigured";
    EXPECT_TRUE(missing->PushAppId.empty());
    // A path that exists but cannot be read as a file is an error, so it is not mistaken for an
    // absent one.
    EXPECT_FALSE(app::ProductSettings::Load(dir.path().string(), &error))
        << "a folder is not a settings file";
}

TEST(AppDataStoreTest, TheInstallationIdIsMadeOnceStoredAndThenTheSameOnEveryRead) {
    // The store starts empty, so the first read has to create the id.
    auto prefs = engine::PreferencesStore::OpenInMemory();
    engine::Preferences::Use(prefs.get());
    const std::string first = app::AppDataStore::MasterId();
    // The match covers the whole string: lowercase hex digits in groups of 8, 4, 4, 4 and 12.
    EXPECT_TRUE(
        std::regex_match(first, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << first;
    EXPECT_EQ(app::AppDataStore::MasterId(), first);
    // The id lies in the preferences exactly as it was returned.
    EXPECT_EQ(prefs->GetString("MasterId"), first);

    // Another installation gets another id.
    auto other = engine::PreferencesStore::OpenInMemory();
    // Swapping the store stands for a new installation. A different id also shows that the first
    // one is not remembered outside the preferences.
    engine::Preferences::Use(other.get());
    EXPECT_NE(app::AppDataStore::MasterId(), first);
    // Detaches the store before both local stores are destroyed.
    engine::Preferences::Use(nullptr);
}

}  // namespace
}  // namespace app_testing
