#pragma once
// A background square behind one board cell, tinted with the dark or the light shade of the derby's
// theme so that the cells alternate like a chessboard. It stands still for the whole derby: on show it
// takes its shade, its scale and its place, and nothing moves it afterwards.
//
// The object template "BoardTileBackgroundView" of the game scene's group holds the view on its root,
// an inner container and, inside it, the square's sprite on the sorting layer under the tiles. The square
// is drawn near-white so that the theme's shade comes through as it is authored.
#include <functional>

#include "engine/assets/AssetRecords.h"
#include "framework/mvc/ZView.h"
#include "presentation/board/background/BoardTileBackgroundModel.h"

class DerbyThemeColorData;

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

class BoardTileBackgroundView final
    : public framework::ZView<BoardTileBackgroundModel, BoardTileBackgroundModelData> {
public:
    static constexpr const char* TemplateName = "BoardTileBackgroundView";

    // Where the shades come from: by default the derby being played. A tool that draws a board outside
    // a derby names its own theme; none puts the default back.
    using ThemeColorsLookup = std::function<const DerbyThemeColorData*()>;
    static void SetThemeColorsLookup(ThemeColorsLookup lookup);
    static const DerbyThemeColorData* CurrentThemeColors();

    // Adds the template to the game scene's group (once).
    static void RegisterTemplate();
    // The template's object tree with the given square; the registered template takes the baked one.
    static engine::GameObject* BuildTemplate(engine::SpritePtr square);

    void SetParts(engine::Transform* content, engine::SpriteRenderer* background) {
        _content = content;
        _srBackground = background;
    }
    engine::Transform* Content() const { return _content; }
    engine::SpriteRenderer* Background() const { return _srBackground; }

    // The cell's reaction to the tile above it blasting: none for now.
    void PlayBlastAnimation() {}

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    engine::Transform* _content = nullptr;
    engine::SpriteRenderer* _srBackground = nullptr;
};
