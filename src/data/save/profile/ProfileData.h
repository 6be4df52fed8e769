#pragma once
// The player's profile: name, level and experience, statistics, the unlock states of derby modes,
// features and avatar sets, and the selected avatar. The profile manager changes these records in place
// and saves through the profile repository.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/config/FeatureType.h"
#include "data/config/asset/AvatarScriptableConfigData.h"
#include "data/config/derby/DerbyEnums.h"
#include "data/config/economy/ProfileConfigData.h"
#include "framework/core/ZEnum.h"
#include "framework/data/ZJsonFwd.h"

enum class StatType {
    RaceCount = 0,
    WinCount = 1,
    LoseCount = 2,
    WinStreak = 3,
    LoseStreak = 4,
    TotalTravelDistance = 5,
    Multiplierx1Count = 6,
    Multiplierx2Count = 7,
    Multiplierx3Count = 8,
};

enum class DerbyModeState { Inactive = 0, Active = 1 };
enum class FeatureState { Inactive = 0, Active = 1 };

template <>
struct framework::ZEnumTable<StatType> {
    static constexpr ZEnumEntry<StatType> entries[] = {{StatType::RaceCount, "RaceCount"},
                                                       {StatType::WinCount, "WinCount"},
                                                       {StatType::LoseCount, "LoseCount"},
                                                       {StatType::WinStreak, "WinStreak"},
                                                       {StatType::LoseStreak, "LoseStreak"},
                                                       {StatType::TotalTravelDistance, "TotalTravelDistance"},
                                                       {StatType::Multiplierx1Count, "Multiplierx1Count"},
                                                       {StatType::Multiplierx2Count, "Multiplierx2Count"},
                                                       {StatType::Multiplierx3Count, "Multiplierx3Count"}};
};

template <>
struct framework::ZEnumTable<DerbyModeState> {
    static constexpr ZEnumEntry<DerbyModeState> entries[] = {{DerbyModeState::Inactive, "Inactive"},
                                                             {DerbyModeState::Active, "Active"}};
};

template <>
struct framework::ZEnumTable<FeatureState> {
    static constexpr ZEnumEntry<FeatureState> entries[] = {{FeatureState::Inactive, "Inactive"},
                                                           {FeatureState::Active, "Active"}};
};

class LevelData {
public:
    LevelData() = default;
    LevelData(int level, int experience) : Level(level), Experience(experience) {}

    int Level = 0;
    // Progress inside the current level.
    int Experience = 0;
    // The level rule; not saved, linked on load. None counts as a requirement of 0.
    std::shared_ptr<const LevelConfigData> ConfigData;

    // Whole levels of the requirement go to the level, the rest stays as experience. A requirement of 0
    // changes no level.
    void IncreaseExperience(int n);
    void IncreaseLevel(int n) { Level += n; }
    void UpdateExperience(int value) { Experience = value; }
    void UpdateLevel(int value) { Level = value; }
    std::shared_ptr<LevelData> Copy() const { return std::make_shared<LevelData>(Level, Experience); }
};

class StatData {
public:
    StatData() = default;
    StatData(StatType type, int value) : Type(type), Value(value) {}

    // Written by name.
    StatType Type = StatType::RaceCount;
    int Value = 0;

    void IncreaseValue(int n) { Value += n; }
    // Never below 0.
    void DecreaseValue(int n);
    void UpdateValue(int value);
    std::shared_ptr<StatData> Copy() const { return std::make_shared<StatData>(Type, Value); }
};

using StatDataPtr = std::shared_ptr<StatData>;

// Maps in JSON member order: derby modes and features by name, their states as numbers.
using DerbyModeStateMap = std::vector<std::pair<DerbyMode, DerbyModeState>>;
using FeatureStateMap = std::vector<std::pair<FeatureType, FeatureState>>;
using AvatarSetUnlockStateDict = std::vector<std::pair<std::string, bool>>;

class DerbyModeSettingsData {
public:
    DerbyModeSettingsData() = default;
    explicit DerbyModeSettingsData(std::optional<::DerbyModeStateMap> map)
        : DerbyModeStateMap(std::move(map)) {}
    // None when the text holds null.
    std::optional<::DerbyModeStateMap> DerbyModeStateMap;
    std::shared_ptr<DerbyModeSettingsData> Copy() const {
        return std::make_shared<DerbyModeSettingsData>(*this);
    }
};

class FeatureSettingsData {
public:
    FeatureSettingsData() = default;
    explicit FeatureSettingsData(std::optional<::FeatureStateMap> map) : FeatureStateMap(std::move(map)) {}
    std::optional<::FeatureStateMap> FeatureStateMap;
    std::shared_ptr<FeatureSettingsData> Copy() const { return std::make_shared<FeatureSettingsData>(*this); }
};

class AvatarSetSettingsData {
public:
    AvatarSetSettingsData() = default;
    explicit AvatarSetSettingsData(std::optional<::AvatarSetUnlockStateDict> map)
        : AvatarSetUnlockStateDict(std::move(map)) {}
    // Avatar-set id to unlocked.
    std::optional<::AvatarSetUnlockStateDict> AvatarSetUnlockStateDict;
    std::shared_ptr<AvatarSetSettingsData> Copy() const {
        return std::make_shared<AvatarSetSettingsData>(*this);
    }
};

class GameSettingsData {
public:
    GameSettingsData() = default;
    GameSettingsData(std::shared_ptr<::DerbyModeSettingsData> derbyModes,
                     std::shared_ptr<::FeatureSettingsData> features,
                     std::shared_ptr<::AvatarSetSettingsData> avatarSets)
        : DerbyModeSettingsData(std::move(derbyModes)),
          FeatureSettingsData(std::move(features)),
          AvatarSetSettingsData(std::move(avatarSets)) {}

    std::shared_ptr<::DerbyModeSettingsData> DerbyModeSettingsData;
    std::shared_ptr<::FeatureSettingsData> FeatureSettingsData;
    std::shared_ptr<::AvatarSetSettingsData> AvatarSetSettingsData;

    // Copies of the members that are present.
    std::shared_ptr<GameSettingsData> Copy() const;
};

class AvatarData {
public:
    AvatarData() = default;
    explicit AvatarData(std::string avatarId) : AvatarId(std::move(avatarId)) {}

    // The id of an authored avatar.
    std::string AvatarId;
    // Not saved; linked on load and on change, none when no authored avatar has the id.
    std::shared_ptr<const AvatarScriptableConfigData> AvatarConfigData;

    std::shared_ptr<AvatarData> Copy() const { return std::make_shared<AvatarData>(AvatarId); }
};

class ProfileData {
public:
    ProfileData() = default;
    // The name-change count starts at 0 and there are no game settings.
    ProfileData(std::string name, std::shared_ptr<::LevelData> levelData,
                std::optional<std::vector<StatDataPtr>> stats, std::shared_ptr<::AvatarData> avatarData)
        : Name(std::move(name)),
          LevelData(std::move(levelData)),
          StatDataList(std::move(stats)),
          AvatarData(std::move(avatarData)) {}

    std::string Name;
    // Compared with the configured limit by the profile manager.
    int PlayerNameUpdateCount = 0;
    // Absent members are filled from the packaged profile when the collection loads.
    std::shared_ptr<::LevelData> LevelData;
    std::optional<std::vector<StatDataPtr>> StatDataList;
    std::shared_ptr<::GameSettingsData> GameSettingsData;
    std::shared_ptr<::AvatarData> AvatarData;

    // Name, level, statistics and avatar; neither the name-change count nor the game settings.
    std::shared_ptr<ProfileData> Copy() const;
};

using ProfileDataPtr = std::shared_ptr<ProfileData>;

void to_json(framework::Json& j, const LevelData& level);
void from_json(const framework::Json& j, LevelData& level);
void to_json(framework::Json& j, const StatData& stat);
void from_json(const framework::Json& j, StatData& stat);
void to_json(framework::Json& j, const DerbyModeSettingsData& settings);
void from_json(const framework::Json& j, DerbyModeSettingsData& settings);
void to_json(framework::Json& j, const FeatureSettingsData& settings);
void from_json(const framework::Json& j, FeatureSettingsData& settings);
void to_json(framework::Json& j, const AvatarSetSettingsData& settings);
void from_json(const framework::Json& j, AvatarSetSettingsData& settings);
void to_json(framework::Json& j, const GameSettingsData& settings);
void from_json(const framework::Json& j, GameSettingsData& settings);
void to_json(framework::Json& j, const AvatarData& avatar);
void from_json(const framework::Json& j, AvatarData& avatar);
void to_json(framework::Json& j, const ProfileData& profile);
void from_json(const framework::Json& j, ProfileData& profile);
