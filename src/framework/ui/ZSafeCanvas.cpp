/*
 * Anchors listed rectangles to the safe area's share of their canvas and watches the screen for
 * changes. Awake registers the canvas in state shared by the whole process, Start applies the safe
 * area once, and Update lets the canvas at the front of the list run CheckScreen for the others.
 * CheckScreen compares a fresh reading with the stored values and stores each new value before
 * acting on it.
 */
#include "framework/ui/ZSafeCanvas.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace framework {

namespace {
bool IsLandscapeOrientation(engine::ScreenOrientation o) {
    return o == engine::ScreenOrientation::LandscapeLeft || o == engine::ScreenOrientation::LandscapeRight;
}
}  // namespace

ZSafeCanvas::SharedState& ZSafeCanvas::Shared() {
    static SharedState state;
    return state;
}

ZScreenState ZSafeCanvas::ReadScreen() {
    // A reader supplies the whole state, safe area included, so its values are not mixed with the
    // engine's.
    if (Shared().reader)
        return Shared().reader();
    ZScreenState s;
    s.orientation = engine::Screen::orientation();
    s.resolution = {static_cast<float>(engine::Screen::width()),
                    static_cast<float>(engine::Screen::height())};
    s.safeArea = engine::Screen::safeArea();
    return s;
}

void ZSafeCanvas::Awake() {
    SharedState& shared = Shared();
    if (std::find(shared.helpers.begin(), shared.helpers.end(), this) == shared.helpers.end())
        shared.helpers.push_back(this);
    engine::Canvas* canvas = gameObject().GetComponent<engine::Canvas>();
    if (!canvas)
        canvas = gameObject().AddComponent<engine::Canvas>();
    _canvas = canvas;
    _rectTransform = gameObject().UseTransform<engine::RectTransform>();
    // Seeded once per process, so the first check does not take the default portrait and zero
    // values for a change. If later canvases seeded again, a change not yet checked would go
    // unnoticed.
    if (!shared.screenChangeVarsInitialized) {
        ZScreenState now = ReadScreen();
        shared.lastOrientation = now.orientation;
        shared.lastResolution = now.resolution;
        shared.lastSafeArea = now.safeArea;
        shared.screenChangeVarsInitialized = true;
    }
}

void ZSafeCanvas::Start() {
    // The stored values already match the screen by now, so CheckScreen applies nothing until the
    // safe area changes.
    ApplySafeArea();
}

void ZSafeCanvas::Update() {
    const auto& helpers = Shared().helpers;
    // When the front canvas is destroyed and leaves the list, the next one becomes the front and
    // takes over the watch.
    if (!helpers.empty() && helpers.front() == this)
        CheckScreen();
}

void ZSafeCanvas::OnDestroy() {
    std::erase(Shared().helpers, this);
}

void ZSafeCanvas::CheckScreen() {
    SharedState& shared = Shared();
    ZScreenState now = ReadScreen();
    if (now.orientation != shared.lastOrientation) {
        shared.lastOrientation = now.orientation;
        // Storing the resolution here keeps the test further down from firing for the same turn:
        // 1080x1920 becoming 1920x1080 raises only the orientation event.
        shared.lastResolution = now.resolution;
        shared.isLandscape = IsLandscapeOrientation(now.orientation);
        shared.onOrientationChange.Invoke();
    }
    if (now.safeArea != shared.lastSafeArea) {
        shared.lastSafeArea = now.safeArea;
        // A canvas may go away while another one applies (a screen reacting to the change).
        std::vector<engine::Ref<ZSafeCanvas>> all(shared.helpers.begin(), shared.helpers.end());
        for (auto& helper : all)
            if (ZSafeCanvas* h = helper.get())
                h->ApplySafeArea();
    }
    if (now.resolution != shared.lastResolution) {
        shared.lastResolution = now.resolution;
        shared.isLandscape = now.resolution.y < now.resolution.x;
        shared.onResolutionChange.Invoke();
    }
}

engine::Vec2 ZSafeCanvas::CanvasPixelSize() const {
    engine::Canvas* canvas = _canvas.get();
    if (!canvas)
        return {0, 0};
    // A root canvas on the screen covers its camera's view (or the whole screen), placed or not yet.
    if (canvas->isRootCanvas() && canvas->renderMode != engine::RenderMode::WorldSpace) {
        if (const engine::Camera* camera = canvas->eventCamera())
            return camera->pixelRect().size();
        return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    }
    return canvas->pixelRect().size();
}

void ZSafeCanvas::ApplySafeArea() {
    if (!safeAreaTransformList)
        return;
    engine::Rect s = ReadScreen().safeArea;
    engine::Vec2 size = CanvasPixelSize();
    // A canvas that covers nothing has no share to anchor to.
    if (size.x <= 0 || size.y <= 0) {
        engine::Console::Warning("ZSafeCanvas: the canvas covers no pixels, the safe area is not applied");
        return;
    }
    // Anchors are fractions of the canvas. On a 1000x2000 canvas, a safe area at y 100 with height
    // 1800 gives 100/2000 = 0.05 for the lower anchor and 1900/2000 = 0.95 for the upper.
    engine::Vec2 anchorMin{s.x / size.x, s.y / size.y};
    engine::Vec2 anchorMax{(s.x + s.width) / size.x, (s.y + s.height) / size.y};
    for (auto& ref : *safeAreaTransformList)
        if (engine::RectTransform* rect = ref.get())
            rect->SetAnchors(anchorMin, anchorMax);
}

engine::Vec2 ZSafeCanvas::GetCanvasSize() {
    const auto& helpers = Shared().helpers;
    if (helpers.empty())
        return {0, 0};
    engine::RectTransform* rect = helpers.front()->_rectTransform.get();
    return rect ? rect->rect().size() : engine::Vec2{0, 0};
}

engine::Vec2 ZSafeCanvas::GetSafeAreaSize() {
    for (ZSafeCanvas* helper : Shared().helpers) {
        if (!helper->safeAreaTransformList || helper->safeAreaTransformList->empty())
            continue;
        // Only a canvas's first entry is tried; if that rectangle is gone, the search moves to the
        // next canvas, not to the next entry.
        if (engine::RectTransform* first = helper->safeAreaTransformList->front().get())
            return first->rect().size();
    }
    return GetCanvasSize();
}

}  // namespace framework
