/*
 * Plays vibration feedback through the haptics library and keeps the player's on/off setting in
 * the preferences. Simple requests are translated to library presets by name. Advanced requests
 * load an authored clip, keep the last one in a one-entry cache, and fall back to a table of time
 * points when no clip can be played. OnBegin must run before advanced requests, because it fills
 * that table. The library pointer may be null, in which case the setting and the logs still work.
 */
#include "services/haptics/HapticService.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/platform/Preferences.h"
#include "framework/data/EnumCodec.h"
#include "framework/log/ZLogger.h"
#include "services/assets/GroupAssetSource.h"

namespace app {

namespace {
constexpr const char* kTypeName = "HapticService";
constexpr const char* kChannel = "ServiceLog";
constexpr const char* kClipGroup = "Remote_Common";

std::string Name(HapticPreset preset) {
    return framework::EnumCodec::NameOrNumber(preset);
}
const char* TrueFalse(bool v) {
    return v ? "True" : "False";
}
std::string SettingKey() {
    return framework::EnumCodec::NameOrNumber(HapticType::Vibrate);
}
}  // namespace

bool HapticService::HapticSetting() const {
    // Any stored value other than 1 counts as off.
    return engine::Preferences::GetInt(SettingKey(), 1) == 1;
}

// Writes the preference only. The library learns of the change in RefreshHapticSetting, which
// ToggleHaptic calls after this.
void HapticService::SetHapticSetting(bool on) {
    engine::Preferences::SetInt(SettingKey(), on ? 1 : 0);
}

void HapticService::BuildFallBackPatterns() {
    using P = HapticPreset;
    // Each list starts at 0 and rises. Every booster and special tile has an entry, and the
    // assignment replaces the whole table, so beginning again adds no duplicates. The rows do not
    // follow the enum's order, which is why lookups compare presets instead of indexing.
    _kvpHapticPresetFallBackPattern = {
        {P::ArsenalCannonFireBooster, {0, 0.1f, 0.2f}},
        {P::BombExplosionBooster, {0, 0.029f, 0.078f, 0.134f, 0.175f, 0.2f}},
        {P::BuffaloRushBooster,
         {0, 0.124f, 0.253f, 0.408f, 0.565f, 0.758f, 0.935f, 1.108f, 1.282f, 1.508f, 1.792f}},
        {P::DuckSlideBooster, {0, 0.098f, 0.244f, 0.384f, 0.665f, 0.814f, 0.94f, 1.0f}},
        {P::FantasyFourRocketLaunchBooster, {0, 0.02f, 0.06f, 0.107f, 0.153f, 0.202f, 0.252f, 0.346f}},
        {P::FirecrackersExplosionBooster, {0, 0.05f, 0.15f}},
        {P::KrakenMoveOctopusArmBooster,
         {0, 0.235f, 0.494f, 0.76f, 1.086f, 1.276f, 1.392f, 1.487f, 1.58f, 1.667f, 1.748f, 1.799f, 1.875f}},
        {P::DiceKingBooster,
         {0, 0.087f, 0.286f, 0.475f, 0.654f, 0.819f, 1.001f, 1.125f, 1.4f, 1.656f, 1.909f, 2.081f, 2.277f,
          2.5f}},
        {P::ColorHazeSplashBooster, {0, 0.054f, 0.094f, 0.136f, 0.181f, 0.235f, 0.305f, 0.375f}},
        {P::PaintBallGunFireBooster, {0, 0.045f, 0.084f}},
        {P::StormBooster,
         {0,      0.032f, 0.095f, 0.174f, 0.257f, 0.33f,  0.418f, 0.525f, 0.594f, 0.645f, 0.71f,  0.767f,
          0.819f, 0.876f, 0.933f, 0.996f, 1.0f,   1.207f, 1.307f, 1.384f, 1.5f,   1.908f, 2.253f, 2.5f}},
        {P::TNTExplosionBooster, {0, 0.041f, 0.085f, 0.149f, 0.183f}},
        {P::ArrowSpecialTiles, {0, 0.039f, 0.095f, 0.198f, 0.484f, 0.776f, 0.94f}},
        {P::BombSpecialTiles, {0, 0.101f, 0.191f, 0.319f, 0.587f, 0.78f, 0.893f, 0.989f}},
        {P::ThunderSpecialTiles, {0, 0.094f, 0.178f, 0.311f, 0.417f, 0.55f, 0.648f}},
    };
}

// The pointer leads into the table and is valid only until the table is built again.
const std::vector<float>* HapticService::FallBackPattern(HapticPreset preset) const {
    for (const auto& [p, points] : _kvpHapticPresetFallBackPattern)
        if (p == preset)
            return &points;
    return nullptr;
}

void HapticService::OnBegin() {
    if (_haptics)
        _haptics->Initialize();
    // Forgetting the cached clip makes the first advanced request after a begin load its asset
    // afresh.
    _cachePlayedHapticPresetType = HapticPreset::None;
    _cachePlayedHapticClip.reset();
    BuildFallBackPatterns();
    RefreshHapticSetting();
}

void HapticService::RefreshHapticSetting() {
    const bool on = HapticSetting();
    framework::ZLogger::Log(std::string(kTypeName) + (on ? ": SetHapticOn" : ": SetHapticOff"), kChannel);
    if (_haptics) {
        _haptics->SetEnabled(on);
        _haptics->Initialize();
    }
}

void HapticService::PlayHaptic(HapticPreset hapticPreset) {
    if (!HapticSetting())
        return;
    // A format string held in a variable needs fmt::runtime, as fmt otherwise checks it at compile
    // time. With None it gives "HapticService: PlayHaptic: HapticPreset: None - PresetType:
    // MediumImpact".
    const std::string line = "{0}: PlayHaptic: HapticPreset: {1} - PresetType: {2}";
    if (hapticPreset == HapticPreset::None) {
        if (_haptics)
            _haptics->PlayPreset(engine::HapticsPreset::MediumImpact);
        framework::ZLogger::Log(fmt::format(fmt::runtime(line), kTypeName, "None", "MediumImpact"), kChannel);
    }
    // The match goes by name, so the two enums' numbers need not agree. A name the library does
    // not know ends the call with nothing played or logged.
    const std::optional<engine::HapticsPreset> library = engine::ParseHapticsPreset(Name(hapticPreset));
    if (!library)
        return;
    if (_haptics)
        _haptics->PlayPreset(*library);
    framework::ZLogger::Log(
        fmt::format(fmt::runtime(line), kTypeName, Name(hapticPreset), engine::HapticsPresetName(*library)),
        kChannel);
}

void HapticService::PlayAdvancedHaptic(HapticPreset presetType) {
    if (!HapticSetting())
        return;
    if (_haptics && _haptics->Initialize()) {
        // Two TNTExplosionBooster requests in a row load the clip once, but a StormBooster between
        // them forces a new load. The null test makes a preset whose load failed try again next
        // time.
        if (presetType != _cachePlayedHapticPresetType || !_cachePlayedHapticClip) {
            const std::string clipName = "HapticClip_" + Name(presetType);
            _cachePlayedHapticPresetType = presetType;
            // Dropped before loading, so that a failed load cannot leave the previous preset's
            // clip to be played under the new one.
            _cachePlayedHapticClip.reset();
            auto asset = GroupAssetSource::GetScriptableObject(clipName, kClipGroup, "HapticClip");
            if (asset) {
                std::string why;
                if (auto clip = engine::HapticClip::FromJson(clipName, asset->json(), &why))
                    _cachePlayedHapticClip = std::make_shared<const engine::HapticClip>(std::move(*clip));
                else
                    engine::Console::Warning(why);
            }
        }
        engine::Console::Log(fmt::format(
            "-Entered Init -PlayAdvancedHaptic required Advanced > {0} -CachePlayedHapticClip is null => {1}",
            TrueFalse(_haptics->DeviceMeetsAdvancedRequirements()), TrueFalse(!_cachePlayedHapticClip)));
        if (_cachePlayedHapticClip) {
            _haptics->SetFallbackPreset(engine::HapticsPreset::MediumImpact);
            _haptics->PlayClip(*_cachePlayedHapticClip);
            return;
        }
    }
    // Reached when the library did not initialize or no clip could be loaded. Library presets have
    // no pattern, so for them nothing plays here.
    if (_haptics && _haptics->SystemSupportsHaptics())
        if (const std::vector<float>* points = FallBackPattern(presetType))
            _haptics->PlayMaximumAmplitudePattern(*points);
}

void HapticService::ToggleHaptic() {
    framework::ZLogger::Log(std::string(kTypeName) + ": ToggleHaptic", kChannel);
    // The new value is stored first because RefreshHapticSetting reads it back. With nothing
    // stored, the setting reads as on, 0 is written and the library is disabled.
    SetHapticSetting(!HapticSetting());
    RefreshHapticSetting();
}

// Plays MediumImpact, while PlayHaptic with Selection asks the library for the preset of that
// name.
void HapticService::PlaySelectionHaptic() {
    framework::ZLogger::Log(std::string(kTypeName) + ": Play: Selection", kChannel);
    if (_haptics)
        _haptics->PlayPreset(engine::HapticsPreset::MediumImpact);
}

void HapticService::PlaySuccessHaptic() {
    framework::ZLogger::Log(std::string(kTypeName) + ": Play: Success", kChannel);
    if (_haptics)
        _haptics->PlayPreset(engine::HapticsPreset::Success);
}

void HapticService::PlayWarningHaptic() {
    framework::ZLogger::Log(std::string(kTypeName) + ": Play: Warning", kChannel);
    if (_haptics)
        _haptics->PlayPreset(engine::HapticsPreset::Warning);
}

void HapticService::PlayFailureHaptic() {
    framework::ZLogger::Log(std::string(kTypeName) + ": Play: Failure", kChannel);
    if (_haptics)
        _haptics->PlayPreset(engine::HapticsPreset::Failure);
}

}  // namespace app
