/*
 * Plays presets, clips and patterns on RecordingHaptics, which keeps a list of what would have
 * been felt, and checks clip parsing. Nothing is recorded before Initialize succeeds or while
 * disabled, and device support decides whether a clip plays as itself.
 */
#include "engine/platform/Haptics.h"

#include <gtest/gtest.h>

#include "engine/platform/Simulation.h"

using namespace engine;

namespace {

using Kind = RecordingHaptics::Event::Kind;

TEST(HapticsTest, RecordsWhatWouldPlayAndNothingWhileDisabled) {
    Simulation::Reset();
    RecordingHaptics h;
    h.PlayPreset(HapticsPreset::SoftImpact);  // not initialised yet
    EXPECT_TRUE(h.events().empty());
    ASSERT_TRUE(h.Initialize());
    h.PlayPreset(HapticsPreset::SoftImpact);
    h.PlayPreset(HapticsPreset::None);  // the library plays nothing for None
    auto clip =
        HapticClip::FromJson("HapticClip_StormBooster", R"({"times":[0,0.1,0.25],"amplitudes":[1,0.5,0.2]})");
    ASSERT_TRUE(clip);
    h.PlayClip(*clip);
    h.PlayMaximumAmplitudePattern({0, 0.1f, 0.2f});
    h.SetEnabled(false);
    h.PlayPreset(HapticsPreset::HeavyImpact);
    h.PlayMaximumAmplitudePattern({0});
    // Of the seven calls only three count: the first came before Initialize, None is silent, and
    // the last two came while disabled.
    ASSERT_EQ(h.events().size(), 3u);
    EXPECT_EQ(h.events()[0].kind, Kind::Preset);
    EXPECT_EQ(h.events()[0].preset, HapticsPreset::SoftImpact);
    EXPECT_EQ(h.events()[1].kind, Kind::Clip);
    EXPECT_EQ(h.events()[1].clip, "HapticClip_StormBooster");
    EXPECT_EQ(h.events()[2].kind, Kind::Pattern);
    EXPECT_EQ(h.events()[2].points.size(), 3u);

    // A device below the advanced requirements plays a clip as its fallback preset.
    RecordingHaptics basic(false);
    basic.Initialize();
    basic.SetFallbackPreset(HapticsPreset::MediumImpact);
    EXPECT_FALSE(basic.DeviceMeetsAdvancedRequirements());
    basic.PlayClip(*clip);
    ASSERT_EQ(basic.events().size(), 1u);
    EXPECT_EQ(basic.events()[0].preset, HapticsPreset::MediumImpact);

    // Without haptics on the system nothing plays at all.
    ASSERT_TRUE(Simulation::Enable("haptics-fail"));
    // The switch is on before Initialize, whose failure leaves the object usable: later calls are
    // ignored.
    RecordingHaptics none;
    EXPECT_FALSE(none.Initialize());
    EXPECT_FALSE(none.SystemSupportsHaptics());
    none.PlayPreset(HapticsPreset::SoftImpact);
    none.PlayMaximumAmplitudePattern({0, 0.1f});
    EXPECT_TRUE(none.events().empty());
    Simulation::Reset();
}

TEST(HapticsTest, ClipDataIsChecked) {
    // In turn: not an object, times not a list, a time that is not a number, times running
    // backwards, and one amplitude for two times.
    for (const char* bad : {"[]", R"({"times":"0"})", R"({"times":[0,"x"]})", R"({"times":[0.2,0.1]})",
                            R"({"times":[0,0.1],"amplitudes":[1]})"}) {
        std::string error;
        EXPECT_FALSE(HapticClip::FromJson("c", bad, &error)) << bad;
        EXPECT_NE(error.find("haptic clip 'c'"), std::string::npos);
    }
    auto plain = HapticClip::FromJson("c", R"({"times":[0,0.5]})");
    ASSERT_TRUE(plain);
    // Amplitudes may be left out; each time then gets full strength, so two times give {1, 1}.
    EXPECT_EQ(plain->amplitudes, (std::vector<float>{1, 1}));
}

}  // namespace
