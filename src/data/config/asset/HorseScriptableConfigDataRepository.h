/*
 * Declares a repository whose collection is filled by OnLoadDataCollection and then read through
 * two const getters, one for the whole list and one by id. Both depend on the base class holding
 * the loaded collection.
 */
#pragma once
// The authored horses of "Data/Config/Scriptable/Horse", in manifest order.
#include <memory>
#include <string>
#include <vector>

#include "data/config/asset/HorseScriptableConfigData.h"
#include "framework/data/ScriptableConfigDataRepository.h"

class HorseScriptableConfigDataRepositoryCollection
    : public framework::ScriptableConfigDataRepositoryCollection {
public:
    std::vector<HorseScriptableConfigDataPtr> HorseConfigDataList;
};

class HorseScriptableConfigDataRepository final
    : public framework::ScriptableConfigDataRepository<HorseScriptableConfigDataRepositoryCollection> {
public:
    // Passed to LoadAll as the record type, so it has to stay equal to the type text in the
    // manifest.
    static constexpr const char* kHorseType = "HorseScriptableConfigData";

    // The path goes to the base class, while the root is kept here for the load.
    explicit HorseScriptableConfigDataRepository(std::string path, std::string root = {})
        : ScriptableConfigDataRepository(std::move(path)), _root(std::move(root)) {}

    const std::vector<HorseScriptableConfigDataPtr>& GetHorseConfigDataList() const;
    // The first horse of that id, or none.
    std::shared_ptr<const HorseScriptableConfigData> GetHorseConfigData(const std::string& id) const;

protected:
    CollectionPtr OnLoadDataCollection(const std::string& path) override;

private:
    std::string _root;
};
