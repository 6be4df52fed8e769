#pragma once
// The booster overlay host's view: it holds the one overlay of the player's booster, plays it when the
// board rules announce the booster's effect on the bus (a blast or a recolour, whichever comes: the
// host does not compare it with its booster's effect), and raises the overlay's two moments as its own
// events with itself as sender. Each play runs hide, set data, show, play on the overlay, with the
// effect the board holds at that moment.
//
// Its object stands in the world, like the board: the overlays draw with sprites and effects at world
// positions over the board's tiles. Under it, one container for the overlay and one for the effect
// objects the overlay makes (balls, herds, splashes).
//
// A booster whose overlay is not drawn, or whose overlay cannot be made, still lets the board resolve:
// the host then raises at once what that booster's overlay would raise.
#include "engine/core/Object.h"
#include "framework/core/IEvent.h"
#include "framework/core/ZEvent.h"
#include "framework/mvc/ZView.h"
#include "presentation/board/boosters/BoosterAnimationCompletedEventArgs.h"
#include "presentation/board/boosters/BoosterAnimationInitiatedEventArgs.h"
#include "presentation/board/boosters/GameplayBoosterOverlayModel.h"
#include "presentation/board/boosters/IGameplayBoosterOverlayUI.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class GameplayBoosterOverlayView final
    : public framework::ZView<GameplayBoosterOverlayModel, GameplayBoosterOverlayModelData> {
public:
    static constexpr const char* TemplateName = "GameplayBoosterOverlayView";
    static constexpr const char* MaterialName = "BoosterOverlayMaterial";

    framework::ZEvent<GameplayBoosterOverlayView*, const BoosterAnimationInitiatedEventArgs&>
        BoosterAnimationInitiatedEvent;
    framework::ZEvent<GameplayBoosterOverlayView*, const BoosterAnimationCompletedEventArgs&>
        BoosterAnimationCompletedEvent;

    // The view with its two containers, at the world's origin, inactive.
    static engine::GameObject* BuildTemplate(engine::Transform* parent = nullptr);
    void SetParts(engine::Transform* boosterUIContainer, engine::Transform* boosterVFXContainer) {
        _transformBoosterUIContainer = boosterUIContainer;
        _transformBoosterVFXContainer = boosterVFXContainer;
    }

    // Builds the overlay of that booster (and only that one), hidden.
    void InitializeBoosterOverlayUI(BoosterType boosterType);
    // Plays the overlay with the booster's effect the model holds now.
    void PlayProcessActivatedBoosterAnimation();

    IGameplayBoosterOverlayUI* BoosterOverlayUI() const;
    engine::Transform* BoosterVFXContainer() const { return _transformBoosterVFXContainer; }

    void OnBoosterAnimationInitiated(BoosterEffectType effect, BoosterType booster);
    void OnBoosterAnimationCompleted(BoosterEffectType effect, BoosterType booster);

    // Whether the booster's overlay reports the moment the board may resolve before its end.
    static bool RaisesInitiated(BoosterType boosterType);

protected:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    bool WantsUpdate() const override { return false; }

private:
    template <class TOverlay>
    void InitializeOverlay(BoosterType boosterType);
    void OnBoosterBlastGameplayActionEvent(const framework::IEvent& busEvent);
    void OnBoosterColorChangeGameplayActionEvent(const framework::IEvent& busEvent);
    void ApplyMaterialSettings();
    framework::IEventBusService* Bus() const;

    engine::Transform* _transformBoosterUIContainer = nullptr;
    engine::Transform* _transformBoosterVFXContainer = nullptr;
    IGameplayBoosterOverlayUI* _boosterOverlayUI = nullptr;
    engine::Ref<engine::Component> _boosterOverlayComponent;
    BoosterType _builtBoosterType = BoosterType::Firecrackers;
    bool _built = false;
    framework::IEventBusService* _subscribedBus = nullptr;
};
