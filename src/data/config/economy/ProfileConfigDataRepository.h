#pragma once
// The collection "ProfileConfig": the name-change limit, the level step and the avatar sets.
#include <memory>
#include <string>

#include "data/config/economy/ProfileConfigData.h"
#include "framework/data/ZRepositoryDataCollection.h"
#include "framework/data/ZRepositorySingle.h"

class ProfileConfigDataRepositoryCollection : public framework::ZRepositoryDataCollection {
public:
    std::shared_ptr<::ProfileConfigData> ProfileConfigData;
};

void to_json(framework::Json& j, const ProfileConfigDataRepositoryCollection& c);
void from_json(const framework::Json& j, ProfileConfigDataRepositoryCollection& c);

class ProfileConfigDataRepository
    : public framework::ZRepositorySingle<ProfileConfigDataRepositoryCollection> {
public:
    using ZRepositorySingle::ZRepositorySingle;

    std::shared_ptr<const ProfileConfigData> GetProfileConfigData() const;
    std::shared_ptr<const LevelConfigData> GetLevelConfigData() const;
    // The first set of that id, or none.
    std::shared_ptr<const AvatarSetConfigData> GetAvatarSetConfigData(const std::string& avatarSetId) const;

protected:
    std::string OnGetPath() override { return "Data/Config/Serializable/"; }
    // Requires the profile record; logs avatar sets that name avatars the game does not have.
    void OnInjectDataCollection(const CollectionPtr& collection) override;
};
