/*
 * Turns rows of short text tokens into a board and runs the real controller, view and tile pool
 * over it on a stepped clock. SetUp prepares the world, the pool and the view; Build makes the
 * data and starts the controller; Step and Run then move time on, and TearDown takes it all apart.
 * Haptics, sounds and the times of completed shifts and colour changes are recorded for tests to
 * read.
 */
#include "BoardTestWorld.h"

#include <sstream>

#include "data/config/board/BoardScriptableConfigDataObject.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/ZMono.h"
#include "game/rules/board/BoardRandom.h"
#include "game/rules/board/Match3BoardGenerator.h"
#include "presentation/board/BoardHelper.h"
#include "presentation/board/background/BoardTileBackgroundView.h"

namespace boardview {

namespace {

// A letter's place here is the value of its colour, so the order has to match BoardTileColorType:
// B is at index 2 and becomes the colour with value 2.
constexpr char kColorLetters[] = "RGBYPO";

// The first character picks the colour and the second the kind, so "Gh" is a horizontal arrow of
// colour 1. An empty token is read as '?', which is no colour letter. A bad token fails the test
// but still yields a default tile, so the build can carry on.
BoardTileConfigDataPtr KindOf(std::string_view token, const BoardTileConfigDataSet& kinds) {
    const auto letter = std::string(kColorLetters).find(token.empty() ? '?' : token[0]);
    EXPECT_NE(letter, std::string::npos) << "no colour '" << token << "'";
    const auto color = static_cast<BoardTileColorType>(letter == std::string::npos ? 0 : letter);
    // A lone letter is a plain tile. Returning here also keeps token[1] from being read when it
    // isn't there.
    if (token.size() < 2)
        return kinds.GetDefaultTileConfigData(color);
    switch (token[1]) {
        case 'h':
            return kinds.GetArrowTileConfigData(color, BoardTileArrowType::Horizontal);
        case 'v':
            return kinds.GetArrowTileConfigData(color, BoardTileArrowType::Vertical);
        case 'b':
            return kinds.GetBombTileConfigData(color);
        case 't':
            return kinds.GetThunderTileConfigData(color);
    }
    ADD_FAILURE() << "no kind '" << token << "'";
    return kinds.GetDefaultTileConfigData(color);
}

}  // namespace

// Makes five kinds for each colour, so every token KindOf accepts has a match. The horizontal
// arrow is left with its class's own ArrowType; only the vertical one is set.
BoardTileConfigDataSet Kinds() {
    BoardTileConfigDataSet set;
    for (int c = 0; c < kBoardTileColorTypeCount; ++c) {
        const auto color = static_cast<BoardTileColorType>(c);
        auto plain = std::make_shared<DefaultBoardTileScriptableConfigData>();
        auto horizontal = std::make_shared<ArrowBoardTileScriptableConfigData>();
        auto vertical = std::make_shared<ArrowBoardTileScriptableConfigData>();
        vertical->ArrowType = BoardTileArrowType::Vertical;
        auto bomb = std::make_shared<BombBoardTileScriptableConfigData>();
        bomb->AffectedHorizontalAreaSize = bomb->AffectedVerticalAreaSize = 3;
        auto thunder = std::make_shared<ThunderBoardTileScriptableConfigData>();
        thunder->BlastTileCount = 2;
        plain->TileColorType = horizontal->TileColorType = vertical->TileColorType = bomb->TileColorType =
            thunder->TileColorType = color;
        set.Add(plain);
        set.Add(horizontal);
        set.Add(vertical);
        set.Add(bomb);
        set.Add(thunder);
    }
    return set;
}

// The rows are written as seen on screen, top row first, and tokens are split on any run of
// spaces.
std::shared_ptr<BoardData> MakeBoard(const std::vector<std::string_view>& rows,
                                     const BoardTileConfigDataSet& kinds, bool spawning) {
    std::vector<std::vector<std::string>> lines;
    for (std::string_view row : rows) {
        std::istringstream in{std::string(row)};
        std::vector<std::string> tokens;
        for (std::string token; in >> token;)
            tokens.push_back(token);
        lines.push_back(std::move(tokens));
    }
    const int rowCount = static_cast<int>(lines.size());
    // The width comes from the first row alone, so the other rows need as many tokens. With no
    // rows at all the board is 0 by 0.
    const int columnCount = rowCount ? static_cast<int>(lines.front().size()) : 0;
    auto asset = std::make_shared<BoardScriptableConfigDataObject>();
    asset->Id = "BoardViewTest";
    asset->DimensionsData = {columnCount, rowCount};
    asset->CreateNewBoard();
    for (int line = 0; line < rowCount; ++line)
        for (int c = 0; c < columnCount; ++c)
            asset->BoardRowConfigDataArray[static_cast<std::size_t>(c)]
                .BoardTileConfigDataArray[static_cast<std::size_t>(rowCount - 1 - line)] =
                KindOf(lines[static_cast<std::size_t>(line)][static_cast<std::size_t>(c)], kinds);
    // The layout is authored, so the generator is never asked.
    engine::RandomSource source(1);
    EngineBoardRandomSource range(source);
    Match3BoardGenerator generator(kinds, {range, range});
    return std::make_shared<BoardData>(asset, spawning, generator);
}

// World and tweens are emptied before anything is created, since they are shared between tests.
// The pool and the view are made here, so Build can use them straight away.
void BoardWorld::SetUp() {
    engine::Application::ResetWorld();
    engine::Tweens::KillAll();
    engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
    bus.Build();
    theme.TileBackgroundDarkColorCode = "#2A4B8D";
    theme.TileBackgroundLightColorCode = "#3C64B4";
    BoardTileBackgroundView::SetThemeColorsLookup([this] { return &theme; });

    auto copies = std::make_shared<framework::ObjectPoolData>();
    copies->objectToPool = [] { return presentation::BoardTileView::BuildTemplate(nullptr); };
    copies->amountToPool = 8;
    engine::GameObject* poolObject = engine::GameObject::Create("BoardTilePool");
    pool = poolObject->AddComponent<GamePoolBehaviour<presentation::BoardTileView>>(copies);
    boardView = BoardView::BuildTemplate()->GetComponent<BoardView>();
}

// A test may end without calling Build, so the board can be null. When there is one, it is shut
// down while its views and tweens still exist. The colour lookup is cleared because it holds a
// pointer to this object.
void BoardWorld::TearDown() {
    if (board)
        board->DeInit();
    board.reset();
    BoardTileBackgroundView::SetThemeColorsLookup({});
    engine::Tweens::KillAll();
    engine::Application::ResetWorld();
}

// The service callbacks capture this object, so it has to outlive the board they are given to.
void BoardWorld::Build(const std::vector<std::string_view>& rows, bool spawning) {
    boardData = MakeBoard(rows, kinds, spawning);
    BoardServices services;
    services.TakeTileView = [this] { return pool->ActivateItem(); };
    services.MakeBackgroundView = [](engine::Transform* parent) {
        engine::GameObject* square = BoardTileBackgroundView::BuildTemplate(nullptr);
        square->transform().SetParent(parent, false);
        return square->GetComponent<BoardTileBackgroundView>();
    };
    services.CellSize = engine::Vec2{presentation::BoardHelper::_defaultTileSize,
                                     presentation::BoardHelper::_defaultTileSize};
    services.IsCoreTutorialComplete = [this] { return coreTutorialComplete; };
    services.EventBus = &bus;
    // Two presets get their own word and all others are logged as "other", so a test can spot an
    // unexpected haptic.
    services.PlayHaptic = [this](app::HapticPreset preset) {
        haptics.push_back(preset == app::HapticPreset::MediumImpact  ? "medium"
                          : preset == app::HapticPreset::LightImpact ? "light"
                                                                     : "other");
    };
    services.PlaySfx = [this](const std::string& name) { sounds.push_back(name); };
    services.Random = &random;
    board = std::make_unique<BoardController>();
    board->Init(std::make_shared<BoardModel>(std::make_shared<BoardModelData>(boardData, services)),
                boardView);
    // The listeners are added before Show, so nothing that completes from then on goes unrecorded.
    board->BoardShiftCompletedEvent.Add(
        [this](BoardController*, const framework::ZEventArgs&) { shiftCompletedAt.push_back(Now()); });
    board->ColorChangeCompletedEvent.Add(
        [this](BoardController*, const framework::ZEventArgs&) { colorChangeCompletedAt.push_back(Now()); });
    board->Show();
}

void BoardWorld::Step() {
    // What happens during the frame happens at its time.
    ++frames;
    engine::Application::Step(1, kFrame);
}

// Rounds up to whole frames; the slack keeps a rounding error from adding one more.
void BoardWorld::Run(double seconds) {
    const double end = Now() + seconds;
    while (Now() < end - 1e-9)
        Step();
}

// Reads the position from the board's data, not from a view. An empty cell gives a default vector,
// so it can't be told from a tile at that same position.
engine::Vec2 BoardWorld::Cell(int column, int row) const {
    const BoardTileData* tile = boardData->CurrentTileDataArray.At(column, row);
    return tile ? tile->Position : engine::Vec2{};
}

}  // namespace boardview
