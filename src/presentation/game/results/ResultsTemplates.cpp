// The end-of-derby templates.
//
// [SECTION] Layout
// [SECTION] Drawing helpers
// [SECTION] Standing row
// [SECTION] Progress slider
// [SECTION] Coin
// [SECTION] Pages
// [SECTION] Results screen and heads-up display
#include "presentation/game/results/ResultsTemplates.h"

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/ZButton.h"
#include "presentation/common/KitBar.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/widgets/TrophyProgressInfoComponent.h"
#include "presentation/common/widgets/TrophyProgressInfoComponentRewardVFXUI.h"
#include "presentation/game/results/GameEndChartView.h"
#include "presentation/game/results/GameEndPathAnimationItem.h"
#include "presentation/game/results/GameEndPodiumView.h"
#include "presentation/game/results/GameEndRacerItemView.h"
#include "presentation/game/results/GameEndRacerProgressInfoView.h"
#include "presentation/game/results/GameEndView.h"
#include "presentation/game/results/GameHUDContainerView.h"
#include "presentation/lobby/LobbyKitPieces.h"
#include "presentation/lobby/LobbyTemplates.h"
#include "services/ServiceContainer.h"
#include "services/assets/KitSprites.h"
#include "services/assets/MainKey.h"
#include "services/assets/ResourceServiceExtensions.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;
using presentation::KitFactory;
using presentation::KitLettering;
using presentation::KitPanel;

// [SECTION] Layout -------------------------------------------------------------------------------------

constexpr Vec2 kRowSize{960, 88};
constexpr float kRowSpacing = 6;
constexpr float kRowPlateInset = 9;
// Offsets run from the row's centre, so its width of 960 spans -480 to 480. The columns are
// packed: the rank takes -465 to -385, the horse -375 to -265, the name -260 to 40, the coin 77 to
// 133, the reward text 130 to 250 and the time 270 to 460. Widening one means moving its
// neighbours.
constexpr float kRankX = -425;
constexpr float kRankSize = 80;
constexpr float kHorseX = -320;
constexpr Vec2 kHorseSize{110, 84};
constexpr Vec2 kNamePos{-110, 0};
constexpr Vec2 kNameSize{300, 64};
constexpr float kRowTextSize = 40;
constexpr float kCoinX = 105;
constexpr float kCoinSize = 56;
constexpr Vec2 kRewardPos{190, 0};
constexpr Vec2 kRewardSize{120, 60};
constexpr Vec2 kTimePos{365, 0};
constexpr Vec2 kTimeSize{190, 60};
constexpr Vec2 kComingPos{150, 0};
constexpr Vec2 kComingSize{520, 60};

constexpr Vec2 kTrackSize{880, 34};
constexpr Vec2 kPlayerMarkerSize{54, 69};
constexpr float kAIMarkerSize = 40;

constexpr float kCoinItemSize = 44;

constexpr Vec2 kTitlePos{0, 745};
constexpr float kTitleWidth = 640;
// The blocks all stand on this height and grow upward, so only their tops differ. With 285 between
// centres and a width of 250, 35 stays free between neighbours.
constexpr float kPodiumBaseY = 250;
constexpr float kPodiumBlockWidth = 250;
constexpr float kPodiumStep = 285;
constexpr float kPodiumHorseSize = 250;
// The horse picture's pivot is near its hooves, which stand this far above the block's top.
constexpr float kPodiumHoofLift = 6;
// The index is the place minus one: the winner is tallest and in the middle, second place goes
// left and third right. This array and the next must keep that order and hold three entries, the
// number BuildPodium loops over.
constexpr float kPodiumHeights[3] = {160, 115, 85};
constexpr float kPodiumX[3] = {0, -kPodiumStep, kPodiumStep};
constexpr Vec2 kTrackPos{0, 185};
constexpr float kRaceFinishedY = 128;
// The board hangs from this height, just under the race-finished text, which is 70 tall around 128
// and so ends at 93. BuildPage lets the board grow downward; at its tallest it ends at -598, above
// the trophy widget's top at -620.
constexpr float kBoardTop = 90;
constexpr Vec2 kWidgetSize{1000, 160};
constexpr float kWidgetY = -700;
constexpr float kButtonsY = -852;
constexpr Vec2 kButtonSize{420, 130};
constexpr float kButtonX = 230;

const Color kTextBorder = Color::FromBytes(28, 16, 48);
const Color kComing = Color::FromBytes(196, 186, 236);
const Color kGold = Color::FromBytes(255, 210, 63);

// [SECTION] Drawing helpers ----------------------------------------------------------------------------

const KitFactory& Kit() {
    return LobbyKitPieces::Kit();
}

// Gives null when the service container or its resource service is absent, so callers must expect
// it; Picture turns a null into a clear image.
std::shared_ptr<engine::Sprite> Art(const std::string& name, const std::string& group) {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (!services || !services->Resource())
        return nullptr;
    return engine::AssetSprites::Get(
        app::ResourceServiceExtensions::GetSprite(*services->Resource(), name, group));
}

// A group's picture on the rectangle, sliced when it has borders; clear when the group lacks it.
engine::Image* Picture(RectTransform* rt, const std::string& sprite, const std::string& group,
                       bool keepAspect = true) {
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    image->raycastTarget = false;
    if (auto drawn = Art(sprite, group)) {
        image->SetSprite(drawn);
        const engine::Vec4 border = drawn->border();
        // A border on one side is enough for slicing, which keeps the corners' size while the
        // middle stretches. keepAspect counts only for pictures without borders: the row frame
        // passes false so that it fills the whole 960 by 88 even then.
        if (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0)
            image->type = engine::ImageType::Sliced;
        else
            image->preserveAspect = keepAspect;
    } else {
        // Full transparency keeps the rectangle from showing as a plain white block, and the
        // caller still gets an image to put in its parts.
        image->SetColor(Color(1, 1, 1, 0));
    }
    return image;
}

framework::BorderedTextUIComponent* Lettering(RectTransform* rt, float size, Color face,
                                              const std::string& text = "") {
    return LobbyKitPieces::Lettering(rt, size, face, kTextBorder, text);
}

RectTransform* Node(const std::string& name, engine::Transform* parent, Vec2 pos, Vec2 size) {
    return KitFactory::Node(name, parent, pos, size);
}

// [SECTION] Standing row -------------------------------------------------------------------------------

engine::GameObject* BuildRacerItem() {
    const std::string& game = app::MainKey::Game;
    const std::string& common = app::MainKey::RemoteCommon;
    // The root carries the template's name, the same one Register files this builder under.
    // Children are made in drawing order, later ones over earlier ones, and the widgets the view
    // needs are gathered in parts, which goes over at the end.
    engine::GameObject* root = engine::GameObject::Create(GameEndRacerItemView::TemplateName);
    auto* rt = root->UseTransform<RectTransform>();
    rt->SetSizeDelta(kRowSize);
    GameEndRacerItemView::Parts parts;
    parts.frame =
        Picture(KitFactory::Stretch("ImgFrame", rt), "Image_GameEnd_RacerItem_Frame_Default", game, false);
    // A dark plate inside the frame's coloured rim, under the row's white lettering.
    Kit().Panel(KitFactory::Stretch("Plate", rt, kRowPlateInset), KitPanel::Inset);

    RectTransform* rank = Node("Rank", rt, {kRankX, 0}, {kRankSize, kRankSize});
    // The shadow is the medal picture itself, darkened and moved 3 right and 5 down. It must be
    // made before ImgRank to lie behind it.
    RectTransform* shadow = Node("ImgRankShadow", rank, {3, -5}, {kRankSize, kRankSize});
    parts.rankShadow = Picture(shadow, "Image_LiveStandingItem_StandingInfo_Background_Gold", game);
    parts.rankShadow->SetColor(Color::FromBytes(10, 6, 30, 110));
    parts.rank = Picture(Node("ImgRank", rank, {0, 0}, {kRankSize, kRankSize}),
                         "Image_LiveStandingItem_StandingInfo_Background_Gold", game);
    // Made after the medal on the same centre, so it lies on top when both are on. At 72 against
    // 80 it leaves 4 uncovered on each side.
    RectTransform* plain = Node("ImgRankNormal", rank, {0, 0}, {kRankSize - 8, kRankSize - 8});
    // A dark plate under the white lettering of the ranks below the medals.
    parts.rankNormal = Kit().Panel(plain, KitPanel::Inset);
    parts.rankText =
        Lettering(Node("TxtRank", rank, {0, 0}, {kRankSize + 20, kRankSize - 20}), 34, Color::White());

    RectTransform* horse = Node("HorseContainer", rt, {kHorseX, 0}, kHorseSize);
    parts.horseContainer = &horse->gameObject();
    parts.player = Picture(KitFactory::Stretch("ImgPlayer", horse), "Image_Horse_Horsie_Small", common);

    // Name, reward and time share one container so that they can be switched together. The reward
    // has a container of its own inside it, so it can go away alone while the name and time stay.
    RectTransform* finished = KitFactory::Stretch("FinishedRacerContainer", rt);
    parts.finishedRacerContainer = &finished->gameObject();
    parts.playerName =
        Lettering(Node("TxtPlayerName", finished, kNamePos, kNameSize), kRowTextSize, Color::White());
    RectTransform* reward = KitFactory::Stretch("RewardContainer", finished);
    parts.rewardContainer = &reward->gameObject();
    parts.reward = Picture(Node("ImgReward", reward, {kCoinX, 0}, {kCoinSize, kCoinSize}),
                           "Image_HUDItem_Currency_Gold", common);
    parts.rewardText =
        Lettering(Node("TxtReward", reward, kRewardPos, kRewardSize), kRowTextSize, Color::White());
    parts.time = Lettering(Node("TxtTime", finished, kTimePos, kTimeSize), 36, Color::White());

    // This text hangs on the row, not in the finished container, so hiding that container leaves
    // it standing. Its box, -110 to 410, crosses those of the name, the coin, the reward and the
    // time, so the two are alternatives and would overlap if shown together.
    RectTransform* coming = Node("TxtComing", rt, kComingPos, kComingSize);
    parts.coming = KitFactory::Body(coming, "ON THE WAY...", 36, kComing);
    parts.coming->alignment = engine::TextAnchor::MiddleCenter;

    root->AddComponent<GameEndRacerItemView>()->SetParts(parts);
    return root;
}

// [SECTION] Progress slider ----------------------------------------------------------------------------

engine::GameObject* BuildRacerProgressInfo() {
    const std::string& game = app::MainKey::Game;
    engine::GameObject* root = engine::GameObject::Create(GameEndRacerProgressInfoView::TemplateName);
    auto* rt = root->UseTransform<RectTransform>();
    rt->SetSizeDelta(kTrackSize);
    GameEndRacerProgressInfoView::Parts parts;
    parts.slider = Kit().Bar(rt, "SliderProgress", {0, 0}, kTrackSize, "Green");
    // The root itself is the marker track, so marker positions count from its centre: -440 is the
    // left end and 440 the right. Both markers start at the left end.
    parts.markerTrack = rt;
    parts.aiRacerInfo =
        Picture(Node("ImgAIRacerInfo", rt, {-kTrackSize.x / 2, 0}, {kAIMarkerSize, kAIMarkerSize}),
                "Image_Game_ProgressInfo_Racer_Circle_White", game);
    // This marker is taller than the track and is raised: its centre is 69 / 2 - 6 = 28.5 up, so
    // its box reaches 6 below the track's centre line. On the page the box ends at 185 + 63 = 248,
    // just under the podium's foot at 250. Being made second, it draws over the other marker.
    parts.playerRacerInfo = Picture(
        Node("ImgPlayerRacerInfo", rt, {-kTrackSize.x / 2, kPlayerMarkerSize.y / 2 - 6}, kPlayerMarkerSize),
        "Image_Game_ProgressInfo_Racer_Green", game);
    root->AddComponent<GameEndRacerProgressInfoView>()->SetParts(parts);
    return root;
}

// [SECTION] Coin ---------------------------------------------------------------------------------------

engine::GameObject* BuildCoin() {
    const std::string& common = app::MainKey::RemoteCommon;
    engine::GameObject* root = engine::GameObject::Create(GameEndPathAnimationItem::TemplateName);
    auto* rt = root->UseTransform<RectTransform>();
    rt->SetSizeDelta({kCoinItemSize, kCoinItemSize});
    // The coin has a canvas of its own with overridden sorting, so it is ordered by its own layer
    // and not with whatever parent it is put under. The item is handed this canvas too.
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("AppFront");
    canvas->SetSortingOrder(1);
    // The glow trails under the coin; the flight scales it with the coin.
    RectTransform* trail = Node("VfxTrail", rt, {0, 0}, {kCoinItemSize * 0.6f, kCoinItemSize * 0.6f});
    engine::Image* glow = Picture(trail, "Image_Coin_Glow", common);
    glow->SetColor(Color::FromBytes(255, 220, 120, 200));
    trail->gameObject().SetActive(false);
    RectTransform* coin = KitFactory::Stretch("GoCoinImg", rt);
    Picture(coin, "Image_HUDItem_Currency_Gold", common);
    root->AddComponent<GameEndPathAnimationItem>()->SetParts(canvas, &coin->gameObject(),
                                                             &trail->gameObject());
    return root;
}

// [SECTION] Pages --------------------------------------------------------------------------------------

// The trophy road's widget, as on the home page: the trophy, the bar with its count and the next reward.
TrophyProgressInfoComponent* BuildTrophyProgress(engine::Transform* parent) {
    // Across the 1000-wide panel the trophy takes -490 to -350, the bar -310 to 290 and the next
    // reward 335 to 465, so there is room between them but little to spare. The widget is returned
    // hidden.
    RectTransform* root = Node("TrophyProgressInfo", parent, {0, kWidgetY}, kWidgetSize);
    Kit().Panel(root, KitPanel::Panel);
    framework::ZButton* button = LobbyKitPieces::Pressable(root);
    Kit().Icon(Node("Trophy", root, {-kWidgetSize.x / 2 + 80, 4}, {140, 140}), app::KitSprites::IconTrophy);
    presentation::KitBar* bar = Kit().Bar(root, "Progress", {-10, 20}, {600, 60}, "Gold");
    framework::BorderedTextUIComponent* value =
        Lettering(KitFactory::Stretch("Value", &bar->gameObject().transform()), 40, Color::White());
    RectTransform* info = Node("ProgressInfoContainer", root, {-10, -42}, {600, 46});
    framework::BorderedTextUIComponent* infoText =
        Lettering(KitFactory::Stretch("Text", info), 32, Color::White());
    RectTransform* next = Node("NextUnlockContainer", root, {400, 0}, {130, 130});
    Kit().Panel(next, KitPanel::Inset);
    RectTransform* reward = Node("Reward", next, {0, 0}, {112, 112});
    auto* widget = root->gameObject().AddComponent<TrophyProgressInfoComponent>();
    widget->SetWidgets({button, bar, value, infoText, &next->gameObject(), &info->gameObject(), reward});
    root->gameObject().SetActive(false);
    return widget;
}

// The podium: three blocks, the winner's in the middle, each with its horse standing on it, its place and
// the trophies the place won.
void BuildPodium(RectTransform* page, GameEndPageView::Parts& parts, bool fireworks) {
    RectTransform* podium = Node("Podium", page, {0, 0}, {1080, 1920});
    for (int p = 0; p < 3; ++p) {
        const float height = kPodiumHeights[p];
        const float x = kPodiumX[p];
        // A block is placed by its centre, so half its height is added to the common base: the
        // first is centred at 250 + 80 = 330 with its top at 410, the third at 292.5 with its top
        // at 335. Names count from 1, indexes from 0.
        RectTransform* block = Node("PodiumBlock" + std::to_string(p + 1), podium,
                                    {x, kPodiumBaseY + height / 2}, {kPodiumBlockWidth, height});
        Kit().Panel(block, p == 0 ? KitPanel::HeaderPlate : KitPanel::Panel);
        KitLettering place = p == 0 ? KitLettering::Gold(64) : KitLettering{56};
        // The figure's box stays 10 shorter than the block but is capped at 90: that gives 90 for
        // the heights 160 and 115, and 75 for 85.
        KitFactory::Title(Node("Place", block, {-62, 0}, {90, std::min(height - 10, 90.0f)}),
                          std::to_string(p + 1), place);
        RectTransform* trophies = Node("TrophyRewardContent", block, {40, 0}, {150, 60});
        Kit().Icon(Node("Trophy", trophies, {-45, 0}, {50, 50}), app::KitSprites::IconTrophy);
        parts.rewardTrophyCounts.push_back(
            Lettering(Node("TxtRewardTrophyCount", trophies, {25, 0}, {90, 56}), 38, kGold));
        parts.trophyRewardContents.push_back(&trophies->gameObject());
        trophies->gameObject().SetActive(false);
    }
    // Drawn after the blocks; the winner last, in front of the others.
    for (int p : {2, 1, 0}) {
        // The horse's place is the block's top plus the hoof lift: 416 for the winner, 371 for
        // second and 341 for third.
        const float top = kPodiumBaseY + kPodiumHeights[p];
        RectTransform* place =
            Node("PodiumRacerAnimation" + std::to_string(p + 1), podium, {kPodiumX[p], top + kPodiumHoofLift},
                 {kPodiumHorseSize, kPodiumHorseSize});
        auto* skeleton = place->gameObject().AddComponent<engine::SkeletonAnimation>();
        RectTransform* horse = Node("ImgHorse", place, {0, 0}, {kPodiumHorseSize, kPodiumHorseSize});
        // With the pivot at a tenth of the 250 height, 25 of the picture hang below it and 225
        // stand above. The position is set again afterwards so that the new pivot, not the old
        // one, lands on the place's point.
        horse->SetPivot({0.5f, 0.1f});
        horse->SetAnchoredPosition({0, 0});
        engine::Image* picture = Picture(horse, "Image_Horse_Horsie_Large", app::MainKey::RemoteCommon);
        auto* animation = place->gameObject().AddComponent<GameEndPodiumRacerAnimation>();
        animation->SetParts(skeleton, picture);
        place->gameObject().SetActive(false);
        // The loop runs backwards for drawing, so the animations arrive as third, second, first
        // and are reversed below. Without that, index 0 would be third place.
        parts.podiumRacerAnimations.push_back(animation);
    }
    // Position p shows standing p + 1.
    std::reverse(parts.podiumRacerAnimations.begin(), parts.podiumRacerAnimations.end());
    if (!fireworks)
        return;
    const Vec2 spots[4] = {{-430, 560}, {430, 600}, {-300, 690}, {320, 470}};
    // Each glow is 12 smaller than the one before: 90, 78, 66 and 54, so the star of 50 still fits
    // inside the smallest.
    for (int i = 0; i < 4; ++i) {
        RectTransform* spark =
            Node("Fireworks" + std::to_string(i + 1), podium, spots[i], {90 - 12.0f * i, 90 - 12.0f * i});
        Picture(spark, "Image_Coin_Glow", app::MainKey::RemoteCommon)
            ->SetColor(Color::FromBytes(255, 230, 140, 210));
        Kit().Icon(Node("Star", spark, {0, 0}, {50, 50}), app::KitSprites::IconStar);
        parts.fireworks.push_back(&spark->gameObject());
    }
}

template <class TView>
TView* BuildPage(engine::Transform* parent, const std::string& name, bool chart) {
    // Both pages share this builder; TView only has to offer a SetParts that takes the common
    // parts. The chart flag picks between a board for seven rows with fireworks over the podium
    // and a board for three rows without them.
    RectTransform* page = KitFactory::Stretch(name, parent);
    GameEndPageView::Parts parts;
    Kit().RibbonTitle(page, "Title", kTitlePos, kTitleWidth, "RESULTS");
    BuildPodium(page, parts, chart);

    RectTransform* track = Node("RacerProgressInfoContainer", page, kTrackPos, kTrackSize);
    parts.racerProgressInfoContainer = track;

    parts.raceFinished =
        LobbyKitPieces::Lettering(Node("TxtRaceFinished", page, {0, kRaceFinishedY}, {800, 70}), 54, kGold,
                                  kTextBorder, "RACE FINISHED");
    parts.raceFinished->gameObject().SetActive(false);

    // The ranking board: a panel holding the rows one under another.
    const int rows = chart ? 7 : 3;
    // For 7 rows this is 616 + 36 + 36 = 688, for 3 rows 264 + 12 + 36 = 312. The closing 36 is
    // the content's inset of 18 at the top and at the bottom, so the two must change together.
    const float height = rows * kRowSize.y + (rows - 1) * kRowSpacing + 36;
    RectTransform* board =
        Node("RankingBoardContainer", page, {0, kBoardTop - height / 2}, {kRowSize.x + 40, height});
    Kit().Panel(board, KitPanel::Panel);
    parts.rankingBoardContainer = &board->gameObject();
    RectTransform* content = KitFactory::Stretch("RacerItemContent", board, 18);
    auto* column = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    // With forced expansion off the rows keep their own size, and a board that is not yet full
    // stacks them from the top instead of spreading them out.
    column->spacing = kRowSpacing;
    column->childAlignment = engine::TextAnchor::UpperCenter;
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    parts.racerItemContent = content;

    // Shares its centre with the trophy widget, which BuildGameEnd makes later and which therefore
    // draws over it. Both start hidden.
    RectTransform* tap = Node("TxtTapToContinue", page, {0, kWidgetY}, {800, 70});
    KitFactory::Title(tap, "TAP TO CONTINUE", KitLettering{48});
    tap->gameObject().SetActive(false);
    parts.tapToContinue = &tap->gameObject();

    parts.home = LobbyKitPieces::PillButton(page, "BtnHome", {-kButtonX, kButtonsY}, kButtonSize,
                                            presentation::KitButtonRole::Neutral, "HOME");
    parts.nextRace = LobbyKitPieces::PillButton(page, "BtnNextRace", {kButtonX, kButtonsY}, kButtonSize,
                                                presentation::KitButtonRole::Go, "NEXT RACE");
    auto* view = page->gameObject().AddComponent<TView>();
    view->SetParts(parts);
    page->gameObject().SetActive(false);
    return view;
}

}  // namespace

// [SECTION] Results screen and heads-up display --------------------------------------------------------

GameEndView* ResultsTemplates::BuildGameEnd(engine::Transform* parent) {
    RectTransform* root = KitFactory::Stretch("GameEndView", parent);
    // Its own canvas over the game container's, so the screen sorts above what the race left drawn.
    root->gameObject().AddComponent<engine::Canvas>()->SetOverrideSorting(true);
    auto* canvas = root->gameObject().GetComponent<engine::Canvas>();
    canvas->SetSortingLayerName("UI-Background");
    canvas->SetSortingOrder(0);
    root->gameObject().AddComponent<engine::GraphicRaycaster>();
    Kit().Icon(KitFactory::Stretch("Backdrop", root), app::KitSprites::Backdrop)->preserveAspect = false;
    GameEndView::Parts parts;
    parts.nonScaleCanvases.push_back(canvas);
    parts.podium = BuildPage<GameEndPodiumView>(root, "GameEndPodiumView", false);
    parts.chart = BuildPage<GameEndChartView>(root, "GameEndChartView", true);
    // Made after the pages and hung on the root, so one widget serves both pages and lies over
    // them.
    parts.trophyProgressInfo = BuildTrophyProgress(root);
    parts.pathAnimationItemContainer = KitFactory::Stretch("PathAnimationItemContainer", root);
    auto* view = root->gameObject().AddComponent<GameEndView>();
    view->SetParts(parts);
    root->gameObject().SetActive(false);
    return view;
}

GameHUDContainerView* ResultsTemplates::BuildHUDContainer(engine::GameObject& container) {
    RectTransform* hud = KitFactory::Stretch("GameHUDView", &container.transform());
    GameHUDView::Parts parts;
    // The counters sit 250 left and right of the centre, near the top edge at 960. No energy view
    // is added, so GameHUDController builds no energy counters for this display.
    parts.currencyItems.push_back(LobbyTemplates::BuildCurrencyItem(hud, {-250, 860}));
    parts.trophyItems.push_back(LobbyTemplates::BuildTrophyItem(hud, {250, 860}));
    auto* view = hud->gameObject().AddComponent<GameHUDView>();
    view->SetParts(parts);
    auto* containerView = container.AddComponent<GameHUDContainerView>();
    // The container must have its canvas by now: GetComponent only looks one up, and Place skips a
    // null. With the other list empty, this is the one canvas that gets placed.
    containerView->SetParts(container.GetComponent<engine::Canvas>(), {}, view);
    return containerView;
}

void ResultsTemplates::Register() {
    // A name already in the group is left alone, so calling Register again keeps the first
    // builder.
    auto once = [](const std::string& name, engine::ObjectTemplate::Builder builder) {
        if (!engine::ObjectTemplates::Find(app::MainKey::Game, name))
            engine::ObjectTemplates::Register(app::MainKey::Game, name, std::move(builder));
    };
    once(GameEndRacerItemView::TemplateName, BuildRacerItem);
    once(GameEndRacerProgressInfoView::TemplateName, BuildRacerProgressInfo);
    once(GameEndPathAnimationItem::TemplateName, BuildCoin);
    // The trophy widget's reward pop is looked up in its group, which lists only the templates
    // registered before it loads.
    TrophyProgressInfoComponentRewardVFXUI::RegisterTemplate();
}
