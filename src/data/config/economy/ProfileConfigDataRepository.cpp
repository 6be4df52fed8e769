/*
 * Converts the profile collection, serves its records and checks it when it is injected. A missing
 * profile record is fatal, while faults in the avatar sets are only reported. The avatar check
 * depends on another repository and is left out when that one is not available.
 */
#include "data/config/economy/ProfileConfigDataRepository.h"

#include "data/config/ConfigValidation.h"
#include "data/config/ScriptableConfigRepositoryContainer.h"
#include "data/config/asset/AvatarScriptableConfigDataRepository.h"
#include "data/config/json/ConfigJson.h"

using framework::Json;

void to_json(Json& j, const ProfileConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
    j["ProfileConfigData"] = ConfigJson::Write(c.ProfileConfigData);
}

void from_json(const Json& j, ProfileConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
    ConfigJson::ReadRecord(j, "ProfileConfigData", c.ProfileConfigData);
}

std::shared_ptr<const ProfileConfigData> ProfileConfigDataRepository::GetProfileConfigData() const {
    return DataCollection()->ProfileConfigData;
}

std::shared_ptr<const LevelConfigData> ProfileConfigDataRepository::GetLevelConfigData() const {
    const auto& profile = DataCollection()->ProfileConfigData;
    // Guards against a null profile only; the level pointer is passed on as it is.
    return profile ? profile->LevelConfigData : nullptr;
}

std::shared_ptr<const AvatarSetConfigData> ProfileConfigDataRepository::GetAvatarSetConfigData(
    const std::string& avatarSetId) const {
    const auto& profile = DataCollection()->ProfileConfigData;
    if (!profile)
        return nullptr;
    // Ids are compared exactly, and the first match wins when two sets share one.
    for (const auto& set : profile->AvatarSetConfigDataList)
        if (set->Id == avatarSetId)
            return set;
    return nullptr;
}

void ProfileConfigDataRepository::OnInjectDataCollection(const CollectionPtr& collection) {
    ConfigValidation check(TypeName());
    if (!collection->ProfileConfigData)
        check.Reject("Collection", collection->FileName, "ProfileConfigData is missing");
    // Must come before the loop below, which dereferences the profile: a missing record leaves the
    // method here by exception.
    check.ThrowIfRejected();
    const auto* avatars = ScriptableConfigRepositoryContainer::Instance().AvatarScriptableConfig();
    // Without the avatar repository no id can be looked up, so the sets are accepted unchecked.
    // For the check to run, that repository has to be in the container before this collection is
    // injected.
    if (!avatars)
        return;
    for (const auto& set : collection->ProfileConfigData->AvatarSetConfigDataList) {
        // An empty set has no first avatar to stand for it. It is reported and stays in the list.
        if (set->AvatarIdList.empty())
            check.Problem("Avatar set", set->Id, "it holds no avatar");
        // Each unknown id is reported separately, so a set with two of them gives two messages.
        for (const auto& id : set->AvatarIdList)
            if (!avatars->GetAvatarConfigData(id))
                check.Problem("Avatar set", set->Id, "the avatar \"" + id + "\" is not an authored avatar");
    }
}
