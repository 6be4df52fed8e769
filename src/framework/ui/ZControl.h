#pragma once
// The smallest interface-kit component: shown and hidden with its object. Visible follows Show and
// Hide only, never the object's own active flag.
#include "engine/core/Component.h"
#include "framework/ui/IZControl.h"

namespace framework {

class ZControl : public engine::Component, public IZControl {
public:
    bool Visible() const { return _visible; }

    void Show() override;
    void Hide() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    bool _visible = false;
};

}  // namespace framework
