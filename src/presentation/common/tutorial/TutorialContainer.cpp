// The tutorial layer: what a step start puts up and a step completion takes down, the two buttons, and
// the layer's template pieces.
#include "presentation/common/tutorial/TutorialContainer.h"

#include "engine/ui/RectTransformUtility.h"

#include <fmt/format.h>

#include "data/config/tutorial/TutorialInfoData.h"
#include "data/config/tutorial/TutorialUIData.h"
#include "data/tutorial/TutorialActionData.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/render/AssetSprites.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/data/EnumCodec.h"
#include "framework/log/ZLogger.h"
#include "framework/ui/ZButton.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/presentation/PresentationConfig.h"
#include "managers/tutorial/ITutorialPartProcessor.h"
#include "managers/tutorial/ITutorialStepProcessor.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "services/ServiceContainer.h"
#include "services/assets/MainKey.h"
#include "services/assets/ResourceServiceExtensions.h"

namespace {

// Null while there is no manager container, so each caller tests the result. It is asked anew each
// time and not kept.
TutorialManager* Tutorial() {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    return managers ? managers->Tutorial() : nullptr;
}

// Goes from the manager to its current part and on to that part's current step; a gap anywhere on
// the way gives null. Init hands the result to the info and hand models, so a layer that starts in
// the middle of a step begins with that step.
TutorialStepDataPtr CurrentStepData() {
    TutorialManager* tutorial = Tutorial();
    ITutorialPartProcessor* part = tutorial ? tutorial->CurrentPartProcessor() : nullptr;
    ITutorialStepProcessor* step = part ? part->GetCurrentStepProcessor() : nullptr;
    return step ? step->StepData() : nullptr;
}

// The result points into the step's own configuration, so use it only while something holds the
// step, as the event arguments do in OnTutorialStepStart.
const TutorialUIData* UIDataOf(const TutorialStepDataPtr& step) {
    const auto& config = step ? step->ConfigData : nullptr;
    return config ? config->UIData.get() : nullptr;
}

// The engine button of a scene object: the one its framework or kit button wraps, else its own.
engine::Button* EngineButtonOf(engine::GameObject& object) {
    // A wrapper that holds no button does not end the search: the next kind is tried, and null
    // comes back only when the object has no engine button of its own either.
    if (auto* zbutton = object.GetComponent<framework::ZButton>())
        if (engine::Button* wrapped = zbutton->Button())
            return wrapped;
    if (auto* kit = object.GetComponent<presentation::KitButton>())
        if (engine::Button* wrapped = kit->button())
            return wrapped;
    return object.GetComponent<engine::Button>();
}

}  // namespace

// Has to run before Init, which sorts, hides and wires whatever is stored here. The canvas list is
// emptied first, so a second call replaces the canvases instead of adding to them.
void TutorialContainer::SetParts(const Parts& parts) {
    _tutorialOverlayCanvas = parts.overlayCanvas;
    _tutorialClickBlockerUICanvas = parts.clickBlockerUICanvas;
    _tutorialCanvasList.clear();
    for (engine::Canvas* canvas : parts.canvasList)
        _tutorialCanvasList.emplace_back(canvas);
    _tutorialOverlayContainer = parts.overlayContainer;
    _goUIClickBlocker = parts.uiClickBlocker;
    _go2DClickBlocker = parts.clickBlocker2D;
    _btnTapToContinue = parts.tapToContinue;
    _btnTutorial = parts.tutorialButton;
    _tutorialInfoView = parts.infoView;
    _tutorialHandView = parts.handView;
}

// All canvases share one sorting layer, and their order within it decides who gets a tap: the dim
// lies lowest at 0, the interface blocker at 16382, and the tutorial's own buttons, bubble and
// hand at 16383. The blocker must stay below that last one, or it would also cover the tutorial's
// buttons.
void TutorialContainer::SetUpCanvases() {
    auto place = [](engine::Canvas* canvas, int order) {
        if (!canvas)
            return;
        canvas->SetWorldCamera(engine::Camera::main());
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName(PresentationConfig::TUTORIAL_SORTING_LAYER_NAME);
        canvas->SetSortingOrder(order);
    };
    place(_tutorialOverlayCanvas.get(), OverlaySortingOrder);
    place(_tutorialClickBlockerUICanvas.get(), UIClickBlockerSortingOrder);
    for (auto& canvas : _tutorialCanvasList)
        place(canvas.get(), CanvasSortingOrder);
}

// On a 1080 by 1920 screen the button becomes 2160 by 3840. A button without a RectTransform is
// left as it is.
void TutorialContainer::CoverScreen(engine::Button& button) {
    auto* rt = dynamic_cast<engine::RectTransform*>(&button.transform());
    if (!rt)
        return;
    // Around the world origin, where the main camera looks, twice the screen each way.
    const float z = rt->position().z;
    rt->SetPosition({0, 0, z});
    rt->SetSizeDelta({2.0f * static_cast<float>(engine::Screen::width()),
                      2.0f * static_cast<float>(engine::Screen::height())});
}

// Expects SetParts to have run. Everything is hidden before the listeners and subscriptions are
// made, so the layer is blank until a step start fills it. The tap-to-continue area gets its size
// here once, because activating it later only switches it on; the tutorial button is placed anew
// for each step.
void TutorialContainer::Init() {
    SetUpCanvases();
    if (TutorialOverlayContainer* overlay = _tutorialOverlayContainer.get())
        overlay->Init();
    DeactivateClickBlockers();
    if (engine::Button* tutorial = _btnTutorial.get())
        tutorial->gameObject().SetActive(false);
    if (engine::Button* tap = _btnTapToContinue.get()) {
        tap->gameObject().SetActive(false);
        CoverScreen(*tap);
    }

    // A second start of the layer replaces the screens of the first.
    if (_tutorialInfoController)
        _tutorialInfoController->DeInit();
    if (_tutorialHandController)
        _tutorialHandController->DeInit();
    // Both controllers are made even when their view is missing, but they are shown only with a
    // view. DeInit makes the same test before it hides them.
    _tutorialInfoController = ViewFactory::Controller<TutorialInfoController>(
        std::make_shared<TutorialInfoModelData>(CurrentStepData()), _tutorialInfoView.get());
    _tutorialHandController = ViewFactory::Controller<TutorialHandController>(
        std::make_shared<TutorialHandModelData>(CurrentStepData()), _tutorialHandView.get());
    if (_tutorialInfoView)
        _tutorialInfoController->Show();
    if (_tutorialHandView)
        _tutorialHandController->Show();

    // Listeners of an earlier Init go first, or one tap would run its handler twice.
    RemoveButtonListeners();
    if (engine::Button* tap = _btnTapToContinue.get())
        _tapToContinueListener = tap->onClick.AddListener([this] { OnTapToContinueButtonClicked(); });
    if (engine::Button* tutorial = _btnTutorial.get())
        _tutorialButtonListener = tutorial->onClick.AddListener([this] { OnTutorialButtonClicked(); });
    // Emptied outside the manager test, so that handles of an earlier start do not linger when
    // there is no manager this time.
    _stepStarted = {};
    _stepCompleted = {};
    if (TutorialManager* tutorial = Tutorial()) {
        _stepStarted =
            tutorial->TutorialStepStartEvent.Subscribe(this, &TutorialContainer::OnTutorialStepStart);
        _stepCompleted =
            tutorial->TutorialStepCompleteEvent.Subscribe(this, &TutorialContainer::OnTutorialStepComplete);
    }
}

// Controllers are hidden first, while they are still set up, then shut down, then freed. The view
// is tested again because it may have gone since Init. Afterwards the layer can be started again
// with Init, as the parts stay stored.
void TutorialContainer::DeInit() {
    if (_tutorialInfoController && _tutorialInfoView)
        _tutorialInfoController->Hide();
    if (_tutorialHandController && _tutorialHandView)
        _tutorialHandController->Hide();
    if (_tutorialInfoController)
        _tutorialInfoController->DeInit();
    if (_tutorialHandController)
        _tutorialHandController->DeInit();
    _tutorialInfoController.reset();
    _tutorialHandController.reset();
    RemoveButtonListeners();
    _stepStarted = {};
    _stepCompleted = {};
}

// Subscriptions go first, so that no step event arrives while the controllers are being freed.
// Unlike DeInit, this calls nothing on the controllers before it frees them.
void TutorialContainer::OnDestroy() {
    _stepStarted = {};
    _stepCompleted = {};
    _tutorialInfoController.reset();
    _tutorialHandController.reset();
}

// An id of 0 means that no listener was added. Both ids return to 0 even if their button has gone,
// so a second call does nothing and Init can call this on a fresh layer.
void TutorialContainer::RemoveButtonListeners() {
    if (engine::Button* tap = _btnTapToContinue.get(); tap && _tapToContinueListener)
        tap->onClick.RemoveListener(_tapToContinueListener);
    if (engine::Button* tutorial = _btnTutorial.get(); tutorial && _tutorialButtonListener)
        tutorial->onClick.RemoveListener(_tutorialButtonListener);
    _tapToContinueListener = 0;
    _tutorialButtonListener = 0;
}

// [SECTION] Step start and completion ----------------------------------------------------------------------

engine::GameObject* TutorialContainer::GetTutorialButtonActionObject(
    const TutorialActionDataButtonClick& action) {
    // The name is looked up at the moment of the call, so a button that enters the scene later is
    // not picked up by itself.
    engine::GameObject* found = engine::GameObject::Find(action.ButtonName);
    if (!found)
        framework::ZLogger::Log(
            fmt::format("{0}: GetButtonActionObject: ButtonType: {1} - ButtonName: {2} - Object is NULL!",
                        "TutorialContainer", framework::EnumCodec::NameOrNumber(action.TutorialButtonType),
                        action.ButtonName),
            "TutorialLog", framework::LogLevel::Warning);
    return found;
}

// A target on a canvas seen through another camera (or none) than the tutorial's, as a screen overlay
// canvas is: the same world point is another place on the screen, so the button goes where the target
// shows, in our canvas's units. False when both canvases see the world alike.
bool TutorialContainer::PlaceOverOnScreen(engine::RectTransform& button, const engine::GameObject& target) {
    using engine::RectTransformUtility;
    auto* targetRt = dynamic_cast<const engine::RectTransform*>(&target.transform());
    auto* parent = dynamic_cast<engine::RectTransform*>(button.parent());
    auto* theirCanvas = target.GetComponentInParent<engine::Canvas>();
    auto* ourCanvas = button.gameObject().GetComponentInParent<engine::Canvas>();
    // False here, as with a failed conversion below, tells the caller to place the button by world
    // position instead.
    if (!targetRt || !parent || !theirCanvas || !ourCanvas)
        return false;
    // Cameras are compared at the root canvases. Two canvases that both have none count as alike,
    // too.
    const engine::Camera* theirs = theirCanvas->rootCanvas()->eventCamera();
    const engine::Camera* ours = ourCanvas->rootCanvas()->eventCamera();
    if (theirs == ours)
        return false;
    // Two opposite corners give the size in the parent's units, and the middle gives the world
    // position. A target shown from (100, 400) to (300, 480) has its middle at (200, 440); if one
    // unit of the parent covers two pixels, the button becomes 100 by 40.
    const engine::Rect shown = RectTransformUtility::ScreenRect(*targetRt, theirs);
    engine::Vec2 lo, hi;
    engine::Vec3 centre;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {shown.x, shown.y}, ours, lo) ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *parent, {shown.x + shown.width, shown.y + shown.height}, ours, hi) ||
        !RectTransformUtility::ScreenPointToWorldPointInRectangle(
            *parent, {shown.x + shown.width / 2, shown.y + shown.height / 2}, ours, centre))
        return false;
    // Nothing is written until all three conversions have worked, so a failure leaves the button
    // untouched for the fallback. It keeps its own depth.
    button.SetPosition({centre.x, centre.y, button.position().z});
    button.SetSizeDelta({hi.x - lo.x, hi.y - lo.y});
    return true;
}

void TutorialContainer::ActivateTutorialButton(const TutorialActionDataButtonClick& action) {
    // Forgotten before any early return, so that a tap can't be handed to the button of an earlier
    // step.
    _actionZButton = nullptr;
    engine::Button* button = _btnTutorial.get();
    if (!button)
        return;
    // No scene button stands behind this kind: the action button stays empty, which makes
    // OnTutorialButtonClicked report the tap to the tutorial itself.
    if (action.TutorialButtonType == TutorialButtonType::TutorialButton_FullScreen) {
        button->gameObject().SetActive(true);
        button->SetInteractable(true);
        CoverScreen(*button);
        return;
    }
    engine::GameObject* target = GetTutorialButtonActionObject(action);
    // Without a target the tutorial button is not switched on, so no clear area is left to catch
    // taps that lead nowhere.
    if (!target)
        return;
    auto* rt = dynamic_cast<engine::RectTransform*>(&button->transform());
    if (rt && PlaceOverOnScreen(*rt, *target)) {
        // Placed through the screen: the target's canvas maps the world otherwise than ours.
    } else if (rt) {
        // Both canvases map the world alike here, or the screen could not be used, so the target's
        // world position serves directly. Only x and y are taken over.
        const engine::Vec3 at = target->transform().position();
        rt->SetPosition({at.x, at.y, rt->position().z});
        engine::Vec2 size{0, 0};
        if (auto* targetRt = dynamic_cast<engine::RectTransform*>(&target->transform())) {
            const engine::Rect r = targetRt->rect();
            // Sizes in the tutorial canvas's units, whatever canvas the target stands on.
            const engine::Vec3 theirs = targetRt->lossyScale();
            const engine::Vec3 ours = rt->parent() ? rt->parent()->lossyScale() : engine::Vec3{1, 1, 1};
            // The ratio of the two world scales turns the target's size into ours: a target 200
            // wide at scale 0.5, under a parent at scale 0.25, needs 400. A parent scale of zero
            // would divide by zero, so the ratio is then taken as 1.
            size = {r.width * (ours.x != 0 ? theirs.x / ours.x : 1),
                    r.height * (ours.y != 0 ? theirs.y / ours.y : 1)};
        }
        rt->SetSizeDelta(size);
    } else {
        const engine::Vec3 at = target->transform().position();
        button->transform().SetPosition({at.x, at.y, 0});
    }
    button->gameObject().SetActive(true);
    button->SetInteractable(true);
    // Comes after the placement because it overwrites it: the whole screen takes the tap, yet the
    // tap still goes to the target's button, unlike with TutorialButton_FullScreen.
    if (action.TutorialButtonType == TutorialButtonType::ZButton_FullScreen)
        CoverScreen(*button);
    _actionZButton = EngineButtonOf(*target);
}

// Null is an expected argument: OnTutorialStepStart passes the result of a cast, which is null for
// a step that completes by anything but a wait.
bool TutorialContainer::AllowActivateTapToContinueButton(const TutorialActionDataWaitDuration* action) {
    return action && action->AllowTapToContinue;
}

bool TutorialContainer::AllowActivateTapToContinueButton(const TutorialUIData* uiData) {
    if (!uiData)
        return false;
    // Only the default kind of info data can allow a skip; another kind, or none, fails the cast
    // and gives false.
    const auto* info = dynamic_cast<const TutorialDefaultInfoData*>(uiData->InfoData.get());
    return info && info->AllowSkip;
}

void TutorialContainer::ActivateTapToContinueButton() {
    if (engine::Button* tap = _btnTapToContinue.get()) {
        tap->gameObject().SetActive(true);
        // Set again at each activation, because the completion of a step takes it away along with
        // the active flag.
        tap->SetInteractable(true);
    }
}

// Each flag works both ways, so a step that asks for no blocker also removes one that is still up.
void TutorialContainer::ActivateClickBlockers(const TutorialClickBlockerData& data) {
    if (engine::GameObject* ui = _goUIClickBlocker.get())
        ui->SetActive(data.ActivateUIClickBlocker);
    if (engine::GameObject* board = _go2DClickBlocker.get())
        board->SetActive(data.Activate2DClickBlocker);
}

// Works through the default values of the data, so both flags must default to false. A changed
// default would put blockers up at Init and after each step.
void TutorialContainer::DeactivateClickBlockers() {
    ActivateClickBlockers(TutorialClickBlockerData{});
}

// The action that completes the step picks the button, that action or the info data may open the
// tap-to-continue area, and the presentation data brings the dim and the blockers. It only adds
// buttons and dim, and relies on OnTutorialStepComplete to have removed those of the step before.
void TutorialContainer::OnTutorialStepStart(ITutorialPartProcessor*, const TutorialStepStartEventArgs& e) {
    const TutorialStepDataPtr& step = e.StepData;
    if (!step)
        return;
    if (auto click = std::dynamic_pointer_cast<TutorialActionDataButtonClick>(step->ActionDataComplete))
        ActivateTutorialButton(*click);
    const TutorialUIData* ui = UIDataOf(step);
    // Stands before the test for presentation data, since a waiting step may allow a tap to
    // continue without having any.
    if (AllowActivateTapToContinueButton(
            dynamic_cast<const TutorialActionDataWaitDuration*>(step->ActionDataComplete.get())) ||
        AllowActivateTapToContinueButton(ui))
        ActivateTapToContinueButton();
    // A step without its presentation shows nothing of it.
    if (!ui)
        return;
    if (ui->OverlayData && ui->OverlayData->AllowShowOverlay)
        if (TutorialOverlayContainer* overlay = _tutorialOverlayContainer.get())
            overlay->ShowOverlay(ui->OverlayData->OverlayAlpha);
    ActivateClickBlockers(ui->ClickBlockerData);
}

// Takes everything down without asking what the step had put up, so the arguments aren't needed
// and a completion without a matching start does no more than hide hidden things.
void TutorialContainer::OnTutorialStepComplete(ITutorialPartProcessor*,
                                               const TutorialStepCompleteEventArgs&) {
    if (engine::Button* tap = _btnTapToContinue.get()) {
        tap->gameObject().SetActive(false);
        tap->SetInteractable(false);
    }
    // Dropped with the button itself, so that the layer no longer refers to a target whose step is
    // over.
    _actionZButton = nullptr;
    if (engine::Button* tutorial = _btnTutorial.get()) {
        tutorial->gameObject().SetActive(false);
        tutorial->SetInteractable(false);
    }
    if (TutorialOverlayContainer* overlay = _tutorialOverlayContainer.get())
        overlay->HideOverlay();
    DeactivateClickBlockers();
}

// The running step is asked at the time of the tap, not remembered from its start. A waiting step
// returns early, so its tap ends the wait and does not also finish the bubble's text.
void TutorialContainer::OnTapToContinueButtonClicked() {
    if (TutorialHelper::IsCurrentStepAction(TutorialActionType::WaitDuration)) {
        if (TutorialManager* tutorial = Tutorial())
            tutorial->SkipWaitDurationTutorialStep();
        return;
    }
    if (TutorialInfoView* info = _tutorialInfoView.get())
        info->SkipTextAnimation();
}

void TutorialContainer::OnTutorialButtonClicked() {
    // Invoking the event runs the listeners of the real button, although the tap itself landed on
    // the clear one above it.
    if (engine::Button* real = _actionZButton.get()) {
        real->onClick.Invoke();
        return;
    }
    // The action is built by hand with an empty name, as there is no scene button to name.
    if (TutorialManager* tutorial = Tutorial())
        tutorial->InvokeStepAction(std::make_shared<TutorialActionDataButtonClick>(
            TutorialButtonType::TutorialButton_FullScreen, "", 0, 1));
}

// [SECTION] Template ---------------------------------------------------------------------------------------

namespace {

using engine::RectTransform;
using engine::Vec2;

// The template is laid out in units of a 1080 by 1920 canvas. Both blockers are made twice that
// size, and the buttons start at exactly that size.
constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;
// At 150 the fingertip lies 15 left of the picture's middle and 60 above it. Turned over, it lies
// 15 right and 60 below, so a middle at (-15, 68) brings the tip to (0, 8). Another picture needs
// new fractions in kPointerPos.
constexpr float kHandSize = 150;
// The picture points up with its fingertip 40 % across and 10 % down; turned over, it points down at
// the hand's origin from just above it.
constexpr Vec2 kPointerPos{-0.10f * kHandSize, 0.40f * kHandSize + 8};
// A press lowers the picture's middle from 68 to 42, which takes the fingertip from 8 above the
// hand's origin to 18 below it.
constexpr float kPressDepth = 26;
// Gives the tint only; how strong the dim is comes from the step, whose alpha is passed to
// ShowOverlay.
const engine::Color kDim = engine::Color::FromBytes(8, 6, 24);

RectTransform* Node(const std::string& name, engine::Transform* parent, Vec2 pos, Vec2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    return rt;
}

// Anchors in the parent's corners with zero offsets make the node fill its parent and follow its
// size, where Node gives a fixed size.
RectTransform* Stretch(const std::string& name, engine::Transform* parent) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    return rt;
}

// A canvas of its own over the whole layer.
engine::Canvas* SubCanvas(engine::GameObject& object) {
    auto* rt = object.UseTransform<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    auto* canvas = object.AddComponent<engine::Canvas>();
    // Lets the canvas sort apart from the layer it is nested in. The order itself is not set here
    // but by SetUpCanvases during Init.
    canvas->SetOverrideSorting(true);
    object.AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

engine::Image* Picture(RectTransform* rt, const std::string& sprite, engine::Color tint) {
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    // The dim and the hand are both made here and must let taps through to what lies under them.
    image->raycastTarget = false;
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    // Without services, or when the sprite is not found, the image is still returned with its
    // tint, so the layer can be built without its assets.
    if (services && services->Resource())
        if (auto drawn = engine::AssetSprites::Get(app::ResourceServiceExtensions::GetSprite(
                *services->Resource(), sprite, app::MainKey::LocalCommon)))
            image->SetSprite(std::move(drawn));
    image->SetColor(tint);
    return image;
}

// A clear image that takes the taps where it lies.
engine::Image* TapArea(RectTransform* rt) {
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    image->SetColor(engine::Color::Clear());
    image->raycastTarget = true;
    return image;
}

// The size is only a start: CoverScreen or the placement over a target sets the real one. It
// begins inactive, because even a clear button would catch taps.
engine::Button* ClearButton(const std::string& name, engine::Transform* parent) {
    RectTransform* rt = Node(name, parent, {0, 0}, {kCanvasWidth, kCanvasHeight});
    engine::Image* face = TapArea(rt);
    auto* button = rt->gameObject().AddComponent<engine::Button>();
    button->targetGraphic = face;
    rt->gameObject().SetActive(false);
    return button;
}

// Made on the first call and shared by every hand after that, so a change made to the controller
// through one hand would show in all.
std::shared_ptr<engine::AnimatorController> HandAnimator() {
    static std::shared_ptr<engine::AnimatorController> made = [] {
        constexpr float oneWay = PresentationConfig::HAND_MOVE_ON_POWER_UP_BUTTON_ANIMATION_ONE_WAY_DURATION;
        auto idle = std::make_shared<engine::AnimationClip>("Idle");
        auto press = std::make_shared<engine::AnimationClip>(TutorialHandView::MoveStateName, true);
        // The first move runs from 0 to oneWay and the second from there to twice oneWay, ending
        // where the first began, so the press repeats without a jump. "Pointer" must match the
        // name of the node that BuildHand puts under the animator.
        press
            ->Move("Pointer", 0, oneWay, {kPointerPos.x, kPointerPos.y - kPressDepth, 0},
                   engine::Ease::InOutSine)
            .Move("Pointer", oneWay, oneWay, {kPointerPos.x, kPointerPos.y, 0}, engine::Ease::InOutSine);
        auto c = std::make_shared<engine::AnimatorController>("TutorialHand");
        const int base = c->AddLayer("Base");
        c->AddState(base, "Idle", idle);
        c->AddState(base, TutorialHandView::MoveStateName, press);
        c->AddBool(TutorialHandView::MoveParameterName);
        // This is the only transition: clearing the bool leads back to Idle, but setting it does
        // not leave Idle. The move state has to be entered directly.
        c->AddTransition(base, TutorialHandView::MoveStateName, "Idle")
            .When(TutorialHandView::MoveParameterName, false);
        return c;
    }();
    return made;
}

// The clip moves Pointer inside Content, which carries the animator, so the press is relative to
// wherever Content stands. The view sits on the root, which stays active while Content starts
// hidden.
TutorialHandView* BuildHand(engine::Transform* parent) {
    RectTransform* root = Stretch("TutorialHandView", parent);
    RectTransform* content = Node("Content", root, {0, 0}, {kHandSize, kHandSize});
    RectTransform* pointer = Node("Pointer", content, kPointerPos, {kHandSize, kHandSize});
    pointer->SetLocalEulerAngles({0, 0, 180});
    engine::Image* hand = Picture(pointer, "Image_Icon_Hand", engine::Color::White());
    hand->preserveAspect = true;
    auto* animator = content->gameObject().AddComponent<engine::Animator>();
    animator->SetController(HandAnimator());
    content->gameObject().SetActive(false);
    auto* view = root->gameObject().AddComponent<TutorialHandView>();
    view->SetParts(hand, &content->gameObject(), animator);
    return view;
}

}  // namespace

// Makes the pieces, mostly inactive, and passes them on through SetParts. It does not call Init,
// so until the caller does, the canvases have no sorting order and the buttons have no listeners.
TutorialContainer* TutorialContainer::Build(
    engine::GameObject& layer, const std::function<TutorialInfoView*(engine::Transform*)>& buildInfoView) {
    layer.UseTransform<RectTransform>();
    Parts parts;

    engine::GameObject* overlay = engine::GameObject::Create("TutorialOverlayContainer", &layer.transform());
    parts.overlayCanvas = SubCanvas(*overlay);
    RectTransform* dim = Stretch("ImgOverlay", &overlay->transform());
    engine::Image* dimImage = Picture(dim, "Image_White", kDim);
    dimImage->SetColor(kDim);
    dim->gameObject().SetActive(false);
    // Sits on the parent of the image and not on the image itself, so it stays active while the
    // dim is hidden.
    auto* overlayContainer = overlay->AddComponent<TutorialOverlayContainer>();
    overlayContainer->SetImage(dimImage);
    parts.overlayContainer = overlayContainer;

    engine::GameObject* blocker = engine::GameObject::Create("TutorialClickBlockerUI", &layer.transform());
    parts.clickBlockerUICanvas = SubCanvas(*blocker);
    // At 2160 by 3840 around the middle, it still covers a screen whose shape differs from the
    // template's.
    RectTransform* uiBlocker =
        Node("UIClickBlocker", &blocker->transform(), {0, 0}, {2 * kCanvasWidth, 2 * kCanvasHeight});
    TapArea(uiBlocker);
    uiBlocker->gameObject().SetActive(false);
    parts.uiClickBlocker = &uiBlocker->gameObject();

    // The board's input looks for this collider before it looks for a tile.
    RectTransform* boardBlocker =
        Node("2DClickBlocker", &layer.transform(), {0, 0}, {2 * kCanvasWidth, 2 * kCanvasHeight});
    // The layer is defined only if its name is not known yet, so building a second time reuses it.
    // Code that looks for the blocker has to use the same name.
    int blockerLayer = engine::LayerMask::NameToLayer("InputBlocker");
    if (blockerLayer < 0)
        blockerLayer = engine::LayerMask::Define("InputBlocker");
    boardBlocker->gameObject().SetLayer(blockerLayer);
    boardBlocker->gameObject().AddComponent<engine::BoxCollider2D>()->size = {2 * kCanvasWidth,
                                                                              2 * kCanvasHeight};
    boardBlocker->gameObject().SetActive(false);
    parts.clickBlocker2D = &boardBlocker->gameObject();

    // The order of creation is the order of the siblings: the tutorial button comes after the
    // tap-to-continue area and so lies over it when a step shows both, with the bubble and the
    // hand following.
    engine::GameObject* front = engine::GameObject::Create("TutorialCanvas", &layer.transform());
    parts.canvasList.push_back(SubCanvas(*front));
    auto* frontRt = dynamic_cast<RectTransform*>(&front->transform());
    parts.tapToContinue = ClearButton("BtnTapToContinue", frontRt);
    parts.tutorialButton = ClearButton("BtnTutorial", frontRt);
    // The builder may be empty. The info view is then null, which Init, DeInit and the tap handler
    // all allow for.
    parts.infoView = buildInfoView ? buildInfoView(frontRt) : nullptr;
    parts.handView = BuildHand(frontRt);

    auto* container = layer.AddComponent<TutorialContainer>();
    container->SetParts(parts);
    return container;
}
