/*
 * Loads the avatars of one asset folder into a fresh collection and serves them as a list or by
 * Id. The getters use _dataCollection without a null test, so loading has to come first.
 */
#include "data/config/asset/AvatarScriptableConfigDataRepository.h"

#include "framework/data/AuthoredAssetFolder.h"

AvatarScriptableConfigDataRepository::CollectionPtr
AvatarScriptableConfigDataRepository::OnLoadDataCollection(const std::string& path) {
    auto c = std::make_shared<AvatarScriptableConfigDataRepositoryCollection>();
    c->AvatarConfigDataList =
        framework::AuthoredAssetFolder::LoadAll<AvatarScriptableConfigData>(path, kAvatarType, _root);
    return c;
}

const std::vector<AvatarScriptableConfigDataPtr>&
AvatarScriptableConfigDataRepository::GetAvatarConfigDataList() const {
    return _dataCollection->AvatarConfigDataList;
}

std::shared_ptr<const AvatarScriptableConfigData> AvatarScriptableConfigDataRepository::GetAvatarConfigData(
    const std::string& id) const {
    // Ids are compared as exact text, and a later duplicate is never reached.
    for (const auto& avatar : _dataCollection->AvatarConfigDataList)
        if (avatar->Id == id)
            return avatar;
    return nullptr;
}
