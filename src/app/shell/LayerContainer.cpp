/*
 * Keeps a single container across scene loads: the first to wake claims the instance and creates
 * the layers, while a duplicate destroys its own object and creates none.
 */
#include "app/shell/LayerContainer.h"

#include "engine/core/GameObject.h"
#include "framework/core/ZLayerFactory.h"

namespace app {

LayerContainer::LayerContainer() = default;
LayerContainer::~LayerContainer() = default;

void LayerContainer::Awake() {
    if (s_instance && s_instance != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    s_instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    _infrastructure = framework::ZLayerFactory::CreateLayer<InfrastructureLayer>();
    _data = framework::ZLayerFactory::CreateLayer<DataLayer>();
    _application = framework::ZLayerFactory::CreateLayer<ApplicationLayer>();
    _presentation = framework::ZLayerFactory::CreateLayer<PresentationLayer>();
}

void LayerContainer::OnDestroy() {
    // A duplicate on its way out must not clear the instance held by the first.
    if (s_instance == this)
        s_instance = nullptr;
}

}  // namespace app
