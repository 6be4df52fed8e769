/*
 * Answers the game mode's questions about the rest of the application and passes its requests on
 * to managers, services and repositories. Two signals run the other way: the constructor
 * subscribes to the timer manager's tick and the tutorial manager's step starts, and both are
 * raised again here as events without arguments. Those two subscriptions belong to the managers
 * present at construction, while the rest is looked up at the moment of each call. With a manager,
 * service or config repository absent, getters give null, zero or an empty list, commands do
 * nothing, and the event bus is replaced by a local one.
 */
#include "app/game/GameModeEnvironment.h"

#include "app/game/GameplayTutorialEvents.h"
#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/ScriptableConfigRepositoryContainer.h"
#include "data/config/asset/BoardTileScriptableConfigDataRepository.h"
#include "data/config/asset/RacerScriptableConfigDataRepository.h"
#include "data/config/booster/BoosterConfigDataRepository.h"
#include "data/config/horse/HorseCalculator.h"
#include "data/save/RepositoryContainer.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/derby/DerbyManager.h"
#include "managers/horse/HorseManager.h"
#include "managers/profile/ProfileManager.h"
#include "managers/timer/TimerManager.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"
#include "services/ServiceContainer.h"
#include "services/audio/AudioService.h"
#include "services/haptics/HapticService.h"

namespace app {
namespace {
::AppManagerContainer* Managers() {
    return ::AppManagerContainer::Instance();
}
}  // namespace

// Looks for the managers once, so the container has to exist before this object does: managers
// made later are not subscribed to, and this adapter would then pass on neither signal. Both
// handlers capture this, which is why they must be taken off before the object goes.
GameModeEnvironment::GameModeEnvironment() {
    // The timer manager's heartbeat, passed on without its arguments.
    if (auto* managers = Managers(); managers && managers->Timer()) {
        _tickSource = managers->Timer();
        _tickToken = _tickSource->TimerManagerTimerTickedEvent.Add(
            [this](TimerManager*, const framework::ZEventArgs&) { _heartbeat.Raise(); });
    }
    // The core tutorial's derby has no countdown: its time limit starts with the step that starts it.
    if (auto* managers = Managers(); managers && managers->Tutorial()) {
        _tutorialSource = managers->Tutorial();
        _stepStartToken = _tutorialSource->TutorialStepStartEvent.Add(
            [this](ITutorialPartProcessor*, const TutorialStepStartEventArgs& e) {
                // Step data and its start action may both be null, so they are tested before the
                // type is read. A derby start in another tutorial part is ignored.
                if (e.PartId == TutorialPartId::Core && e.StepData && e.StepData->ActionDataStart &&
                    e.StepData->ActionDataStart->Type == TutorialActionType::DerbyStart)
                    _tutorialDerbyStart.Raise();
            });
    }
}

GameModeEnvironment::~GameModeEnvironment() {
    // Only from the managers still in place: a rebuilt container has new ones.
    if (_tickSource && Managers() && Managers()->Timer() == _tickSource)
        _tickSource->TimerManagerTimerTickedEvent.Remove(_tickToken);
    if (_tutorialSource && Managers() && Managers()->Tutorial() == _tutorialSource)
        _tutorialSource->TutorialStepStartEvent.Remove(_stepStartToken);
}

// Null without a timer manager, so the caller has to test the result before using the timer.
std::shared_ptr<framework::ZTimer> GameModeEnvironment::CreateTimer(const std::string& id) {
    auto* managers = Managers();
    return managers && managers->Timer() ? managers->Timer()->CreateTimer(id) : nullptr;
}

void GameModeEnvironment::ClearTimer(const std::string& id, bool dispatchEvent) {
    if (auto* managers = Managers(); managers && managers->Timer())
        managers->Timer()->ClearTimer(id, dispatchEvent);
}

bool GameModeEnvironment::IsRaceActive() const {
    return TutorialHelper::IsRaceActive();
}

bool GameModeEnvironment::IsCoreTutorialComplete() const {
    return TutorialHelper::IsPartComplete(TutorialPartId::Core);
}

void GameModeEnvironment::PlayAudio(const std::string& audioDataName) {
    if (auto* services = ServiceContainer::Instance(); services && services->Audio())
        services->Audio()->PlayAudioClip(audioDataName, false);
}

// The preset crosses over by its number, not its name. Renumbering either enumeration would still
// compile but play a different effect.
void GameModeEnvironment::PlayHaptic(engine::HapticsPreset preset) {
    // The two enumerations share their values for the presets the engine knows.
    if (auto* services = ServiceContainer::Instance(); services && services->Haptic())
        services->Haptic()->PlayHaptic(static_cast<HapticPreset>(static_cast<int>(preset)));
}

// Works the stamina out from the horse's saved conditions instead of reading a stored total. A
// result of 0 can therefore also mean that there is no horse manager or no active horse.
float GameModeEnvironment::GetSavedActiveHorseStamina() const {
    auto* managers = Managers();
    if (!managers || !managers->Horse())
        return 0;
    auto horse = managers->Horse()->ActiveHorseData();
    if (!horse)
        return 0;
    // The calculator is given plain values, so the shared entries are copied out and null ones
    // dropped: three entries with one null give it two conditions.
    std::vector<HorseConditionData> conditions;
    for (const auto& condition : horse->HorseConditionDataList)
        if (condition)
            conditions.push_back(*condition);
    return HorseCalculator::CalculateHorseStamina(conditions);
}

// Takes whole points although the getter above returns a float, so a caller handing that figure
// back loses its fraction.
void GameModeEnvironment::SetActiveHorseStamina(int stamina, bool save) {
    if (auto* managers = Managers(); managers && managers->Horse())
        managers->Horse()->SetActiveHorseStamina(stamina, save);
}

bool GameModeEnvironment::AllowSaveRepositories() const {
    return RepositoryContainer::AllowSaveRepositories();
}

// Does not consult AllowSaveRepositories itself; a caller that depends on that answer has to ask
// for it first.
void GameModeEnvironment::SaveRepositories() {
    RepositoryContainer::Instance().SaveRepositories();
}

// A statistic with no record yet counts as 0 races, the same as when the profile manager is
// absent.
int GameModeEnvironment::GetRaceCount() const {
    auto* managers = Managers();
    if (!managers || !managers->Profile())
        return 0;
    auto stat = managers->Profile()->GetStatData(StatType::RaceCount);
    return stat ? stat->Value : 0;
}

// 0 stands for no current derby, so guard against it before dividing by the distance.
int GameModeEnvironment::GetCurrentDerbyTotalRaceDistance() const {
    auto* managers = Managers();
    if (!managers || !managers->Derby() || !managers->Derby()->CurrentDerbyConfigData)
        return 0;
    return managers->Derby()->CurrentDerbyConfigData->TotalRaceDistance;
}

std::shared_ptr<const RacerScriptableConfigDataObject> GameModeEnvironment::GetRacerConfigData() const {
    const auto* repository = ScriptableConfigRepositoryContainer::Instance().RacerScriptableConfig();
    return repository ? repository->GetRacerConfigData() : nullptr;
}

// An empty list does not tell a missing repository from one that holds no default tiles.
std::vector<std::shared_ptr<const DefaultBoardTileScriptableConfigData>>
GameModeEnvironment::GetDefaultTileConfigDataList() const {
    const auto* repository = ScriptableConfigRepositoryContainer::Instance().BoardTileScriptableConfig();
    return repository ? repository->GetDefaultTileConfigDataList()
                      : std::vector<std::shared_ptr<const DefaultBoardTileScriptableConfigData>>{};
}

std::vector<BoosterConfigDataPtr> GameModeEnvironment::GetBoosterConfigDataList() const {
    const auto* repository = ConfigRepositoryContainer::Instance().BoosterConfig();
    return repository ? repository->GetBoosterConfigDataArray() : std::vector<BoosterConfigDataPtr>{};
}

// The fallback is one static bus shared by all instances and lives until the program ends, so the
// returned reference is valid even without services. Listeners added to it are not carried over:
// once the service container offers its own bus, later calls return that one.
framework::IEventBusService& GameModeEnvironment::EventBus() {
    static framework::EventBusService fallback;
    if (auto* services = ServiceContainer::Instance(); services && services->EventBus())
        return *services->EventBus();
    return fallback;
}

// Makes a new object at each call. The objects hold no state, so two callers with different ones
// get the same answers.
std::shared_ptr<IGameplayFirstTimeUserEvents> GameModeEnvironment::FirstTimeUserEvents() {
    return std::make_shared<GameplayTutorialEvents>();
}

}  // namespace app
