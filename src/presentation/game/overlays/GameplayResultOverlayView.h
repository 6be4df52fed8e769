#pragma once
// The round result overlay's view: the live standings panel (the banner of the round's end, the
// player's placing and the reward or waiting line, the progress bar and the rows), the go-to-results
// button of the last round and the checkered flag that covers the screen between two rounds, with the
// round's or the race's title block over it. It plays the flag's sequence and, as the flag opens, half
// closes and closes, moves the derby's round cycle on.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIEvent.h"
#include "framework/mvc/ZView.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "presentation/game/overlays/CheckeredFlagAnimViewController.h"
#include "presentation/game/overlays/GameplayLiveStandingAnimViewController.h"
#include "presentation/game/overlays/GameplayResultOverlayModel.h"

class GameplayResultOverlayView
    : public framework::ZView<GameplayResultOverlayModel, GameplayResultOverlayModelData> {
public:
    using OverlayEvent = framework::ZEvent<GameplayResultOverlayView*, const framework::ZEventArgs&>;
    OverlayEvent GameplayLiveStandingShowAnimationCompletedEvent;
    OverlayEvent GameplayLiveStandingHideAnimationCompletedEvent;
    OverlayEvent CheckeredFlagOpenAnimationCompletedEvent;
    OverlayEvent CheckeredFlagCloseAnimationCompletedMiddleEvent;
    OverlayEvent CheckeredFlagCloseAnimationCompletedEvent;
    OverlayEvent GameEndRequestedEvent;

    // The last round's flag stays open this long before the results are asked for.
    static constexpr float LastRoundResultsDelay = 3.0f;
    // An opened flag that a next round follows starts closing this long after it opened.
    static constexpr float FlagCloseDelay = 1.0f;

    struct Parts {
        engine::Slider* currentSliderProgress = nullptr;
        engine::Image* background = nullptr;
        std::vector<engine::Image*> eliminationBanners;
        framework::BorderedTextUIComponent* roundEndInfo = nullptr;
        framework::BorderedTextUIComponent* roundEndPlacementInfo = nullptr;
        framework::BorderedTextUIComponent* bannerRanking = nullptr;
        framework::BorderedTextUIComponent* bannerReward = nullptr;
        framework::BorderedTextUIComponent* bannerTime = nullptr;
        framework::BorderedTextUIComponent* eliminationZone = nullptr;
        engine::Button* goToResults = nullptr;
        engine::RectTransform* qualifiedContainer = nullptr;
        engine::RectTransform* allQualifiedContainer = nullptr;
        engine::RectTransform* eliminatedContainer = nullptr;
        engine::RectTransform* scrollViewContent = nullptr;
        engine::RectTransform* racerProgressInfoTop = nullptr;
        engine::RectTransform* racerProgressInfoBottom = nullptr;
        engine::GameObject* racerProgressContainer = nullptr;
        engine::RectTransform* racerProgressInfoItemContainer = nullptr;
        engine::GameObject* roundInfoContainer = nullptr;
        engine::GameObject* raceInfoContainer = nullptr;
        engine::GameObject* eliminationZoneBanner = nullptr;
        engine::GameObject* btnGoToResultContainer = nullptr;
        engine::GameObject* bottomProgressContainer = nullptr;
        engine::GameObject* topBg = nullptr;
        CheckeredFlagAnimViewController* checkeredFlag = nullptr;
        GameplayLiveStandingAnimViewController* liveStanding = nullptr;
        engine::SkeletonAnimation* roundInfoLogo = nullptr;
        engine::SkeletonAnimation* raceInfoLogo = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& Views() const { return _parts; }

    // The world position on the progress bar of a racer that has run `distance` of `raceDistance`.
    engine::Vec2 GetSliderHandleRectPosition(float totalDistanceTravelled, float raceDistance);

    void PlayLiveStandingShowAnimation();
    void PlayLiveStandingHideAnimation();
    void PlayCheckeredFlagShowAnimation();

    engine::RectTransform* QualifiedContainer() const { return _parts.qualifiedContainer; }
    engine::RectTransform* AllQualifiedContainer() const { return _parts.allQualifiedContainer; }
    engine::RectTransform* EliminatedContainer() const { return _parts.eliminatedContainer; }
    engine::RectTransform* RacerProgressInfoItemContainer() const {
        return _parts.racerProgressInfoItemContainer;
    }
    CheckeredFlagAnimViewController* CheckeredFlag() const { return _parts.checkeredFlag; }
    bool DidLastRoundCheckeredFlagAnimationPlay() const { return _didLastRoundCheckeredFlagAnimationPlay; }
    bool IsLiveStandingShown() const { return _isLiveStandingShown; }
    // A flag sequence has started and not closed yet (one that stays open stays running).
    bool IsCheckeredFlagSequenceRunning() const { return _isFlagSequenceRunning; }
    // The player's horse has finished: the go-to-results button may take the player to the results.
    void RefreshButtons();
    // The scene is changing: no flag clip event (and so no call into the derby) may follow.
    void DisableCheckeredFlag();

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    bool WantsUpdate() const override { return false; }

private:
    void InitTexts();
    void RefreshContainers();
    void InitBackground();
    void RefreshTexts();
    void RefreshLayout();
    bool AllowGoToResults() const;

    void OnBtnGoToResultsClicked();
    void OnCheckeredFlagOpenAnimationMiddle(CheckeredFlagAnimViewController*, const framework::ZEventArgs&);
    void OnCheckeredFlagOpenAnimationCompleted(CheckeredFlagAnimViewController*,
                                               const framework::ZEventArgs&);
    void OnCheckeredFlagCloseAnimationMiddle(CheckeredFlagAnimViewController*, const framework::ZEventArgs&);
    void OnCheckeredFlagCloseAnimationCompleted(CheckeredFlagAnimViewController*,
                                                const framework::ZEventArgs&);
    void OnLiveStandingInitAnimationCompleted(GameplayLiveStandingAnimViewController*,
                                              const framework::ZEventArgs&);
    void OnLiveStandingCloseAnimationCompleted(GameplayLiveStandingAnimViewController*,
                                               const framework::ZEventArgs&);
    void Raise(const OverlayEvent& e);

    Parts _parts;
    engine::UIEvent<>::Id _goToResultsListener = 0;
    bool _listening = false;
    bool _isLiveStandingShown = false;
    bool _didLastRoundCheckeredFlagAnimationPlay = false;
    bool _isFlagSequenceRunning = false;
};
