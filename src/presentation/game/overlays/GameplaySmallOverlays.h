#pragma once
// The four small layers the gameplay screen lays over a derby at fixed moments, each a screen triple
// whose controller and model have nothing to do: the try-again overlay (the player was eliminated), the
// race-finished overlay (the last round is over), the SXTV frame (the spectator camera follows the
// field after the player's horse is in) and the syncing overlay (the race catches up after the game
// came back from the background). Showing one again plays its entrance again.
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "framework/mvc/ZController.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "framework/mvc/ZView.h"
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
    : public framework::ZView<GameplayTryAgainOverlayModel, GameplayTryAgainOverlayModelData> {
public:
    static constexpr const char* ShowState = "ShowTryAgainOverlayAnimation";
    static constexpr const char* Sound = "Game_Race_TryAgain_SFXAudioData";
    void SetAnimator(app::TimelineAnimator* animator) { _animator = animator; }
    void PlayShowTryAgainAnimation();

protected:
    void OnShow() override { PlayShowTryAgainAnimation(); }
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<app::TimelineAnimator> _animator;
};
class GameplayTryAgainOverlayController
    : public framework::ZController<GameplayTryAgainOverlayModel, GameplayTryAgainOverlayModelData,
                                    GameplayTryAgainOverlayView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

class GameplayRaceFinishedOverlayModelData : public framework::ZModelData {};
class GameplayRaceFinishedOverlayModel : public framework::ZModel<GameplayRaceFinishedOverlayModelData> {
public:
    using ZModel::ZModel;
};
class GameplayRaceFinishedOverlayView
    : public framework::ZView<GameplayRaceFinishedOverlayModel, GameplayRaceFinishedOverlayModelData> {
public:
    static constexpr const char* ShowState = "Show";
    void SetAnimator(app::TimelineAnimator* animator) { _animator = animator; }
    void PlayShowRaceFinishedAnimation();

protected:
    void OnShow() override { PlayShowRaceFinishedAnimation(); }
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<app::TimelineAnimator> _animator;
};
class GameplayRaceFinishedOverlayController
    : public framework::ZController<GameplayRaceFinishedOverlayModel, GameplayRaceFinishedOverlayModelData,
                                    GameplayRaceFinishedOverlayView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

class GameplaySXTVOverlayModelData : public framework::ZModelData {};
class GameplaySXTVOverlayModel : public framework::ZModel<GameplaySXTVOverlayModelData> {
public:
    using ZModel::ZModel;
};
class GameplaySXTVOverlayView
    : public framework::ZView<GameplaySXTVOverlayModel, GameplaySXTVOverlayModelData> {
public:
    void SetContent(engine::RectTransform* content) { _rtContent = content; }
    // Stretches the frame to the visible screen's left, right and top edges; its bottom stays put.
    void ScaleContent();

protected:
    void OnShow() override { ScaleContent(); }
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<engine::RectTransform> _rtContent;
};
class GameplaySXTVOverlayController
    : public framework::ZController<GameplaySXTVOverlayModel, GameplaySXTVOverlayModelData,
                                    GameplaySXTVOverlayView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

class GameplaySyncingOverlayModelData : public framework::ZModelData {};
class GameplaySyncingOverlayModel : public framework::ZModel<GameplaySyncingOverlayModelData> {
public:
    using ZModel::ZModel;
};
class GameplaySyncingOverlayView
    : public framework::ZView<GameplaySyncingOverlayModel, GameplaySyncingOverlayModelData> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }
};
class GameplaySyncingOverlayController
    : public framework::ZController<GameplaySyncingOverlayModel, GameplaySyncingOverlayModelData,
                                    GameplaySyncingOverlayView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};
