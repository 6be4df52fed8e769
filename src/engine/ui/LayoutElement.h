#pragma once
// Sizes an object asks of the layout group it is in, overriding what its graphics would report.
// A negative value leaves that size to the others.
#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignore = false;  // left out of its parent's layout entirely
    float minWidthValue = -1, minHeightValue = -1;
    float preferredWidthValue = -1, preferredHeightValue = -1;
    float flexibleWidthValue = -1, flexibleHeightValue = -1;
    int priority = 1;

    void SetPreferredWidth(float v) { preferredWidthValue = v; }
    void SetPreferredHeight(float v) { preferredHeightValue = v; }
    void SetMinWidth(float v) { minWidthValue = v; }
    void SetMinHeight(float v) { minHeightValue = v; }
    void SetFlexibleWidth(float v) { flexibleWidthValue = v; }
    void SetFlexibleHeight(float v) { flexibleHeightValue = v; }

    float minWidth() const override { return minWidthValue; }
    float preferredWidth() const override { return preferredWidthValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    int layoutPriority() const override { return priority; }
    bool ignoreLayout() const override { return ignore; }

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
