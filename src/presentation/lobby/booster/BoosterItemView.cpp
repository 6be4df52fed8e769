/*
 * Draws one booster card and answers its buttons. Create stores the model data, Build makes the
 * whole object tree once, and Refresh then sets texts, colours, positions and visibility from the
 * data through BoosterItemHelper::GetLook. Manager events, subscribed in AddEvents and dropped in
 * RemoveEvents, change the stored state and call Refresh again. Button taps do not alter the card
 * directly: they ask the booster or store manager to act, or raise the derby request for the
 * card's host.
 */
#include "presentation/lobby/booster/BoosterItemView.h"

#include "data/config/StarRank.h"
#include "data/config/booster/BoosterConfigData.h"
#include "data/config/store/StoreItemConfigData.h"
#include "data/save/booster/BoosterItemData.h"
#include "data/tutorial/TutorialActionData.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "managers/analytics/AnalyticsManager.h"
#include "managers/booster/BoosterManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/currency/CurrencyManager.h"
#include "managers/store/StoreManager.h"
#include "managers/trophy/TrophyManager.h"
#include "managers/tutorial/TutorialConfig.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/KitFactory.h"
#include "presentation/lobby/LobbyServices.h"
#include "presentation/lobby/booster/BoosterCardArt.h"
#include "presentation/lobby/booster/BoosterItemAnimViewController.h"
#include "services/assets/ColorProvider.h"
#include "services/assets/KitSprites.h"
#include "services/assets/SpriteResourceProvider.h"

namespace {

using boostercardart::Kit;
using engine::Color;
using engine::RectTransform;
using engine::Vec2;
using presentation::KitButtonRole;
using presentation::KitFactory;

constexpr float kW = BoosterItemView::Width;
constexpr float kH = BoosterItemView::Height;
constexpr float kTile = 208;
// Positions are measured from the card's centre, so this leaves 12 units between the card's top
// edge and the tile.
constexpr float kTileY = kH / 2 - 12 - kTile / 2;
// The row's centre is 68 above the bottom edge; with buttons 120 high, 8 units stay free below
// them.
constexpr float kButtonsY = -kH / 2 + 68;
// Every button at least a finger's 120 x 120; beside the add button the play buttons take what is left.
constexpr Vec2 kPlaySize{180, 120};
constexpr Vec2 kAddSize{120, 120};
constexpr float kRowGap = 10;
constexpr float kCaptionMargin = 12;
// The row is 20 narrower than the card. Taking off the add button's 120 and the gap of 10 leaves
// the card's width less 150.
constexpr float kPlayBesideAddWidth = kW - 20 - kAddSize.x - kRowGap;
constexpr int kPips = 3;
constexpr const char* kPlaySfx = "Common_Booster_TouchToPlay_SFXAudioData";
constexpr const char* kPlayFirstTouchEvent = "Play_rocket_touch";
constexpr int kPlayFirstTouchStep = 8;

// A button of the bottom row at x, of that width; its caption spans the face and shrinks to fit.
void PlaceInRow(presentation::KitButton* button, float x, float width) {
    // Only the x position and the widths change, the heights stay as built. A null button is
    // accepted, so callers need not check.
    auto* rt = button ? dynamic_cast<RectTransform*>(&button->transform()) : nullptr;
    if (!rt)
        return;
    rt->SetAnchoredPosition({x, 0});
    rt->SetSizeDelta({width, rt->sizeDelta().y});
    if (auto* caption = dynamic_cast<RectTransform*>(rt->Find("Caption")))
        caption->SetSizeDelta({width - 2 * kCaptionMargin, caption->sizeDelta().y});
}

// Missing rank data counts as Bronze here too, which settles the frame, the background and the
// popup the add button opens.
StarRank RankOf(const BoosterItemData& booster) {
    return booster.ConfigData && booster.ConfigData->RankConfigData ? booster.ConfigData->RankConfigData->Rank
                                                                    : StarRank::Bronze;
}

// Null while the lobby has no managers, so every caller has to check the result.
StoreManager* Store() {
    AppManagerContainer* managers = LobbyServices::Managers();
    return managers ? managers->Store() : nullptr;
}

BoosterManager* Boosters() {
    AppManagerContainer* managers = LobbyServices::Managers();
    return managers ? managers->Booster() : nullptr;
}

// The trophy text uses the same "<sprite=0>" tag as the price text; the sprite set here is what
// makes it draw a trophy and not the coin.
void SetTrophySprite(framework::BorderedTextUIComponent& text) {
    auto trophy = Kit().Sprite(app::KitSprites::IconTrophy);
    for (engine::Text* t : {text.TextBorder(), text.TextFace()})
        if (t)
            t->spriteAsset = {trophy};
}

}  // namespace

// Looks up the booster's play and add products in the store list by product id. Without a config
// or a store both stay null, and GetLook then hides the play-with-gold button.
BoosterItemModelData BoosterItemView::MakeModelData(std::shared_ptr<::BoosterItemData> booster,
                                                    ::BoosterItemState state, bool allowShowSelectedState,
                                                    bool allowInstantPlayWithPurchase) {
    BoosterItemModelData data;
    if (booster && booster->ConfigData)
        if (StoreManager* store = Store())
            for (const auto& product : store->StoreProductConfigDataList()) {
                if (!product)
                    continue;
                // Two separate tests, not an else, so one product can fill both roles. If an id
                // occurs more than once, the last entry wins.
                if (product->ProductId == booster->ConfigData->PlayStoreProductId)
                    data.PlayStoreProductConfigData = product;
                if (product->ProductId == booster->ConfigData->AddStoreProductId)
                    data.AddStoreProductConfigData = product;
            }
    // Moved only now, because the loop above still reads the booster's config.
    data.BoosterItemData = std::move(booster);
    data.BoosterItemState = state;
    data.AllowShowSelectedState = allowShowSelectedState;
    data.AllowInstantPlayWithPurchase = allowInstantPlayWithPurchase;
    return data;
}

// Anchor and pivot are both the top left corner, so pos places the card's top left corner relative
// to that of the parent. The data must be stored before Refresh, which reads it; no events are
// subscribed here.
BoosterItemView* BoosterItemView::Create(engine::Transform* parent, Vec2 pos, BoosterItemModelData data) {
    RectTransform* root = RectTransform::Create(TemplateName, parent);
    root->SetAnchors({0, 1}, {0, 1});
    root->SetPivot({0, 1});
    root->SetSizeDelta({kW, kH});
    root->SetAnchoredPosition(pos);
    auto* view = root->gameObject().AddComponent<BoosterItemView>();
    view->_data = std::move(data);
    view->Build();
    view->Refresh();
    return view;
}

// Makes every part a card may need, whatever its state, so that Refresh only has to switch parts
// on and off. It is meant to run once per card, since a second run would add a second set of
// children and listeners.
void BoosterItemView::Build() {
    engine::Transform* root = &transform();
    // The chosen booster's card glows in gold round its edge.
    RectTransform* selected = KitFactory::Stretch("Selected", root, -14);
    auto* glow = selected->gameObject().AddComponent<engine::Image>();
    glow->SetSprite(Kit().Sprite(app::KitSprites::Button(KitButtonRole::Buy, app::KitButtonState::Normal)));
    glow->type = engine::ImageType::Sliced;
    glow->SetColor(boostercardart::HexColor("#FFD23F", Color::White()));
    glow->raycastTarget = false;
    _goSelected = &selected->gameObject();
    Kit().Panel(KitFactory::Stretch("Panel", root), presentation::KitPanel::Inset);
    RectTransform* tile = KitFactory::Node("Tile", root, {0, kTileY}, {kTile, kTile});
    auto* bg = KitFactory::Node("Bg", tile, {0, 0}, {kTile - 24, kTile - 24})
                   ->gameObject()
                   .AddComponent<engine::Image>();
    bg->SetSprite(Kit().Sprite("Image_White"));
    bg->raycastTarget = false;
    _imgBg = bg;
    // Frame and booster pictures start without a sprite; Refresh sets them from the rank and the
    // type.
    _imgFrame = boostercardart::Picture(KitFactory::Stretch("Frame", tile), nullptr);
    _imgBooster = boostercardart::Picture(KitFactory::Stretch("Booster", tile, 36), nullptr);
    for (int i = 0; i < kPips; ++i) {
        // Three pips centred on the tile's top edge region, at x = -34, 0 and 34.
        RectTransform* pip =
            KitFactory::Node("Pip", tile, {(static_cast<float>(i) - 1) * 34, kTile / 2 - 6}, {32, 32});
        _pips.emplace_back(Kit().Icon(pip, app::KitSprites::IconGem));
    }
    RectTransform* count = KitFactory::Node("Count", tile, {kTile / 2 - 34, -kTile / 2 + 30}, {84, 56});
    Kit().Panel(KitFactory::Stretch("Pill", count), presentation::KitPanel::Counter);
    _txtCount = boostercardart::Lettering(KitFactory::Stretch("Text", count, 6), 34, Color::White());
    _goCount = &count->gameObject();

    RectTransform* unlocked = KitFactory::Node("Unlocked", root, {0, kButtonsY}, {kW - 20, kPlaySize.y});
    _goUnlocked = &unlocked->gameObject();
    // The play, play-with-gold and select buttons all start in the middle of the row; Refresh
    // gives them their final places and widths.
    _btnPlay = Kit().Button(unlocked, "Btn_Play", {0, 0}, kPlaySize, KitButtonRole::Go, "PLAY");
    _btnPlayWithCurrency =
        Kit().Button(unlocked, "Btn_PlayWithCurrency", {0, 0}, kPlaySize, KitButtonRole::Buy, "");
    // The caption starts empty and gets its price in Refresh. It needs the coin sprite because the
    // price text begins with "<sprite=0>".
    _txtPlayPrice = _btnPlayWithCurrency->caption();
    if (_txtPlayPrice)
        boostercardart::UseCoinSprite(*_txtPlayPrice);
    _btnSelect = Kit().Button(unlocked, "Btn_Select", {0, 0}, kPlaySize, KitButtonRole::Neutral, "SELECT");
    // The add button's right edge meets the end of the row. It never moves, so the play buttons
    // are fitted around it.
    _btnAdd = Kit().Button(unlocked, "Btn_Add", {(kW - 20) / 2 - kAddSize.x / 2, 0}, kAddSize,
                           KitButtonRole::Neutral, "+");

    RectTransform* locked = KitFactory::Node("Locked", root, {0, kButtonsY}, {kW - 20, kPlaySize.y});
    _goLocked = &locked->gameObject();
    Kit().Icon(KitFactory::Node("Lock", locked, {-70, 0}, {72, 72}), "Image_Badge_Lock");
    RectTransform* trophy = KitFactory::Node("UnlockWithTrophy", locked, {30, 0}, {170, 64});
    Kit().Panel(KitFactory::Stretch("Pill", trophy), presentation::KitPanel::Counter);
    _txtTargetTrophy = boostercardart::Lettering(KitFactory::Stretch("Text", trophy, 6), 34, Color::White());
    SetTrophySprite(*_txtTargetTrophy);
    _goUnlockWithTrophy = &trophy->gameObject();

    RectTransform* unlockNow = KitFactory::Node("UnlockNow", root, {0, kButtonsY}, {kW - 20, kPlaySize.y});
    _goUnlockNow = &unlockNow->gameObject();
    _btnUnlockNow = Kit().Button(unlockNow, "Btn_UnlockNow", {0, 0}, {kW - 30, kPlaySize.y},
                                 KitButtonRole::Buy, "UNLOCK");

    // The listeners hold a bare this, so they rely on the buttons, which are children of this
    // card, not outliving the view.
    _btnSelect->onClick().AddListener([this] { OnBtnSelectClicked(); });
    auto* animator = gameObject().AddComponent<engine::Animator>();
    // The path must equal the name of the tile node created above, as the clips find the object
    // they scale by that name. The animator also has to sit on this object, where
    // BoosterItemAnimViewController looks for it.
    animator->SetController(BoosterItemAnimViewController::Controller("Tile"));
    _anim = gameObject().AddComponent<::BoosterItemAnimViewController>();

    _btnPlay->onClick().AddListener([this] { OnBtnPlayClicked(); });
    _btnPlayWithCurrency->onClick().AddListener([this] { OnBtnPlayWithCurrencyClicked(); });
    _btnAdd->onClick().AddListener([this] { OnBtnAddClicked(); });
    _btnUnlockNow->onClick().AddListener([this] { OnBtnUnlockNowClicked(); });
}

// Returns 0 when the trophy manager or the booster is missing, which hides the trophy goal on a
// locked card.
int BoosterItemView::UnlockTrophyCount() const {
    AppManagerContainer* managers = LobbyServices::Managers();
    TrophyManager* trophies = managers ? managers->Trophy() : nullptr;
    return trophies && _data.BoosterItemData
               ? trophies->GetBoosterUnlockTrophyCount(_data.BoosterItemData->BoosterType)
               : 0;
}

// Redraws everything from _data, so it can be called after any change and as often as needed.
// Without a booster it returns at once and leaves the card as it was.
void BoosterItemView::Refresh() {
    if (!_data.BoosterItemData)
        return;
    const ::BoosterItemData& booster = *_data.BoosterItemData;
    _look = BoosterItemHelper::GetLook(booster, _data.BoosterItemState, _data.AllowShowSelectedState,
                                       UnlockTrophyCount(), _data.PlayStoreProductConfigData.get());
    const StarRank rank = RankOf(booster);
    const bool locked = _data.BoosterItemState == ::BoosterItemState::Locked;
    if (_imgBooster) {
        _imgBooster->SetSprite(
            engine::AssetSprites::Get(app::SpriteResourceProvider::GetBoosterItem(booster.BoosterType)));
        // A locked booster is dimmed with a bluish grey tint over its usual sprite.
        _imgBooster->SetColor(locked ? Color(0.55f, 0.55f, 0.65f, 1) : Color::White());
    }
    if (_imgBg)
        _imgBg->SetColor(
            boostercardart::HexColor(app::ColorProvider::GetBoosterItemBackgroundHex(rank), Color::White()));
    if (_imgFrame)
        _imgFrame->SetSprite(
            engine::AssetSprites::Get(app::SpriteResourceProvider::GetBoosterItemFrame(rank)));
    if (_txtCount)
        _txtCount->SetText(_look.countText);
    if (_txtTargetTrophy)
        _txtTargetTrophy->SetText(_look.trophyText);
    // An empty price leaves the caption's last text in place.
    if (_txtPlayPrice && !_look.priceText.empty())
        _txtPlayPrice->SetText(_look.priceText);
    for (int i = 0; i < static_cast<int>(_pips.size()); ++i)
        if (_pips[i]) {
            // With 2 shown pips, pips 0 and 1 light up. A tier above 3 shows no more than the
            // three that exist.
            _pips[i]->gameObject().SetActive(i < _look.shownPips);
            _pips[i]->SetColor(_look.greyPips ? boostercardart::HexColor("#9A9A9A", Color::White())
                                              : Color::White());
        }
    // The play buttons stand in the middle, beside the add button when it shows, or share the row with
    // the select button on a card that is not the chosen one.
    const bool besideSelect = _look.selectButton && (_look.playButton || _look.playWithGoldButton);
    // Two halves and the gap fill the row. Their centres lie (half + 10) / 2 to either side of the
    // middle, so the inner edges are 5 units from it on each side.
    const float half = (kW - 20 - kRowGap) / 2;
    // Beside the add button the centre moves left by (120 + 10) / 2 = 65. With the reduced width,
    // the play button then starts at the row's left end and stops 10 units before the add button.
    const float playX = besideSelect      ? (half + kRowGap) / 2
                        : _look.addButton ? -(kAddSize.x + kRowGap) / 2
                                          : 0;
    const float playWidth = besideSelect ? half : _look.addButton ? kPlayBesideAddWidth : kPlaySize.x;
    // Both play buttons get the same place, because the booster's count lets at most one of them
    // show.
    for (presentation::KitButton* button : {_btnPlay.get(), _btnPlayWithCurrency.get()})
        PlaceInRow(button, playX, playWidth);
    PlaceInRow(_btnSelect.get(), besideSelect ? -(half + kRowGap) / 2 : 0, besideSelect ? half : kPlaySize.x);
    if (_btnPlay) {
        _btnPlay->gameObject().SetActive(_look.playButton);
        // The tutorial points at the chosen card's play button by this name.
        if (TutorialHelper::IsActive() && _data.BoosterItemState == ::BoosterItemState::Selected)
            _btnPlay->gameObject().SetName(
                TutorialConfig::TUTORIAL_BOOSTER_SELECTION_POPUP_BOOSTER_ITEM_PLAY_BUTTON_NAME);
    }
    if (_btnPlayWithCurrency)
        _btnPlayWithCurrency->gameObject().SetActive(_look.playWithGoldButton);
    if (_btnSelect)
        _btnSelect->gameObject().SetActive(_look.selectButton);
    if (_goSelected)
        _goSelected->SetActive(_look.selectedContainer);
    if (_btnAdd)
        _btnAdd->gameObject().SetActive(_look.addButton);
    // These containers hold the row's buttons, so a button whose own flag is set still stays
    // hidden while its container is off. A locked card with a count above 0, for example, shows no
    // play button.
    if (_goUnlocked)
        _goUnlocked->SetActive(_look.unlockedContainer);
    if (_goLocked)
        _goLocked->SetActive(_look.lockedContainer);
    if (_goUnlockNow)
        _goUnlockNow->SetActive(_look.unlockNowContainer);
    if (_goCount)
        _goCount->SetActive(_look.countContainer);
    if (_goUnlockWithTrophy)
        _goUnlockWithTrophy->SetActive(_look.unlockWithTrophyContainer);
    // Safe to call on each redraw, as a state that is already playing is not started again.
    if (_anim)
        _anim->RefreshState(_data.BoosterItemState);
}

// Keeps each subscription in a member so that RemoveEvents can end it. Without a booster manager
// nothing is subscribed, the tutorial events included.
void BoosterItemView::AddEvents() {
    BoosterManager* boosters = Boosters();
    if (!boosters)
        return;
    _countUpdated = boosters->BoosterItemCountUpdatedEvent.Subscribe(
        [this](BoosterManager*, const BoosterItemCountUpdatedEventArgs& args) {
            // The manager reports changes for all boosters, so each card picks out its own by id.
            if (_data.BoosterItemData && args.Id == _data.BoosterItemData->Id)
                Refresh();
        });
    _unlocked = boosters->BoosterItemUnlockedEvent.Subscribe(
        [this](BoosterManager*, const BoosterItemUnlockedEventArgs& args) {
            if (_data.BoosterItemData && args.Id == _data.BoosterItemData->Id) {
                // A fresh unlock makes the card Normal, not Selected; selection comes only with
                // the active booster event below.
                _data.BoosterItemState = ::BoosterItemState::Normal;
                Refresh();
            }
        });
    _activeUpdated = boosters->ActiveBoosterItemUpdatedEvent.Subscribe(
        [this](BoosterManager*, const ActiveBoosterItemUpdatedEventArgs& args) {
            if (!_data.BoosterItemData)
                return;
            // The card turns Selected only if its host shows selection. For any other active
            // booster, or none, a Selected card falls back to Normal, while Locked and UnlockNow
            // cards keep their state.
            if (args.BoosterItemData && args.BoosterItemData->Id == _data.BoosterItemData->Id &&
                _data.AllowShowSelectedState)
                _data.BoosterItemState = ::BoosterItemState::Selected;
            else if (_data.BoosterItemState == ::BoosterItemState::Selected) {
                _data.BoosterItemState = ::BoosterItemState::Normal;
                // The pulse stops where it is: the tile goes back to its rest pose.
                if (_anim)
                    _anim->RebindAnimator();
            }
            Refresh();
        });
    AddTutorialEvents();
}

// Replacing the members with empty values ends the subscriptions. Lowering comes too, since no
// later tutorial event would bring a raised card back down.
void BoosterItemView::RemoveEvents() {
    _countUpdated = {};
    _unlocked = {};
    _activeUpdated = {};
    _stepStarted = {};
    _stepCompleted = {};
    _raise.Lower();
}

// Lets the tutorial lift the selected card into view during the derby introduction, using _raise.
void BoosterItemView::AddTutorialEvents() {
    AppManagerContainer* managers = LobbyServices::Managers();
    TutorialManager* tutorial = managers ? managers->Tutorial() : nullptr;
    if (!tutorial)
        return;
    _stepStarted = tutorial->TutorialStepStartEvent.Subscribe(
        [this](ITutorialPartProcessor*, const TutorialStepStartEventArgs& e) {
            // Steps of other parts, and cards that are not selected, are ignored without touching
            // _raise. A step of this part that does not highlight the booster card lowers it.
            if (e.PartId != TutorialPartId::IntroduceDerby ||
                _data.BoosterItemState != ::BoosterItemState::Selected)
                return;
            if (TutorialRaise::Highlights(e.StepData,
                                          TutorialHighlightObjectType::BoosterSelectionPopupBoosterItem))
                _raise.Raise(gameObject());
            else
                _raise.Lower();
        });
    // Any completed step lowers the card, whatever part it belongs to.
    _stepCompleted = tutorial->TutorialStepCompleteEvent.Subscribe(
        [this](ITutorialPartProcessor*, const TutorialStepCompleteEventArgs&) { _raise.Lower(); });
}

// Only asks the manager to activate the booster. The card's own state changes when
// ActiveBoosterItemUpdatedEvent comes back to the handler in AddEvents.
void BoosterItemView::OnBtnSelectClicked() {
    LobbyServices::PlayButtonFeedback();
    if (BoosterManager* boosters = Boosters(); boosters && _data.BoosterItemData)
        boosters->ActivateBoosterItem(_data.BoosterItemData->BoosterType);
}

void BoosterItemView::OnBtnPlayClicked() {
    LobbyServices::PlaySoftImpact();
    LobbyServices::PlaySound(kPlaySfx);
    PlayWithBooster();
}

// Buys the play product and, where the host allows it, goes straight on to the derby. The tap is
// felt and heard first, even when the purchase then cannot go ahead.
void BoosterItemView::OnBtnPlayWithCurrencyClicked() {
    LobbyServices::PlaySoftImpact();
    LobbyServices::PlaySound(kPlaySfx);
    const auto& product = _data.PlayStoreProductConfigData;
    // Nothing to sell without a play product.
    if (!product)
        return;
    AppManagerContainer* managers = LobbyServices::Managers();
    StoreManager* store = managers ? managers->Store() : nullptr;
    CurrencyManager* currency = managers ? managers->Currency() : nullptr;
    if (!store)
        return;
    // Only products priced in game currency are checked for funds, and a missing currency manager
    // counts as too little. The popup then names the currency and the full price, and nothing is
    // bought.
    if (product->ProductPurchaseType == ProductPurchaseType::VC &&
        !(currency && currency->AllowBuyWithCurrency(product->PriceData))) {
        store->ShowNotEnoughResourcesPopup(product->PriceData.Type, product->PriceData.Value);
        return;
    }
    store->PurchaseProduct(product);
    if (_data.AllowInstantPlayWithPurchase)
        PlayWithBooster();
}

// Below Diamond the button offers the booster's own add product. A Diamond booster is offered
// through the cheapest bundle holding its type, and when there is none, no popup opens.
void BoosterItemView::OnBtnAddClicked() {
    LobbyServices::PlayButtonFeedback();
    if (!_data.BoosterItemData)
        return;
    if (RankOf(*_data.BoosterItemData) != StarRank::Diamond) {
        if (BoosterManager* boosters = Boosters())
            boosters->ShowPurchaseBoosterPopup(framework::PopupType::Modal, _data.AddStoreProductConfigData);
        return;
    }
    if (StoreManager* store = Store())
        if (auto bundle = store->GetCheapestBoosterBundleItemConfigDataForBoosterType(
                _data.BoosterItemData->BoosterType))
            store->ShowPurchaseBoosterBundlePopup(bundle);
}

// Prefers the active store offer if it rewards this booster's type; otherwise the tap is handled
// like the add button. Feedback is played only in the offer branch because OnBtnAddClicked plays
// its own, so each tap gives it once.
void BoosterItemView::OnBtnUnlockNowClicked() {
    if (BoosterManager* boosters = Boosters(); boosters && _data.BoosterItemData)
        if (const auto& offer = boosters->ActiveBoosterStoreOfferConfigData)
            if (const auto* reward = dynamic_cast<const BoosterItemRewardData*>(offer->RewardData.get());
                reward && reward->BoosterType == _data.BoosterItemData->BoosterType) {
                LobbyServices::PlayButtonFeedback();
                boosters->ShowPurchaseBoosterPopup(framework::PopupType::Modal, offer);
                return;
            }
    OnBtnAddClicked();
}

// Makes this booster active if needed, raises the derby request, then reports the tap to a running
// tutorial. The order matters: listeners to the request must already find the right booster
// active.
void BoosterItemView::PlayWithBooster() {
    if (!_data.BoosterItemData)
        return;
    // The derby is played with the active booster: a card that is not the chosen one becomes it first,
    // so its own booster is the one spent.
    if (_data.AllowShowSelectedState && _data.BoosterItemState != ::BoosterItemState::Selected)
        if (BoosterManager* boosters = Boosters())
            boosters->ActivateBoosterItem(_data.BoosterItemData->BoosterType);
    // The card does not start the derby itself; it hands the booster to whoever listens to this
    // event.
    InitiateDerbyRequestedEventArgs args{_data.BoosterItemData};
    BoosterItemInitiateDerbyRequestedEvent.Raise(this, args);
    if (!TutorialHelper::IsTutorialActive())
        return;
    AppManagerContainer* managers = LobbyServices::Managers();
    AnalyticsManager* analytics = managers ? managers->Analytics() : nullptr;
    // The first touch is reported only while its tutorial step is open and the first-time events
    // are not yet completed. The check stands before the step action below, so that action cannot
    // close the step first.
    if (analytics && !TutorialHelper::IsStepComplete(TutorialPartId::IntroduceDerby, kPlayFirstTouchStep) &&
        !analytics->IsTutorialFTUEEventsCompleted) {
        analytics->FTUEEvent(AnalyticEventData(kPlayFirstTouchEvent));
        analytics->VerifyTutorialFTUEEventIntegrity();
    }
    // Names the button by the same constant that Refresh gives the selected card's play button, so
    // the tutorial can match the tap to the button it points at.
    if (TutorialManager* tutorial = managers ? managers->Tutorial() : nullptr)
        tutorial->InvokeStepAction(std::make_shared<TutorialActionDataButtonClick>(
            TutorialButtonType::ZButton,
            TutorialConfig::TUTORIAL_BOOSTER_SELECTION_POPUP_BOOSTER_ITEM_PLAY_BUTTON_NAME, 0, 1));
}

// Reads the glow object's own flag, so it tells what the last Refresh showed and not what _data
// holds now; before Build it is false.
bool BoosterItemView::IsSelectedShown() const {
    return _goSelected && _goSelected->activeSelf();
}
