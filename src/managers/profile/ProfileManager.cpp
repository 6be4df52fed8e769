/*
 * Passes reads and changes of the player's profile to the save repository, and adds the steps that
 * go with a change, such as saving, logging and raising events. Repositories are looked up through
 * their containers at each call; when one is missing, getters give null, false or Inactive, and
 * the changing methods stop without altering anything. The setters mostly fetch a shared record,
 * edit it in place and then save the repository, so the record and the save belong together. The
 * three statistic methods share ChangeStat, while experience and level go to the level record.
 */
#include "managers/profile/ProfileManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/ScriptableConfigRepositoryContainer.h"
#include "data/config/asset/AvatarScriptableConfigDataRepository.h"
#include "data/config/economy/ProfileConfigDataRepository.h"
#include "data/save/RepositoryContainer.h"
#include "data/save/profile/ProfileDataRepository.h"
#include "engine/platform/Paths.h"
#include "framework/core/ZExtensions.h"
#include "framework/log/ZLogger.h"

using framework::ZExtensions;
using framework::ZLogger;

namespace {
constexpr const char* kChannel = "ManagerLog";
const char* kTypeName = "ProfileManager";

// May be null, so callers test it before use. Nothing here frees it or holds on to it between
// calls.
ProfileDataRepository* Repository() {
    return RepositoryContainer::Instance().Profile();
}

ProfileConfigDataRepository* ConfigRepository() {
    return ConfigRepositoryContainer::Instance().ProfileConfig();
}

// Sets or adds the entry of an insertion-ordered map.
template <class Map, class Key, class Value>
void SetEntry(std::optional<Map>& map, Key key, Value value) {
    // The save data may carry no map at all; an empty one is created so that the first entry has
    // somewhere to go.
    if (!map)
        map.emplace();
    // A linear search, since the map is a sequence of pairs. An existing key keeps its place: with
    // (A,1),(B,2), setting A to 3 gives (A,3),(B,2), and setting C to 4 then appends (C,4).
    // Appending only after the search has failed keeps this function from adding a key twice.
    for (auto& [k, v] : *map)
        if (k == key) {
            v = value;
            return;
        }
    map->emplace_back(key, value);
}
}  // namespace

// Const because it changes no member of the manager, only what the repository writes.
void ProfileManager::Save() const {
    if (auto* repository = Repository())
        repository->Save();
}

// Method and type share a name here and in the getters below; the leading :: picks the global
// type.
std::shared_ptr<const ::ProfileConfigData> ProfileManager::ProfileConfigData() const {
    auto* config = ConfigRepository();
    return config ? config->GetProfileConfigData() : nullptr;
}

// Not const, unlike the configuration above: the setters below edit the record through this
// pointer and then save the repository, so they rely on it being the repository's own record.
std::shared_ptr<::ProfileData> ProfileManager::ProfileData() const {
    auto* repository = Repository();
    return repository ? repository->GetProfileData() : nullptr;
}

std::shared_ptr<::LevelData> ProfileManager::LevelData() const {
    auto* repository = Repository();
    return repository ? repository->GetLevelData() : nullptr;
}

std::shared_ptr<::GameSettingsData> ProfileManager::GameSettingsData() const {
    auto* repository = Repository();
    return repository ? repository->GetGameSettingsData() : nullptr;
}

std::shared_ptr<::DerbyModeSettingsData> ProfileManager::DerbyModeSettingsData() const {
    auto* repository = Repository();
    return repository ? repository->GetDerbyModeSettingsData() : nullptr;
}

std::shared_ptr<::FeatureSettingsData> ProfileManager::FeatureSettingsData() const {
    auto* repository = Repository();
    return repository ? repository->GetFeatureSettingsData() : nullptr;
}

std::shared_ptr<::AvatarSetSettingsData> ProfileManager::AvatarSetSettingsData() const {
    auto* repository = Repository();
    return repository ? repository->GetAvatarSetSettingsData() : nullptr;
}

std::shared_ptr<::AvatarData> ProfileManager::AvatarData() const {
    auto* repository = Repository();
    return repository ? repository->GetAvatarData() : nullptr;
}

void ProfileManager::OnBegin() {
    auto profile = ProfileData();
    // A name already present is left alone. The default is not counted as a name change, so it
    // uses up none of the player's allowed updates.
    if (!profile || !profile->Name.empty())
        return;
    const std::string& id = engine::AppInfo::DeviceUniqueIdentifier();
    // A short identifier is used whole.
    const std::size_t tail = std::min<std::size_t>(5, id.size());
    // Takes the last characters of the identifier: "0123456789" has size 10 and tail 5, so
    // substr(5) gives "Player_56789", while "abc" has tail 3 and gives "Player_abc". Capping tail
    // at the size keeps the subtraction from wrapping below zero.
    profile->Name = "Player_" + id.substr(id.size() - tail);
}

StatDataPtr ProfileManager::GetStatData(StatType type) const {
    auto* repository = Repository();
    return repository ? repository->GetStatData(type) : nullptr;
}

// Shared body of the three statistic methods. Type selects the saved statistic and Value is the
// operand: the amount to add or take away, or for Update the new value. Bounds are left to the
// statistic's own methods, and each change is saved before it is logged.
void ProfileManager::ChangeStat(const StatData& statData, Change change) {
    const std::string type = ZExtensions::GetDescriptionFromEnum(statData.Type);
    auto stat = GetStatData(statData.Type);
    if (!stat) {
        ZLogger::Log(fmt::format("{0}: The profile holds no statistic {1}", kTypeName, type), kChannel,
                     framework::LogLevel::Warning);
        return;
    }
    switch (change) {
        case Change::Increase:
            stat->IncreaseValue(statData.Value);
            Save();
            ZLogger::Log(fmt::format("{0}: IncreaseStat: {1}Amount: {2} - IncreaseValue: {3}", kTypeName,
                                     type, stat->Value, statData.Value),
                         kChannel);
            break;
        case Change::Decrease:
            stat->DecreaseValue(statData.Value);
            Save();
            // The stored value is read after the change and can differ from a plain subtraction:
            // with 3 stored and 5 taken away, the line shows Amount 0 and DecreaseValue 5.
            ZLogger::Log(fmt::format("{0}: DecreaseStat: {1}Amount: {2} - DecreaseValue: {3}", kTypeName,
                                     type, stat->Value, statData.Value),
                         kChannel);
            break;
        case Change::Update:
            stat->UpdateValue(statData.Value);
            Save();
            ZLogger::Log(fmt::format("{0}: UpdateStat: {1}Amount: {2}", kTypeName, type, stat->Value),
                         kChannel);
            break;
    }
}

void ProfileManager::IncreaseStat(const StatData& statData) {
    ChangeStat(statData, Change::Increase);
}

void ProfileManager::DecreaseStat(const StatData& statData) {
    ChangeStat(statData, Change::Decrease);
}

void ProfileManager::UpdateStat(const StatData& statData) {
    ChangeStat(statData, Change::Update);
}

void ProfileManager::IncreaseExperience(int increaseValue) {
    auto level = LevelData();
    if (!level)
        return;
    level->IncreaseExperience(increaseValue);
    // Experience is read back after the call, so the logged amount is what remains once whole
    // levels have been moved to the level.
    ZLogger::Log(fmt::format("{0}: IncreaseExperience Amount: {1} - IncreaseValue: {2}", kTypeName,
                             level->Experience, increaseValue),
                 kChannel);
}

void ProfileManager::UpdateExperience(int experience) {
    auto level = LevelData();
    if (!level)
        return;
    // Saved at once, unlike IncreaseExperience, which leaves the writing to a later save.
    level->UpdateExperience(experience);
    Save();
    ZLogger::Log(fmt::format("{0}: UpdateExperience Amount: {1}", kTypeName, level->Experience), kChannel);
}

void ProfileManager::UpdateLevel(int level) {
    auto levelData = LevelData();
    if (!levelData)
        return;
    levelData->UpdateLevel(level);
    Save();
}

// The repository answers for modes without an entry; the fallback here covers a missing repository
// and gives the same answer.
DerbyModeState ProfileManager::GetDerbyModeState(DerbyMode derbyMode) const {
    auto* repository = Repository();
    return repository ? repository->GetDerbyModeState(derbyMode) : DerbyModeState::Inactive;
}

// The old state is not compared, so setting the same state again still raises the event and saves.
void ProfileManager::SetDerbyModeState(DerbyMode derbyMode, DerbyModeState state) {
    auto settings = DerbyModeSettingsData();
    if (!settings)
        return;
    SetEntry(settings->DerbyModeStateMap, derbyMode, state);
    // Handlers receive only the mode, so one that needs the state has to ask for it; the entry is
    // set beforehand for that reason. Profile changes made by a handler are also in memory by the
    // time Save runs.
    if (DerbyModeStateUpdatedEvent.HasSubscribers())
        DerbyModeStateUpdatedEvent.Raise(this, derbyMode);
    Save();
}

FeatureState ProfileManager::GetFeatureState(FeatureType featureType) const {
    auto* repository = Repository();
    return repository ? repository->GetFeatureState(featureType) : FeatureState::Inactive;
}

// Keeps the same order as SetDerbyModeState. Without settings data there is neither an event nor a
// save.
void ProfileManager::SetFeatureState(FeatureType featureType, FeatureState state) {
    auto settings = FeatureSettingsData();
    if (!settings)
        return;
    SetEntry(settings->FeatureStateMap, featureType, state);
    if (FeatureStateUpdatedEvent.HasSubscribers())
        FeatureStateUpdatedEvent.Raise(this, featureType);
    Save();
}

bool ProfileManager::AllowUpdatePlayerName() const {
    auto profile = ProfileData();
    auto config = ProfileConfigData();
    // The limit is the number of changes allowed: with a limit of 2, counts 0 and 1 pass and count
    // 2 is refused. Missing profile or configuration data also refuses.
    return profile && config && profile->PlayerNameUpdateCount < config->PlayerNameUpdateLimit;
}

// The limit is not tested here, so AllowUpdatePlayerName has to be asked first. Each call counts
// as a change, even when the name stays the same.
void ProfileManager::UpdatePlayerName(const std::string& playerName) {
    auto profile = ProfileData();
    if (!profile)
        return;
    profile->Name = playerName;
    profile->PlayerNameUpdateCount += 1;
    Save();
}

std::shared_ptr<const AvatarSetConfigData> ProfileManager::GetAvatarSetConfigData(
    const std::string& avatarSetId) const {
    auto* config = ConfigRepository();
    return config ? config->GetAvatarSetConfigData(avatarSetId) : nullptr;
}

bool ProfileManager::GetAvatarSetState(const std::string& avatarSetId) const {
    auto* repository = Repository();
    return repository && repository->GetAvatarSetState(avatarSetId);
}

void ProfileManager::SetAvatarSetState(const std::string& avatarSetId, bool state) {
    auto* repository = Repository();
    if (!repository)
        return;
    auto settings = repository->GetAvatarSetSettingsData();
    // Each && guards the next operand, so absent settings or an absent dictionary give false
    // before anything is dereferenced.
    const bool listed =
        settings && settings->AvatarSetUnlockStateDict &&
        std::any_of(settings->AvatarSetUnlockStateDict->begin(), settings->AvatarSetUnlockStateDict->end(),
                    [&](const auto& entry) { return entry.first == avatarSetId; });
    // The repository saves the sets it changes; an unlisted one changes nothing but is saved all the same.
    if (listed)
        repository->SetAvatarSetState(avatarSetId, state);
    else
        repository->Save();
}

std::shared_ptr<const AvatarScriptableConfigData> ProfileManager::GetAvatarScriptableConfigData(
    const std::string& avatarId) const {
    // Avatar configuration comes from the scriptable container, not from the one behind
    // ConfigRepository.
    auto* avatars = ScriptableConfigRepositoryContainer::Instance().AvatarScriptableConfig();
    return avatars ? avatars->GetAvatarConfigData(avatarId) : nullptr;
}

void ProfileManager::SetSelectedAvatar(const std::string& avatarId) {
    auto* repository = Repository();
    if (!repository)
        return;
    // Stored before the event, so handlers run after the repository has been given the new id.
    repository->SetAvatarData(avatarId);
    // The arguments are a temporary that handlers get by reference; it is gone after this
    // statement, so a handler that needs the id later must copy it.
    ZExtensions::Raise(SelectedAvatarUpdatedEvent, this, SelectedAvatarUpdatedEventArgs{avatarId});
}

// Returns nothing: the answer travels through the event and reaches every listener, not just the
// caller. Without avatar data the id sent is empty.
void ProfileManager::GetAvatarSelectedState() {
    auto avatar = AvatarData();
    ZExtensions::Raise(SelectedAvatarUpdatedEvent, this,
                       SelectedAvatarUpdatedEventArgs{avatar ? avatar->AvatarId : std::string()});
}
