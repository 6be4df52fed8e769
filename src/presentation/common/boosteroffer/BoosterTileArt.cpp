/*
 * Builds a three-layer booster tile and paints it for a booster type. Build makes the layers from
 * back to front without a booster's look, and Paint can then be called again and again, as it only
 * swaps sprites and the background colour. The icon depends on the type alone, while the frame and
 * the background follow the rank.
 */
#include "presentation/common/boosteroffer/BoosterTileArt.h"

#include "data/config/StarRank.h"
#include "data/config/booster/BoosterConfigData.h"
#include "data/save/booster/BoosterItemData.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "managers/booster/BoosterManager.h"
#include "managers/core/AppManagerContainer.h"
#include "presentation/common/KitFactory.h"
#include "presentation/lobby/booster/BoosterCardArt.h"
#include "services/assets/ColorProvider.h"
#include "services/assets/SpriteResourceProvider.h"

BoosterTileArt BoosterTileArt::Build(engine::Transform* parent, const char* name, engine::Vec2 pos,
                                     float size) {
    using presentation::KitFactory;
    BoosterTileArt art;
    engine::RectTransform* tile = KitFactory::Node(name, parent, pos, {size, size});
    // The layers scale with the tile: at size 340 the background is 299.2 wide, 20.4 short of the
    // frame's edge on each side, and the icon is inset by 54.4, leaving 231.2.
    auto* bg = KitFactory::Node("ImgBoosterItemBg", tile, {0, 0}, {size * 0.88f, size * 0.88f})
                   ->gameObject()
                   .AddComponent<engine::Image>();
    bg->SetSprite(boostercardart::Kit().Sprite("Image_White"));
    bg->raycastTarget = false;
    art.Background = bg;
    art.Frame = boostercardart::Picture(KitFactory::Stretch("ImgBoosterItemFrame", tile), nullptr);
    art.Icon = boostercardart::Picture(KitFactory::Stretch("ImgBoosterItem", tile, size * 0.16f), nullptr);
    return art;
}

void BoosterTileArt::Paint(BoosterType type) const {
    // Bronze stays when there is no booster manager or no item of this type with rank data. A
    // matching item that lacks that data is passed over and the search goes on.
    StarRank rank = StarRank::Bronze;
    AppManagerContainer* managers = AppManagerContainer::Instance();
    if (BoosterManager* boosters = managers ? managers->Booster() : nullptr)
        for (const auto& item : boosters->BoosterItemDataList())
            if (item && item->BoosterType == type && item->ConfigData && item->ConfigData->RankConfigData) {
                rank = item->ConfigData->RankConfigData->Rank;
                break;
            }
    // Each layer is checked by itself, so painting a tile that was never built does nothing.
    if (Icon)
        Icon->SetSprite(engine::AssetSprites::Get(app::SpriteResourceProvider::GetBoosterItem(type)));
    if (Frame)
        Frame->SetSprite(engine::AssetSprites::Get(app::SpriteResourceProvider::GetBoosterItemFrame(rank)));
    if (Background)
        Background->SetColor(boostercardart::HexColor(app::ColorProvider::GetBoosterItemBackgroundHex(rank),
                                                      engine::Color::White()));
}
