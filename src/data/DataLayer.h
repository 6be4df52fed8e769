#pragma once
// The data layer: its initialisation loads, in a dependency order, the authored assets, the JSON
// configuration and the player's saved collections (and writes the saved ones back once); its
// de-initialisation saves the player's collections and drops the configuration. Everything runs inside
// the two calls, so a caller that returns from Init finds every collection loaded or marked failed.
//
// The player's collections are matched to the configuration as they load (horses no longer authored,
// energy kinds no longer configured), so they are loaded and written back only once the configuration
// is whole: a broken or partly missing installation must not rewrite the player's saves from it.
#include <functional>
#include <string>
#include <vector>

#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZLayer.h"

class DataLayer : public framework::ZLayer {
public:
    using LayerEvent = framework::ZEvent<DataLayer*, framework::ZEventArgs>;

    // The layer container creates the one data layer of the application.
    DataLayer();
    ~DataLayer() override;
    DataLayer(const DataLayer&) = delete;
    DataLayer& operator=(const DataLayer&) = delete;

    // The data layer while one exists (the layer container holds it); none before and after.
    static DataLayer* Instance();

    // What the game checks of the loaded configuration beyond each collection's own load (the derby
    // set-ups); it answers with the problems found, one line each, or nothing. Set by the start-up.
    using ConfigurationCheck = std::function<std::vector<std::string>()>;
    static void SetConfigurationCheck(ConfigurationCheck check);

    // Why the configuration was not whole at the last initialisation, for the player (empty when it
    // was). The player's collections were then neither loaded nor written.
    const std::string& ConfigurationProblem() const { return _configurationProblem; }

    LayerEvent& LayerInitializationCompletedEvent() { return _initializationCompleted; }
    LayerEvent& LayerDeInitializationCompletedEvent() { return _deInitializationCompleted; }

protected:
    void OnInit() override;
    void OnDeInit() override;

private:
    std::string FindConfigurationProblem() const;

    std::string _configurationProblem;
    LayerEvent _initializationCompleted;
    LayerEvent _deInitializationCompleted;
};
