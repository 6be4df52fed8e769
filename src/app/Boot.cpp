#include "app/Boot.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Display.h"

namespace app {

namespace {
engine::Application::HookId g_clearHook = 0;
}

bool Boot(std::string* /*error*/) {
    // The canvas background every screen draws over.
    g_clearHook = engine::Application::AddHook(
        engine::FramePhase::Draw,
        [] {
            SDL_Renderer* r = engine::Display::renderer();
            if (!r) return;
            SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            SDL_RenderClear(r);
            SDL_SetRenderDrawColor(r, 24, 74, 46, 255);
            SDL_Rect all{0, 0, engine::kCanvasWidth, engine::kCanvasHeight};
            SDL_RenderFillRect(r, &all);
        },
        -1000);
    engine::SceneManager::Register("01 - Init", [] { engine::GameObject::Create("Init"); });
    return engine::SceneManager::LoadSceneImmediate("01 - Init");
}

void Shutdown() {
    engine::Application::RemoveHook(g_clearHook);
    engine::Application::ResetWorld();
}

}  // namespace app
