#pragma once
// Creates and holds the four layers that carry the game: infrastructure (services and asset groups),
// data, application (the managers) and presentation (scenes). Creating a layer starts nothing: the
// start-up steps do that.
#include <memory>

#include "app/shell/ApplicationLayer.h"
#include "app/shell/InfrastructureLayer.h"
#include "app/shell/LayerTypes.h"
#include "engine/core/Component.h"

namespace app {

class LayerContainer : public engine::Component {
public:
    LayerContainer();
    ~LayerContainer() override;

    static LayerContainer* Instance() { return s_instance; }

    InfrastructureLayer* Infrastructure() const { return _infrastructure.get(); }
    DataLayer* Data() const { return _data.get(); }
    ApplicationLayer* Application() const { return _application.get(); }
    PresentationLayer* Presentation() const { return _presentation.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    static inline LayerContainer* s_instance = nullptr;
    std::unique_ptr<InfrastructureLayer> _infrastructure;
    std::unique_ptr<DataLayer> _data;
    std::unique_ptr<ApplicationLayer> _application;
    std::unique_ptr<PresentationLayer> _presentation;
};

}  // namespace app
