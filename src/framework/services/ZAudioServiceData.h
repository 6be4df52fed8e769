#pragma once
// The authored records the audio service is set up from: clips, and the groups they play in.
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}  // namespace engine

namespace framework {

// One playable sound; it is played by the asset's own name.
struct ZAudioClipData {
    std::string Name;
    std::shared_ptr<engine::AudioClip> AudioClip;
    bool Loop = false;
    bool PlayOnAwake = false;
};

// Clips that feed one mixer group and are switched on and off together.
struct ZAudioClipGroupData {
    std::string Name;           // the mixer group, as the mixer finds it
    std::string SettingsName;   // preferences key of the on/off setting (groups may share one)
    std::string ParameterName;  // the mixer's exposed volume of the group
    float Volume = 0;           // that parameter while the group is on, in decibels
    std::vector<std::shared_ptr<const ZAudioClipData>> AudioClipDataList;
};

}  // namespace framework
