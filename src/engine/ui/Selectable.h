#pragma once
// Base of the widgets the player operates (buttons, sliders, input fields). A widget takes input only
// while it is interactable and every canvas group above it allows interaction; its target graphic is
// tinted by its state (normal, pressed, disabled) unless the transition is off.
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

enum class SelectableTransition { None, ColorTint };

struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    float colorMultiplier = 1;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool v);
    // Own flag and the canvas groups above.
    bool IsInteractable() const;

    Ref<Graphic> targetGraphic;
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;

    bool isPointerDown() const { return _pointerDown; }
    bool isSelected() const { return _selected; }
    // Makes this the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnSelect() override { _selected = true; }
    void OnDeselect() override { _selected = false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { ApplyTint(); }
    void ApplyTint();

private:
    bool _interactable = true;
    bool _pointerDown = false;
    bool _selected = false;
};

}  // namespace engine
