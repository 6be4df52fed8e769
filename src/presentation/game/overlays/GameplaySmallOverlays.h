#pragma once
// The four small layers the gameplay screen lays over a derby at fixed moments, each a screen triple
// whose controller and model have nothing to do: the try-again overlay (the player was eliminated), the
// race-finished overlay (the last round is over), the SXTV frame (the spectator camera follows the
// field after the player's horse is in) and the syncing overlay (the race catches up after the game
// came back from the background). Showing one again plays its entrance again.
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "presentation/common/PassiveTriple.h"
#include "services/scenes/TimelineAnimator.h"

namespace engine {
class RectTransform;
}
namespace app {
class TimelineAnimator;
}

class GameplayTryAgainOverlayModelData : public framework::ZModelData {};
class GameplayTryAgainOverlayModel : public framework::ZModel<GameplayTryAgainOverlayModelData> {
public:
    using ZModel::ZModel;
};
class GameplayTryAgainOverlayView
    : public PassiveView<GameplayTryAgainOverlayModel, GameplayTryAgainOverlayModelData> {
public:
    static constexpr const char* ShowState = "ShowTryAgainOverlayAnimation";
    static constexpr const char* Sound = "Game_Race_TryAgain_SFXAudioData";
    void SetAnimator(app::TimelineAnimator* animator) { _animator = animator; }
    void PlayShowTryAgainAnimation();

protected:
    void OnShow() override { PlayShowTryAgainAnimation(); }

private:
    engine::Ref<app::TimelineAnimator> _animator;
};
class GameplayTryAgainOverlayController
    : public PassiveController<GameplayTryAgainOverlayModel, GameplayTryAgainOverlayModelData,
                               GameplayTryAgainOverlayView> {};

class GameplayRaceFinishedOverlayModelData : public framework::ZModelData {};
class GameplayRaceFinishedOverlayModel : public framework::ZModel<GameplayRaceFinishedOverlayModelData> {
public:
    using ZModel::ZModel;
};
class GameplayRaceFinishedOverlayView
    : public PassiveView<GameplayRaceFinishedOverlayModel, GameplayRaceFinishedOverlayModelData> {
public:
    static constexpr const char* ShowState = "Show";
    void SetAnimator(app::TimelineAnimator* animator) { _animator = animator; }
    void PlayShowRaceFinishedAnimation();

protected:
    void OnShow() override { PlayShowRaceFinishedAnimation(); }

private:
    engine::Ref<app::TimelineAnimator> _animator;
};
class GameplayRaceFinishedOverlayController
    : public PassiveController<GameplayRaceFinishedOverlayModel, GameplayRaceFinishedOverlayModelData,
                               GameplayRaceFinishedOverlayView> {};

class GameplaySXTVOverlayModelData : public framework::ZModelData {};
class GameplaySXTVOverlayModel : public framework::ZModel<GameplaySXTVOverlayModelData> {
public:
    using ZModel::ZModel;
};
class GameplaySXTVOverlayView : public PassiveView<GameplaySXTVOverlayModel, GameplaySXTVOverlayModelData> {
public:
    void SetContent(engine::RectTransform* content) { _rtContent = content; }
    // The frame's "LIVE" tag, in the corner where `sharedWith` (the progress panel's booster) stands: it
    // shows only while that is off the screen.
    void SetLiveTag(engine::GameObject* tag, engine::GameObject* sharedWith) {
        _liveTag = tag;
        _liveTagSharedWith = sharedWith;
    }
    // Stretches the frame to the visible screen's left, right and top edges; its bottom stays put.
    void ScaleContent();
    void RefreshLiveTag();

protected:
    void OnShow() override {
        ScaleContent();
        RefreshLiveTag();
    }
    bool WantsUpdate() const override { return true; }
    void Update() override { RefreshLiveTag(); }

private:
    engine::Ref<engine::RectTransform> _rtContent;
    engine::Ref<engine::GameObject> _liveTag;
    engine::Ref<engine::GameObject> _liveTagSharedWith;
};
class GameplaySXTVOverlayController
    : public PassiveController<GameplaySXTVOverlayModel, GameplaySXTVOverlayModelData,
                               GameplaySXTVOverlayView> {};

class GameplaySyncingOverlayModelData : public framework::ZModelData {};
class GameplaySyncingOverlayModel : public framework::ZModel<GameplaySyncingOverlayModelData> {
public:
    using ZModel::ZModel;
};
class GameplaySyncingOverlayView
    : public PassiveView<GameplaySyncingOverlayModel, GameplaySyncingOverlayModelData> {};
class GameplaySyncingOverlayController
    : public PassiveController<GameplaySyncingOverlayModel, GameplaySyncingOverlayModelData,
                               GameplaySyncingOverlayView> {};
