#pragma once
// A scratch packaged-resources folder made the game's resources root, an in-memory preferences store,
// the repository channel switched on and the console captured, for the configuration tests. Both
// configuration containers are dropped when the world ends, so no test sees another's repositories.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/ScriptableConfigRepositoryContainer.h"
#include "data/config/reward/RewardData.h"
#include "engine/core/Console.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "framework/data/ZDataConverterJson.h"
#include "framework/data/ZDataProcessor.h"
#include "framework/data/ZDataProviderPath.h"
#include "framework/data/ZDataProviderResource.h"
#include "framework/data/ZJson.h"
#include "framework/data/ZRepositoryConfig.h"
#include "framework/log/ZLogger.h"
#include "support/framework/LogLines.h"
#include "support/framework/RepositoryLoading.h"

namespace configtest {

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A fixture under tests/ ("data/config/derby/fixtures/DerbyConfig.json").
inline framework::Json Fixture(const std::string& relative) {
    return framework::Json::parse(ReadFile(std::filesystem::path(STRIDEMIX_TEST_FIXTURES) / relative));
}

// A gold reward as the configuration writes it, and the gold a read reward gives (-1 for another kind).
inline framework::Json Reward(int gold) {
    return {{"Type", "Currency"}, {"CurrencyData", {{"Type", "Gold"}, {"Value", gold}}}};
}
inline int GoldValue(const std::shared_ptr<const RewardData>& reward) {
    auto currency = std::dynamic_pointer_cast<const CurrencyRewardData>(reward);
    return currency ? currency->CurrencyData.Value : -1;
}

class ConfigWorld {
public:
    ConfigWorld() : _previousRoot(engine::Paths::ResourcesRoot()) {
        std::random_device rd;
        _root = std::filesystem::temp_directory_path() /
                ("stridemix-config-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(_root);
        engine::Paths::SetResourcesRoot(_root.string());
        // The player's folder too, so no test touches the real one.
        engine::Paths::SetPersistentDataPath((_root / "player").string());
        engine::Preferences::Use(_store.get());
        framework::ZLogger::ResetForTests();
        framework::ZLogger().RegisterLogConfig({"RepositoryLog", framework::ZLogState::Enable, {}});
    }
    ~ConfigWorld() {
        ConfigRepositoryContainer::Instance().DeInit();
        ScriptableConfigRepositoryContainer::Instance().DeInit();
        framework::ZLogger::ResetForTests();
        engine::Preferences::Use(nullptr);
        engine::Paths::SetResourcesRoot(_previousRoot);
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }
    ConfigWorld(const ConfigWorld&) = delete;
    ConfigWorld& operator=(const ConfigWorld&) = delete;

    std::string Root() const { return _root.string(); }
    engine::PreferencesStore& Store() { return *_store; }
    engine::ConsoleCapture& Console() { return _console; }

    void Write(const std::string& relative, const std::string& text) const {
        auto file = _root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    void Remove(const std::string& relative) const { std::filesystem::remove(_root / relative); }
    // The packaged text of a configuration key.
    void WriteConfig(const std::string& key, const framework::Json& json) const {
        Write("Data/Config/Serializable/" + key + ".json", json.dump(2));
    }
    void WriteConfig(const std::string& key, const std::string& text) const {
        Write("Data/Config/Serializable/" + key + ".json", text);
    }
    // Authored assets of one folder ("Board"), listed in the given order as (name, type, json).
    struct Asset {
        std::string name;
        std::string type;
        framework::Json json;
    };
    void WriteAssets(const std::string& folder, const std::vector<Asset>& assets) const {
        framework::Json manifest = {{"Assets", framework::Json::array()}};
        for (const auto& a : assets) {
            manifest["Assets"].push_back({{"Name", a.name}, {"Type", a.type}});
            Write("Data/Config/Scriptable/" + folder + "/" + a.name + ".json", a.json.dump());
        }
        Write("Data/Config/Scriptable/" + folder + "/Manifest.json", manifest.dump());
    }
    // Two authored horses of the tests' own in place of the game's: "id_horse_horsie" (the starting horse,
    // Common) and then "id_horse_beauty" (Rare), so tests of the stable do not follow the shipped content.
    void WriteTwoHorses() const {
        auto horse = [](const char* id, const char* name, bool isDefault, const char* rarity, int rating) {
            framework::Json consume = framework::Json::array();
            for (const char* mode : {"Sprint", "GrandPrix", "Stake", "Furlong"})
                consume.push_back({{"DerbyMode", mode}, {"CarrotConsume", 20}});
            return framework::Json{{"Id", id},
                                   {"DefaultName", name},
                                   {"IsDefault", isDefault},
                                   {"HorseClass", "Class1"},
                                   {"Rarity", rarity},
                                   {"HorseSpriteSmall", std::string("Image_Horse_") + name + "_Small"},
                                   {"HorseSpriteLarge", std::string("Image_Horse_") + name + "_Large"},
                                   {"HorseTravelData", {{"TotalDistance", 0}, {"TotalDuration", 1}}},
                                   {"HorseCarrotConsumeData", consume},
                                   {"HorseOverallRating", rating},
                                   {"HorseStatisticsDataList",
                                    {{{"StatType", "Speed"}, {"Value", rating}},
                                     {{"StatType", "Acceleration"}, {"Value", rating}},
                                     {{"StatType", "Durability"}, {"Value", rating}}}}};
        };
        WriteAssets("Horse", {{"Horse_Horsie", "HorseScriptableConfigData",
                               horse("id_horse_horsie", "Horsie", true, "Common", 40)},
                              {"Horse_Beauty", "HorseScriptableConfigData",
                               horse("id_horse_beauty", "Beauty", false, "Rare", 55)}});
    }
    // Copies the game's packaged data into the scratch folder.
    void CopyPackaged() const {
        std::filesystem::copy(
            std::filesystem::path(STRIDEMIX_ASSETS_DIR) / "Data", _root / "Data",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }

    // Both containers created and loaded in the data layer's order.
    static void LoadContainers() {
        ScriptableConfigRepositoryContainer::Instance().Init();
        ScriptableConfigRepositoryContainer::Instance().Launch();
        ConfigRepositoryContainer::Instance().Init();
        ConfigRepositoryContainer::Instance().Launch();
    }

    // A configuration repository built as the container builds its rows.
    template <class TRepository>
    std::unique_ptr<TRepository> Repository(
        const std::string& key, std::optional<framework::ZJsonSerializerSettings> settings = std::nullopt) {
        return testing_support::MakeRepository<TRepository>(key, false, _store.get(), std::move(settings));
    }

    // The text of the channel lines kept so far (after the colour tag), in order.
    static std::vector<std::string> ChannelTexts() { return testing_support::ChannelTexts(); }
    // Console errors containing the fragment.
    int ErrorsContaining(std::string_view fragment) const {
        int n = 0;
        for (const auto& l : _console.Lines())
            if (l.level == engine::ConsoleLevel::Error && l.text.find(fragment) != std::string::npos)
                ++n;
        return n;
    }

private:
    std::string _previousRoot;
    std::filesystem::path _root;
    std::unique_ptr<engine::PreferencesStore> _store = engine::PreferencesStore::OpenInMemory();
    engine::ConsoleCapture _console;
};

}  // namespace configtest
