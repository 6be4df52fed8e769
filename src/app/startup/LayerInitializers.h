#pragma once
// The four steps that start and tear down a layer of the layer container: each starts its layer and
// goes on when the layer reports its initialisation complete, and tears it down and passes on when the
// layer reports its de-initialisation complete.
#include "app/shell/LayerContainer.h"
#include "app/startup/Initializer.h"
#include "engine/core/Console.h"
#include "framework/core/ZEvent.h"

namespace app {

template <class TLayer>
class LayerInitializer : public Initializer {
public:
    using Initializer::Initializer;

protected:
    // The layer this step drives, taken from the container when the step starts.
    virtual TLayer* FetchLayer(const LayerContainer& container) const = 0;
    // What the step does once its layer has started (the data step checks what was loaded).
    virtual void OnLayerInitialized() { InitNext(); }

    void OnInit() override {
        if (!Subscribe())
            return;
        _layer->Init();
    }
    void OnDeInit() override {
        if (!Subscribe()) {
            DeInitNext();
            return;
        }
        _layer->DeInit();
    }

private:
    bool Subscribe();
    void Unsubscribe() {
        if (_layer) {
            InitEvent(*_layer).Remove(_initToken);
            DeInitEvent(*_layer).Remove(_deInitToken);
        }
        _initToken = _deInitToken = {};
    }
    // A layer offers its two events as members or through accessors of the same names.
    static auto& InitEvent(TLayer& layer) {
        if constexpr (requires { layer.LayerInitializationCompletedEvent(); })
            return layer.LayerInitializationCompletedEvent();
        else
            return layer.LayerInitializationCompletedEvent;
    }
    static auto& DeInitEvent(TLayer& layer) {
        if constexpr (requires { layer.LayerDeInitializationCompletedEvent(); })
            return layer.LayerDeInitializationCompletedEvent();
        else
            return layer.LayerDeInitializationCompletedEvent;
    }

    TLayer* _layer = nullptr;
    framework::ZEventToken _initToken, _deInitToken;
};

template <class TLayer>
bool LayerInitializer<TLayer>::Subscribe() {
    LayerContainer* container = LayerContainer::Instance();
    TLayer* layer = container ? FetchLayer(*container) : nullptr;
    if (!layer) {
        engine::Console::Error(Name() + ": the layer container has no such layer");
        return false;
    }
    // A layer of a container that is gone (a reset made a new one) is not touched again.
    if (layer == _layer)
        Unsubscribe();
    _layer = layer;
    _initToken = InitEvent(*layer).Add(
        [this](auto&&...) {
            Unsubscribe();
            OnLayerInitialized();
        },
        Lifetime());
    _deInitToken = DeInitEvent(*layer).Add(
        [this](auto&&...) {
            Unsubscribe();
            DeInitNext();
        },
        Lifetime());
    return true;
}

class InfrastructureLayerInitializer : public LayerInitializer<InfrastructureLayer> {
public:
    InfrastructureLayerInitializer(IInitializer* nextInitializer, IInitializerManager* initializerManager)
        : LayerInitializer(nextInitializer, initializerManager, "InfrastructureLayerInitializer") {}

protected:
    InfrastructureLayer* FetchLayer(const LayerContainer& container) const override {
        return container.Infrastructure();
    }
};

// Stops the start-up when a configuration collection could not be loaded or cannot set up a derby,
// naming each cause: the game does not run on empty data. It gives the data layer the derby check, so
// the layer finds the configuration whole before it touches the player's saves.
class DataLayerInitializer : public LayerInitializer<DataLayer> {
public:
    DataLayerInitializer(IInitializer* nextInitializer, IInitializerManager* initializerManager);

protected:
    DataLayer* FetchLayer(const LayerContainer& container) const override { return container.Data(); }
    void OnLayerInitialized() override;
};

class ApplicationLayerInitializer : public LayerInitializer<ApplicationLayer> {
public:
    ApplicationLayerInitializer(IInitializer* nextInitializer, IInitializerManager* initializerManager)
        : LayerInitializer(nextInitializer, initializerManager, "ApplicationLayerInitializer") {}

protected:
    ApplicationLayer* FetchLayer(const LayerContainer& container) const override {
        return container.Application();
    }
};

class PresentationLayerInitializer : public LayerInitializer<PresentationLayer> {
public:
    PresentationLayerInitializer(IInitializer* nextInitializer, IInitializerManager* initializerManager)
        : LayerInitializer(nextInitializer, initializerManager, "PresentationLayerInitializer") {}

protected:
    PresentationLayer* FetchLayer(const LayerContainer& container) const override {
        return container.Presentation();
    }
};

}  // namespace app
