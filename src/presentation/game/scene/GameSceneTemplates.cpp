// The game scene's templates, drawn from the baked interface art. Layout numbers are canvas pixels on
// the 1080x1920 reference canvas.
//
// [SECTION] Layout
// [SECTION] Drawing helpers
// [SECTION] Line-up card
// [SECTION] Gameplay screen
// [SECTION] Root
#include "presentation/game/scene/GameSceneTemplates.h"

#include <algorithm>
#include <array>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/ScalableBorderedTextUIComponent.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/board/background/BoardTileBackgroundView.h"
#include "presentation/board/board/BoardView.h"
#include "presentation/board/boosters/BoosterOverlayTemplates.h"
#include "presentation/board/boosters/GameplayBoosterOverlayView.h"
#include "presentation/board/effects/BoardVFXView.h"
#include "presentation/board/match/MatchView.h"
#include "presentation/board/pools/GameScenePools.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/bundle/PurchaseBoosterBundlePopup.h"
#include "presentation/common/playlevel/DerbyEntryPopups.h"
#include "presentation/common/popups/PopupContainerController.h"
#include "presentation/common/popups/PopupOverlayContainer.h"
#include "presentation/common/popups/ProfilePopup.h"
#include "presentation/common/popups/StorePurchasePopups.h"
#include "presentation/common/popups/TrophyProgressPopup.h"
#include "presentation/common/tooltips/InfoToolTipContainer.h"
#include "presentation/game/overlays/GameplayBlastTitleAnimationView.h"
#include "presentation/game/overlays/GameplayHandView.h"
#include "presentation/game/overlays/GameplayMatchmakingView.h"
#include "presentation/game/overlays/GameplaySmallOverlays.h"
#include "presentation/game/overlays/MatchmakingHorseInfoConditionItemUI.h"
#include "presentation/game/overlays/MatchmakingRacerView.h"
#include "presentation/game/overlays/RoundOverlayTemplates.h"
#include "presentation/game/progress/ProgressInfoTemplates.h"
#include "presentation/game/race/GameplayRaceScreenView.h"
#include "presentation/game/results/ResultsTemplates.h"
#include "presentation/game/scene/GameController.h"
#include "presentation/game/scene/GameTutorialInfoView.h"
#include "presentation/game/scene/GameplaySettingsPopup.h"
#include "services/ServiceContainer.h"
#include "services/assets/MainKey.h"
#include "services/assets/ResourceServiceExtensions.h"
#include "services/scenes/AnimViewController.h"
#include "services/scenes/TimelineAnimator.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;

// [SECTION] Layout -------------------------------------------------------------------------------------

constexpr Vec2 kCardSize{980, 200};
constexpr float kCardSpacing = 18;
// Below the settings button.
constexpr float kCardColumnY = -90;
constexpr Vec2 kHorseSize{250, 190};
constexpr float kHorseX = -340;
constexpr Vec2 kNameSize{420, 84};
constexpr Vec2 kNamePos{-10, 42};
constexpr float kNameFontSize = 54;
constexpr Vec2 kBarsPos{-10, -46};
constexpr Vec2 kBarSize{44, 30};
constexpr float kBarStep = 52;
constexpr int kBarCount = 7;
constexpr Vec2 kRatingPos{265, 0};
constexpr float kRatingSize = 120;
constexpr Vec2 kBoosterPos{395, 0};
constexpr float kBoosterSize = 150;
constexpr float kWaitingFontSize = 60;
constexpr float kCardShowDuration = 0.35f;
constexpr Vec2 kSettingsButtonSize{120, 120};
// The button's face from the centre of its corner square: its centre 90 pixels from the right edge and
// 230 from the top.
constexpr Vec2 kSettingsButtonFace{-30, -170};
constexpr Vec2 kPraiseSize{760, 190};
constexpr float kPraiseY = 120;
// A praise pops in, stays to be read, then grows a little as it fades; it is gone well before the
// round's end has run its flag, whatever swipe earned it.
constexpr float kPraisePopDuration = 0.5f;
constexpr float kPraiseFadeFrom = 1.3f;
constexpr float kPraiseShowDuration = 1.6f;
constexpr float kPraiseFadeGrowth = 0.15f;
constexpr Vec2 kHandSize{150, 150};
constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;
constexpr float kWorldUnitsPerPixel = 0.01f;
// The race track's lower rail, in canvas pixels from the screen's centre line.
constexpr float kRaceStripBottom = 60;
// The board's effects on the "GameplayOverlay" layer: trails and booster blasts from this order, the
// buffalo run a thousand and more above. The round's end stands well above the last of them.
constexpr int kBoardEffectsOrder = PresentationConfig::GAMEPLAY_OVERLAY_SORTING_ORDER;
constexpr int kRoundEndOrder = kBoardEffectsOrder + 4000;
// The spectator frame's "LIVE" tag, inside the frame's rim at its upper left corner.
constexpr Vec2 kLiveTagSize{100, 52};
constexpr float kLiveTagInset = 10;

const Color kCardFallback = Color::FromBytes(46, 36, 96);
const Color kTextBorder = Color::FromBytes(28, 16, 48);
const Color kWaitingFace = Color::FromBytes(236, 228, 255);
const Color kSilhouette = Color::FromBytes(24, 18, 52, 210);
const Color kDim = Color::FromBytes(8, 6, 24, 170);

// [SECTION] Drawing helpers ----------------------------------------------------------------------------

engine::SpritePtr Art(const std::string& name, const std::string& group) {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (!services || !services->Resource())
        return nullptr;
    return app::ResourceServiceExtensions::GetSprite(*services->Resource(), name, group);
}

RectTransform* Node(const std::string& name, engine::Transform* parent, Vec2 pos, Vec2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

RectTransform* Stretch(const std::string& name, engine::Transform* parent) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    return rt;
}

// The sprite, sliced when it has borders; the fallback colour only when the group lacks it.
engine::Image* Picture(RectTransform* rt, const std::string& sprite, const std::string& group, Color fallback,
                       bool preserveAspect = false) {
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    image->raycastTarget = false;
    if (auto drawn = engine::AssetSprites::Get(Art(sprite, group))) {
        image->SetSprite(std::move(drawn));
        image->SetColor(Color::White());
        image->preserveAspect = preserveAspect;
        if (const auto& drawnSprite = image->sprite()) {
            const engine::Vec4 border = drawnSprite->border();
            if (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0)
                image->type = engine::ImageType::Sliced;
        }
    } else {
        image->SetColor(fallback);
    }
    return image;
}

engine::Text* Words(RectTransform* rt, const std::string& text, float size, Color color) {
    auto* t = rt->gameObject().AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetFont(engine::Font::DefaultBold());
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->enableWordWrapping = false;
    t->raycastTarget = false;
    return t;
}

// The game's lettering: a dark border text a little down and right of the face.
framework::BorderedTextUIComponent* Lettering(RectTransform* rt, float size, Color face, Color border) {
    auto* bordered = rt->gameObject().AddComponent<framework::BorderedTextUIComponent>();
    RectTransform* borderRt = Stretch("Border", rt);
    borderRt->SetOffsetMin({4, -5});
    borderRt->SetOffsetMax({4, -5});
    engine::Text* back = Words(borderRt, "", size, border);
    RectTransform* faceRt = Stretch("Face", rt);
    engine::Text* front = Words(faceRt, "", size, face);
    bordered->SetTexts(back, front);
    return bordered;
}

engine::Canvas* InnerCanvas(engine::GameObject& object, const std::string& layer, int order) {
    object.UseTransform<RectTransform>();
    auto* canvas = object.AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(layer);
    canvas->SetSortingOrder(order);
    object.AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

engine::Canvas* RootCanvas(engine::GameObject& object, const std::string& layer, int order) {
    object.UseTransform<RectTransform>();
    auto* canvas = object.AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->SetWorldCamera(engine::Camera::main());
    canvas->SetSortingLayerName(layer);
    canvas->SetSortingOrder(order);
    object.AddComponent<engine::CanvasScaler>();
    object.AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

// The scale of a pop at x (0 to 1) of its way: in, a little over, settled.
float PopScale(float x) {
    return x < 0.6f ? 0.8f + 0.3f * (x / 0.6f) : 1.1f - 0.1f * ((x - 0.6f) / 0.4f);
}

// A pop of the object's scale; the finished hook at the end.
void AddPopState(app::TimelineAnimator& animator, const std::string& state, engine::Transform& target,
                 float duration, std::function<void()> finished) {
    app::TimelineAnimator::State s;
    s.name = state;
    s.duration = duration;
    engine::Transform* t = &target;
    s.pose = [t, duration](float time) {
        const float scale = PopScale(duration > 0 ? time / duration : 1);
        t->SetLocalScale({scale, scale, 1});
    };
    if (finished)
        s.events.push_back({duration, std::move(finished)});
    animator.AddState(std::move(s));
}

// The praise title's whole show: the pop in, the time to read it, the fade out, and the container off at
// the end.
void AddPraiseShowState(app::TimelineAnimator& animator, RectTransform& container) {
    auto* group = container.gameObject().AddComponent<engine::CanvasGroup>();
    app::TimelineAnimator::State s;
    s.name = "Show";
    s.duration = kPraiseShowDuration;
    engine::Transform* t = &container.transform();
    s.pose = [t, group](float time) {
        float scale = 1, alpha = 1;
        if (time < kPraisePopDuration) {
            scale = PopScale(time / kPraisePopDuration);
        } else if (time > kPraiseFadeFrom) {
            const float x =
                std::min(1.0f, (time - kPraiseFadeFrom) / (kPraiseShowDuration - kPraiseFadeFrom));
            scale = 1 + kPraiseFadeGrowth * x;
            alpha = 1 - x;
        }
        t->SetLocalScale({scale, scale, 1});
        group->alpha = alpha;
    };
    engine::GameObject* shown = &container.gameObject();
    s.events.push_back({kPraiseShowDuration, [shown] { shown->SetActive(false); }});
    animator.AddState(std::move(s));
}

template <class TView>
TView* Pending(const std::string& name, engine::Transform* parent) {
    RectTransform* rt = Stretch(name, parent);
    rt->gameObject().SetActive(false);
    return rt->gameObject().AddComponent<TView>();
}

// [SECTION] Line-up card -------------------------------------------------------------------------------

engine::GameObject* BuildRacerCard() {
    const std::string& remote = app::MainKey::RemoteCommon;
    engine::GameObject* root = engine::GameObject::Create(MatchmakingRacerView::TemplateName);
    auto* rootRt = root->UseTransform<RectTransform>();
    rootRt->SetSizeDelta(kCardSize);
    MatchmakingRacerView::Parts parts;

    RectTransform* content = Stretch("Content", rootRt);
    Picture(Stretch("Frame", content), "Image_Matchmaking_Card", app::MainKey::Game, kCardFallback);

    RectTransform* horse = Node("Horse", content, {kHorseX, 0}, kHorseSize);
    parts.horse = Picture(horse, "Image_Horse_Rocket_Small", remote, kSilhouette, true);

    // Arrived: name, condition bars, rating, booster.
    RectTransform* active = Stretch("Active", content);
    parts.activeContainer = &active->gameObject();
    RectTransform* nameRt = Node("Name", active, kNamePos, kNameSize);
    engine::Image* nameBack =
        Picture(nameRt, "Image_Matchmaking_NamePlate", app::MainKey::Game, Color::FromBytes(10, 6, 30));
    RectTransform* lettersRt = Stretch("Letters", nameRt);
    auto* letters = Lettering(lettersRt, kNameFontSize, Color::White(), kTextBorder);
    auto* name = nameRt->gameObject().AddComponent<framework::ScalableBorderedTextUIComponent>();
    name->SetParts(letters, nameBack);
    parts.name = name;

    RectTransform* bars = Node("Condition", active, kBarsPos, {kBarStep * (kBarCount + 1), kBarSize.y + 10});
    auto* condition = bars->gameObject().AddComponent<MatchmakingHorseInfoConditionItemUI>();
    Picture(Node("Carrot", bars, {-kBarStep * kBarCount / 2.0f, 0}, {48, 48}),
            "Image_HorseConditionIcon_Carrot", remote, Color::FromBytes(255, 140, 40), true);
    std::vector<engine::Image*> barImages;
    std::vector<engine::GameObject*> barObjects;
    for (int i = 0; i < kBarCount; ++i) {
        const float x = -kBarStep * kBarCount / 2.0f + kBarStep * static_cast<float>(i + 1);
        Picture(Node("Slot" + std::to_string(i), bars, {x, 0}, kBarSize), "Image_Matchmaking_ConditionSlot",
                app::MainKey::Game, Color::FromBytes(20, 14, 44, 200));
        RectTransform* bar = Node("Bar" + std::to_string(i), bars, {x, 0}, kBarSize);
        barImages.push_back(
            Picture(bar, "Image_Matchmaking_ConditionBar", app::MainKey::Game, Color::White()));
        barObjects.push_back(&bar->gameObject());
    }
    condition->SetBars(std::move(barImages), std::move(barObjects));
    parts.condition = condition;

    RectTransform* rating = Node("Rating", active, kRatingPos, {kRatingSize, kRatingSize});
    Picture(rating, "Image_HorseRating_Small", remote, Color::FromBytes(255, 200, 40), true);
    parts.rating = &rating->gameObject();
    parts.ratingText = Lettering(Stretch("Value", rating), 46, Color::White(), kTextBorder);

    RectTransform* booster = Node("Booster", active, kBoosterPos, {kBoosterSize, kBoosterSize});
    parts.booster = &booster->gameObject();
    parts.boosterBackground =
        Picture(Node("Background", booster, {0, 0}, {kBoosterSize - 24, kBoosterSize - 24}),
                "Image_Matchmaking_BoosterBadge", app::MainKey::Game, Color::White());
    parts.boosterImage = Picture(Node("Icon", booster, {0, 0}, {kBoosterSize - 40, kBoosterSize - 40}),
                                 "Image_BoosterItem_TNT", remote, Color::FromBytes(240, 90, 60), true);
    parts.boosterFrame =
        Picture(Node("Frame", booster, {0, 0}, {kBoosterSize, kBoosterSize}),
                "Image_BoosterItem_Frame_Bronze", remote, Color::FromBytes(0, 0, 0, 0), true);

    // On its way.
    RectTransform* waiting = Stretch("Waiting", content);
    parts.waitingContainer = &waiting->gameObject();
    RectTransform* waitingText = Node("Text", waiting, {140, 0}, {620, 110});
    parts.waiting = Lettering(waitingText, kWaitingFontSize, kWaitingFace, kTextBorder);

    auto* anim = root->AddComponent<app::AnimViewController>();
    auto* animator = root->AddComponent<app::TimelineAnimator>();
    AddPopState(*animator, "Show", content->transform(), kCardShowDuration,
                [anim] { anim->OnAnimationFinished(); });
    parts.animView = anim;

    auto* view = root->AddComponent<MatchmakingRacerView>();
    view->SetParts(parts);
    return root;
}

// [SECTION] Gameplay screen ----------------------------------------------------------------------------

GameplayView* BuildGameplay(engine::Transform* parent) {
    const presentation::KitFactory kit = presentation::KitFactory::FromResources();
    const std::string& game = app::MainKey::Game;
    const std::string& common = app::MainKey::LocalCommon;
    RectTransform* root = Stretch("Gameplay", parent);
    GameplayView::Parts parts;

    // The line-up.
    RectTransform* lineUp = Stretch("MatchmakingView", root);
    lineUp->gameObject().SetActive(false);
    engine::Image* lineUpBack = Picture(Stretch("Background", lineUp), "Image_Matchmaking_Bg_Day", game,
                                        Color::FromBytes(40, 70, 140));
    RectTransform* cards = Node("RacerContainer", lineUp, {0, kCardColumnY}, {kCardSize.x, 1560});
    auto* column = cards->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = kCardSpacing;
    column->childAlignment = engine::TextAnchor::MiddleCenter;
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    auto* matchmaking = lineUp->gameObject().AddComponent<GameplayMatchmakingView>();
    matchmaking->SetParts(lineUpBack, cards);
    parts.matchmaking = matchmaking;

    // The screens the stand-ins play for now keep their places.
    parts.race = Pending<GameplayRaceScreenView>("RaceView", root);
    parts.match = MatchView::AddTo(Stretch(MatchView::TemplateName, root)->gameObject());
    parts.match->gameObject().SetActive(false);

    // The progress panel over the race and the board, under the board's effects that fly to it. The round
    // result overlay, the round's banners and the small overlays stand above every effect of the board
    // (its trails, booster blasts and booster runs draw on the same layer from kBoardEffectsOrder up), so
    // a blast still in flight as the round ends passes under the standings and the flag.
    RectTransform* progressLayer = Stretch("ProgressInfoLayer", root);
    parts.nonScaleCanvases.push_back(InnerCanvas(progressLayer->gameObject(), "GameplayOverlay", -30));
    parts.progressInfo = ProgressInfoTemplates::BuildProgressInfo(progressLayer);
    RectTransform* resultLayer = Stretch("ResultOverlayLayer", root);
    parts.nonScaleCanvases.push_back(
        InnerCanvas(resultLayer->gameObject(), "GameplayOverlay", kRoundEndOrder));
    parts.resultOverlay = RoundOverlayTemplates::BuildResultOverlay(resultLayer);
    RectTransform* roundInfoLayer = Stretch("RoundInfoOverlayLayer", root);
    parts.nonScaleCanvases.push_back(
        InnerCanvas(roundInfoLayer->gameObject(), "GameplayOverlay", kRoundEndOrder + 10));
    parts.roundInfoOverlay = RoundOverlayTemplates::BuildRoundInfoOverlay(roundInfoLayer);

    // The small overlays and the settings button, above the round's result.
    RectTransform* overlays = Stretch("Overlays", root);
    parts.nonScaleCanvases.push_back(
        InnerCanvas(overlays->gameObject(), "GameplayOverlay", kRoundEndOrder + 20));

    RectTransform* tryAgain = Stretch("GameplayTryAgainOverlayView", overlays);
    tryAgain->gameObject().SetActive(false);
    Picture(Stretch("Dim", tryAgain), "Image_White", common, kDim)->SetColor(kDim);
    RectTransform* tryAgainTitle = Node("Title", tryAgain, {0, 120}, {900, 200});
    presentation::KitLettering tryAgainLook{120};
    tryAgainLook.face = Color::FromBytes(255, 120, 110);
    tryAgainLook.faceBottom = Color::FromBytes(229, 37, 51);
    presentation::KitFactory::Title(tryAgainTitle, "TRY AGAIN", tryAgainLook);
    auto* tryAgainAnimator = tryAgain->gameObject().AddComponent<app::TimelineAnimator>();
    AddPopState(*tryAgainAnimator, GameplayTryAgainOverlayView::ShowState, tryAgainTitle->transform(), 0.4f,
                {});
    auto* tryAgainView = tryAgain->gameObject().AddComponent<GameplayTryAgainOverlayView>();
    tryAgainView->SetAnimator(tryAgainAnimator);
    parts.tryAgainOverlay = tryAgainView;

    // The race-finished title pops into the flag's title block, next to the block's flag logo: it
    // covers none of the standings, even at the top of its pop.
    RectTransform* finished = Stretch("GameplayRaceFinishedOverlayView", overlays);
    finished->gameObject().SetActive(false);
    RectTransform* finishedTitle = Node("Title", finished, RoundOverlayTemplates::RaceTitlePosition,
                                        RoundOverlayTemplates::RaceTitleSize);
    Lettering(Stretch("Text", finishedTitle), RoundOverlayTemplates::RaceTitleFontSize,
              Color::FromBytes(255, 210, 63), kTextBorder)
        ->SetText("RACE FINISHED");
    auto* finishedAnimator = finished->gameObject().AddComponent<app::TimelineAnimator>();
    AddPopState(*finishedAnimator, GameplayRaceFinishedOverlayView::ShowState, finishedTitle->transform(),
                0.4f, {});
    auto* finishedView = finished->gameObject().AddComponent<GameplayRaceFinishedOverlayView>();
    finishedView->SetAnimator(finishedAnimator);
    parts.raceFinishedOverlay = finishedView;

    // The frame goes round the race strip only (its sides and top reach the screen's edges when shown).
    // It belongs to the race: the standings and the flag, which come in as the player waits, lie over its
    // lower part, so its "LIVE" tag stands in the upper left corner, in the booster panel's place, and
    // shows once that panel has gone (it goes as the player waits, a moment after the frame comes).
    RectTransform* sxtv = Stretch("GameplaySXTVOverlayView", overlays);
    sxtv->gameObject().SetActive(false);
    parts.nonScaleCanvases.push_back(InnerCanvas(sxtv->gameObject(), "GameplayOverlay", kRoundEndOrder - 10));
    RectTransform* sxtvContent = Stretch("Content", sxtv);
    sxtvContent->SetAnchors({0, 0.5f + kRaceStripBottom / kCanvasHeight}, {1, 1});
    Picture(sxtvContent, "Image_SXTV_Frame", game, Color::FromBytes(0, 0, 0, 0));
    RectTransform* liveTag = RectTransform::Create("LiveTag", sxtvContent);
    liveTag->SetAnchors({0, 1}, {0, 1});
    liveTag->SetSizeDelta(kLiveTagSize);
    liveTag->SetAnchoredPosition({kLiveTagInset + kLiveTagSize.x / 2, -kLiveTagInset - kLiveTagSize.y / 2});
    Picture(liveTag, "Image_SXTV_Live", game, Color::FromBytes(255, 46, 77));
    auto* sxtvView = sxtv->gameObject().AddComponent<GameplaySXTVOverlayView>();
    sxtvView->SetContent(sxtvContent);
    sxtvView->SetLiveTag(&liveTag->gameObject(), &parts.progressInfo->BoosterView()->gameObject());
    parts.sxtvOverlay = sxtvView;

    RectTransform* syncing = Stretch("GameplaySyncingOverlayView", overlays);
    syncing->gameObject().SetActive(false);
    Picture(Stretch("Dim", syncing), "Image_White", common, kDim)->SetColor(kDim);
    RectTransform* syncingPanel = Node("Panel", syncing, {0, 0}, {760, 300});
    Picture(syncingPanel, "Image_Panel_Dark", common, kCardFallback);
    Lettering(Node("Text", syncingPanel, {0, 0}, {700, 140}), 84, Color::White(), kTextBorder)
        ->SetText("SYNCING...");
    parts.syncingOverlay = syncing->gameObject().AddComponent<GameplaySyncingOverlayView>();

    RectTransform* praise = Node("BlastTitleAnimationView", overlays, {0, kPraiseY}, kPraiseSize);
    // Over the board and the progress panel, under the round's result: a praise still playing as the
    // round ends does not cover the standings.
    parts.nonScaleCanvases.push_back(InnerCanvas(praise->gameObject(), "GameplayOverlay", -25));
    RectTransform* praiseContainer = Stretch("Container", praise);
    std::array<engine::GameObject*, GameplayBlastTitleAnimationView::TitleCount> titles{};
    const std::array<const char*, GameplayBlastTitleAnimationView::TitleCount> words{
        "Amazing", "Incredible", "Fantastic", "Masterful", "Unbelievable"};
    for (std::size_t i = 0; i < titles.size(); ++i) {
        RectTransform* title = Stretch(words[i], praiseContainer);
        Picture(title, std::string("Image_Praise_") + words[i], game, Color::FromBytes(0, 0, 0, 0), true);
        titles[i] = &title->gameObject();
    }
    auto* praiseAnimator = praise->gameObject().AddComponent<app::TimelineAnimator>();
    AddPraiseShowState(*praiseAnimator, *praiseContainer);
    auto* praiseView = praise->gameObject().AddComponent<GameplayBlastTitleAnimationView>();
    praiseView->SetParts(&praiseContainer->gameObject(), titles, praiseAnimator);
    parts.blastTitle = praiseView;

    RectTransform* settings = RectTransform::Create("SettingsButton", overlays);
    // At the right end of the progress panel's lower row, above the line-up's first card.
    settings->SetAnchors({1, 1}, {1, 1});
    settings->SetPivot({1, 1});
    settings->SetSizeDelta(kSettingsButtonSize);
    RectTransform* settingsFace = Node("Face", settings, kSettingsButtonFace, kSettingsButtonSize);
    Picture(settingsFace, "Image_Button_Settings", common, Color::FromBytes(60, 120, 220), true);
    auto* button = settings->gameObject().AddComponent<engine::Button>();
    settingsFace->gameObject().GetComponent<engine::Image>()->raycastTarget = true;
    parts.settingsButton = button;

    auto* view = root->gameObject().AddComponent<GameplayView>();
    view->SetParts(parts);
    return view;
}

// The guide hand moves over the board's tiles, which stand in the world: its layer is a world canvas,
// 100 canvas pixels to a world unit.
GameplayHandView* BuildHand(engine::Transform* parent) {
    engine::GameObject* handRoot = engine::GameObject::Create("HandView", parent);
    auto* rt = handRoot->UseTransform<RectTransform>();
    rt->SetSizeDelta({kCanvasWidth, kCanvasHeight});
    rt->SetLocalScale({kWorldUnitsPerPixel, kWorldUnitsPerPixel, 1});
    auto* canvas = handRoot->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvas->SetWorldCamera(engine::Camera::main());
    canvas->SetSortingLayerName("GameplayOverlay");
    canvas->SetSortingOrder(150);
    handRoot->SetActive(false);
    RectTransform* content = Node("Content", rt, {0, 0}, kHandSize);
    engine::Image* hand = Picture(Node("Hand", content, {40, -50}, kHandSize), "Image_Icon_Hand",
                                  app::MainKey::LocalCommon, Color::White(), true);
    auto* view = handRoot->AddComponent<GameplayHandView>();
    view->SetParts(hand, &content->gameObject(), nullptr);
    return view;
}

// [SECTION] Root ---------------------------------------------------------------------------------------

// The background layer: the game scene's backdrop behind every screen below the race strip (which the
// race cameras film above the world's centre line), on a canvas of its own under the board drawn in
// the world. Shown, it takes the base colour of the derby's theme.
BackgroundContainerView* BuildBackground(engine::Transform* parent) {
    engine::GameObject* layer = engine::GameObject::Create("BackgroundContainer", parent);
    engine::Canvas* canvas = RootCanvas(*layer, BackgroundContainerView::SortingLayer, 0);
    RectTransform* backdrop = Stretch("Background", &layer->transform());
    backdrop->SetAnchors({0, 0}, {1, 0.5f});
    backdrop->SetOffsetMax({0, kRaceStripBottom});
    InnerCanvas(backdrop->gameObject(), "Default", 0);
    BackgroundContainerView::Widgets widgets;
    widgets.Canvases.ScaleCanvas = canvas;
    widgets.Background = Picture(backdrop, "Image_Background_Game", app::MainKey::Game, Color::White());
    auto* view = layer->AddComponent<BackgroundContainerView>();
    view->SetWidgets(widgets);
    return view;
}

engine::GameObject* BuildGameView() {
    const std::string& common = app::MainKey::LocalCommon;
    engine::GameObject* root = engine::GameObject::Create(GameView::TemplateName);
    root->UseTransform<RectTransform>();
    GameView::Parts parts;
    parts.backgroundContainer = BuildBackground(&root->transform());

    engine::GameObject* container = engine::GameObject::Create("GameContainer", &root->transform());
    engine::Canvas* scale = RootCanvas(*container, "UI-Background", 0);
    GameplayView* gameplay = BuildGameplay(&container->transform());
    GameplayView::Parts gameplayParts = gameplay->Views();
    gameplayParts.hand = BuildHand(&root->transform());
    // The booster overlays play over the board's tiles, in the world like the hand.
    gameplayParts.boosterOverlay = GameplayBoosterOverlayView::BuildTemplate(&root->transform())
                                       ->GetComponent<GameplayBoosterOverlayView>();
    gameplay->SetParts(gameplayParts);
    GameEndView* gameEnd = ResultsTemplates::BuildGameEnd(&container->transform());
    // The pools of the board's tiles and effects, filled once for the derby.
    parts.pools = GameScenePools::Build(&root->transform());
    auto* containerView = container->AddComponent<GameContainerView>();
    containerView->SetParts(scale, {}, gameplay, gameEnd);
    parts.gameContainer = containerView;

    engine::GameObject* hud = engine::GameObject::Create("HUDContainer", &root->transform());
    RootCanvas(*hud, "UI-HUD", 0);
    hud->SetActive(false);
    parts.hudContainer = ResultsTemplates::BuildHUDContainer(*hud);

    engine::GameObject* settings = engine::GameObject::Create("SettingsContainer", &root->transform());
    engine::Canvas* settingsCanvas = RootCanvas(*settings, "UI-Settings", 0);
    auto* settingsView = Pending<GameplayPendingScreenView>("SettingsView", &settings->transform());
    auto* settingsContainer = settings->AddComponent<SettingsContainerView>();
    settingsContainer->SetParts(settingsCanvas, {}, settingsView);
    parts.settingsContainer = settingsContainer;

    // The popups draw with the main camera like the scene's other layers, so the sorting layers put the
    // tutorial over them.
    engine::GameObject* popups = engine::GameObject::Create("PopupContainer", &root->transform());
    RootCanvas(*popups, "UI-Popup", 0);
    engine::GameObject* overlay = &Stretch("PopupOverlay", &popups->transform())->gameObject();
    engine::Canvas* overlayCanvas = RootCanvas(*overlay, "UI-Popup", 0);
    RectTransform* dim = Stretch("ImgOverlaySafeArea", &overlay->transform());
    engine::Image* dimImage = Picture(dim, "Image_White", common, kDim);
    dimImage->SetColor(kDim);
    dimImage->raycastTarget = true;  // the screen below an open popup takes no taps
    dim->gameObject().SetActive(false);
    auto* overlayContainer = overlay->AddComponent<PopupOverlayContainer>();
    overlayContainer->SetImage(dimImage);
    RectTransform* pool = Stretch("Popups", &popups->transform());
    RectTransform* active = Stretch("ActivePopups", &popups->transform());
    // The next derby is entered from here, through the same popups as from the lobby.
    DerbyEntryPopups::Build(pool);
    // The store can sell from the game scene too (the not-enough offers, the bundle popup).
    StorePurchasePopups::Build(pool);
    PurchaseBoosterBundlePopup::Create(pool);
    GameplaySettingsPopup::Create(pool);
    TrophyProgressPopup::Create(pool);
    ProfilePopup::Create(pool);
    auto* popupView = popups->AddComponent<PopupContainerView>();
    PopupContainerView::Parts popupParts;
    popupParts.overlayCanvas = overlayCanvas;
    popupParts.overlayContainer = overlayContainer;
    popupParts.overlaySafeArea = dimImage;
    popupParts.popupContainer = pool;
    popupParts.activePopupContainer = active;
    popupView->SetParts(popupParts);
    parts.popupContainer = popupView;
    parts.infoToolTipContainer = InfoToolTipContainer::Build(&root->transform());

    engine::GameObject* tutorial = engine::GameObject::Create("TutorialContainer", &root->transform());
    RootCanvas(*tutorial, "Tutorial", 0);
    parts.tutorialContainer = TutorialContainer::Build(
        *tutorial, [](engine::Transform* parent) { return GameTutorialInfoView::Build(parent); });

    auto* view = root->AddComponent<GameView>();
    view->SetParts(parts);
    return root;
}

}  // namespace

void GameSceneTemplates::Register() {
    auto once = [](const std::string& name, engine::ObjectTemplate::Builder builder) {
        if (!engine::ObjectTemplates::Find(app::MainKey::Game, name))
            engine::ObjectTemplates::Register(app::MainKey::Game, name, std::move(builder));
    };
    once(MatchmakingRacerView::TemplateName, BuildRacerCard);
    once(GameView::TemplateName, BuildGameView);
    BoosterOverlayTemplates::Register();
    RoundOverlayTemplates::Register();
    ResultsTemplates::Register();
    // The board's own templates, which the match screen instantiates (each registers once).
    BoardTileBackgroundView::RegisterTemplate();
    BoardView::RegisterTemplate();
    presentation::BoardTileView::RegisterTemplate();
    BoardVFXView::RegisterTemplate();
}
