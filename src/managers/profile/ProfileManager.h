#pragma once
// The player's profile: name and how often it changed, statistics, experience and level, the states of
// the derby modes and features, the unlocked avatar sets and the selected avatar. Everything lives in the
// profile repository and is read from it at every call; the manager keeps nothing of its own.
#include <memory>
#include <string>

#include "data/config/FeatureType.h"
#include "data/config/asset/AvatarScriptableConfigData.h"
#include "data/config/derby/DerbyEnums.h"
#include "data/config/economy/ProfileConfigData.h"
#include "data/save/profile/ProfileData.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZManager.h"

struct SelectedAvatarUpdatedEventArgs {
    std::string AvatarId;
};

class ProfileManager : public framework::ZManager<> {
public:
    using DerbyModeStateUpdatedEventHandler = framework::ZEvent<ProfileManager*, DerbyMode>;
    using FeatureStateUpdatedEventHandler = framework::ZEvent<ProfileManager*, FeatureType>;
    using SelectedAvatarUpdatedEventHandler =
        framework::ZEvent<ProfileManager*, const SelectedAvatarUpdatedEventArgs&>;

    // Each read at every call; none before the data has loaded.
    std::shared_ptr<const ::ProfileConfigData> ProfileConfigData() const;
    std::shared_ptr<::ProfileData> ProfileData() const;
    std::shared_ptr<::LevelData> LevelData() const;
    std::shared_ptr<::GameSettingsData> GameSettingsData() const;
    std::shared_ptr<::DerbyModeSettingsData> DerbyModeSettingsData() const;
    std::shared_ptr<::FeatureSettingsData> FeatureSettingsData() const;
    std::shared_ptr<::AvatarSetSettingsData> AvatarSetSettingsData() const;
    std::shared_ptr<::AvatarData> AvatarData() const;

    // The saved statistic of that type, or none. The changes below leave a type the profile lacks alone.
    StatDataPtr GetStatData(StatType type) const;
    void IncreaseStat(const StatData& statData);
    // Stops at 0.
    void DecreaseStat(const StatData& statData);
    // A negative value gives 0.
    void UpdateStat(const StatData& statData);

    // Whole levels of the requirement go to the level. Not saved here: the save of all collections at
    // the end of the player's race carries it.
    void IncreaseExperience(int increaseValue);
    void UpdateExperience(int experience);
    void UpdateLevel(int level);

    // Inactive when the profile holds no entry.
    DerbyModeState GetDerbyModeState(DerbyMode derbyMode) const;
    // Sets or adds the entry, tells the listeners, then saves.
    void SetDerbyModeState(DerbyMode derbyMode, DerbyModeState state);
    FeatureState GetFeatureState(FeatureType featureType) const;
    void SetFeatureState(FeatureType featureType, FeatureState state);

    bool AllowUpdatePlayerName() const;
    // The caller has checked the text.
    void UpdatePlayerName(const std::string& playerName);

    std::shared_ptr<const AvatarSetConfigData> GetAvatarSetConfigData(const std::string& avatarSetId) const;
    // False for a set the profile does not list.
    bool GetAvatarSetState(const std::string& avatarSetId) const;
    // Only sets the profile already lists change; the profile is saved either way.
    void SetAvatarSetState(const std::string& avatarSetId, bool state);
    std::shared_ptr<const AvatarScriptableConfigData> GetAvatarScriptableConfigData(
        const std::string& avatarId) const;
    void SetSelectedAvatar(const std::string& avatarId);
    // Announces the saved selection again, changing nothing, so avatar views can mark it.
    void GetAvatarSelectedState();

    // Raised directly, only when someone listens.
    DerbyModeStateUpdatedEventHandler DerbyModeStateUpdatedEvent;
    FeatureStateUpdatedEventHandler FeatureStateUpdatedEvent;
    SelectedAvatarUpdatedEventHandler SelectedAvatarUpdatedEvent;

protected:
    void OnBuild() override {}
    // A profile without a name gets "Player_" and the end of the device's identifier, in memory only.
    void OnBegin() override;
    void OnReBegin() override {}
    void OnRegister() override { AddEvents(); }
    void OnUnRegister() override { RemoveEvents(); }
    void OnEnd() override {}
    void AddEvents() {}
    void RemoveEvents() {}

private:
    enum class Change { Increase, Decrease, Update };
    void ChangeStat(const StatData& statData, Change change);
    void Save() const;
};
