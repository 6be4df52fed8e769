/*
 * Answers what size an object asks for on an axis by polling the layout elements among its
 * components. Disabled components and those about to be destroyed have no say. Each size is
 * decided separately, so the minimum may come from one element and the flexible size from another.
 */
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/ComponentCast.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

namespace {
// The value of the highest-priority element with an opinion (the largest among equals).
float Combined(const RectTransform& rect, const std::function<float(const ILayoutElement&)>& get,
               float fallback) {
    float best = fallback;
    int bestPriority = std::numeric_limits<int>::min();
    for (auto& c : rect.gameObject().components()) {
        if (c->IsDestroyRequested() || !c->isActiveAndEnabled())
            continue;
        auto* e = ComponentCast<ILayoutElement>(c.get());
        if (!e)
            continue;
        float v = get(*e);
        // Zero is a real opinion; only negative values abstain. If an element of priority 0 says
        // 120 and one of priority 1 says 80, the result is 80; if the second says -1, it is 120.
        if (v < 0)
            continue;
        int p = e->layoutPriority();
        if (p > bestPriority) {
            bestPriority = p;
            best = v;
        } else if (p == bestPriority && v > best) {
            best = v;
        }
    }
    return best;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& r, int axis) {
    return axis == 0 ? Combined(
                           r, [](auto& e) { return e.minWidth(); }, 0)
                     : Combined(
                           r, [](auto& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& r, int axis) {
    float pref = axis == 0 ? Combined(
                                 r, [](auto& e) { return e.preferredWidth(); }, 0)
                           : Combined(
                                 r, [](auto& e) { return e.preferredHeight(); }, 0);
    // A preferred size below the minimum is raised to it, so callers can interpolate from one to
    // the other.
    return std::max(pref, GetMinSize(r, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& r, int axis) {
    return axis == 0 ? Combined(
                           r, [](auto& e) { return e.flexibleWidth(); }, 0)
                     : Combined(
                           r, [](auto& e) { return e.flexibleHeight(); }, 0);
}

// Gives the same results as the three getters above in one walk over the components, where calling
// them would take four. The rule in Offer has to stay in step with Combined.
void LayoutUtility::GetSizes(const RectTransform& r, int axis, float& min, float& preferred,
                             float& flexible) {
    struct Best {
        float value;
        int priority = std::numeric_limits<int>::min();
        void Offer(float v, int p) {
            if (v < 0)
                return;
            if (p > priority || (p == priority && v > value)) {
                value = v;
                priority = p;
            }
        }
    };
    // Priorities start at the lowest int, so the first opinion above that replaces the 0, which
    // remains if nobody has one.
    Best mn{0}, pref{0}, flex{0};
    for (auto& c : r.gameObject().components()) {
        if (c->IsDestroyRequested() || !c->isActiveAndEnabled())
            continue;
        auto* e = ComponentCast<ILayoutElement>(c.get());
        if (!e)
            continue;
        int p = e->layoutPriority();
        if (axis == 0) {
            mn.Offer(e->minWidth(), p);
            pref.Offer(e->preferredWidth(), p);
            flex.Offer(e->flexibleWidth(), p);
        } else {
            mn.Offer(e->minHeight(), p);
            pref.Offer(e->preferredHeight(), p);
            flex.Offer(e->flexibleHeight(), p);
        }
    }
    min = mn.value;
    preferred = std::max(pref.value, min);
    flexible = flex.value;
}

// One active component that asks to be ignored is enough, whatever the others say. A disabled one
// does not count, so its object takes part in the layout again.
bool LayoutUtility::IgnoresLayout(const RectTransform& r) {
    for (auto& c : r.gameObject().components()) {
        if (c->IsDestroyRequested() || !c->isActiveAndEnabled())
            continue;
        if (auto* i = ComponentCast<ILayoutIgnorer>(c.get()); i && i->ignoreLayout())
            return true;
    }
    return false;
}

}  // namespace engine
