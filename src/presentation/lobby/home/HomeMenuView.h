#pragma once
// The home page: the trophy road's progress along the top, one card per derby under it and the Play
// button that leads on to the booster page. During the derby introduction the Play button carries the
// name the tutorial finds it by and rises above the tutorial's dim when a step points at it.
#include "engine/core/Object.h"
#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZView.h"
#include "framework/ui/ZButton.h"
#include "presentation/common/widgets/TrophyProgressInfoComponent.h"
#include "presentation/lobby/home/HomeMenuModel.h"
#include "presentation/lobby/tutorial/TutorialRaise.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

class HomeMenuView : public framework::ZView<HomeMenuModel, HomeMenuModelData> {
public:
    // The step of the derby introduction after which the Play tap no longer counts as the first touch.
    static constexpr int FirstTouchStepId = 9;

    // Fills the page's rectangle (the page host places it) and returns the page.
    static HomeMenuView* Build(engine::RectTransform* page);

    struct Widgets {
        engine::Transform* DerbyModeItemContent = nullptr;
        TrophyProgressInfoComponent* TrophyProgressInfo = nullptr;
        framework::ZButton* PlayButton = nullptr;
    };
    void SetWidgets(const Widgets& widgets) {
        _content = widgets.DerbyModeItemContent;
        _trophyProgress = widgets.TrophyProgressInfo;
        _playButton = widgets.PlayButton;
    }

    engine::Transform* TransformDerbyModeItemContent() const { return _content.get(); }
    TrophyProgressInfoComponent* TrophyProgressInfo() const { return _trophyProgress.get(); }
    framework::ZButton* PlayButton() const { return _playButton.get(); }
    bool IsPlayButtonRaised() const { return _raise.IsRaised(); }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnPlayClicked();
    // The cards stand in two columns, in the order they were made.
    void ArrangeCards();

    engine::Ref<engine::Transform> _content;
    engine::Ref<TrophyProgressInfoComponent> _trophyProgress;
    engine::Ref<framework::ZButton> _playButton;
    TutorialRaise _raise;
    framework::ZEventSubscription _stepStarted;
    framework::ZEventSubscription _stepCompleted;
    framework::ZEventSubscription _partCompleted;
};
