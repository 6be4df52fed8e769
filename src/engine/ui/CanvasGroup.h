#pragma once
// Fades, disables or makes pointer-transparent a whole part of the interface at once.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    // Widgets below take input only while every group above them allows it.
    bool interactable = true;
    // Graphics below take pointer hits; when false the pointer passes through to what lies under.
    bool blocksRaycasts = true;
    // Groups above this one no longer count.
    bool ignoreParentGroups = false;

    // The combined alpha and interactability of the groups on and above an object.
    static float AlphaAt(const class GameObject& go);
    static bool InteractableAt(const class GameObject& go);

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
