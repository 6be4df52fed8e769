/*
 * Runs the ranking board page through the results tutorial. Showing the page sets up its texts and
 * buttons, and the tutorial's step events then raise the board or the home button above the dim
 * and lower them again. The three raises are shared by the step handlers, and ResetLayers is the
 * one place that undoes them, together with the podium horses and the fireworks. A click on the
 * home button is reported to the tutorial before the player goes back to the lobby.
 */
#include "presentation/game/results/GameEndChartView.h"

#include "data/config/tutorial/TutorialPartId.h"
#include "data/tutorial/TutorialActionData.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "managers/tutorial/TutorialConfig.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/game/scene/GameSceneContext.h"
#include "services/audio/AudioClipNames.h"

namespace {

constexpr const char* kResultRewards = "Result_Rewards";
constexpr const char* kTapToContinue = "Tap_To_Continue";
constexpr const char* kResultsHomeReturn = "Results_Home_Return";

void SetFireworksLayer(const std::vector<engine::GameObject*>& fireworks, const std::string& layer) {
    for (engine::GameObject* object : fireworks)
        if (object)
            for (engine::Renderer* renderer : object->GetComponentsInChildren<engine::Renderer>(true))
                renderer->SetSortingLayerName(layer);
}

}  // namespace

void GameEndChartView::OnShow() {
    InitSkeleton();
    InitTexts();
    InitButtons();
    RefreshTropyRewardList();
}

void GameEndChartView::OnRefresh() {
    RefreshText();
    RefreshTropyRewardList();
    RefreshPodiumRacerSkeleton();
}

// Both objects start hidden; the tap prompt appears only once a tutorial step points at the board.
void GameEndChartView::InitTexts() {
    if (_parts.raceFinished)
        _parts.raceFinished->gameObject().SetActive(false);
    if (_parts.tapToContinue)
        _parts.tapToContinue->SetActive(false);
    RefreshText();
}

// Until the core tutorial is complete the home button is the sole way on: the next race button is
// hidden and home is centred.
void GameEndChartView::InitButtons() {
    const bool coreComplete = GameSceneContext::Current().IsCoreTutorialComplete();
    // The tutorial's overlay finds the home button by this name during the first derby.
    if (!coreComplete && _parts.home)
        _parts.home->gameObject().SetName(TutorialConfig::CORE_TUTORIAL_GAMEEND_HOME_BUTTON_NAME);
    if (_parts.home)
        _parts.home->gameObject().SetActive(true);
    if (_parts.nextRace)
        _parts.nextRace->gameObject().SetActive(coreComplete);
    // Alone, the home button takes the middle of the row.
    if (auto* home =
            _parts.home ? dynamic_cast<engine::RectTransform*>(&_parts.home->transform()) : nullptr) {
        // The laid-out x is remembered once, before this code first moves the button. Read again
        // after a tutorial show it would be 0, and the button would stay in the middle even with
        // the next race button back beside it.
        if (!_homeX)
            _homeX = home->anchoredPosition().x;
        home->SetAnchoredPosition({coreComplete ? *_homeX : 0.0f, home->anchoredPosition().y});
    }
}

// The handlers capture this, so the subscriptions are tied to the view's lifetime as well as being
// dropped in OnRemoveEvents. Without a tutorial manager only the base page's events are taken.
void GameEndChartView::OnAddEvents() {
    GameEndPageView::OnAddEvents();
    TutorialManager* tutorial = GameSceneContext::Current().Tutorial();
    if (!tutorial)
        return;
    _stepStarted = tutorial->TutorialStepStartEvent.Subscribe(
        [this](ITutorialPartProcessor*, const TutorialStepStartEventArgs& e) { OnStepStarted(e.StepData); },
        Lifetime());
    _stepCompleted = tutorial->TutorialStepCompleteEvent.Subscribe(
        [this](ITutorialPartProcessor*, const TutorialStepCompleteEventArgs& e) {
            OnStepCompleted(e.StepData);
        },
        Lifetime());
    _partCompleted = tutorial->TutorialPartCompletedEvent.Subscribe(
        [this](TutorialManager*, const TutorialPartCompleteEventArgs&) { OnPartCompleted(); }, Lifetime());
}

void GameEndChartView::OnRemoveEvents() {
    GameEndPageView::OnRemoveEvents();
    _stepStarted = {};
    _stepCompleted = {};
    _partCompleted = {};
}

// A step may point at the board, at the home button or at neither. Neither means the page has no
// part in the step, so the prompt goes and everything returns to its normal layer.
void GameEndChartView::OnStepStarted(const TutorialStepDataPtr& step) {
    const bool board =
        TutorialRaise::Highlights(step, TutorialHighlightObjectType::GameEndRacerRankingBoardContainer);
    const bool home = TutorialRaise::Highlights(step, TutorialHighlightObjectType::GameEndHomeButton);
    const int n = static_cast<int>(_parts.podiumRacerAnimations.size());
    if (board) {
        GameSceneContext::Current().SendFirstTimeUserEvent(kResultRewards);
        // The prompt is activated and then raised on its own, apart from the board container.
        if (_parts.tapToContinue)
            _parts.tapToContinue->SetActive(true);
        if (_parts.rankingBoardContainer)
            _boardRaise.Raise(*_parts.rankingBoardContainer);
        if (_parts.tapToContinue)
            _tapRaise.Raise(*_parts.tapToContinue);
        // Orders fall with the index, so earlier entries get the higher order: three animations
        // get 3, 2 and 1. Null entries are skipped but still use up their number.
        for (int p = 0; p < n; ++p)
            if (GameEndPodiumRacerAnimation* animation =
                    _parts.podiumRacerAnimations[static_cast<std::size_t>(p)])
                animation->SetSkeletonSortingOrderToTutorial(n - p);
        SetFireworksLayer(_parts.fireworks, TutorialRaise::SortingLayer);
    }
    if (home && _parts.home)
        _homeRaise.Raise(_parts.home->gameObject());
    if (board || home)
        return;
    if (_parts.tapToContinue)
        _parts.tapToContinue->SetActive(false);
    ResetLayers();
}

// Puts back everything a board or home step may have raised, whichever it was, so callers need not
// know what is up. The horses get the same n - p order as in OnStepStarted, which keeps their
// stacking among themselves.
void GameEndChartView::ResetLayers() {
    _boardRaise.Lower();
    _tapRaise.Lower();
    _homeRaise.Lower();
    const int n = static_cast<int>(_parts.podiumRacerAnimations.size());
    for (int p = 0; p < n; ++p)
        if (GameEndPodiumRacerAnimation* animation =
                _parts.podiumRacerAnimations[static_cast<std::size_t>(p)])
            animation->SetSkeletonSortingOrderToDefault(n - p);
    SetFireworksLayer(_parts.fireworks, "UI-HUD");
}

void GameEndChartView::OnStepCompleted(const TutorialStepDataPtr& step) {
    // Layers are reset whatever the step was; the event and the hiding of the prompt belong to the
    // board step alone.
    ResetLayers();
    if (TutorialRaise::Highlights(step, TutorialHighlightObjectType::GameEndRacerRankingBoardContainer)) {
        GameSceneContext::Current().SendFirstTimeUserEvent(kTapToContinue);
        if (_parts.tapToContinue)
            _parts.tapToContinue->SetActive(false);
    }
}

// Clears the page even if the part ends without its last step having put things back.
void GameEndChartView::OnPartCompleted() {
    ResetLayers();
    if (_parts.tapToContinue)
        _parts.tapToContinue->SetActive(false);
}

void GameEndChartView::OnBtnHomeClicked() {
    IGameSceneContext& context = GameSceneContext::Current();
    context.PlaySound(app::SfxAudioClipName::CommonButton);
    context.PlayHaptic(app::HapticPreset::SoftImpact);
    // The click is reported under the same name InitButtons gives the button during the core
    // tutorial, so both must keep using the one constant.
    if (context.IsTutorialPartCurrent()) {
        context.SkipTutorialWaitStep();
        context.InvokeTutorialStepAction(std::make_shared<TutorialActionDataButtonClick>(
            TutorialButtonType::ZButton, TutorialConfig::CORE_TUTORIAL_GAMEEND_HOME_BUTTON_NAME, 0, 1));
    }
    if (context.IsTutorialActive() && context.IsStoreFreeRewardPartWaiting())
        context.SendFirstTimeUserEvent(kResultsHomeReturn);
    SetPodiumAudio(false);
    // Leaving comes last, after the tutorial and the first-time event have had their reports and
    // the podium's sound is off.
    context.ReturnToLobby();
}
