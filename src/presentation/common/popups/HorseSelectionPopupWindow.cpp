/*
 * Connects the horse detail to the popup system. At each show with a valid horse it clears its
 * content node, ties the detail's callbacks to the managers, creates a fresh HorseSelectionPopup,
 * and runs its Show() and Build() before scaling the content in. While its events are attached,
 * changes of the active horse are passed on to that detail. Hiding stops what moves but keeps the
 * detail, which is replaced at the next show.
 */
#include "presentation/common/popups/HorseSelectionPopupWindow.h"

#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/horse/HorseManager.h"
#include "managers/popup/PopupManager.h"
#include "managers/presentation/PresentationConfig.h"
#include "managers/tooltip/ToolTipManager.h"
#include "managers/trophy/TrophyManager.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/popups/StorePopupLook.h"
#include "presentation/lobby/LobbyServices.h"
#include "presentation/lobby/horse/HorseIdleRig.h"
#include "presentation/lobby/horse/HorseRatingInfoComponent.h"
#include "services/ServiceContainer.h"
#include "services/assets/MainKey.h"
#include "services/assets/ResourceServiceExtensions.h"

namespace {

constexpr float kPopDuration = 0.25f;

// The detail shows the horse's own pictures and frames besides the kit's pieces.
const presentation::KitFactory& DetailKit() {
    // Made once, at the first use, and shared by all showings. The loader captures nothing and
    // looks the services up at each call, so it does not hold on to an old container.
    static const presentation::KitFactory kit([](const std::string& name) -> std::shared_ptr<engine::Sprite> {
        app::ServiceContainer* services = app::ServiceContainer::Instance();
        app::ResourceService* resource = services ? services->Resource() : nullptr;
        if (!resource || !resource->Adapter())
            return nullptr;
        // The order is the priority: the first loaded group that yields a sprite wins, and groups
        // that are not loaded are skipped.
        for (const std::string* group :
             {&app::MainKey::LocalCommon, &app::MainKey::Lobby, &app::MainKey::RemoteCommon})
            if (resource->Adapter()->IsGroupLoaded(*group))
                if (auto sprite = engine::AssetSprites::Get(
                        app::ResourceServiceExtensions::GetSprite(*resource, name, *group)))
                    return sprite;
        // No sprite is a normal outcome: Build() tests for it and gives the frame a plain panel.
        return nullptr;
    });
    return kit;
}

}  // namespace

HorseSelectionPopupWindow* HorseSelectionPopupWindow::Create(engine::Transform* parent) {
    engine::RectTransform* root = StorePopupLook::Root(parent, HorseSelectionPopup::PopupName);
    auto* popup = root->gameObject().AddComponent<HorseSelectionPopupWindow>();
    // The detail lives under a node of its own, so clearing and scaling it leave the root
    // untouched.
    popup->_content = presentation::KitFactory::Stretch("Content", root);
    return popup;
}

void HorseSelectionPopupWindow::OnShow() {
    engine::RectTransform* content = _content.get();
    const auto& record = Data();
    // The detail dereferences its horse without a test, so a record without one has to stop here.
    if (!content || !record || !record->Data.HorseItemData)
        return;
    // The detail of the last showing goes before the new one is drawn.
    std::vector<engine::GameObject*> old;
    // The children are collected before any is destroyed, so the loop does not depend on a child
    // count that may change under it.
    for (int i = 0; i < content->childCount(); ++i)
        old.push_back(&content->GetChild(i)->gameObject());
    for (engine::GameObject* child : old)
        engine::GameObject::Destroy(child);
    HorseSelectionPopup::Services services;
    // The managers are looked up when a callback runs, not when it is made. Without them the count
    // is 0, which the detail reads as no trophy lock.
    services.horsePurchaseTrophyCount = [](const std::string& horseId) {
        AppManagerContainer* managers = AppManagerContainer::Instance();
        TrophyManager* trophies = managers ? managers->Trophy() : nullptr;
        return trophies ? trophies->GetHorsePurchaseTrophyCount(horseId) : 0;
    };
    services.activateHorse = [](const std::string& horseId) {
        AppManagerContainer* managers = AppManagerContainer::Instance();
        if (HorseManager* horses = managers ? managers->Horse() : nullptr)
            horses->ActivateHorse(horseId);
    };
    services.buttonFeedback = [](const std::string& sound) {
        if (sound.empty())
            LobbyServices::PlaySoftImpact();
        else
            StorePopupLook::PlayButtonFeedback(sound);
    };
    services.showStaminaToolTip = [](engine::Vec3 position, engine::Vec2 pivot) {
        AppManagerContainer* managers = AppManagerContainer::Instance();
        if (ToolTipManager* tips = managers ? managers->ToolTip() : nullptr)
            tips->ShowInfoToolTip(PresentationConfig::GetInfoToolTipText(InfoToolTipType::Stamina), position,
                                  pivot);
    };
    // The callback keeps a Ref and tests it, so it closes the window only if that is still there.
    engine::Ref<HorseSelectionPopupWindow> self = this;
    services.hide = [self] {
        if (HorseSelectionPopupWindow* popup = self.get())
            popup->Close();
    };
    // This also deletes the previous detail. Its buttons, whose listeners point to it, were handed
    // to Destroy above.
    _detail = std::make_unique<HorseSelectionPopup>(record->Data, std::move(services));
    // Show() comes first because Build() draws from the Look it fills.
    _detail->Show();
    _detail->Build(content, DetailKit());
    // The scale is set back to 0.6 at each show; OutBack runs a little past 1 before settling.
    // Naming the content as the target lets OnHide() kill the tween.
    content->SetLocalScale({0.6f, 0.6f, 1});
    engine::Tweens::Scale(*content, 1.0f, kPopDuration).SetEase(engine::Ease::OutBack).SetTarget(content);
}

// Ends a pop still under way, then the badge and the idle loop. The detail itself is not deleted
// here, since hiding can start from inside one of its own clicks.
void HorseSelectionPopupWindow::OnHide() {
    if (engine::RectTransform* content = _content.get())
        engine::Tweens::Kill(content);
    if (HorseSelectionPopup* detail = _detail.get()) {
        if (HorseRatingInfoComponent* rating = detail->RatingInfo())
            rating->Hide();
        if (HorseIdleRig* rig = detail->IdleRig())
            rig->Stop();
    }
}

// The handler captures this window, so the subscription must be dropped in OnRemoveEvents(). It
// tests the detail because none exists before the first successful show.
void HorseSelectionPopupWindow::OnAddEvents() {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    if (HorseManager* horses = managers ? managers->Horse() : nullptr)
        _activeHorseUpdated = horses->ActiveHorseUpdatedEvent.Subscribe(
            [this](HorseManager*, const ActiveHorseUpdatedEventArgs& e) {
                if (_detail && e.HorseItemData)
                    _detail->OnActiveHorseUpdated(e.HorseItemData->Id);
            });
}

void HorseSelectionPopupWindow::OnRemoveEvents() {
    _activeHorseUpdated = {};
}

void HorseSelectionPopupWindow::Close() {
    // The detail's buttons call here from inside their own click: the detail stays until the next show.
    StorePopupLook::HidePopup(*this);
}
