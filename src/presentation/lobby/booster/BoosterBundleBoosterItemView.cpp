/*
 * Builds one booster cell and redraws it for whichever reward it is given. Create lays out the
 * widget tree once, keeps references to the parts that change and leaves the cell hidden. Show
 * then derives the rank, the pips and the locked state from the reward and the player's booster,
 * and switches the cell on. The inset and ribbon height measured in Create are kept in the view,
 * because Show uses them to move the picture between its locked and unlocked places.
 */
#include "presentation/lobby/booster/BoosterBundleBoosterItemView.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/config/StarRank.h"
#include "data/config/booster/BoosterConfigData.h"
#include "data/config/reward/RewardData.h"
#include "data/save/booster/BoosterItemData.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "presentation/common/KitFactory.h"
#include "presentation/lobby/booster/BoosterCardArt.h"
#include "services/assets/ColorProvider.h"
#include "services/assets/SpriteResourceProvider.h"

using boostercardart::Kit;
using engine::Color;
using engine::RectTransform;
using presentation::KitFactory;

// All sizes follow from the size passed in, with y growing upwards from the centre. A 120 by 172
// cell gets a 120 square tile centred at y 17, so the tile spans -43 to 77 and the amount has the
// space below it.
BoosterBundleBoosterItemView* BoosterBundleBoosterItemView::Create(engine::Transform* parent,
                                                                   engine::Vec2 pos, engine::Vec2 size) {
    RectTransform* root = KitFactory::Node("BoosterBundleBoosterItem", parent, pos, size);
    auto* view = root->gameObject().AddComponent<BoosterBundleBoosterItemView>();
    // The 34 units kept back from the height are for the amount. The smaller of the two limits
    // wins, so the tile stays square: min(120, 172 - 34) gives 120.
    const float side = std::min(size.x, size.y - 34);
    RectTransform* tile = KitFactory::Node("Tile", root, {0, 17}, {side, side});
    auto* bg = KitFactory::Node("Bg", tile, {0, 0}, {side - 16, side - 16})
                   ->gameObject()
                   .AddComponent<engine::Image>();
    bg->SetSprite(Kit().Sprite("Image_White"));
    bg->raycastTarget = false;
    view->_imgBg = bg;
    view->_imgFrame = boostercardart::Picture(KitFactory::Stretch("Frame", tile), nullptr);
    // Kept for Show, which sets the same inset again on unlocked boosters. A side of 120 gives
    // 19.2 on each edge.
    view->_boosterInset = side * 0.16f;
    view->_imgBooster =
        boostercardart::Picture(KitFactory::Stretch("Booster", tile, view->_boosterInset), nullptr);
    RectTransform* lock = KitFactory::Node("Lock", tile, {side / 2 - 22, side / 2 - 22}, {48, 48});
    Kit().Icon(lock, "Image_Badge_Lock");
    view->_goLock = &lock->gameObject();
    // The ribbon over the tile's lower edge. At the least text size the caption is wider than any cell,
    // so it wraps onto a second line; the ribbon holds both lines (a line takes about 1.2 times the
    // size, with the outline) inside the tile's width, and the booster stands above it.
    const float ribbonHeight = 2 * OpenNowFontSize * 1.2f + 12;
    // With text size 28 the ribbon is 2 * 28 * 1.2 + 12 = 79.2 high. It starts at the tile's lower
    // edge, so its height is also the level a locked booster must stand on.
    view->_ribbonTop = ribbonHeight;
    RectTransform* openNow =
        KitFactory::Node("OpenNow", tile, {0, -side / 2 + ribbonHeight / 2}, {side, ribbonHeight});
    Kit().Panel(KitFactory::Stretch("Ribbon", openNow), presentation::KitPanel::Ribbon);
    RectTransform* captionBox = KitFactory::Stretch("Caption", openNow);
    captionBox->SetOffsetMin({2, 3});
    captionBox->SetOffsetMax({-2, -3});
    framework::BorderedTextUIComponent* caption =
        boostercardart::Lettering(captionBox, OpenNowFontSize, Color::White());
    // The caption is two texts, the outline and the face. Both need the same size and wrapping, or
    // their lines would break differently and the outline would part from the letters.
    for (engine::Text* t : {caption->TextBorder(), caption->TextFace()}) {
        t->enableAutoSizing = false;
        t->enableWordWrapping = true;
        t->SetFontSize(OpenNowFontSize);
    }
    caption->TextBorder()->outlineWidth = 2;
    caption->SetText("OPEN NOW");
    view->_goOpenNow = &openNow->gameObject();
    for (int i = 0; i < MaxPips; ++i) {
        // Subtracting 1 centres three pips on the tile: their x positions are -26, 0 and 26. The
        // offset fits MaxPips of 3 and has to change with it.
        RectTransform* pip =
            KitFactory::Node("Pip", tile, {(static_cast<float>(i) - 1) * 26, side / 2 - 4}, {24, 24});
        Kit().Icon(pip, app::KitSprites::IconGem);
        view->_pips.emplace_back(&pip->gameObject());
    }
    // The amount hangs on the root, not the tile. In a cell 172 high its box spans -88 to -44,
    // just under the tile's edge at -43.
    view->_txtAmount = boostercardart::Lettering(
        KitFactory::Node("Amount", root, {0, -size.y / 2 + 20}, {size.x, 44}), 38, Color::White());
    root->gameObject().SetActive(false);
    return view;
}

// Redraws everything that depends on the reward, so one cell can be shown again with another. The
// booster pointer may be null and is read only during the call, not kept.
void BoosterBundleBoosterItemView::Show(const BoosterItemRewardData& reward, const BoosterItemData* booster) {
    const bool unlocked = booster && booster->IsUnlocked;
    // A booster without config data, or whose config has no rank, falls back to Bronze like a
    // missing one, but its locked state still comes from IsUnlocked.
    const auto* rank = booster && booster->ConfigData ? booster->ConfigData->RankConfigData.get() : nullptr;
    const StarRank star = rank ? rank->Rank : StarRank::Bronze;
    if (_imgBooster)
        _imgBooster->SetSprite(
            engine::AssetSprites::Get(app::SpriteResourceProvider::GetBoosterItem(reward.BoosterType)));
    if (_imgBg) {
        Color colour =
            boostercardart::HexColor(app::ColorProvider::GetBoosterItemBackgroundHex(star), Color::White());
        // The rank's colour replaces only red, green and blue; the alpha already on the image is
        // carried over.
        colour.a = _imgBg->color().a;
        _imgBg->SetColor(colour);
    }
    if (_imgFrame)
        _imgFrame->SetSprite(
            engine::AssetSprites::Get(app::SpriteResourceProvider::GetBoosterItemFrame(star)));
    if (_txtAmount)
        _txtAmount->SetText(fmt::format("x{0}", reward.BoosterItemCount));
    // Tiers count only for Diamond; other ranks get 0 and so no pips. Diamond tier 2 lights the
    // pips with index 0 and 1, and a tier above 3 would light just the three that exist.
    const int tier = star == StarRank::Diamond && rank ? rank->Tier : 0;
    for (int i = 0; i < static_cast<int>(_pips.size()); ++i)
        if (_pips[i])
            _pips[i]->SetActive(i < tier);
    if (_goLock)
        _goLock->SetActive(!unlocked);
    if (_goOpenNow)
        _goOpenNow->SetActive(!unlocked);
    // A locked booster stands above the ribbon, so that the ribbon does not hide which booster it is.
    if (auto* rt = _imgBooster ? dynamic_cast<RectTransform*>(&_imgBooster->transform()) : nullptr) {
        // Both corners are set in both states, so a cell reused for an unlocked booster loses the
        // raised position. In a 120 tile a locked picture runs from 79.2 above the lower edge to
        // 9.6 below the upper one, leaving it 31.2 high.
        rt->SetOffsetMin({_boosterInset, unlocked ? _boosterInset : _ribbonTop});
        rt->SetOffsetMax({-_boosterInset, unlocked ? -_boosterInset : -_boosterInset / 2});
    }
    gameObject().SetActive(true);
}

void BoosterBundleBoosterItemView::Hide() {
    gameObject().SetActive(false);
}

std::string BoosterBundleBoosterItemView::AmountText() const {
    return _txtAmount ? _txtAmount->Text() : "";
}

// True only when the lock and the ribbon are both on; Show switches them together.
bool BoosterBundleBoosterItemView::IsLockShown() const {
    return _goLock && _goLock->activeSelf() && _goOpenNow && _goOpenNow->activeSelf();
}

int BoosterBundleBoosterItemView::ShownPips() const {
    int shown = 0;
    for (const auto& pip : _pips)
        shown += pip && pip->activeSelf() ? 1 : 0;
    return shown;
}
