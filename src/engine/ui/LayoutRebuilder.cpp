#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
template <class I>
std::vector<I*> Active(const GameObject& go) {
    std::vector<I*> out;
    for (auto& c : go.components()) {
        if (c->IsDestroyRequested() || !c->isActiveAndEnabled()) continue;
        if (auto* i = dynamic_cast<I*>(c.get())) out.push_back(i);
    }
    return out;
}

template <class F>
void Calculate(RectTransform* rect, F action) {
    if (!rect->gameObject().activeInHierarchy()) return;
    for (Transform* c : rect->children())
        if (auto* rt = dynamic_cast<RectTransform*>(c)) Calculate(rt, action);
    for (ILayoutElement* e : Active<ILayoutElement>(rect->gameObject())) action(*e);
}

template <class F>
void Control(RectTransform* rect, F action) {
    if (!rect->gameObject().activeInHierarchy()) return;
    auto controllers = Active<ILayoutController>(rect->gameObject());
    for (ILayoutController* c : controllers)
        if (c->controlsSelf()) action(*c);
    for (ILayoutController* c : controllers)
        if (!c->controlsSelf()) action(*c);
    // Children may be added or removed by a controller: walk a copy.
    std::vector<Transform*> kids = rect->children();
    for (Transform* c : kids)
        if (auto* rt = dynamic_cast<RectTransform*>(c)) Control(rt, action);
}

bool HasActiveGroup(const GameObject& go) {
    for (auto* g : go.GetComponents<LayoutGroup>())
        if (g->isActiveAndEnabled()) return true;
    return false;
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect) return;
    Calculate(rect, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(rect, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    Calculate(rect, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(rect, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void LayoutRebuilder::RebuildAll() {
    std::vector<RectTransform*> roots;
    for (GameObject* go : GameObject::FindAll(false)) {
        if (Active<ILayoutController>(*go).empty()) continue;
        auto* rt = dynamic_cast<RectTransform*>(&go->transform());
        if (!rt) continue;
        // A layout group's children are laid out with it.
        while (auto* p = rt->parentRectTransform()) {
            if (!HasActiveGroup(p->gameObject())) break;
            rt = p;
        }
        if (std::find(roots.begin(), roots.end(), rt) == roots.end()) roots.push_back(rt);
    }
    // Outer roots first: an inner root inside another's subtree is then already laid out.
    for (RectTransform* r : roots) ForceRebuildLayoutImmediate(r);
}

}  // namespace engine
