/*
 * Records haptic calls as events instead of vibrating, and also turns preset names and clip JSON
 * into typed values. Each call that passes its checks goes to _events, and to the event log as
 * well. Initialize has to succeed before presets, clips and Stop are recorded, while patterns ask
 * the simulation directly. A clip on a device without advanced support is passed on to PlayPreset
 * with the fallback.
 */
#include "engine/platform/Haptics.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Console.h"
#include "engine/core/EventLog.h"
#include "engine/platform/Simulation.h"

namespace engine {

const char* HapticsPresetName(HapticsPreset preset) {
    switch (preset) {
        case HapticsPreset::None:
            return "None";
        case HapticsPreset::Selection:
            return "Selection";
        case HapticsPreset::Success:
            return "Success";
        case HapticsPreset::Warning:
            return "Warning";
        case HapticsPreset::Failure:
            return "Failure";
        case HapticsPreset::LightImpact:
            return "LightImpact";
        case HapticsPreset::MediumImpact:
            return "MediumImpact";
        case HapticsPreset::HeavyImpact:
            return "HeavyImpact";
        case HapticsPreset::RigidImpact:
            return "RigidImpact";
        case HapticsPreset::SoftImpact:
            return "SoftImpact";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "None";
}

// Tries each enum value from None (-1) to SoftImpact (8) against its name, so the two functions
// share one table. This relies on the values having no gaps and SoftImpact staying last. The match
// is exact, including case.
std::optional<HapticsPreset> ParseHapticsPreset(const std::string& name) {
    for (int i = -1; i <= static_cast<int>(HapticsPreset::SoftImpact); ++i)
        if (name == HapticsPresetName(static_cast<HapticsPreset>(i)))
            return static_cast<HapticsPreset>(i);
    return std::nullopt;
}

std::optional<HapticClip> HapticClip::FromJson(const std::string& name, const std::string& json,
                                               std::string* error) {
    // With exceptions turned off, malformed text gives a discarded value, which the object check
    // below refuses.
    auto j = nlohmann::json::parse(json, nullptr, false);
    auto fail = [&](const std::string& why) -> std::optional<HapticClip> {
        if (error)
            *error = "haptic clip '" + name + "': " + why;
        return std::nullopt;
    };
    if (!j.is_object() || !j.contains("times") || !j["times"].is_array())
        return fail("no list of times");
    HapticClip clip;
    clip.name = name;
    for (auto& t : j["times"]) {
        // A float from a number beyond its range is undefined: such a clip is refused.
        if (!t.is_number() || !(std::fabs(t.get<double>()) <= std::numeric_limits<float>::max()))
            return fail("a time is not a number");
        clip.times.push_back(t.get<float>());
    }
    // Amplitudes are optional, but when given there must be one for each time. Without them every
    // point gets full strength: three times give 1, 1, 1.
    if (j.contains("amplitudes")) {
        if (!j["amplitudes"].is_array() || j["amplitudes"].size() != clip.times.size())
            return fail("the amplitudes do not match the times");
        for (auto& a : j["amplitudes"]) {
            if (!a.is_number() || !(std::fabs(a.get<double>()) <= std::numeric_limits<float>::max()))
                return fail("an amplitude is not a number");
            clip.amplitudes.push_back(a.get<float>());
        }
    } else {
        clip.amplitudes.assign(clip.times.size(), 1.0f);
    }
    // Equal neighbours are allowed: 0, 0.5, 0.5 passes, while 0, 0.5, 0.4 is refused. An empty
    // list or a single time passes without a comparison.
    for (std::size_t i = 1; i < clip.times.size(); ++i)
        if (clip.times[i] < clip.times[i - 1])
            return fail("the times are not ascending");
    return clip;
}

bool RecordingHaptics::Initialize() {
    // Any simulated fault counts as a device without haptics, a hang included, since this call has
    // no later answer to wait for.
    _initialized = Simulation::FaultOf(simulated::Haptics) == SimulatedFault::None;
    return _initialized;
}

bool RecordingHaptics::DeviceMeetsAdvancedRequirements() const {
    return _initialized && _advanced;
}

bool RecordingHaptics::SystemSupportsHaptics() const {
    // Asks the simulation afresh instead of reading _initialized, so the answer is available
    // before Initialize.
    return Simulation::FaultOf(simulated::Haptics) == SimulatedFault::None;
}

bool RecordingHaptics::Playable() const {
    return _enabled && _initialized;
}

void RecordingHaptics::PlayPreset(HapticsPreset preset) {
    // None is dropped here, so a fallback of None makes clips silent on a basic device.
    if (!Playable() || preset == HapticsPreset::None)
        return;
    _events.push_back({Event::Kind::Preset, preset, {}, {}});
    EventLog::Add("haptic", {{"preset", std::string(HapticsPresetName(preset))}});
    Console::Debug(std::string("[Haptics] Preset ") + HapticsPresetName(preset));
}

void RecordingHaptics::PlayClip(const HapticClip& clip) {
    if (!Playable())
        return;
    // The record then shows a Preset event and no trace of the clip's name. PlayPreset does its
    // own checks and logging.
    if (!_advanced) {
        PlayPreset(_fallback);
        return;
    }
    // Only the times go into the event; the amplitudes are not recorded.
    _events.push_back({Event::Kind::Clip, HapticsPreset::None, clip.name, clip.times});
    EventLog::Add("haptic", {{"clip", clip.name}, {"points", static_cast<long long>(clip.times.size())}});
    Console::Debug("[Haptics] Clip " + clip.name + " (" + std::to_string(clip.times.size()) + " points)");
}

void RecordingHaptics::PlayMaximumAmplitudePattern(const std::vector<float>& timePoints) {
    // Playable is not used here: a pattern needs the switch on and no simulated fault, but no
    // earlier Initialize.
    if (!_enabled || !SystemSupportsHaptics())
        return;
    _events.push_back({Event::Kind::Pattern, HapticsPreset::None, {}, timePoints});
    EventLog::Add("haptic", {{"pattern", static_cast<long long>(timePoints.size())}});
    Console::Debug("[Haptics] Pattern of " + std::to_string(timePoints.size()) + " points");
}

void RecordingHaptics::Stop() {
    // The enabled switch is not asked, so a stop still goes through after haptics were turned off.
    if (!_initialized)
        return;
    _events.push_back({Event::Kind::Stop, HapticsPreset::None, {}, {}});
    EventLog::Add("haptic-stop");
}

}  // namespace engine
