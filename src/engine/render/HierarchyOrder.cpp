/*
 * Numbers the scene's objects depth first from each parentless one and keeps the numbers until
 * TreeVersion changes, so Of answers from the last Rebuild.
 */
#include "engine/render/HierarchyOrder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TreeVersion.h"

namespace engine {

void HierarchyOrder::Rebuild() {
    if (_built && _builtVersion == TreeVersion())
        return;
    _built = true;
    _builtVersion = TreeVersion();
    _index.clear();
    int next = 0;
    std::vector<Transform*> stack;
    for (GameObject* go : GameObject::FindAll(true)) {
        if (go->transform().parent())
            continue;
        stack.push_back(&go->transform());
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            _index[&t->gameObject()] = next++;
            auto& kids = t->children();
            // Pushed in reverse because the stack pops the last one first: children A, B go on as
            // B, A, and A's whole subtree is numbered before B.
            for (auto it = kids.rbegin(); it != kids.rend(); ++it)
                stack.push_back(*it);
        }
    }
}

int HierarchyOrder::Of(const GameObject* object) const {
    auto it = _index.find(object);
    return it == _index.end() ? -1 : it->second;
}

}  // namespace engine
