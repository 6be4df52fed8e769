/*
 * Keeps one list of named builder functions for the whole program and runs them to make object
 * trees. Registering puts a shared template on the list under its group and name; a lookup hands
 * out a shared pointer to it. Instantiating runs the builder anew through Build, then attaches and
 * places the root it returned. The list is read and changed without a lock, so its callers must
 * share one thread.
 */
#include "engine/assets/ObjectTemplate.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
std::vector<std::shared_ptr<ObjectTemplate>>& Registry() {
    static std::vector<std::shared_ptr<ObjectTemplate>> all;
    return all;
}
}  // namespace

GameObject* ObjectTemplate::Build() const {
    GameObject* root = _builder ? _builder() : nullptr;
    if (!root)
        Console::Error("Object template '" + name() + "' of group '" + group() + "' built nothing");
    return root;
}

GameObject* ObjectTemplate::Instantiate() const {
    return Build();
}

GameObject* ObjectTemplate::Instantiate(Transform* parent) const {
    GameObject* root = Build();
    // A null parent leaves the root where the builder put it.
    if (root && parent)
        root->transform().SetParent(parent, false);
    return root;
}

GameObject* ObjectTemplate::Instantiate(Vec3 position, Transform* parent) const {
    return Instantiate(position, Quat::Identity(), parent);
}

GameObject* ObjectTemplate::Instantiate(Vec3 position, Quat rotation, Transform* parent) const {
    GameObject* root = Build();
    if (!root)
        return nullptr;
    if (parent)
        root->transform().SetParent(parent, false);
    // Placed after parenting because these are world values. With a parent at x = 10 and a wanted
    // x of 3, the root ends at 3; set before, the 3 would be kept as a local offset and end at 13.
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
    return root;
}

bool ObjectTemplates::Register(const std::string& group, const std::string& name,
                               ObjectTemplate::Builder builder) {
    if (Find(group, name)) {
        Console::Error("Object template '" + name + "' is already registered in group '" + group + "'");
        return false;
    }
    Registry().push_back(std::make_shared<ObjectTemplate>(name, group, std::move(builder)));
    return true;
}

bool ObjectTemplates::Unregister(const std::string& group, const std::string& name) {
    // Takes the template off the list only: a pointer handed out by Find or OfGroup keeps it alive
    // and usable.
    return std::erase_if(Registry(),
                         [&](const auto& t) { return t->group() == group && t->name() == name; }) > 0;
}

ObjectTemplatePtr ObjectTemplates::Find(const std::string& group, const std::string& name) {
    for (auto& t : Registry())
        if (t->group() == group && t->name() == name)
            return t;
    return nullptr;
}

std::vector<ObjectTemplatePtr> ObjectTemplates::OfGroup(const std::string& group) {
    std::vector<ObjectTemplatePtr> out;
    for (auto& t : Registry())
        if (t->group() == group)
            out.push_back(t);
    return out;
}

void ObjectTemplates::Clear() {
    Registry().clear();
}

}  // namespace engine
