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
constexpr Vec2 kBandPos{0, 250};
constexpr Vec2 kBandSize{1060, 300};
constexpr Vec2 kBoosterSize{250, 280};
constexpr Vec2 kPanelSize{190, 170};

const Color kClear = Color::FromBytes(0, 0, 0, 0);

engine::Image* Picture(RectTransform* rt, const std::string& sprite, const std::string& group,
                       Color fallback) {
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    image->raycastTarget = false;
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    auto drawn = services && services->Resource()
                     ? engine::AssetSprites::Get(
                           app::ResourceServiceExtensions::GetSprite(*services->Resource(), sprite, group))
                     : nullptr;
    if (drawn) {
        image->SetSprite(std::move(drawn));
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
    look.faceBottom = face;
    return KitFactory::Title(rt, text, look);
}

// "Init" pops the content in; "Hide" shrinks it away. Both tell their ends by name.
std::shared_ptr<engine::AnimatorController> InnerLooks(const std::string& name) {
    auto c = std::make_shared<engine::AnimatorController>("GameplayProgressInfo" + name);
    int base = c->AddLayer("Base");
    auto shown = std::make_shared<engine::AnimationClip>("Shown");
    shown->SetLength(0.01f);
    auto init = std::make_shared<engine::AnimationClip>("Init");
    init->Scale("Content", 0, 0.001f, {0.4f, 0.4f, 1})
        .Scale("Content", 0.001f, 0.22f, {1.1f, 1.1f, 1}, engine::Ease::OutQuad)
        .Scale("Content", 0.22f, 0.13f, {1, 1, 1}, engine::Ease::InOutQuad)
        .Event(0.35f, "On" + name + "InitAnimationCompleted");
    auto hide = std::make_shared<engine::AnimationClip>("Hide");
    hide->Scale("Content", 0, 0.3f, {0.01f, 0.01f, 1}, engine::Ease::InBack)
        .Event(0.3f, "On" + name + "HideAnimationCompleted");
    c->AddState(base, "Shown", shown);
    c->AddState(base, "Init", init);
    c->AddState(base, "Hide", hide);
    return c;
}

std::shared_ptr<const engine::AnimatorController> BoosterLooks() {
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = InnerLooks("Booster");
        int indicator = c->AddLayer("Indicator", 1);
        auto still = std::make_shared<engine::AnimationClip>("IndicatorIdle");
        still->SetActive("Content/Ready", 0, false);
        auto pulse = std::make_shared<engine::AnimationClip>("Indicator", true);
        pulse->SetActive("Content/Ready", 0, true)
            .Scale("Content/Ready", 0, 0.4f, {1.08f, 1.08f, 1}, engine::Ease::InOutQuad)
            .Scale("Content/Ready", 0.4f, 0.4f, {1, 1, 1}, engine::Ease::InOutQuad);
        c->AddState(indicator, "IndicatorIdle", still);
        c->AddState(indicator, "Indicator", pulse);
        c->AddTrigger("IndicatorStop");
        c->AddTransition(indicator, "Indicator", "IndicatorIdle").WhenTrigger("IndicatorStop");
        int glow = c->AddLayer("Glow", 1);
        auto dark = std::make_shared<engine::AnimationClip>("GlowIdle");
        dark->SetActive("Content/Glow", 0, false);
        auto flash = std::make_shared<engine::AnimationClip>("GlowInitAnimation");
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

GameplayProgressInfoBoosterView* BuildBooster(const KitFactory& kit, RectTransform* band) {
    const std::string& remote = app::MainKey::RemoteCommon;
    RectTransform* root =
        KitFactory::Node("BoosterView", band, {-kBandSize.x / 2 + kBoosterSize.x / 2 + 10, 0}, kBoosterSize);
    RectTransform* content = KitFactory::Stretch("Content", root);
    GameplayProgressInfoBoosterView::Parts parts;
    RectTransform* glow = KitFactory::Node("Glow", content, {0, 30}, {240, 240});
    Picture(glow, "Image_Light_Yellow", remote, Color::FromBytes(255, 230, 120, 120));
    glow->gameObject().SetActive(false);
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
    RectTransform* tile = KitFactory::Node("TileType", content, {82, 100}, {70, 70});
    parts.tileTypeGlow = Picture(KitFactory::Node("Glow", tile, {0, 0}, {86, 86}), "Image_Circle_Soft",
                                 app::MainKey::LocalCommon, kClear);
    parts.tileTypeShadow = Picture(KitFactory::Node("Shadow", tile, {3, -4}, {64, 64}),
                                   "Image_BoardTile_Default_Red_Small", remote, kClear);
    parts.tileTypeShadow->SetColor(Color::FromBytes(0, 0, 0, 110));
    parts.tileType = Picture(KitFactory::Node("Tile", tile, {0, 0}, {64, 64}),
                             "Image_BoardTile_Default_Red_Small", remote, kClear);

    RectTransform* sliderRt = KitFactory::Node("Slider", content, {0, -82}, {220, 54});
    kit.Panel(KitFactory::Stretch("Track", sliderRt), presentation::KitPanel::BarTrack);
    RectTransform* fillArea = KitFactory::Stretch("FillArea", sliderRt, 7);
    RectTransform* fill = KitFactory::Stretch("Fill", fillArea);
    auto* fillImage = fill->gameObject().AddComponent<engine::Image>();
    fillImage->raycastTarget = false;
    fillImage->type = engine::ImageType::Sliced;
    if (auto sprite = kit.Sprite(app::KitSprites::BarFill("Orange")))
        fillImage->SetSprite(std::move(sprite));
    else
        fillImage->SetColor(Color::FromBytes(255, 138, 0));
    auto* slider = sliderRt->gameObject().AddComponent<engine::Slider>();
    slider->fillRect = fill;
    slider->SetInteractable(false);
    parts.slider = slider;
    parts.progress = Letters(KitFactory::Node("Progress", content, {0, -82}, {230, 60}), "0/10", 40);

    auto* button = root->gameObject().AddComponent<engine::Button>();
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
    root->gameObject().SetActive(false);
    return view;
}

GameplayProgressInfoSimplePanelView* BuildPanel(const KitFactory& kit, RectTransform* parent,
                                                const std::string& name, Vec2 pos, Vec2 size,
                                                const std::string& caption, const std::string& icon,
                                                const std::string& iconGroup, bool withBar = false) {
    RectTransform* root = KitFactory::Node(name + "View", parent, pos, size);
    RectTransform* content = KitFactory::Stretch("Content", root);
    kit.Panel(KitFactory::Stretch("Frame", content), presentation::KitPanel::Panel);
    Letters(KitFactory::Node("Caption", content, {0, size.y / 2 - 34}, {size.x - 24, 40}), caption, 30,
            Color::FromBytes(200, 190, 255));
    framework::BorderedTextUIComponent* text = nullptr;
    presentation::KitBar* bar = nullptr;
    if (withBar) {
        bar = kit.Bar(content, "Bar", {0, -12}, {size.x - 60, 44}, "Green");
    } else {
        const bool hasIcon = !icon.empty();
        if (hasIcon)
            Picture(KitFactory::Node("Icon", content, {-size.x / 2 + 52, -14}, {64, 64}), icon, iconGroup,
                    kClear);
        text = Letters(KitFactory::Node("Value", content, {hasIcon ? 30.0f : 0.0f, -14},
                                        {size.x - (hasIcon ? 90 : 24), 70}),
                       "", 48);
    }
    auto* animator = root->gameObject().AddComponent<engine::Animator>();
    animator->SetController(InnerLooks(name));
    auto* view = root->gameObject().AddComponent<GameplayProgressInfoSimplePanelView>();
    view->SetParts(text, bar);
    view->SetAnimator(animator, name);
    root->gameObject().SetActive(false);
    return view;
}

}  // namespace

GameplayProgressInfoView* ProgressInfoTemplates::BuildProgressInfo(engine::Transform* parent) {
    const KitFactory kit = KitFactory::FromResources();
    const std::string& common = app::MainKey::LocalCommon;
    RectTransform* root = KitFactory::Stretch("ProgressInfoView", parent);
    RectTransform* band = KitFactory::Node("Band", root, kBandPos, kBandSize);
    GameplayProgressInfoView::Parts parts;
    parts.booster = BuildBooster(kit, band);
    const float left = -kBandSize.x / 2 + kBoosterSize.x + 20;
    const float top = kBandSize.y / 2 - kPanelSize.y / 2;
    auto x = [left](int slot) {
        return left + kPanelSize.x / 2 + static_cast<float>(slot) * (kPanelSize.x + 10);
    };
    parts.moveLimit =
        BuildPanel(kit, band, "MoveLimit", {x(0), top}, kPanelSize, "MOVES", "Image_Icon_Moves", common);
    parts.timeLimit =
        BuildPanel(kit, band, "TimeLimit", {x(0), top}, kPanelSize, "TIME", "Image_Icon_Timer", common);
    parts.round = BuildPanel(kit, band, "Round", {x(1), top}, kPanelSize, "RACE", "", common);
    parts.placement = BuildPanel(kit, band, "Placement", {x(2), top}, kPanelSize, "PLACE", "", common);
    parts.eliminationAlertContent =
        KitFactory::Node("EliminationAlertContent", band, {x(3), top}, kPanelSize);
    parts.eliminationAlertSingleRoundContent =
        KitFactory::Node("EliminationAlertSingleRoundContent", band, {x(1), top}, kPanelSize);
    parts.eliminationAlert = BuildPanel(kit, parts.eliminationAlertContent, "EliminationAlert", {0, 0},
                                        kPanelSize, "KEEP IN", "", common);
    const float trackWidth = kBandSize.x - kBoosterSize.x - 30;
    parts.race = BuildPanel(kit, band, "Race", {left + trackWidth / 2, -kBandSize.y / 2 + 55},
                            {trackWidth, 110}, "RACE TRACK", "", common, true);
    RectTransform* waiting =
        KitFactory::Node("WaitingForRoundEnd", root, {kBandPos.x, kBandPos.y}, {900, 90});
    kit.Panel(waiting, presentation::KitPanel::Counter);
    parts.waitingForRoundEnd = Letters(KitFactory::Stretch("Text", waiting, 10), "Waiting For Round End...",
                                       44, Color::FromBytes(255, 255, 0));
    waiting->gameObject().SetActive(false);

    auto* view = root->gameObject().AddComponent<GameplayProgressInfoView>();
    view->SetParts(parts);
    root->gameObject().SetActive(false);
    return view;
}
