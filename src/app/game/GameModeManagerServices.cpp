/*
 * Carries out the game-mode manager's requests by forwarding them to the application's managers,
 * and reads the current derby, boosters, statistics and trophy table for it. Containers are looked
 * up again at each call, so no manager pointer is kept between calls. When a target is absent,
 * commands are dropped silently and getters return a neutral value: null, an empty list, 0, a
 * multiplier of 1 or no trophy entry. Analytics records arrive as plain structs and are unpacked
 * here into the event types of the analytics manager.
 */
#include "app/game/GameModeManagerServices.h"

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/booster/BoosterConfigDataRepository.h"
#include "data/save/booster/BoosterItemData.h"
#include "data/save/horse/HorseItemData.h"
#include "game/mode/session/RepositoryNormalModeSetupConfig.h"
#include "game/rules/board/BoardTileConfigDataSet.h"
#include "managers/analytics/AnalyticEventName.h"
#include "managers/analytics/AnalyticsManager.h"
#include "managers/booster/BoosterManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/core/ManagerServices.h"
#include "managers/derby/DerbyManager.h"
#include "managers/horse/HorseManager.h"
#include "managers/profile/ProfileManager.h"
#include "managers/reward/RewardManager.h"
#include "managers/timer/TimerManager.h"
#include "managers/trophy/TrophyManager.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/game/GameSceneCameraController.h"
#include "services/ServiceContainer.h"
#include "services/audio/AudioService.h"
#include "services/scenes/SceneName.h"

namespace app {
namespace {
::AppManagerContainer* Managers() {
    return ::AppManagerContainer::Instance();
}
}  // namespace

// The derby manager may hold another kind of derby config. The cast then gives null, so null means
// either no current derby or one that is not a normal-mode derby.
std::shared_ptr<const NormalModeDerbyConfigData> GameModeManagerServices::CurrentDerbyConfigData() const {
    auto* m = Managers();
    if (!m || !m->Derby())
        return nullptr;
    return std::dynamic_pointer_cast<const NormalModeDerbyConfigData>(m->Derby()->CurrentDerbyConfigData);
}

// The list is copied but its entries are shared, so a caller may reorder or trim its own list
// without touching the derby manager's.
std::vector<std::shared_ptr<const AINormalModeConfigData>>
GameModeManagerServices::CurrentDerbyAIConfigDataList() const {
    auto* m = Managers();
    if (!m || !m->Derby() || !m->Derby()->CurrentDerbyAIConfigDataList)
        return {};
    return *m->Derby()->CurrentDerbyAIConfigDataList;  // a copy, in the same order
}

// Null covers three cases alike: no booster manager, no active booster, or an active item without
// config data.
std::shared_ptr<const BoosterConfigData> GameModeManagerServices::ActiveBoosterConfigData() const {
    auto* m = Managers();
    if (!m || !m->Booster())
        return nullptr;
    auto item = m->Booster()->ActiveBoosterItemData();
    return item ? item->ConfigData : nullptr;
}

std::shared_ptr<const BoosterConfigData> GameModeManagerServices::GetBoosterConfigData(
    BoosterType type) const {
    const auto* repository = ConfigRepositoryContainer::Instance().BoosterConfig();
    return repository ? repository->GetBoosterConfigData(type) : nullptr;
}

int GameModeManagerServices::GetDerbyMultiplier() const {
    auto* m = Managers();
    return m && m->Derby() ? m->Derby()->GetDerbyMultiplier() : 1;
}

// Returns a reference, so the replacement has to outlive the call; both statics are built on the
// first call and last until the program ends. The config is asked again each time, so a lookup
// that becomes available later takes over from the fallback.
const IBoardTileConfigDataLookup& GameModeManagerServices::BoardTileConfigDataLookup() const {
    static const RepositoryNormalModeSetupConfig config;
    static const BoardTileConfigDataSet fallback = BoardTileConfigDataSet::EveryKind();
    const auto* lookup = config.GetBoardTileConfigDataLookup();
    return lookup ? *lookup : fallback;
}

// Reads the horse manager, whereas the derby set-up takes its horse from the derby manager. An
// empty id means no active horse.
std::string GameModeManagerServices::ActiveHorseId() const {
    auto* m = Managers();
    auto horse = m && m->Horse() ? m->Horse()->ActiveHorseData() : nullptr;
    return horse ? horse->Id : std::string();
}

bool GameModeManagerServices::IsIntroduceDerbyTutorialComplete() const {
    return TutorialHelper::IsPartComplete(TutorialPartId::IntroduceDerby);
}

bool GameModeManagerServices::IsCoreTutorialActive() const {
    return TutorialHelper::IsPartActive(TutorialPartId::Core);
}

// Goes through the part-and-step call, unlike the board's tutorial reports, which invoke a step
// action only.
void GameModeManagerServices::OnGameEndReached() {
    if (auto* m = Managers(); m && m->Tutorial())
        m->Tutorial()->InvokePartAndStepAction(std::make_shared<TutorialActionDataDerbyComplete>(0, 1));
}

// A missing record and a stored 0 look the same to the caller.
int GameModeManagerServices::GetStat(StatType type) const {
    auto* m = Managers();
    auto stat = m && m->Profile() ? m->Profile()->GetStatData(type) : nullptr;
    return stat ? stat->Value : 0;
}

// Passes 1 as the amount to add; in SetStat the same field carries the new value itself.
void GameModeManagerServices::IncreaseStat(StatType type) {
    if (auto* m = Managers(); m && m->Profile())
        m->Profile()->IncreaseStat(StatData(type, 1));
}

void GameModeManagerServices::SetStat(StatType type, int value) {
    if (auto* m = Managers(); m && m->Profile())
        m->Profile()->UpdateStat(StatData(type, value));
}

void GameModeManagerServices::GiveReward(const RewardDataPtr& reward, bool animate) {
    if (auto* m = Managers(); m && m->Reward())
        m->Reward()->GiveReward(reward, animate);
}

void GameModeManagerServices::RefillBoosterItemForPlayDerby() {
    if (auto* m = Managers(); m && m->Booster())
        m->Booster()->RefillBoosterItemForPlayDerby();
}

// No value means the standing has no entry, which differs from an entry worth 0 trophies. With
// entries 1 to 30 and 2 to 20, standing 2 gives 20 and standing 4 gives no value.
std::optional<int> GameModeManagerServices::GetTrophyReward(int standing) const {
    auto* m = Managers();
    auto table = m && m->Derby() ? m->Derby()->TrophyRewardConfig() : nullptr;
    if (!table)
        return std::nullopt;
    // The first entry for a place wins; a later duplicate is not reached.
    for (const auto& [place, trophies] : *table)
        if (place == standing)
            return trophies;
    return std::nullopt;
}

void GameModeManagerServices::IncreaseTrophy(int count, bool animate) {
    if (auto* m = Managers(); m && m->Trophy())
        m->Trophy()->IncreaseTrophy(count, animate);
}

// Sets the id on the analytics manager only. The records sent below carry the id from their own
// data, so the caller has to keep the two in step.
void GameModeManagerServices::SetAnalyticId(const std::string& analyticId) {
    if (auto* m = Managers(); m && m->Analytics())
        m->Analytics()->AnalyticId = analyticId;
}

// The event constructors used from here on take their values by position. Two neighbours of the
// same type can be swapped without a compile error, so check the order against the event type when
// adding a field.
void GameModeManagerServices::SendMultiplierStats(const MultiplierStatsAnalytics& d) {
    if (auto* m = Managers(); m && m->Analytics())
        m->Analytics()->SendMultiplierStatsEvent(
            AnalyticEventData_MultiplierStats(AnalyticEventName::MultiplierStats, d.AnalyticId,
                                              d.RewardValueX1, d.RewardValueX2, d.RewardValueX3));
}

void GameModeManagerServices::SendDerbyStart(const DerbyStartAnalytics& d) {
    if (auto* m = Managers(); m && m->Analytics())
        m->Analytics()->SendDerbyStartEvent(
            AnalyticEventData_DerbyStart(AnalyticEventName::DerbyStart, d.AnalyticId, d.DerbyNumber,
                                         d.HorseId, d.HorseStamina, d.MatchType));
}

// Standing comes before the move count and the duration here, while SendDerbyCommonStats puts the
// duration before the standing.
void GameModeManagerServices::SendDerbyRoundStats(const DerbyRoundStatsAnalytics& d) {
    if (auto* m = Managers(); m && m->Analytics())
        m->Analytics()->SendDerbyRoundStatsEvent(AnalyticEventData_DerbyRoundStats(
            AnalyticEventName::DerbyRoundStats, d.AnalyticId, d.RoundId, d.Standing, d.MatchMoveCount,
            d.BlastLengthCounts, d.BoosterId, d.ElapsedDuration, d.BoosterCount));
}

// The order is three created counts, three used counts, then the six pairings of rocket, bomb and
// thunder, each pairing listed once whichever piece came first.
void GameModeManagerServices::SendRoundPowerUpStats(const RoundPowerUpStatsAnalytics& d) {
    if (auto* m = Managers(); m && m->Analytics())
        m->Analytics()->SendDerbyRoundPowerUpStatsEvent(AnalyticEventData_DerbyRoundPowerUpStats(
            AnalyticEventName::DerbyRoundPowerUpStats, d.AnalyticId, d.CreatedBombCount, d.CreatedRocketCount,
            d.CreatedThunderCount, d.UsedBombCount, d.UsedRocketCount, d.UsedThunderCount, d.RocketRocket,
            d.RocketBomb, d.RocketThunder, d.BombBomb, d.BombThunder, d.ThunderThunder));
}

// The finish type precedes the derby number; in SendDerbyStart the number follows the id directly.
void GameModeManagerServices::SendDerbyFinished(const DerbyFinishedAnalytics& d) {
    if (auto* m = Managers(); m && m->Analytics())
        m->Analytics()->SendDerbyFinishedEvent(AnalyticEventData_DerbyFinished(
            AnalyticEventName::DerbyFinished, d.AnalyticId, d.FinishType, d.DerbyNumber, d.MatchType));
}

void GameModeManagerServices::SendDerbyCommonStats(const DerbyCommonStatsAnalytics& d) {
    if (auto* m = Managers(); m && m->Analytics())
        m->Analytics()->SendDerbyCommonStatsEvent(AnalyticEventData_DerbyCommonStats(
            AnalyticEventName::DerbyCommonStats, d.AnalyticId, d.TotalElapsedDuration, d.Standing));
}

// Without a camera controller instance the request is lost, not kept for a controller made later.
void GameModeManagerServices::SwitchBaseCamera(bool activatePlayerCamera) {
    if (GameSceneCameraController* cameras = GameSceneCameraController::Instance())
        cameras->SwitchBaseCamera(activatePlayerCamera);
}

// Clips are stopped by name, so a new race loop has to be added to this list or it plays on after
// the race. The group volume is reset last, once the clips have been told to stop.
void GameModeManagerServices::StopRaceAudio() {
    auto* services = ServiceContainer::Instance();
    if (!services || !services->Audio())
        return;
    auto* audio = services->Audio();
    for (const char* clip : {"Game_HorseSteps_SfxAudioData", "Game_HorseSteps_WithFlaming_SfxAudioData",
                             "Game_Race_Background_Noise_SfxAudioData"})
        audio->StopAudioClip(clip);
    audio->ResetVolumeAudioGroup("EnvironmentSFX");
}

// The state change is a callback that may be unset, and calling an empty std::function throws,
// hence the test first.
void GameModeManagerServices::ChangeSceneToLobby() {
    if (const auto& change = ManagerServices::Current().ChangePresentationState)
        change(SceneName::Lobby, false);
}

void GameModeManagerServices::EndCurrentDerby() {
    if (auto* m = Managers(); m && m->Derby())
        m->Derby()->EndCurrentDerby();
}

// The id is the key RemoveUpdateFunction needs later. Whatever the function captures has to stay
// alive while it is registered. Without a timer manager the function is discarded and is not
// called.
void GameModeManagerServices::AddUpdateFunction(const std::string& id, std::function<void(float)> update) {
    if (auto* m = Managers(); m && m->Timer())
        m->Timer()->AddUpdateAction(id, std::move(update));
}

void GameModeManagerServices::RemoveUpdateFunction(const std::string& id) {
    if (auto* m = Managers(); m && m->Timer())
        m->Timer()->RemoveUpdateAction(id);
}

}  // namespace app
