#include "DerbySimBot.h"

#include <cstdio>

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/booster/BoosterConfigDataRepository.h"
#include "data/config/tutorial/TutorialPartId.h"
#include "data/tutorial/TutorialActionData.h"
#include "engine/core/Time.h"
#include "framework/core/ZMono.h"
#include "framework/ui/PopupType.h"
#include "game/mode/manager/NormalModeManager.h"
#include "game/mode/presenter/HeadlessBoardPlayer.h"
#include "managers/booster/BoosterManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/derby/DerbyManager.h"
#include "managers/popup/PopupManager.h"
#include "managers/profile/ProfileManager.h"
#include "managers/reward/RewardManager.h"
#include "managers/tutorial/ITutorialPartProcessor.h"
#include "managers/tutorial/ITutorialStepProcessor.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"
#include "services/scenes/SceneController.h"
#include "services/scenes/SceneName.h"

namespace {
// A player looks at the board a moment before swiping again, and lingers on the results.
constexpr float kThinkTime = 0.4f;
constexpr float kResultsDwell = 1.0f;
constexpr float kLobbyDwell = 1.0f;

TutorialManager* Tutorial() {
    auto* managers = AppManagerContainer::Instance();
    return managers ? managers->Tutorial() : nullptr;
}

// A fresh report of the kind, offered to the part while the tutorial runs, then to the steps, as the views
// make their reports.
void Report(const TutorialActionDataPtr& action) {
    TutorialManager* tutorial = Tutorial();
    if (!tutorial || !action)
        return;
    auto fresh = action->Copy();
    fresh->ActionCount = 0;
    fresh->ActionCountTarget = 1;
    tutorial->InvokePartAndStepAction(fresh);
}

// The Core part's step under way and the action that completes it; none between steps.
TutorialActionDataPtr CoreStepAction() {
    TutorialManager* tutorial = Tutorial();
    if (!tutorial || !TutorialHelper::IsPartInProgress(TutorialPartId::Core))
        return nullptr;
    ITutorialPartProcessor* part = tutorial->CurrentPartProcessor();
    ITutorialStepProcessor* step = part ? part->GetCurrentStepProcessor() : nullptr;
    if (!step || !step->StepData() || !step->StepData()->IsState(TutorialStepState::InProgress))
        return nullptr;
    return step->StepData()->ActionDataComplete;
}

// Makes the first unlocked booster that still has items the active one.
void ActivateFirstUsableBooster(BoosterManager& boosters) {
    for (const auto& item : boosters.BoosterItemDataList())
        if (item && item->Count != 0 && item->IsUnlocked) {
            boosters.ActivateBoosterItem(item->BoosterType);
            return;
        }
}

std::string CurrentScene() {
    auto* scenes = app::SceneController::Instance();
    return scenes ? scenes->CurrentScene() : std::string();
}
}  // namespace

DerbySimBot::DerbySimBot(HeadlessDerbyPresenter& presenter, std::uint64_t seed, bool verbose)
    : _presenter(presenter), _random(seed * 7919 + 3), _verbose(verbose) {}

void DerbySimBot::Step(float deltaTime) {
    _sinceMove += deltaTime;
    if (framework::ZMono::IsBusy())
        return;  // a scene change is under way: nothing can be touched
    if (TutorialManager* tutorial = Tutorial();
        tutorial && !TutorialHelper::IsPartComplete(TutorialPartId::Core) &&
        !TutorialHelper::IsPartInProgress(TutorialPartId::Core) && _presenter.Manager())
        tutorial->StartPart();  // the first launch's tutorial, when nobody has started it yet

    if (_presenter.Manager()) {
        _inLobby = 0;
        if (_verbose && engine::Time::time() >= _nextStatusAt) {
            // Where the derby stands, every few seconds of game time.
            _nextStatusAt = engine::Time::time() + 5;
            const auto& d = *_presenter.Manager()->NormalModeData();
            std::printf("  [%.1f s] game %s, round %s, race %s, board %s%s\n", engine::Time::time(),
                        ToString(d.StateData->State).data(),
                        ToString(d.CurrentRoundData()->StateData->State).data(),
                        ToString(d.CurrentRaceData()->StateData->State).data(),
                        ToString(d.CurrentMatchData()->GetState()).data(),
                        _presenter.Board()->IsBusy() ? " (animating)" : "");
        }
        if (TutorialHelper::IsPartInProgress(TutorialPartId::Core))
            PlayTutorial();
        else
            PlayBoard();
        PlayResults();
        _onResults =
            _presenter.Screens() && _presenter.Screens()->IsShowingResults() ? _onResults + deltaTime : 0;
        return;
    }
    if (CurrentScene() == app::SceneName::Lobby) {
        _inLobby += deltaTime;
        PlayLobby();
    }
}

void DerbySimBot::PlayTutorial() {
    const TutorialActionDataPtr action = CoreStepAction();
    NormalModeManager* manager = _presenter.Manager();
    if (!action || !manager)
        return;
    switch (action->Type) {
        case TutorialActionType::BlastTiles: {
            // The player swipes the highlighted pair; the board reports the blast to the tutorial.
            const auto& blast = static_cast<const TutorialActionDataBlastTiles&>(*action);
            if (!blast.BlastTilesData || !blast.BlastTilesData->SelectedBlastTileIndexData ||
                !blast.BlastTilesData->SwitchedBlastTileIndexData)
                return;
            const auto& from = *blast.BlastTilesData->SelectedBlastTileIndexData;
            const auto& to = *blast.BlastTilesData->SwitchedBlastTileIndexData;
            // The board rules report the blast to the tutorial; nothing is reported here, so a
            // switch the board refuses holds the tutorial and shows as a derby that never ends.
            HeadlessBoardPlayer::Swipe(*manager, {from.ColumnIndex, from.RowIndex},
                                       {to.ColumnIndex, to.RowIndex});
            break;
        }
        case TutorialActionType::ButtonClick: {
            const auto& click = static_cast<const TutorialActionDataButtonClick&>(*action);
            if (click.ButtonName == "Btn_Tutorial_Booster") {
                if (!HeadlessBoardPlayer::IsWaitingForInput(*manager) || _presenter.Board()->IsBusy())
                    return;
                HeadlessBoardPlayer::UseBooster(*manager);
                if (CoreStepAction() == action)
                    Report(action);
            } else if (click.ButtonName == "Btn_Tutorial_GameEnd_Home") {
                if (!_presenter.Screens()->IsShowingResults())
                    return;
                Report(action);
                _presenter.Screens()->PressHome();
            } else {
                Report(action);
            }
            break;
        }
        case TutorialActionType::BoardFillCompleted:
        case TutorialActionType::DerbyComplete:
            break;  // said by the board rules when the board settles and by the game mode at the game's end
        case TutorialActionType::GameEndShow:
            if (_presenter.Screens()->IsShowingResults())
                Report(action);
            break;
        case TutorialActionType::WaitDuration:
        default:
            break;  // the tutorial's own timer runs it out
    }
}

void DerbySimBot::PlayBoard() {
    NormalModeManager* manager = _presenter.Manager();
    if (!manager || _presenter.Board()->IsBusy() || _sinceMove < kThinkTime)
        return;
    if (HeadlessBoardPlayer::UseBooster(*manager) || HeadlessBoardPlayer::SwipeFirstMatch(*manager))
        _sinceMove = 0;
}

void DerbySimBot::PlayResults() {
    HeadlessGameScreens* screens = _presenter.Screens();
    if (!screens || !screens->IsShowingResults() || !TutorialHelper::IsPartComplete(TutorialPartId::Core))
        return;
    if (_onResults >= kResultsDwell)
        screens->PressHome();
}

void DerbySimBot::PlayLobby() {
    auto* managers = AppManagerContainer::Instance();
    if (!_allowNextDerby || !managers || !managers->Derby() || !managers->Booster() || _inLobby < kLobbyDwell)
        return;
    DerbyManager& derbies = *managers->Derby();
    BoosterManager& boosters = *managers->Booster();
    // A derby of a mode the player has opened, drawn like a player's choice.
    std::vector<DerbyConfigDataPtr> open;
    for (const auto& derby : derbies.DerbyConfigDataList())
        if (derby && (!managers->Profile() ||
                      managers->Profile()->GetDerbyModeState(derby->DerbyMode) == DerbyModeState::Active))
            open.push_back(derby);
    if (open.empty()) {
        _stuck = "no derby is open to play";
        return;
    }
    const auto derby = open[static_cast<std::size_t>(_random.Range(0, static_cast<int>(open.size())))];
    // The derby card opens the play-level popup; its start opens the booster selection, where the player
    // keeps the active booster while it has items and picks one that has otherwise.
    derbies.ShowPlayLevelPopup(framework::PopupType::Default, derby);
    if (!boosters.AllowPlayWithActiveBoosterItem())
        ActivateFirstUsableBooster(boosters);
    // With every booster spent the lobby offers a gift of boosters; the player collects it.
    if (!boosters.AllowPlayWithActiveBoosterItem() && boosters.AllowGiveGiftBoosterItem() &&
        managers->Reward()) {
        auto* config = ConfigRepositoryContainer::Instance().BoosterConfig();
        const auto gift = config ? config->GetBoosterGiftData() : nullptr;
        if (gift && gift->BoosterItemRewardData) {
            boosters.ShowBoosterGiftPopup(framework::PopupType::Default);
            managers->Reward()->GiveReward(
                std::const_pointer_cast<BoosterItemRewardData>(gift->BoosterItemRewardData), true);
            if (_verbose)
                std::printf("  lobby: collected the booster gift\n");
            ActivateFirstUsableBooster(boosters);
        }
    }
    if (!boosters.AllowPlayWithActiveBoosterItem()) {
        _stuck = "no booster item left to enter a derby with";
        return;
    }
    if (managers->Popup())
        managers->Popup()->HideAll();
    if (_verbose)
        std::printf("  lobby: entering %s\n", derby->Id.c_str());
    derbies.InitiateDerby(derby);
    _inLobby = 0;
}
