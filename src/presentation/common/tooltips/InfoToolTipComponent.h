#pragma once
// The info bubble: a text bubble whose tail sits on the tapped point, opening downwards (DownLeft) or
// upwards (UpperLeft) from it; a bubble asked for to the right has no face. It pops in when shown
// (to 0.8 of its size, then to full size), and a bubble hidden during the pop ends at full size.
#include <optional>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "managers/tooltip/InfoToolTipComponentData.h"

namespace presentation {
class KitFactory;
}
namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

class InfoToolTipComponent : public engine::Component {
public:
    // The bubble's object tree (the template "InfoToolTipComponent") under parent, drawn from the
    // interface kit (the loaded one unless given).
    static InfoToolTipComponent* Build(engine::Transform* parent);
    static InfoToolTipComponent* Build(engine::Transform* parent, const presentation::KitFactory& kit);

    void SetData(InfoToolTipComponentData data) { _data = std::move(data); }
    const std::optional<InfoToolTipComponentData>& Data() const { return _data; }
    void Show();
    void Hide();

    bool IsUpperLeftShown() const;
    bool IsDownLeftShown() const;
    std::string ShownText() const;
    // The bubble the pop-in plays on.
    engine::Transform* AnimatedBubble() const { return _currentAnimationTransform.get(); }

protected:
    bool WantsUpdate() const override { return false; }

private:
    void InitContainers();
    void InitText();
    void InitTransform();
    void InitAnimation();

    std::optional<InfoToolTipComponentData> _data;
    engine::Ref<engine::Text> _txtDescriptionUpperLeft;
    engine::Ref<engine::Text> _txtDescriptionDownLeft;
    engine::Ref<engine::GameObject> _goUpperLeftBubble;
    engine::Ref<engine::GameObject> _goDownLeftBubble;
    engine::Ref<engine::Transform> _currentAnimationTransform;
    engine::Sequence _showSequence;
};
