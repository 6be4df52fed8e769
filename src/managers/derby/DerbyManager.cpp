/*
 * Prepares a derby, moves the player between lobby and game scene, and keeps the reward
 * multiplier. Starting from the lobby runs in a fixed order: booster check, choice of
 * configuration, draw of opponents from that configuration, booster consumption, scene change. A
 * next derby reuses the configuration with newly drawn opponents. The current derby and its
 * opponents are shared state that other code reads, and they are cleared only when the
 * presentation layer reports that the game scene has been left. Other managers, repositories and
 * scene services are looked up when needed.
 */
#include "managers/derby/DerbyManager.h"

#include <string>

#include <fmt/format.h>

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/ai/AIConfigDataRepository.h"
#include "data/config/derby/DerbyConfigDataRepository.h"
#include "data/config/tutorial/TutorialConfigDataRepository.h"
#include "data/config/tutorial/TutorialPartId.h"
#include "data/save/RepositoryContainer.h"
#include "data/save/profile/ProfileDataRepository.h"
#include "engine/core/Console.h"
#include "framework/core/ZMono.h"
#include "framework/log/ZLogger.h"
#include "managers/analytics/AnalyticEventData.h"
#include "managers/analytics/AnalyticEventName.h"
#include "managers/analytics/AnalyticsManager.h"
#include "managers/booster/BoosterManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/core/ManagerServices.h"
#include "managers/derby/PlayLevelPopupData.h"
#include "managers/horse/HorseManager.h"
#include "managers/popup/PopupManager.h"
#include "managers/popup/PopupName.h"
#include "managers/trophy/TrophyManager.h"
#include "managers/tutorial/TutorialHelper.h"

using framework::ZExtensions;
using framework::ZLogger;

namespace {
constexpr const char* kChannel = "ManagerLog";
const char* kTypeName = "DerbyManager";
constexpr const char* kLobbyScene = "02 - Lobby";
constexpr const char* kGameScene = "03 - Game";
// Must equal the number of DerbyMultiplier levels, whose values have to run from 0 without gaps,
// because the wrap-around below casts a remainder straight back to the enum.
constexpr int kMultiplierLevelCount = 3;

AppManagerContainer* Container() {
    return AppManagerContainer::Instance();
}

void Log(const std::string& text) {
    ZLogger::Log(fmt::format("{0}: {1}", kTypeName, text), kChannel);
}

// Gives an empty name when no scene callback is installed; StartNextDerby then matches neither of
// its scenes.
std::string CurrentScene() {
    const auto& current = ManagerServices::Current().CurrentScene;
    return current ? current() : std::string();
}

std::shared_ptr<const DerbyConfigData> CoreTutorialDerby() {
    auto* tutorial = ConfigRepositoryContainer::Instance().TutorialConfig();
    return tutorial ? tutorial->GetCoreTutorialDerbyConfigData() : nullptr;
}

}  // namespace

// ---- Configuration and entry data ----------------------------------------------------------------------

std::vector<DerbyConfigDataPtr> DerbyManager::DerbyConfigDataList() const {
    auto* derbies = ConfigRepositoryContainer::Instance().DerbyConfig();
    return derbies ? derbies->GetDerbyConfigDataList() : std::vector<DerbyConfigDataPtr>{};
}

std::vector<AIBoosterUseConfigDataPtr> DerbyManager::AIBoosterUseConfigDataList() const {
    auto* ai = ConfigRepositoryContainer::Instance().AIConfig();
    return ai ? ai->GetAIBoosterUseConfigDataList() : std::vector<AIBoosterUseConfigDataPtr>{};
}

std::shared_ptr<const TrophyRewardConfigMap> DerbyManager::TrophyRewardConfig() const {
    auto* derbies = ConfigRepositoryContainer::Instance().DerbyConfig();
    return derbies ? derbies->GetTrophyRewardConfig() : nullptr;
}

std::shared_ptr<HorseItemData> DerbyManager::PlayerHorseItemData() const {
    auto* container = Container();
    return container && container->Horse() ? container->Horse()->ActiveHorseData() : nullptr;
}

BoosterItemDataPtr DerbyManager::PlayerBoosterItemData() const {
    auto* container = Container();
    return container && container->Booster() ? container->Booster()->ActiveBoosterItemData() : nullptr;
}

// ---- Multiplier ----------------------------------------------------------------------------------------

void DerbyManager::IncreaseDerbyMultiplier(int value) {
    // Works on the level 0 to 2, not on the value 1 to 3. From X3, a step of 1 gives (2 + 1) % 3 =
    // 0, which is X1.
    int level = (static_cast<int>(_derbyMultiplier) + value) % kMultiplierLevelCount;
    // The C++ remainder keeps the sign of the dividend. From X1, a step of -1 gives -1 % 3 = -1,
    // and adding 3 makes it 2, which is X3.
    if (level < 0)
        level += kMultiplierLevelCount;
    _derbyMultiplier = static_cast<DerbyMultiplier>(level);
    // Listeners receive the value 1 to 3, never the enum level. The event is raised even if the
    // steps wrapped back to the same level, as 3 steps do.
    ZExtensions::Raise(DerbyMultiplierUpdatedEvent, this,
                       DerbyMultiplierUpdatedEventArgs{GetDerbyMultiplier()});
}

void DerbyManager::UpdateDerbyMultiplier(DerbyMultiplier derbyMultiplier) {
    _derbyMultiplier = derbyMultiplier;
    ZExtensions::Raise(DerbyMultiplierUpdatedEvent, this,
                       DerbyMultiplierUpdatedEventArgs{GetDerbyMultiplier()});
}

int DerbyManager::GetDerbyMultiplier() const {
    switch (_derbyMultiplier) {
        case DerbyMultiplier::X2:
            return 2;
        case DerbyMultiplier::X3:
            return 3;
        case DerbyMultiplier::X1:
        default:
            return 1;
    }
}

// ---- Popup ---------------------------------------------------------------------------------------------

void DerbyManager::ShowPlayLevelPopup(framework::PopupType popupType,
                                      const std::shared_ptr<const DerbyConfigData>& derbyConfigData) {
    // Every popup opens at one time.
    UpdateDerbyMultiplier(DerbyMultiplier::X1);
    // The reset above has already happened, so the multiplier is back at one and its event raised
    // even when no popup follows.
    if (!derbyConfigData) {
        Log("ShowPlayLevelPopup: DerbyConfigData is NULL!");
        return;
    }
    auto* container = Container();
    if (!container || !container->Popup()) {
        Log("ShowPlayLevelPopup: PopupManager is NULL!");
        return;
    }
    // The first entry of the allowed classes is taken as the lowest, so that list has to be
    // ordered from the lowest class up. Class1 stands in when the list is empty.
    HorseClass lowest = HorseClass::Class1;
    if (!derbyConfigData->AllowedHorseClassList.empty())
        lowest = derbyConfigData->AllowedHorseClassList.front();
    else
        Log(fmt::format("ShowPlayLevelPopup: AllowedHorseClassList of {0} is empty!", derbyConfigData->Id));

    // A missing trophy manager does not stop the popup: it opens with no trophy data and an unlock
    // count of 0.
    auto* trophies = container->Trophy();
    auto data = std::make_shared<PlayLevelPopupData>(
        PlayerHorseItemData(), derbyConfigData, lowest, trophies ? trophies->TrophyData() : nullptr,
        trophies ? trophies->GetGameModeUnlockTrophyCount(derbyConfigData->DerbyMode) : 0,
        GetDerbyMultiplier());
    container->Popup()->Show(PopupManager::CreatePopupConfigData(PopupName::PLAYLEVEL_POPUP_NAME, popupType,
                                                                 std::move(data), false));
}

// ---- Derby entry ---------------------------------------------------------------------------------------

std::shared_ptr<const DerbyConfigData> DerbyManager::SelectDerbyConfigData(
    const std::shared_ptr<const DerbyConfigData>& derbyConfigData) const {
    // Until the core tutorial part is complete the caller's choice is ignored. The result can be
    // null, either from a missing tutorial configuration or because null was passed in.
    if (!TutorialHelper::IsPartComplete(TutorialPartId::Core))
        return CoreTutorialDerby();
    if (derbyConfigData)
        engine::Console::Log("Selected Derby Config Data: " + derbyConfigData->Id);
    return derbyConfigData;
}

// Builds the field in three stages: find how many opponents of each difficulty are wanted, pick
// one racer per difficulty, then shuffle. The returned pointer is never null; failures give an
// empty list, so AllowStartDerby does not detect them.
std::shared_ptr<DerbyManager::AIConfigDataList> DerbyManager::CreateDerbyAIConfigDataList() const {
    auto list = std::make_shared<AIConfigDataList>();
    // Holding its own shared pointer keeps the configuration alive for the whole method.
    const auto derby = CurrentDerbyConfigData;
    auto* derbies = ConfigRepositoryContainer::Instance().DerbyConfig();
    auto* ai = ConfigRepositoryContainer::Instance().AIConfig();
    // One message covers all three conditions, so a missing derby or AI repository is logged with
    // the same text as a missing derby.
    if (!derby || !derbies || !ai) {
        Log("CreateDerbyAIConfigDataList: CurrentDerbyConfigData is NULL!");
        return list;
    }

    // Stays 0 when there is no profile or no race statistic, which treats the player as having
    // raced no derby yet.
    int raceCount = 0;
    if (auto* profile = RepositoryContainer::Instance().Profile())
        if (auto stat = profile->GetStatData(StatType::RaceCount))
            raceCount = stat->Value;
    // Taken from the first round only, and it includes the player, hence the minus one further
    // down. With 0 the fallback loop runs up to -1 and draws nobody.
    const int racerCount = derby->RoundConfigDataList.empty() || !derby->RoundConfigDataList.front()
                               ? 0
                               : derby->RoundConfigDataList.front()->RacerCount;

    // Without a single computer racer there is nothing to fill the field with (not even a fallback).
    const auto racers = ai->GetAINormalModeConfigDataList();
    if (racers.empty()) {
        Log("CreateDerbyAIConfigDataList: AINormalModeConfigDataList is empty!");
        return list;
    }

    std::shared_ptr<const DerbyDifficultyAIConfigData> mix;
    // Scripted ids count from 1 while raceCount counts from 0. With a ScriptedDerbyCount of 3,
    // race counts 0, 1 and 2 look up "1", "2" and "3", and a count of 3 moves on to the random
    // mix.
    if (raceCount < derbies->DataCollection()->ScriptedDerbyCount)
        mix = derbies->GetDerbyDifficultyAIConfigData(std::to_string(raceCount + 1));
    else
        mix = derbies->GetRandomDerbyDifficultyAIConfigData(derby->DerbyMode);

    DifficultyAICountMap counts;
    if (mix && mix->DifficultyAICount) {
        counts = *mix->DifficultyAICount;
    } else {
        // Without a usable mix, one random difficulty is drawn per opponent. With a RacerCount of
        // 4 there are three draws; Easy, Hard, Easy style repeats are merged into counts of 2 and
        // 1.
        Log("CreateDerbyAIConfigDataList: DifficultyAICount is NULL!");
        const auto difficulties = ZExtensions::GetEnumArray<Difficulty>();
        for (int i = 0; i < racerCount - 1; ++i) {
            const Difficulty drawn = ZExtensions::GetRandomItem(difficulties);
            bool counted = false;
            // The counts are a sequence of pairs that does not merge repeats itself. A second
            // entry for the same difficulty would get its own racer draw below and break the one
            // racer per difficulty rule.
            for (auto& [difficulty, count] : counts)
                if (difficulty == drawn) {
                    ++count;
                    counted = true;
                    break;
                }
            if (!counted)
                counts.emplace_back(drawn, 1);
        }
    }

    // All opponents of one difficulty share one racer.
    for (const auto& [difficulty, count] : counts) {
        std::vector<std::shared_ptr<const AINormalModeConfigData>> ofDifficulty;
        for (const auto& racer : racers)
            if (racer && racer->Difficulty == difficulty)
                ofDifficulty.push_back(racer);
        // A difficulty with no configured racer falls back to the first racer, so the field keeps
        // its intended size. The racer is chosen once before the loop: a count of 2 adds the same
        // shared pointer twice.
        const auto chosen = ofDifficulty.empty() ? racers.front() : ZExtensions::GetRandomItem(ofDifficulty);
        for (int i = 0; i < count; ++i)
            list->push_back(chosen);
    }

    // The mix is null when none was found and the fallback drew the difficulties, so its id cannot
    // be read unconditionally.
    engine::Console::Log("Selected DerbyDifficultyAI Config Data: " + (mix ? mix->Id : std::string()));
    // Entries were added one difficulty after another; without the shuffle identical racers would
    // stand side by side in the list.
    ZExtensions::Shuffle(*list);
    return list;
}

bool DerbyManager::AllowStartDerby() const {
    if (!CurrentDerbyConfigData) {
        Log("AllowStartDerby: CurrentDerbyConfigData is  NULL!");
        return false;
    }
    // Tests only that a list was created. An empty list passes.
    if (!CurrentDerbyAIConfigDataList) {
        Log("AllowStartDerby: CurrentDerbyAIConfigDataList is  NULL!");
        return false;
    }
    return true;
}

void DerbyManager::InitiateDerby(const std::shared_ptr<const DerbyConfigData>& derbyConfigData) {
    // Refusing here, before any assignment, leaves the current derby and its opponents as they
    // were.
    auto* container = Container();
    if (!container || !container->Booster() || !container->Booster()->AllowPlayWithActiveBoosterItem())
        return;
    // Must precede the next line, because the opponents are drawn from CurrentDerbyConfigData
    // rather than from an argument.
    CurrentDerbyConfigData = SelectDerbyConfigData(derbyConfigData);
    CurrentDerbyAIConfigDataList = CreateDerbyAIConfigDataList();
    StartDerby();
}

// Expects the configuration and opponents to be set already, and does not call AllowStartDerby
// itself. A missing booster manager skips the consumption but not the scene change.
void DerbyManager::StartDerby() {
    framework::ZMono::StopAllCallbacks();
    if (auto* container = Container(); container && container->Booster())
        container->Booster()->ConsumeBoosterItemForPlayDerby();
    ChangePresentationState(kGameScene);
}

void DerbyManager::StartNextDerby() {
    // A next derby needs the one just played: without it there is nothing to start, and no booster is
    // spent for nothing.
    if (!CurrentDerbyConfigData) {
        Log("StartNextDerby: CurrentDerbyConfigData is NULL!");
        return;
    }
    framework::ZMono::StopAllCallbacks();
    // Same configuration, new field: the race count is read again, so the player may meanwhile
    // have moved to the next scripted mix or past the last one.
    CurrentDerbyAIConfigDataList = CreateDerbyAIConfigDataList();
    auto* container = Container();
    if (container && container->Booster())
        container->Booster()->ConsumeBoosterItemForPlayDerby();

    // From the lobby the game scene has to be opened. Inside the game scene no scene change is
    // requested; popups are hidden first, and the event then asks for the new derby in place. That
    // also keeps the current derby from being cleared by the scene change handler.
    const std::string scene = CurrentScene();
    if (scene == kLobbyScene) {
        ChangePresentationState(kGameScene);
    } else if (scene == kGameScene) {
        if (container && container->Popup())
            container->Popup()->HideAll();
        ZExtensions::Raise(StartDerbyRequestedEvent, this, framework::ZEventArgs{});
    }
}

// Neither checks nor consumes a booster and requests no scene change, unlike InitiateDerby. The
// analytics event is sent after the derby data is set and is skipped when there is no analytics
// manager.
void DerbyManager::InitiateTutorialDerby() {
    CurrentDerbyConfigData = CoreTutorialDerby();
    CurrentDerbyAIConfigDataList = CreateDerbyAIConfigDataList();
    if (auto* container = Container(); container && container->Analytics())
        container->Analytics()->FTUEEvent(AnalyticEventData(AnalyticEventName::Tutorial_Begin));
}

// Leaves the current derby data in place while the switch is under way;
// OnPresentationStateChangeCompleted clears it once the change is reported complete.
void DerbyManager::EndCurrentDerby() {
    framework::ZMono::StopAllCallbacks();
    ChangePresentationState(kLobbyScene);
}

void DerbyManager::ChangePresentationState(const char* sceneName) const {
    const auto& change = ManagerServices::Current().ChangePresentationState;
    // The callback is optional. Without it the request is logged and dropped, and the caller is
    // not told.
    if (!change) {
        Log(fmt::format("ChangePresentationState: {0}: no presentation layer!", sceneName));
        return;
    }
    change(sceneName, false);
}

// ---- Events --------------------------------------------------------------------------------------------

void DerbyManager::AddEvents() {
    // Drops an earlier subscription first, so registering twice does not leave the handler
    // attached twice.
    RemoveEvents();
    _presentationEvent = ManagerServices::Current().PresentationStateChangeCompletedEvent;
    if (_presentationEvent)
        _presentationEvent->Add(this, &DerbyManager::OnPresentationStateChangeCompleted);
}

void DerbyManager::RemoveEvents() {
    // The stored pointer is null before the first subscription and after removal, so repeated
    // calls do nothing. The event object must outlive the subscription, since only a raw pointer
    // to it is kept.
    if (_presentationEvent)
        _presentationEvent->Remove(this, &DerbyManager::OnPresentationStateChangeCompleted);
    _presentationEvent = nullptr;
}

void DerbyManager::OnPresentationStateChangeCompleted(framework::IZLayer*,
                                                      const PresentationStateChangeCompletedEventArgs& args) {
    // Looks at the scene being left, not the one entered. Lobby to game reports the lobby as
    // previous, so data set just before the switch survives; game to lobby passes the test and
    // clears it.
    if (args.PreviousSceneName != kGameScene)
        return;
    // Releases only this manager's references; a holder of its own shared pointer can go on using
    // the data.
    CurrentDerbyConfigData = nullptr;
    CurrentDerbyAIConfigDataList = nullptr;
}
