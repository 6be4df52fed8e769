/*
 * Declares a repository for a single record instead of a list: OnLoadDataCollection picks it by
 * type and name, and GetRacerConfigData returns it as a pointer to const.
 */
#pragma once
// The racer motion record of "Data/Config/Scriptable/Racer": the asset listed as "RacerConfigData".
#include <memory>
#include <string>

#include "data/config/asset/RacerScriptableConfigDataObject.h"
#include "framework/data/ScriptableConfigDataRepository.h"

class RacerScriptableConfigDataRepositoryCollection
    : public framework::ScriptableConfigDataRepositoryCollection {
public:
    // Absent when the folder lists no such asset.
    std::shared_ptr<RacerScriptableConfigDataObject> RacerConfigData;
};

class RacerScriptableConfigDataRepository final
    : public framework::ScriptableConfigDataRepository<RacerScriptableConfigDataRepositoryCollection> {
public:
    static constexpr const char* kRacerType = "RacerScriptableConfigDataObject";
    // Compared exactly with the manifest entry's name. Renaming the asset without changing this
    // makes the record count as absent, with no exception.
    static constexpr const char* kRacerAssetName = "RacerConfigData";

    // The root is only stored here and is used when the manifest and asset are read.
    explicit RacerScriptableConfigDataRepository(std::string path, std::string root = {})
        : ScriptableConfigDataRepository(std::move(path)), _root(std::move(root)) {}

    std::shared_ptr<const RacerScriptableConfigDataObject> GetRacerConfigData() const;

protected:
    CollectionPtr OnLoadDataCollection(const std::string& path) override;

private:
    std::string _root;
};
