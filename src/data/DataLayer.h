#pragma once
// The data layer: its initialisation loads, in a dependency order, the authored assets, the JSON
// configuration and the player's saved collections (and writes the saved ones back once); its
// de-initialisation saves the player's collections and drops the configuration. Everything runs inside
// the two calls, so a caller that returns from Init finds every collection loaded or marked failed.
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

    LayerEvent& LayerInitializationCompletedEvent() { return _initializationCompleted; }
    LayerEvent& LayerDeInitializationCompletedEvent() { return _deInitializationCompleted; }

protected:
    void OnInit() override;
    void OnDeInit() override;

private:
    LayerEvent _initializationCompleted;
    LayerEvent _deInitializationCompleted;
};
