#pragma once
// A kit button: an engine button whose face is the kit's pill of one role. It shows the pressed sprite
// while a pointer holds it down (the caption drops with the face) and the disabled sprite while it
// cannot be pressed (not interactable, or a canvas group above forbids it); clicks come through
// onClick() as from any engine button. The state is looked at every frame after the input, and at once
// by Refresh().
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/assets/KitSprites.h"

namespace framework {
class BorderedTextUIComponent;
}

namespace presentation {

using app::KitButtonRole;
using app::KitButtonState;
using app::KitSprites;

class KitButton : public engine::Component {
public:
    using Sprites = std::array<std::shared_ptr<engine::Sprite>, 3>;  // by KitButtonState

    // Set-up (KitFactory does it): the engine button, its face image, the caption's rectangle (moved
    // with the face; may be null), the caption text (may be null) and the three sprites.
    void Setup(engine::Button* button, engine::Image* face, engine::RectTransform* caption,
               framework::BorderedTextUIComponent* captionText, KitButtonRole role, Sprites sprites);

    engine::Button* button() const { return _button.get(); }
    engine::Image* face() const { return _face.get(); }
    framework::BorderedTextUIComponent* caption() const { return _captionText.get(); }
    KitButtonRole role() const { return _role; }
    engine::UIEvent<>& onClick() { return _button->onClick; }

    void SetInteractable(bool interactable);
    // Another role's pill, for a button whose meaning changes with what it sells.
    void SetRole(KitButtonRole role, Sprites sprites);
    // What the button shows now.
    KitButtonState State() const;
    // Shows the present state's sprite and places the caption (a missing sprite keeps the last one).
    void Refresh();

    // How far above the rectangle's centre the caption sits, in canvas units, in each state: the
    // middle of the face, which sits above the lip.
    static float CaptionLift(KitButtonState state);

protected:
    void LateUpdate() override { Refresh(); }

private:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _face;
    engine::Ref<engine::RectTransform> _caption;
    engine::Ref<framework::BorderedTextUIComponent> _captionText;
    KitButtonRole _role = KitButtonRole::Neutral;
    Sprites _sprites;
    engine::Vec2 _captionHome{0, 0};
};

}  // namespace presentation
