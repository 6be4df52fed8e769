// Layout numbers are canvas pixels on the 1080x1920 reference canvas.
#include "presentation/game/overlays/RoundOverlayTemplates.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "presentation/common/KitFactory.h"
#include "presentation/game/overlays/GameplayLiveStandingItemView.h"
#include "presentation/game/overlays/GameplayResultOverlayView.h"
#include "presentation/game/overlays/GameplayRoundInfoOverlayView.h"
#include "presentation/game/overlays/LiveStandingProgressInfoRacerView.h"
#include "services/ServiceContainer.h"
#include "services/assets/MainKey.h"
#include "services/assets/ResourceServiceExtensions.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;
using presentation::KitFactory;
using presentation::KitLettering;

// Rows are centred on x = 0, so they run from -450 to 450. The sweep's travel and the standings
// containers take their width from here, but several places inside the row are fixed numbers that
// must be moved by hand if the width changes.
constexpr Vec2 kRowSize{900, 96};
constexpr float kRowSpacing = 10;
// The card leaves 50 pixels free on each side of the 1080 canvas. With its centre at kCardY it
// reaches from -860 to 520, which stays 40 below the title block, whose lower edge is at 660 - 100
// = 560.
constexpr Vec2 kCardSize{980, 1380};
constexpr float kCardY = -170;
// Far enough to clear the screen: half the canvas plus half the card is 540 + 490 = 1030, so at
// 1200 no edge of the card shows.
constexpr float kPanelOffscreenX = 1200;
// Used both as the length of the slide and as the time of its completion event, so the event stays
// at the slide's end when this changes.
constexpr float kPanelSlide = 0.35f;
constexpr float kFlagTravel = 0.7f;
// 12 squares of 90 are exactly the canvas width, 1080. 22 rows make 1980, which covers the height
// of 1920 with 30 to spare above and below.
constexpr int kCheckerColumns = 12;
constexpr float kCheckerSize = 90;
constexpr int kCheckerRows = 22;

// As a fallback colour this makes a picture whose sprite is missing invisible, where a plain
// colour would leave a visible block.
const Color kClear = Color::FromBytes(0, 0, 0, 0);
const Color kBorder = Color::FromBytes(27, 18, 66);

// Gives null when there is no service container or no resource service yet, so templates can still
// be built without art; Picture then falls back to a colour.
engine::SpritePtr Art(const std::string& name, const std::string& group) {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (!services || !services->Resource())
        return nullptr;
    return app::ResourceServiceExtensions::GetSprite(*services->Resource(), name, group);
}

// Puts an image on the node, drawn with the sprite if one is found and otherwise as a block of the
// fallback colour. The fallback is dropped when the sprite is there, so a caller that wants a tint
// has to set it afterwards, as Flat does.
engine::Image* Picture(RectTransform* rt, const std::string& sprite, const std::string& group, Color fallback,
                       bool preserveAspect = false) {
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    // Decoration must not take touches meant for a control beneath it.
    image->raycastTarget = false;
    if (auto drawn = engine::AssetSprites::Get(Art(sprite, group))) {
        image->SetSprite(std::move(drawn));
        image->SetColor(Color::White());
        image->preserveAspect = preserveAspect;
        // A border on any side marks a sprite made for slicing, so its corners keep their shape
        // when the node is stretched. Without a border the image keeps its default type.
        const engine::Vec4 border = image->sprite()->border();
        if (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0)
            image->type = engine::ImageType::Sliced;
    } else {
        image->SetColor(fallback);
    }
    return image;
}

engine::Image* Flat(RectTransform* rt, Color color) {
    engine::Image* image = Picture(rt, "Image_White", app::MainKey::LocalCommon, color);
    // Picture resets the colour to white when it finds the sprite, so the tint has to be set again
    // here.
    image->SetColor(color);
    return image;
}

// A white bottom stands for "not given" and takes the face colour, so the letters come out plain.
// A gradient therefore needs a bottom other than white: gold over orange works, but a coloured
// face cannot fade to white through this helper.
framework::BorderedTextUIComponent* Letters(RectTransform* rt, const std::string& text, float size,
                                            Color face = Color::White(), Color bottom = Color::White()) {
    KitLettering look{size};
    look.face = face;
    look.faceBottom = bottom == Color::White() ? face : bottom;
    return KitFactory::Title(rt, text, look);
}

// A pop in: on, from small over a little past its size to its size.
void AddPop(engine::AnimationClip& clip, const std::string& path, float start, float duration) {
    // A scale step names only its target, so the first one, a millisecond long, serves to set the
    // small starting size. With a start of 0 and a duration of 0.35 the banner peaks at 1.12 at
    // about 0.21 and settles at 1 at 0.35.
    clip.SetActive(path, start, true)
        .Scale(path, start, 0.001f, {0.3f, 0.3f, 1})
        .Scale(path, start + 0.001f, duration * 0.6f, {1.12f, 1.12f, 1}, engine::Ease::OutQuad)
        .Scale(path, start + duration * 0.6f, duration * 0.4f, {1, 1, 1}, engine::Ease::InOutQuad);
}

// The node is switched off only once the shrink is over, and its scale stays at 0.01. Whoever
// shows it again must set the scale, as AddPop does in its first step.
void AddShrink(engine::AnimationClip& clip, const std::string& path, float duration) {
    clip.Scale(path, 0, duration, {0.01f, 0.01f, 1}, engine::Ease::InBack).SetActive(path, duration, false);
}

// [SECTION] Standing row ---------------------------------------------------------------------------------

std::shared_ptr<const engine::AnimatorController> RowLooks() {
    // Built on the first call and shared by every row from then on. Callers get it as const
    // because a change for one row would reach them all.
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("GameplayLiveStandingItem");
        int base = c->AddLayer("Base");
        auto idle = std::make_shared<engine::AnimationClip>("Idle");
        // This clip animates nothing, so it has no step to take a length from.
        idle->SetLength(0.01f);
        // Nothing waits for the player's row to settle, so its clip tells no end.
        auto placed = std::make_shared<engine::AnimationClip>("PlayerPlaced");
        // Swells for 0.18 and settles by 0.4. At 1.06 the 900 wide row becomes 954, still inside
        // the 980 of the card.
        placed->Scale("Content", 0, 0.18f, {1.06f, 1.06f, 1}, engine::Ease::OutQuad)
            .Scale("Content", 0.18f, 0.22f, {1, 1, 1}, engine::Ease::InOutQuad);
        c->AddState(base, "Idle", idle);
        c->AddState(base, "PlayerPlaced", placed);
        // The light has a layer of its own so that it can cross a row while the base layer is
        // still settling it. The two do not fight over a value: one scales Content, the other
        // moves and switches its child Sweep.
        int sweep = c->AddLayer("Sweep", 1);
        auto sweepIdle = std::make_shared<engine::AnimationClip>("LightSweepIdle");
        sweepIdle->SetActive("Content/Sweep", 0, false);
        auto sweepProcess = std::make_shared<engine::AnimationClip>("LightSweepProcess");
        // The strip is put at -450 in the first millisecond, crosses to 450 by about 0.6 and is
        // switched off there. Without that first step a second sweep would begin where the last
        // one ended.
        sweepProcess->SetActive("Content/Sweep", 0, true)
            .Move("Content/Sweep", 0, 0.001f, {-kRowSize.x / 2, 0, 0})
            .Move("Content/Sweep", 0.001f, 0.6f, {kRowSize.x / 2, 0, 0}, engine::Ease::InOutQuad)
            .SetActive("Content/Sweep", 0.6f, false);
        c->AddState(sweep, "LightSweepIdle", sweepIdle);
        c->AddState(sweep, "LightSweepProcess", sweepProcess);
        return c;
    }();
    return controller;
}

// Builds one standing row and hands its pieces to the view. Siblings made later are drawn over
// earlier ones, so the order here is also the layering: frame, background, tints, texts and marks,
// then the light. The names "Content" and "Sweep" are paths in RowLooks' clips and must change
// together with them.
engine::GameObject* BuildRow() {
    const std::string& game = app::MainKey::Game;
    const std::string& common = app::MainKey::LocalCommon;
    const KitFactory kit = KitFactory::FromResources();
    engine::GameObject* root = engine::GameObject::Create(GameplayLiveStandingItemView::TemplateName);
    auto* rootRt = root->UseTransform<RectTransform>();
    rootRt->SetSizeDelta(kRowSize);
    GameplayLiveStandingItemView::Parts parts;
    RectTransform* content = KitFactory::Stretch("Content", rootRt);
    kit.Panel(KitFactory::Stretch("Frame", content), presentation::KitPanel::Inset);
    parts.background =
        Flat(KitFactory::Stretch("Background", content, 10), Color::FromBytes(60, 40, 120, 150));
    // The elimination zone tints the row; the eliminated mark crosses it out.
    RectTransform* zone = KitFactory::Stretch("InEliminationZone", content, 8);
    // The alpha of 90 out of 255 lets the background show through, so this and the top three tint
    // colour the row without hiding it.
    Flat(zone, Color::FromBytes(229, 37, 51, 90));
    parts.inEliminationZone = &zone->gameObject();
    RectTransform* topThree = KitFactory::Stretch("FinishedTopThree", content, 4);
    Flat(topThree, Color::FromBytes(255, 210, 63, 60));
    parts.finishedTopThree = &topThree->gameObject();

    // The centre is at -450 + 70 = -380, so the 112 wide box runs from -436 to -324. The name's
    // box begins at -315, just to the right of it.
    RectTransform* standing = KitFactory::Node("Standing", content, {-kRowSize.x / 2 + 70, 0}, {112, 84});
    // The medal lies under the plain background, which the round's end takes away for the top three.
    parts.topThreeStandingInfoBg =
        Picture(KitFactory::Stretch("TopThreeBg", standing),
                "Image_LiveStandingItem_StandingInfo_Background_Gold", game, kClear, true);
    parts.normalStandingInfoBg = Picture(KitFactory::Stretch("NormalBg", standing), "Image_Panel_Dark",
                                         common, Color::FromBytes(30, 20, 70));
    parts.standingInfo = Letters(KitFactory::Stretch("Text", standing), "1st", 44);

    parts.nameInfo = Letters(KitFactory::Node("Name", content, {-165, 0}, {300, 70}), "", 42);
    // The lettering is a face over a separate border text. Both need the same alignment, or the
    // outline would slide away from the letters; either may be absent.
    if (engine::Text* face = parts.nameInfo->TextFace())
        face->alignment = engine::TextAnchor::MiddleLeft;
    if (engine::Text* back = parts.nameInfo->TextBorder())
        back->alignment = engine::TextAnchor::MiddleLeft;

    // The arrows (160 to 220), the finished block (0 to 300) and the OUT mark (70 to 310) share
    // the space right of the name, so any two shown together overlap. The reward pill starts at
    // 333 and is clear of them.
    RectTransform* arrows = KitFactory::Node("Arrows", content, {190, 0}, {60, 52});
    parts.arrows = Picture(arrows, "Image_Racer_Marker", game, Color::White(), true);

    RectTransform* finished = KitFactory::Node("Finished", content, {150, 0}, {300, 84});
    parts.finished = &finished->gameObject();
    kit.Icon(KitFactory::Node("Check", finished, {-115, 0}, {52, 52}), app::KitSprites::IconStar);
    parts.timeInfo = Letters(KitFactory::Node("Time", finished, {40, 0}, {230, 64}), "00:00:00", 36);

    RectTransform* rewarded = KitFactory::Node("Rewarded", content, {kRowSize.x / 2 - 62, 0}, {110, 76});
    parts.rewarded = &rewarded->gameObject();
    kit.Panel(KitFactory::Stretch("Pill", rewarded), presentation::KitPanel::Counter);
    parts.rewardInfo =
        Letters(KitFactory::Stretch("Value", rewarded, 6), "", 38, Color::FromBytes(255, 210, 63));

    RectTransform* eliminated = KitFactory::Node("Eliminated", content, {190, 0}, {240, 70});
    parts.eliminated = &eliminated->gameObject();
    Flat(KitFactory::Stretch("Back", eliminated), Color::FromBytes(229, 37, 51));
    Letters(KitFactory::Stretch("Text", eliminated, 4), "OUT", 44);

    // Lies inside Content so that it scales with the row, and last so that it passes over the
    // other pieces. It starts switched off; the sweep clip turns it on for the crossing.
    RectTransform* sweep = KitFactory::Node("Sweep", content, {0, 0}, {90, kRowSize.y - 16});
    Flat(sweep, Color::FromBytes(255, 255, 255, 70));
    sweep->gameObject().SetActive(false);

    // The marks start hidden, so a fresh row is a plain one. The arrows are not in this list and
    // stay on until something switches them.
    for (engine::GameObject* mark :
         {parts.rewarded, parts.inEliminationZone, parts.eliminated, parts.finished, parts.finishedTopThree})
        mark->SetActive(false);
    // The animator belongs on the root because the clip paths begin at its child Content.
    parts.animator = root->AddComponent<engine::Animator>();
    parts.animator->SetController(RowLooks());
    root->AddComponent<GameplayLiveStandingItemView>()->SetParts(parts);
    return root;
}

// [SECTION] Progress marker ------------------------------------------------------------------------------

engine::GameObject* BuildMarker() {
    // A marker is a whole slider as wide as its parent, with the racer's picture as its handle.
    // Several markers can so lie on top of one another in one bar, each showing its own progress.
    const std::string& game = app::MainKey::Game;
    engine::GameObject* root = engine::GameObject::Create(LiveStandingProgressInfoRacerView::TemplateName);
    auto* rootRt = root->UseTransform<RectTransform>();
    rootRt->SetAnchors({0, 0}, {1, 1});
    rootRt->SetOffsetMin({0, 0});
    rootRt->SetOffsetMax({0, 0});
    RectTransform* area = KitFactory::Stretch("HandleArea", rootRt);
    RectTransform* handle = RectTransform::Create("Handle", area);
    // Both anchors are on the left edge at half height, so the handle keeps its fixed size of 64
    // and starts at the beginning of the track.
    handle->SetAnchors({0, 0.5f}, {0, 0.5f});
    handle->SetSizeDelta({64, 64});
    auto* slider = root->AddComponent<engine::Slider>();
    slider->handleRect = handle;
    // The slider only shows a value; the player must not be able to drag it.
    slider->SetInteractable(false);
    // Both pictures are made and handed to the view. The player's is raised by 34 and spans -3 to
    // 71, while the other stays centred on the track from -22 to 22, so the player's pin stands
    // out above a crowd of circles.
    engine::Image* player =
        Picture(KitFactory::Node("PlayerRacer", handle, {0, 34}, {58, 74}),
                "Image_Game_ProgressInfo_Racer_Green", game, Color::FromBytes(54, 195, 36), true);
    engine::Image* ai = Picture(KitFactory::Node("AIRacer", handle, {0, 0}, {44, 44}),
                                "Image_Game_ProgressInfo_Racer_Circle_White", game, Color::White(), true);
    root->AddComponent<LiveStandingProgressInfoRacerView>()->SetParts(slider, player, ai);
    return root;
}

// [SECTION] Round result overlay -------------------------------------------------------------------------

std::shared_ptr<const engine::AnimatorController> FlagLooks() {
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("CheckeredFlag");
        int base = c->AddLayer("Base");
        auto idle = std::make_shared<engine::AnimationClip>("Idle");
        idle->SetActive("Flag", 0, false);
        auto open = std::make_shared<engine::AnimationClip>("Open");
        // The flag is 1980 high, so at 2000 its lower edge is at 1010, above the canvas top at
        // 960. It drops to the centre in 0.7, with the middle event at 0.35 and the completed one
        // at the end. Events go out by name, so renaming one needs the same change where it is
        // received.
        open->SetActive("Flag", 0, true)
            .Move("Flag", 0, 0.001f, {0, 2000, 0})
            .Move("Flag", 0.001f, kFlagTravel, {0, 0, 0}, engine::Ease::OutQuad)
            .Event(kFlagTravel * 0.5f, "OnCheckeredFlagOpenAnimationMiddle")
            .Event(kFlagTravel, "OnCheckeredFlagOpenAnimationCompleted");
        auto close = std::make_shared<engine::AnimationClip>("Close");
        // Keeps falling in the same direction instead of going back up: at -2000 the upper edge is
        // at -1010, below the screen. Only then is the flag switched off.
        close->SetActive("Flag", 0, true)
            .Move("Flag", 0, kFlagTravel, {0, -2000, 0}, engine::Ease::InQuad)
            .SetActive("Flag", kFlagTravel, false)
            .Event(kFlagTravel * 0.5f, "OnCheckeredFlagCloseAnimationMiddle")
            .Event(kFlagTravel, "OnCheckeredFlagCloseAnimationCompleted");
        c->AddState(base, "Idle", idle);
        c->AddState(base, "Open", open);
        c->AddState(base, "Close", close);
        return c;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> PanelLooks() {
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("GameplayLiveStanding");
        int base = c->AddLayer("Base");
        auto out = std::make_shared<engine::AnimationClip>("Out");
        out->SetActive("Panel", 0, false);
        auto init = std::make_shared<engine::AnimationClip>("Init");
        // The panel comes in from the right and leaves to the left, slowing down on the way in and
        // speeding up on the way out. The first step puts it back on the right, since an earlier
        // close leaves it on the left.
        init->SetActive("Panel", 0, true)
            .Move("Panel", 0, 0.001f, {kPanelOffscreenX, 0, 0})
            .Move("Panel", 0.001f, kPanelSlide, {0, 0, 0}, engine::Ease::OutQuad)
            .Event(kPanelSlide, "OnInitAnimationCompleted");
        auto close = std::make_shared<engine::AnimationClip>("Close");
        // The completed event shares its time with the end of the slide, when the panel is already
        // out of view and is switched off.
        close->Move("Panel", 0, kPanelSlide, {-kPanelOffscreenX, 0, 0}, engine::Ease::InQuad)
            .SetActive("Panel", kPanelSlide, false)
            .Event(kPanelSlide, "OnCloseAnimationCompleted");
        c->AddState(base, "Out", out);
        c->AddState(base, "Init", init);
        c->AddState(base, "Close", close);
        return c;
    }();
    return controller;
}

// The flag: black and white squares over the whole screen, with a strip of chequers at its edge.
void BuildChecker(RectTransform* flag) {
    // One white sheet serves for the light squares, so only the dark ones need nodes: 6 in each of
    // 22 rows, 132 in all.
    Flat(KitFactory::Stretch("White", flag), Color::FromBytes(245, 245, 250));
    RectTransform* squares = KitFactory::Node("Squares", flag, {0, 0},
                                              {kCheckerColumns * kCheckerSize, kCheckerRows * kCheckerSize});
    for (int row = 0; row < kCheckerRows; ++row)
        for (int column = row % 2; column < kCheckerColumns; column += 2) {
            // Turns a cell into the centre of its square, measured from the middle of the flag.
            // Row 0, column 0 gives x = 45 - 540 = -495 and y = 45 - 990 = -945, the lower left
            // corner. Starting odd rows at column 1 makes the chequers.
            const float x =
                (static_cast<float>(column) + 0.5f) * kCheckerSize - kCheckerColumns * kCheckerSize / 2;
            const float y = (static_cast<float>(row) + 0.5f) * kCheckerSize - kCheckerRows * kCheckerSize / 2;
            Flat(KitFactory::Node("Square", squares, {x, y}, {kCheckerSize, kCheckerSize}),
                 Color::FromBytes(22, 18, 34));
        }
}

}  // namespace

// May be called more than once: a name already present in the game group is left as it is, so an
// earlier registration under the same name wins over the builder here.
void RoundOverlayTemplates::Register() {
    auto once = [](const std::string& name, engine::ObjectTemplate::Builder builder) {
        if (!engine::ObjectTemplates::Find(app::MainKey::Game, name))
            engine::ObjectTemplates::Register(app::MainKey::Game, name, std::move(builder));
    };
    once(GameplayLiveStandingItemView::TemplateName, BuildRow);
    once(LiveStandingProgressInfoRacerView::TemplateName, BuildMarker);
}

// Builds the overlay under the parent and returns its view, with the whole tree switched off.
// Creation order is drawing order: the flag at the bottom, then the title block, then the
// standings panel.
GameplayResultOverlayView* RoundOverlayTemplates::BuildResultOverlay(engine::Transform* parent) {
    const std::string& game = app::MainKey::Game;
    const KitFactory kit = KitFactory::FromResources();
    RectTransform* root = KitFactory::Stretch("GameplayResultOverlayView", parent);
    GameplayResultOverlayView::Parts parts;

    // The flag, under everything else of the overlay.
    RectTransform* flagRoot = KitFactory::Stretch("CheckeredFlag", root);
    // Parked above the screen, at the height from which the Open clip drops it.
    RectTransform* flag = KitFactory::Node("Flag", flagRoot, {0, 2000},
                                           {kCheckerColumns * kCheckerSize, kCheckerRows * kCheckerSize});
    BuildChecker(flag);
    flag->gameObject().SetActive(false);
    // The animator sits on the parent of the node it animates. The clips switch "Flag" itself off,
    // and an animator on that node would go off with it and could not play Open again. The
    // standings panel is built the same way.
    auto* flagAnimator = flagRoot->gameObject().AddComponent<engine::Animator>();
    flagAnimator->SetController(FlagLooks());
    auto* flagView = flagRoot->gameObject().AddComponent<CheckeredFlagAnimViewController>();
    flagView->SetAnimator(flagAnimator);
    parts.checkeredFlag = flagView;

    // The title block over the flag. The race block carries only its flag logo: its title is the
    // race-finished overlay's, written into the block a second after the flag has opened.
    const Vec2 blockAt = RoundOverlayTemplates::TitleBlockPosition;
    const Vec2 blockSize = RoundOverlayTemplates::TitleBlockSize;
    RectTransform* topBg = KitFactory::Node("TopBg", root, blockAt, blockSize);
    kit.Panel(topBg, presentation::KitPanel::HeaderPlate);
    parts.topBg = &topBg->gameObject();
    // 780 by 180 inside the plate's 820 by 200, at the same centre, so a rim of the plate stays
    // visible around the contents.
    const Vec2 innerSize{blockSize.x - 40, blockSize.y - 20};
    RectTransform* roundInfo = KitFactory::Node("RoundInfoContainer", root, blockAt, innerSize);
    Picture(KitFactory::Stretch("Banner", roundInfo), "Image_Banner_Round", game, kClear, true);
    Letters(KitFactory::Node("Title", roundInfo, {0, 6}, {innerSize.x - 80, 120}), "ROUND COMPLETE", 76,
            Color::FromBytes(255, 242, 122), Color::FromBytes(255, 154, 31));
    parts.roundInfoContainer = &roundInfo->gameObject();
    RectTransform* raceInfo = KitFactory::Node("RaceInfoContainer", root, blockAt, innerSize);
    // The logo is centred at -390 + 85 = -305 in the block, which is -355 on the canvas, and ends
    // at -280. RaceTitlePosition and RaceTitleSize give a title from -270 to 330, so 10 pixels
    // remain between them. Move the logo and those constants together.
    Picture(KitFactory::Node("Flag", raceInfo, {-innerSize.x / 2 + 85, 0}, {150, 120}),
            "Image_Flag_Checkered", game, kClear, true);
    parts.raceInfoContainer = &raceInfo->gameObject();
    for (engine::GameObject* block : {parts.topBg, parts.roundInfoContainer, parts.raceInfoContainer})
        block->SetActive(false);

    // The standings panel.
    RectTransform* panelRoot = KitFactory::Stretch("LiveStanding", root);
    // This is the node PanelLooks slides and switches, so the name must match the clips' path. It
    // fills the screen, and its offset is therefore the card's offset as well.
    RectTransform* panel = KitFactory::Stretch("Panel", panelRoot);
    panel->gameObject().SetActive(false);
    auto* panelAnimator = panelRoot->gameObject().AddComponent<engine::Animator>();
    panelAnimator->SetController(PanelLooks());
    auto* panelView = panelRoot->gameObject().AddComponent<GameplayLiveStandingAnimViewController>();
    panelView->SetAnimator(panelAnimator);
    parts.liveStanding = panelView;

    RectTransform* card = KitFactory::Node("Card", panel, {0, kCardY}, kCardSize);
    kit.Panel(card, presentation::KitPanel::Panel);
    parts.background = Flat(KitFactory::Stretch("Background", card, 18), Color::FromBytes(40, 26, 92, 120));
    // Positions on the card are counted from its upper edge, at 690 from its centre; -top is the
    // lower edge.
    const float top = kCardSize.y / 2;
    parts.roundEndInfo = kit.RibbonTitle(card, "RoundEnd", {0, top - 10}, 760, "ROUND 1 END");
    parts.roundEndPlacementInfo =
        Letters(KitFactory::Node("Placement", card, {0, top - 140}, {900, 96}), "YOU FINISHED 1ST", 68);
    parts.bannerReward = Letters(KitFactory::Node("Reward", card, {0, top - 215}, {900, 60}), "Reward", 44);
    parts.bannerRanking =
        Letters(KitFactory::Node("Ranking", card, {-330, top - 355}, {200, 46}), "RANK", 32);
    // Rows are centred on the card, so the heading lines up with the time text in a row, whose
    // centre is at 150 + 40 = 190.
    parts.bannerTime = Letters(KitFactory::Node("Time", card, {190, top - 355}, {200, 46}), "TIME", 32);

    // The rows, standing 1 at the top; the elimination line between the qualified and the others.
    RectTransform* content = KitFactory::Node("ScrollViewContent", card, {0, 0}, {kRowSize.x, 900});
    // With the pivot on the upper edge, the list hangs from 690 - 385 = 305 and grows downwards.
    // The pivot is set before the position because the position refers to it.
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, top - 385});
    auto* column = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = kRowSpacing;
    column->childAlignment = engine::TextAnchor::UpperCenter;
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    parts.scrollViewContent = content;
    // Makes a group of rows that starts with no height and is fitted to its contents. Three rows
    // give 3 x 96 + 2 x 10 = 308, and the outer column moves whatever follows down by as much.
    // Expansion is off so that rows keep their own size.
    auto container = [&](const std::string& name, RectTransform* parentRt) {
        RectTransform* rt = RectTransform::Create(name, parentRt);
        rt->SetSizeDelta({kRowSize.x, 0});
        auto* rows = rt->gameObject().AddComponent<engine::VerticalLayoutGroup>();
        rows->spacing = kRowSpacing;
        rows->childAlignment = engine::TextAnchor::UpperCenter;
        rows->childForceExpandWidth = false;
        rows->childForceExpandHeight = false;
        rt->gameObject().AddComponent<engine::ContentSizeFitter>()->verticalFit =
            engine::FitMode::PreferredSize;
        return rt;
    };
    // The outer column stacks its children in the order they are created here. The elimination
    // banner must stay after both qualified containers and before the eliminated one, or the line
    // would be drawn in the wrong place.
    parts.qualifiedContainer = container("QualifiedContainer", content);
    parts.allQualifiedContainer = container("AllQualifiedContainer", content);
    RectTransform* eliminationBanner = RectTransform::Create("EliminationZoneBanner", content);
    eliminationBanner->SetSizeDelta({kRowSize.x, 50});
    parts.eliminationBanners.push_back(
        Flat(KitFactory::Stretch("Line", eliminationBanner, 22), Color::White()));
    RectTransform* zoneText = KitFactory::Node("Text", eliminationBanner, {0, 0}, {520, 50});
    kit.Panel(KitFactory::Stretch("Pill", zoneText), presentation::KitPanel::Counter);
    parts.eliminationZone = Letters(KitFactory::Stretch("Words", zoneText, 6), "ELIMINATION ZONE", 32);
    parts.eliminationZoneBanner = &eliminationBanner->gameObject();
    parts.eliminatedContainer = container("EliminatedContainer", content);

    // The progress bar, under the title (or at the bottom in a small last round).
    parts.racerProgressInfoTop = KitFactory::Node("RacerProgressInfoTop", card, {0, top - 290}, {860, 70});
    // Has the same size as the top place, 860 by 70, so the stretched bar fits either of them when
    // it is moved under the other.
    parts.racerProgressInfoBottom =
        KitFactory::Node("RacerProgressInfoBottom", card, {0, -top + 300}, {860, 70});
    RectTransform* bottomProgress =
        KitFactory::Node("BottomProgressContainer", card, {0, -top + 300}, {900, 110});
    kit.Panel(bottomProgress, presentation::KitPanel::Inset);
    parts.bottomProgressContainer = &bottomProgress->gameObject();
    // The backing shares its centre with the bottom bar place but is created after it, so it would
    // cover a bar put there. As first sibling it is drawn beneath.
    bottomProgress->SetAsFirstSibling();
    RectTransform* bar = KitFactory::Stretch("RacerProgressContainer", parts.racerProgressInfoTop);
    kit.Panel(KitFactory::Stretch("Track", bar, 14), presentation::KitPanel::BarTrack);
    // 430 is half the bar's width, so the flag stands at the right end, its centre 16 pixels in.
    Picture(KitFactory::Node("Finish", bar, {430 - 16, 0}, {40, 70}), "Image_Flag_Checkered", game, kClear,
            true);
    parts.racerProgressContainer = &bar->gameObject();
    // A slider with nothing to see: its handle has no size and no picture, and serves only to tell
    // where a value lies along the bar. Its margin must equal that of the markers' container
    // below, or measured places and markers would drift apart.
    RectTransform* measure = KitFactory::Stretch("Measure", bar, 30);
    RectTransform* measureHandle = RectTransform::Create("Handle", measure);
    measureHandle->SetSizeDelta({0, 0});
    auto* measureSlider = measure->gameObject().AddComponent<engine::Slider>();
    measureSlider->handleRect = measureHandle;
    measureSlider->SetInteractable(false);
    parts.currentSliderProgress = measureSlider;
    parts.racerProgressInfoItemContainer = KitFactory::Stretch("Markers", bar, 30);

    // The centre is at -690 + 100 = -590, so the 144 high button ends 28 pixels above the card's
    // lower edge and well below the bottom progress bar.
    RectTransform* goToResults = KitFactory::Node("GoToResultsContainer", card, {0, -top + 100}, {560, 144});
    presentation::KitButton* button =
        kit.Button(goToResults, "BtnGoToResults", {0, 0}, {520, 144}, app::KitButtonRole::Go, "RESULTS");
    parts.goToResults = button->button();
    parts.btnGoToResultContainer = &goToResults->gameObject();

    auto* view = root->gameObject().AddComponent<GameplayResultOverlayView>();
    // The parts are handed over only when the tree is complete, as the view receives them in this
    // one call.
    view->SetParts(parts);
    root->gameObject().SetActive(false);
    return view;
}

// [SECTION] Round info overlay ---------------------------------------------------------------------------

namespace {

// Gives each banner its own layer, so one can shrink away while another pops in. The layers are
// added with weight 0 and count only once RoundInfoBannerAnimView::InitLayerWeight has raised them
// to 1.
std::shared_ptr<const engine::AnimatorController> BannerLooks() {
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("GameplayRoundInfoOverlay");
        int base = c->AddLayer("Base");
        auto empty = std::make_shared<engine::AnimationClip>("Empty");
        empty->SetLength(0.01f);
        c->AddState(base, "Empty", empty);
        // Each pair is a state prefix and the node it animates. The prefix makes names such as
        // "BeginRoundInit", which the banner's view hashes; the second must be the name of a child
        // built in BuildRoundInfoOverlay, here "RoundBegin". The two often differ, so they cannot
        // be swapped.
        const std::pair<const char*, const char*> banners[] = {{"DefaultRound", "Default"},
                                                               {"BeginRound", "RoundBegin"},
                                                               {"ShufflingBoard", "ShufflingBoard"},
                                                               {"SprintRound", "Sprint"},
                                                               {"WaitingOpponent", "WaitingOpponent"}};
        for (const auto& [prefix, path] : banners) {
            int layer = c->AddLayer(prefix, 0);
            auto idle = std::make_shared<engine::AnimationClip>(std::string(prefix) + "Idle");
            idle->SetActive(path, 0, false);
            // The banners' ends concern nobody: their clips tell none.
            auto init = std::make_shared<engine::AnimationClip>(std::string(prefix) + "Init");
            AddPop(*init, path, 0, 0.35f);
            auto hide = std::make_shared<engine::AnimationClip>(std::string(prefix) + "Hide");
            // Hiding takes 0.2 against 0.35 for the pop, and ends with the node switched off, as
            // Idle has it from the start.
            AddShrink(*hide, path, 0.2f);
            c->AddState(layer, std::string(prefix) + "Idle", idle);
            c->AddState(layer, std::string(prefix) + "Init", init);
            c->AddState(layer, std::string(prefix) + "Hide", hide);
        }
        return c;
    }();
    return controller;
}

// The shared shape of a panel banner: all sit at the same height, 330 above the centre, and start
// off so that nothing shows before its Init clip.
RectTransform* Banner(const KitFactory& kit, RectTransform* parent, const std::string& name, Vec2 size) {
    RectTransform* banner = KitFactory::Node(name, parent, {0, 330}, size);
    kit.Panel(banner, presentation::KitPanel::Panel);
    banner->gameObject().SetActive(false);
    return banner;
}

}  // namespace

GameplayRoundInfoOverlayView* RoundOverlayTemplates::BuildRoundInfoOverlay(engine::Transform* parent) {
    const KitFactory kit = KitFactory::FromResources();
    RectTransform* root = KitFactory::Stretch("GameplayRoundInfoOverlayView", parent);
    GameplayRoundInfoOverlayView::Parts parts;
    const Color gold = Color::FromBytes(255, 210, 63);
    const Color orange = Color::FromBytes(255, 138, 0);

    RectTransform* begin = Banner(kit, root, "RoundBegin", {900, 480});
    // 240 is half the banner's height of 480, so the ribbon is centred on the upper edge. The
    // sprint banner does the same with 150 of 300.
    kit.RibbonTitle(begin, "Ribbon", {0, 240}, 620, "GET READY");
    parts.roundBeginInfo =
        Letters(KitFactory::Node("Info", begin, {0, 60}, {820, 200}), "ROUND 1\nSTARTING IN", 74,
                Color::White(), Color::FromBytes(200, 210, 255));
    // The info text ends at 60 - 100 = -40 and the countdown begins at -130 + 85 = -45, so the two
    // boxes just miss each other. A larger box for either needs the other moved.
    parts.roundBeginCountDownInfo =
        Letters(KitFactory::Node("CountDown", begin, {0, -130}, {600, 170}), "3...", 140, gold, orange);

    // Made by hand because it shows banner art in place of the kit panel that Banner puts in. It
    // therefore has to take the same height and switch itself off.
    RectTransform* defaultRound = KitFactory::Node("Default", root, {0, 330}, {900, 260});
    Picture(KitFactory::Stretch("Banner", defaultRound), "Image_Banner_Round", app::MainKey::Game, kClear,
            true);
    parts.defaultRoundInfo = Letters(KitFactory::Node("Title", defaultRound, {0, 8}, {780, 170}), "ROUND 1",
                                     120, Color::FromBytes(255, 242, 122), orange);
    defaultRound->gameObject().SetActive(false);

    RectTransform* sprint = Banner(kit, root, "Sprint", {900, 300});
    kit.RibbonTitle(sprint, "Ribbon", {0, 150}, 520, "SPRINT");
    parts.sprintRoundInfo = Letters(KitFactory::Node("Title", sprint, {0, -10}, {780, 170}), "ROUND 1", 120,
                                    Color::FromBytes(140, 230, 255), Color::FromBytes(40, 150, 255));

    RectTransform* shuffling = Banner(kit, root, "ShufflingBoard", {820, 220});
    // This text and the waiting one are not handed to the view, so they keep the words given here.
    Letters(KitFactory::Node("Title", shuffling, {0, 0}, {760, 150}), "SHUFFLING...", 96, gold, orange);
    RectTransform* waiting = Banner(kit, root, "WaitingOpponent", {820, 220});
    Letters(KitFactory::Node("Title", waiting, {0, 0}, {760, 150}), "WAITING...", 96);

    // One animator on the root drives all five banners, whose nodes are its direct children and so
    // are found by bare name.
    parts.animator = root->gameObject().AddComponent<engine::Animator>();
    parts.animator->SetController(BannerLooks());
    auto* view = root->gameObject().AddComponent<GameplayRoundInfoOverlayView>();
    view->SetParts(parts);
    root->gameObject().SetActive(false);
    return view;
}
