// The processors of the twelve booster kinds and the tables that make them by kind.
#include <array>

#include "game/rules/boosters/BoosterHelper.h"
#include "game/rules/boosters/GameplayBoosterProcessors.h"

namespace {
// Blast record with an empty tile list and no origin that still carries the kind. The area
// boosters hand it to Apply when no centre can be found, so that path also ends in a record
// instead of a null pointer.
std::shared_ptr<GameplayBoosterBlastAffectData> NoTiles(BoosterType boosterType) {
    return std::make_shared<GameplayBoosterBlastAffectData>(GameplayBoosterAffectedDataList{}, std::nullopt,
                                                            boosterType);
}

// Each instantiation gives one data class the shared DataMaker signature, which lets twelve
// different constructors sit in one table of plain function pointers.
template <class TData>
std::shared_ptr<GameplayBoosterProcessorData> MakeData(std::shared_ptr<IGameplayBoosterData> boosterData,
                                                       std::shared_ptr<BoardData> boardData) {
    return std::make_shared<TData>(std::move(boosterData), std::move(boardData));
}

// Takes the concrete data class from the processor's own Data member, so a table entry names only
// the processor. The declval expression is never evaluated; it only supplies the type.
template <class TProcessor>
std::unique_ptr<IGameplayBoosterProcessor> MakeProcessor(std::shared_ptr<GameplayBoosterProcessorData> data,
                                                         const GameplayBoosterRandom& random) {
    using TData = typename decltype(std::declval<TProcessor&>().Data)::element_type;
    // static_pointer_cast makes no run-time check: the data must already be of the class this
    // processor expects. That holds when both objects are made from the same kind number.
    return std::make_unique<TProcessor>(std::static_pointer_cast<TData>(std::move(data)), random);
}

using DataMaker = std::shared_ptr<GameplayBoosterProcessorData> (*)(std::shared_ptr<IGameplayBoosterData>,
                                                                    std::shared_ptr<BoardData>);
using ProcessorMaker = std::unique_ptr<IGameplayBoosterProcessor> (*)(
    std::shared_ptr<GameplayBoosterProcessorData>, const GameplayBoosterRandom&);

// Both tables in the order of the booster kinds' numbers.
constexpr std::array<DataMaker, 12> kDataMakers = {
    MakeData<GameplayFirecrackersBoosterProcessorData>, MakeData<GameplayDuckBoosterProcessorData>,
    MakeData<GameplayColorHazeBoosterProcessorData>,    MakeData<GameplayBombBoosterProcessorData>,
    MakeData<GameplayFantasyFourBoosterProcessorData>,  MakeData<GameplayTNTBoosterProcessorData>,
    MakeData<GameplayStormBoosterProcessorData>,        MakeData<GameplayArsenalBoosterProcessorData>,
    MakeData<GameplayBuffaloRushBoosterProcessorData>,  MakeData<GameplayPaintballBoosterProcessorData>,
    MakeData<GameplayDiceKingBoosterProcessorData>,     MakeData<GameplayKrakenBoosterProcessorData>,
};
// Each position must name the same kind as that position in kDataMakers; index 3, for example, is
// Bomb in both. Swapping entries in one table alone would still compile, but the cast in
// MakeProcessor would then treat the data as the wrong class. An array with fewer initialisers
// than its size also compiles, and leaves null pointers at the end.
constexpr std::array<ProcessorMaker, 12> kProcessorMakers = {
    MakeProcessor<GameplayFirecrackersBoosterProcessor>, MakeProcessor<GameplayDuckBoosterProcessor>,
    MakeProcessor<GameplayColorHazeBoosterProcessor>,    MakeProcessor<GameplayBombBoosterProcessor>,
    MakeProcessor<GameplayFantasyFourBoosterProcessor>,  MakeProcessor<GameplayTNTBoosterProcessor>,
    MakeProcessor<GameplayStormBoosterProcessor>,        MakeProcessor<GameplayArsenalBoosterProcessor>,
    MakeProcessor<GameplayBuffaloRushBoosterProcessor>,  MakeProcessor<GameplayPaintballBoosterProcessor>,
    MakeProcessor<GameplayDiceKingBoosterProcessor>,     MakeProcessor<GameplayKrakenBoosterProcessor>,
};

// The unsigned cast lets one comparison cover both ends: 11 passes, 12 fails, and a negative value
// would wrap to a huge index and fail too. Only kDataMakers is measured, so the processor table
// has to keep the same length.
bool IsKnown(BoosterType boosterType) {
    const auto index = static_cast<std::size_t>(boosterType);
    return index < kDataMakers.size();
}
}  // namespace

// Answers null for a missing booster and for a kind outside the table. The board is passed on
// without a check here.
std::shared_ptr<GameplayBoosterProcessorData> BoosterHelper::CreateBoosterProcessorData(
    std::shared_ptr<IGameplayBoosterData> boosterData, std::shared_ptr<BoardData> boardData) {
    if (!boosterData || !IsKnown(boosterData->GetBoosterType()))
        return nullptr;
    // The kind is read before boosterData is moved, since a moved-from shared_ptr is empty and
    // could no longer be asked.
    const DataMaker make = kDataMakers[static_cast<std::size_t>(boosterData->GetBoosterType())];
    return make(std::move(boosterData), std::move(boardData));
}

std::unique_ptr<IGameplayBoosterProcessor> BoosterHelper::CreateBoosterProcessor(
    std::shared_ptr<IGameplayBoosterData> boosterData, std::shared_ptr<BoardData> boardData,
    const GameplayBoosterRandom& random) {
    if (!boosterData || !IsKnown(boosterData->GetBoosterType()))
        return nullptr;
    const ProcessorMaker make = kProcessorMakers[static_cast<std::size_t>(boosterData->GetBoosterType())];
    // The nested call repeats the test above with the same booster, so it passes again and picks
    // the data class from the same index as the processor. This is what makes the cast in
    // MakeProcessor hold.
    return make(CreateBoosterProcessorData(std::move(boosterData), std::move(boardData)), random);
}

// ---- The kinds' hooks ------------------------------------------------------------------------------------

namespace {
// The area of Bomb, TNT and Storm, whose configurations each carry the two sizes.
template <class TConfig>
BoardTileIndexData AreaOf(const TConfig* config) {
    // The kind comes from the configuration itself, and a missing configuration gives a 0 by 0
    // area instead of a null access.
    return config ? BoosterHelper::GetTileEffectCountData(config->BoosterType,
                                                          config->AffectedHorizontalAreaSize,
                                                          config->AffectedVerticalAreaSize)
                  : BoardTileIndexData(0, 0);
}
}  // namespace

void GameplayFirecrackersBoosterProcessor::OnProcessActivatedBooster() {
    Apply(BoosterHelper::GetFirecrackersBoosterAffectData(
        Board(), Setting(&FirecrackersBoosterConfigData::TileCount), Random.NewGenerators));
}
// The tapped tile is ignored because the tiles are drawn from the whole board either way.
void GameplayFirecrackersBoosterProcessor::OnProcessActivatedBooster(const BoardTileData&) {
    OnProcessActivatedBooster();
}

void GameplayDuckBoosterProcessor::OnProcessActivatedBooster() {
    Apply(BoosterHelper::GetDuckBoosterAffectData(Board(), Setting(&DuckBoosterConfigData::RowIndex)));
}
// A tap replaces the configured row: a tile in row 4 clears row 4 whatever RowIndex says, and its
// column plays no part.
void GameplayDuckBoosterProcessor::OnProcessActivatedBooster(const BoardTileData& boardTileData) {
    Apply(BoosterHelper::GetDuckBoosterAffectData(Board(), boardTileData.IndexData.RowIndex));
}

void GameplayColorHazeBoosterProcessor::OnProcessActivatedBooster() {
    // The colour is picked first, and the tiles then come from the same shared generator.
    // Reversing the two would give different results from the same scripted source.
    const BoardTileColorType colorType =
        BoosterHelper::GetColorTypeToChange(ActivationTileColorType(), Random.SharedPick);
    Apply(BoosterHelper::GetColorHazeBoosterAffectData(
        Board(), Setting(&ColorHazeBoosterConfigData::TileCount), colorType, Random.SharedPick));
}
void GameplayColorHazeBoosterProcessor::OnProcessActivatedBooster(const BoardTileData&) {
    OnProcessActivatedBooster();
}

void GameplayBombBoosterProcessor::OnProcessActivatedBooster() {
    const BoardTileIndexData area = AreaOf(Data->KindConfigData());
    // The area is needed before the centre, because the draw keeps the whole rectangle on the
    // board. With a 3 by 3 area on a board 5 wide, the centre falls in columns 1 to 3.
    const BoardTileData* center =
        BoosterHelper::GetRandomBoardTileForBooster(Board(), area, Random.NewGenerators);
    Apply(center ? BoosterHelper::GetBombBoosterAffectData(Board(), *center, area)
                 : NoTiles(BoosterType::Bomb));
}
// A tapped centre needs no draw and may lie at an edge, where the rectangle is cut: 3 by 3 around
// a corner tile hits 4 tiles.
void GameplayBombBoosterProcessor::OnProcessActivatedBooster(const BoardTileData& boardTileData) {
    Apply(BoosterHelper::GetBombBoosterAffectData(Board(), boardTileData, AreaOf(Data->KindConfigData())));
}

void GameplayFantasyFourBoosterProcessor::OnProcessActivatedBooster() {
    Apply(BoosterHelper::GetFantasyFourBoosterAffectData(Board(), Random.EngineRange));
}
// The crossing is still drawn at random; the tap does not choose the column or the row.
void GameplayFantasyFourBoosterProcessor::OnProcessActivatedBooster(const BoardTileData&) {
    OnProcessActivatedBooster();
}

void GameplayTNTBoosterProcessor::OnProcessActivatedBooster() {
    const BoardTileIndexData area = AreaOf(Data->KindConfigData());
    const BoardTileData* center =
        BoosterHelper::GetRandomBoardTileForBooster(Board(), area, Random.NewGenerators);
    // Same steps as Bomb, but with each tile its own origin. Without a centre the empty record
    // names TNT, so the kind is kept.
    Apply(center ? BoosterHelper::GetTNTBoosterAffectData(Board(), *center, area)
                 : NoTiles(BoosterType::TNT));
}
void GameplayTNTBoosterProcessor::OnProcessActivatedBooster(const BoardTileData& boardTileData) {
    Apply(BoosterHelper::GetTNTBoosterAffectData(Board(), boardTileData, AreaOf(Data->KindConfigData())));
}

void GameplayStormBoosterProcessor::OnProcessActivatedBooster() {
    const BoardTileIndexData area = AreaOf(Data->KindConfigData());
    const BoardTileData* center =
        BoosterHelper::GetRandomBoardTileForBooster(Board(), area, Random.NewGenerators);
    Apply(center ? BoosterHelper::GetStormBoosterAffectData(Board(), *center, area)
                 : NoTiles(BoosterType::Storm));
}
// The tap fixes only the rectangle. The spiral still starts at its top-left tile, not at the
// tapped one.
void GameplayStormBoosterProcessor::OnProcessActivatedBooster(const BoardTileData& boardTileData) {
    Apply(BoosterHelper::GetStormBoosterAffectData(Board(), boardTileData, AreaOf(Data->KindConfigData())));
}

// Two sources are used: the engine's range gives the number of cannonballs, and a new generator
// gives their cells.
void GameplayArsenalBoosterProcessor::OnProcessActivatedBooster() {
    Apply(BoosterHelper::GetArsenalBoosterAffectDataList(
        Board(), Setting(&ArsenalBoosterConfigData::CannonballCountRange), Random.EngineRange,
        Random.NewGenerators));
}
void GameplayArsenalBoosterProcessor::OnProcessActivatedBooster(const BoardTileData&) {
    OnProcessActivatedBooster();
}

void GameplayBuffaloRushBoosterProcessor::OnProcessActivatedBooster() {
    // Only the number of configured rows counts: the lowest rows are hit, bottom first.
    const BuffaloRushBoosterConfigData* config = Data->KindConfigData();
    // Entries 4, 5 and 6 give a count of 3, hence the three lowest rows. A missing configuration
    // counts as 0 rows.
    Apply(BoosterHelper::GetBuffaloRushBoosterAffectData(
        Board(), config ? static_cast<int>(config->RowIndexList.size()) : 0));
}
void GameplayBuffaloRushBoosterProcessor::OnProcessActivatedBooster(const BoardTileData&) {
    OnProcessActivatedBooster();
}

void GameplayPaintballBoosterProcessor::OnProcessActivatedBooster() {
    // The shared generator serves the colour and then the tile picks, while the tile count comes
    // from a generator of its own, so drawing the count does not shift the shared sequence.
    const BoardTileColorType colorType =
        BoosterHelper::GetColorTypeToChange(ActivationTileColorType(), Random.SharedPick);
    Apply(BoosterHelper::GetPaintballBoosterAffectData(Board(),
                                                       Setting(&PaintballBoosterConfigData::TileCountRange),
                                                       colorType, Random.SharedPick, Random.NewGenerators));
}
void GameplayPaintballBoosterProcessor::OnProcessActivatedBooster(const BoardTileData&) {
    OnProcessActivatedBooster();
}

// Count and cells both come from one new generator, so neither the shared pick nor the engine's
// range advances.
void GameplayDiceKingBoosterProcessor::OnProcessActivatedBooster() {
    Apply(BoosterHelper::GetDiceKingBoosterAffectData(
        Board(), Setting(&DiceKingBoosterConfigData::TileCountRange), Random.NewGenerators));
}
void GameplayDiceKingBoosterProcessor::OnProcessActivatedBooster(const BoardTileData&) {
    OnProcessActivatedBooster();
}

// Uses no setting and no random source: the board alone decides the ring, so boards of the same
// size give the same cells.
void GameplayKrakenBoosterProcessor::OnProcessActivatedBooster() {
    Apply(BoosterHelper::GetKrakenBoosterAffectData(Board()));
}
void GameplayKrakenBoosterProcessor::OnProcessActivatedBooster(const BoardTileData&) {
    OnProcessActivatedBooster();
}
