/*
 * Sets its own rectangle to the minimum or preferred size that LayoutUtility reports, one axis at
 * a time. While enabled it is registered with LayoutRebuilder as a controller, and the resizing
 * happens when SetLayoutHorizontal or SetLayoutVertical is called.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ComponentCast.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/UISystem.h"

namespace engine {

void ContentSizeFitter::OnEnable() {
    UISystem::Get().Install();
    LayoutRebuilder::AddController(this);
}

void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::RemoveController(this);
}

void ContentSizeFitter::Fit(int axis) {
    auto* rt = ComponentCast<RectTransform>(&transform());
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (!rt || mode == FitMode::Unconstrained)
        return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                          : LayoutUtility::GetPreferredSize(*rt, axis);
    RectAxis a = axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical;
    float current = axis == 0 ? rt->rect().width : rt->rect().height;
    // An unchanged size is not written again, so a settled layout leaves the rectangle alone.
    if (current != size)
        rt->SetSizeWithCurrentAnchors(a, size);
}

}  // namespace engine
