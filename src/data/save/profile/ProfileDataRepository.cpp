/*
 * Keeps the player's profile: turns it into JSON and back, answers lookups on it, and brings older
 * saves into the current shape. In the upgrade and merge steps the local collection is the
 * packaged profile and the persistent one is the player's, which is changed in place. Upgrades are
 * chosen by version and each stamps the next version, while the merge fills gaps whatever the
 * version. Links to configuration are set apart from that, from what the save holds. Lookups walk
 * down from the profile and answer none or a default where a piece is absent.
 */
#include "data/save/profile/ProfileDataRepository.h"

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/ScriptableConfigRepositoryContainer.h"
#include "data/config/asset/AvatarScriptableConfigDataRepository.h"
#include "data/config/economy/ProfileConfigDataRepository.h"
#include "engine/core/Console.h"
#include "framework/data/Base64.h"
#include "framework/data/Utf8.h"
#include "framework/data/ZJson.h"

using framework::EnumCodec;
using framework::Json;
using framework::ZJson;

namespace {
// Starts the converter's console lines, which tells them apart from the repository's own warning,
// headed by TypeName().
constexpr const char* kConverterName = "ProfileDataRepositoryCollection_v3_GameSettingsDataConverter";

// Null stands both for no avatar repository and for an id it does not know, so callers can assign
// the result as it comes.
std::shared_ptr<const AvatarScriptableConfigData> AuthoredAvatar(const std::string& id) {
    const auto* avatars = ScriptableConfigRepositoryContainer::Instance().AvatarScriptableConfig();
    return avatars ? avatars->GetAvatarConfigData(id) : nullptr;
}

// Adds the packaged statistics whose Type the saved list lacks; those already there keep their
// values and order. With types 1 and 2 packaged and only 2 saved, the list becomes 2, 1. A saved
// profile without a list is left alone, so FillMissing has to run first to create one. Entries
// must not be null, as they are dereferenced unchecked.
void AppendMissingStats(const ProfileData& byDefault, ProfileData& saved) {
    if (!byDefault.StatDataList || !saved.StatDataList)
        return;
    for (const auto& stat : *byDefault.StatDataList) {
        // The saved list is searched afresh for each packaged entry, so a type packaged twice is
        // added once: the second search finds the copy made for the first.
        bool present = false;
        for (const auto& have : *saved.StatDataList)
            present = present || have->Type == stat->Type;
        if (!present)
            saved.StatDataList->push_back(stat->Copy());
    }
}

// The pieces every profile needs, from the packaged profile where the saved one lacks them.
void FillMissing(const ProfileData& byDefault, ProfileData& saved) {
    // Only a null pointer counts as lacking. A record that exists is kept whole, even if parts
    // inside it are empty.
    if (!saved.LevelData && byDefault.LevelData)
        saved.LevelData = byDefault.LevelData->Copy();
    // Starts empty and not from the packaged list, because AppendMissingStats then copies the
    // entries in one by one.
    if (!saved.StatDataList)
        saved.StatDataList.emplace();
    if (!saved.GameSettingsData && byDefault.GameSettingsData)
        saved.GameSettingsData = byDefault.GameSettingsData->Copy();
}
}  // namespace

void to_json(Json& j, const ProfileDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
    // Without a profile the member is still written, as an explicit null.
    j["ProfileData"] = c.ProfileData ? Json(*c.ProfileData) : Json(nullptr);
}

void from_json(const Json& j, ProfileDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
    ZJson::Read(j, "ProfileData", c.ProfileData);
}

// Has three kinds of result. Null means the path broke off before the map; settings without a map
// mean the last member was null or no object; settings with a map, perhaps an empty one, mean it
// was read. Upgrade3To4 carries states over only in the last case.
std::shared_ptr<GameSettingsData> ProfileDataRepositoryCollection_v3_GameSettingsDataConverter::ReadJson(
    const Json& root) {
    const Json* node = &root;
    // Each round moves node one level deeper, so after the loop it stands on the map itself.
    for (const char* name : {"ProfileData", "GameSettingsData", "GameModeSettingsData", "GameModeStateMap"}) {
        node = ZJson::Find(*node, name);
        // A null member on the way is as good as none, except the map itself, which may be null.
        if (!node || (node->is_null() && std::string_view(name) != "GameModeStateMap")) {
            engine::Console::Log(std::string(kConverterName) + ": ReadJson: NULL");
            return nullptr;
        }
    }
    std::optional<DerbyModeStateMap> map;
    if (node->is_null() || !node->is_object()) {
        engine::Console::Log(std::string(kConverterName) + ": ReadJson: derbyModeStateMap: NULL");
    } else {
        // Created before the entries are read, so that an object without usable entries gives an
        // empty map and not a missing one.
        map.emplace();
        for (auto it = node->begin(); it != node->end(); ++it) {
            auto mode = EnumCodec::FromText<DerbyMode>(it.key());
            // Declared outside the try so that a failed conversion just leaves it empty. The entry
            // is then reported and skipped below, and the others are still read.
            std::optional<DerbyModeState> state;
            try {
                state = ZJson::As<DerbyModeState>(*it);
            } catch (const std::exception&) {
            }
            if (!mode || !state) {
                engine::Console::Warning(std::string(kConverterName) +
                                         ": ReadJson: derbyModeStateMap: " + it.key() + " - " +
                                         ZJson::Describe(*it) + " is no derby mode and state, dropped");
                continue;
            }
            engine::Console::Log(std::string(kConverterName) + ": ReadJson: derbyModeStateMap: " +
                                 EnumCodec::NameOrNumber(*mode) + " - " + EnumCodec::NameOrNumber(*state));
            map->emplace_back(*mode, *state);
        }
    }
    // The feature and avatar-set parts are default objects, not values from the text. Only the
    // derby-mode map may be taken from this result; using the whole as the player's settings would
    // lose the other two parts.
    return std::make_shared<GameSettingsData>(std::make_shared<DerbyModeSettingsData>(std::move(map)),
                                              std::make_shared<FeatureSettingsData>(),
                                              std::make_shared<AvatarSetSettingsData>());
}

ProfileDataPtr ProfileDataRepository::GetProfileData() const {
    return DataCollection()->ProfileData;
}

std::shared_ptr<LevelData> ProfileDataRepository::GetLevelData() const {
    const auto& profile = DataCollection()->ProfileData;
    return profile ? profile->LevelData : nullptr;
}

StatDataPtr ProfileDataRepository::GetStatData(StatType type) const {
    const auto& profile = DataCollection()->ProfileData;
    if (!profile || !profile->StatDataList)
        return nullptr;
    // Hands out the list's own entry and not a copy, so a change made through it is a change to
    // the collection.
    for (const auto& stat : *profile->StatDataList)
        if (stat->Type == type)
            return stat;
    return nullptr;
}

std::shared_ptr<GameSettingsData> ProfileDataRepository::GetGameSettingsData() const {
    const auto& profile = DataCollection()->ProfileData;
    return profile ? profile->GameSettingsData : nullptr;
}

std::shared_ptr<DerbyModeSettingsData> ProfileDataRepository::GetDerbyModeSettingsData() const {
    const auto settings = GetGameSettingsData();
    return settings ? settings->DerbyModeSettingsData : nullptr;
}

// The map is a sequence of pairs, so this is a linear search in which the first match wins.
// Inactive also covers a missing profile, settings or map; a caller that must tell those from a
// stored Inactive has to look at GetDerbyModeSettingsData.
DerbyModeState ProfileDataRepository::GetDerbyModeState(DerbyMode mode) const {
    const auto settings = GetDerbyModeSettingsData();
    if (settings && settings->DerbyModeStateMap)
        for (const auto& [key, state] : *settings->DerbyModeStateMap)
            if (key == mode)
                return state;
    return DerbyModeState::Inactive;
}

std::shared_ptr<FeatureSettingsData> ProfileDataRepository::GetFeatureSettingsData() const {
    const auto settings = GetGameSettingsData();
    return settings ? settings->FeatureSettingsData : nullptr;
}

// Searches as GetDerbyModeState does: first match wins, and any missing piece on the way gives
// Inactive.
FeatureState ProfileDataRepository::GetFeatureState(FeatureType feature) const {
    const auto settings = GetFeatureSettingsData();
    if (settings && settings->FeatureStateMap)
        for (const auto& [key, state] : *settings->FeatureStateMap)
            if (key == feature)
                return state;
    return FeatureState::Inactive;
}

std::shared_ptr<AvatarSetSettingsData> ProfileDataRepository::GetAvatarSetSettingsData() const {
    const auto settings = GetGameSettingsData();
    return settings ? settings->AvatarSetSettingsData : nullptr;
}

bool ProfileDataRepository::GetAvatarSetState(const std::string& avatarSetId) const {
    const auto settings = GetAvatarSetSettingsData();
    if (settings && settings->AvatarSetUnlockStateDict)
        for (const auto& [id, unlocked] : *settings->AvatarSetUnlockStateDict)
            if (id == avatarSetId)
                return unlocked;
    return false;
}

// Saves once, on the first match, even if the flag already had that value. Without settings or a
// map it returns before any save.
void ProfileDataRepository::SetAvatarSetState(const std::string& avatarSetId, bool unlocked) {
    const auto settings = GetAvatarSetSettingsData();
    if (!settings || !settings->AvatarSetUnlockStateDict)
        return;
    // The binding must be a reference. With a plain auto the flag would change in a copy of the
    // pair, and Save would write the old value.
    for (auto& [id, flag] : *settings->AvatarSetUnlockStateDict)
        if (id == avatarSetId) {
            flag = unlocked;
            Save();
            return;
        }
}

std::shared_ptr<AvatarData> ProfileDataRepository::GetAvatarData() const {
    const auto& profile = DataCollection()->ProfileData;
    return profile ? profile->AvatarData : nullptr;
}

void ProfileDataRepository::SetAvatarData(const std::string& avatarId) {
    const auto& profile = DataCollection()->ProfileData;
    if (!profile)
        return;
    // A profile may have no avatar yet, so the record is made on the first selection.
    if (!profile->AvatarData)
        profile->AvatarData = std::make_shared<AvatarData>();
    profile->AvatarData->AvatarId = avatarId;
    // The link has to follow the id, or it would still point to the avatar selected before. An
    // unknown id is stored all the same, with a null link.
    profile->AvatarData->AvatarConfigData = AuthoredAvatar(avatarId);
    Save();
}

// Runs the steps as a chain in one call: a save at "1" goes to "2", "3" and "4", while one at "3"
// takes the last step only. A missing or empty version counts as the oldest. At "4", or at a
// version not named here, the collection is returned unchanged.
ProfileDataRepository::CollectionPtr ProfileDataRepository::OnUpdateDataCollection(
    const CollectionPtr& localDataCollection, const CollectionPtr& persistentDataCollection) {
    auto& saved = *persistentDataCollection;
    const auto& local = *localDataCollection;
    const std::string version = saved.Version.value_or("");
    if (version.empty() || version == "1")
        Upgrade1To2(local, saved);
    // Reads saved.Version again, not the copy taken above, because the step before may just have
    // moved it on. This is also why the checks must stay in ascending order.
    if (saved.Version == "2")
        Upgrade2To3(local, saved);
    if (saved.Version == "3")
        Upgrade3To4(local, saved);
    return persistentDataCollection;
}

void ProfileDataRepository::Upgrade1To2(const ProfileDataRepositoryCollection& local,
                                        ProfileDataRepositoryCollection& saved) {
    if (local.ProfileData) {
        if (!saved.ProfileData) {
            saved.ProfileData = local.ProfileData->Copy();
        } else {
            FillMissing(*local.ProfileData, *saved.ProfileData);
        }
        // Comes after FillMissing, which makes sure that there is a list to append to.
        AppendMissingStats(*local.ProfileData, *saved.ProfileData);
    }
    // Stamped even when there is no packaged profile to fill from; otherwise the later steps would
    // not run.
    saved.Version = "2";
}

void ProfileDataRepository::Upgrade2To3(const ProfileDataRepositoryCollection& local,
                                        ProfileDataRepositoryCollection& saved) {
    if (local.ProfileData) {
        const auto& byDefault = *local.ProfileData;
        if (!saved.ProfileData) {
            saved.ProfileData = byDefault.Copy();
        } else {
            auto& profile = *saved.ProfileData;
            FillMissing(byDefault, profile);
            // Settings that FillMissing has just copied usually need nothing here; this is for a
            // player's own settings that have no avatar-set part. The first test stays necessary,
            // since both profiles may lack settings.
            if (profile.GameSettingsData && !profile.GameSettingsData->AvatarSetSettingsData &&
                byDefault.GameSettingsData && byDefault.GameSettingsData->AvatarSetSettingsData)
                profile.GameSettingsData->AvatarSetSettingsData =
                    byDefault.GameSettingsData->AvatarSetSettingsData->Copy();
            if (!profile.AvatarData && byDefault.AvatarData)
                profile.AvatarData = byDefault.AvatarData->Copy();
            AppendMissingStats(byDefault, profile);
        }
    }
    saved.Version = "3";
}

// The derby-mode unlocks were once kept under other names: the packaged map with the player's old states
// for the modes it still has.
void ProfileDataRepository::Upgrade3To4(const ProfileDataRepositoryCollection& local,
                                        ProfileDataRepositoryCollection& saved) {
    const auto& byDefault = local.ProfileData;
    if (!saved.ProfileData && byDefault)
        saved.ProfileData = byDefault->Copy();
    if (saved.ProfileData && byDefault && byDefault->GameSettingsData) {
        auto& profile = *saved.ProfileData;
        if (!profile.GameSettingsData)
            profile.GameSettingsData = byDefault->GameSettingsData->Copy();
        // The derby modes are replaced outright, not merged, so the player's states survive only
        // through the old text read below. Without packaged modes an empty map is used, which
        // keeps the pointer valid for the next lines.
        const auto& defaultModes = byDefault->GameSettingsData->DerbyModeSettingsData;
        profile.GameSettingsData->DerbyModeSettingsData =
            defaultModes ? defaultModes->Copy()
                         : std::make_shared<DerbyModeSettingsData>(DerbyModeStateMap{});
        auto& modes = profile.GameSettingsData->DerbyModeSettingsData->DerbyModeStateMap;
        if (!modes)
            modes.emplace();

        // Stays null when there is no readable text or parsing fails, and the packaged states then
        // stand.
        std::shared_ptr<GameSettingsData> old;
        if (auto text = ReadSavedText(); text && !text->empty()) {
            try {
                old = ProfileDataRepositoryCollection_v3_GameSettingsDataConverter::ReadJson(
                    Json::parse(*text));
            } catch (const std::exception& e) {
                engine::Console::Warning(TypeName() +
                                         ": OnUpdateDataCollection: 3 to 4: the saved text is no JSON (" +
                                         e.what() + "), the packaged derby modes are kept");
            }
        }
        // Overwrites values only and adds no keys. If the package has modes 1 and 2, both
        // Inactive, and the old map has 1 and 3 Active, the result is 1 Active and 2 Inactive, and
        // 3 is dropped. If the old map names a mode twice, the later entry wins.
        if (old && old->DerbyModeSettingsData && old->DerbyModeSettingsData->DerbyModeStateMap)
            for (const auto& [mode, state] : *old->DerbyModeSettingsData->DerbyModeStateMap)
                for (auto& [key, value] : *modes)
                    if (key == mode)
                        value = state;
    }
    saved.Version = "4";
}

// Goes back to the store because the old member names are looked up in the text, not in the typed
// collection. It therefore relies on the store still holding the text from before the upgrade.
std::optional<std::string> ProfileDataRepository::ReadSavedText() {
    auto raw = _dataProcessorPersistent.ReadRaw(GetPath() + _config.Key());
    if (!raw)
        return std::nullopt;
    try {
        std::string text = framework::Base64::Decode(*raw);
        // Bytes that are not valid UTF-8 are treated like text that cannot be decoded, so the JSON
        // parser never sees them.
        if (framework::Utf8::FirstInvalidOffset(text))
            return std::nullopt;
        return text;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void ProfileDataRepository::OnMergeDataCollection(const CollectionPtr& localDataCollection,
                                                  const CollectionPtr& persistentDataCollection) {
    // Both pointers can name the same collection, and then there is nothing to fill in.
    if (localDataCollection == persistentDataCollection || !localDataCollection->ProfileData)
        return;
    const auto& byDefault = *localDataCollection->ProfileData;
    // A reference to the collection's own pointer, so the assignment below puts the new profile
    // into the collection.
    auto& profile = persistentDataCollection->ProfileData;
    if (!profile) {
        profile = byDefault.Copy();
        // Gives the new profile its own settings object, whatever the profile's Copy does with
        // that pointer.
        if (byDefault.GameSettingsData)
            profile->GameSettingsData = byDefault.GameSettingsData->Copy();
        return;
    }
    FillMissing(byDefault, *profile);
    if (!profile->AvatarData && byDefault.AvatarData)
        profile->AvatarData = byDefault.AvatarData->Copy();
    AppendMissingStats(byDefault, *profile);
    // No upgrade ever added the feature unlocks to settings that lack them.
    if (const auto& settings = profile->GameSettingsData; settings && byDefault.GameSettingsData) {
        // Each part is filled only when its pointer is null. A part that exists is not extended,
        // so modes, features or avatar sets missing from its map stay missing.
        const auto& d = *byDefault.GameSettingsData;
        if (!settings->DerbyModeSettingsData && d.DerbyModeSettingsData)
            settings->DerbyModeSettingsData = d.DerbyModeSettingsData->Copy();
        if (!settings->FeatureSettingsData && d.FeatureSettingsData)
            settings->FeatureSettingsData = d.FeatureSettingsData->Copy();
        if (!settings->AvatarSetSettingsData && d.AvatarSetSettingsData)
            settings->AvatarSetSettingsData = d.AvatarSetSettingsData->Copy();
    }
}

// Sets the links anew from the current configuration, overwriting earlier ones; without a
// configuration repository they become null. The avatar is found by its saved id, while the level
// rule takes no key.
void ProfileDataRepository::OnInjectDataCollection(const CollectionPtr& collection) {
    const auto& profile = collection->ProfileData;
    if (!profile)
        return;
    if (profile->LevelData) {
        const auto* config = ConfigRepositoryContainer::Instance().ProfileConfig();
        profile->LevelData->ConfigData = config ? config->GetLevelConfigData() : nullptr;
    }
    if (profile->AvatarData)
        profile->AvatarData->AvatarConfigData = AuthoredAvatar(profile->AvatarData->AvatarId);
}
