/*
 * Fills the overlay's texts, colours, containers and button from the model, and runs two
 * animations, the standings panel and the checkered flag. A Play call starts an animation; the
 * clip's events come back here, where the view switches its info panels, informs the scene context
 * and raises its own events. The flag follows a chain: opening, its middle, opened, then delayed
 * calls that request the game's end or close the flag. Booleans carry the state between these
 * calls, so repeated requests are ignored and the results button is locked once the last round's
 * flag has started.
 */
#include "presentation/game/overlays/GameplayResultOverlayView.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/ui/LayoutRebuilder.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZMono.h"
#include "game/mode/session/GameplayConfig.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/game/scene/GameSceneContext.h"
#include "services/assets/ColorProvider.h"

namespace {

// Lets callers pass an unset part directly; a null object is passed over.
void SetActive(engine::GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}

// std::toupper is defined only for EOF and the values of unsigned char, so the lambda takes its
// argument as unsigned char; a negative plain char would be undefined behaviour. The text is a
// copy, and the caller's string stays as it was.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void PlayLogo(engine::SkeletonAnimation* logo) {
    if (!logo)
        return;
    logo->ClearTracks();
    logo->SetAnimation(0, PresentationConfig::LOGO_SKELETON_ANIMATION_APPEAR, false);
    logo->Initialize(true);
}

}  // namespace

// Parts have to be set before events are added. OnAddEvents and OnRemoveEvents both go through
// _parts, so a swap between them would leave the handlers on the old parts. A part may be null;
// the methods here test it before use.
void GameplayResultOverlayView::SetParts(const Parts& parts) {
    _parts = parts;
}

void GameplayResultOverlayView::Raise(const OverlayEvent& e) {
    framework::ZExtensions::Raise(e, this, framework::ZEventArgs{});
}

// ---- Showing

void GameplayResultOverlayView::OnShow() {
    // The theme colours go in before RefreshTexts, which may give the reward banner its own
    // waiting colour; in the other order InitTexts would paint over it.
    InitTexts();
    RefreshContainers();
    InitBackground();
    RefreshTexts();
    RefreshButtons();
}

void GameplayResultOverlayView::OnRefresh() {
    RefreshTexts();
    RefreshButtons();
    RefreshContainers();
    // The layout is rebuilt last, when the texts and containers have taken their new state.
    RefreshLayout();
}

void GameplayResultOverlayView::OnAddEvents() {
    // Drops what an earlier call added, so the button and clip handlers are not registered on top
    // of old ones.
    OnRemoveEvents();
    _listening = true;
    // A lambda can't be named again for removal, so the handle returned here is kept for
    // RemoveListener.
    if (engine::Button* button = _parts.goToResults)
        _goToResultsListener = button->onClick.AddListener([this] { OnBtnGoToResultsClicked(); });
    if (CheckeredFlagAnimViewController* flag = _parts.checkeredFlag) {
        flag->CheckeredFlagOpenAnimationMiddleEvent.Add(
            this, &GameplayResultOverlayView::OnCheckeredFlagOpenAnimationMiddle);
        flag->CheckeredFlagOpenAnimationCompletedEvent.Add(
            this, &GameplayResultOverlayView::OnCheckeredFlagOpenAnimationCompleted);
        flag->CheckeredFlagCloseAnimationMiddleEvent.Add(
            this, &GameplayResultOverlayView::OnCheckeredFlagCloseAnimationMiddle);
        flag->CheckeredFlagCloseAnimationCompletedEvent.Add(
            this, &GameplayResultOverlayView::OnCheckeredFlagCloseAnimationCompleted);
    }
    if (GameplayLiveStandingAnimViewController* panel = _parts.liveStanding) {
        panel->GameplayLiveStandingInitAnimationCompletedEvent.Add(
            this, &GameplayResultOverlayView::OnLiveStandingInitAnimationCompleted);
        panel->GameplayLiveStandingCloseAnimationCompletedEvent.Add(
            this, &GameplayResultOverlayView::OnLiveStandingCloseAnimationCompleted);
    }
}

void GameplayResultOverlayView::OnRemoveEvents() {
    if (!_listening)
        return;
    _listening = false;
    // A handle of 0 stands for no listener, which is the case when the button was missing in
    // OnAddEvents.
    if (engine::Button* button = _parts.goToResults; button && _goToResultsListener)
        button->onClick.RemoveListener(_goToResultsListener);
    _goToResultsListener = 0;
    if (CheckeredFlagAnimViewController* flag = _parts.checkeredFlag) {
        flag->CheckeredFlagOpenAnimationMiddleEvent.Remove(
            this, &GameplayResultOverlayView::OnCheckeredFlagOpenAnimationMiddle);
        flag->CheckeredFlagOpenAnimationCompletedEvent.Remove(
            this, &GameplayResultOverlayView::OnCheckeredFlagOpenAnimationCompleted);
        flag->CheckeredFlagCloseAnimationMiddleEvent.Remove(
            this, &GameplayResultOverlayView::OnCheckeredFlagCloseAnimationMiddle);
        flag->CheckeredFlagCloseAnimationCompletedEvent.Remove(
            this, &GameplayResultOverlayView::OnCheckeredFlagCloseAnimationCompleted);
    }
    if (GameplayLiveStandingAnimViewController* panel = _parts.liveStanding) {
        panel->GameplayLiveStandingInitAnimationCompletedEvent.Remove(
            this, &GameplayResultOverlayView::OnLiveStandingInitAnimationCompleted);
        panel->GameplayLiveStandingCloseAnimationCompletedEvent.Remove(
            this, &GameplayResultOverlayView::OnLiveStandingCloseAnimationCompleted);
    }
}

// ---- Texts, background, containers, buttons

void GameplayResultOverlayView::InitTexts() {
    // Without a derby nothing is touched. Without a theme the reward banner is still switched on,
    // and the texts keep the colours they have.
    if (!_model || !_model->NormalModeData())
        return;
    if (_parts.bannerReward)
        _parts.bannerReward->gameObject().SetActive(true);
    const auto& config = _model->NormalModeData()->DerbyConfigData;
    const auto theme = config ? config->DerbyThemeConfigData : nullptr;
    if (!theme)
        return;
    for (framework::BorderedTextUIComponent* text :
         {_parts.bannerRanking, _parts.bannerReward, _parts.bannerTime, _parts.eliminationZone})
        if (text)
            text->SetTextColor(theme->ThemeColorData.PrimaryTextColorCode);
}

void GameplayResultOverlayView::InitBackground() {
    // The conditional yields a temporary, whose life the const reference extends to the end of the
    // function.
    const auto& config =
        _model && _model->NormalModeData() ? _model->NormalModeData()->DerbyConfigData : nullptr;
    const auto theme = config ? config->DerbyThemeConfigData : nullptr;
    if (!theme)
        return;
    if (_parts.background)
        framework::ZExtensions::SetColor(*_parts.background, theme->ThemeColorData.OverlayColorCode);
    for (engine::Image* banner : _parts.eliminationBanners)
        if (banner)
            framework::ZExtensions::SetColor(*banner, theme->ThemeColorData.PrimaryTextColorCode);
}

void GameplayResultOverlayView::RefreshTexts() {
    if (!_model || !_model->NormalModeData())
        return;
    const NormalModeDataPtr& derby = _model->NormalModeData();
    // The index counts from 0, so index 1 gives "ROUND 2 END". A current round that isn't found in
    // the list also has index 0 and reads as round 1.
    if (_parts.roundEndInfo)
        _parts.roundEndInfo->SetText(fmt::format("ROUND {0} END", _model->CurrentRoundIndex() + 1));
    if (const GameplayRacerDataPtr player = _model->RacerData(); player && _parts.roundEndPlacementInfo) {
        const int standing = player->Standing;
        _parts.roundEndPlacementInfo->SetText(fmt::format(
            "YOU FINISHED {0}{1}", standing, Upper(PresentationConfig::GetStandingSuffix(standing))));
        const int qualified = _model->QualifiedRacerCount();
        // The count is 0 outside elimination rounds, and without the first test every standing
        // would then count as eliminated. With 4 qualified, standing 4 is still in and standing 5
        // is out.
        const bool eliminated = qualified > 0 && standing > qualified;
        _parts.roundEndPlacementInfo->SetTextColor(
            app::ColorProvider::GetRoundEndPlacementInfoText(eliminated));
    }
    if (framework::BorderedTextUIComponent* reward = _parts.bannerReward) {
        if (_model->CurrentRoundState() == RoundState::End) {
            const auto theme =
                derby->DerbyConfigData ? derby->DerbyConfigData->DerbyThemeConfigData : nullptr;
            // The theme colour has to be set again here, because the waiting branch below gives
            // the same text another colour. Without a theme the text keeps the colour it last had.
            if (theme)
                reward->SetTextColor(theme->ThemeColorData.PrimaryTextColorCode);
            reward->SetText(_model->IsCurrentRoundLast() ? "" : "Reward");
        } else {
            reward->SetTextColor("#FFFF00");
            // Even before the round's end the text depends on the derby: with one configured round
            // it speaks of the race's end, with two or more of the round's.
            reward->SetText(derby->RoundConfigDataList.size() > 1 ? "Waiting For Round End..."
                                                                  : "Waiting For Race End...");
        }
    }
}

void GameplayResultOverlayView::RefreshContainers() {
    if (!_model)
        return;
    // Both anchors and both progress containers are switched off first, so that the choice of an
    // earlier refresh doesn't stay on beside the new one.
    SetActive(_parts.racerProgressInfoTop ? &_parts.racerProgressInfoTop->gameObject() : nullptr, false);
    SetActive(_parts.racerProgressInfoBottom ? &_parts.racerProgressInfoBottom->gameObject() : nullptr,
              false);
    SetActive(_parts.racerProgressContainer, false);
    SetActive(_parts.bottomProgressContainer, false);
    const GameplayRoundDataPtr round = _model->CurrentRoundData();
    SetActive(_parts.eliminationZoneBanner, round && round->RoundType == RoundType::Elimination);
    const auto race = _model->CurrentRaceData();
    const int racers = race ? static_cast<int>(race->RacerDataList.size()) : 0;
    engine::RectTransform* anchor = nullptr;
    // The bottom anchor is used only in the last round and only up to the limit, the limit
    // included. Were the limit 8, a last round of 8 racers would use the bottom and one of 9 the
    // top. Without a race the count is 0, which counts as within the limit.
    if (!_model->IsCurrentRoundLast() ||
        racers > GameplayConfig::LIVESTANDING_GOTORESULTS_MAX_RACER_COUNT_FOR_SHOW) {
        anchor = _parts.racerProgressInfoTop;
    } else {
        anchor = _parts.racerProgressInfoBottom;
        SetActive(_parts.bottomProgressContainer, true);
    }
    if (anchor)
        anchor->gameObject().SetActive(true);
    // One bar serves both anchors, so it is moved under the chosen one and stretched over it. The
    // cast gives null if the container's transform is not a RectTransform, and the bar then stays
    // where it is.
    if (_parts.racerProgressContainer && anchor)
        if (auto* bar = dynamic_cast<engine::RectTransform*>(&_parts.racerProgressContainer->transform())) {
            bar->SetParent(anchor, false);
            framework::ZExtensions::SetStretch(*bar, *anchor);
        }
    // The bar comes back on after the move, and also when there was no anchor to move it to.
    SetActive(_parts.racerProgressContainer, true);
}

void GameplayResultOverlayView::RefreshLayout() {
    if (_parts.scrollViewContent)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_parts.scrollViewContent);
}

// The container shows through the whole last round; the button takes the player to the results once the
// player's horse is in, so the results never show before its rewards have been handed out.
bool GameplayResultOverlayView::AllowGoToResults() const {
    // Once the last round's flag has started, the button stays locked, because the flag's own
    // sequence raises GameEndRequestedEvent and a click would request the end a second time.
    if (!_model || !_model->IsCurrentRoundLast() || _didLastRoundCheckeredFlagAnimationPlay)
        return false;
    const GameplayRacerDataPtr player = _model->RacerData();
    return player && player->DidFinish;
}

void GameplayResultOverlayView::RefreshButtons() {
    if (!_model)
        return;
    const GameplayRoundDataPtr round = _model->CurrentRoundData();
    // Seeing and pressing are decided separately: the container depends on the round alone, while
    // AllowGoToResults also needs the player's finish. A last round already marked as ended hides
    // the container.
    SetActive(_parts.btnGoToResultContainer, _model->IsCurrentRoundLast() && round && !round->DidEnd);
    if (engine::Button* button = _parts.goToResults)
        button->SetInteractable(AllowGoToResults());
}

void GameplayResultOverlayView::OnBtnGoToResultsClicked() {
    // Checked again at the click, since the state may have changed after RefreshButtons last set
    // the button.
    if (!AllowGoToResults())
        return;
    // The button goes away with the first accepted click, so a second one can't raise the event
    // again. RefreshButtons switches the container and not this object, so a refresh doesn't bring
    // it back.
    if (_parts.goToResults)
        _parts.goToResults->gameObject().SetActive(false);
    Raise(GameEndRequestedEvent);
}

// ---- Progress bar

engine::Vec2 GameplayResultOverlayView::GetSliderHandleRectPosition(float totalDistanceTravelled,
                                                                    float raceDistance) {
    // The slider serves as a ruler: it is set to the racer's share of the distance, and the place
    // of its handle is read back. At 450 of 1800 the value is 0.25. The slider keeps that value
    // until the next call, so it ends up at the racer measured last.
    engine::Slider* slider = _parts.currentSliderProgress;
    if (!slider)
        return {};
    // A race without a length has every racer at the start.
    slider->SetValue(raceDistance > 0 ? totalDistanceTravelled / raceDistance : 0.0f);
    // The handle is read just below, so the visuals must take up the new value now; otherwise the
    // reading could still be that of the racer before.
    slider->UpdateVisuals();
    engine::RectTransform* handle = slider->handleRect.get();
    if (!handle)
        return {};
    const engine::Vec3 at = handle->position();
    return {at.x, at.y};
}

// ---- Standings panel

void GameplayResultOverlayView::PlayLiveStandingShowAnimation() {
    // A panel opened while the match was idle is already shown when the round ends, and the second
    // request stops here instead of restarting the clip.
    if (_isLiveStandingShown)
        return;
    if (_parts.liveStanding)
        _parts.liveStanding->PlayInitAnimation();
    // Set as the clip starts and not when it ends, so a hide request that comes during the opening
    // is accepted.
    _isLiveStandingShown = true;
}

void GameplayResultOverlayView::PlayLiveStandingHideAnimation() {
    // With the panel not shown, no close clip is started. The controller rebuilds its rows on the
    // event that follows that clip, so an ignored request causes no rebuild either.
    if (!_isLiveStandingShown)
        return;
    if (_parts.liveStanding)
        _parts.liveStanding->PlayCloseAnimation();
    _isLiveStandingShown = false;
}

void GameplayResultOverlayView::OnLiveStandingInitAnimationCompleted(GameplayLiveStandingAnimViewController*,
                                                                     const framework::ZEventArgs&) {
    Raise(GameplayLiveStandingShowAnimationCompletedEvent);
}

void GameplayResultOverlayView::OnLiveStandingCloseAnimationCompleted(GameplayLiveStandingAnimViewController*,
                                                                      const framework::ZEventArgs&) {
    Raise(GameplayLiveStandingHideAnimationCompletedEvent);
}

// ---- The flag

void GameplayResultOverlayView::PlayCheckeredFlagShowAnimation() {
    // One round end opens the flag once: a second request while its sequence runs (the round's end and
    // the board play's stop arrive in the same frame) neither restarts it nor repeats the derby's calls.
    if (!_model || _isFlagSequenceRunning)
        return;
    // Set before the calls below, so a request made from within them is turned away as well.
    // OnCheckeredFlagCloseAnimationCompleted clears it, and a flag that is not closed leaves it
    // set.
    _isFlagSequenceRunning = true;
    IGameSceneContext& context = GameSceneContext::Current();
    if (_model->IsCurrentRoundLast()) {
        // Must come before the SetInteractable call below: AllowGoToResults returns false once
        // this is true, which is what locks the button.
        _didLastRoundCheckeredFlagAnimationPlay = true;
        context.PlaySound("Game_Round_End_Success_SFXAudioData");
    }
    if (_parts.goToResults)
        _parts.goToResults->SetInteractable(AllowGoToResults());
    // The info panels stay hidden until the middle of the opening clip, where
    // OnCheckeredFlagOpenAnimationMiddle chooses between them.
    SetActive(_parts.topBg, false);
    SetActive(_parts.roundInfoContainer, false);
    SetActive(_parts.raceInfoContainer, false);
    context.PlaySound("Game_Round_Flag_SFXAudioData");
    if (_parts.checkeredFlag)
        _parts.checkeredFlag->PlayCheckeredFlagOpenAnimation();
}

void GameplayResultOverlayView::OnCheckeredFlagOpenAnimationMiddle(CheckeredFlagAnimViewController*,
                                                                   const framework::ZEventArgs&) {
    if (!_model)
        return;
    const bool last = _model->IsCurrentRoundLast();
    SetActive(_parts.topBg, true);
    // The two containers exclude each other: race info in the last round, round info in the
    // others. Both logos are started in either case.
    SetActive(_parts.roundInfoContainer, !last);
    SetActive(_parts.raceInfoContainer, last);
    PlayLogo(_parts.roundInfoLogo);
    PlayLogo(_parts.raceInfoLogo);
}

void GameplayResultOverlayView::OnCheckeredFlagOpenAnimationCompleted(CheckeredFlagAnimViewController*,
                                                                      const framework::ZEventArgs&) {
    if (!_model)
        return;
    // Both decisions are taken as the flag has opened.
    const bool last = _model->IsCurrentRoundLast();
    const GameplayRacerDataPtr player = _model->RacerData();
    // The flag stays open after the last round and for an eliminated player. A missing player
    // counts as not eliminated, so in an earlier round the flag closes then too.
    const bool closes = !last && !(player && player->IsEliminated);
    // The delayed calls capture this reference and test get() when they run, because the view may
    // be gone by then.
    engine::Ref<GameplayResultOverlayView> self(this);
    framework::ZMono::Call(
        [self] {
            GameplayResultOverlayView* view = self.get();
            if (!view || !view->_model)
                return;
            // The round is asked for anew, since this runs after the delay; the value taken
            // earlier only chose how long to wait. The game's end is requested before the scene
            // context hears that the flag is open.
            if (view->_model->IsCurrentRoundLast())
                view->Raise(view->GameEndRequestedEvent);
            GameSceneContext::Current().OnCheckeredFlagOpened();
        },
        last ? LastRoundResultsDelay : 0.0f, Lifetime());
    // This delay runs from the same moment as that of the call above, not from its end.
    if (closes)
        framework::ZMono::Call(
            [self] {
                GameplayResultOverlayView* view = self.get();
                if (!view)
                    return;
                GameSceneContext::Current().PlaySound("Game_Round_Flag_SFXAudioData");
                if (view->_parts.checkeredFlag)
                    view->_parts.checkeredFlag->PlayCheckeredFlagCloseAnimation();
            },
            FlagCloseDelay, Lifetime());
    // Raised without waiting out either delay, so a listener must not take it to mean that the
    // results or the closing are already under way.
    Raise(CheckeredFlagOpenAnimationCompletedEvent);
}

void GameplayResultOverlayView::OnCheckeredFlagCloseAnimationMiddle(CheckeredFlagAnimViewController*,
                                                                    const framework::ZEventArgs&) {
    SetActive(_parts.topBg, false);
    SetActive(_parts.roundInfoContainer, false);
    SetActive(_parts.raceInfoContainer, false);
    // Listeners hear first and the scene context second, the reverse of the order when the closing
    // is complete.
    Raise(CheckeredFlagCloseAnimationCompletedMiddleEvent);
    GameSceneContext::Current().OnCheckeredFlagClosedMiddle();
}

void GameplayResultOverlayView::OnCheckeredFlagCloseAnimationCompleted(CheckeredFlagAnimViewController*,
                                                                       const framework::ZEventArgs&) {
    // Cleared before the two calls below, so that a handler reached through them can already start
    // the next flag sequence.
    _isFlagSequenceRunning = false;
    GameSceneContext::Current().OnCheckeredFlagClosed();
    Raise(CheckeredFlagCloseAnimationCompletedEvent);
}

// Stops the animator but leaves the view's own state alone: if a sequence was running,
// _isFlagSequenceRunning stays true and further requests for the flag are ignored. This suits a
// scene that is being left.
void GameplayResultOverlayView::DisableCheckeredFlag() {
    if (CheckeredFlagAnimViewController* flag = _parts.checkeredFlag)
        if (engine::Animator* animator = flag->Animator())
            animator->SetEnabled(false);
}
