/*
 * Finds the topmost rectangles that need layout and runs four walks over each: measure widths, set
 * widths, measure heights, set heights. Calculate measures from the leaves up and Control applies
 * from the root down, both skipping inactive subtrees. Enabled controllers register themselves in
 * one shared list, from which RebuildAll derives the roots.
 */
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ComponentCast.h"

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
    // Matches are gathered before any of them is called, so an action that adds a component does
    // not disturb this loop.
    std::vector<I*> out;
    for (auto& c : go.components()) {
        if (c->IsDestroyRequested() || !c->isActiveAndEnabled())
            continue;
        if (auto* i = ComponentCast<I>(c.get()))
            out.push_back(i);
    }
    return out;
}

// Returns whether any active controller is present; group is set only if one of them arranges
// children rather than its own rectangle.
bool HasGroupOrFitter(const GameObject& go, bool& group) {
    group = false;
    bool any = false;
    for (auto& comp : go.components()) {
        Component* c = comp.get();
        if (c->IsDestroyRequested() || !c->isActiveAndEnabled())
            continue;
        if (auto* ctl = ComponentCast<ILayoutController>(c)) {
            any = true;
            if (!ctl->controlsSelf())
                group = true;
        }
    }
    return any;
}

// Bottom-up: children before parents. Only what a layout controller reads is worked out: the
// elements of a group's children, and of any object that controls its own size.
template <class F>
void Calculate(RectTransform* rect, bool needed, F action) {
    if (!rect->gameObject().activeInHierarchy())
        return;
    bool group = false;
    bool controlled = HasGroupOrFitter(rect->gameObject(), group);
    // The walk goes down even when the children's sizes are not needed here, since a group may sit
    // deeper. A fitter alone leaves group false, so its children are measured only if they have
    // controllers of their own.
    for (Transform* c : rect->children())
        if (auto* rt = ComponentCast<RectTransform>(c))
            Calculate(rt, group, action);
    if (needed || controlled)
        for (ILayoutElement* e : Active<ILayoutElement>(rect->gameObject()))
            action(*e);
}

template <class F>
void Control(RectTransform* rect, F action) {
    if (!rect->gameObject().activeInHierarchy())
        return;
    // An object's own size must be settled before its group divides that size among the children,
    // and the children's rectangles before their own controllers run.
    auto controllers = Active<ILayoutController>(rect->gameObject());
    for (ILayoutController* c : controllers)
        if (c->controlsSelf())
            action(*c);
    for (ILayoutController* c : controllers)
        if (!c->controlsSelf())
            action(*c);
    // Children may be added or removed by a controller: walk a copy.
    std::vector<Transform*> kids = rect->children();
    for (Transform* c : kids)
        if (auto* rt = ComponentCast<RectTransform>(c))
            Control(rt, action);
}

// The list does not own its entries; each must be removed before the component goes away.
std::vector<Component*>& Controllers() {
    static std::vector<Component*> list;
    return list;
}

bool HasActiveGroup(const GameObject& go) {
    for (auto& comp : go.components())
        if (auto* g = ComponentCast<LayoutGroup>(comp.get());
            g && !g->IsDestroyRequested() && g->isActiveAndEnabled())
            return true;
    return false;
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect)
        return;
    Calculate(rect, true, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(rect, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    // Heights are measured only after widths are set, because a height can depend on the width, as
    // with wrapped text.
    Calculate(rect, true, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(rect, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void LayoutRebuilder::AddController(Component* c) {
    if (std::find(Controllers().begin(), Controllers().end(), c) == Controllers().end())
        Controllers().push_back(c);
}

void LayoutRebuilder::RemoveController(Component* c) {
    std::erase(Controllers(), c);
}

void LayoutRebuilder::RebuildAll() {
    std::vector<RectTransform*> roots;
    auto controllers = Controllers();
    for (Component* c : controllers) {
        if (!c->isActiveAndEnabled())
            continue;
        GameObject* go = &c->gameObject();
        auto* rt = ComponentCast<RectTransform>(&go->transform());
        if (!rt)
            continue;
        // A layout group's children are laid out with it.
        while (auto* p = rt->parentRectTransform()) {
            // For groups A > B > C nested directly, starting from C climbs to A, so all three
            // share one root. A parent without an active group ends the climb.
            if (!HasActiveGroup(p->gameObject()))
                break;
            rt = p;
        }
        if (std::find(roots.begin(), roots.end(), rt) == roots.end())
            roots.push_back(rt);
    }
    // Outer roots first: an inner root inside another's subtree is then already laid out.
    for (RectTransform* r : roots)
        ForceRebuildLayoutImmediate(r);
}

}  // namespace engine
