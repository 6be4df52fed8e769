/*
 * Builds the tool-tip layer from two canvases, a dimming one and one for the hide button and the
 * bubbles, and ties it to the tool-tip manager. Init places the canvases, hands the manager its
 * node and subscribes to its show and hide events. A show event builds a bubble under the active
 * node and turns the hide button on; a hide event undoes both. A tap on the button goes to the
 * manager and not straight to the bubble, so both kinds of ending take the same path.
 */
#include "presentation/common/tooltips/InfoToolTipContainer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ZExtensions.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/presentation/PresentationConfig.h"
#include "managers/tooltip/ToolTipManager.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/tooltips/InfoToolTipComponent.h"
#include "presentation/common/tooltips/InfoToolTipOverlayContainer.h"

namespace {

using engine::RectTransform;
using presentation::KitFactory;

// Both canvases share one sorting layer, so these orders keep the dim image (0) below the bubbles
// (100).
constexpr int kOverlayOrder = 0;
constexpr int kCanvasOrder = 100;
const engine::Color kOverlay = engine::Color::FromBytes(8, 6, 24, 120);

ToolTipManager* ToolTips() {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    return managers ? managers->ToolTip() : nullptr;
}

// A canvas of its own over the whole screen, fitted to the reference size like the scene's other layers.
engine::Canvas* LayerCanvas(engine::GameObject& object) {
    object.UseTransform<RectTransform>();
    auto* canvas = object.AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->SetWorldCamera(engine::Camera::main());
    object.AddComponent<engine::CanvasScaler>();
    object.AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

}  // namespace

void InfoToolTipContainer::SetParts(const Parts& parts) {
    _infoToolTipOverlayCanvas = parts.overlayCanvas;
    _infoToolTipCanvasList.assign(parts.canvases.begin(), parts.canvases.end());
    _infoToolTipOverlayContainer = parts.overlayContainer;
    _btnHideFromOverlay = parts.hideButton;
    _infoToolTipContainer = parts.toolTipContainer;
    _activeInfoToolTipContainer = parts.activeToolTipContainer;
}

InfoToolTipContainer* InfoToolTipContainer::Build(engine::Transform* parent) {
    engine::GameObject* layer = engine::GameObject::Create("InfoToolTipContainer", parent);
    layer->UseTransform<RectTransform>();
    engine::GameObject* overlay =
        engine::GameObject::Create("InfoToolTipOverlayContainer", &layer->transform());
    engine::Canvas* overlayCanvas = LayerCanvas(*overlay);
    RectTransform* dim = KitFactory::Stretch("ImgOverlay", &overlay->transform());
    auto* dimImage = dim->gameObject().AddComponent<engine::Image>();
    dimImage->SetColor(kOverlay);
    // The dim image is only for show; taps are caught by the hide button's own image on the other
    // canvas.
    dimImage->raycastTarget = false;
    auto* overlayContainer = overlay->AddComponent<InfoToolTipOverlayContainer>();
    overlayContainer->SetImage(dimImage);

    engine::GameObject* content = engine::GameObject::Create("InfoToolTipCanvas", &layer->transform());
    engine::Canvas* canvas = LayerCanvas(*content);
    // A tap anywhere while a bubble is up takes it away (and reaches nothing below).
    RectTransform* hide = KitFactory::Stretch("BtnHideFromOverlay", &content->transform(), -400);
    auto* hit = hide->gameObject().AddComponent<engine::Image>();
    // Fully clear yet still a raycast target, so the button takes taps over its area without being
    // seen.
    hit->SetColor(engine::Color::Clear());
    hit->raycastTarget = true;
    auto* button = hide->gameObject().AddComponent<engine::Button>();
    button->targetGraphic = hit;
    hide->gameObject().SetActive(false);
    // Created after the hide button, and so drawn over it: the bubbles are later siblings on the
    // same canvas.
    RectTransform* container = KitFactory::Stretch("InfoToolTipContent", &content->transform());
    RectTransform* active = KitFactory::Stretch("ActiveInfoToolTip", container);

    auto* view = layer->AddComponent<InfoToolTipContainer>();
    Parts parts;
    parts.overlayCanvas = overlayCanvas;
    parts.canvases = {canvas};
    parts.overlayContainer = overlayContainer;
    parts.hideButton = button;
    parts.toolTipContainer = container;
    parts.activeToolTipContainer = active;
    // Build only creates and wires the objects. Until Init is called the layer listens to nothing
    // and its canvases have no sorting layer set here.
    view->SetParts(parts);
    return view;
}

void InfoToolTipContainer::Init() {
    auto place = [](engine::Canvas* canvas, int order) {
        if (!canvas)
            return;
        canvas->SetWorldCamera(engine::Camera::main());
        // Lets the canvas sort by its own layer and order even when it is nested under another
        // canvas.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName(PresentationConfig::INFOTOOLTIP_SORTING_LAYER_NAME);
        canvas->SetSortingOrder(order);
    };
    place(_infoToolTipOverlayCanvas.get(), kOverlayOrder);
    for (auto& canvas : _infoToolTipCanvasList)
        place(canvas.get(), kCanvasOrder);
    if (_btnHideFromOverlay)
        _btnHideFromOverlay->gameObject().SetActive(false);
    if (_infoToolTipOverlayContainer)
        _infoToolTipOverlayContainer->Init();
    ToolTipManager* toolTips = ToolTips();
    // Without a manager the canvases are still placed and the button hidden, but nothing is
    // subscribed, so no bubble comes up.
    if (!toolTips)
        return;
    // The manager gets its node before its own Init runs, and events are subscribed to only after
    // both.
    toolTips->SetContainer(_infoToolTipContainer.get());
    toolTips->Init();
    // Drops what an earlier Init registered. Otherwise a repeated Init would overwrite the
    // listener id, and the old click listener could no longer be removed.
    DeInit();
    _showSubscription =
        toolTips->ShowInfoToolTipInfoEvent.Subscribe(this, &InfoToolTipContainer::OnShowInfoToolTipInfo);
    _hideSubscription =
        toolTips->HideInfoToolTipInfoEvent.Subscribe(this, &InfoToolTipContainer::OnHideInfoToolTipInfo);
    if (_btnHideFromOverlay)
        _hideListener = _btnHideFromOverlay->onClick.AddListener([this] { OnBtnHideInfoToolTipClicked(); });
}

void InfoToolTipContainer::DeInit() {
    // A bubble still up is the manager's to hide when the scene changes.
    _showSubscription = {};
    _hideSubscription = {};
    if (_btnHideFromOverlay && _hideListener)
        _btnHideFromOverlay->onClick.RemoveListener(_hideListener);
    // Zero stands for no listener, so calling DeInit twice, or before Init, removes nothing.
    _hideListener = 0;
}

void InfoToolTipContainer::OnShowInfoToolTipInfo(ToolTipManager*, const InfoToolTipShowEventArgs& e) {
    engine::Transform* active = _activeInfoToolTipContainer.get();
    if (!active)
        return;
    InfoToolTipComponent* bubble = InfoToolTipComponent::Build(active);
    _currentInfoToolTip = bubble;
    // The data must be in place before Show, which reads the direction, text and position from it.
    bubble->SetData(e.InfoToolTipComponentData);
    bubble->Show();
    if (_btnHideFromOverlay)
        _btnHideFromOverlay->gameObject().SetActive(true);
}

// The order matters: the bubble's pop-in is finished while its objects still exist, then the
// reference is dropped and the node cleared. Clearing takes all children, so after two show events
// in a row the earlier bubble, no longer the current one, goes as well.
void InfoToolTipContainer::OnHideInfoToolTipInfo(ToolTipManager*, const InfoToolTipHideEventArgs&) {
    if (_btnHideFromOverlay)
        _btnHideFromOverlay->gameObject().SetActive(false);
    if (InfoToolTipComponent* bubble = _currentInfoToolTip.get())
        bubble->Hide();
    _currentInfoToolTip = nullptr;
    if (engine::Transform* active = _activeInfoToolTipContainer.get())
        framework::ZExtensions::Clear(*active);
}

// The bubble isn't touched here; it goes once the manager raises its hide event, which ends in
// OnHideInfoToolTipInfo.
void InfoToolTipContainer::OnBtnHideInfoToolTipClicked() {
    if (ToolTipManager* toolTips = ToolTips())
        toolTips->HideInfoToolTip();
}

bool InfoToolTipContainer::IsHideButtonShown() const {
    return _btnHideFromOverlay && _btnHideFromOverlay->gameObject().activeSelf();
}

// Counts the active node's direct children. One shown tool tip adds 1 and not 2, because its upper
// and lower bubbles lie a level deeper.
int InfoToolTipContainer::ActiveBubbleCount() const {
    engine::Transform* active = _activeInfoToolTipContainer.get();
    return active ? active->childCount() : 0;
}
