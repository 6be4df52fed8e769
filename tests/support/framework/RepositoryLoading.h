#pragma once
// A repository built the way the game's containers build their rows (the packaged text as the local
// source, the preferences store as the persistent one), and a load that answers whether it succeeded.
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Preferences.h"
#include "framework/data/IZRepository.h"
#include "framework/data/ZDataConverterJson.h"
#include "framework/data/ZDataProcessor.h"
#include "framework/data/ZDataProviderPath.h"
#include "framework/data/ZDataProviderResource.h"
#include "framework/data/ZRepositoryConfig.h"

namespace testing_support {

// `savable`: the player's collections are; the configuration is not.
template <class TRepository>
std::unique_ptr<TRepository> MakeRepository(
    const std::string& key, bool savable, engine::PreferencesStore* store,
    std::optional<framework::ZJsonSerializerSettings> settings = std::nullopt) {
    auto converter = settings ? std::make_shared<framework::ZDataConverterJson>(*settings)
                              : std::make_shared<framework::ZDataConverterJson>();
    framework::ZDataProcessor local(std::make_shared<framework::ZDataProviderResource>(), converter);
    framework::ZDataProcessor persistent(std::make_shared<framework::ZDataProviderPath>(store), converter);
    return std::make_unique<TRepository>(std::move(local), std::move(persistent),
                                         framework::ZRepositoryConfig(key, savable));
}

// Loads the repository; true when it reported success.
template <class TRepository>
bool LoadSucceeded(TRepository& repository) {
    bool ok = false;
    auto token = repository.OnLoadSuccess().Add([&](framework::IZRepository&) { ok = true; });
    repository.Load();
    repository.OnLoadSuccess().Remove(token);
    return ok;
}

}  // namespace testing_support
