/*
 * Renders the widget gallery to a PNG without a window and compares it with a stored picture,
 * pixel by pixel. In update mode the rendering goes straight over the stored picture and the test
 * is skipped, since there is nothing left to compare.
 */
#include "engine/ui/WidgetGallery.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// The gallery drawn headless must match the committed picture pixel for pixel. After an intended
// change of the looks, run with STRIDEMIX_UPDATE_GOLDEN=1 to write a new picture, and look at it.
TEST(WidgetGalleryTest, MatchesTheCommittedPicture) {
    const std::string golden = std::string(STRIDEMIX_TEST_FIXTURES) + "/engine/golden/widget_gallery.png";
    const char* update = std::getenv("STRIDEMIX_UPDATE_GOLDEN");
    const std::string actual = (update && *update == '1') ? golden : "widget_gallery.actual.png";

    Application::ResetWorld();
    Input::Reset();
    EventSystem::current().Reset();
    DisplayOptions o;
    o.headless = true;
    std::string error;
    ASSERT_TRUE(Display::Open(o, &error)) << error;
    // The result is kept and checked only after the world is reset and the display closed, so a
    // failed rendering does not leave them behind for later tests.
    bool ok = WidgetGallery::RenderToPng(actual, &error);
    Application::ResetWorld();
    Display::Close();
    ASSERT_TRUE(ok) << error;
    if (actual == golden)
        GTEST_SKIP() << "wrote " << golden;

    SDL_Surface* want = IMG_Load(golden.c_str());
    SDL_Surface* got = IMG_Load(actual.c_str());
    ASSERT_NE(want, nullptr) << "cannot read " << golden;
    ASSERT_NE(got, nullptr) << "cannot read " << actual;
    // Both pictures are brought to the same four-byte layout, so that a pixel can be compared as
    // one integer whatever format each file loaded as.
    SDL_Surface* a = SDL_ConvertSurfaceFormat(want, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* b = SDL_ConvertSurfaceFormat(got, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(want);
    SDL_FreeSurface(got);
    // The loops below use the first picture's size for both, so the sizes must agree before any
    // pixel is read.
    ASSERT_EQ(a->w, b->w);
    ASSERT_EQ(a->h, b->h);
    long differing = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < a->h; ++y) {
        // Rows are found by pitch, in bytes, because a row may be longer than its pixels.
        auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
        auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x)
            if (ra[x] != rb[x]) {
                if (differing++ == 0) {
                    firstX = x;
                    firstY = y;
                }
            }
    }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    EXPECT_EQ(differing, 0) << differing << " pixels differ, the first at (" << firstX << ", " << firstY
                            << "); the picture drawn now is in " << actual;
    // The new picture is removed only after a match; otherwise it stays to be looked at.
    if (differing == 0)
        std::remove(actual.c_str());
}

}  // namespace
}  // namespace engine
