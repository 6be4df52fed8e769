/*
 * Turns a snapshot of camera, screen and safe area into edge offsets. Half the difference between
 * visible and reference size gives the screen edge; the safe variants then take off the unsafe
 * strip, rescaled from screen to reference pixels.
 */
#include "services/screen/UIHelper.h"

#include "data/config/Config.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace app {

namespace {
constexpr float kRefWidth = Config::REF_RESOLUTION.x;
constexpr float kRefHeight = Config::REF_RESOLUTION.y;
}  // namespace

UIHelper::View UIHelper::View::Current() {
    View v;
    if (const engine::Camera* camera = engine::Camera::main())
        v.orthographicSize = camera->orthographicSize();
    v.screenWidth = static_cast<float>(engine::Screen::width());
    v.screenHeight = static_cast<float>(engine::Screen::height());
    v.safeArea = engine::Screen::safeArea();
    return v;
}

float UIHelper::GetTopOffset(const View& v) {
    return (VisibleHeight(v) - kRefHeight) * 0.5f;
}
float UIHelper::GetBottomOffset(const View& v) {
    return (VisibleHeight(v) - kRefHeight) * -0.5f;
}
float UIHelper::GetRightOffset(const View& v) {
    return (VisibleWidth(v) - kRefWidth) * 0.5f;
}
float UIHelper::GetLeftOffset(const View& v) {
    return (VisibleWidth(v) - kRefWidth) * -0.5f;
}
float UIHelper::GetTopSafeOffset(const View& v) {
    const float h = VisibleHeight(v);
    // With size 11.7 on a 1080 x 2340 screen and a safe top at 2240, this is 210 - 100 = 110.
    return (h - kRefHeight) * 0.5f - (h - h * v.safeArea.yMax() / v.screenHeight);
}
float UIHelper::GetBottomSafeOffset(const View& v) {
    const float h = VisibleHeight(v);
    // The bottom strip is the safe area's own y: on that same screen, a y of 60 gives -(210 - 60)
    // = -150.
    return -((h - kRefHeight) * 0.5f - h * v.safeArea.y / v.screenHeight);
}
float UIHelper::GetRightSafeOffset(const View& v) {
    const float w = VisibleWidth(v);
    return (w - kRefWidth) * 0.5f - (w - w * v.safeArea.xMax() / v.screenWidth);
}
float UIHelper::GetLeftSafeOffset(const View& v) {
    const float w = VisibleWidth(v);
    return -((w - kRefWidth) * 0.5f - w * v.safeArea.x / v.screenWidth);
}

}  // namespace app
