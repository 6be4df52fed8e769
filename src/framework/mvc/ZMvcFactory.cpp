/*
 * Makes the template copies behind the CreateView overloads, which differ only in the parent and
 * position they pass.
 */
#include "framework/mvc/ZMvcFactory.h"

#include "engine/core/Transform.h"

namespace framework {

engine::GameObject* ZMvcFactory::Instantiate(const std::string& viewName, engine::Transform* parent,
                                             const engine::Vec3* position) {
    engine::GameObject* copy = _resourceService->InstantiateTemplate(viewName, parent);
    // A null position keeps the template's placement; a null copy is passed on to ViewOf.
    if (copy && position) {
        copy->transform().SetPosition(*position);
        copy->transform().SetRotation(engine::Quat::Identity());
    }
    return copy;
}

}  // namespace framework
