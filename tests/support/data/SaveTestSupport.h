#pragma once
// The saved collections' tests: the configuration world (scratch resources, in-memory preferences,
// captured console) with the game's packaged data copied in, and helpers for a collection's packaged
// default, its saved copy and the repository built as the player-data container builds it.
#include <memory>
#include <optional>
#include <string>

#include "ConfigTestSupport.h"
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
        return testing_support::MakeRepository<TRepository>(key, true, &Store(), std::move(settings));
    }
    // Loads a repository, answering whether the load succeeded.
    template <class TRepository>
    static bool Load(TRepository& repository) {
        return testing_support::LoadSucceeded(repository);
    }
};

}  // namespace savetest
