// Draws an empty board at its place on the play screen, headless into a PNG: the background squares of
// a board of the given size in the shades of one derby theme, over the game scene's backdrop, with the
// baked art of the game scene's group. For looking at the board's geometry and colours before the
// game scene's play screen stands.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/shell/CommandLine.h"
#include "data/config/derby/DerbyThemeConfigData.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Paths.h"
#include "engine/render/AssetSprites.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/data/ZJson.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/board/BoardHelper.h"
#include "presentation/board/BoardLayout.h"
#include "presentation/board/background/BoardTileBackgroundController.h"
#include "services/assets/MainKey.h"

namespace {

constexpr const char* kSquareSprite = "Image_BoardTile_Background_Light";
constexpr const char* kBackdropSprite = "Image_Background_Game";
constexpr const char* kBackingSprite = "Image_Board_Background";
constexpr const char* kDerbyConfig = "/Data/Config/Serializable/DerbyConfig.json";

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

bool ReadTheme(const std::string& environment, DerbyThemeColorData& out, std::string& error) {
    std::string text;
    const std::string path = engine::Paths::ResourcesRoot() + kDerbyConfig;
    if (!engine::Paths::ReadTextFile(path, text)) {
        error = "cannot read " + path;
        return false;
    }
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
    if (auto status = app::CommandLine::Parse(cli, argc, argv, "board-preview"))
        return *status;

    DerbyThemeColorData theme;
    std::string error;
    if (!ReadTheme(environment, theme, error)) {
        std::fprintf(stderr, "board-preview: %s\n", error.c_str());
        return 1;
    }
    engine::DisplayOptions o;
    o.headless = true;
    o.windowWidth = 1080;
    o.windowHeight = 1920;
    o.title = "Stridemix board preview";
    if (!engine::Display::Open(o, &error)) {
        std::fprintf(stderr, "board-preview: %s\n", error.c_str());
        return 1;
    }
    int status = 0;
    {
        engine::AssetStore store(engine::AssetStore::DefaultSettings());
        std::vector<engine::AssetLocation> locations =
            store.LoadResourceLocations(app::MainKey::Game, engine::AssetKind::SpriteAtlas, &error);
        const std::vector<engine::AssetLocation> sprites =
            store.LoadResourceLocations(app::MainKey::Game, engine::AssetKind::Sprite, &error);
        locations.insert(locations.end(), sprites.begin(), sprites.end());
        const auto assets = store.LoadAssets(locations);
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
            // Under everything of the play screen, the board's layers included.
            back->SetSortingLayerName(PresentationConfig::DEFAULT_SORTING_LAYER_NAME);

            BoardTileBackgroundView::SetThemeColorsLookup([&theme] { return &theme; });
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
            backingObject->transform().SetLocalScale(
                {plate.x / backing->size().x, plate.y / backing->size().y, 1});
            auto* backingRenderer = backingObject->AddComponent<engine::SpriteRenderer>();
            backingRenderer->SetSprite(engine::AssetSprites::Get(backing));
            backingRenderer->SetSortingLayerName(PresentationConfig::BOARD_TILE_BACK_SORTING_LAYER_NAME);
            backingRenderer->SetSortingOrder(-1);
            std::vector<std::unique_ptr<BoardTileBackgroundController>> squares;
            for (int c = 0; c < columns; ++c)
                for (int r = 0; r < rows; ++r) {
                    const engine::Vec2 at = presentation::BoardHelper::CalculateCellPosition(
                        cell, c + 1, r + 1, scale, *area, columns, rows);
                    engine::GameObject* go = BoardTileBackgroundView::BuildTemplate(square);
                    go->transform().SetParent(area, false);
                    auto data = std::make_shared<BoardTileBackgroundModelData>(
                        BoardTileIndexData{c, r}, BoardTileBackgroundModelData::IsDarkCell(c, r), at, scale);
                    squares.push_back(std::make_unique<BoardTileBackgroundController>());
                    squares.back()->Init(std::make_shared<BoardTileBackgroundModel>(data),
                                         go->GetComponent<BoardTileBackgroundView>());
                    squares.back()->Show();
                }
            engine::Application::Step(2, 1.0 / 60);
            if (!engine::Display::SaveScreenshot(out, &error)) {
                std::fprintf(stderr, "board-preview: %s\n", error.c_str());
                status = 1;
            } else {
                std::printf(
                    "board-preview: wrote %s (%dx%d, %s theme; cells of %.2f x %.2f units at scale %.4f)\n",
                    out.c_str(), columns, rows, environment.c_str(), cell.x, cell.y, scale.x);
            }
            for (auto& s : squares)
                s->DeInit();
            BoardTileBackgroundView::SetThemeColorsLookup({});
        }
        engine::Application::ResetWorld();
    }
    engine::Display::Close();
    SDL_Quit();
    return status;
}
