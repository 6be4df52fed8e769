/*
 * Declares the avatar collection and the repository that loads and searches it. The base class
 * keeps the path and the loaded collection, while the derived class supplies the loading step and
 * the folder root.
 */
#pragma once
// The authored avatars of "Data/Config/Scriptable/Avatar", in manifest order.
#include <memory>
#include <string>
#include <vector>

#include "data/config/asset/AvatarScriptableConfigData.h"
#include "framework/data/ScriptableConfigDataRepository.h"

class AvatarScriptableConfigDataRepositoryCollection
    : public framework::ScriptableConfigDataRepositoryCollection {
public:
    std::vector<AvatarScriptableConfigDataPtr> AvatarConfigDataList;
};

class AvatarScriptableConfigDataRepository final
    : public framework::ScriptableConfigDataRepository<AvatarScriptableConfigDataRepositoryCollection> {
public:
    // Handed to the folder loader as the asset type to load.
    static constexpr const char* kAvatarType = "AvatarScriptableConfigData";

    explicit AvatarScriptableConfigDataRepository(std::string path, std::string root = {})
        : ScriptableConfigDataRepository(std::move(path)), _root(std::move(root)) {}

    const std::vector<AvatarScriptableConfigDataPtr>& GetAvatarConfigDataList() const;
    // The first avatar of that id, or none.
    std::shared_ptr<const AvatarScriptableConfigData> GetAvatarConfigData(const std::string& id) const;

protected:
    CollectionPtr OnLoadDataCollection(const std::string& path) override;

private:
    // Kept from construction because OnLoadDataCollection receives the path alone.
    std::string _root;
};
