/*
 * Builds the mixer and the sorted sound lists, then hands both to the audio service. The mixer
 * comes first: groups are added, exposed under parameter names and passed on. Clip assets are then
 * read from an asset store, decoded through a cache that outlives the call, and matched to the
 * group table by mixer group name. If loading fails, the service still receives all the groups,
 * with empty clip lists.
 */
#include "services/audio/GameAudioSetup.h"

#include <map>
#include <memory>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Console.h"
#include "services/assets/MainKey.h"
#include "services/audio/AudioService.h"

namespace app {

namespace {

// Ties one mixer group to its settings key and its volume parameter. The group and parameter names
// must match the strings that Configure passes to AddGroup and Expose.
struct GroupSpec {
    const char* mixerGroup;
    const char* settingsName;
    const char* parameter;
    float volume;
};

// Every group plays at its full level (0 dB). The race's surroundings are raised above it only once the
// player's horse is in (the crowd greeting the finish) and come back to it when the race's sounds reset.
constexpr GroupSpec kGroups[] = {
    {"Music", AudioSettingsKey::Music, "MusicVolume", 0.0f},
    {"SFX", AudioSettingsKey::SFX, "SFXVolume", 0.0f},
    {"EnvironmentSFX", AudioSettingsKey::EnvironmetSFX, "EnvironmentSFXVolume", 0.0f}};

// Decoded once per run: a reset builds the service again over the same sounds.
std::shared_ptr<engine::AudioClip> ClipOf(const engine::AudioClipAsset& asset) {
    static std::map<std::string, std::shared_ptr<engine::AudioClip>> decoded;
    auto& clip = decoded[asset.path()];
    // A null result stays in the map as an empty entry, so a failed decode is tried again on the
    // next call for that path.
    if (!clip)
        clip = engine::AudioClip::Load(asset.name(), asset.path());
    return clip;
}

}  // namespace

void GameAudioSetup::Configure(AudioService& audio, engine::AssetStore* store) {
    auto mixer = std::make_shared<engine::AudioMixer>("GameMixer");
    mixer->Expose("MasterVolume", mixer->master());
    auto music = mixer->AddGroup("Music");
    auto sfx = mixer->AddGroup("SFX");
    // The environment group is a child of the effects group, so the effects volume also acts on
    // it.
    auto environment = mixer->AddGroup("EnvironmentSFX", sfx);
    mixer->Expose("MusicVolume", music);
    mixer->Expose("SFXVolume", sfx);
    mixer->Expose("EnvironmentSFXVolume", environment);
    audio.SetAudioMixer(mixer);
    audio.SetMasterVolume("MasterVolume", 0.0f);

    // Declared at function scope because store may point into it: it has to live until the Release
    // call below.
    std::unique_ptr<engine::AssetStore> own;
    if (!store)
        store = engine::AssetStore::Main();
    if (!store) {
        own = std::make_unique<engine::AssetStore>(engine::AssetStore::DefaultSettings());
        store = own.get();
    }
    std::string why;
    auto locations = store->LoadResourceLocations(MainKey::LocalCommon, engine::AssetKind::AudioClip, &why);
    if (!why.empty())
        engine::Console::Error("GameAudioSetup: no sounds: " + why);
    auto assets = store->LoadAssets(locations);
    std::vector<framework::ZAudioClipGroupData> groups;
    for (const GroupSpec& spec : kGroups) {
        framework::ZAudioClipGroupData group;
        group.Name = spec.mixerGroup;
        group.SettingsName = spec.settingsName;
        group.ParameterName = spec.parameter;
        group.Volume = spec.volume;
        if (assets)
            for (const engine::AssetPtr& asset : *assets) {
                auto clip = std::dynamic_pointer_cast<const engine::AudioClipAsset>(asset);
                // A clip that names none of the table's groups ends up in no list.
                if (!clip || clip->mixerGroup() != spec.mixerGroup)
                    continue;
                auto data = std::make_shared<framework::ZAudioClipData>();
                data->Name = clip->name();
                data->AudioClip = ClipOf(*clip);
                data->Loop = clip->loop();
                if (data->AudioClip)
                    group.AudioClipDataList.push_back(std::move(data));
            }
        groups.push_back(std::move(group));
    }
    // Released only after every group has been filled, since the loops above read names, paths and
    // loop flags from these assets.
    if (assets)
        store->Release(*assets);
    audio.SetAudioClipGroupDataList(std::move(groups));
}

}  // namespace app
