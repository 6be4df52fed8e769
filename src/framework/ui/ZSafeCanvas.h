#pragma once
// Keeps chosen rectangles of an interface canvas inside the screen's safe area (clear of notches and
// rounded corners). Each listed rectangle is anchored to the safe area's share of the canvas; its
// margins stay as authored.
//
// Every canvas with this component registers in one shared list, in the order they were made. Only
// the first of them watches the screen, once per frame, in this order: a new orientation is recorded
// (with the resolution) and announced; a new safe area is recorded and applied to every registered
// canvas; a new resolution is recorded and announced. So a turn of the device alone is announced as
// an orientation change only, and a new resolution without a new safe area moves nothing.
//
// On the desktop the safe area is the whole screen; engine::Screen::SetSafeArea stands in a phone's
// notch (tools and tests). Orientation and resolution come from the engine's screen too, unless a
// screen reader is set (a test or tool that turns a simulated phone).
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace framework {

// What the safe-area canvases read of the screen each frame.
struct ZScreenState {
    engine::ScreenOrientation orientation = engine::ScreenOrientation::Portrait;
    engine::Vec2 resolution{0, 0};
    engine::Rect safeArea;
};

class ZSafeCanvas : public engine::Component {
public:
    // The rectangles kept in the safe area; absent leaves the canvas as it is.
    std::optional<std::vector<engine::Ref<engine::RectTransform>>> safeAreaTransformList;

    void ApplySafeArea();

    // The size of the first live canvas's own rectangle (zero when there is none).
    static engine::Vec2 GetCanvasSize();
    // The size of the first listed rectangle of the first canvas that lists one; else GetCanvasSize().
    static engine::Vec2 GetSafeAreaSize();
    static bool isLandscape() { return Shared().isLandscape; }

    // Raised by the watching canvas; nothing in the game subscribes, screens may.
    static engine::UIEvent<>& onOrientationChange() { return Shared().onOrientationChange; }
    static engine::UIEvent<>& onResolutionChange() { return Shared().onResolutionChange; }

    // Live canvases in the order they were made.
    static const std::vector<ZSafeCanvas*>& helpers() { return Shared().helpers; }

    using ScreenReader = std::function<ZScreenState()>;
    // Where the screen is read; an empty reader goes back to the engine's screen.
    static void SetScreenReader(ScreenReader reader) { Shared().reader = std::move(reader); }
    static ZScreenState ReadScreen();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct SharedState {
        std::vector<ZSafeCanvas*> helpers;
        bool screenChangeVarsInitialized = false;
        engine::ScreenOrientation lastOrientation = engine::ScreenOrientation::Portrait;
        engine::Vec2 lastResolution{0, 0};
        engine::Rect lastSafeArea;
        bool isLandscape = false;
        engine::UIEvent<> onOrientationChange;
        engine::UIEvent<> onResolutionChange;
        ScreenReader reader;
    };
    // Lives for the whole process, as the screen does.
    static SharedState& Shared();
    static void CheckScreen();
    engine::Vec2 CanvasPixelSize() const;

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace framework
