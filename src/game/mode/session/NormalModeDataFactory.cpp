// Index of this file:
//   [SECTION] Helpers: booster records, starting boxes, carrot use
//   [SECTION] The first round
//   [SECTION] Rounds
//   [SECTION] Racers
//   [SECTION] Board plays
//   [SECTION] The next race and the computer moves
//   [SECTION] Configuration check
#include "game/mode/session/NormalModeDataFactory.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "data/config/ai/AIBoosterUseConfigData.h"
#include "data/config/asset/HorseScriptableConfigData.h"
#include "data/config/derby/FormulaHelper.h"
#include "data/config/economy/MatchConfigData.h"
#include "data/config/economy/OpponentNameConfigData.h"
#include "data/save/horse/HorseItemData.h"
#include "framework/data/EnumCodec.h"
#include "framework/log/ZLogger.h"
#include "game/mode/session/DerbySetupConstants.h"
#include "game/mode/session/GameplayConfig.h"
#include "game/mode/session/GameplayHelper.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/board/BoardHelper.h"
#include "game/rules/board/Match3BoardGenerator.h"

// [SECTION] Helpers: booster records, starting boxes, carrot use --------------------------------------------
namespace {

using BoosterMaker = RaceBoosterDataPtr (*)(int, const std::shared_ptr<const BoosterConfigData>&);

// Gives none when the configuration is of another class than the record expects; CreateBoosterData
// then falls back to a plain record.
template <class Record>
RaceBoosterDataPtr MakeBooster(int currentProgress, const std::shared_ptr<const BoosterConfigData>& config) {
    auto typed = std::dynamic_pointer_cast<const typename Record::ConfigDataType>(config);
    if (!typed)
        return nullptr;
    return std::make_shared<Record>(currentProgress, std::move(typed));
}

// Booster kind to the record of that kind.
constexpr std::pair<BoosterType, BoosterMaker> kBoosterRecords[] = {
    {BoosterType::Firecrackers, MakeBooster<FirecrackersBoosterData>},
    {BoosterType::Duck, MakeBooster<DuckBoosterData>},
    {BoosterType::ColorHaze, MakeBooster<ColorHazeBoosterData>},
    {BoosterType::Bomb, MakeBooster<BombBoosterData>},
    {BoosterType::FantasyFour, MakeBooster<FantasyFourBoosterData>},
    {BoosterType::TNT, MakeBooster<TNTBoosterData>},
    {BoosterType::Storm, MakeBooster<StormBoosterData>},
    {BoosterType::Arsenal, MakeBooster<ArsenalBoosterData>},
    {BoosterType::BuffaloRush, MakeBooster<BuffaloRushBoosterData>},
    {BoosterType::Paintball, MakeBooster<PaintballBoosterData>},
    {BoosterType::DiceKing, MakeBooster<DiceKingBoosterData>},
    {BoosterType::Kraken, MakeBooster<KrakenBoosterData>},
};

// The first entry for a box wins. The pointer belongs to the derby configuration and is valid only
// as long as that lives.
const RacerStartConfigData* FindStartByBox(const DerbyConfigData& derby, int box) {
    for (const auto& start : derby.RacerStartConfigDataList)
        if (start && start->StartingBoxPosition == box)
            return start.get();
    return nullptr;
}

// Searches by racer type, not by box, so the box written in the player's entry plays no part.
const RacerStartConfigData* FindPlayerStart(const DerbyConfigData& derby) {
    for (const auto& start : derby.RacerStartConfigDataList)
        if (start && start->RacerType == RacerType::Player)
            return start.get();
    return nullptr;
}

// None when the horse has no entry for the mode. Set-up treats that as a cost of 0, and
// FindConfigurationProblems reports it with this same search.
const HorseCarrotConsumeData* FindConsume(const HorseScriptableConfigData& horse, DerbyMode mode) {
    for (const auto& consume : horse.HorseCarrotConsumeData)
        if (consume.DerbyMode == mode)
            return &consume;
    return nullptr;
}

std::string Name(DerbyMode mode) {
    return std::string(framework::EnumCodec::Name(mode));
}

}  // namespace

// All three are abstract and kept by reference, so they must outlive the factory.
NormalModeDataFactory::NormalModeDataFactory(const INormalModeSetupSource& source,
                                             const INormalModeSetupConfig& config,
                                             INormalModeSetupRandom& random)
    : _source(source), _config(config), _random(random) {}

void NormalModeDataFactory::LogError(const std::string& text) {
    framework::ZLogger::Log("NormalModeDataFactory: " + text, "ModuleLog", framework::LogLevel::Error);
}

// [SECTION] The first round ---------------------------------------------------------------------------------

std::shared_ptr<NormalModeData> NormalModeDataFactory::CreateNormalModeData(
    const std::shared_ptr<const NormalModeDerbyConfigData>& currentDerbyConfigData,
    const std::vector<std::shared_ptr<const AINormalModeConfigData>>& currentDerbyAIConfigDataList,
    const std::shared_ptr<const BoosterConfigData>& playerBoosterConfigData, int derbyCount) {
    // Only the first round has to exist here; later ones are built one at a time through
    // CreateNextRoundData and CreateNextRaceData.
    if (!currentDerbyConfigData || currentDerbyConfigData->RoundConfigDataList.empty() ||
        !currentDerbyConfigData->RoundConfigDataList.front()) {
        LogError("the derby has no rounds to set up");
        return nullptr;
    }
    const NormalModeDerbyConfigData& derby = *currentDerbyConfigData;
    std::shared_ptr<const RoundConfigData> roundConfig = derby.RoundConfigDataList.front();
    // The tutorial derby is created already running: round and race InProgress, the board play
    // WaitingInput and the game in Play. Outside it the four states begin at None. The four
    // choices below belong together; changing one alone would leave the state machines out of
    // step.
    const bool tutorial = IsTutorial();

    auto round = CreateRoundData(roundConfig, std::make_shared<GameplayRoundStateData>(
                                                  tutorial ? RoundState::InProgress : RoundState::None));
    // No earlier rewards and no earlier race are passed, so no racer is carried over and the drawn
    // or configured start values stand.
    auto racers = CreateRacerDataList(derby, *roundConfig, currentDerbyAIConfigDataList,
                                      playerBoosterConfigData, derbyCount, nullptr, nullptr);
    if (racers.empty())
        return nullptr;
    auto race = std::make_shared<GameplayNormalModeRaceData>(
        std::make_shared<GameplayRaceStateData>(tutorial ? RaceState::InProgress : RaceState::None),
        std::move(racers), roundConfig->RaceDistance);
    // The board is drawn after the racers from the same random set-up. Swapping the two would make
    // a seeded run produce a different derby.
    auto match = CreateGameplayMatchData(tutorial ? MatchState::WaitingInput : MatchState::None,
                                         derby.BoardConfigData);
    if (!match)
        return nullptr;

    // The record receives every configured round although only the first is created, because
    // IsCurrentRoundLast needs the end of the whole list.
    return std::make_shared<NormalModeData>(
        std::make_shared<GameStateData>(tutorial ? GameState::Play : GameState::None),
        std::vector<GameplayRoundDataPtr>{round}, std::vector<GameplayNormalModeRaceDataPtr>{race},
        std::vector<std::shared_ptr<const RoundConfigData>>(derby.RoundConfigDataList.begin(),
                                                            derby.RoundConfigDataList.end()),
        currentDerbyConfigData, std::vector<GameplayMatchDataPtr>{match});
}

// [SECTION] Rounds ------------------------------------------------------------------------------------------

std::shared_ptr<GameplayRoundData> NormalModeDataFactory::CreateRoundData(
    const std::shared_ptr<const RoundConfigData>& roundConfigData,
    std::shared_ptr<GameplayRoundStateData> roundStateData) {
    auto limits = CreatePlayLimitDataList(*roundConfigData);
    // A racer count without a layout is only logged; the round is still created and carries a null
    // layout.
    const RoundInitialSpawnPointData* layout =
        GameplayConfig::GetRoundInitialSpawnPointData(roundConfigData->RacerCount);
    if (!layout)
        LogError("round \"" + roundConfigData->Id + "\" has " + std::to_string(roundConfigData->RacerCount) +
                 " racers, a count without a racer layout");
    auto rewards = FormulaHelper::GetMultipliedDerbyRewardDataList(roundConfigData->RewardDataList,
                                                                   _source.GetDerbyMultiplier());

    // The round type and the class of the configuration must agree. The state, limits and rewards
    // are moved only once the cast has succeeded, so after a failed cast they are still intact for
    // the plain round at the end.
    switch (roundConfigData->RoundType) {
        case RoundType::Sprint:
            if (auto sprint = std::dynamic_pointer_cast<const SprintRoundConfigData>(roundConfigData))
                return std::make_shared<GameplaySprintRoundData>(std::move(roundStateData), std::move(limits),
                                                                 std::move(rewards), std::move(sprint),
                                                                 layout);
            break;
        case RoundType::Elimination:
            if (auto elimination =
                    std::dynamic_pointer_cast<const EliminationRoundConfigData>(roundConfigData))
                return std::make_shared<GameplayEliminationRoundData>(std::move(roundStateData),
                                                                      std::move(limits), std::move(rewards),
                                                                      std::move(elimination), layout);
            break;
        case RoundType::Default:
            break;
    }
    // A Default round is meant to be plain, so only a sprint or elimination round that failed its
    // cast is logged.
    if (roundConfigData->RoundType != RoundType::Default)
        LogError("round \"" + roundConfigData->Id +
                 "\" is not configured as its own kind; it runs as a plain round");
    return std::make_shared<GameplayRoundData>(roundConfigData->RoundType, std::move(roundStateData),
                                               std::move(limits), std::move(rewards), roundConfigData,
                                               layout);
}

// Keeps the configured order, which matters because the round's lookups return the first limit of
// a kind. A null entry or a limit of another class fails both casts and is left out.
std::vector<GameplayPlayLimitDataPtr> NormalModeDataFactory::CreatePlayLimitDataList(
    const RoundConfigData& roundConfigData) {
    std::vector<GameplayPlayLimitDataPtr> limits;
    for (const auto& config : roundConfigData.PlayLimitConfigDataList) {
        if (auto move = std::dynamic_pointer_cast<const MovePlayLimitConfigData>(config))
            limits.push_back(std::make_shared<GameplayPlayLimitMoveData>(std::move(move)));
        else if (auto time = std::dynamic_pointer_cast<const TimePlayLimitConfigData>(config))
            limits.push_back(std::make_shared<GameplayPlayLimitTimeData>(std::move(time)));
    }
    return limits;
}

std::shared_ptr<GameplayRoundData> NormalModeDataFactory::CreateNextRoundData(
    const std::shared_ptr<const RoundConfigData>& nextRoundConfigData) {
    // CreateRoundData dereferences the configuration at once, so a missing next round has to stop
    // here.
    if (!nextRoundConfigData)
        return nullptr;
    return CreateRoundData(nextRoundConfigData, std::make_shared<GameplayRoundStateData>(RoundState::None));
}

// [SECTION] Racers ------------------------------------------------------------------------------------------

std::vector<GameplayRacerDataPtr> NormalModeDataFactory::CreateRacerDataList(
    const NormalModeDerbyConfigData& derbyConfigData, const RoundConfigData& roundConfigData,
    const std::vector<std::shared_ptr<const AINormalModeConfigData>>& aiConfigDataList,
    const std::shared_ptr<const BoosterConfigData>& playerBoosterConfigData, int derbyCount,
    const std::vector<RewardDataPtr>* previousRoundRewardDataList,
    const GameplayNormalModeRaceData* previousRaceData) {
    std::vector<GameplayRacerDataPtr> racers;
    // A negative count turned into an unsigned size would be enormous and make reserve throw,
    // hence the floor of 0.
    racers.reserve(static_cast<std::size_t>(std::max(roundConfigData.RacerCount, 0)));
    // The computer racers go in first and the player last, an order the tie rule below depends on.
    // If either step fails the whole list is dropped, and both callers read an empty list as a
    // failed set-up.
    if (!CreateAIRacerDataList(racers, derbyConfigData, roundConfigData, aiConfigDataList, derbyCount,
                               previousRoundRewardDataList, previousRaceData))
        return {};
    auto player = CreatePlayerRacerData(derbyConfigData, roundConfigData, playerBoosterConfigData,
                                        previousRoundRewardDataList, previousRaceData);
    if (!player)
        return {};
    racers.push_back(std::move(player));

    // The first standings follow the start distances; equal distances keep the list order, so with
    // everyone at the line the computer racers lead in order and the player is last.
    std::vector<GameplayRacerData*> order;
    // Raw pointers are sorted instead of the racers, so the returned list keeps its order and only
    // the standings change.
    for (const auto& racer : racers)
        order.push_back(racer.get());
    std::stable_sort(order.begin(), order.end(), [](const GameplayRacerData* a, const GameplayRacerData* b) {
        return a->TotalDistanceTravelled > b->TotalDistanceTravelled;
    });
    // Replaces the standing each racer was constructed with. For example, two computer racers at 0
    // and 30 and the player at 0 get the standings 2, 1 and 3: the one at 30 leads, and the tie at
    // 0 goes to the earlier entry.
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i]->Standing = static_cast<int>(i) + 1;
    return racers;
}

bool NormalModeDataFactory::CreateAIRacerDataList(
    std::vector<GameplayRacerDataPtr>& racers, const NormalModeDerbyConfigData& derbyConfigData,
    const RoundConfigData& roundConfigData,
    const std::vector<std::shared_ptr<const AINormalModeConfigData>>& aiConfigDataList, int derbyCount,
    const std::vector<RewardDataPtr>* previousRoundRewardDataList,
    const GameplayNormalModeRaceData* previousRaceData) {
    // Both lists cover the opponents already built in this call: the Ids stop two opponents from
    // taking over the same earlier racer, the names steer later draws away from repeats.
    std::vector<std::string> usedIds;
    std::vector<std::string> takenNames;
    for (std::size_t i = 0; i < aiConfigDataList.size(); ++i) {
        const auto& aiConfig = aiConfigDataList[i];
        // CreateNextRaceData can pass a null entry when an earlier racer's configuration is not a
        // normal-mode one. Racers already added stay in the list, but CreateRacerDataList discards
        // it on false.
        if (!aiConfig) {
            LogError("opponent " + std::to_string(i + 1) + " has no configuration");
            return false;
        }
        // Identity, booster kind, look, stamina, name and booster moves are drawn in this order
        // for each opponent, even when start settings or the earlier race replace some of them
        // below. Skipping a draw that seems wasted would shift the ones after it in a seeded run.
        std::string id = _random.NewGuid();
        // The opponents fill the boxes upward: index 0 gets box 2 and, in a race of seven, index 5
        // gets box 7.
        int box = static_cast<int>(i) + 2;  // box 1 is the player's
        int standing = box;
        auto boosterUse =
            aiConfig->GetAIRoundBasedBoosterUseConfigData(derbyConfigData.DerbyMode, roundConfigData.Id);
        BoosterType boosterType = GetRandomAllowedBoosterType(*aiConfig, derbyCount);

        // This horse supplies the statistics, travel duration and carrot cost by difficulty. The
        // look is drawn separately below, so a racer may show a different horse from the one it
        // runs with.
        const std::string& horseId = DerbySetupConstants::GetAIStatHorseId(aiConfig->Difficulty);
        auto horseAsset = _config.GetHorseConfigData(horseId);
        // Travel data and the horse record are both built from this asset, so its absence ends the
        // set-up instead of being replaced by a default.
        if (!horseAsset) {
            LogError("the computer racers' horse \"" + horseId + "\" is not configured");
            return false;
        }
        std::string appearanceId =
            GetRandomAppearanceId(*aiConfig, derbyConfigData.RequiredOverallHorseRating);
        float stamina = _random.Range(aiConfig->PossibleStaminaGap.Min, aiConfig->PossibleStaminaGap.Max);
        const HorseCarrotConsumeData* consume = FindConsume(*horseAsset, derbyConfigData.DerbyMode);
        if (!consume)
            LogError("the horse \"" + horseId + "\" has no carrot cost for " +
                     Name(derbyConfigData.DerbyMode));
        // A missing cost is logged and becomes 0; the race still goes ahead. Unlike the player's,
        // this cost is not scaled by the derby multiplier.
        const int carrotConsume = consume ? consume->CarrotConsume : 0;
        std::string name = GetRandomName(takenNames);

        // -1 means that no start setting limits the moves. 0 cannot serve for that, because
        // CreateAIRacerRoundData takes 0 as a real allowance of no moves.
        int allowedMoveCount = -1;
        int charge = 0;
        float elapsed = 0;
        float distance = 0;
        // Start settings belong to the derby, not to a round, so they are applied again in later
        // rounds. An entry without booster data keeps the drawn kind and a charge of 0 but still
        // replaces the move allowance, stamina, elapsed time and distance.
        if (const RacerStartConfigData* start = FindStartByBox(derbyConfigData, box)) {
            if (start->BoosterData) {
                boosterType = start->BoosterData->BoosterType;
                charge = start->BoosterData->CurrentProgress;
            }
            allowedMoveCount = start->AllowedMoveCountInARound;
            stamina = start->HorseStamina;
            elapsed = start->TotalElapsedDuration;
            distance = start->TotalDistanceTravelled;
        }

        // Runs after the start settings so that a carried stamina, box and charge win over them.
        // The move allowance, elapsed time, distance and booster kind are not touched here.
        if (previousRaceData) {
            // The same opponent from the round before, if it made the cut and is not taken yet.
            std::shared_ptr<GameplayAIRacerData> previous;
            // Several opponents may share one configuration Id, so the check against used Ids
            // gives the second of them the next matching racer. The standing limit is the new
            // round's racer count: going into a round of 5, a racer placed 5th matches and one
            // placed 6th does not.
            for (const auto& racer : previousRaceData->AIRacerDataList)
                if (racer->ConfigData && racer->ConfigData->Id == aiConfig->Id &&
                    racer->Standing <= roundConfigData.RacerCount &&
                    std::find(usedIds.begin(), usedIds.end(), racer->Id) == usedIds.end()) {
                    previous = racer;
                    break;
                }
            if (previous) {
                // Without a horse record the freshly drawn look, name and stamina stay, while the
                // identity, box and charge are still carried over.
                if (previous->HorseData) {
                    appearanceId = previous->HorseData->AppearanceId;
                    name = previous->HorseData->Name;
                    stamina = previous->HorseData->Stamina;
                }
                id = previous->Id;
                // The place in the last round becomes the new box and also selects the reward: a
                // racer that came 3rd gets box 3 and the charge from the third reward, or 0 if
                // that reward is not a booster charge.
                box = standing = previous->Standing;
                charge = GetRewardCharge(previousRoundRewardDataList, previous->Standing);
            }
        }

        // The configuration is looked up only now because the start settings may have replaced the
        // drawn kind.
        auto booster = CreateBoosterData(boosterType, _config.GetBoosterConfigData(boosterType), charge);
        // Must come after the last change to stamina, since the pace is worked out from it.
        auto travel = CreateHorseTravelData(stamina, *horseAsset);
        auto horse = std::make_shared<GameplayHorseData>(name, appearanceId, stamina, carrotConsume,
                                                         std::move(travel), horseAsset);
        auto roundData = CreateAIRacerRoundData(boosterUse.get(), roundConfigData, allowedMoveCount);
        racers.push_back(std::make_shared<GameplayAINormalModeRacerData>(
            box, standing, distance, elapsed, std::move(booster), std::move(horse),
            roundConfigData.RacerCount, id, std::move(roundData), aiConfig, derbyCount));
        // Recorded with the final values, after any carry-over, so later opponents are compared
        // with the identities and names really in the race.
        usedIds.push_back(std::move(id));
        takenNames.push_back(std::move(name));
    }
    return true;
}

std::shared_ptr<GameplayPlayerRacerData> NormalModeDataFactory::CreatePlayerRacerData(
    const NormalModeDerbyConfigData& derbyConfigData, const RoundConfigData& roundConfigData,
    const std::shared_ptr<const BoosterConfigData>& playerBoosterConfigData,
    const std::vector<RewardDataPtr>* previousRoundRewardDataList,
    const GameplayNormalModeRaceData* previousRaceData) {
    auto activeHorse = _source.GetActiveHorseData();
    // The horse's authored record is needed for its carrot cost and travel duration; without it
    // there is no player racer, and so no race.
    if (!activeHorse || !activeHorse->ConfigData) {
        LogError("the player has no active horse with an authored record");
        return nullptr;
    }
    const HorseScriptableConfigData& asset = *activeHorse->ConfigData;
    const int multiplier = _source.GetDerbyMultiplier();
    const RacerStartConfigData* start = FindPlayerStart(derbyConfigData);

    // A horse without a carrot condition races with stamina 0 and default value limits unless the
    // start settings or the earlier race supply a stamina.
    auto carrot = activeHorse->GetConditionData(HorseConditionType::Carrot);
    float stamina = carrot ? static_cast<float>(carrot->Value) : 0;
    const int carrotConsume = FormulaHelper::GetMultipliedHorseCarrotConsume(
        asset.HorseCarrotConsumeData, carrot ? carrot->ValueLimit : MinMaxComponent(),
        derbyConfigData.DerbyMode, multiplier);
    int charge = 0;
    float elapsed = 0;
    float distance = 0;
    // The start settings never place the player nor limit its moves.
    if (start) {
        charge = start->BoosterData ? start->BoosterData->CurrentProgress : 0;
        stamina = start->HorseStamina;
        elapsed = start->TotalElapsedDuration;
        distance = start->TotalDistanceTravelled;
    }
    int standing = 1;
    // The earlier race takes precedence over the start settings for stamina and charge; elapsed
    // time and distance keep the start values. A player who came 2nd carries a standing of 2 and
    // receives the charge in the second reward.
    if (previousRaceData && previousRaceData->PlayerRacerData) {
        const auto& previous = *previousRaceData->PlayerRacerData;
        standing = previous.Standing;
        charge = GetRewardCharge(previousRoundRewardDataList, standing);
        if (previous.HorseData)
            stamina = previous.HorseData->Stamina;
    }

    auto travel = CreateHorseTravelData(stamina, asset);
    auto horse = std::make_shared<GameplayHorseData>(activeHorse->Name, "", stamina, carrotConsume,
                                                     std::move(travel), activeHorse->ConfigData);
    if (!playerBoosterConfigData)
        LogError("the player's booster has no configuration; it cannot be charged");
    // Without a configuration the kind defaults to Firecrackers, but the null configuration still
    // sends CreateBoosterData to its plain fallback record.
    auto booster = CreateBoosterData(
        playerBoosterConfigData ? playerBoosterConfigData->BoosterType : BoosterType::Firecrackers,
        playerBoosterConfigData, charge);
    // The standing also serves as the starting box, 1 in the first round. The box stays, whereas
    // CreateRacerDataList assigns the standing again from the distances.
    return std::make_shared<GameplayPlayerRacerData>(standing, standing, distance, elapsed,
                                                     std::move(booster), std::move(horse),
                                                     roundConfigData.RacerCount);
}

// Standings count from 1 and the list from 0, so standing 2 reads entry 1. With three rewards,
// standing 4 gives 0, as do a missing list, a null entry and a reward that is not a booster
// charge.
int NormalModeDataFactory::GetRewardCharge(const std::vector<RewardDataPtr>* rewards, int standing) {
    if (!rewards || standing < 1 || standing > static_cast<int>(rewards->size()))
        return 0;
    const auto* charge = dynamic_cast<const GameplayBoosterRewardData*>((*rewards)[standing - 1].get());
    return charge ? charge->Value : 0;
}

RaceBoosterDataPtr NormalModeDataFactory::CreateBoosterData(
    BoosterType boosterType, const std::shared_ptr<const BoosterConfigData>& boosterConfigData,
    int currentProgress) {
    // Two checks guard the typed record: the configuration must name the kind asked for, and it
    // must be of the class that kind's record expects. Failing either leads to the plain record
    // below.
    if (boosterConfigData && boosterConfigData->BoosterType == boosterType)
        for (const auto& [type, make] : kBoosterRecords)
            if (type == boosterType)
                if (auto booster = make(currentProgress, boosterConfigData))
                    return booster;
    // A racer still gets a booster of the kind it drew; without its own configuration it cannot be charged.
    if (boosterConfigData)
        LogError("the booster configuration of " + std::string(framework::EnumCodec::Name(boosterType)) +
                 " is not of its own kind");
    else
        LogError("no booster configuration for " + std::string(framework::EnumCodec::Name(boosterType)));
    return std::make_shared<RaceBoosterData>(boosterType, currentProgress, boosterConfigData);
}

// The pace depends on the stamina passed in and the total duration on the horse, so travel data
// has to be built anew for every change of either.
std::shared_ptr<TravelData> NormalModeDataFactory::CreateHorseTravelData(
    float horseStamina, const HorseScriptableConfigData& horseScriptableConfigData) {
    return std::make_shared<TravelData>(
        GameplayHelper::CalculateDefaultPace(horseStamina, Config::HorseStaminaConstants,
                                             Config::HorseDefaultPaceConstants),
        horseScriptableConfigData.HorseTravelData.TotalDuration);
}

std::shared_ptr<AIRacerRoundData> NormalModeDataFactory::CreateAIRacerRoundData(
    const AIRoundBasedBoosterUseConfigData* aiRoundBasedBoosterUseConfigData,
    const RoundConfigData& roundConfigData, int allowedMoveCount) {
    auto moveLimit = roundConfigData.GetPlayLimitConfigData<MovePlayLimitConfigData>(PlayLimitType::Move);
    // A round limited only by time has no move limit, so its computer racers get the unlimited
    // count.
    const int roundMoveCount = moveLimit ? moveLimit->MoveCount : kUnlimitedMoveCount;
    std::vector<int> boosterMoves;
    // Draws one move number per configured roll. The integer draw leaves out its upper bound,
    // hence the + 1: a roll from 3 to 5 calls Range(3, 6) and can give 3, 4 or 5.
    if (aiRoundBasedBoosterUseConfigData)
        for (const auto& roll : aiRoundBasedBoosterUseConfigData->BoosterUseRollConfigDataList)
            if (roll)
                boosterMoves.push_back(_random.Range(roll->LowerRollCount, roll->HigherRollCount + 1));
    // A start setting comes first, then the tutorial, then the round. With a round limit of 20, an
    // allowance of 8 gives 8, 0 gives 0, and -1 gives 20, or 0 in the tutorial, where a computer
    // racer moves only if its start setting allows it.
    const int allowed = allowedMoveCount >= 0 ? allowedMoveCount : (IsTutorial() ? 0 : roundMoveCount);
    return std::make_shared<AIRacerRoundData>(roundConfigData.Id, allowed, std::move(boosterMoves));
}

BoosterType NormalModeDataFactory::GetRandomAllowedBoosterType(const AINormalModeConfigData& aiConfigData,
                                                               int derbyCount) {
    const AIDerbyBasedConfigData* band = aiConfigData.GetDerbyBasedConfigData(derbyCount);
    // Without a band for this derby count, or with an empty one, the kind is fixed and nothing is
    // drawn. FindConfigurationProblems counts Firecrackers as a possible kind for empty bands to
    // match.
    if (!band || band->AllowedBoosterTypeList.empty())
        return BoosterType::Firecrackers;
    const auto& allowed = band->AllowedBoosterTypeList;
    // The upper bound is left out, so a list of four kinds gives the indexes 0 to 3.
    return allowed[static_cast<std::size_t>(_random.Range(0, static_cast<int>(allowed.size())))];
}

std::string NormalModeDataFactory::GetRandomAppearanceId(const AINormalModeConfigData& aiConfigData,
                                                         int requiredOverallHorseRating) {
    const std::vector<std::string>* ids = DerbySetupConstants::GetAIAppearanceIdList(aiConfigData.Difficulty);
    // Used when the difficulty has no list of looks at all; a list in which no horse is good
    // enough ends in the empty result further down.
    if (!ids)
        return DerbySetupConstants::DefaultAIHorseId;
    // Holds pointers into the list of Ids to avoid copying them. A horse qualifies at exactly the
    // required rating: with 50 required, horses rated 40, 50 and 70 leave the last two to draw
    // from. An Id that is not configured is passed over.
    std::vector<const std::string*> candidates;
    for (const auto& id : *ids) {
        auto horse = _config.GetHorseConfigData(id);
        if (horse && horse->HorseOverallRating >= requiredOverallHorseRating)
            candidates.push_back(&id);
    }
    // None qualifies: the racer shows its own horse.
    if (candidates.empty())
        return {};
    return *candidates[static_cast<std::size_t>(_random.Range(0, static_cast<int>(candidates.size())))];
}

std::string NormalModeDataFactory::GetRandomName(const std::vector<std::string>& takenNames) {
    auto names = _config.GetOpponentHorseNameConfigData();
    // A racer is still created without names; it merely gets an empty one.
    if (!names || names->NameList.empty()) {
        LogError("there are no opponent names");
        return {};
    }
    const auto& list = names->NameList;
    auto draw = [&] {
        return list[static_cast<std::size_t>(_random.Range(0, static_cast<int>(list.size())))];
    };
    // Makes one draw plus at most kMaxNameRedraws more, so a list shorter than the field cannot
    // loop forever. Only names of opponents built earlier in the same race are compared, not that
    // of the player's horse.
    std::string name = draw();
    // A few more tries for a name nobody has; the last one stands either way.
    for (int redraw = 0; redraw < kMaxNameRedraws &&
                         std::find(takenNames.begin(), takenNames.end(), name) != takenNames.end();
         ++redraw)
        name = draw();
    return name;
}

// [SECTION] Board plays -------------------------------------------------------------------------------------

std::shared_ptr<BoardData> NormalModeDataFactory::CreateBoardData(
    const std::shared_ptr<const BoardScriptableConfigDataObject>& boardConfigData) {
    const IBoardTileConfigDataLookup* tiles = _config.GetBoardTileConfigDataLookup();
    // Without tile kinds no board can be generated. The null goes up through
    // CreateGameplayMatchData and ends CreateNormalModeData as well.
    if (!tiles) {
        LogError("the board tile kinds are not loaded");
        return nullptr;
    }
    // One generator serves all tries below. Its random source moves on with each board, so a retry
    // does not simply repeat the board that was rejected.
    Match3BoardGenerator generator(*tiles, BoardRandom{_random.BoardSource(), _random.BoardSource()});
    const bool spawnAbove = !IsTutorial();
    auto board = std::make_shared<BoardData>(boardConfigData, spawnAbove, generator);
    // A board that is not created in the game is returned as it is: it is not searched for a move
    // and gets no cached pair of tiles.
    if (!boardConfigData->BoardWillBeCreatedInGame)
        return board;
    for (int attempt = 1;; ++attempt) {
        auto [selected, switched] =
            BoardHelper::FindValidSelectedAndSwitchedTiles(board->CurrentTileDataArray);
        if (selected && switched) {
            // The pair was found among this board's own tiles, so it is stored on this board and
            // not carried to another.
            board->SetCachedValidSwitchBoardTiles(selected, switched);
            return board;
        }
        // Checked before building again, so the board that is kept has itself been searched. With
        // a limit of 3, three boards are searched and two of them are rebuilds. The kept board has
        // no cached pair.
        if (attempt >= kMaxBoardAttempts) {
            LogError("board \"" + boardConfigData->Id + "\" gave no board with a move in " +
                     std::to_string(kMaxBoardAttempts) + " tries; the last one is kept");
            return board;
        }
        board = std::make_shared<BoardData>(boardConfigData, spawnAbove, generator);
    }
}

// Builds the play for the first round with a new board; later rounds go through
// CreateNextMatchData, which keeps the board.
std::shared_ptr<GameplayMatchData> NormalModeDataFactory::CreateGameplayMatchData(
    MatchState matchState, const std::shared_ptr<const BoardScriptableConfigDataObject>& boardConfigData) {
    if (!boardConfigData) {
        LogError("the derby has no board");
        return nullptr;
    }
    auto board = CreateBoardData(boardConfigData);
    if (!board)
        return nullptr;
    return std::make_shared<GameplayMatchData>(std::move(board), _config.GetMatchConfigData(), matchState);
}

std::shared_ptr<GameplayMatchData> NormalModeDataFactory::CreateNextMatchData(
    const GameplayMatchData& previousMatchData) {
    // The next play shares the same board object with the previous one, it is not a copy. Setting
    // the tiles to Spawning therefore shows through the earlier record too, so this should run
    // only once that play is over. Empty cells are skipped.
    if (previousMatchData.BoardData)
        for (BoardTileData* tile : previousMatchData.BoardData->CurrentTileDataArray.Cells())
            if (tile)
                tile->SetState(BoardTileState::Spawning);
    return std::make_shared<GameplayMatchData>(previousMatchData.BoardData, _config.GetMatchConfigData(),
                                               MatchState::None);
}

// [SECTION] The next race and the computer moves ------------------------------------------------------------

std::shared_ptr<GameplayNormalModeRaceData> NormalModeDataFactory::CreateNextRaceData(
    const NormalModeDerbyConfigData& currentDerbyConfigData, const RoundConfigData& nextRoundConfigData,
    const std::vector<RewardDataPtr>& previousRoundRewardDataList,
    const GameplayNormalModeRaceData& previousRaceData, int derbyCount) {
    // Sorts a copy because the finished race keeps its own order for the results.
    std::vector<std::shared_ptr<GameplayAIRacerData>> ranked = previousRaceData.AIRacerDataList;
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a->Standing < b->Standing; });
    // One place belongs to the player, so a round of 5 takes 4 computer racers. The floor keeps a
    // count of 0 from wrapping round to a huge unsigned number.
    const std::size_t wanted = static_cast<std::size_t>(std::max(nextRoundConfigData.RacerCount - 1, 0));
    // Too few opponents is logged but does not stop the set-up; the race then runs with a smaller
    // field.
    if (ranked.size() < wanted)
        LogError("round \"" + nextRoundConfigData.Id + "\" needs " + std::to_string(wanted) +
                 " computer racers, the round before had " + std::to_string(ranked.size()));
    // The best placed opponents go on, in order of standing. If the player came 3rd of seven and
    // the next round has 5 racers, those placed 1, 2, 4 and 5 are chosen, and all of them pass the
    // standing limit that CreateAIRacerDataList applies when it looks for the earlier racer.
    std::vector<std::shared_ptr<const AINormalModeConfigData>> opponents;
    for (std::size_t i = 0; i < ranked.size() && i < wanted; ++i)
        opponents.push_back(std::dynamic_pointer_cast<const AINormalModeConfigData>(ranked[i]->ConfigData));

    // Taken from the last race so the player keeps the same booster kind through the derby, while
    // the charge is set anew from the round's reward.
    std::shared_ptr<const BoosterConfigData> playerBooster;
    if (previousRaceData.PlayerRacerData && previousRaceData.PlayerRacerData->BoosterData)
        playerBooster = previousRaceData.PlayerRacerData->BoosterData->ConfigData;

    // Passing the earlier race and its rewards is what switches on the carry-over of identity,
    // stamina and charge.
    auto racers = CreateRacerDataList(currentDerbyConfigData, nextRoundConfigData, opponents, playerBooster,
                                      derbyCount, &previousRoundRewardDataList, &previousRaceData);
    if (racers.empty())
        return nullptr;
    return std::make_shared<GameplayNormalModeRaceData>(
        std::make_shared<GameplayRaceStateData>(RaceState::None), std::move(racers),
        nextRoundConfigData.RaceDistance);
}

// Each call draws a new input duration within the opponent's configured limits, so the timing
// varies from one record to the next.
std::shared_ptr<AIMatchData> NormalModeDataFactory::CreateAIMatchData(const AIConfigData& aiConfigData) {
    return std::make_shared<AIMatchData>(
        _random.Range(aiConfigData.InputDurationRollLimit.Min, aiConfigData.InputDurationRollLimit.Max));
}

// [SECTION] Configuration check -----------------------------------------------------------------------------

std::vector<std::string> NormalModeDataFactory::FindConfigurationProblems(
    const std::vector<std::shared_ptr<const DerbyConfigData>>& derbyConfigDataList,
    const std::vector<std::shared_ptr<const AIConfigData>>& aiConfigDataList,
    const INormalModeSetupConfig& config) {
    // Problems are collected instead of stopping at the first, so one run shows everything there
    // is to correct.
    std::vector<std::string> problems;
    // The modes for which each horse must have a carrot cost. A new derby mode has to be added
    // here or its missing costs go unreported.
    const DerbyMode modes[] = {DerbyMode::Sprint, DerbyMode::GrandPrix, DerbyMode::Stake, DerbyMode::Furlong};
    // Gathers the kinds racers may get from start settings and opponent bands. As a set it reports
    // a missing configuration once, however many racers use that kind.
    std::set<BoosterType> boosterKinds;

    for (const auto& derby : derbyConfigDataList) {
        if (!derby)
            continue;
        const std::string what = "Derby \"" + derby->Id + "\": ";
        // A board is required only of normal-mode derbies, and the cast also catches one that is
        // marked normal but is not of the normal class.
        if (derby->GameMode == GameMode::Normal) {
            const auto* normal = dynamic_cast<const NormalModeDerbyConfigData*>(derby.get());
            if (!normal || !normal->BoardConfigData)
                problems.push_back(what + "it has no board");
        }
        std::set<std::string> roundIds;
        int previousCount = 0;
        for (const auto& round : derby->RoundConfigDataList) {
            if (!round)
                continue;
            // Uses the same lookup as CreateRoundData, so whatever would be logged there in play
            // is found here beforehand.
            if (!GameplayConfig::GetRoundInitialSpawnPointData(round->RacerCount))
                problems.push_back(what + "round \"" + round->Id + "\" has " +
                                   std::to_string(round->RacerCount) +
                                   " racers; only 3, 5 and 7 racers can be raced");
            // CreateNextRaceData picks opponents only from the race before, so a field can shrink
            // but not grow: 7, 5, 3 passes, while 5, 7 is reported. A previous count of 0 means
            // there is no earlier round to compare with.
            if (previousCount > 0 && round->RacerCount > previousCount)
                problems.push_back(what + "round \"" + round->Id +
                                   "\" has more racers than the round before it");
            // Round Ids must be unique because IsCurrentRoundLast compares them. If the first of
            // three rounds had the Id of the third, the derby would count as being in its last
            // round from the start.
            if (!roundIds.insert(round->Id).second)
                problems.push_back(what + "the round Id \"" + round->Id + "\" is used twice");
            previousCount = round->RacerCount;
        }
        // Start settings can force a kind that no opponent band lists, so their boosters have to
        // be collected as well.
        for (const auto& start : derby->RacerStartConfigDataList)
            if (start && start->BoosterData)
                boosterKinds.insert(start->BoosterData->BoosterType);
    }

    for (const auto& ai : aiConfigDataList) {
        // A null entry also gives null from the cast, so one check skips both missing records and
        // those of other modes.
        const auto* normal = dynamic_cast<const AINormalModeConfigData*>(ai.get());
        if (!normal)
            continue;
        const std::string& horseId = DerbySetupConstants::GetAIStatHorseId(normal->Difficulty);
        if (!config.GetHorseConfigData(horseId))
            problems.push_back("Racer \"" + normal->Id + "\": its horse \"" + horseId +
                               "\" is not configured");
        for (const auto& band : normal->AIDerbyBasedConfigDataList) {
            // Mirrors the fallback in GetRandomAllowedBoosterType, where an empty band leads to
            // Firecrackers; the two have to change together.
            if (!band || band->AllowedBoosterTypeList.empty())
                boosterKinds.insert(BoosterType::Firecrackers);
            else
                boosterKinds.insert(band->AllowedBoosterTypeList.begin(), band->AllowedBoosterTypeList.end());
        }
    }
    for (BoosterType kind : boosterKinds)
        if (!config.GetBoosterConfigData(kind))
            problems.push_back("Booster " + std::string(framework::EnumCodec::Name(kind)) +
                               ": a racer may race with it but it is not configured");

    // GetRandomAppearanceId falls back to this horse when a difficulty has no list of looks.
    if (!config.GetHorseConfigData(DerbySetupConstants::DefaultAIHorseId))
        problems.push_back("Horse \"" + DerbySetupConstants::DefaultAIHorseId +
                           "\": the computer racers' default horse is not configured");
    for (const auto& horse : config.GetHorseConfigDataList()) {
        if (!horse)
            continue;
        const std::string what = "Horse \"" + horse->Id + "\": ";
        // Both ratings are looked up with the horse record's own search, so the check agrees with
        // it on what counts as present.
        for (HorseStatType stat : {HorseStatType::Speed, HorseStatType::Acceleration})
            if (!GameplayHorseData::FindStatistic(*horse, stat))
                problems.push_back(what + "it has no " + std::string(framework::EnumCodec::Name(stat)) +
                                   " rating");
        // In a race a missing cost would only be logged and leave the computer racer with a cost
        // of 0, which is easy to overlook in play.
        for (DerbyMode mode : modes)
            if (!FindConsume(*horse, mode))
                problems.push_back(what + "it has no carrot cost for " + Name(mode));
    }

    auto names = config.GetOpponentHorseNameConfigData();
    // An empty list would leave the opponents nameless, as GetRandomName then has nothing to draw.
    if (!names || names->NameList.empty())
        problems.push_back("Opponent names: the list is empty");
    if (!config.GetMatchConfigData())
        problems.push_back("Match rules: the record is missing");
    // Without the tile kinds CreateBoardData returns no board, and no derby can be set up.
    if (!config.GetBoardTileConfigDataLookup())
        problems.push_back("Board tiles: the tile kinds are missing");
    // An empty result means that none of these checks found a problem.
    return problems;
}
