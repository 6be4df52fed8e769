#pragma once
// The saved collections' tests: the configuration world (scratch resources, in-memory preferences,
// captured console) with the game's packaged data copied in, and helpers for a collection's packaged
// default, its saved copy and the repository built as the player-data container builds it.
#include <memory>
#include <optional>
#include <string>

#include "../config/ConfigTestSupport.h"
#include "data/save/UserRepositoryName.h"
#include "framework/data/Base64.h"

namespace savetest {

class SaveWorld : public configtest::ConfigWorld {
public:
    SaveWorld() { CopyPackaged(); }

    // The packaged default of a collection.
    void WriteDefault(const std::string& key, const framework::Json& json) const {
        Write(std::string(UserRepositoryName::Folder) + key + ".json", json.dump(2));
    }
    // The player's saved copy, as the game stores it.
    void WriteSaved(const std::string& key, const framework::Json& json) {
        Store().SetString(Entry(key), framework::Base64::Encode(json.dump()));
    }
    // The saved copy's JSON; none when there is none.
    std::optional<framework::Json> Saved(const std::string& key) {
        if (!Store().HasKey(Entry(key)))
            return std::nullopt;
        return framework::Json::parse(framework::Base64::Decode(Store().GetString(Entry(key))));
    }
    static std::string Entry(const std::string& key) {
        return std::string(UserRepositoryName::Folder) + key + ".json";
    }

    // A savable repository over the packaged defaults and this world's preferences store.
    template <class TRepository>
    std::unique_ptr<TRepository> Repository(
        const std::string& key, std::optional<framework::ZJsonSerializerSettings> settings = std::nullopt) {
        auto converter = settings ? std::make_shared<framework::ZDataConverterJson>(*settings)
                                  : std::make_shared<framework::ZDataConverterJson>();
        framework::ZDataProcessor local(std::make_shared<framework::ZDataProviderResource>(), converter);
        framework::ZDataProcessor persistent(std::make_shared<framework::ZDataProviderPath>(&Store()),
                                             converter);
        return std::make_unique<TRepository>(std::move(local), std::move(persistent),
                                             framework::ZRepositoryConfig(key, true));
    }
    // Loads a repository, answering whether the load succeeded.
    template <class TRepository>
    static bool Load(TRepository& repository) {
        bool ok = false;
        auto token = repository.OnLoadSuccess().Add([&](framework::IZRepository&) { ok = true; });
        repository.Load();
        repository.OnLoadSuccess().Remove(token);
        return ok;
    }
};

}  // namespace savetest
