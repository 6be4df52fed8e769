#pragma once
// One page dot of the store's daily-deal bundle carousel: a lit dot for the page in view, an unlit one
// for the others.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

class StoreMenuBundleItemIndexIndicatorUI : public engine::Component {
public:
    void SetParts(engine::GameObject* imgActivated, engine::GameObject* imgDeactivated);

    void Activate();
    void Deactivate();
    bool IsActivated() const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<engine::GameObject> _goImgActivated;
    engine::Ref<engine::GameObject> _goImgDeactivated;
};
