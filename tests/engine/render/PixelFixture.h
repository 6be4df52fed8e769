#pragma once
// Drawing tests on the headless software renderer: a hidden window the size of the canvas, so one
// canvas pixel is one window pixel, and a black clear before every frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Color.h"
#include "engine/render/Display.h"
#include "engine/render/QuadCache.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

namespace engine::testing {

class PixelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetWorld();
        Input::Reset();
        EventSystem::current().Reset();
        DisplayOptions o;
        o.headless = true;
        o.windowWidth = kCanvasWidth;
        o.windowHeight = kCanvasHeight;
        std::string error;
        ASSERT_TRUE(Display::Open(o, &error)) << error;
        QuadCache::SetEveryCopyInItsFrame(true);  // the same pixels on any machine
        _clear = Application::AddHook(
            FramePhase::Draw,
            [] {
                SDL_SetRenderDrawColor(Display::renderer(), 0, 0, 0, 255);
                SDL_RenderClear(Display::renderer());
            },
            -1000);
    }
    void TearDown() override {
        Application::ResetWorld();
        Application::RemoveHook(_clear);
        Display::Close();
        QuadCache::SetEveryCopyInItsFrame(false);
    }
    void Draw() { Application::Step(1, 1.0 / 60); }

    // The colour at a screen point (bottom-left origin), as 0xRRGGBB.
    static std::uint32_t At(float x, float y) {
        SDL_Rect r{static_cast<int>(x), static_cast<int>(Screen::ToRendererY(y)) - 1, 1, 1};
        std::uint32_t p = 0;
        SDL_RenderReadPixels(Display::renderer(), &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return p & 0xFFFFFF;
    }

private:
    Application::HookId _clear = 0;
};

}  // namespace engine::testing
