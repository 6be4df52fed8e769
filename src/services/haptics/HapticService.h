#pragma once
// The game's vibration feedback: the library's simple presets by name, and for the boosters and
// special tiles an authored clip ("HapticClip_<preset>" in "Remote_Common") with a fixed pattern of
// time points as the fallback. The stored setting "Vibrate" (absent: on) silences every request.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/platform/Haptics.h"
#include "framework/core/ZService.h"
#include "services/haptics/HapticPreset.h"

namespace app {

class HapticService : public framework::ZService {
public:
    // No library: nothing plays, the setting is still kept.
    explicit HapticService(engine::IHaptics* haptics = nullptr) : _haptics(haptics) {}

    bool HapticSetting() const;
    void SetHapticSetting(bool on);

    void PlayHaptic(HapticPreset hapticPreset);
    void PlayAdvancedHaptic(HapticPreset presetType);
    void ToggleHaptic();

    // These play regardless of the setting.
    void PlaySelectionHaptic();
    void PlaySuccessHaptic();
    void PlayWarningHaptic();
    void PlayFailureHaptic();

    void Init() { OnBegin(); }

    // The fallback time points of a preset; none for the library presets.
    const std::vector<float>* FallBackPattern(HapticPreset preset) const;

protected:
    void OnBuild() override {}
    void OnBegin() override;
    void OnReBegin() override {}
    void OnEnd() override {}

private:
    void RefreshHapticSetting();
    void BuildFallBackPatterns();

    engine::IHaptics* _haptics;
    // In the table's order; looked up by preset.
    std::vector<std::pair<HapticPreset, std::vector<float>>> _kvpHapticPresetFallBackPattern;
    HapticPreset _cachePlayedHapticPresetType = HapticPreset::None;
    std::shared_ptr<const engine::HapticClip> _cachePlayedHapticClip;
};

}  // namespace app
