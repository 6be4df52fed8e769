/*
 * Assembles lobby widgets by adding components to rectangles the caller supplies, using one shared
 * kit for lettering and pill buttons. PillButton and the short Pressable both end in the longer
 * Pressable, which supplies the touch area, the button, the animator and the press behaviour.
 * Picture and Pressable add components without looking for earlier ones of the same kind, apart
 * from Pressable's image and button, so each should be applied once to a rectangle.
 */
#include "presentation/lobby/LobbyKitPieces.h"

#include <algorithm>
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/ZButton.h"
#include "presentation/common/KitButton.h"
#include "presentation/lobby/LobbyServices.h"

const presentation::KitFactory& LobbyKitPieces::Kit() {
    // Made on the first call and shared by all later ones.
    static const presentation::KitFactory kit = presentation::KitFactory::FromResources();
    return kit;
}

engine::Image* LobbyKitPieces::Picture(engine::RectTransform* rt, const std::string& sprite,
                                       const std::string& group, bool sliced) {
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    image->SetSprite(LobbyServices::Sprite(sprite, group));
    image->type = sliced ? engine::ImageType::Sliced : engine::ImageType::Simple;
    // A sliced picture is meant to stretch to its rectangle, so keeping the proportions is turned
    // off for it.
    image->preserveAspect = !sliced;
    // Pictures let taps through by default. Pressable turns this back on when it uses the picture
    // as its touch area.
    image->raycastTarget = false;
    return image;
}

framework::BorderedTextUIComponent* LobbyKitPieces::Lettering(engine::RectTransform* rt, float size,
                                                              engine::Color face, engine::Color border,
                                                              const std::string& text) {
    presentation::KitLettering look;
    look.size = size;
    look.face = face;
    // The same colour at top and bottom gives a flat face with no gradient.
    look.faceBottom = face;
    look.outline = border;
    // The outline is a twelfth of the letter size but at least 3, and the shadow drops by the same
    // amount: size 60 gives 5, while size 24 would give 2 and is raised to 3.
    look.outlineWidth = std::max(3.0f, size / 12);
    look.shadowOffset = {0, -std::max(3.0f, size / 12)};
    return presentation::KitFactory::Title(rt, text, look);
}

std::shared_ptr<const engine::AnimatorController> LobbyKitPieces::PressLook(const std::string& name,
                                                                            float squeeze) {
    auto press = std::make_shared<engine::AnimationClip>(std::string(framework::ZButton::ANIMATION_CLICK));
    // The second movement starts at 0.08, where the first ends, so the squeeze runs straight into
    // the return to full size.
    press->Scale("", 0, 0.08f, {squeeze, squeeze, 1}).Scale("", 0.08f, 0.12f, {1, 1, 1});
    auto c = std::make_shared<engine::AnimatorController>(name);
    int base = c->AddLayer("Base");
    c->AddState(base, "Idle", nullptr);
    // The state carries ZButton's own click name, as the clip does. Changing one without the other
    // would break the match.
    c->AddState(base, std::string(framework::ZButton::ANIMATION_CLICK), press);
    return c;
}

framework::ZButton* LobbyKitPieces::Pressable(engine::RectTransform* rt) {
    // One press look serves every button made this way. At 0.94, a rectangle 100 wide shrinks to
    // 94 during the click.
    static const std::shared_ptr<const engine::AnimatorController> press = PressLook("LobbyPagePress", 0.94f);
    return Pressable(rt, press);
}

framework::ZButton* LobbyKitPieces::Pressable(engine::RectTransform* rt,
                                              std::shared_ptr<const engine::AnimatorController> press) {
    engine::GameObject& object = rt->gameObject();
    auto* hit = object.GetComponent<engine::Image>();
    if (!hit) {
        hit = object.AddComponent<engine::Image>();
        // White with zero alpha: nothing is seen, yet the rectangle has an image to receive taps.
        // An image already there keeps its colour.
        hit->SetColor(engine::Color(1, 1, 1, 0));
    }
    hit->raycastTarget = true;
    // A button already on the object is reused, so listeners attached to it stay in force.
    auto* button = object.GetComponent<engine::Button>();
    if (!button)
        button = object.AddComponent<engine::Button>();
    object.AddComponent<engine::Animator>()->SetController(std::move(press));
    auto* pressable = object.AddComponent<framework::ZButton>();
    pressable->SetButton(button);
    return pressable;
}

framework::ZButton* LobbyKitPieces::PillButton(engine::Transform* parent, const std::string& name,
                                               engine::Vec2 pos, engine::Vec2 size,
                                               presentation::KitButtonRole role, const std::string& caption) {
    presentation::KitButton* pill = Kit().Button(parent, name, pos, size, role, caption);
    // The press goes on the pill's own object, so the pill must have a RectTransform for this cast
    // to succeed.
    return Pressable(dynamic_cast<engine::RectTransform*>(&pill->gameObject().transform()));
}
