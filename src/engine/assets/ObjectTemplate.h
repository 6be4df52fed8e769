#pragma once
// Object templates: the named views of a group, written as C++ builder functions. A builder makes its
// object tree and components at the scene root and returns the root; instantiating runs it and places
// the result. Templates are registered per group by name, in code that runs at start-up (a static
// registrar in a static library would be dropped by the linker, so register explicitly).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRecords.h"

namespace engine {

class GameObject;
class Transform;

class ObjectTemplate : public Asset {
public:
    using Builder = std::function<GameObject*()>;
    ObjectTemplate(std::string name, std::string group, Builder builder)
        : Asset(std::move(name), AssetKind::GameObject, std::move(group)), _builder(std::move(builder)) {}

    // At the scene root, placed as the builder placed it.
    GameObject* Instantiate() const;
    // As a child of parent, keeping the template's own local position, rotation and scale.
    GameObject* Instantiate(Transform* parent) const;
    // At a world position with no rotation (under parent when one is given).
    GameObject* Instantiate(Vec3 position, Transform* parent = nullptr) const;
    GameObject* Instantiate(Vec3 position, Quat rotation, Transform* parent = nullptr) const;

private:
    GameObject* Build() const;
    Builder _builder;
};
using ObjectTemplatePtr = std::shared_ptr<const ObjectTemplate>;

struct ObjectTemplates {
    // A second registration of the same group and name is refused (console error); the first stays.
    static bool Register(const std::string& group, const std::string& name, ObjectTemplate::Builder builder);
    static bool Unregister(const std::string& group, const std::string& name);
    static ObjectTemplatePtr Find(const std::string& group, const std::string& name);
    // In registration order.
    static std::vector<ObjectTemplatePtr> OfGroup(const std::string& group);
    static void Clear();
};

}  // namespace engine
