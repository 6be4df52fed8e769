#include "DerbySimBot.h"

#include <cstdio>

#include "DerbyLedger.h"
#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/FeatureType.h"
#include "data/config/booster/BoosterConfigDataRepository.h"
#include "data/config/tutorial/TutorialPartId.h"
#include "data/tutorial/TutorialActionData.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "framework/core/ZMono.h"
#include "framework/data/EnumCodec.h"
#include "framework/ui/PopupType.h"
#include "game/mode/manager/NormalModeManager.h"
#include "game/mode/presenter/HeadlessBoardPlayer.h"
#include "managers/booster/BoosterManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/derby/DerbyManager.h"
#include "managers/energy/EnergyManager.h"
#include "managers/horse/HorseManager.h"
#include "managers/popup/PopupManager.h"
#include "managers/popup/PopupName.h"
#include "managers/profile/ProfileManager.h"
#include "managers/reward/RewardManager.h"
#include "managers/slot/SlotManager.h"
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
// A lobby tutorial step reported to this often without moving on is left to the player's next visit.
constexpr int kTutorialReportsPerStep = 8;
constexpr float kTutorialReportGap = 0.5f;
// The share of derbies that get each drawn situation, in percent.
constexpr int kLeavePercent = 10;
constexpr int kAwayPercent = 25;
constexpr int kIdlePercent = 20;
constexpr int kLastEliminationPercent = 8;
constexpr int kLastChancePercent = 8;
// Away long enough for the race to fast-forward, not so long that the game starts afresh.
constexpr int kAwayMinSeconds = 4;
constexpr int kAwayMaxSeconds = 25;
// Below this share of its carrot limit the player feeds the horse before a derby.
constexpr float kRestedShare = 0.7f;
// How long a player with a tired horse and no slot energy leaves the game in the lobby, in pauses of
// the second length.
constexpr float kTiredWait = 4 * 3600.0f;
constexpr float kTiredPause = 600.0f;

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

DerbySimBot::DerbySimBot(HeadlessDerbyPresenter& presenter, DerbyLedger& ledger, const DerbySimMix& mix,
                         std::uint64_t seed, bool verbose)
    : _presenter(presenter), _ledger(ledger), _mix(mix), _random(seed * 7919 + 3), _verbose(verbose) {}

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
        _sameStepReports = 0;  // the next visit to the lobby tries its tutorial afresh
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
        if (TutorialHelper::IsPartInProgress(TutorialPartId::Core)) {
            PlayTutorial();
        } else {
            FollowPlan(deltaTime);
            PlayBoard();
        }
        PlayResults();
        _onResults =
            _presenter.Screens() && _presenter.Screens()->IsShowingResults() ? _onResults + deltaTime : 0;
        return;
    }
    _running = 0;
    _awayDone = false;
    if (CurrentScene() == app::SceneName::Lobby) {
        _inLobby += deltaTime;
        _sinceTutorialReport += deltaTime;
        if (_mix.lobbyTutorial && _inLobby >= kLobbyDwell && PlayLobbyTutorial())
            return;
        PlayLobby();
    }
}

void DerbySimBot::FollowPlan(float deltaTime) {
    NormalModeManager* manager = _presenter.Manager();
    if (!manager || manager->HasLeft() || manager->CurrentGameState() != GameState::Play)
        return;
    const auto& data = *manager->NormalModeData();
    const RoundState round = data.CurrentRoundData()->StateData->State;
    if (round != RoundState::InProgress && round != RoundState::LastChance &&
        round != RoundState::FastForward)
        return;
    _running += deltaTime;
    const auto& player = data.CurrentRaceData()->PlayerRacerData;
    const bool racing = player && !player->DidFinish && manager->RoundModule() &&
                        !manager->RoundModule()->IsFocusedRacerEliminated();
    if (_plan.awayAfter >= 0 && !_awayDone && _running >= _plan.awayAfter) {
        // The player switches to another app and comes back; the game fast-forwards the race by the time
        // away (its clock moves on, its frames do not).
        _awayDone = true;
        engine::Application::SetFocus(false);
        engine::Clock::Advance(std::chrono::seconds(static_cast<int>(_plan.awaySeconds)));
        engine::Application::SetFocus(true);
        _ledger.Note("fast-forward");
        if (_verbose)
            std::printf("  away for %.0f s\n", _plan.awaySeconds);
    }
    if (_plan.leaveAfter >= 0 && racing && _running >= _plan.leaveAfter) {
        // The settings popup's leave button.
        if (_verbose)
            std::printf("  leaving the derby\n");
        manager->LeaveGame();
    }
}

bool DerbySimBot::PlayLobbyTutorial() {
    TutorialManager* tutorial = Tutorial();
    if (!tutorial || !TutorialHelper::IsActive() || framework::ZMono::IsBusy())
        return false;
    ITutorialPartProcessor* part = tutorial->CurrentPartProcessor();
    if (!part || !part->PartData())
        return false;
    if (!part->IsInProgress()) {
        tutorial->StartPart();  // the lobby opens
        if (!part->IsInProgress() && part->PartData()->ActionDataStart)
            Deliver(part->PartData()->ActionDataStart);
        if (!part->IsInProgress())
            return false;  // the part waits for something the lobby does not offer yet
    }
    ITutorialStepProcessor* step = part->GetCurrentStepProcessor();
    if (!step || !step->StepData())
        return false;
    if (step != _lastTutorialStep || step->StepData()->IsState(TutorialStepState::Complete)) {
        _lastTutorialStep = step;
        _sameStepReports = 0;
    }
    if (_sameStepReports >= kTutorialReportsPerStep)
        return false;  // stuck on this step: the player plays on and comes back to it later
    if (_sinceTutorialReport < kTutorialReportGap)
        return true;
    _sinceTutorialReport = 0;
    ++_sameStepReports;
    const auto& data = step->StepData();
    const TutorialActionDataPtr action =
        data->IsState(TutorialStepState::InProgress) ? data->ActionDataComplete : data->ActionDataStart;
    if (!action)
        return false;
    // The last lesson of the derby introduction is the booster selection's play button: the player
    // enters the derby it opened.
    const bool entersDerby = action->Type == TutorialActionType::ButtonClick &&
                             static_cast<const TutorialActionDataButtonClick&>(*action).ButtonName ==
                                 "Btn_Tutorial_Booster_Item_Play";
    Deliver(action);
    if (entersDerby)
        return false;
    return true;
}

void DerbySimBot::Deliver(const TutorialActionDataPtr& action) {
    TutorialManager* tutorial = Tutorial();
    auto* managers = AppManagerContainer::Instance();
    if (!tutorial || !managers || !action)
        return;
    PopupManager* popups = managers->Popup();
    auto show = [&](const std::string& name) {
        if (!popups)
            return;
        if (popups->IsPopupOpen(name))
            popups->Hide(name);
        if (name == PopupName::PLAYLEVEL_POPUP_NAME && managers->Derby()) {
            // The sprint derby's card, as the derby introduction asks.
            for (const auto& derby : managers->Derby()->DerbyConfigDataList())
                if (derby && derby->DerbyMode == DerbyMode::Sprint) {
                    managers->Derby()->ShowPlayLevelPopup(framework::PopupType::Modal, derby);
                    return;
                }
        }
        popups->Show(PopupManager::CreatePopupConfigData(name, framework::PopupType::Modal, nullptr, false));
    };
    if (_verbose)
        std::printf("  lobby tutorial: %s\n", framework::EnumCodec::NameOrNumber(action->Type).c_str());
    switch (action->Type) {
        case TutorialActionType::WaitDuration:
            tutorial->SkipWaitDurationTutorialStep();  // a tap to continue
            break;
        case TutorialActionType::PopupShow: {
            const std::string name = static_cast<const TutorialActionDataPopupShow&>(*action).PopupName;
            show(name);
            // A popup the headless lobby has no view for: its showing is reported as the view would.
            if (!popups || !popups->IsPopupOpen(name))
                Report(action);
            break;
        }
        case TutorialActionType::PopupHide: {
            const std::string name = static_cast<const TutorialActionDataPopupHide&>(*action).PopupName;
            if (popups && !popups->IsPopupOpen(name))
                show(name);
            if (popups && popups->IsPopupOpen(name))
                popups->Hide(name);
            else
                Report(action);
            break;
        }
        default:
            Report(action);
    }
}

bool DerbySimBot::RefillStamina(const std::shared_ptr<const DerbyConfigData>& derby) {
    auto* managers = AppManagerContainer::Instance();
    if (!managers || !managers->Horse() || !managers->Slot() || !managers->Energy())
        return true;
    HorseManager& horses = *managers->Horse();
    SlotManager& slot = *managers->Slot();
    EnergyManager& energy = *managers->Energy();
    const auto config = slot.SlotConfigData();
    // A player feeds a tired horse before it races slowly, not only once it cannot race at all.
    auto rested = [&] {
        const auto horse = horses.ActiveHorseData();
        const auto carrot = horse ? horse->GetConditionData(HorseConditionType::Carrot) : nullptr;
        return horses.AllowEnterGameWithHorseStatus(derby) &&
               (!carrot || static_cast<float>(carrot->Value) >= kRestedShare * carrot->ValueLimit.Max);
    };
    if (rested() || !config || config->SlotSpentEnergyRewardMultiplierConfigDataList.empty() ||
        !slot.AllowPrepareSlot())
        return horses.AllowEnterGameWithHorseStatus(derby);
    // The smallest stake, spin after spin, as a player with little energy would.
    const int stake = config->SlotSpentEnergyRewardMultiplierConfigDataList.front()->SpentEnergyValue;
    for (int spins = 0; spins < 50 && !rested(); ++spins) {
        if (!energy.AllowPreapareSlotWithEnergy(EnergyType::Slot, stake))
            break;
        const auto horse = horses.ActiveHorseData();
        const auto carrot = horse ? horse->GetConditionData(HorseConditionType::Carrot) : nullptr;
        if (!carrot)
            break;
        const int before = carrot->Value;
        const int limit = static_cast<int>(carrot->ValueLimit.Max);
        slot.PrepareSlot(stake);
        if (slot.CurrentSlotData &&
            slot.CurrentSlotData->SlotReelData.SlotResultType == SlotResultType::HorseCondition) {
            _ledger.Note("stamina-refill");
            _ledger.CheckRefill(before, slot.CurrentSlotData->SlotRewardValue, limit);
        }
    }
    return horses.AllowEnterGameWithHorseStatus(derby);
}

std::shared_ptr<const DerbyConfigData> DerbySimBot::LastChanceDerby() const {
    auto* managers = AppManagerContainer::Instance();
    if (!managers || !managers->Derby())
        return nullptr;
    for (const auto& derby : managers->Derby()->DerbyConfigDataList()) {
        const auto* normal = dynamic_cast<const NormalModeDerbyConfigData*>(derby.get());
        if (!normal || normal->RoundConfigDataList.empty() || !normal->RoundConfigDataList.front())
            continue;
        const auto* last =
            dynamic_cast<const SprintRoundConfigData*>(normal->RoundConfigDataList.back().get());
        if (!last || last->LastChanceDuration <= 0)
            continue;
        auto round = std::make_shared<SprintRoundConfigData>(*last);
        round->RacerCount = normal->RoundConfigDataList.front()->RacerCount;
        auto made = std::make_shared<NormalModeDerbyConfigData>(
            normal->Id, normal->DerbyMode, normal->EnvironmentType, normal->RacerStartConfigDataList,
            normal->RequiredOverallHorseRating, normal->AllowedHorseClassList,
            std::vector<RoundConfigDataPtr>{round}, normal->BoardId);
        made->InjectBoardConfigData(normal->BoardConfigData);
        return made;
    }
    return nullptr;
}

std::shared_ptr<const DerbyConfigData> DerbySimBot::LastEliminationDerby() const {
    auto* managers = AppManagerContainer::Instance();
    if (!managers || !managers->Derby())
        return nullptr;
    for (const auto& derby : managers->Derby()->DerbyConfigDataList()) {
        const auto* normal = dynamic_cast<const NormalModeDerbyConfigData*>(derby.get());
        if (!normal || normal->RoundConfigDataList.empty() || !normal->RoundConfigDataList.front() ||
            normal->RoundConfigDataList.front()->RoundType != RoundType::Elimination)
            continue;
        auto made = std::make_shared<NormalModeDerbyConfigData>(
            normal->Id, normal->DerbyMode, normal->EnvironmentType, normal->RacerStartConfigDataList,
            normal->RequiredOverallHorseRating, normal->AllowedHorseClassList,
            std::vector<RoundConfigDataPtr>{normal->RoundConfigDataList.front()}, normal->BoardId);
        made->InjectBoardConfigData(normal->BoardConfigData);
        return made;
    }
    return nullptr;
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
    if (!manager || _plan.idle || _presenter.Board()->IsBusy() || _sinceMove < kThinkTime)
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
    // The derby and what else the player does in it, drawn once per visit to the lobby. Every draw is
    // made whatever the mix, so a mix changes only what the bot does with them.
    if (!_choice)
        _choice = Choose(open);
    std::shared_ptr<const DerbyConfigData> derby = _choice->derby;
    const Plan plan = _choice->plan;
    // The derby card opens the play-level popup; its start opens the booster selection, where the player
    // keeps the active booster while it has items and picks one that has otherwise.
    derbies.ShowPlayLevelPopup(framework::PopupType::Default, derby);
    // The popup's multiplier button, once the feature is open.
    if (_mix.multiplier && managers->Profile() &&
        managers->Profile()->GetFeatureState(FeatureType::Multiplier) == FeatureState::Active)
        derbies.IncreaseDerbyMultiplier(_choice->multiplierSteps);
    if (_mix.refill && managers->Horse() && !RefillStamina(derby)) {
        // Too tired for the stake: without slot energy the player leaves the game in the lobby for a
        // while (the wall clock moves on, the energy fills) and spins again; after long enough it races
        // at x1 with whatever the spins gave, as tired as the game lets it.
        if (_tiredWait < kTiredWait) {
            _tiredWait += kTiredPause;
            engine::Clock::Advance(std::chrono::seconds(static_cast<int>(kTiredPause)));
            _inLobby = 0;
            return;
        }
        derbies.UpdateDerbyMultiplier(DerbyMultiplier::X1);
        RefillStamina(derby);
    }
    _tiredWait = 0;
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
    _plan = plan;
    _choice.reset();
    _inLobby = 0;
}

DerbySimBot::Choice DerbySimBot::Choose(const std::vector<DerbyConfigDataPtr>& open) {
    Choice choice;
    choice.derby = open[static_cast<std::size_t>(_random.Range(0, static_cast<int>(open.size())))];
    Plan& plan = choice.plan;
    const bool idle = _random.Range(0, 100) < kIdlePercent;
    const bool leave = _random.Range(0, 100) < kLeavePercent;
    const float leaveAfter = _random.Range(1.0f, 60.0f);
    const bool away = _random.Range(0, 100) < kAwayPercent;
    const float awayAfter = _random.Range(1.0f, 60.0f);
    plan.awaySeconds = static_cast<float>(_random.Range(kAwayMinSeconds, kAwayMaxSeconds + 1));
    const bool lastElimination = _random.Range(0, 100) < kLastEliminationPercent;
    const bool lastChance = _random.Range(0, 100) < kLastChancePercent;
    choice.multiplierSteps = _random.Range(0, 3);
    plan.idle = _mix.idle && idle;
    plan.leaveAfter = _mix.leave && leave ? leaveAfter : -1;
    plan.awayAfter = _mix.focus && away ? awayAfter : -1;
    if (_mix.lastElimination && lastElimination)
        if (auto made = LastEliminationDerby()) {
            choice.derby = made;
            plan.idle = true;  // out of the quota, so the last round eliminates
        }
    if (_mix.lastChance && lastChance && !(_mix.lastElimination && lastElimination))
        if (auto made = LastChanceDerby()) {
            choice.derby = made;
            plan.idle = true;  // behind the first three, so the last chance counts down for the player
        }
    return choice;
}
