/*
 * Fills a results page from the derby's current race and answers its two buttons. The finish text,
 * trophy labels and podium horses are worked out again from the race data on each refresh, so a
 * refresh can be repeated after every finish. The popup events and the home button reach the
 * horses only through the IsCanPlayAudio flag in their data, which a horse reads when it starts to
 * stand. SetParts has to come first, since a part that is not set is skipped.
 */
#include "presentation/game/results/GameEndPageView.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "framework/ui/IZPopup.h"
#include "managers/popup/PopupManager.h"
#include "presentation/game/scene/GameSceneContext.h"
#include "services/audio/AudioClipNames.h"

void GameEndPageView::SetParts(const Parts& parts) {
    _parts = parts;
}

GameplayNormalModeRaceDataPtr GameEndPageView::CurrentRace() const {
    // Mixing the getter's reference with nullptr makes the conditional yield a new pointer value;
    // binding it to a const reference keeps that value alive until the function returns.
    const NormalModeDataPtr& derby = _model ? _model->NormalModeData() : nullptr;
    return derby ? derby->CurrentRaceData() : nullptr;
}

std::vector<GameplayRacerDataPtr> GameEndPageView::FinishedByStanding() const {
    std::vector<GameplayRacerDataPtr> finished;
    if (const auto race = CurrentRace())
        for (const auto& racer : race->RacerDataList)
            if (racer && racer->DidFinish)
                finished.push_back(racer);
    std::stable_sort(finished.begin(), finished.end(),
                     [](const GameplayRacerDataPtr& a, const GameplayRacerDataPtr& b) {
                         return a->Standing < b->Standing;
                     });
    return finished;
}

bool GameEndPageView::IsRaceFinishedShown() const {
    return _parts.raceFinished && _parts.raceFinished->gameObject().activeSelf();
}

void GameEndPageView::RefreshText() {
    const auto race = CurrentRace();
    // Null entries count as finished, so they cannot hold the text back. An empty racer list also
    // gives true, while having no race gives false and hides the text.
    const bool allIn = race && std::all_of(race->RacerDataList.begin(), race->RacerDataList.end(),
                                           [](const GameplayRacerDataPtr& r) { return !r || r->DidFinish; });
    if (_parts.raceFinished)
        _parts.raceFinished->gameObject().SetActive(allIn);
}

void GameEndPageView::RefreshTropyRewardList() {
    const NormalModeDataPtr& derby = _model ? _model->NormalModeData() : nullptr;
    if (!derby || !derby->CurrentRoundData())
        return;
    const auto& table = derby->DerbyConfigData ? derby->DerbyConfigData->TrophyRewardConfig : nullptr;
    if (!table)
        return;
    for (const GameplayRacerDataPtr& racer : FinishedByStanding()) {
        // Standings start at 1 and labels at 0, so standing 1 writes label 0. A standing of 0 or
        // one beyond the last label is passed over.
        const int i = racer->Standing - 1;
        if (i < 0 || i >= static_cast<int>(_parts.rewardTrophyCounts.size()))
            continue;
        // The table pairs a standing with its trophies: an entry {2, 15} puts "+15" on label 1.
        // The first match wins, and a standing without an entry leaves its label and content as
        // they were.
        const auto entry = std::find_if(table->begin(), table->end(), [&](const std::pair<int, int>& e) {
            return e.first == racer->Standing;
        });
        if (entry == table->end())
            continue;
        // The contents are a separate list that may be shorter than the labels, so the index is
        // checked again.
        if (i < static_cast<int>(_parts.trophyRewardContents.size()) && _parts.trophyRewardContents[i])
            _parts.trophyRewardContents[i]->SetActive(true);
        if (auto* text = _parts.rewardTrophyCounts[static_cast<std::size_t>(i)])
            text->SetText(fmt::format("+{0}", entry->second));
    }
}

void GameEndPageView::InitSkeleton() {
    // All horses are switched off first, so that places nobody has taken yet stay empty.
    for (GameEndPodiumRacerAnimation* animation : _parts.podiumRacerAnimations)
        if (animation)
            animation->gameObject().SetActive(false);
    RefreshPodiumRacerSkeleton();
}

void GameEndPageView::RefreshPodiumRacerSkeleton() {
    const auto finished = FinishedByStanding();
    const int places = static_cast<int>(_parts.podiumRacerAnimations.size());
    for (std::size_t p = 0; p < finished.size(); ++p) {
        const GameplayRacerDataPtr& racer = finished[p];
        // A horse is picked by position in the sorted list, but both that position and the
        // standing must fit the podium. With three places, a racer of standing 4 is left out even
        // if it comes second in the list.
        if (racer->Standing - 1 >= places || static_cast<int>(p) >= places)
            continue;
        GameEndPodiumRacerAnimation* animation = _parts.podiumRacerAnimations[p];
        // A horse already visible keeps its racer and its running animation, so repeated refreshes
        // do not make it appear again.
        if (!animation || animation->Visible())
            continue;
        // The data goes in before Show, because the horse dresses itself from it when shown and
        // does nothing without it.
        animation->SetData(std::make_shared<GameEndPodiumRacerAnimationData>(racer, true));
        animation->Show();
    }
}

// Horses without data are skipped; they get the flag when their data is made. A change counts from
// the next stand on, and a whinny already playing is not cut off.
void GameEndPageView::SetPodiumAudio(bool canPlay) {
    for (GameEndPodiumRacerAnimation* animation : _parts.podiumRacerAnimations)
        if (animation && animation->Data())
            animation->Data()->IsCanPlayAudio = canPlay;
}

void GameEndPageView::OnPopupShown(const std::string& name) {
    if (name == PlayLevelPopupName)
        SetPodiumAudio(false);
}

void GameEndPageView::OnPopupHidden(const std::string& name) {
    if (name == PlayLevelPopupName)
        SetPodiumAudio(true);
}

void GameEndPageView::OnAddEvents() {
    if (_parts.home)
        _parts.home->AddOnClickListener([this] { OnBtnHomeClicked(); });
    if (_parts.nextRace)
        _parts.nextRace->AddOnClickListener([this] { OnBtnNextRaceClicked(); });
    if (PopupManager* popups = GameSceneContext::Current().Popup()) {
        _popupShown = popups->ShowPopupEvent.Subscribe(
            [this](PopupManager*, const PopupShowEventArgs& e) {
                if (e.Popup)
                    OnPopupShown(e.Popup->Name());
            },
            Lifetime());
        _popupHidden = popups->HidePopupEvent.Subscribe(
            [this](PopupManager*, const PopupHideEventArgs& e) {
                if (e.Popup)
                    OnPopupHidden(e.Popup->Name());
            },
            Lifetime());
    }
}

void GameEndPageView::OnRemoveEvents() {
    if (_parts.home)
        _parts.home->RemoveOnClickListener();
    if (_parts.nextRace)
        _parts.nextRace->RemoveOnClickListener();
    // The popup handlers capture this page, so their subscriptions are let go together with the
    // button listeners.
    _popupShown = {};
    _popupHidden = {};
}

void GameEndPageView::OnBtnHomeClicked() {
    IGameSceneContext& context = GameSceneContext::Current();
    context.PlaySound(app::SfxAudioClipName::CommonButton);
    context.PlayHaptic(app::HapticPreset::SoftImpact);
    // Muted before leaving, so that a horse starting to stand during the return does not whinny.
    SetPodiumAudio(false);
    context.ReturnToLobby();
}

void GameEndPageView::OnBtnNextRaceClicked() {
    IGameSceneContext& context = GameSceneContext::Current();
    context.PlaySound(app::SfxAudioClipName::CommonButton);
    context.PlayHaptic(app::HapticPreset::SoftImpact);
    const NormalModeDataPtr& derby = _model ? _model->NormalModeData() : nullptr;
    const auto config = derby ? derby->DerbyConfigData : nullptr;
    engine::Console::Log(fmt::format("GameEndPageView: next race asks for the play-level popup of {0}",
                                     config ? config->Id : std::string("no derby")));
    // The horses are not muted here: OnPopupShown does that once the popup has really been shown.
    context.ShowPlayLevelPopup(config);
}
