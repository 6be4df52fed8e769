#pragma once
// The saved collection "Profile". Loading links the level rule and the selected avatar, and brings saves
// of older versions up to version "4"; a save that lacks a piece of the profile gets the packaged
// profile's copy of that piece and keeps everything else.
#include <memory>
#include <optional>
#include <string>

#include "data/save/profile/ProfileData.h"
#include "framework/data/ZJsonFwd.h"
#include "framework/data/ZRepositoryDataCollection.h"
#include "framework/data/ZRepositorySingle.h"

class ProfileDataRepositoryCollection : public framework::ZRepositoryDataCollection {
public:
    ProfileDataPtr ProfileData;
};

void to_json(framework::Json& j, const ProfileDataRepositoryCollection& c);
void from_json(const framework::Json& j, ProfileDataRepositoryCollection& c);

// Reads the derby-mode unlocks of a version-3 profile text, which kept them under
// "ProfileData" / "GameSettingsData" / "GameModeSettingsData" / "GameModeStateMap". Reading only.
struct ProfileDataRepositoryCollection_v3_GameSettingsDataConverter {
    // Settings holding only the old derby-mode map (which may be none); none, with a console line, when
    // the text lacks one of the members on the way. Entries that name no derby mode or state are
    // dropped with a console line.
    static std::shared_ptr<GameSettingsData> ReadJson(const framework::Json& root);
};

class ProfileDataRepository : public framework::ZRepositorySingle<ProfileDataRepositoryCollection> {
public:
    using ZRepositorySingle::ZRepositorySingle;

    // The lookups answer none when the profile lacks the record.
    ProfileDataPtr GetProfileData() const;
    std::shared_ptr<LevelData> GetLevelData() const;
    // The first statistic of that type, or none.
    StatDataPtr GetStatData(StatType type) const;
    std::shared_ptr<GameSettingsData> GetGameSettingsData() const;
    std::shared_ptr<DerbyModeSettingsData> GetDerbyModeSettingsData() const;
    // Inactive when the map has no entry (no entry is added).
    DerbyModeState GetDerbyModeState(DerbyMode mode) const;
    std::shared_ptr<FeatureSettingsData> GetFeatureSettingsData() const;
    FeatureState GetFeatureState(FeatureType feature) const;
    std::shared_ptr<AvatarSetSettingsData> GetAvatarSetSettingsData() const;
    // False when the id is unknown.
    bool GetAvatarSetState(const std::string& avatarSetId) const;
    // Only for an id the map already holds: stores the flag and saves. An unknown id changes nothing.
    void SetAvatarSetState(const std::string& avatarSetId, bool unlocked);
    std::shared_ptr<AvatarData> GetAvatarData() const;
    // Selects the avatar, links its authored record (none when unknown) and saves.
    void SetAvatarData(const std::string& avatarId);

protected:
    std::string OnGetPath() override { return "Data/User/"; }
    CollectionPtr OnUpdateDataCollection(const CollectionPtr& localDataCollection,
                                         const CollectionPtr& persistentDataCollection) override;
    void OnMergeDataCollection(const CollectionPtr& localDataCollection,
                               const CollectionPtr& persistentDataCollection) override;
    // Links the level rule and the authored avatar. Nothing is saved here.
    void OnInjectDataCollection(const CollectionPtr& collection) override;

private:
    void Upgrade1To2(const ProfileDataRepositoryCollection& local, ProfileDataRepositoryCollection& saved);
    void Upgrade2To3(const ProfileDataRepositoryCollection& local, ProfileDataRepositoryCollection& saved);
    void Upgrade3To4(const ProfileDataRepositoryCollection& local, ProfileDataRepositoryCollection& saved);
    // The saved text of the collection exactly as the player's store holds it, decoded; none when
    // there is none or it cannot be decoded.
    std::optional<std::string> ReadSavedText();
};
