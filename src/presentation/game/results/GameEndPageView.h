#pragma once
// What the two results pages share: the podium horses, the trophies won per standing ("+t"), the
// race-finished text, the home and next-race buttons and the places the rows and sliders are made
// under. Both follow the race live: each racer that finishes joins the podium and gets its trophies, the
// text shows once everyone is in. The chart page adds the tutorial's results steps; the podium page
// clears its trophy labels first and stops its horses when it hides.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZView.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/ZButton.h"
#include "presentation/game/results/GameEndPageModel.h"
#include "presentation/game/results/GameEndPodiumRacerAnimation.h"

class GameEndPageView : public framework::ZView<GameEndPageModel, GameEndPageModelData> {
public:
    static constexpr const char* PlayLevelPopupName = "PlayLevelPopup";

    struct Parts {
        std::vector<GameEndPodiumRacerAnimation*> podiumRacerAnimations;
        std::vector<framework::BorderedTextUIComponent*> rewardTrophyCounts;
        std::vector<engine::GameObject*> trophyRewardContents;
        framework::BorderedTextUIComponent* raceFinished = nullptr;
        framework::ZButton* home = nullptr;
        framework::ZButton* nextRace = nullptr;
        engine::RectTransform* racerItemContent = nullptr;
        engine::RectTransform* racerProgressInfoContainer = nullptr;
        // The chart page's own.
        std::vector<engine::GameObject*> fireworks;
        engine::GameObject* rankingBoardContainer = nullptr;
        engine::GameObject* tapToContinue = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& Views() const { return _parts; }

    engine::RectTransform* RacerItemContent() const { return _parts.racerItemContent; }
    engine::RectTransform* TransformRacerProgressInfoContainer() const {
        return _parts.racerProgressInfoContainer;
    }

    virtual void OnAllRacersFinished() {}
    // A popup of the manager shown or hidden: only the play-level popup mutes the winner's whinny.
    void OnPopupShown(const std::string& name);
    void OnPopupHidden(const std::string& name);

    bool IsRaceFinishedShown() const;

protected:
    void OnShow() override = 0;
    void OnRefresh() override = 0;
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    bool WantsUpdate() const override { return false; }

    virtual void OnBtnHomeClicked();
    void OnBtnNextRaceClicked();

    void InitSkeleton();
    void RefreshText();
    void RefreshTropyRewardList();
    void RefreshPodiumRacerSkeleton();
    void SetPodiumAudio(bool canPlay);
    // The finished racers of the race being run, by standing (ties keep the list order).
    std::vector<GameplayRacerDataPtr> FinishedByStanding() const;
    GameplayNormalModeRaceDataPtr CurrentRace() const;

    Parts _parts;

private:
    framework::ZEventSubscription _popupShown, _popupHidden;
};
