#pragma once
// The booster panel: the player's booster (icon, rank frame, the tile colour that charges it), a slider
// and a counter of charge over charge needed that fill as tiles of that colour are blasted (0.82 s after
// a rise, when the tile icons reach the panel, over 1 s), "ACTIVATE" once full, and a use button usable
// only while the board waits for input with the charge full. Its button activates the booster.
#include <map>

#include "engine/anim/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIEvent.h"
#include "framework/core/ZEventSubscription.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "presentation/game/progress/GameplayProgressInfoBoosterModel.h"
#include "presentation/game/progress/GameplayProgressInfoInnerView.h"
#include "presentation/lobby/tutorial/TutorialRaise.h"

class GameplayProgressInfoBoosterView
    : public GameplayProgressInfoInnerView<GameplayProgressInfoBoosterModel,
                                           GameplayProgressInfoBoosterModelData> {
public:
    // The animator's layer of the glow.
    static constexpr int GlowLayerIndex = 2;

    struct Parts {
        engine::Image* boosterBg = nullptr;
        engine::Image* boosterFrame = nullptr;
        engine::Image* booster = nullptr;
        engine::Image* tileType = nullptr;
        engine::Image* tileTypeShadow = nullptr;
        engine::Image* tileTypeGlow = nullptr;
        framework::BorderedTextUIComponent* progress = nullptr;
        engine::Button* useBooster = nullptr;
        engine::Slider* slider = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& Views() const { return _parts; }

    // The use button's state and the ready indicator.
    void RefreshButtons();
    // The booster icon's world position now.
    engine::Vec2 GetBoosterPosition() const;
    // What the board's booster-colour tile icons fly to.
    engine::Transform* BoosterTransform() const;
    void OnBoosterCurrentProgressChanged(RaceBoosterData* sender, const framework::ZEventArgs& e);
    void OnBtnUseBoosterClicked();

    float CurrentValue() const { return _currentValue; }
    bool IsFilling() const { return _boosterFillTweener.IsActive() && _fillStarted; }
    bool IsIndicatorPlaying() const { return _isIndicatorAnimationPlaying; }
    // Lifted above the tutorial's dim while a step points at the panel.
    void SetSortingOrderToTutorial() { _tutorialRaise.Raise(gameObject()); }
    void SetSortingOrderToDefault() { _tutorialRaise.Lower(); }
    bool IsRaisedForTutorial() const { return _tutorialRaise.IsRaised(); }

protected:
    void InitContent() override;
    void OnInitAnimationCompleted() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void OnDestroy() override {
        _boosterFillTweener.Kill();
        for (auto& [fill, tween] : _pendingFills)
            tween.Kill();
        _pendingFills.clear();
    }

private:
    void RefreshProgressTextandSlider(float value, float duration, float delay);
    void SetDisplayed(float value);
    void OnCompletedProgress();
    void PlayGlowInitAnimation();
    void SetGlowWeight(float weight);
    void PlayIndicatorAnimation();
    void StopIndicatorAnimation();

    Parts _parts;
    float _currentValue = 0;
    engine::Tween _boosterFillTweener;
    // Fills asked for that have not started yet (waiting for the tile icons), by number.
    std::map<int, engine::Tween> _pendingFills;
    int _fillCount = 0;
    bool _fillStarted = false;
    bool _isIndicatorAnimationPlaying = false;
    engine::UIEvent<>::Id _useListener = 0;
    bool _listening = false;
    TutorialRaise _tutorialRaise;
    framework::ZEventSubscription _tutorialStepStarted;
    framework::ZEventSubscription _tutorialPartCompleted;
};
