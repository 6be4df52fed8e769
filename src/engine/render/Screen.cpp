/*
 * Takes the screen's size from the canvas constants and keeps one global safe area, which is the
 * whole canvas until SetSafeArea and again after Reset.
 */
#include "engine/render/Screen.h"

#include <optional>

#include "engine/render/Display.h"

namespace engine {

namespace {
std::optional<Rect> g_safeArea;
}

int Screen::width() {
    return kCanvasWidth;
}
int Screen::height() {
    return kCanvasHeight;
}

Rect Screen::safeArea() {
    return g_safeArea ? *g_safeArea : Rect{0, 0, static_cast<float>(width()), static_cast<float>(height())};
}

void Screen::SetSafeArea(Rect area) {
    g_safeArea = area;
}
void Screen::Reset() {
    g_safeArea.reset();
}

}  // namespace engine
