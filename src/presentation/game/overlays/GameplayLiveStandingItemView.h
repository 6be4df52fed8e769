#pragma once
// One row of the live standings: the standing ("1st", "2nd" ...), the horse's name, its time once it has
// finished, and the marks of the round's end (medal background and bordered standing for the top three,
// the booster-charge reward, the elimination zone). It reads the round from the derby being played at
// every refresh.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "framework/mvc/ZView.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "presentation/game/overlays/GameplayLiveStandingItemModel.h"

class GameplayRoundData;
class NormalModeData;

class GameplayLiveStandingItemView
    : public framework::ZView<GameplayLiveStandingItemModel, GameplayLiveStandingItemModelData> {
public:
    static constexpr const char* TemplateName = "GameplayLiveStandingItemView";

    struct Parts {
        engine::GameObject* rewarded = nullptr;
        engine::GameObject* inEliminationZone = nullptr;
        engine::GameObject* eliminated = nullptr;
        engine::GameObject* finished = nullptr;
        engine::GameObject* finishedTopThree = nullptr;
        framework::BorderedTextUIComponent* nameInfo = nullptr;
        framework::BorderedTextUIComponent* standingInfo = nullptr;
        framework::BorderedTextUIComponent* timeInfo = nullptr;
        framework::BorderedTextUIComponent* rewardInfo = nullptr;
        engine::Image* topThreeStandingInfoBg = nullptr;
        engine::Image* normalStandingInfoBg = nullptr;
        engine::Image* arrows = nullptr;
        engine::Image* background = nullptr;
        // Base layer: "Idle" and "PlayerPlaced"; layer 1: "LightSweepIdle" and "LightSweepProcess".
        engine::Animator* animator = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& Views() const { return _parts; }

    void PlayPlayerPlacedAnimaton();
    void PlayLightSweepProcessAnimaton();
    void ResetView();

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    void InitContainers();
    void InitTexts();
    void RefreshContainers();
    void RefreshTexts();
    void RefreshImages();
    // The round being played and whether it has ended.
    std::shared_ptr<GameplayRoundData> CurrentRound() const;
    bool DidRoundEnd() const;
    int QualifiedRacerCount() const;

    Parts _parts;
};
