/*
 * Plays the AI racers' moves as timers, without a board of their own. OnBegin rolls a first input
 * duration for each racer still able to move, and Update or FastForward counts it down. When it
 * runs out, the move lands: a blast is rolled, listeners are told, and the next move is rolled or
 * the racer's round ends. Each racer's state lives in its round data, so the module itself keeps
 * no progress. The end of the round marks the racers as ended, which stops their processing.
 */
#include "game/mode/race/GameplayAIProcessorModule.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "data/config/board/BoardTileEnums.h"
#include "framework/data/EnumCodec.h"
#include "framework/log/ZLogger.h"
#include "game/rules/boosters/BoosterHelper.h"

namespace {
// The smallest positive float, so "greater than kEpsilon" means practically "greater than zero"
// while still being a step that can be passed as elapsed time.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

void LogModule(const std::string& text) {
    framework::ZLogger::Log("GameplayAIProcessorModule: " + text, "ModuleLog", framework::LogLevel::Log);
}

// A racer without round data has no moves left. The count goes up when a move is rolled, not when
// it lands, so a racer still waiting on its final move already has none left.
bool HasMovesLeft(const GameplayAIRacerData& racer) {
    return racer.RoundData && racer.RoundData->MoveCount < racer.RoundData->AllowedMoveCount;
}
}  // namespace

GameplayAIProcessorModule::~GameplayAIProcessorModule() {
    RemoveEvents();
}

void GameplayAIProcessorModule::OnBegin() {
    // HasMovesLeft comes first because it also checks RoundData, which the next test dereferences.
    // A racer passed over here with no match data stays idle, since later moves are only rolled as
    // an earlier one lands.
    for (const auto& racer : Data->RaceData->AIRacerDataList)
        if (HasMovesLeft(*racer) && !racer->RoundData->DidEnd && !racer->DidFinish)
            CreateAndSetAIMatchData(*racer);
}

void GameplayAIProcessorModule::OnRegister() {
    // Removing first keeps a repeated registration from leaving two handlers.
    RemoveEvents();
    Data->RoundData->StateData->RoundStateChangedEvent.Add(this,
                                                           &GameplayAIProcessorModule::OnRoundStateChanged);
}

void GameplayAIProcessorModule::OnUnRegister() {
    RemoveEvents();
}

void GameplayAIProcessorModule::RemoveEvents() {
    Data->RoundData->StateData->RoundStateChangedEvent.Remove(
        this, &GameplayAIProcessorModule::OnRoundStateChanged);
}

void GameplayAIProcessorModule::OnRoundStateChanged(GameplayRoundStateData*,
                                                    const GameplayRoundStateChangedEventArgs& args) {
    if (args.State != RoundState::End)
        return;
    // A move still counting down is abandoned: with DidEnd set, AllowProcessAIMatchData refuses
    // the racer and the move never lands.
    for (const auto& racer : Data->RaceData->AIRacerDataList)
        if (racer->RoundData)
            racer->RoundData->SetDidEnd(true);
}

bool GameplayAIProcessorModule::IsRoundPlaying() const {
    const RoundState state = Data->RoundData->StateData->State;
    return (state == RoundState::InProgress || state == RoundState::LastChance) &&
           _environment.IsRaceActive();
}

bool GameplayAIProcessorModule::AllowFastForward() const {
    return IsRoundPlaying();
}

bool GameplayAIProcessorModule::AllowProcessAIMatchData(const GameplayAIRacerData& aiRacerData) const {
    return aiRacerData.RoundData && aiRacerData.RoundData->MatchData && !aiRacerData.RoundData->DidEnd &&
           !aiRacerData.DidFinish;
}

// True for an empty list as well, but both callers ask only while handling a racer, so a race
// without AI racers raises no event.
bool GameplayAIProcessorModule::HasAllAIsReachedMoveLimit() const {
    return std::none_of(Data->RaceData->AIRacerDataList.begin(), Data->RaceData->AIRacerDataList.end(),
                        [](const auto& racer) { return HasMovesLeft(*racer); });
}

void GameplayAIProcessorModule::Update(float elapsedTime) {
    if (!IsRoundPlaying())
        return;
    for (const auto& racer : Data->RaceData->AIRacerDataList) {
        if (!AllowProcessAIMatchData(*racer))
            continue;
        // At most one move per racer lands in a call. If the overshoot uses up the next move too,
        // that one lands on the following update.
        ProcessAIMatchData(racer, elapsedTime);
        // Asked after every processed racer, so the event can be raised several times in one frame
        // and again on later frames. Listeners must cope with repeats.
        if (HasAllAIsReachedMoveLimit())
            framework::ZExtensions::Raise(AllAIsReachedMoveLimitEvent, this, framework::ZEventArgs{});
    }
}

// The round's state is not checked here; AllowFastForward answers that question separately.
void GameplayAIProcessorModule::FastForward(float fastForwardTime) {
    for (const auto& racer : Data->RaceData->AIRacerDataList)
        if (AllowProcessAIMatchData(*racer))
            FastForwardForAIRacer(racer, fastForwardTime);
}

// Spends the whole time in the first call, then lands each further move that the overshoot already
// covers. If a move ends at -1.5 s and the next rolls 1.2, that one starts at -0.3 and lands in
// the loop; a following roll of 1.0 leaves 0.7 and the loop stops.
void GameplayAIProcessorModule::FastForwardForAIRacer(const std::shared_ptr<GameplayAIRacerData>& aiRacerData,
                                                      float fastForwardTime) {
    ProcessAIMatchData(aiRacerData, fastForwardTime);
    while (true) {
        if (HasAllAIsReachedMoveLimit()) {
            framework::ZExtensions::Raise(AllAIsReachedMoveLimitEvent, this, framework::ZEventArgs{});
            return;
        }
        // Read anew on each pass, because landing a move replaces the match data, or clears it
        // when the racer's round ends.
        const auto& pending = aiRacerData->RoundData->MatchData;
        if (!pending || pending->RemainingInputDuration > kEpsilon)
            return;
        // The time was already spent above, so this passes the smallest step there is, just to
        // land a move that is already due.
        ProcessAIMatchData(aiRacerData, kEpsilon);
    }
}

std::shared_ptr<AIMatchData> GameplayAIProcessorModule::CreateAndSetAIMatchData(
    GameplayAIRacerData& aiRacerData) {
    const MinMaxComponent& range = aiRacerData.ConfigData->InputDurationRollLimit;
    auto matchData = std::make_shared<AIMatchData>(_random.Range(range.Min, range.Max));
    aiRacerData.RoundData->SetMatchData(matchData);
    aiRacerData.RoundData->IncreaseMoveCount();
    LogModule(fmt::format("CreateAndSetAIMatchData:\nAIMatchData: InputDuration: {}",
                          matchData->RemainingInputDuration));
    return matchData;
}

void GameplayAIProcessorModule::ProcessAIMatchData(const std::shared_ptr<GameplayAIRacerData>& aiRacerData,
                                                   float elapsedTime) {
    // The shared pointer is copied because ProcessNextAIMatchData replaces the round's match data
    // and afterwards still reads the landed move's overshoot.
    const std::shared_ptr<AIMatchData> matchData = aiRacerData->RoundData->MatchData;
    if (!matchData)
        return;
    matchData->DecreaseRemainingInputDuration(elapsedTime);
    if (matchData->RemainingInputDuration > kEpsilon)
        return;
    auto blastData = CreateAndSetAIBlastData(*aiRacerData);
    // Raised before the next move is rolled, so listeners still find the landed move in the round
    // data, and one that marks the racer as finished prevents a further roll.
    framework::ZExtensions::Raise(AIMatchConcludedEvent, this,
                                  AIMatchConcludedEventArgs(aiRacerData, blastData));
    if (blastData->IsBlastedByBooster)
        _environment.EventBus().Raise(AIBoosterUseGameplayActionEvent(aiRacerData, blastData->BlastLength,
                                                                      blastData->DefaultBoardTileConfigData));
    ProcessNextAIMatchData(*aiRacerData, *matchData);
}

std::shared_ptr<AIBlastData> GameplayAIProcessorModule::CreateAndSetAIBlastData(
    GameplayAIRacerData& aiRacerData) {
    const auto tiles = _environment.GetDefaultTileConfigDataList();
    std::shared_ptr<const DefaultBoardTileScriptableConfigData> tile;
    // With no tiles configured the blast carries a null tile, and the log below prints an empty
    // name for it.
    if (!tiles.empty())
        tile = tiles[static_cast<std::size_t>(_random.Range(0, static_cast<int>(tiles.size())))];
    float length = 0;
    bool booster = false;
    // In other game modes the blast keeps length 0 and no booster.
    if (aiRacerData.ConfigData->GameMode == GameMode::Normal)
        std::tie(length, booster) = GetAIBlastLength(aiRacerData);
    auto blastData = std::make_shared<AIBlastData>(length, tile, booster);
    if (aiRacerData.RoundData->MatchData)
        aiRacerData.RoundData->MatchData->SetBlastData(blastData);
    LogModule(fmt::format(
        "CreateAndSetAIBlastData:\nAIBlastData: DidUseBooster: {} - BlastLength: {} - TileSubType: {}",
        booster ? "True" : "False", length,
        tile ? framework::EnumCodec::NameOrNumber(tile->TileColorType) : std::string()));
    return blastData;
}

void GameplayAIProcessorModule::ProcessNextAIMatchData(GameplayAIRacerData& aiRacerData,
                                                       const AIMatchData& lastMatchData) {
    AIRacerRoundData& round = *aiRacerData.RoundData;
    // As the count rose when the move was rolled, a limit of 10 lets the tenth move land before
    // the racer ends here.
    if (round.MoveCount >= round.AllowedMoveCount || round.DidEnd || aiRacerData.DidFinish) {
        round.SetMatchData(nullptr);
        round.SetDidEnd(true);
        return;
    }
    auto next = CreateAndSetAIMatchData(aiRacerData);
    // The overshoot of the landed move carries into the next, so a racer's moves do not drift.
    next->RemainingInputDuration += lastMatchData.RemainingInputDuration;
}

// Returns the blast length and whether a booster made it. A racer that is not of the normal-mode
// type gets zero and no booster.
std::pair<float, bool> GameplayAIProcessorModule::GetAIBlastLength(const GameplayAIRacerData& aiRacerData) {
    const auto* normal = dynamic_cast<const GameplayAINormalModeRacerData*>(&aiRacerData);
    if (!normal)
        return {0.0f, false};
    const auto& player = Data->RaceData->PlayerRacerData;
    // A lower standing is further ahead: with the player at 1 and this racer at 3, the limits for
    // being behind apply. An equal standing or a missing player gives the in-front limits.
    const MinMaxComponent& range = player && player->Standing < aiRacerData.Standing
                                       ? normal->BlastLengthRollLimitWhileBehindOfPlayer
                                       : normal->BlastLengthRollLimitWhileInFrontOfPlayer;
    // Rolled even when a booster replaces the value below. Skipping it for boosters would shift
    // every later draw from the shared random source.
    float length = _random.Range(range.Min, range.Max);
    const auto& rolls = aiRacerData.RoundData->UseBoosterOnRollCountList;
    // The current move is already included in MoveCount, so the list is matched against the number
    // of the move now landing.
    const bool booster =
        std::find(rolls.begin(), rolls.end(), aiRacerData.RoundData->MoveCount) != rolls.end();
    if (booster && aiRacerData.BoosterData)
        length = GetBoosterBlastLength(aiRacerData.BoosterData->BoosterType);
    // A booster due on this move but without booster data keeps the rolled length and is reported
    // as an ordinary blast, so no booster event follows.
    return {length, booster && aiRacerData.BoosterData};
}

float GameplayAIProcessorModule::GetBoosterBlastLength(BoosterType boosterType) const {
    return BoosterHelper::GetBoosterBlastLengthForAI(boosterType, _environment.GetBoosterConfigDataList(),
                                                     Data->BoardDimensionsConfigData);
}
