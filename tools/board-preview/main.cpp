// Draws a board at its place on the play screen, headless into PNGs: the background squares of a board
// of the given size in the shades of one derby theme, over the game scene's backdrop, with the baked art
// of the game scene's group. For looking at the board's geometry, colours and motion before the game
// scene's play screen stands.
//
// Without --tiles it draws the empty board. With --tiles the board's own controller plays a generated
// board (one bomb, one arrow and one thunder among its plain tiles) dropping in as at a round's start, on
// a stepped clock: --at takes the moments to draw (each to <out>_<milliseconds>ms.png) and --idle-out a
// frame where a special tile is in the middle of its idle bounce. --special-out, once the board has
// settled, blasts its three special tiles' effects over it (the arrow's beam, the bomb's explosion and
// the thunder's bolts to the tiles of its colour), with a vertical beam from a plain tile beside them, and
// draws them twice while they play. With --booster the board settles first, then the booster's overlay
// plays over it on a made-up effect of that booster, and --at takes the moments from the overlay's start
// (each to <out>_<booster>_<milliseconds>ms.png).
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/shell/CommandLine.h"
#include "data/config/board/BoardScriptableConfigDataObject.h"
#include "data/config/derby/DerbyThemeConfigData.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Application.h"
#include "engine/core/FrameStats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Paths.h"
#include "engine/render/AssetSprites.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/EventBusService.h"
#include "framework/core/ZMono.h"
#include "framework/data/EnumCodec.h"
#include "framework/data/ZJson.h"
#include "game/mode/session/RaceBoosterData.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/board/BoardRandom.h"
#include "game/rules/board/BoardTileConfigDataSet.h"
#include "game/rules/board/Match3BoardGenerator.h"
#include "game/rules/match/GameplayBusEvents.h"
#include "game/rules/match/GameplayMatchRecord.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/board/BoardHelper.h"
#include "presentation/board/BoardLayout.h"
#include "presentation/board/background/BoardTileBackgroundController.h"
#include "presentation/board/board/BoardController.h"
#include "presentation/board/boosters/BoosterOverlayServices.h"
#include "presentation/board/boosters/BoosterOverlayTemplates.h"
#include "presentation/board/boosters/GameplayBoosterOverlayController.h"
#include "presentation/board/effects/special/BoardSpecialTileBlastTemplates.h"
#include "presentation/board/effects/special/BoardSpecialTileBlastVFXPlayer.h"
#include "presentation/board/pools/GamePoolBehaviour.h"
#include "presentation/board/tiles/BoardTileView.h"
#include "services/assets/MainKey.h"

namespace {

constexpr const char* kSquareSprite = "Image_BoardTile_Background_Light";
constexpr const char* kBackdropSprite = "Image_Background_Game";
constexpr const char* kBackingSprite = "Image_Board_Background";
// Begins with a slash because ReadTheme appends it straight to ResourcesRoot().
constexpr const char* kDerbyConfig = "/Data/Config/Serializable/DerbyConfig.json";
// Where the booster button of the play screen's progress panel stands, at its top left.
constexpr engine::Vec2 kBoosterButton{-3.95f, 8.33f};

// Looks for a sprite by name among the loose sprites and inside the atlases. The first asset in
// the list that has the name wins; null means none has it, and callers that need the sprite must
// check for that.
engine::SpritePtr FindSprite(const std::vector<engine::AssetPtr>& assets, const std::string& name) {
    for (const engine::AssetPtr& asset : assets) {
        if (auto sprite = std::dynamic_pointer_cast<const engine::SpriteAsset>(asset);
            sprite && sprite->name() == name)
            return sprite;
        if (auto atlas = std::dynamic_pointer_cast<const engine::SpriteAtlasAsset>(asset))
            if (engine::SpritePtr sprite = atlas->GetSprite(name))
                return sprite;
    }
    return nullptr;
}

// Picks the first theme whose EnvironmentType equals the given name exactly, so "day" does not
// find "Day". `out` is filled only on success; each false result sets `error`.
bool ReadTheme(const std::string& environment, DerbyThemeColorData& out, std::string& error) {
    std::string text;
    const std::string path = engine::Paths::ResourcesRoot() + kDerbyConfig;
    if (!engine::Paths::ReadTextFile(path, text)) {
        error = "cannot read " + path;
        return false;
    }
    // The last argument turns parse exceptions off: broken text gives a discarded value, which the
    // next test catches together with a file that lacks the list.
    const framework::Json json = framework::Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.contains("DerbyThemeConfigDataList")) {
        error = path + " holds no derby themes";
        return false;
    }
    for (const framework::Json& theme : json["DerbyThemeConfigDataList"])
        if (theme.value("EnvironmentType", "") == environment) {
            from_json(theme.at("ThemeColorData"), out);
            return true;
        }
    error = "no derby theme for the environment '" + environment + "'";
    return false;
}

// Every tile kind with its baked picture, as the tile-kind files name them.
BoardTileConfigDataSet TileKinds() {
    // Indexed by the value of BoardTileColorType, so the names must stay in that enum's order and
    // there must be at least kBoardTileColorTypeCount of them. A swapped pair would give tiles the
    // picture of another colour.
    static const char* kColors[] = {"Red", "Green", "Blue", "Yellow", "Purple", "Orange"};
    BoardTileConfigDataSet set;
    for (int c = 0; c < kBoardTileColorTypeCount; ++c) {
        const auto color = static_cast<BoardTileColorType>(c);
        const std::string name = kColors[c];
        auto plain = std::make_shared<DefaultBoardTileScriptableConfigData>();
        plain->TileSprite = "Image_BoardTile_Default_" + name + "_Medium";
        // Its ArrowType is left at the default, which has to be the horizontal one; the vertical
        // arrow below sets its own.
        auto horizontal = std::make_shared<ArrowBoardTileScriptableConfigData>();
        horizontal->TileSprite = "Image_BoardTile_Arrow_Horizontal_" + name;
        auto vertical = std::make_shared<ArrowBoardTileScriptableConfigData>();
        vertical->ArrowType = BoardTileArrowType::Vertical;
        vertical->TileSprite = "Image_BoardTile_Arrow_Vertical_" + name;
        auto bomb = std::make_shared<BombBoardTileScriptableConfigData>();
        bomb->TileSprite = "Image_BoardTile_Bomb_" + name;
        auto thunder = std::make_shared<ThunderBoardTileScriptableConfigData>();
        thunder->TileSprite = "Image_BoardTile_Thunder_" + name;
        // One chained assignment gives all five kinds the same colour, so a kind added to this
        // loop has to join it as well as set.Add.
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

// Drops a final .png from the name, then adds the moment in whole milliseconds: "a.png" at 0.5 s
// becomes "a_500ms.png". Adding 0.5 before the cast rounds to the nearest millisecond, so two
// moments closer than that can share a file name, and the later shot then takes the place of the
// earlier.
std::string ShotName(const std::string& out, double seconds) {
    const std::string stem =
        out.size() > 4 && out.substr(out.size() - 4) == ".png" ? out.substr(0, out.size() - 4) : out;
    return stem + "_" + std::to_string(static_cast<int>(seconds * 1000 + 0.5)) + "ms.png";
}

// The derby as the booster overlay sees it: the one board being played.
class PreviewDerby final : public IGameplayDerbyData {
public:
    // Filled in by PlayBoard before the overlay's model receives this object. The other answers
    // are fixed: a round is always running, the race has not ended and there is no booster data of
    // the player's.
    std::shared_ptr<GameplayMatchRecord> match;
    std::shared_ptr<GameplayMatchRecord> CurrentMatchData() const override { return match; }
    std::shared_ptr<IGameplayBoosterData> PlayerBoosterData() const override { return nullptr; }
    bool IsRoundRunning() const override { return true; }
    bool IsGameInPlay() const override { return true; }
    bool IsRaceEnded() const override { return false; }
    framework::ZEvent<>& GameStateChangedEvent() override { return _changed; }

private:
    // Nothing in this class raises it, since the fixed state above never changes; it is there so
    // that listeners have an event to subscribe to.
    framework::ZEvent<> _changed;
};

// An effect of the booster on the settled board, shaped as the board rules shape it.
std::shared_ptr<GameplayBoosterAffectData> PreviewEffect(BoosterType booster, const BoardTileGrid& grid,
                                                         engine::RandomSource& random) {
    const int columns = grid.ColumnCount(), rows = grid.RowCount();
    // Dereferences the result of At without a check, so the cell must be on the board and hold a
    // tile. Arsenal, Storm and TNT test the bounds of their areas before they call it.
    auto tile = [&](int c, int r) -> const BoardTileData& { return *grid.At(c, r); };
    // Builds one Booster group with tile (c, r) as its own tile. The pointers lead to the grid's
    // own tiles, so they are good only as long as the grid keeps those tiles in place.
    auto group = [&](int c, int r, std::vector<const BoardTileData*> tiles, float delay) {
        return MatchGroupData(BlastType::Booster, tile(c, r), tiles, {}, delay, false, booster);
    };
    switch (booster) {
        case BoosterType::Arsenal: {
            // Three areas, the rules' delays i x (0.125 + 2.0 / N).
            const std::pair<int, int> centres[] = {{1, rows - 2}, {columns - 2, rows / 2}, {columns / 2, 1}};
            // The groups keep the three areas apart, each with its own delay, while `hit` gathers
            // the tiles of all three into one affected set.
            std::vector<MatchGroupData> groups;
            BoardTileDataList hit;
            for (int i = 0; i < 3; ++i) {
                auto [c, r] = centres[i];
                std::vector<const BoardTileData*> area;
                // Takes the 3 x 3 cells around the centre and leaves out those beyond the edge. On
                // a 7 x 7 board the centres are (1, 5), (5, 3) and (3, 1); the last two areas
                // share the cell (4, 2), so `hit` lists that tile twice.
                for (int dc = -1; dc <= 1; ++dc)
                    for (int dr = -1; dr <= 1; ++dr)
                        if (c + dc >= 0 && c + dc < columns && r + dr >= 0 && r + dr < rows) {
                            area.push_back(&tile(c + dc, r + dr));
                            hit.push_back(tile(c + dc, r + dr));
                        }
                // i + 1 makes the first area wait too. With three areas the step is 0.125 + 0.667,
                // which gives delays of about 0.79, 1.58 and 2.38.
                groups.push_back(group(c, r, area, static_cast<float>(i + 1) * (0.125f + 2.0f / 3)));
            }
            auto affect = std::make_shared<GameplayBoosterBlastAffectData>(
                GameplayBoosterAffectedDataList{
                    std::make_shared<GameplayBoosterAffectedData>(BoosterAffectedDataType::Normal, hit)},
                std::nullopt, booster);
            affect->SetMatchGroupDataList(std::move(groups));
            return affect;
        }
        case BoosterType::Bomb: {
            // One cell past the middle in both directions: on a 7 x 7 board the centre is (4, 4)
            // and the area covers columns and rows 3 to 5.
            const int c = columns / 2 + 1, r = rows / 2 + 1;
            BoardTileDataList area;
            std::vector<const BoardTileData*> pointers;
            for (int dc = -1; dc <= 1; ++dc)
                for (int dr = -1; dr <= 1; ++dr) {
                    area.push_back(tile(c + dc, r + dr));
                    pointers.push_back(&tile(c + dc, r + dr));
                }
            // The centre tile is handed over as the origin beside the nine affected tiles, which
            // still include it.
            auto affect = std::make_shared<GameplayBoosterBlastAffectData>(
                GameplayBoosterAffectedDataList{std::make_shared<GameplayBoosterAffectedDataWithOrigin>(
                    area, BoardTileDataList{tile(c, r)})},
                std::nullopt, booster);
            affect->SetMatchGroupDataList({group(c, r, pointers, 0)});
            return affect;
        }
        case BoosterType::BuffaloRush: {
            // Two rows, each group with its random delay from 0.05 to 0.3 s.
            GameplayBoosterAffectedDataList sets;
            std::vector<MatchGroupData> groups;
            // On a board of seven rows these are rows 4 and 2. Each row gives one affected set and
            // one group, added in the same order, so the two lists match index by index.
            for (int r : {rows - 3, 2}) {
                BoardTileDataList row;
                std::vector<const BoardTileData*> pointers;
                for (int c = 0; c < columns; ++c) {
                    row.push_back(tile(c, r));
                    pointers.push_back(&tile(c, r));
                }
                sets.push_back(
                    std::make_shared<GameplayBoosterAffectedData>(BoosterAffectedDataType::Normal, row));
                // Drawn from the source that also generated the board, so the delays follow from
                // --seed. The group's own tile is the row's first, in column 0.
                groups.push_back(group(0, r, pointers, random.Range(0.05f, 0.3f)));
            }
            auto affect = std::make_shared<GameplayBoosterBlastAffectData>(sets, std::nullopt, booster);
            affect->SetMatchGroupDataList(std::move(groups));
            return affect;
        }
        case BoosterType::ColorHaze: {
            BoardTileDataList recoloured;
            // The test on c * 7 + r * 3 picks every fifth row of a column, starting one row higher
            // in each next column: rows 0 and 5 in column 0, rows 1 and 6 in column 1. Purple
            // tiles are left out because they already have the target colour.
            for (int c = 0; c < columns; ++c)
                for (int r = 0; r < rows; ++r)
                    if ((c * 7 + r * 3) % 5 == 0 &&
                        grid.At(c, r)->TileColorType() != BoardTileColorType::Purple)
                        recoloured.push_back(tile(c, r));
            // A colour change carries its target colour and gets no match groups. playOverlay
            // tells it from a blast by this type.
            return std::make_shared<GameplayBoosterColorChangeAffectData>(
                GameplayBoosterAffectedDataList{std::make_shared<GameplayBoosterAffectedData>(
                    BoosterAffectedDataType::Normal, recoloured)},
                BoardTileColorType::Purple, booster);
        }
        case BoosterType::DiceKing:
        case BoosterType::Firecrackers: {
            // Scattered tiles, in one Booster group as the rules make them.
            BoardTileDataList hit;
            std::vector<const BoardTileData*> pointers;
            // On a 7 x 7 board these are (1, 1), (5, 2), (3, 3), (2, 5), (6, 6), (0, 4) and (4,
            // 0), seven different cells.
            const std::pair<int, int> cells[] = {{1, 1},
                                                 {columns - 2, 2},
                                                 {columns / 2, rows / 2},
                                                 {2, rows - 2},
                                                 {columns - 1, rows - 1},
                                                 {0, rows / 2 + 1},
                                                 {columns / 2 + 1, 0}};
            for (auto [c, r] : cells) {
                hit.push_back(tile(c, r));
                pointers.push_back(&tile(c, r));
            }
            auto affect = std::make_shared<GameplayBoosterBlastAffectData>(
                GameplayBoosterAffectedDataList{
                    std::make_shared<GameplayBoosterAffectedData>(BoosterAffectedDataType::Normal, hit)},
                std::nullopt, booster);
            // The group's own tile is (1, 1), the first of the cells above, and its delay is 0.
            affect->SetMatchGroupDataList({group(1, 1, pointers, 0)});
            return affect;
        }
        case BoosterType::Duck:
        case BoosterType::FantasyFour: {
            // The duck's one row; the rockets' row and column with their crossing as origin.
            const int r = rows / 2 - 1, c = columns / 2 + 1;
            BoardTileDataList hit;
            std::vector<const BoardTileData*> pointers;
            // The rockets' column is listed first and in full, crossing included.
            if (booster == BoosterType::FantasyFour)
                for (int y = 0; y < rows; ++y) {
                    hit.push_back(tile(c, y));
                    pointers.push_back(&tile(c, y));
                }
            // For the rockets the row leaves out column c, which the column above has already
            // listed; without that the crossing would be hit twice. On a 7 x 7 board they get 7 +
            // 6 = 13 tiles, and the duck gets the 7 of its row.
            for (int x = 0; x < columns; ++x)
                if (booster == BoosterType::Duck || x != c) {
                    hit.push_back(tile(x, r));
                    pointers.push_back(&tile(x, r));
                }
            // Held by the base type because the two boosters make different ones: the duck's set
            // has no origin, the rockets' names the crossing.
            std::shared_ptr<GameplayBoosterAffectedData> set =
                booster == BoosterType::Duck
                    ? std::make_shared<GameplayBoosterAffectedData>(BoosterAffectedDataType::Normal, hit)
                    : std::make_shared<GameplayBoosterAffectedDataWithOrigin>(hit,
                                                                              BoardTileDataList{tile(c, r)});
            auto affect = std::make_shared<GameplayBoosterBlastAffectData>(
                GameplayBoosterAffectedDataList{set}, std::nullopt, booster);
            affect->SetMatchGroupDataList({group(c, r, pointers, 0)});
            return affect;
        }
        case BoosterType::Kraken: {
            // The board's rim, side by side clockwise from the top row, each side ending at the next
            // side's corner as the rules list it.
            GameplayBoosterAffectedDataList sets;
            std::vector<MatchGroupData> groups;
            std::vector<std::vector<std::pair<int, int>>> sides(4);
            // Each side leaves out its last corner, which is the first tile of the next side, so
            // no rim tile comes twice. On a 7 x 7 board the four sides have 6 tiles each, 24
            // together, which is the whole rim.
            for (int x = 0; x <= columns - 2; ++x)
                sides[0].push_back({x, rows - 1});
            for (int y = rows - 1; y >= 1; --y)
                sides[1].push_back({columns - 1, y});
            for (int x = columns - 1; x >= 1; --x)
                sides[2].push_back({x, 0});
            for (int y = 0; y <= rows - 2; ++y)
                sides[3].push_back({0, y});
            for (const auto& side : sides) {
                BoardTileDataList cells;
                std::vector<const BoardTileData*> pointers;
                for (auto [c, r] : side) {
                    cells.push_back(tile(c, r));
                    pointers.push_back(&tile(c, r));
                }
                // The same cells are passed as affected tiles and as origins, so each tile of the
                // side is an origin too.
                sets.push_back(std::make_shared<GameplayBoosterAffectedDataWithOrigin>(cells, cells));
                // The side's first tile stands for its group, and all four groups have a delay of
                // 0.
                groups.push_back(group(side.front().first, side.front().second, pointers, 0));
            }
            auto affect = std::make_shared<GameplayBoosterBlastAffectData>(sets, std::nullopt, booster);
            affect->SetMatchGroupDataList(std::move(groups));
            return affect;
        }
        case BoosterType::Storm:
        case BoosterType::TNT: {
            // The configured areas: 3 x 7 for the storm, 5 x 5 for the TNT, around a tile near the middle.
            const int half = booster == BoosterType::Storm ? 1 : 2,
                      halfUp = booster == BoosterType::Storm ? 3 : 2;
            const int c = columns / 2, r = rows / 2;
            BoardTileDataList area;
            std::vector<const BoardTileData*> pointers;
            // Goes from the top row down and from left to right within a row, so the tiles are
            // listed in that order. Cells beyond the edge are left out: the storm covers 21 tiles
            // on a 7 x 7 board, but 15 on a 5 x 5 one, where its seven rows shrink to five.
            for (int dr = halfUp; dr >= -halfUp; --dr)
                for (int dc = -half; dc <= half; ++dc)
                    if (c + dc >= 0 && c + dc < columns && r + dr >= 0 && r + dr < rows) {
                        area.push_back(tile(c + dc, r + dr));
                        pointers.push_back(&tile(c + dc, r + dr));
                    }
            auto affect = std::make_shared<GameplayBoosterBlastAffectData>(
                GameplayBoosterAffectedDataList{std::make_shared<GameplayBoosterAffectedDataWithOrigin>(
                    area, BoardTileDataList{tile(c, r)})},
                std::nullopt, booster);
            affect->SetMatchGroupDataList({group(c, r, pointers, 0)});
            return affect;
        }
        case BoosterType::Paintball: {
            // Ten tiles spread over the board, not yet of the target colour.
            BoardTileDataList recoloured;
            // Even columns start at row 0 and odd ones at row 1, then go up in steps of three:
            // rows 0, 3 and 6, then 1 and 4 on a 7 x 7 board. With no yellow tile among them,
            // columns 0 to 3 give the ten. Both loops test the size so that the count stops at ten
            // in the middle of a column, and a small board may give fewer.
            for (int c = 0; c < columns && recoloured.size() < 10; ++c)
                for (int r = (c * 3) % 2; r < rows && recoloured.size() < 10; r += 3)
                    if (grid.At(c, r)->TileColorType() != BoardTileColorType::Yellow)
                        recoloured.push_back(tile(c, r));
            return std::make_shared<GameplayBoosterColorChangeAffectData>(
                GameplayBoosterAffectedDataList{std::make_shared<GameplayBoosterAffectedData>(
                    BoosterAffectedDataType::Normal, recoloured)},
                BoardTileColorType::Yellow, booster);
        }
        default:
            // Null tells PlayBoard that there is no effect for this booster; it then prints a
            // message and returns 1.
            return nullptr;
    }
}

// Plays a generated board dropping in through the board's own controller, drawing the moments asked for.
int PlayBoard(const std::vector<engine::AssetPtr>& assets, const engine::SpritePtr& square, int columns,
              int rows, std::uint64_t seed, const std::string& out, std::vector<double> at,
              const std::string& idleOut, const std::string& specialOut, const std::string& booster,
              int framePlays) {
    // The clock moves by this fixed step and not by real time, so what a moment shows does not
    // depend on how fast the machine draws.
    constexpr double kFrame = 1.0 / 60;
    // Seeds the engine's shared random source. The board itself comes from the separate `source`
    // below, which takes the same seed.
    engine::Random::InitState(seed);
    engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
    framework::EventBusService bus;
    bus.Build();
    // The lookup keeps a reference to `assets`, which need not live longer than this call, so it
    // has to be replaced with an empty one before the call ends.
    presentation::BoardTileView::SetSpriteLookup(
        [&assets](const std::string& name) { return FindSprite(assets, name); });
    const BoardTileConfigDataSet kinds = TileKinds();

    // Generated as a derby's board is, every tile waiting to drop in, with a few special tiles in it.
    auto asset = std::make_shared<BoardScriptableConfigDataObject>();
    asset->Id = "board_preview";
    asset->DimensionsData = {columns, rows};
    asset->BoardWillBeCreatedInGame = true;
    asset->SectionMinTileCount = 3;
    // Five colours at 20 make up the 100; orange gets no share.
    asset->TileColorTypePercentage = {{BoardTileColorType::Red, 20},
                                      {BoardTileColorType::Green, 20},
                                      {BoardTileColorType::Blue, 20},
                                      {BoardTileColorType::Yellow, 20},
                                      {BoardTileColorType::Purple, 20}};
    engine::RandomSource source(seed);
    EngineBoardRandomSource range(source);
    // Both of the generator's random inputs are the same range over `source`, so the seed alone
    // decides the board.
    Match3BoardGenerator generator(kinds, {range, range});
    auto board = std::make_shared<BoardData>(asset, true, generator);
    // A reference to the board's own tiles, so it shows them as they are after the drop and after
    // the changes that `make` does.
    const BoardTileGrid& grid = board->CurrentTileDataArray;
    std::vector<BoardTileData*> special;
    // Replaces a tile's kind with a special one of the same colour, which leaves the generated
    // layout of colours as it was. The tile's pointer is kept in `special`, from which the blasts
    // and the idle shot later find their tiles. A cell without a tile is passed over.
    auto make = [&](int c, int r, auto kind) {
        if (BoardTileData* tile = grid.At(c, r)) {
            tile->SetConfigData(kind(tile->TileColorType()));
            special.push_back(tile);
        }
    };
    // On a 7 x 7 board the bomb goes to (1, 1), the horizontal arrow to (3, 3) and the thunder to
    // (5, 5).
    make(1, 1, [&](BoardTileColorType color) { return kinds.GetBombTileConfigData(color); });
    make(columns / 2, rows / 2, [&](BoardTileColorType color) {
        return kinds.GetArrowTileConfigData(color, BoardTileArrowType::Horizontal);
    });
    make(columns - 2, rows - 2,
         [&](BoardTileColorType color) { return kinds.GetThunderTileConfigData(color); });

    auto copies = std::make_shared<framework::ObjectPoolData>();
    const engine::SpritePtr tileSprite = FindSprite(assets, "Image_BoardTile_Default_Red_Medium");
    copies->objectToPool = [tileSprite] { return presentation::BoardTileView::BuildTemplate(tileSprite); };
    // One view for each cell, 49 on a 7 x 7 board.
    copies->amountToPool = columns * rows;
    auto* pool = engine::GameObject::Create("BoardTilePool")
                     ->AddComponent<GamePoolBehaviour<presentation::BoardTileView>>(copies);

    BoardServices services;
    services.TakeTileView = [pool] { return pool->ActivateItem(); };
    services.MakeBackgroundView = [square](engine::Transform* parent) {
        engine::GameObject* go = BoardTileBackgroundView::BuildTemplate(square);
        go->transform().SetParent(parent, false);
        return go->GetComponent<BoardTileBackgroundView>();
    };
    // Measured on the same square sprite that main uses for the backing, so the board's cells and
    // the plate under them agree in size.
    services.CellSize = square->size();
    services.IsCoreTutorialComplete = [] { return true; };
    services.EventBus = &bus;
    // Haptics and sounds get empty functions instead of being left unset, so the board can call
    // them as it does in play and nothing happens.
    services.PlayHaptic = [](app::HapticPreset) {};
    services.PlaySfx = [](const std::string&) {};
    BoardController controller;
    BoardView* boardView = BoardView::BuildTemplate()->GetComponent<BoardView>();
    controller.Init(std::make_shared<BoardModel>(std::make_shared<BoardModelData>(board, services)),
                    boardView);
    // Turned true by the board's event in the middle of a Step. The booster, the blasts and the
    // idle shot wait for it.
    bool settled = false;
    // Subscribed before the state change below starts the drop, so that the end of the drop cannot
    // be missed.
    controller.BoardShiftCompletedEvent.Add(
        [&settled](BoardController*, const framework::ZEventArgs&) { settled = true; });
    controller.Show();
    controller.MatchStateChanged(MatchState::InitialBoardShift);

    int status = 0;
    // A file that cannot be written sets the status to 1 but does not stop the run, so the
    // remaining moments are still drawn.
    auto shoot = [&status](const std::string& file, const std::string& what) {
        std::string error;
        if (!engine::Display::SaveScreenshot(file, &error)) {
            std::fprintf(stderr, "board-preview: %s\n", error.c_str());
            status = 1;
        } else {
            std::printf("board-preview: wrote %s (%s)\n", file.c_str(), what.c_str());
        }
    };
    // The clock only runs forward, so the moments must come in rising order; `at.back()` is also
    // taken as the latest one further down. The list is this function's own copy.
    std::sort(at.begin(), at.end());
    if (!booster.empty()) {
        // An unknown name gives an empty result here. It is turned down further on, where the
        // effect is made; until then Bomb takes its place so that the overlay can be set up.
        const auto type = framework::EnumCodec::FromName<BoosterType>(booster);
        // Waits at most 600 frames, 10 s of stepped time, and then goes on whether or not the
        // board has settled.
        for (int i = 0; i < 600 && !settled; ++i)
            engine::Application::Step(1, kFrame);
        BoosterOverlayServices hooks;
        hooks.GetSprite = [&assets](const std::string& name) {
            return engine::AssetSprites::Get(FindSprite(assets, name));
        };
        hooks.PlaySfx = [](const std::string&) {};
        hooks.PlayHaptic = hooks.PlayAdvancedHaptic = [](app::HapticPreset) {};
        hooks.ShakeCamera = [](float) {};
        // Declared before the overlay's controller and therefore destroyed after it, so the scope
        // of these hooks outlasts the controller that needs them.
        BoosterOverlayServices::Scope scope(hooks);
        BoosterOverlayTemplates::Register();
        auto derby = std::make_shared<PreviewDerby>();
        derby->match = std::make_shared<GameplayMatchRecord>(board, nullptr);
        engine::GameObject* hostObject = GameplayBoosterOverlayView::BuildTemplate();
        GameplayBoosterOverlayController host;
        host.Init(
            std::make_shared<GameplayBoosterOverlayModel>(std::make_shared<GameplayBoosterOverlayModelData>(
                derby, std::make_shared<RaceBoosterData>(type ? *type : BoosterType::Bomb, 0, nullptr),
                kBoosterButton, &bus)),
            hostObject->GetComponent<GameplayBoosterOverlayView>());
        host.Show();
        // Made after the wait, from the tiles as they lie now. It is null both for an unknown name
        // and for a booster PreviewEffect has no case for.
        auto affect = type ? PreviewEffect(*type, board->CurrentTileDataArray, source) : nullptr;
        if (!affect) {
            std::fprintf(stderr, "board-preview: no overlay to preview for '%s'\n", booster.c_str());
            // The overlay was initialised last and is shut down first, with the board after it;
            // the other ends of this branch keep the same order.
            host.DeInit();
            controller.DeInit();
            return 1;
        }
        // The board gets the effect before the event is raised, so a listener can already find it
        // there. The same effect is used again for each play of --frame-stats.
        auto playOverlay = [&] {
            board->UpdateBoosterAffectData(affect);
            // The two kinds of effect travel in different events. PreviewEffect makes either a
            // colour change or a blast, so whatever fails this cast is a blast.
            if (auto change = std::dynamic_pointer_cast<GameplayBoosterColorChangeAffectData>(affect))
                bus.Raise(BoosterColorChangeGameplayActionEvent{change});
            else
                bus.Raise(BoosterBlastGameplayActionEvent{
                    std::dynamic_pointer_cast<GameplayBoosterBlastAffectData>(affect)});
        };
        // Takes the place of the drawn moments: this branch returns before --at is looked at and
        // writes no file.
        if (framePlays > 0) {
            // Each frame's own work while the overlay plays over the board: update, draw and present,
            // as the game's --frame-stats counts it; the overlay's 2.5 s and the half second after it.
            // (A booster without a drawn overlay measures the settled board alone.)
            engine::FrameStats times;
            // Performance-counter ticks in a second, needed to turn tick differences into
            // milliseconds.
            const Uint64 frequency = SDL_GetPerformanceFrequency();
            // The first play is not counted: it uploads the overlay's textures.
            for (int play = 0; play <= framePlays; ++play) {
                playOverlay();
                // 180 frames of 1/60 s are 3 s, the overlay's 2.5 s and the half second together.
                // The board and the overlay are not set up again between plays.
                for (int frame = 0; frame < 180; ++frame) {
                    const Uint64 begin = SDL_GetPerformanceCounter();
                    engine::Application::Step(1, kFrame);
                    engine::Display::Present();
                    // Ticks times 1000 over the frequency gives milliseconds: 83,000 ticks at
                    // 10,000,000 a second are 8.3 ms. Play 0 is the uncounted one, so
                    // --frame-stats 5 plays the overlay six times and records 5 x 180 = 900
                    // frames.
                    if (play > 0)
                        times.Add(static_cast<double>(SDL_GetPerformanceCounter() - begin) * 1000.0 /
                                  static_cast<double>(frequency));
                }
            }
            std::printf("frame-stats: %s overlay, %d plays: %s\n", booster.c_str(), framePlays,
                        times.Summary().c_str());
            host.DeInit();
            controller.DeInit();
            presentation::BoardTileView::SetSpriteLookup({});
            return status;
        }
        playOverlay();
        // Starts again from zero, so the moments count from the overlay's start and not from the
        // drop.
        double t = 0;
        for (double moment : at) {
            // t is a sum of rounded steps and can end a hair below the moment it should reach;
            // without the tolerance that would cost one frame more. Moment 0 is drawn without a
            // step, and a moment between two frames on the later one: 0.51 s is reached after 31
            // frames, at about 0.517 s.
            while (t < moment - 1e-9) {
                engine::Application::Step(1, kFrame);
                t += kFrame;
            }
            shoot(ShotName(out + "_" + booster, moment),
                  booster + " overlay at t = " + std::to_string(moment) + " s");
        }
        host.DeInit();
        controller.DeInit();
        presentation::BoardTileView::SetSpriteLookup({});
        return status;
    }
    double now = 0;
    // Index of the next moment in the sorted list; everything before it has been drawn.
    std::size_t next = 0;
    // The special tiles' blasts: made from their templates over the settled board, with no sound or
    // haptic, each shown after its delay as in a blast.
    std::unique_ptr<presentation::BoardSpecialTileBlastVFXPlayer> blasts;
    // `blasts` stays null without --special-out, and the loop below takes that as the sign to play
    // none.
    if (!specialOut.empty()) {
        presentation::BoardSpecialTileBlastTemplates::SetSpriteLookup(
            [&assets](const std::string& name) { return FindSprite(assets, name); });
        presentation::BoardSpecialTileBlastTemplates::Register();
        auto quiet = std::make_shared<presentation::BoardSpecialTileBlastServices>();
        // Looks the effect's template up under the game scene's key and gives null when there is
        // none of that name.
        quiet->Instantiate = [](const std::string& name) -> engine::GameObject* {
            auto found = engine::ObjectTemplates::Find(app::MainKey::Game, name);
            return found ? found->Instantiate() : nullptr;
        };
        quiet->PlaySfx = [](const std::string&) {};
        quiet->PlayHaptic = quiet->PlayAdvancedHaptic = [](app::HapticPreset) {};
        quiet->CameraShake = [](float) {};
        // The effects hang under the board view's own parent for them, because playBlasts places
        // them by the tiles' positions on the board.
        blasts = std::make_unique<presentation::BoardSpecialTileBlastVFXPlayer>(
            boardView->TransformBoardTilesVFXItemParent(), [] { return nullptr; }, quiet);
    }
    // Negative until the blasts have started, then the moment on this clock at which they did. A
    // real start is always above 0, since `now` has moved at least one frame by then.
    double blastAt = -1;
    // The moments after the blast to draw: the beam and the explosion spreading with the bolts just lit,
    // then all three dying down.
    constexpr float kBoltFlight = 0.35f;
    // About 0.47 s and 0.65 s after the blasts start, or 0.12 s and 0.3 s after the beams and the
    // explosion, which wait for kBoltFlight.
    const double kSpecialShots[] = {kBoltFlight + 0.12, kBoltFlight + 0.3};
    // 2 means both shots are done. Starting there without --special-out lets the loop's condition
    // and the check after it treat them as finished.
    std::size_t specialShot = specialOut.empty() ? 2 : 0;
    auto playBlasts = [&] {
        // A vertical beam too, from a plain tile near the bottom right, to show the beam turned.
        if (const BoardTileData* plain = grid.At(columns - 2, 1); plain && !plain->IsSpecial())
            blasts->PlayArrowSpecialTileBlastVFX({plain->Position.x, plain->Position.y, 0},
                                                 BoardTileArrowType::Vertical, plain->TileColorType(),
                                                 kBoltFlight);
        for (BoardTileData* tile : special) {
            const engine::Vec3 at{tile->Position.x, tile->Position.y, 0};
            switch (tile->TileType()) {
                case BoardTileType::Arrow:
                    // The direction can be fixed because the one arrow placed above is horizontal.
                    // The beam waits for kBoltFlight, as the bomb's explosion does, while the
                    // thunder starts at once, so its bolts have that time to fly.
                    blasts->PlayArrowSpecialTileBlastVFX(at, BoardTileArrowType::Horizontal,
                                                         tile->TileColorType(), kBoltFlight);
                    break;
                case BoardTileType::Bomb:
                    blasts->PlayBombSpecialTileBlastVFX(*tile, kBoltFlight);
                    break;
                case BoardTileType::Thunder: {
                    // Gathers at most five plain tiles of the thunder's colour, column by column
                    // from the left. The thunder tile itself and other special tiles are left out,
                    // and with no such tile on the board the list stays empty.
                    std::vector<engine::Vec2> struck;
                    for (int c = 0; c < columns; ++c)
                        for (int r = 0; r < rows; ++r)
                            if (const BoardTileData* other = grid.At(c, r);
                                other && other != tile && other->TileColorType() == tile->TileColorType() &&
                                !other->IsSpecial() && struck.size() < 5)
                                struck.push_back(other->Position);
                    // Shown first: its bolts light as the others start.
                    blasts->PlayThunderSpecialTileBlastVFX(*tile, BlastTileThunderVFXData(struck), 0);
                    break;
                }
                default:
                    break;
            }
        }
    };
    // Long enough for the drop and for every special tile's first idle bounce (3 to 7 s in).
    const double end = std::max(
        {at.empty() ? 0.0 : at.back(), idleOut.empty() ? 0.0 : 8.0, specialOut.empty() ? 0.0 : 10.0});
    // True from the start when no idle shot was asked for, so it does not keep the loop running.
    bool idleShot = idleOut.empty();
    // Runs until everything asked for is drawn or the time is up. With --at 0.5 alone it stops
    // after 30 frames; with nothing to draw it does not run at all. The tolerance lets a lone
    // moment 0 in, which is drawn after the first step here, since the clock moves before the
    // test.
    while (now < end + 1e-9 && (next < at.size() || !idleShot || specialShot < 2)) {
        engine::Application::Step(1, kFrame);
        now += kFrame;
        // A loop and not a single test, because one frame can reach several moments: 0.505 and
        // 0.51 are both drawn on frame 31.
        for (; next < at.size() && at[next] <= now + 1e-9; ++next)
            shoot(ShotName(out, at[next]),
                  "t = " + std::to_string(at[next]) + " s" + (settled ? ", settled" : ", dropping in"));
        // Happens once, on the first frame that finds the board settled. It comes before the test
        // for the shots because those count from blastAt.
        if (blasts && settled && blastAt < 0) {
            playBlasts();
            blastAt = now;
        }
        // The index is tested before the array is read, as specialShot ends at 2, one past the
        // last entry. The first shot falls on the 29th frame after the start and the second on the
        // 39th.
        if (blastAt >= 0 && specialShot < 2 && now >= blastAt + kSpecialShots[specialShot] - 1e-9) {
            const std::string stem =
                specialOut.size() > 4 && specialOut.substr(specialOut.size() - 4) == ".png"
                    ? specialOut.substr(0, specialOut.size() - 4)
                    : specialOut;
            // The cast cuts the fraction off, and 0.35f lies slightly below 0.35, so the two names
            // end in _469ms.png and _649ms.png.
            shoot(stem + "_" + std::to_string(static_cast<int>(kSpecialShots[specialShot] * 1000)) + "ms.png",
                  "special-tile blasts " + std::to_string(kSpecialShots[specialShot]) + " s in");
            ++specialShot;
        }
        // Waits for the board to settle, so that a tile stretched by the drop is not taken for one
        // in its idle bounce.
        if (!idleShot && settled) {
            for (BoardTileData* tile : special) {
                // Both the controller and its view may be missing for a tile, so each is checked
                // before it is used.
                BoardTileController* shown = controller.FindTileController(*tile);
                presentation::BoardTileView* view = shown ? shown->ShownView() : nullptr;
                // Caught near the deepest squash of its bounce.
                if (view && std::abs(view->Content()->localScale().x - 1) > 0.3f) {
                    shoot(idleOut, std::string(ToString(tile->TileType())) +
                                       " tile idling at t = " + std::to_string(now) + " s");
                    // One picture is enough: the first special tile seen in a deep squash ends the
                    // search, and the break keeps a second one in the same frame from overwriting
                    // the file.
                    idleShot = true;
                    break;
                }
            }
        }
    }
    // Shots still missing after the loop make the run fail, even though the other files have been
    // written.
    if (!idleShot) {
        std::fprintf(stderr, "board-preview: no special tile bounced within %.1f s\n", end);
        status = 1;
    }
    if (specialShot < 2) {
        std::fprintf(stderr, "board-preview: the board did not settle within %.1f s\n", end);
        status = 1;
    }
    // The board is shut down while the lookups still work. After that they are emptied, because
    // they refer to `assets`, which may not outlive this call.
    controller.DeInit();
    presentation::BoardSpecialTileBlastTemplates::SetSpriteLookup({});
    presentation::BoardTileView::SetSpriteLookup({});
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Draws an empty board at its place on the play screen into a PNG."};
    std::string out = "board_preview.png";
    int columns = 7;
    int rows = 7;
    std::string environment = "Day";
    cli.add_option("--out", out, "PNG to write")->check(app::CommandLine::NotEmpty());
    cli.add_option("--columns", columns, "Columns of the board")->check(app::CommandLine::Number(1, 12));
    cli.add_option("--rows", rows, "Rows of the board")->check(app::CommandLine::Number(1, 12));
    cli.add_option("--theme", environment, "The derby theme's environment: Day, Sand, Dawn or Night");
    // The options described as "With --tiles" are accepted without it too, but the branch that
    // draws the empty board reads none of them.
    bool tiles = false;
    std::vector<double> at;
    std::string idleOut;
    std::uint64_t seed = 1;
    cli.add_flag("--tiles", tiles, "Play a generated board dropping in, with its tiles");
    // Takes several moments in one go, in any order, since PlayBoard sorts them.
    cli.add_option("--at", at, "With --tiles: seconds after the drop starts at which to draw")
        ->check(CLI::Range(0.0, 30.0));
    cli.add_option("--idle-out", idleOut,
                   "With --tiles: PNG of a special tile in the middle of its idle bounce");
    cli.add_option("--seed", seed, "With --tiles: the seed of the board and its motion");
    std::string specialOut;
    cli.add_option(
        "--special-out", specialOut,
        "With --tiles: PNGs of the special tiles' blasts over the settled board (<stem>_<ms>ms.png)");
    std::string booster;
    cli.add_option("--booster", booster,
                   "With --tiles: once the board has settled, play this booster's overlay (Arsenal, Bomb, "
                   "BuffaloRush, ColorHaze, DiceKing, Duck, FantasyFour, Firecrackers, Kraken, Paintball, "
                   "Storm, TNT); --at counts from its start");
    int framePlays = 0;
    cli.add_option("--frame-stats", framePlays,
                   "With --booster: instead of drawing moments, play the overlay this many times over the "
                   "settled board and print each frame's time (update, draw and present)")
        ->check(CLI::Range(1, 1000));
    std::string window = "1080x1920";
    cli.add_option("--window", window, "The window's size, WIDTHxHEIGHT (540x960 for frame times)");
    if (auto status = app::CommandLine::Parse(cli, argc, argv, "board-preview"))
        return *status;
    int windowWidth = 0, windowHeight = 0;
    // The count of values read comes first: "540" alone gives 1 and is turned down before the
    // sizes matter. Width must lie between 90 and 4096, height between 160 and 4096. A wrong size
    // exits with 2, while failures after this point exit with 1.
    if (std::sscanf(window.c_str(), "%dx%d", &windowWidth, &windowHeight) != 2 || windowWidth < 90 ||
        windowHeight < 160 || windowWidth > 4096 || windowHeight > 4096) {
        std::fprintf(stderr, "board-preview: --window wants WIDTHxHEIGHT, such as 540x960\n");
        return 2;
    }

    // Lives outside the block below because the background views are given a pointer to it. It is
    // read before the display opens, so a mistyped environment fails early.
    DerbyThemeColorData theme;
    std::string error;
    if (!ReadTheme(environment, theme, error)) {
        std::fprintf(stderr, "board-preview: %s\n", error.c_str());
        return 1;
    }
    engine::DisplayOptions o;
    o.headless = true;
    o.windowWidth = windowWidth;
    o.windowHeight = windowHeight;
    o.title = "Stridemix board preview";
    if (!engine::Display::Open(o, &error)) {
        std::fprintf(stderr, "board-preview: %s\n", error.c_str());
        return 1;
    }
    int status = 0;
    {
        // The block ends the store, the loaded assets and the sprite pointers before the display
        // is closed and SDL is shut down.
        engine::AssetStore store(engine::AssetStore::DefaultSettings());
        std::vector<engine::AssetLocation> locations =
            store.LoadResourceLocations(app::MainKey::Game, engine::AssetKind::SpriteAtlas, &error);
        const std::vector<engine::AssetLocation> sprites =
            store.LoadResourceLocations(app::MainKey::Game, engine::AssetKind::Sprite, &error);
        // Joins atlases and loose sprites into one load, because FindSprite looks into both kinds.
        locations.insert(locations.end(), sprites.begin(), sprites.end());
        const auto assets = store.LoadAssets(locations);
        // When nothing could be loaded all three stay null, so the check below covers a failed
        // load as well as a missing sprite.
        const engine::SpritePtr square = assets ? FindSprite(*assets, kSquareSprite) : nullptr;
        const engine::SpritePtr backdrop = assets ? FindSprite(*assets, kBackdropSprite) : nullptr;
        const engine::SpritePtr backing = assets ? FindSprite(*assets, kBackingSprite) : nullptr;
        if (!square || !backdrop || !backing) {
            std::fprintf(stderr,
                         "board-preview: the game scene's group lacks %s, %s or %s (bake the assets first)\n",
                         kSquareSprite, kBackdropSprite, kBackingSprite);
            status = 1;
        } else {
            engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
            cameraObject->SetTag("MainCamera");
            cameraObject->transform().SetPosition({0, 0, -10});
            auto* camera = cameraObject->AddComponent<engine::Camera>();
            camera->SetOrthographicSize(9.6f);
            camera->clearFlags = engine::CameraClearFlags::SolidColor;
            auto* back = engine::GameObject::Create("Backdrop")->AddComponent<engine::SpriteRenderer>();
            back->SetSprite(engine::AssetSprites::Get(backdrop));
            // Tinted with the theme's base colour, as the game scene's background layer is.
            if (engine::Color base; engine::Color::TryParseHex(theme.BaseColorCode, base))
                back->SetColor(base);
            // Under everything of the play screen, the board's layers included.
            back->SetSortingLayerName(PresentationConfig::DEFAULT_SORTING_LAYER_NAME);

            // Set before any background view is built, in either mode, and emptied again at the
            // end of this branch because it refers to `theme`.
            BoardTileBackgroundView::SetThemeColorsLookup([&theme] { return &theme; });
            // Stands at the board's place and scale on the play screen. The backing, and without
            // --tiles the squares too, are its children, so they are sized and placed in its own
            // units.
            engine::Transform* area = &engine::GameObject::Create("BoardTilesParent")->transform();
            area->SetPosition(BoardLayout::kBoardAreaPosition);
            area->SetLocalScale({BoardLayout::kBoardAreaScale, BoardLayout::kBoardAreaScale, 1});
            // The squares as the board lays them out: one cell rule for scale and place, measured on the
            // square's own sprite.
            const engine::Vec2 cell = square->size();
            const engine::Vec3 scale = presentation::BoardHelper::CalculateCellScale(cell, columns, rows);
            // The board's backing, as large as the board background the cells need, just under them.
            const engine::Vec2 plate =
                presentation::BoardHelper::GetBoardBackgroundSize(scale, columns, rows);
            engine::GameObject* backingObject = engine::GameObject::Create("BoardBackground", area);
            // Wanted size over the sprite's own size, for each axis: a plate 6 units wide made
            // from a sprite 3 units wide would get a scale of 2.
            backingObject->transform().SetLocalScale(
                {plate.x / backing->size().x, plate.y / backing->size().y, 1});
            auto* backingRenderer = backingObject->AddComponent<engine::SpriteRenderer>();
            backingRenderer->SetSprite(engine::AssetSprites::Get(backing));
            backingRenderer->SetSortingLayerName(PresentationConfig::BOARD_TILE_BACK_SORTING_LAYER_NAME);
            backingRenderer->SetSortingOrder(-1);
            if (!tiles) {
                // Keeps the controllers until the picture is taken and DeInit has been called on
                // each of them.
                std::vector<std::unique_ptr<BoardTileBackgroundController>> squares;
                for (int c = 0; c < columns; ++c)
                    for (int r = 0; r < rows; ++r) {
                        // CalculateCellPosition is given columns and rows counted from 1, while
                        // the index data and IsDarkCell below take them from 0: the cell (0, 0)
                        // asks for the position of (1, 1).
                        const engine::Vec2 at = presentation::BoardHelper::CalculateCellPosition(
                            cell, c + 1, r + 1, scale, *area, columns, rows);
                        engine::GameObject* go = BoardTileBackgroundView::BuildTemplate(square);
                        go->transform().SetParent(area, false);
                        auto data = std::make_shared<BoardTileBackgroundModelData>(
                            BoardTileIndexData{c, r}, BoardTileBackgroundModelData::IsDarkCell(c, r), at,
                            scale);
                        squares.push_back(std::make_unique<BoardTileBackgroundController>());
                        squares.back()->Init(std::make_shared<BoardTileBackgroundModel>(data),
                                             go->GetComponent<BoardTileBackgroundView>());
                        squares.back()->Show();
                    }
                // Runs two frames first, so that the squares just shown have been through an
                // update before the picture is saved.
                engine::Application::Step(2, 1.0 / 60);
                if (!engine::Display::SaveScreenshot(out, &error)) {
                    std::fprintf(stderr, "board-preview: %s\n", error.c_str());
                    status = 1;
                } else {
                    std::printf(
                        "board-preview: wrote %s (%dx%d, %s theme; cells of %.2f x %.2f units at scale "
                        "%.4f)\n",
                        out.c_str(), columns, rows, environment.c_str(), cell.x, cell.y, scale.x);
                }
                for (auto& s : squares)
                    s->DeInit();
            } else {
                // The conditional yields a temporary copy of the list that lasts just until
                // PlayBoard returns, which is why PlayBoard has to empty the lookups that refer to
                // it. `assets` is set here in any case, since the square was found in it.
                status = PlayBoard(assets ? *assets : std::vector<engine::AssetPtr>{}, square, columns, rows,
                                   seed, out, at, idleOut, specialOut, booster, framePlays);
            }
            BoardTileBackgroundView::SetThemeColorsLookup({});
        }
        // Clears the world's objects, among them the ones PlayBoard created and left, while the
        // store and the display still exist.
        engine::Application::ResetWorld();
    }
    // The display closes before SDL shuts down, as it depends on SDL.
    engine::Display::Close();
    SDL_Quit();
    return status;
}
