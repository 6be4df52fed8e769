/*
 * Turns the edges of the safe area from pixels into world coordinates, through the main camera if
 * there is one and otherwise by stretching the screen's 0 to 1 range over a fixed frame centred on
 * the origin. An empty safe area counts as the whole screen.
 */
#include "presentation/board/boosters/BoosterOverlayScreen.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

// The play screen's framing when no camera films it: the main camera's size and place in the game.
constexpr float kHalfHeight = 9.6f;
constexpr float kHalfWidth = 5.4f;

engine::Rect SafeArea() {
    const engine::Rect safe = engine::Screen::safeArea();
    if (safe.width > 0 && safe.height > 0)
        return safe;
    return {0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

}  // namespace

float BoosterOverlayScreen::SafeAreaTopY() {
    const engine::Rect safe = SafeArea();
    if (const engine::Camera* camera = engine::Camera::main())
        return camera->ScreenToWorldPoint({0, safe.y + safe.height, 0}).y;
    const float height = static_cast<float>(engine::Screen::height());
    // On a screen 2000 high with the safe top at 1900, 0.95 * 2 - 1 = 0.9, which gives 8.64.
    return height > 0 ? ((safe.y + safe.height) / height * 2 - 1) * kHalfHeight : kHalfHeight;
}

float BoosterOverlayScreen::SafeAreaCenterX() {
    const engine::Rect safe = SafeArea();
    if (const engine::Camera* camera = engine::Camera::main())
        return camera->ScreenToWorldPoint({safe.x + safe.width / 2, 0, 0}).x;
    const float width = static_cast<float>(engine::Screen::width());
    return width > 0 ? ((safe.x + safe.width / 2) / width * 2 - 1) * kHalfWidth : 0;
}
