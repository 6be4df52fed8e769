// Layout numbers are canvas pixels on the 1080x1920 reference canvas.
#include "presentation/game/progress/ProgressInfoTemplates.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "presentation/common/KitFactory.h"
#include "presentation/game/progress/GameplayProgressInfoView.h"
#include "services/ServiceContainer.h"
#include "services/assets/MainKey.h"
#include "services/assets/ResourceServiceExtensions.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;
using presentation::KitFactory;
using presentation::KitLettering;

// The band's centre on the canvas, between the race above and the board below.
// Along the top of the screen, over the race's sky; the game's settings button sits at the right end of
// its lower row.
constexpr Vec2 kBandPos{0, 800};
// Width kept free at the band's right end. BuildProgressInfo takes it off the race track's width,
// so the track ends at x 380 while the band runs on to 530.
constexpr float kSettingsButtonRoom = 140;
// With its centre at y 800 the band covers y 650 to 950, and its width leaves 10 pixels on either
// side of the 1080 wide canvas. The positions in BuildProgressInfo are measured from the band's
// centre.
constexpr Vec2 kBandSize{1060, 300};
constexpr Vec2 kBoosterSize{250, 280};
// Size of one slot in the upper row. Three slots of 150 with gaps of 10 have to fit right of the
// booster and the limit panel, so a wider slot would push the third one past the band's edge.
constexpr Vec2 kPanelSize{150, 170};
// The waiting label takes the mini race track's row, which has gone by then: clear of the moves panel,
// which stays while moves are left, and of the settings button at the band's right end.
constexpr Vec2 kWaitingPos{0, kBandPos.y - 90};
// Around y 710 this covers y 665 to 755. The moves panel begins at y 780, and the right edge at x
// 380 is where the race track ends too.
constexpr Vec2 kWaitingSize{760, 90};

// As a fallback it makes a missing sprite draw nothing instead of a coloured block. The booster's
// tap area uses it as well.
const Color kClear = Color::FromBytes(0, 0, 0, 0);

// Adds an Image to the node and fills it with the named sprite, or with the flat fallback colour
// if there is no service container, no resource service or no sprite. Aspect keeping is switched
// on only along with a sprite, so a caller that wants the picture stretched must switch it off
// after this call.
engine::Image* Picture(RectTransform* rt, const std::string& sprite, const std::string& group,
                       Color fallback) {
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    // Decoration must not take touches, which are meant for the booster's own hit area.
    image->raycastTarget = false;
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    auto drawn = services && services->Resource()
                     ? engine::AssetSprites::Get(
                           app::ResourceServiceExtensions::GetSprite(*services->Resource(), sprite, group))
                     : nullptr;
    if (drawn) {
        image->SetSprite(std::move(drawn));
        // White leaves the sprite's own colours as drawn. A caller that wants another tint has to
        // set it after Picture returns, or this line would overwrite it.
        image->SetColor(Color::White());
        image->preserveAspect = true;
    } else {
        image->SetColor(fallback);
    }
    return image;
}

framework::BorderedTextUIComponent* Letters(RectTransform* rt, const std::string& text, float size,
                                            Color face = Color::White()) {
    KitLettering look{size};
    look.face = face;
    // Top and bottom of the letters get the same colour, so the face is flat and a caller passes
    // just one.
    look.faceBottom = face;
    return KitFactory::Title(rt, text, look);
}

// "Init" pops the content in; "Hide" shrinks it away. Both tell their ends by name.
std::shared_ptr<engine::AnimatorController> InnerLooks(const std::string& name) {
    // The name goes into the controller's name and into both event names: "Race" gives
    // "OnRaceInitAnimationCompleted" and "OnRaceHideAnimationCompleted". Whoever waits for these
    // events must use the same name, which is why Finish and BuildBooster hand it to SetAnimator
    // too.
    auto c = std::make_shared<engine::AnimatorController>("GameplayProgressInfo" + name);
    int base = c->AddLayer("Base");
    auto shown = std::make_shared<engine::AnimationClip>("Shown");
    // This clip moves nothing and has no key to give it a length, so it gets a short one of its
    // own.
    shown->SetLength(0.01f);
    auto init = std::make_shared<engine::AnimationClip>("Init");
    // The second and third arguments are start and duration. The scale drops to 0.4 within a
    // millisecond, overshoots to 1.1 by about 0.22 s and settles at 1 at 0.22 + 0.13 = 0.35 s,
    // which is when the event fires. Change a duration and the event time must move with it.
    init->Scale("Content", 0, 0.001f, {0.4f, 0.4f, 1})
        .Scale("Content", 0.001f, 0.22f, {1.1f, 1.1f, 1}, engine::Ease::OutQuad)
        .Scale("Content", 0.22f, 0.13f, {1, 1, 1}, engine::Ease::InOutQuad)
        .Event(0.35f, "On" + name + "InitAnimationCompleted");
    auto hide = std::make_shared<engine::AnimationClip>("Hide");
    // The event sits at the very end of the shrink, 0.3 s, so a listener that hides the panel on
    // it does not cut the movement short.
    hide->Scale("Content", 0, 0.3f, {0.01f, 0.01f, 1}, engine::Ease::InBack)
        .Event(0.3f, "On" + name + "HideAnimationCompleted");
    c->AddState(base, "Shown", shown);
    c->AddState(base, "Init", init);
    c->AddState(base, "Hide", hide);
    return c;
}

// Takes the plain panel looks and adds two layers, one for the ready plate and one for the glow,
// so either can play while "Content" itself is popping in or shrinking. The clips find their nodes
// by path, so "Ready" and "Glow" must stay direct children of "Content" in BuildBooster.
std::shared_ptr<const engine::AnimatorController> BoosterLooks() {
    // The static is filled once, on the first call, and later booster panels share the same
    // controller. It is handed out as const so that one panel cannot change the looks of another.
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = InnerLooks("Booster");
        int indicator = c->AddLayer("Indicator", 1);
        auto still = std::make_shared<engine::AnimationClip>("IndicatorIdle");
        still->SetActive("Content/Ready", 0, false);
        auto pulse = std::make_shared<engine::AnimationClip>("Indicator", true);
        // Grows to 1.08 by 0.4 s and is back at 1 by 0.8 s, so the clip ends at the plate's normal
        // size and can start again without a jump.
        pulse->SetActive("Content/Ready", 0, true)
            .Scale("Content/Ready", 0, 0.4f, {1.08f, 1.08f, 1}, engine::Ease::InOutQuad)
            .Scale("Content/Ready", 0.4f, 0.4f, {1, 1, 1}, engine::Ease::InOutQuad);
        c->AddState(indicator, "IndicatorIdle", still);
        c->AddState(indicator, "Indicator", pulse);
        c->AddTrigger("IndicatorStop");
        // The one transition of this controller. Nothing here leads into "Indicator", so that
        // state has to be started from outside, while ending it takes just the trigger.
        c->AddTransition(indicator, "Indicator", "IndicatorIdle").WhenTrigger("IndicatorStop");
        int glow = c->AddLayer("Glow", 1);
        auto dark = std::make_shared<engine::AnimationClip>("GlowIdle");
        dark->SetActive("Content/Glow", 0, false);
        auto flash = std::make_shared<engine::AnimationClip>("GlowInitAnimation");
        // One burst: the glow is switched on, widens from 0.8 to 1.2 and is switched off at 0.5 s
        // by the clip itself, so no further call is needed to hide it.
        flash->SetActive("Content/Glow", 0, true)
            .Scale("Content/Glow", 0, 0.001f, {0.8f, 0.8f, 1})
            .Scale("Content/Glow", 0.001f, 0.5f, {1.2f, 1.2f, 1}, engine::Ease::OutQuad)
            .SetActive("Content/Glow", 0.5f, false);
        c->AddState(glow, "GlowIdle", dark);
        c->AddState(glow, "GlowInitAnimation", flash);
        return c;
    }();
    return controller;
}

// Builds the booster panel at the band's left end and collects the pieces the view changes later
// in Parts. It does not go through Finish, because that would attach the plain looks without the
// indicator and glow layers.
GameplayProgressInfoBoosterView* BuildBooster(const KitFactory& kit, RectTransform* band) {
    const std::string& remote = app::MainKey::RemoteCommon;
    // The centre is at -530 + 125 + 10 = -395, so the panel covers x -520 to -270. The limit panel
    // starts at -260, which leaves a gap of 10.
    RectTransform* root =
        KitFactory::Node("BoosterView", band, {-kBandSize.x / 2 + kBoosterSize.x / 2 + 10, 0}, kBoosterSize);
    RectTransform* content = KitFactory::Stretch("Content", root);
    GameplayProgressInfoBoosterView::Parts parts;
    RectTransform* glow = KitFactory::Node("Glow", content, {0, 30}, {240, 240});
    Picture(glow, "Image_Light_Yellow", remote, Color::FromBytes(255, 230, 120, 120));
    // Glow and ready plate start switched off; their animation clips switch them on when needed.
    glow->gameObject().SetActive(false);
    // The negative inset makes the plate 6 pixels larger than the content on each side, so it
    // shows as a rim around the frame.
    RectTransform* ready = KitFactory::Stretch("Ready", content, -6);
    kit.Panel(ready, presentation::KitPanel::HeaderPlate);
    ready->gameObject().SetActive(false);
    kit.Panel(KitFactory::Stretch("Frame", content), presentation::KitPanel::Panel);
    RectTransform* icon = KitFactory::Node("Booster", content, {0, 30}, {170, 170});
    parts.boosterBg = Picture(KitFactory::Node("Background", icon, {0, 0}, {150, 150}), "Image_White",
                              app::MainKey::LocalCommon, Color::FromBytes(234, 208, 173));
    parts.booster =
        Picture(KitFactory::Node("Icon", icon, {0, 0}, {140, 140}), "Image_BoosterItem_TNT", remote, kClear);
    parts.boosterFrame =
        Picture(KitFactory::Stretch("FrameRank", icon), "Image_BoosterItem_Frame_Bronze", remote, kClear);
    // A 70 pixel badge in the upper right corner: it reaches x 117 and y 135, just inside the
    // panel's half size of 125 by 140.
    RectTransform* tile = KitFactory::Node("TileType", content, {82, 100}, {70, 70});
    // This node is also called "Glow" but lies under "TileType", so the glow clip, which addresses
    // "Content/Glow", leaves it alone.
    parts.tileTypeGlow = Picture(KitFactory::Node("Glow", tile, {0, 0}, {86, 86}), "Image_Circle_Soft",
                                 app::MainKey::LocalCommon, kClear);
    parts.tileTypeShadow = Picture(KitFactory::Node("Shadow", tile, {3, -4}, {64, 64}),
                                   "Image_BoardTile_Default_Red_Small", remote, kClear);
    // The shadow is the tile's own sprite tinted to translucent black and shifted by 3, -4. The
    // tint must come after Picture, which sets a colour itself.
    parts.tileTypeShadow->SetColor(Color::FromBytes(0, 0, 0, 110));
    parts.tileType = Picture(KitFactory::Node("Tile", tile, {0, 0}, {64, 64}),
                             "Image_BoardTile_Default_Red_Small", remote, kClear);

    RectTransform* sliderRt = KitFactory::Node("Slider", content, {0, -82}, {220, 54});
    kit.Panel(KitFactory::Stretch("Track", sliderRt), presentation::KitPanel::BarTrack);
    // The inset of 7 keeps the fill within the border of the track behind it. The slider moves
    // "Fill" inside this area.
    RectTransform* fillArea = KitFactory::Stretch("FillArea", sliderRt, 7);
    RectTransform* fill = KitFactory::Stretch("Fill", fillArea);
    auto* fillImage = fill->gameObject().AddComponent<engine::Image>();
    fillImage->raycastTarget = false;
    fillImage->type = engine::ImageType::Sliced;
    // Without the kit's bar sprite the fill becomes a plain orange block, so progress can still be
    // read.
    if (auto sprite = kit.Sprite(app::KitSprites::BarFill("Orange")))
        fillImage->SetSprite(std::move(sprite));
    else
        fillImage->SetColor(Color::FromBytes(255, 138, 0));
    auto* slider = sliderRt->gameObject().AddComponent<engine::Slider>();
    slider->fillRect = fill;
    // The bar shows progress and must not be dragged by the player.
    slider->SetInteractable(false);
    parts.slider = slider;
    // Same centre as the slider, so the count lies on the bar. "0/10" is just the text it is built
    // with.
    parts.progress = Letters(KitFactory::Node("Progress", content, {0, -82}, {230, 60}), "0/10", 40);

    auto* button = root->gameObject().AddComponent<engine::Button>();
    // The tap area covers the whole panel and is fully transparent, yet it is the Image that takes
    // touches for the button, since the pictures have theirs off. It hangs on the root and not on
    // "Content", so the pop and shrink do not change its size.
    auto* hit = KitFactory::Stretch("Hit", root)->gameObject().AddComponent<engine::Image>();
    hit->SetColor(kClear);
    hit->raycastTarget = true;
    button->targetGraphic = hit;
    parts.useBooster = button;

    auto* animator = root->gameObject().AddComponent<engine::Animator>();
    animator->SetController(BoosterLooks());
    auto* view = root->gameObject().AddComponent<GameplayProgressInfoBoosterView>();
    view->SetParts(parts);
    view->SetAnimator(animator, "Booster");
    // Hidden last, once components and parts are in place; the panel stays off until something
    // activates it.
    root->gameObject().SetActive(false);
    return view;
}

// A panel's frame with its caption along the top; returns the content node that "Init" and "Hide" scale.
RectTransform* Frame(const KitFactory& kit, RectTransform* root, const std::string& caption) {
    // The node must be called "Content", the path the clips from InnerLooks scale. The frame and
    // caption are inside it so that they move with the panel.
    RectTransform* content = KitFactory::Stretch("Content", root);
    kit.Panel(KitFactory::Stretch("Frame", content), presentation::KitPanel::Panel);
    // Callers pass a root made by Node with a fixed size, so sizeDelta is the panel's real size.
    // For a height of 170 the caption's centre is at 85 - 30 = 55, and its 40 pixel box ends 10
    // below the top edge.
    const Vec2 size = root->sizeDelta();
    Letters(KitFactory::Node("Caption", content, {0, size.y / 2 - 30}, {size.x - 20, 40}), caption, 28,
            Color::FromBytes(200, 190, 255));
    return content;
}

// Last common step of the plain panels: gives the root its animator, adds the view and hides the
// panel. The root must already hold a "Content" child, and TView needs a SetAnimator that takes
// the animator and the name. Callers set the view's parts afterwards, while the panel is still
// inactive.
template <class TView>
TView* Finish(RectTransform* root, const std::string& name) {
    auto* animator = root->gameObject().AddComponent<engine::Animator>();
    // A new controller for each panel, because the name is baked into its event names.
    animator->SetController(InnerLooks(name));
    auto* view = root->gameObject().AddComponent<TView>();
    view->SetAnimator(animator, name);
    root->gameObject().SetActive(false);
    return view;
}

// The row of moves: up to eight a line, two lines for longer limits.
GameplayProgressInfoMoveLimitView* BuildMoveLimit(const KitFactory& kit, RectTransform* parent, Vec2 pos,
                                                  Vec2 size) {
    RectTransform* root = KitFactory::Node("MoveLimitView", parent, pos, size);
    RectTransform* content = Frame(kit, root, "MOVES");
    RectTransform* row = KitFactory::Node("Items", content, {0, -18}, {size.x - 30, size.y - 70});
    // Copied by value into the lambda below, because the view keeps that factory and can call it
    // after this function has returned.
    const Vec2 rowSize = row->sizeDelta();
    auto makeItem = [rowSize](engine::Transform* container, int index,
                              int count) -> GameplayMoveLimitItemUI* {
        // More than eight moves are split over two lines, the first taking the extra one: 9 gives
        // 5 and 4. The lower bound of 1 keeps the divisions below valid for a count of zero.
        const int perLine = count > 8 ? (count + 1) / 2 : std::max(count, 1);
        const int lines = count > perLine ? 2 : 1;
        // Cells are square and take the tighter of width and height. In the 270 by 100 row, 8
        // moves give min(33.75, 100) = 33.75, and 10 moves on two lines give min(54, 50) = 50.
        const float cell =
            std::min(rowSize.x / static_cast<float>(perLine), rowSize.y / static_cast<float>(lines));
        const int line = index / perLine;
        const int column = index % perLine;
        // The second line is centred by its own count. With 9 moves, index 5 is column 0 of a line
        // of 4, so x is (0 - 1.5) * 50 = -75 and y is -25.
        const int inLine = line == 0 ? std::min(count, perLine) : count - perLine;
        const float x = (static_cast<float>(column) - static_cast<float>(inLine - 1) / 2) * cell;
        const float y = lines == 1 ? 0 : (line == 0 ? cell / 2 : -cell / 2);
        RectTransform* itemRt =
            KitFactory::Node("GameplayMoveLimitItemUI", container, {x, y}, {cell - 4, cell - 4});
        // The dark slot is a separate node from the footsteps, so it stays visible as an empty
        // place when a move's mark is gone.
        auto* slot = KitFactory::Stretch("Slot", itemRt, 4)->gameObject().AddComponent<engine::Image>();
        slot->raycastTarget = false;
        slot->SetColor(Color::FromBytes(20, 12, 50, 150));
        // Footsteps, so a move never reads as one of the board's tiles.
        RectTransform* ready = KitFactory::Stretch("Ready", itemRt, -2);
        Picture(ready, "Image_Icon_Moves", app::MainKey::LocalCommon, Color::FromBytes(255, 210, 31));
        auto* item = itemRt->gameObject().AddComponent<GameplayMoveLimitItemUI>();
        // Only the marked node is handed over; the item has no access to its slot.
        item->SetReady(ready);
        return item;
    };
    auto* view = Finish<GameplayProgressInfoMoveLimitView>(root, "MoveLimit");
    view->SetParts(content, row, makeItem);
    return view;
}

GameplayProgressInfoTimeLimitView* BuildTimeLimit(const KitFactory& kit, RectTransform* parent, Vec2 pos,
                                                  Vec2 size) {
    RectTransform* root = KitFactory::Node("TimeLimitView", parent, pos, size);
    RectTransform* content = KitFactory::Stretch("Content", root);
    // An extra node between "Content" and the pieces. The clips scale "Content" while the view
    // receives this container, so it can handle the timer as a whole without touching the animated
    // node.
    RectTransform* container = KitFactory::Stretch("TimeLimitContainer", content);
    kit.Panel(KitFactory::Stretch("Frame", container), presentation::KitPanel::Panel);
    Letters(KitFactory::Node("Caption", container, {0, size.y / 2 - 30}, {size.x - 20, 40}), "TIME", 28,
            Color::FromBytes(200, 190, 255));
    Picture(KitFactory::Node("Icon", container, {-size.x / 2 + 44, 4}, {56, 56}), "Image_Icon_Timer",
            app::MainKey::LocalCommon, kClear);
    // In a panel 300 wide the icon ends at x -78 and this box runs from -77 to 133, so a wider
    // icon would run into the text.
    auto* text = Letters(KitFactory::Node("Text", container, {28, 4}, {size.x - 90, 54}), "0 Sec ", 36);
    RectTransform* sliderRt = KitFactory::Node("Slider", container, {0, -50}, {size.x - 40, 34});
    kit.Panel(KitFactory::Stretch("Track", sliderRt), presentation::KitPanel::BarTrack);
    RectTransform* fill = KitFactory::Stretch("Fill", KitFactory::Stretch("FillArea", sliderRt, 6));
    auto* fillImage = fill->gameObject().AddComponent<engine::Image>();
    fillImage->raycastTarget = false;
    fillImage->type = engine::ImageType::Sliced;
    if (auto sprite = kit.Sprite(app::KitSprites::BarFill("Blue")))
        fillImage->SetSprite(std::move(sprite));
    else
        fillImage->SetColor(Color::FromBytes(44, 155, 255));
    auto* slider = sliderRt->gameObject().AddComponent<engine::Slider>();
    slider->fillRect = fill;
    // Shows the time left and takes no input.
    slider->SetInteractable(false);
    auto* view = Finish<GameplayProgressInfoTimeLimitView>(root, "TimeLimit");
    view->SetParts(container, slider, text);
    return view;
}

// Builds the frame and hands the view a factory for the round items, as the number of rounds is
// not known while the template is built.
GameplayProgressInfoRoundView* BuildRound(const KitFactory& kit, RectTransform* parent, Vec2 pos, Vec2 size) {
    RectTransform* root = KitFactory::Node("RoundView", parent, pos, size);
    RectTransform* content = Frame(kit, root, "ROUND");
    RectTransform* row = KitFactory::Node("Items", content, {0, -18}, {size.x - 20, 64});
    const float width = row->sizeDelta().x;
    auto makeItem = [width](engine::Transform* container, int index, int count) -> GameplayRoundItemUI* {
        // Cells share the 130 pixel row but never grow beyond its height of 64: one or two rounds
        // get 64 each, three get about 43. The bound of 1 guards against dividing by zero.
        const float cell = std::min(width / static_cast<float>(std::max(count, 1)), 64.0f);
        // Centres the items around the row's middle: with three rounds the factors are -1, 0 and
        // 1, with two they are -0.5 and 0.5.
        const float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * cell;
        RectTransform* itemRt = KitFactory::Node("GameplayRoundItemUI", container, {x, 0}, {cell, cell});
        GameplayRoundItemUI::Parts parts;
        // Both looks are built on top of each other and the item chooses between them. The
        // inactive one is inset by 4 and has smaller letters, so the current round stands out by
        // size as well as colour.
        RectTransform* inactive = KitFactory::Stretch("InActiveContainer", itemRt, 4);
        parts.inactiveContainer = inactive;
        parts.inactiveBackground =
            Picture(KitFactory::Stretch("Background", inactive), "Image_Round_Item_Inactive",
                    app::MainKey::Game, Color::FromBytes(112, 83, 145));
        // The text stays empty here; the round's id reaches the item through SetData.
        parts.inactiveText = Letters(KitFactory::Stretch("Text", inactive), "", 30);
        RectTransform* active = KitFactory::Stretch("ActiveContainer", itemRt);
        parts.activeContainer = active;
        Picture(KitFactory::Stretch("Background", active), "Image_Round_Item_Active", app::MainKey::Game,
                Color::FromBytes(210, 56, 254));
        parts.activeText = Letters(KitFactory::Stretch("Text", active), "", 36);
        auto* item = itemRt->gameObject().AddComponent<GameplayRoundItemUI>();
        item->SetParts(parts);
        return item;
    };
    auto* view = Finish<GameplayProgressInfoRoundView>(root, "Round");
    view->SetParts(row, makeItem);
    return view;
}

GameplayProgressInfoPlacementView* BuildPlacement(const KitFactory& kit, RectTransform* parent, Vec2 pos,
                                                  Vec2 size) {
    RectTransform* root = KitFactory::Node("PlacementView", parent, pos, size);
    RectTransform* content = Frame(kit, root, "PLACE");
    auto* background = Picture(KitFactory::Node("Background", content, {0, -18}, {size.x - 26, 84}),
                               "Image_Kit_Inset", app::MainKey::LocalCommon, Color::FromBytes(40, 28, 90));
    background->type = engine::ImageType::Sliced;
    // Picture keeps the aspect when it finds a sprite, which would stop this sliced plate from
    // filling its 124 by 84 box.
    background->preserveAspect = false;
    auto* arrow = Picture(KitFactory::Node("Arrow", content, {-size.x / 2 + 34, -18}, {30, 30}),
                          "Image_Racer_Marker", app::MainKey::Game, Color::White());
    auto* text = Letters(KitFactory::Node("Text", content, {10, -18}, {size.x - 60, 70}), "", 50);
    auto* view = Finish<GameplayProgressInfoPlacementView>(root, "Placement");
    view->SetParts(background, arrow, text);
    return view;
}

GameplayProgressInfoEliminationAlertView* BuildEliminationAlert(const KitFactory& kit, RectTransform* parent,
                                                                Vec2 size) {
    // Placed at the centre of its parent, so the holder node alone decides where the panel stands.
    // Moved under another holder of the same size, it would fit there unchanged.
    RectTransform* root = KitFactory::Node("EliminationAlertView", parent, {0, 0}, size);
    RectTransform* content = Frame(kit, root, "QUALIFY");
    RectTransform* safe = KitFactory::Node("SafeContainer", content, {0, -18}, {size.x - 26, 84});
    auto* calm = Picture(KitFactory::Stretch("Background", safe), "Image_LightGreen_Framed_Green_Background",
                         app::MainKey::Game, Color::FromBytes(30, 160, 58));
    calm->preserveAspect = false;
    // Takes the same place as the safe container; the view receives both so that it can show the
    // one that applies. The "!" belongs to this one and disappears with it.
    RectTransform* alert = KitFactory::Node("AlertContainer", content, {0, -18}, {size.x - 26, 84});
    auto* warn = Picture(KitFactory::Stretch("Background", alert), "Image_Red_Framed_DarkRed_Background",
                         app::MainKey::Game, Color::FromBytes(138, 14, 30));
    warn->preserveAspect = false;
    Letters(KitFactory::Node("Mark", alert, {-size.x / 2 + 34, 0}, {30, 60}), "!", 44,
            Color::FromBytes(255, 230, 60));
    // A child of "Content" and not of either container, so one text serves both states.
    auto* text = Letters(KitFactory::Node("Text", content, {6, -18}, {size.x - 60, 70}), "3rd", 50);
    auto* view = Finish<GameplayProgressInfoEliminationAlertView>(root, "EliminationAlert");
    view->SetParts(safe, alert, text);
    return view;
}

// The track: a rail with start and finish posts; the markers ride on it.
GameplayProgressInfoRaceView* BuildRace(const KitFactory& kit, RectTransform* parent, Vec2 pos, Vec2 size) {
    RectTransform* root = KitFactory::Node("RaceView", parent, pos, size);
    RectTransform* content = KitFactory::Stretch("Content", root);
    kit.Panel(KitFactory::Stretch("Frame", content), presentation::KitPanel::Panel);
    // With a width of 640 the rail is 550 long and ends at x 275, exactly where the finish post
    // begins (280 - 5). Both are derived from size.x, so their margins must be changed together.
    RectTransform* rail = KitFactory::Node("Track", content, {0, -14}, {size.x - 90, 30});
    kit.Panel(rail, presentation::KitPanel::BarTrack);
    auto* finish = KitFactory::Node("Finish", content, {size.x / 2 - 40, -14}, {10, 56})
                       ->gameObject()
                       .AddComponent<engine::Image>();
    finish->raycastTarget = false;
    finish->SetColor(Color::White());
    // The markers' area is 20 shorter than the rail, 10 at each end.
    RectTransform* markers = KitFactory::Node("Racers", content, {0, -4}, {size.x - 110, 70});
    // Unlike the other factories this one gets no index or count: markers start at the centre, and
    // their place depends on the race, not on a layout. Each carries a player and a computer
    // picture, and the marker component receives both.
    auto makeMarker = [](engine::Transform* container) -> GameplayProgressInfoRacerView* {
        RectTransform* rt = KitFactory::Node("GameplayProgressInfoRacerView", container, {0, 0}, {56, 70});
        auto* player = Picture(KitFactory::Node("ImgPlayerRacer", rt, {0, 8}, {48, 62}),
                               "Image_Game_ProgressInfo_Racer_Green", app::MainKey::Game, Color::White());
        auto* ai = Picture(KitFactory::Node("ImgAIRacer", rt, {0, -10}, {36, 36}),
                           "Image_Game_ProgressInfo_Racer_Circle_White", app::MainKey::Game, Color::White());
        auto* marker = rt->gameObject().AddComponent<GameplayProgressInfoRacerView>();
        marker->SetParts(player, ai);
        return marker;
    };
    auto* view = Finish<GameplayProgressInfoRaceView>(root, "Race");
    view->SetParts(markers, makeMarker);
    return view;
}

}  // namespace

// Builds the whole panel under the given parent and returns it hidden, with the inner panels
// hidden as well. The kit is a local, which works because the item factories kept by the views use
// only KitFactory's static functions and do not capture it.
GameplayProgressInfoView* ProgressInfoTemplates::BuildProgressInfo(engine::Transform* parent) {
    const KitFactory kit = KitFactory::FromResources();
    RectTransform* root = KitFactory::Stretch("ProgressInfoView", parent);
    RectTransform* band = KitFactory::Node("Band", root, kBandPos, kBandSize);
    GameplayProgressInfoView::Parts parts;
    parts.booster = BuildBooster(kit, band);
    // Right of the booster: the limits, the round list, the placement and the elimination line in a row,
    // the mini race track under them.
    const float left = -kBandSize.x / 2 + kBoosterSize.x + 20;
    // The upper row's centre is 150 - 85 = 65, so its panels cover y -20 to 150 and stay 10 above
    // the race track.
    const float top = kBandSize.y / 2 - kPanelSize.y / 2;
    const float limitWidth = 300;
    // Centre of a slot right of the limit panel, with left at -260: x(0) = 125, x(1) = 285, x(2) =
    // 445. The third slot ends at 520, within the band's 530.
    auto x = [left, limitWidth](int slot) {
        return left + limitWidth + 10 + kPanelSize.x / 2 + static_cast<float>(slot) * (kPanelSize.x + 10);
    };
    const Vec2 limitSize{limitWidth, kPanelSize.y};
    parts.moveLimit = BuildMoveLimit(kit, band, {left + limitWidth / 2, top}, limitSize);
    // Over the moves: a last-chance timer comes when the moves are gone.
    parts.timeLimit = BuildTimeLimit(kit, band, {left + limitWidth / 2, top}, limitSize);
    parts.round = BuildRound(kit, band, {x(0), top}, kPanelSize);
    parts.placement = BuildPlacement(kit, band, {x(1), top}, kPanelSize);
    parts.eliminationAlertContent =
        KitFactory::Node("EliminationAlertContent", band, {x(2), top}, kPanelSize);
    // Second holder for the elimination panel, in the round list's slot. It stays empty here; the
    // panel is built under the other holder, and the view gets both.
    parts.eliminationAlertSingleRoundContent =
        KitFactory::Node("EliminationAlertSingleRoundContent", band, {x(0), top}, kPanelSize);
    parts.eliminationAlert = BuildEliminationAlert(kit, parts.eliminationAlertContent, kPanelSize);
    // 1060 - 250 - 30 - 140 = 640. The track starts at the same left edge as the limit panel and
    // stops before the room kept for the settings button.
    const float trackWidth = kBandSize.x - kBoosterSize.x - 30 - kSettingsButtonRoom;
    parts.race = BuildRace(kit, band, {left + trackWidth / 2, -kBandSize.y / 2 + 60}, {trackWidth, 120});
    // The label and its plate are one object: showing the label shows the plate with it.
    RectTransform* waiting = KitFactory::Node("WaitingForRoundEnd", root, kWaitingPos, kWaitingSize);
    kit.Panel(waiting, presentation::KitPanel::Counter);
    parts.waitingForRoundEnd =
        Letters(waiting, "Waiting For Round End...", 44, Color::FromBytes(255, 255, 0));
    // The label hangs on the root and not on the band, so it is switched on and off independently
    // of the band's contents.
    waiting->gameObject().SetActive(false);

    auto* view = root->gameObject().AddComponent<GameplayProgressInfoView>();
    view->SetParts(parts);
    root->gameObject().SetActive(false);
    return view;
}
