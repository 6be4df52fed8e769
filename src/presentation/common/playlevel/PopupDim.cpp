/*
 * Makes a popup's content pop in: it drops to a start scale, springs back to full size, then
 * raises an animation event. AddShowPop has to run first, as PlayShowPop finds the animator it
 * attached.
 */
#include "presentation/common/playlevel/PopupDim.h"

#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/ui/ZPopupAnimEventHandler.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/popups/StorePopupLook.h"

namespace {

constexpr float kPopDuration = 0.24f;
constexpr const char* kShowState = "Show";

std::shared_ptr<const engine::AnimatorController> PopController(float from) {
    static std::map<int, std::shared_ptr<engine::AnimatorController>> controllers;
    // Start scales are told apart by whole hundredths, cut off: 0.855 and 0.857 both give 85 and
    // share the controller built for whichever came first.
    const int key = static_cast<int>(from * 100);
    auto& controller = controllers[key];
    if (!controller) {
        auto show = std::make_shared<engine::AnimationClip>(kShowState);
        // The event comes at 0.24 + 0.01 = 0.25 s, so the content is back at scale 1 by then.
        show->Scale("", 0, 0.01f, {from, from, 1})
            .Scale("", 0.01f, kPopDuration, {1, 1, 1}, engine::Ease::OutBack)
            .Event(kPopDuration + 0.01f, "OnPopupShowFinished");
        controller = std::make_shared<engine::AnimatorController>("DerbyEntryPopupShow");
        const int base = controller->AddLayer("Base");
        controller->AddState(base, "Idle", nullptr);
        controller->AddState(base, kShowState, show);
    }
    return controller;
}

}  // namespace

framework::ZPopupAnimEventHandler* AddShowPop(engine::GameObject& content, float from) {
    content.AddComponent<engine::Animator>()->SetController(PopController(from));
    return content.AddComponent<framework::ZPopupAnimEventHandler>();
}

// Null content, or content without an animator, is skipped silently.
void PlayShowPop(engine::GameObject* content) {
    if (!content)
        return;
    if (auto* animator = content->GetComponent<engine::Animator>())
        animator->Play(kShowState, 0, 0);
}
