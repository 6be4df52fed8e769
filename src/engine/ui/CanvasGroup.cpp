/*
 * Combines the groups on an object and its ancestors by walking up the parents: alphas multiply,
 * while a single non-interactable group is enough to refuse input. Groups that are inactive or
 * being destroyed do not count.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentCast.h"

#include "engine/core/GameObject.h"

namespace engine {

float CanvasGroup::AlphaAt(const GameObject& go) {
    float a = 1;
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        for (auto& comp : t->gameObject().components()) {
            auto* g = ComponentCast<CanvasGroup>(comp.get());
            if (!g || g->IsDestroyRequested() || !g->isActiveAndEnabled())
                continue;
            a *= g->alpha;
            // This group's own alpha is already multiplied in: 0.5 here under a parent group of
            // 0.5 gives 0.5, not 0.25.
            if (g->ignoreParentGroups)
                return a;
        }
    }
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject& go) {
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        for (auto& comp : t->gameObject().components()) {
            auto* g = ComponentCast<CanvasGroup>(comp.get());
            if (!g || g->IsDestroyRequested() || !g->isActiveAndEnabled())
                continue;
            // Tested before ignoreParentGroups, so a group that ignores its parents can still
            // refuse input itself.
            if (!g->interactable)
                return false;
            if (g->ignoreParentGroups)
                return true;
        }
    }
    return true;
}

}  // namespace engine
