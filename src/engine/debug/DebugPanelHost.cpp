#include "engine/debug/DebugPanelHost.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <backends/imgui_impl_sdlrenderer.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <filesystem>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/debug/DebugPanel.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

struct HostState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ImGuiContext* context = nullptr;
    Application::HookId drawHook = 0;
    bool visible = false;
    bool wantsInput = false;
    std::function<void()> inputHook;
    std::map<std::pair<std::string, std::string>, DebugPanelHost::Rect> rects;
};
HostState& S() {
    static HostState s;
    return s;
}

int SDLCALL WatchEvents(void*, SDL_Event* e) {
    if (!S().context)
        return 1;
    if (e->type == SDL_KEYDOWN && e->key.keysym.sym == SDLK_F1 && !e->key.repeat) {
        DebugPanelHost::Toggle();
        return 1;
    }
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(S().context);
    ImGui_ImplSDL2_ProcessEvent(e);
    ImGui::SetCurrentContext(previous);
    return 1;
}

void Remember(const DebugEntry& e) {
    ImVec2 lo = ImGui::GetItemRectMin(), hi = ImGui::GetItemRectMax();
    S().rects[{e.category, e.name}] = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Draws one entry; an action that was clicked is returned to run once the frame is built.
std::function<void()> DrawEntry(const DebugEntry& e) {
    ImGui::PushID(static_cast<int>(e.id));
    std::function<void()> clicked;
    const char* label = e.name.c_str();
    switch (e.kind) {
        case DebugEntryKind::Action:
            if (ImGui::Button(label, ImVec2(-FLT_MIN, 0)))
                clicked = e.action;
            break;
        case DebugEntryKind::Bool: {
            bool v = std::get<bool>(e.get());
            if (ImGui::Checkbox(label, &v))
                e.set(v);
            break;
        }
        case DebugEntryKind::Int: {
            int v = std::get<int>(e.get());
            if (ImGui::InputInt(label, &v))
                e.set(v);
            break;
        }
        case DebugEntryKind::Float: {
            float v = std::get<float>(e.get());
            if (ImGui::InputFloat(label, &v, 0.1f, 1.0f, "%.3f"))
                e.set(v);
            break;
        }
        case DebugEntryKind::Text: {
            std::string v = std::get<std::string>(e.get());
            if (ImGui::InputText(label, &v))
                e.set(v);
            break;
        }
        case DebugEntryKind::Enum: {
            const int current = std::get<int>(e.get());
            std::string shown = std::to_string(current);
            for (auto& [n, value] : e.options)
                if (value == current)
                    shown = n;
            if (ImGui::BeginCombo(label, shown.c_str())) {
                for (auto& [n, value] : e.options) {
                    bool selected = value == current;
                    if (ImGui::Selectable(n.c_str(), selected))
                        e.set(value);
                    if (selected)
                        ImGui::SetItemDefaultFocus();
                }
                ImGui::EndCombo();
            }
            break;
        }
    }
    Remember(e);
    ImGui::PopID();
    return clicked;
}

void DrawFrame() {
    if (!S().visible || !S().context)
        return;
    ImGui::SetCurrentContext(S().context);
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    if (S().inputHook)
        S().inputHook();
    ImGui::NewFrame();

    S().rects.clear();
    std::vector<std::function<void()>> clicked;
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(io.DisplaySize.x - 16, io.DisplaySize.y * 0.9f), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Debug Options  (F1)")) {
        auto categories = DebugPanel::Categories();
        if (categories.empty())
            ImGui::TextDisabled("Nothing registered.");
        for (auto& category : categories) {
            ImGui::SetNextItemOpen(true, ImGuiCond_FirstUseEver);
            if (!ImGui::CollapsingHeader(category.c_str()))
                continue;
            ImGui::PushID(category.c_str());
            ImGui::PushItemWidth(ImGui::GetContentRegionAvail().x * 0.55f);  // room for the longest names
            for (const DebugEntry* e : DebugPanel::EntriesOf(category))
                if (auto fn = DrawEntry(*e))
                    clicked.push_back(std::move(fn));
            ImGui::PopItemWidth();
            ImGui::PopID();
        }
    }
    ImGui::End();
    S().wantsInput = io.WantCaptureMouse || io.WantCaptureKeyboard;
    ImGui::Render();

    // ImGui draws in window pixels, not on the game's logical canvas.
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(S().renderer, &lw, &lh);
    if (lw > 0)
        SDL_RenderSetLogicalSize(S().renderer, 0, 0);
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    if (lw > 0)
        SDL_RenderSetLogicalSize(S().renderer, lw, lh);

    // Actions run after the frame, so one that changes the panel's entries cannot pull them away
    // from under the drawing.
    for (auto& fn : clicked)
        fn();
}

}  // namespace

bool DebugPanelHost::Open(SDL_Window* window, SDL_Renderer* renderer, std::string* error) {
    if (S().context)
        return true;
    if (!window || !renderer) {
        if (error)
            *error = "the debug panel needs a window and a renderer";
        return false;
    }
    IMGUI_CHECKVERSION();
    S().context = ImGui::CreateContext();
    ImGui::SetCurrentContext(S().context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing written next to the game
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui::GetStyle().WindowRounding = 6;
    ImGui::GetStyle().FrameRounding = 4;
    const std::string font = Paths::FontsDir() + "/DejaVuSans.ttf";
    std::error_code ec;
    if (std::filesystem::exists(font, ec))
        io.Fonts->AddFontFromFileTTF(font.c_str(), 15.0f);
    else
        io.Fonts->AddFontDefault();
    if (!ImGui_ImplSDL2_InitForSDLRenderer(window) || !ImGui_ImplSDLRenderer_Init(renderer)) {
        if (error)
            *error = "cannot start the debug panel's ImGui backends";
        ImGui::DestroyContext(S().context);
        S().context = nullptr;
        return false;
    }
    S().window = window;
    S().renderer = renderer;
    SDL_AddEventWatch(&WatchEvents, nullptr);
    S().drawHook = Application::AddHook(FramePhase::Draw, &DrawFrame, 100000);
    return true;
}

void DebugPanelHost::Close() {
    if (!S().context)
        return;
    Application::RemoveHook(S().drawHook);
    SDL_DelEventWatch(&WatchEvents, nullptr);
    ImGui::SetCurrentContext(S().context);
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(S().context);
    S() = HostState{};
}

bool DebugPanelHost::IsOpen() {
    return S().context != nullptr;
}

void DebugPanelHost::SetVisible(bool v) {
    S().visible = v;
    if (!v)
        S().wantsInput = false;
}
bool DebugPanelHost::visible() {
    return S().visible;
}
void DebugPanelHost::Toggle() {
    SetVisible(!S().visible);
}
bool DebugPanelHost::WantsInput() {
    return S().visible && S().wantsInput;
}
void DebugPanelHost::SetInputHook(std::function<void()> hook) {
    S().inputHook = std::move(hook);
}

std::optional<DebugPanelHost::Rect> DebugPanelHost::LastRect(const std::string& category,
                                                             const std::string& name) {
    auto it = S().rects.find({category, name});
    if (it == S().rects.end())
        return std::nullopt;
    return it->second;
}

}  // namespace engine
