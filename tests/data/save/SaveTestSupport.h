#pragma once
// The player-data tests' world: a scratch copy of the packaged data as the resources root, an in-memory
// preferences store, the configuration loaded from that copy, and helpers that put saved collections
// into the store and read them back as the game writes them (Base64 of one-line JSON).
#include <memory>
#include <optional>
#include <string>

#include "data/config/ConfigTestSupport.h"
#include "framework/data/Base64.h"

namespace savetest {

class SaveWorld : public configtest::ConfigWorld {
public:
    SaveWorld() {
        CopyPackaged();
        framework::ZLogger().RegisterLogConfig({"TutorialLog", framework::ZLogState::Enable, {}});
    }

    // The packaged default of a saved collection ("Data/User/<key>").
    void WriteDefault(const std::string& key, const framework::Json& json) const {
        Write("Data/User/" + key + ".json", json.dump(2));
    }
    // The player's saved copy, as the game stores it.
    void PutSaved(const std::string& key, const framework::Json& json) {
        Store().SetString(Entry(key), framework::Base64::Encode(json.dump()));
    }
    // The saved copy in the store, decoded; none when there is none.
    std::optional<framework::Json> Saved(const std::string& key) {
        if (!Store().HasKey(Entry(key)))
            return std::nullopt;
        return framework::Json::parse(framework::Base64::Decode(Store().GetString(Entry(key))));
    }
    static std::string Entry(const std::string& key) { return "Data/User/" + key + ".json"; }

    // A saved-collection repository built as the player-data container builds its rows.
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

    // Loads a repository; true when it reported success.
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
