/*
 * Builds a demo screen in code and saves it as a PNG. Small helpers make rectangles, panels,
 * lettering and buttons, and the page builders and BuildCanvas put them together under one canvas.
 * RenderToPng drives it: it sets the safe area and the frame time, calls Build, steps the frames,
 * sends the pager to its second page and takes the picture during the glide. Build must create the
 * camera before the canvas, because BuildCanvas looks up the main camera.
 */
#include "framework/ui/UIKitGallery.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/QuadCache.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/log/LoggerFactory.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/ExtendedScrollRect.h"
#include "framework/ui/HorizontalAutoScrollSnap.h"
#include "framework/ui/InverseMaskUI.h"
#include "framework/ui/RectMask2DCulling.h"
#include "framework/ui/RecyclingListItemView.h"
#include "framework/ui/RecyclingListView.h"
#include "framework/ui/ScalableBorderedTextUIComponent.h"
#include "framework/ui/ScalableIconTextUIComponent.h"
#include "framework/ui/ScalableTextUIComponent.h"
#include "framework/ui/UIBehaviourEventHandler.h"
#include "framework/ui/ZButton.h"
#include "framework/ui/ZSafeCanvas.h"
#include "framework/ui/ZScrollRect.h"

namespace framework {

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;

// Places a rectangle of fixed size: both anchors are the same point, so the size delta is the
// whole size, and pos runs from that point on the parent to the pivot. With anchor and pivot {0.5,
// 1} and pos {0, -20}, the top edge sits centred 20 below the parent's top.
RectTransform* Node(const char* name, engine::Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                    Vec2 pivot = {0.5f, 0.5f}) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// The same shift on both corners moves the rectangle without resizing it: {4, -5} keeps the
// parent's size and lies 4 to the right and 5 down.
void Stretch(RectTransform* rt, Vec2 shift = {0, 0}) {
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin(shift);
    rt->SetOffsetMax(shift);
}

engine::Image* Panel(RectTransform* rt, Color c) {
    auto* img = rt->gameObject().AddComponent<engine::Image>();
    img->SetColor(c);
    img->raycastTarget = false;
    return img;
}

engine::Text* AddText(RectTransform* rt, float size, Color c, bool bold = true) {
    auto* t = rt->gameObject().AddComponent<engine::Text>();
    t->SetFontSize(size);
    t->SetColor(c);
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->enableWordWrapping = false;
    t->raycastTarget = false;
    if (bold)
        t->SetFont(engine::Font::DefaultBold());
    return t;
}

// Filled by position in the calls below, so the order of the fields matters. Values left off the
// end keep these defaults: {64, face, border} still gets the shadow {4, -5}.
struct Lettering {
    float size = 48;
    Color face = Color::White();
    Color border = Color::FromBytes(40, 24, 16);
    Vec2 shadow{4, -5};
};

// The game's lettering: the border text a little down and to the right of the face, both over the
// whole rectangle.
BorderedTextUIComponent* Bordered(RectTransform* rt, const std::string& s, const Lettering& look) {
    auto* bordered = rt->gameObject().AddComponent<BorderedTextUIComponent>();
    RectTransform* borderRt = RectTransform::Create("Border", rt);
    Stretch(borderRt, look.shadow);
    engine::Text* border = AddText(borderRt, look.size, look.border);
    RectTransform* faceRt = RectTransform::Create("Face", rt);
    Stretch(faceRt);
    engine::Text* face = AddText(faceRt, look.size, look.face);
    bordered->SetTexts(border, face);
    bordered->SetText(s);
    return bordered;
}

// A bordered text that sizes itself to its string: the border text fits its string and reports it, the
// bordered text follows, the face covers the bordered text.
BorderedTextUIComponent* FittingBordered(RectTransform* rt, const Lettering& look) {
    auto* bordered = rt->gameObject().AddComponent<BorderedTextUIComponent>();
    RectTransform* borderRt = RectTransform::Create("Border", rt);
    engine::Text* border = AddText(borderRt, look.size, look.border);
    auto* fitter = borderRt->gameObject().AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit = engine::FitMode::PreferredSize;
    fitter->verticalFit = engine::FitMode::PreferredSize;
    borderRt->gameObject().AddComponent<UIBehaviourEventHandler>();
    RectTransform* faceRt = RectTransform::Create("Face", rt);
    Stretch(faceRt, {-look.shadow.x, -look.shadow.y});
    engine::Text* face = AddText(faceRt, look.size, look.face);
    borderRt->SetAnchoredPosition(look.shadow);
    bordered->SetTexts(border, face);
    bordered->SetIsRescalable(true);
    return bordered;
}

std::shared_ptr<engine::TextColorGradient> Gold() {
    return std::make_shared<engine::TextColorGradient>(
        engine::TextColorGradient{Color::FromBytes(255, 240, 130), Color::FromBytes(255, 240, 130),
                                  Color::FromBytes(255, 150, 30), Color::FromBytes(255, 150, 30)});
}

std::shared_ptr<const engine::AnimatorController> ButtonAnimation() {
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        auto press = std::make_shared<engine::AnimationClip>("Button_Click");
        press->Scale("", 0, 0.08f, {0.92f, 0.92f, 1}).Scale("", 0.08f, 0.12f, {1, 1, 1});
        auto c = std::make_shared<engine::AnimatorController>("KitButton");
        int base = c->AddLayer("Base");
        c->AddState(base, "Idle", nullptr);
        // ZButton plays its click animation by this name, so the state must carry the same
        // constant.
        c->AddState(base, std::string(ZButton::ANIMATION_CLICK), press);
        return c;
    }();
    return controller;
}

ZButton* KitButton(engine::Transform* parent, const char* name, Vec2 pos, const std::string& caption,
                   Color c) {
    RectTransform* rt = Node(name, parent, {0.5f, 1}, pos, {290, 120}, {0.5f, 1});
    // Not made with Panel, which would switch off raycasts and leave the button without a surface
    // to click.
    auto* back = rt->gameObject().AddComponent<engine::Image>();
    back->SetColor(c);
    auto* button = rt->gameObject().AddComponent<engine::Button>();
    // ZButton ignores clicks when it has no animator, so the button needs this to work and not
    // only to look pressed.
    rt->gameObject().AddComponent<engine::Animator>()->SetController(ButtonAnimation());
    RectTransform* label = RectTransform::Create("Label", rt);
    Stretch(label);
    Bordered(label, caption, {52, Color::White(), Color::FromBytes(20, 40, 20, 220), {3, -4}});
    auto* kit = rt->gameObject().AddComponent<ZButton>();
    kit->SetButton(button);
    return kit;
}

// One row's parts, kept as plain pointers so the list's callback can fill them without a search.
// They point at the row's own object and its children, so they are good only as long as the row
// itself.
struct TrophyRow : RecyclingListItemView {
    BorderedTextUIComponent* title = nullptr;
    ScalableTextUIComponent* reward = nullptr;
    engine::Image* back = nullptr;
};

// The factory builds a blank row; ItemCallback writes the texts and the back colour later. In the
// 880 wide row the title takes 30 to 450 and the reward 490 to 850, which leaves 40 between them.
std::shared_ptr<engine::ObjectTemplate> TrophyRowTemplate() {
    return std::make_shared<engine::ObjectTemplate>("TrophyRowView", "Gallery", [] {
        RectTransform* rt = RectTransform::Create("TrophyRowView");
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetSizeDelta({880, 96});
        auto* row = rt->gameObject().AddComponent<TrophyRow>();
        row->back = Panel(rt, Color::White());
        RectTransform* title = Node("Title", rt, {0, 0.5f}, {30, 0}, {420, 80}, {0, 0.5f});
        row->title = Bordered(title, "", {46, Color::White(), Color::FromBytes(30, 30, 60, 200), {3, -4}});
        // AddText centres its text. Both layers are moved to the left together, otherwise the
        // border would part from the face.
        row->title->TextFace()->alignment = engine::TextAnchor::MiddleLeft;
        row->title->TextBorder()->alignment = engine::TextAnchor::MiddleLeft;
        RectTransform* reward = Node("Reward", rt, {1, 0.5f}, {-30, 0}, {360, 80}, {1, 0.5f});
        engine::Text* rewardText = AddText(reward, 38, Color::FromBytes(255, 230, 150), false);
        rewardText->alignment = engine::TextAnchor::MiddleRight;
        row->reward = reward->gameObject().AddComponent<ScalableTextUIComponent>();
        row->reward->SetTextUI(rewardText);
        return &rt->gameObject();
    });
}

void BuildTrophyPage(RectTransform* page) {
    Panel(page, Color::FromBytes(46, 70, 120));
    RectTransform* header = Node("Header", page, {0.5f, 1}, {0, -20}, {900, 100}, {0.5f, 1});
    Bordered(header, "Trophy road", {64, Color::White(), Color::FromBytes(20, 30, 70)})
        ->SetFaceTextGradientColor(Gold());
    header->gameObject().GetComponent<BorderedTextUIComponent>()->SetFaceTextGradientState(true);

    RectTransform* view = Node("Levels", page, {0.5f, 1}, {0, -140}, {900, 730}, {0.5f, 1});
    Panel(view, Color::FromBytes(24, 36, 70));
    auto* mask = view->gameObject().AddComponent<RectMask2DCulling>();
    mask->m_useCulling = true;
    RectTransform* content = RectTransform::Create("Content", view);
    // The content hangs from the top of the view and takes its width. The shift of 10 in x splits
    // the 20 left over by 880 wide rows in a 900 wide view.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({10, 0});
    auto* scroll = view->gameObject().AddComponent<ZScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->SetDragLimitOn(true);
    auto* list = view->gameObject().AddComponent<RecyclingListView>();
    list->ChildTemplate = TrophyRowTemplate();
    list->RowPadding = 12;
    // A recycled row still holds what its last use left, so all three parts are written on each
    // call. Rows count from zero: row 41 gets "Level 42", "10500 gold" (42 * 250) and, being odd,
    // the darker blue.
    list->ItemCallback = [](RecyclingListItemView* item, int row) {
        // The cast holds because TrophyRowTemplate puts a TrophyRow on the rows it makes; a
        // different template would need this changed too.
        auto* r = static_cast<TrophyRow*>(item);
        r->title->SetText("Level " + std::to_string(row + 1));
        r->reward->SetText(std::to_string((row + 1) * 250) + " gold");
        r->back->SetColor(row % 2 ? Color::FromBytes(70, 96, 160) : Color::FromBytes(84, 112, 180));
    };
    list->SetRowCount(500);
    list->ScrollToRow(41);
}

void BuildStorePage(RectTransform* page) {
    Panel(page, Color::FromBytes(120, 60, 110));
    RectTransform* header = Node("Header", page, {0.5f, 1}, {0, -20}, {900, 100}, {0.5f, 1});
    Bordered(header, "Daily deals", {64, Color::FromBytes(255, 220, 240), Color::FromBytes(60, 10, 50)});
    const char* prices[] = {"Free", "250", "1 200"};
    for (int i = 0; i < 3; ++i) {
        RectTransform* card = Node("Deal", page, {0.5f, 1}, {-300.0f + 300.0f * static_cast<float>(i), -170},
                                   {270, 600}, {0.5f, 1});
        Panel(card, Color::FromBytes(160, 90, 150));
        RectTransform* name = Node("Name", card, {0.5f, 1}, {0, -30}, {260, 70}, {0.5f, 1});
        Bordered(name, "Booster " + std::to_string(i + 1),
                 {40, Color::White(), Color::FromBytes(60, 10, 50)});
        // The width of 100 is only a start, as the fitter below replaces it with the row's
        // preferred width: the price text plus 24 of padding on each side. The bottom centre pivot
        // lets the tag grow equally both ways, while the height stays 90.
        RectTransform* tagRt = Node("Price", card, {0.5f, 0}, {0, 40}, {100, 90}, {0.5f, 0});
        auto* tagBack = Panel(tagRt, Color::FromBytes(60, 160, 80));
        auto* row = tagRt->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
        row->padding = {24, 24, 6, 6};
        row->childControlWidth = true;
        row->childControlHeight = true;
        tagRt->gameObject().AddComponent<engine::ContentSizeFitter>()->horizontalFit =
            engine::FitMode::PreferredSize;
        RectTransform* borderRt = RectTransform::Create("Border", tagRt);
        engine::Text* border = AddText(borderRt, 50, Color::FromBytes(10, 60, 20));
        // The face is a child of the border and not of the tag, so the layout group has a single
        // child to measure and the face follows the border's size.
        RectTransform* faceRt = RectTransform::Create("Face", borderRt);
        Stretch(faceRt, {-3, 4});
        engine::Text* face = AddText(faceRt, 50, Color::White());
        auto* inner = borderRt->gameObject().AddComponent<BorderedTextUIComponent>();
        inner->SetTexts(border, face);
        auto* tag = tagRt->gameObject().AddComponent<ScalableBorderedTextUIComponent>();
        tag->SetParts(inner, tagBack);
        // Last, because setting the text lays the box out at once and needs the layout group, the
        // fitter and both parts in place.
        tag->SetText(prices[i]);
    }
}

void BuildHorsePage(RectTransform* page) {
    Panel(page, Color::FromBytes(60, 110, 60));
    RectTransform* header = Node("Header", page, {0.5f, 1}, {0, -20}, {900, 100}, {0.5f, 1});
    Bordered(header, "Stable", {64, Color::White(), Color::FromBytes(10, 50, 10)});
}

void BuildCanvas() {
    engine::GameObject* cg = engine::GameObject::Create("Canvas");
    auto* canvas = cg->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->SetWorldCamera(engine::Camera::main());
    canvas->SetSortingLayerName("UI-Menu");
    cg->AddComponent<engine::CanvasScaler>();
    cg->AddComponent<engine::GraphicRaycaster>();
    engine::Transform* root = &cg->transform();

    // The phone's notch, in the strip the safe area leaves out.
    RectTransform* notch = Node("Notch", root, {0.5f, 1}, {0, -24}, {380, 64}, {0.5f, 1});
    // Hung on the canvas root and not on the safe area: it spans 24 to 88 below the top edge,
    // within the 120 that the phone's safe area gives up.
    Panel(notch, Color::FromBytes(0, 0, 0));

    RectTransform* safe = RectTransform::Create("SafeArea", root);
    Stretch(safe);
    Panel(safe, Color::FromBytes(28, 52, 78));
    auto* safeCanvas = cg->AddComponent<ZSafeCanvas>();
    safeCanvas->safeAreaTransformList = std::vector<engine::Ref<RectTransform>>{safe};

    RectTransform* title = Node("Title", safe, {0.5f, 1}, {0, -20}, {1040, 130}, {0.5f, 1});
    auto* titleText =
        Bordered(title, "Stridemix UI kit", {92, Color::White(), Color::FromBytes(70, 30, 10), {5, -7}});
    titleText->SetFaceTextGradientColor(Gold());
    titleText->SetFaceTextGradientState(true);

    RectTransform* subtitle = Node("Subtitle", safe, {0.5f, 1}, {0, -150}, {1040, 50}, {0.5f, 1});
    auto* sub = subtitle->gameObject().AddComponent<ScalableTextUIComponent>();
    sub->SetTextUI(AddText(subtitle, 34, Color::FromBytes(190, 210, 230), false));
    sub->SetText("Bordered texts, a paged scroll view and an inverse mask");

    // A counter that fits its box: coin icon and a rescalable bordered text.
    RectTransform* gold = Node("Gold", safe, {0, 1}, {40, -225}, {200, 100}, {0, 1});
    Panel(gold, Color::FromBytes(16, 28, 46));
    // Padding and spacing add 54 (16 + 14 + 24) to the widths of icon and amount, and the fitter
    // makes that sum the width of the box. Forced expansion is off so that spare room isn't shared
    // out between the two.
    auto* goldRow = gold->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    goldRow->padding = {16, 24, 18, 18};
    goldRow->spacing = 14;
    goldRow->childAlignment = engine::TextAnchor::MiddleLeft;
    goldRow->childForceExpandWidth = false;
    goldRow->childForceExpandHeight = false;
    gold->gameObject().AddComponent<engine::ContentSizeFitter>()->horizontalFit =
        engine::FitMode::PreferredSize;
    RectTransform* coinRt = Node("Icon", gold, {0, 0.5f}, {0, 0}, {64, 64});
    auto* coin = coinRt->gameObject().AddComponent<engine::Image>();
    RectTransform* amountRt = Node("Amount", gold, {0, 0.5f}, {0, 0}, {10, 10});
    auto* amount =
        FittingBordered(amountRt, {58, Color::FromBytes(255, 215, 60), Color::FromBytes(90, 50, 0)});
    auto* counter = gold->gameObject().AddComponent<ScalableIconTextUIComponent>();
    counter->SetParts(amount, coin);
    auto data = std::make_shared<ScalableIconTextUIComponentData>();
    data->Text = "12 500";
    data->Icon = engine::Sprite::FromTexture(
        engine::Texture::Solid(Color::FromBytes(255, 196, 40), 8, 8, "Coin"), "Coin");
    // The data goes in before Show, which fills the text and the icon from it; without data both
    // would be left empty.
    counter->SetData(data);
    counter->Show();

    RectTransform* combo = Node("Combo", safe, {1, 1}, {-40, -225}, {300, 100}, {1, 1});
    Bordered(combo, "x3 Combo!", {60, Color::FromBytes(255, 90, 80), Color::FromBytes(60, 0, 0), {4, -6}});

    // Three pages behind a culling mask, moved only by code.
    RectTransform* pagerView = Node("Pages", safe, {0.5f, 1}, {0, -355}, {1000, 900}, {0.5f, 1});
    pagerView->gameObject().AddComponent<RectMask2DCulling>()->m_useCulling = true;
    RectTransform* pages = RectTransform::Create("Content", pagerView);
    // Anchored by its left edge, so x 0 shows the first page, -1000 the second and -2000 the
    // third.
    pages->SetAnchors({0, 0.5f}, {0, 0.5f});
    pages->SetPivot({0, 0.5f});
    pages->SetSizeDelta({3000, 900});
    pages->SetAnchoredPosition({0, 0});
    for (int i = 0; i < 3; ++i) {
        // The pivot is the page's centre, hence 500, 1500 and 2500: the pages tile the 3000 wide
        // content without gaps.
        RectTransform* page =
            Node("Page", pages, {0, 0.5f}, {500.0f + 1000.0f * static_cast<float>(i), 0}, {1000, 900});
        if (i == 0)
            BuildTrophyPage(page);
        else if (i == 1)
            BuildStorePage(page);
        else
            BuildHorsePage(page);
    }
    auto* pagerScroll = pagerView->gameObject().AddComponent<ExtendedScrollRect>();
    pagerScroll->content = pages;
    pagerScroll->vertical = false;
    auto* snap = pagerView->gameObject().AddComponent<HorizontalAutoScrollSnap>();
    snap->Init();

    // Page dots, the one of the page the pager heads for lit.
    std::vector<engine::Image*> dots;
    for (int i = 0; i < 3; ++i) {
        // The dots reach from 1259 to 1285 below the top of the safe area, in the gap between the
        // pager's end (355 + 900 = 1255) and the panel at 1315.
        RectTransform* dot =
            Node("Dot", safe, {0.5f, 1}, {-50.0f + 50.0f * static_cast<float>(i), -1272}, {26, 26});
        dots.push_back(Panel(dot, Color::FromBytes(90, 110, 140)));
    }
    // Lit by hand for the page RenderToPng snaps to. Nothing here updates the dots when the pager
    // moves, so both indices must change together.
    dots[1]->SetColor(Color::FromBytes(255, 215, 60));

    // Kit buttons; a spotlight on the first, the rest of the panel dimmed by an inverse mask.
    RectTransform* panel = Node("Tutorial", safe, {0.5f, 1}, {0, -1315}, {1040, 380}, {0.5f, 1});
    Panel(panel, Color::FromBytes(36, 44, 60));
    RectTransform* hint = Node("Hint", panel, {0.5f, 1}, {0, -20}, {1000, 80}, {0.5f, 1});
    Bordered(hint, "Tap Play to race!", {54, Color::White(), Color::FromBytes(0, 0, 0, 200)});
    KitButton(panel, "Play", {-330, -140}, "Play", Color::FromBytes(60, 170, 80));
    KitButton(panel, "Store", {0, -140}, "Store", Color::FromBytes(220, 130, 40));
    KitButton(panel, "Horses", {330, -140}, "Horses", Color::FromBytes(70, 120, 210));
    // 15 larger than the Play button on every side: 320 against 290 across, and 125 to 275 below
    // the panel's top against 140 to 260. Created after the buttons, it lies over them.
    RectTransform* spot = Node("Spotlight", panel, {0.5f, 1}, {-330, -125}, {320, 150}, {0.5f, 1});
    Panel(spot, Color::White());
    // The white image only gives the mask its shape; with the graphic hidden, the button under it
    // stays visible.
    spot->gameObject().AddComponent<engine::Mask>()->showMaskGraphic = false;
    // Centred on the panel: the spotlight's centre lies 330 left of it and 200 above it.
    RectTransform* dimRt = Node("Dim", spot, {0.5f, 0.5f}, {330, -190 + 200 - 10}, {1040, 380});
    // Has to be a child of the mask, since it draws where the mask is not. Its alpha of 0.62 lets
    // the dimmed buttons show through.
    auto* dim = dimRt->gameObject().AddComponent<InverseMaskUI>();
    dim->SetColor(Color(0.02f, 0.02f, 0.06f, 0.62f));
    // It covers the other buttons, so it has to let their clicks through.
    dim->raycastTarget = false;
}

}  // namespace

void UIKitGallery::Build() {
    // The logging channels, as the init scene has them (events nobody follows are noted there).
    engine::GameObject::Create("Logger")->AddComponent<LoggerFactory>();
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    // BuildCanvas gets this camera through Camera::main, which goes by the tag.
    camGo->SetTag("MainCamera");
    camGo->transform().SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(9.6f);
    cam->clearFlags = engine::CameraClearFlags::SolidColor;
    cam->backgroundColor = Color::FromBytes(10, 14, 22);
    BuildCanvas();
}

bool UIKitGallery::RenderToPng(const std::string& path, std::string* error, engine::Rect safeArea) {
    // Checked before anything is set or built, so a call without a display leaves the scene as it
    // was. The error pointer may be null.
    if (!engine::Display::renderer()) {
        if (error)
            *error = "no display is open";
        return false;
    }
    engine::Screen::SetSafeArea(safeArea);
    engine::Time::SetFixedDelta(1.0 / 60);
    engine::QuadCache::SetEveryCopyInItsFrame(true);  // the same picture on any machine
    Build();
    engine::Application::Step(kSettleFrames, 1.0 / 60);
    // Screens count from zero, so 1 is the store page. The glide then runs for 5 frames, about
    // 0.083 s, and the picture catches it on its way.
    if (auto* pages = engine::GameObject::Find("Pages"))
        if (auto* snap = pages->GetComponent<HorizontalAutoScrollSnap>())
            snap->SnapToSelectedScreen(1);
    engine::Application::Step(kGlideFrames, 1.0 / 60);
    // The result is kept rather than returned at once, so the cache setting is put back after a
    // failed save too.
    const bool saved = engine::Display::SaveScreenshot(path, error);
    engine::QuadCache::SetEveryCopyInItsFrame(false);
    return saved;
}

}  // namespace framework
