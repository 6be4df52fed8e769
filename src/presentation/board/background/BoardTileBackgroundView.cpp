/*
 * Draws one background square of the board and builds the object template it is made from.
 * RegisterTemplate stores a builder under the game scene's key; the builder makes the object tree
 * and hands the view its parts. On each show the view then takes shade, scale and position from
 * its model, with the colours coming from a lookup shared by all squares or, when none is set,
 * from the derby in play.
 */
#include "presentation/board/background/BoardTileBackgroundView.h"

#include <string>
#include <utility>

#include "data/config/derby/DerbyConfigData.h"
#include "data/config/derby/DerbyThemeConfigData.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AssetSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/ZExtensions.h"
#include "game/mode/manager/GameManagerContainer.h"
#include "managers/presentation/PresentationConfig.h"
#include "services/assets/MainKey.h"
#include "services/assets/SpriteResourceProvider.h"

namespace {

// ---- The template's layout
constexpr const char* kContentName = "Content";
constexpr const char* kBackgroundName = "Background";
// The square sits on the layer under the tiles, at its base.
constexpr int kBackgroundSortingOrder = 0;

// Returns an address inside the derby's config, or null when a link on the way there is missing.
// The caller does not own it and should use it at once instead of keeping it.
const DerbyThemeColorData* DerbyInPlayThemeColors() {
    GameManagerContainer* container = GameManagerContainer::Instance();
    NormalModeManager* manager = container ? container->NormalMode() : nullptr;
    const NormalModeDataPtr& derby = manager ? manager->NormalModeData() : NormalModeDataPtr{};
    if (!derby || !derby->DerbyConfigData || !derby->DerbyConfigData->DerbyThemeConfigData)
        return nullptr;
    return &derby->DerbyConfigData->DerbyThemeConfigData->ThemeColorData;
}

BoardTileBackgroundView::ThemeColorsLookup& ThemeLookup() {
    static BoardTileBackgroundView::ThemeColorsLookup lookup;
    return lookup;
}

}  // namespace

// Replaces the source of colours for all squares; an empty function brings back the derby in play.
// Squares already on show keep their shade until they are shown again.
void BoardTileBackgroundView::SetThemeColorsLookup(ThemeColorsLookup lookup) {
    ThemeLookup() = std::move(lookup);
}

const DerbyThemeColorData* BoardTileBackgroundView::CurrentThemeColors() {
    return ThemeLookup() ? ThemeLookup()() : DerbyInPlayThemeColors();
}

void BoardTileBackgroundView::OnShow() {
    const BoardTileBackgroundModel* model = _model.get();
    if (!model)
        return;
    // A missing renderer or theme only costs the shade; the square is still scaled and placed
    // below.
    if (_srBackground) {
        if (const DerbyThemeColorData* colors = CurrentThemeColors())
            framework::ZExtensions::SetColor(*_srBackground, model->IsDark()
                                                                 ? colors->TileBackgroundDarkColorCode
                                                                 : colors->TileBackgroundLightColorCode);
        else
            engine::Console::Warning("BoardTileBackgroundView: no derby theme to take the cell's shade from");
    }
    transform().SetLocalScale(model->Scale());
    // Scale and rotation are reset on each show, so a pose left over from earlier does not carry
    // into the next one.
    if (_content) {
        _content->SetLocalScale({1, 1, 1});
        _content->SetLocalRotation(engine::Quat::Identity());
    }
    transform().SetLocalRotation(engine::Quat::Identity());
    const engine::Vec2 p = model->Position();
    // The position is set in world space because the model holds it that way, while the scale
    // above is local and still multiplied by the parent's.
    transform().SetPosition({p.x, p.y, 0});
}

engine::GameObject* BoardTileBackgroundView::BuildTemplate(engine::SpritePtr square) {
    engine::GameObject* root = engine::GameObject::Create(TemplateName);
    engine::GameObject* content = engine::GameObject::Create(kContentName, &root->transform());
    engine::GameObject* background = engine::GameObject::Create(kBackgroundName, &content->transform());
    auto* renderer = background->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::AssetSprites::Get(square));
    renderer->SetSortingLayerName(PresentationConfig::BOARD_TILE_BACK_SORTING_LAYER_NAME);
    renderer->SetSortingOrder(kBackgroundSortingOrder);
    // The view gets its parts here, after both exist; OnShow skips whichever of them is not set.
    root->AddComponent<BoardTileBackgroundView>()->SetParts(&content->transform(), renderer);
    return root;
}

void BoardTileBackgroundView::RegisterTemplate() {
    // Makes repeated calls harmless: the first registration stays in place.
    if (engine::ObjectTemplates::Find(app::MainKey::Game, TemplateName))
        return;
    engine::ObjectTemplates::Register(app::MainKey::Game, TemplateName, [] {
        // The sprite is fetched whenever the builder runs and is not captured at registration.
        return BuildTemplate(app::SpriteResourceProvider::GetBoardTileBackgroundSprite(false));
    });
}
