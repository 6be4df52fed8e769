// The vibration feedback: the stored setting, the presets the library plays, the booster and
// special-tile clips and their fallback patterns.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Simulation.h"
#include "services/assets/GroupAssetSource.h"
#include "services/haptics/HapticService.h"

namespace app_testing {
namespace {

using app::HapticPreset;
using Kind = engine::RecordingHaptics::Event::Kind;

// The asset groups as far as the haptic clips go: the clips it holds, and every request it gets.
class ClipSource : public app::IGroupAssetSource {
public:
    // The request is noted before any check, so a refused or unknown clip still shows up in
    // requests, and tests can count loads as well as plays. The main key is only recorded, never
    // checked: a clip is found by its name under any key.
    engine::AssetPtr GetGroupAsset(engine::AssetKind kind, const std::string& assetName,
                                   const std::string& mainKey, const std::string& typeName) override {
        requests.push_back(mainKey + "/" + assetName);
        if (kind != engine::AssetKind::ScriptableObject || typeName != "HapticClip")
            return nullptr;
        // Each hit builds a new asset, so nothing is cached here and a repeated load shows as a
        // repeated request. The clip's three times are the 3 points the clip case below expects.
        for (const auto& c : clips)
            if (c == assetName)
                return std::make_shared<engine::ScriptableAsset>(
                    assetName, mainKey, "HapticClip", R"({"times": [0, 0.5, 1], "amplitudes": [1, 0.5, 1]})");
        return nullptr;
    }
    std::vector<std::string> clips;
    std::vector<std::string> requests;
};

// Each test gets an empty in-memory preference store and the clip source in place of the asset
// groups. The service is not made in SetUp but by Begin, so a test can first store a setting, add
// clips or switch on a simulated failure.
class HapticServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::Simulation::Reset();
        prefs = engine::PreferencesStore::OpenInMemory();
        engine::Preferences::Use(prefs.get());
        app::GroupAssetSource::SetOverride(&source);
    }
    // The globals let go of source and prefs here, while both members still exist; they are
    // destroyed only after TearDown has returned.
    void TearDown() override {
        app::GroupAssetSource::SetOverride(nullptr);
        engine::Preferences::Use(nullptr);
        engine::Simulation::Reset();
    }
    // Makes a fresh recorder and a fresh service on it, so events() holds only what was played
    // since the last Begin. The stored preferences and source.requests carry over from one call to
    // the next. References taken from the earlier library or service are dead afterwards.
    app::HapticService& Begin(bool advanced = true) {
        library = std::make_unique<engine::RecordingHaptics>(advanced);
        service = std::make_unique<app::HapticService>(library.get());
        service->Build();
        service->Begin();
        return *service;
    }

    std::unique_ptr<engine::PreferencesStore> prefs;
    ClipSource source;
    std::unique_ptr<engine::RecordingHaptics> library;
    // Declared after library, so it is destroyed before the recorder whose raw pointer it was
    // given.
    std::unique_ptr<app::HapticService> service;
};

TEST_F(HapticServiceTest, TheSettingStartsOnAndTogglesBetweenOneAndZero) {
    Begin();
    // On is the default for a missing key, and beginning the service does not write it.
    EXPECT_FALSE(prefs->HasKey("Vibrate"));
    EXPECT_TRUE(service->HapticSetting());
    EXPECT_TRUE(library->isEnabled());

    service->ToggleHaptic();
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs->GetInt("Vibrate", -1), 0);
    EXPECT_FALSE(service->HapticSetting());
    EXPECT_FALSE(library->isEnabled());

    service->ToggleHaptic();
    EXPECT_EQ(prefs->GetInt("Vibrate", -1), 1);
    EXPECT_TRUE(library->isEnabled());

    // Any stored value but 1 is off, and a service begun later reads it.
    engine::Preferences::SetInt("Vibrate", 7);
    Begin();
    EXPECT_FALSE(service->HapticSetting());
    EXPECT_FALSE(library->isEnabled());
}

// The setting is stored before Begin, so the service starts switched off. StormBooster has a clip
// here and ArrowSpecialTiles has none, so both the clip and the pattern path would have something
// to play if the setting were ignored.
TEST_F(HapticServiceTest, VibrateOffSilencesEveryRequest) {
    engine::Preferences::SetInt("Vibrate", 0);
    source.clips = {"HapticClip_StormBooster"};
    Begin();
    service->PlayHaptic(HapticPreset::SoftImpact);
    service->PlayHaptic(HapticPreset::None);
    service->PlayAdvancedHaptic(HapticPreset::StormBooster);
    service->PlayAdvancedHaptic(HapticPreset::ArrowSpecialTiles);
    EXPECT_TRUE(library->events().empty());
    EXPECT_TRUE(source.requests.empty()) << "no clip is even loaded";
}

TEST_F(HapticServiceTest, EachRequestPlaysItsPresetClipOrPattern) {
    struct Case {
        const char* what;
        // Chooses the method under test: PlayAdvancedHaptic when true, PlayHaptic when false.
        bool advanced;
        HapticPreset preset;
        // An empty list means the request must record no event at all.
        std::vector<Kind> played;
        // Stays None for clips and patterns, whose events name no library preset.
        engine::HapticsPreset libraryPreset = engine::HapticsPreset::None;
        std::size_t points = 0;
    };
    const Case cases[] = {
        {"None plays medium impact once",
         false,
         HapticPreset::None,
         {Kind::Preset},
         engine::HapticsPreset::MediumImpact},
        {"a library preset by its name",
         false,
         HapticPreset::SoftImpact,
         {Kind::Preset},
         engine::HapticsPreset::SoftImpact},
        {"a booster preset is no simple preset", false, HapticPreset::StormBooster, {}},
        {"the booster clip", true, HapticPreset::StormBooster, {Kind::Clip}, engine::HapticsPreset::None, 3},
        {"a special tile without a clip: its pattern",
         true,
         HapticPreset::BombSpecialTiles,
         {Kind::Pattern},
         engine::HapticsPreset::None,
         8},
        {"another booster without a clip: its pattern",
         true,
         HapticPreset::TNTExplosionBooster,
         {Kind::Pattern},
         engine::HapticsPreset::None,
         5},
        {"a library preset has no pattern", true, HapticPreset::SoftImpact, {}},
    };
    // Only this clip exists, so the other advanced rows must find their way to a pattern or to
    // nothing.
    source.clips = {"HapticClip_StormBooster"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new recorder for each row, so that events[0] belongs to this row alone.
        Begin();
        if (c.advanced)
            service->PlayAdvancedHaptic(c.preset);
        else
            service->PlayHaptic(c.preset);
        const auto& events = library->events();
        ASSERT_EQ(events.size(), c.played.size());
        // The sizes are equal here, so this row expected silence and there is no events[0] to look
        // at.
        if (events.empty())
            continue;
        EXPECT_EQ(events[0].kind, c.played[0]);
        EXPECT_EQ(events[0].preset, c.libraryPreset);
        EXPECT_EQ(events[0].points.size(), c.points);
        if (events[0].kind == Kind::Clip) {
            EXPECT_EQ(events[0].clip, "HapticClip_StormBooster");
            EXPECT_EQ(library->fallbackPreset(), engine::HapticsPreset::MediumImpact);
        }
    }
    // The TNT row ended in a pattern, but only after its clip was asked for. The requests of all
    // rows are still in the list, because Begin does not clear it.
    EXPECT_NE(std::find(source.requests.begin(), source.requests.end(),
                        "Remote_Common/HapticClip_TNTExplosionBooster"),
              source.requests.end());
}

TEST_F(HapticServiceTest, EveryFallbackPatternReachesTheLibraryUnchanged) {
    // Preset, number of time points, last time point.
    const std::tuple<HapticPreset, std::size_t, float> table[] = {
        {HapticPreset::ArsenalCannonFireBooster, 3, 0.2f},
        {HapticPreset::BombExplosionBooster, 6, 0.2f},
        {HapticPreset::BuffaloRushBooster, 11, 1.792f},
        {HapticPreset::DiceKingBooster, 14, 2.5f},
        {HapticPreset::DuckSlideBooster, 8, 1.0f},
        {HapticPreset::FantasyFourRocketLaunchBooster, 8, 0.346f},
        {HapticPreset::FirecrackersExplosionBooster, 3, 0.15f},
        {HapticPreset::KrakenMoveOctopusArmBooster, 13, 1.875f},
        {HapticPreset::PaintBallGunFireBooster, 3, 0.084f},
        {HapticPreset::StormBooster, 24, 2.5f},
        {HapticPreset::TNTExplosionBooster, 5, 0.183f},
        {HapticPreset::ColorHazeSplashBooster, 8, 0.375f},
        {HapticPreset::ArrowSpecialTiles, 7, 0.94f},
        {HapticPreset::BombSpecialTiles, 8, 0.989f},
        {HapticPreset::ThunderSpecialTiles, 7, 0.648f},
    };
    // No clips are set, so every advanced request below falls through to its pattern.
    Begin();
    for (const auto& [preset, count, last] : table) {
        SCOPED_TRACE(static_cast<int>(preset));
        // One service plays all rows; without clearing, events()[0] would stay the first row's
        // pattern.
        library->ClearEvents();
        service->PlayAdvancedHaptic(preset);
        ASSERT_EQ(library->events().size(), 1u);
        const auto& points = library->events()[0].points;
        ASSERT_EQ(points.size(), count);
        // Exact float comparison is meant: the times are handed through without arithmetic, so the
        // last point equals the literal in the table.
        EXPECT_EQ(points.front(), 0.0f);
        EXPECT_EQ(points.back(), last);
        // Equal neighbours pass; only a time that runs backwards fails.
        EXPECT_TRUE(std::is_sorted(points.begin(), points.end()));
    }
}

// Only the latest clip is kept. Storm loads, the second Storm reuses it, Duck replaces it, and the
// last Storm has to load again: three requests for four events.
TEST_F(HapticServiceTest, AClipIsLoadedOnceWhileTheSamePresetIsAskedFor) {
    source.clips = {"HapticClip_StormBooster", "HapticClip_DuckSlideBooster"};
    Begin();
    service->PlayAdvancedHaptic(HapticPreset::StormBooster);
    service->PlayAdvancedHaptic(HapticPreset::StormBooster);
    service->PlayAdvancedHaptic(HapticPreset::DuckSlideBooster);
    service->PlayAdvancedHaptic(HapticPreset::StormBooster);
    EXPECT_EQ(source.requests, (std::vector<std::string>{"Remote_Common/HapticClip_StormBooster",
                                                         "Remote_Common/HapticClip_DuckSlideBooster",
                                                         "Remote_Common/HapticClip_StormBooster"}));
    EXPECT_EQ(library->events().size(), 4u);
}

TEST_F(HapticServiceTest, ADeviceWithoutHapticsPlaysNothingAndALesserOneTheFallbackPreset) {
    source.clips = {"HapticClip_StormBooster"};
    ASSERT_TRUE(engine::Simulation::Enable("haptics-fail"));
    // The recorder is an advanced one, so the silence below comes from the simulated failure and
    // not from a lesser device.
    Begin();
    service->PlayAdvancedHaptic(HapticPreset::StormBooster);
    service->PlayAdvancedHaptic(HapticPreset::ArrowSpecialTiles);
    service->PlayHaptic(HapticPreset::LightImpact);
    EXPECT_TRUE(library->events().empty());

    // A device short of the advanced requirements plays the clip's fallback preset.
    engine::Simulation::Reset();
    // The clip is still found and handed over, but the recorder notes a Preset event instead of a
    // Clip.
    Begin(false);
    service->PlayAdvancedHaptic(HapticPreset::StormBooster);
    ASSERT_EQ(library->events().size(), 1u);
    EXPECT_EQ(library->events()[0].kind, Kind::Preset);
    EXPECT_EQ(library->events()[0].preset, engine::HapticsPreset::MediumImpact);
}

}  // namespace
}  // namespace app_testing
