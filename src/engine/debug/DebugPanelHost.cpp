#include "engine/debug/DebugPanelHost.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <backends/imgui_impl_sdlrenderer.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <tuple>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/debug/DebugPanel.h"
#include "engine/platform/Paths.h"
#include "engine/render/Display.h"
#include "engine/render/KeptFrame.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// The pointer as the window's events tell it, in window pixels: SDL's own mouse state does not move
// for events pushed into the queue (an input script's), and without the window's focus the ImGui
// backend reads no place at all.
struct Pointer {
    bool known = false;
    float x = 0, y = 0;
    bool held = false;
    // The buttons pressed on the panel (bit per SDL button): their moves and releases are the panel's.
    Uint32 captured = 0;
};

struct HostState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ImGuiContext* context = nullptr;
    Application::HookId drawHook = 0;
    bool visible = false;
    bool wantsInput = false;
    std::function<void()> inputHook;
    std::map<std::pair<std::string, std::string>, DebugPanelHost::Rect> rects;
    // Options of open enumerations, by category, entry and option.
    std::map<std::tuple<std::string, std::string, std::string>, DebugPanelHost::Rect> optionRects;
    std::map<std::string, DebugPanelHost::Rect> headerRects;
    // The panel's windows (the panel and an open enumeration's list) as last drawn, window pixels.
    std::vector<DebugPanelHost::Rect> windows;
    // A field of the panel was taking typed text in the last frame.
    bool typing = false;
    Pointer pointer;
    SDL_EventFilter previousFilter = nullptr;
    void* previousFilterData = nullptr;
};
HostState& S() {
    static HostState s;
    return s;
}

bool OverPanel(float x, float y) {
    if (!S().visible)
        return false;
    for (const auto& r : S().windows)
        if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h)
            return true;
    return false;
}

// Follows the pointer and says whether the event is the panel's alone.
bool Claims(const SDL_Event& e) {
    HostState& s = S();
    Pointer& p = s.pointer;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            p.known = true;
            p.x = static_cast<float>(e.motion.x);
            p.y = static_cast<float>(e.motion.y);
            return p.captured != 0;
        case SDL_MOUSEBUTTONDOWN: {
            p.known = true;
            p.x = static_cast<float>(e.button.x);
            p.y = static_cast<float>(e.button.y);
            if (e.button.button == SDL_BUTTON_LEFT)
                p.held = true;
            if (!OverPanel(p.x, p.y))
                return false;
            p.captured |= SDL_BUTTON(e.button.button);
            return true;
        }
        case SDL_MOUSEBUTTONUP: {
            p.x = static_cast<float>(e.button.x);
            p.y = static_cast<float>(e.button.y);
            if (e.button.button == SDL_BUTTON_LEFT)
                p.held = false;
            const Uint32 bit = SDL_BUTTON(e.button.button);
            const bool mine = (p.captured & bit) != 0;
            p.captured &= ~bit;
            return mine;
        }
        case SDL_MOUSEWHEEL:
            return p.known && OverPanel(p.x, p.y);
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
            // A key's release always goes on, so the game never holds a key it saw pressed.
            return s.visible && s.typing;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_LEAVE)
                p.known = false;
            return false;
        default:
            return false;
    }
}

// An event filter rather than a watch, so the panel's own input can be kept from the game; it runs
// before SDL's renderer turns pointer places into canvas pixels, so it sees window pixels as ImGui does.
int SDLCALL FilterEvents(void*, SDL_Event* e) {
    HostState& s = S();
    if (s.previousFilter && !s.previousFilter(s.previousFilterData, e))
        return 0;
    if (!s.context)
        return 1;
    if (e->type == SDL_KEYDOWN && e->key.keysym.sym == SDLK_F1 && !e->key.repeat) {
        DebugPanelHost::Toggle();
        return 1;
    }
    const bool claimed = Claims(*e);
    // A hidden panel takes no presses: one kept for later would click whatever is under the pointer
    // once the panel shows again.
    if (!s.visible && (e->type == SDL_MOUSEBUTTONDOWN || e->type == SDL_MOUSEWHEEL))
        return 1;
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(s.context);
    ImGui_ImplSDL2_ProcessEvent(e);
    ImGui::SetCurrentContext(previous);
    return claimed ? 0 : 1;
}

// The last item's rectangle where it shows: cut to its window's visible part (a long panel scrolls),
// none when nothing of it shows, so a tap at a rectangle always lands on the item.
std::optional<DebugPanelHost::Rect> ItemRect() {
    const ImVec2 clipLo = ImGui::GetWindowDrawList()->GetClipRectMin();
    const ImVec2 clipHi = ImGui::GetWindowDrawList()->GetClipRectMax();
    const ImVec2 itemLo = ImGui::GetItemRectMin(), itemHi = ImGui::GetItemRectMax();
    const float x0 = std::max(itemLo.x, clipLo.x), y0 = std::max(itemLo.y, clipLo.y);
    const float x1 = std::min(itemHi.x, clipHi.x), y1 = std::min(itemHi.y, clipHi.y);
    if (x1 <= x0 || y1 <= y0)
        return std::nullopt;
    return DebugPanelHost::Rect{x0, y0, x1 - x0, y1 - y0};
}

template <class Map, class Key>
void Keep(Map& map, const Key& key) {
    if (auto rect = ItemRect())
        map[key] = *rect;
}

void RememberWindow() {
    ImVec2 at = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    S().windows.push_back({at.x, at.y, size.x, size.y});
}

void Remember(const DebugEntry& e) {
    Keep(S().rects, std::pair{e.category, e.name});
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
            // The list is as tall as its options, so a tap reaches each without scrolling.
            if (ImGui::BeginCombo(label, shown.c_str(), ImGuiComboFlags_HeightLargest)) {
                RememberWindow();
                for (auto& [n, value] : e.options) {
                    bool selected = value == current;
                    if (ImGui::Selectable(n.c_str(), selected))
                        e.set(value);
                    Keep(S().optionRects, std::tuple{e.category, e.name, n});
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
    // The panel draws over the finished frame, so the next one cannot start from its pixels.
    KeptFrame::Forget();
    ImGui::SetCurrentContext(S().context);
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    if (const Pointer& p = S().pointer; p.known) {
        io.MousePos = ImVec2(p.x, p.y);
        io.MouseDown[0] = io.MouseDown[0] || p.held;
    }
    if (S().inputHook)
        S().inputHook();
    ImGui::NewFrame();

    S().rects.clear();
    S().optionRects.clear();
    S().headerRects.clear();
    S().windows.clear();
    std::vector<std::function<void()>> clicked;
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(io.DisplaySize.x - 16, io.DisplaySize.y * 0.9f), ImGuiCond_FirstUseEver);
    const bool open = ImGui::Begin("Debug Options  (F1)");
    RememberWindow();
    if (open) {
        auto categories = DebugPanel::Categories();
        if (categories.empty())
            ImGui::TextDisabled("Nothing registered.");
        for (auto& category : categories) {
            ImGui::SetNextItemOpen(true, ImGuiCond_FirstUseEver);
            const bool shown = ImGui::CollapsingHeader(category.c_str());
            Keep(S().headerRects, category);
            if (!shown)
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
    S().typing = io.WantTextInput;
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
    SDL_GetEventFilter(&S().previousFilter, &S().previousFilterData);
    SDL_SetEventFilter(&FilterEvents, nullptr);
    S().drawHook = Application::AddHook(FramePhase::Draw, &DrawFrame, 100000);
    return true;
}

void DebugPanelHost::Close() {
    if (!S().context)
        return;
    Application::RemoveHook(S().drawHook);
    SDL_SetEventFilter(S().previousFilter, S().previousFilterData);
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
    if (!v) {
        S().wantsInput = false;
        S().typing = false;
        S().rects.clear();
        S().optionRects.clear();
        S().headerRects.clear();
        S().windows.clear();
    }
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

std::vector<DebugPanelHost::CanvasItem> DebugPanelHost::CanvasItems() {
    std::vector<CanvasItem> items;
    if (!S().visible || !S().renderer)
        return items;
    // Window pixels to the canvas's, as the window's renderer maps them (letterboxing included).
    SDL_Rect viewport{0, 0, kCanvasWidth, kCanvasHeight};
    float sx = 1, sy = 1;
    SDL_RenderGetViewport(S().renderer, &viewport);
    SDL_RenderGetScale(S().renderer, &sx, &sy);
    auto canvas = [&](const Rect& r) {
        const float w = r.w / sx, h = r.h / sy;
        const float x = r.x / sx - static_cast<float>(viewport.x);
        const float top = r.y / sy - static_cast<float>(viewport.y);
        return Rect{x, Screen::FromRendererY(top + h), w, h};
    };
    for (const auto& category : DebugPanel::Categories()) {
        if (auto header = S().headerRects.find(category); header != S().headerRects.end())
            items.push_back({category, {}, {}, canvas(header->second)});
        for (const DebugEntry* e : DebugPanel::EntriesOf(category)) {
            auto drawn = S().rects.find({category, e->name});
            if (drawn == S().rects.end())
                continue;
            items.push_back({category, e->name, {}, canvas(drawn->second)});
            for (const auto& option : e->options)
                if (auto at = S().optionRects.find({category, e->name, option.first});
                    at != S().optionRects.end())
                    items.push_back({category, e->name, option.first, canvas(at->second)});
        }
    }
    return items;
}

}  // namespace engine
