#pragma once
// The haptics library: preset impacts, authored clips with a fallback preset, maximum-amplitude
// patterns from time points, and the device's capability. A desktop cannot vibrate: the local stand-in
// records every call (tests read them) and writes it to the console at debug level.
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class HapticsPreset {
    None = -1,
    Selection = 0,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};
const char* HapticsPresetName(HapticsPreset preset);
std::optional<HapticsPreset> ParseHapticsPreset(const std::string& name);

// An authored haptic clip: amplitude (0..1) at time points (seconds).
struct HapticClip {
    std::string name;
    std::vector<float> times;
    std::vector<float> amplitudes;
    // Reads the JSON content of a "HapticClip" data asset ({"times": [...], "amplitudes": [...]}).
    static std::optional<HapticClip> FromJson(const std::string& name, const std::string& json,
                                              std::string* error = nullptr);
};

class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual bool Initialize() = 0;  // false when the device has no haptics
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
    virtual void PlayPreset(HapticsPreset preset) = 0;
    virtual bool DeviceMeetsAdvancedRequirements() const = 0;
    virtual bool SystemSupportsHaptics() const = 0;
    virtual void SetFallbackPreset(HapticsPreset preset) = 0;
    virtual void PlayClip(const HapticClip& clip) = 0;
    virtual void PlayMaximumAmplitudePattern(const std::vector<float>& timePoints) = 0;
    virtual void Stop() = 0;
};

class RecordingHaptics final : public IHaptics {
public:
    struct Event {
        enum class Kind { Preset, Clip, Pattern, Stop } kind;
        HapticsPreset preset = HapticsPreset::None;
        std::string clip;
        std::vector<float> points;
    };
    explicit RecordingHaptics(bool advanced = true) : _advanced(advanced) {}

    bool Initialize() override;
    void SetEnabled(bool enabled) override { _enabled = enabled; }
    bool isEnabled() const override { return _enabled; }
    void PlayPreset(HapticsPreset preset) override;
    bool DeviceMeetsAdvancedRequirements() const override;
    bool SystemSupportsHaptics() const override;
    void SetFallbackPreset(HapticsPreset preset) override { _fallback = preset; }
    void PlayClip(const HapticClip& clip) override;
    void PlayMaximumAmplitudePattern(const std::vector<float>& timePoints) override;
    void Stop() override;

    HapticsPreset fallbackPreset() const { return _fallback; }
    const std::vector<Event>& events() const { return _events; }
    void ClearEvents() { _events.clear(); }

private:
    bool Playable() const;
    bool _advanced;
    bool _initialized = false;
    bool _enabled = true;
    HapticsPreset _fallback = HapticsPreset::MediumImpact;
    std::vector<Event> _events;
};

}  // namespace engine
