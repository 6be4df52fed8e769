#pragma once
// The building blocks the lobby's page templates share: the interface kit, pictures from an asset
// group, the kit's lettering, and buttons that press like every lobby button (a short squeeze, the
// action a moment later).
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "presentation/common/KitFactory.h"

namespace engine {
class AnimatorController;
class Image;
class RectTransform;
class Transform;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
class ZButton;
}  // namespace framework

struct LobbyKitPieces {
    static const presentation::KitFactory& Kit();

    // A sprite of a group on the rectangle; simple pictures keep their proportions.
    static engine::Image* Picture(engine::RectTransform* rt, const std::string& sprite,
                                  const std::string& group, bool sliced = false);
    // Bold lettering over its dark outline, shrinking to fit the rectangle.
    static framework::BorderedTextUIComponent* Lettering(engine::RectTransform* rt, float size,
                                                         engine::Color face, engine::Color border,
                                                         const std::string& text = "");
    // The lobby's press on the rectangle: its own picture (or a clear one) takes the taps.
    static framework::ZButton* Pressable(engine::RectTransform* rt);
    // The same with a press look of its own (a PressLook).
    static framework::ZButton* Pressable(engine::RectTransform* rt,
                                         std::shared_ptr<const engine::AnimatorController> press);
    // A press look named `name`: the click squeezes the rectangle to `squeeze` of its size and back.
    static std::shared_ptr<const engine::AnimatorController> PressLook(const std::string& name,
                                                                       float squeeze);
    // A kit pill button of a role with a caption that presses like the lobby's buttons.
    static framework::ZButton* PillButton(engine::Transform* parent, const std::string& name,
                                          engine::Vec2 pos, engine::Vec2 size,
                                          presentation::KitButtonRole role, const std::string& caption);
};
