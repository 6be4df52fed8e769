// Dear ImGui's renderer backend for SDL_Renderer, which the packaged library declares but does not
// contain. ImGui hands over indexed triangle lists with one texture and one clip rectangle per command;
// SDL_RenderGeometryRaw draws exactly that, reading ImGui's vertex layout in place.
#include <SDL.h>
#include <backends/imgui_impl_sdlrenderer.h>
#include <imgui.h>

#include <cstddef>

namespace {

struct BackendData {
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* fontTexture = nullptr;
};

BackendData* Data() {
    return ImGui::GetCurrentContext() ? static_cast<BackendData*>(ImGui::GetIO().BackendRendererUserData)
                                      : nullptr;
}

// What the game's drawing had set, put back after ImGui has drawn.
struct SavedState {
    SDL_Rect viewport;
    SDL_bool clipEnabled;
    SDL_Rect clip;
    float scaleX, scaleY;
    explicit SavedState(SDL_Renderer* r) {
        SDL_RenderGetViewport(r, &viewport);
        clipEnabled = SDL_RenderIsClipEnabled(r);
        SDL_RenderGetClipRect(r, &clip);
        SDL_RenderGetScale(r, &scaleX, &scaleY);
    }
    void Restore(SDL_Renderer* r) const {
        SDL_RenderSetScale(r, scaleX, scaleY);
        SDL_RenderSetViewport(r, &viewport);
        SDL_RenderSetClipRect(r, clipEnabled ? &clip : nullptr);
    }
};

}  // namespace

bool ImGui_ImplSDLRenderer_Init(SDL_Renderer* renderer) {
    ImGuiIO& io = ImGui::GetIO();
    IM_ASSERT(io.BackendRendererUserData == nullptr && "the renderer backend is already set up");
    if (!renderer)
        return false;
    auto* bd = IM_NEW(BackendData)();
    bd->renderer = renderer;
    io.BackendRendererUserData = bd;
    io.BackendRendererName = "stridemix_sdl_renderer";
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;  // commands may start inside a vertex buffer
    return true;
}

void ImGui_ImplSDLRenderer_Shutdown() {
    BackendData* bd = Data();
    if (!bd)
        return;
    ImGui_ImplSDLRenderer_DestroyDeviceObjects();
    ImGuiIO& io = ImGui::GetIO();
    io.BackendRendererName = nullptr;
    io.BackendRendererUserData = nullptr;
    io.BackendFlags &= ~ImGuiBackendFlags_RendererHasVtxOffset;
    IM_DELETE(bd);
}

void ImGui_ImplSDLRenderer_NewFrame() {
    BackendData* bd = Data();
    if (bd && !bd->fontTexture)
        ImGui_ImplSDLRenderer_CreateDeviceObjects();
}

void ImGui_ImplSDLRenderer_RenderDrawData(ImDrawData* drawData) {
    BackendData* bd = Data();
    if (!bd || !drawData)
        return;
    // Window pixels per ImGui unit (more than 1 on high-density screens).
    const float sx = drawData->FramebufferScale.x > 0 ? drawData->FramebufferScale.x : 1.0f;
    const float sy = drawData->FramebufferScale.y > 0 ? drawData->FramebufferScale.y : 1.0f;
    const int fbW = static_cast<int>(drawData->DisplaySize.x * sx);
    const int fbH = static_cast<int>(drawData->DisplaySize.y * sy);
    if (fbW <= 0 || fbH <= 0)
        return;

    SDL_Renderer* r = bd->renderer;
    const SavedState saved(r);
    SDL_RenderSetViewport(r, nullptr);
    SDL_RenderSetScale(r, sx, sy);
    const ImVec2 origin = drawData->DisplayPos;

    for (int n = 0; n < drawData->CmdListsCount; ++n) {
        const ImDrawList* list = drawData->CmdLists[n];
        const ImDrawVert* vertices = list->VtxBuffer.Data;
        const ImDrawIdx* indices = list->IdxBuffer.Data;
        for (int c = 0; c < list->CmdBuffer.Size; ++c) {
            const ImDrawCmd& cmd = list->CmdBuffer[c];
            if (cmd.UserCallback) {
                if (cmd.UserCallback == ImDrawCallback_ResetRenderState) {
                    SDL_RenderSetViewport(r, nullptr);
                    SDL_RenderSetScale(r, sx, sy);
                } else {
                    cmd.UserCallback(list, &cmd);
                }
                continue;
            }
            // Clip rectangles come in ImGui units relative to the display origin; the render scale turns
            // them into pixels. Clamp to the framebuffer and skip what is empty.
            ImVec2 lo(cmd.ClipRect.x - origin.x, cmd.ClipRect.y - origin.y);
            ImVec2 hi(cmd.ClipRect.z - origin.x, cmd.ClipRect.w - origin.y);
            if (lo.x < 0)
                lo.x = 0;
            if (lo.y < 0)
                lo.y = 0;
            if (hi.x > drawData->DisplaySize.x)
                hi.x = drawData->DisplaySize.x;
            if (hi.y > drawData->DisplaySize.y)
                hi.y = drawData->DisplaySize.y;
            if (hi.x <= lo.x || hi.y <= lo.y)
                continue;
            SDL_Rect clip{static_cast<int>(lo.x), static_cast<int>(lo.y), static_cast<int>(hi.x - lo.x),
                          static_cast<int>(hi.y - lo.y)};
            SDL_RenderSetClipRect(r, &clip);

            const ImDrawVert* v = vertices + cmd.VtxOffset;
            const int vertexCount = list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset);
            const auto* base = reinterpret_cast<const char*>(v);
            // ImGui packs colours as R, G, B, A bytes, the layout of SDL_Color.
            SDL_RenderGeometryRaw(
                r, static_cast<SDL_Texture*>(cmd.GetTexID()),
                reinterpret_cast<const float*>(base + offsetof(ImDrawVert, pos)), sizeof(ImDrawVert),
                reinterpret_cast<const SDL_Color*>(base + offsetof(ImDrawVert, col)), sizeof(ImDrawVert),
                reinterpret_cast<const float*>(base + offsetof(ImDrawVert, uv)), sizeof(ImDrawVert),
                vertexCount, indices + cmd.IdxOffset, static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
        }
    }
    saved.Restore(r);
}

bool ImGui_ImplSDLRenderer_CreateFontsTexture() {
    BackendData* bd = Data();
    if (!bd)
        return false;
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    // Bytes R, G, B, A in memory: SDL's ABGR8888 on little-endian machines, RGBA32 everywhere.
    bd->fontTexture = SDL_CreateTexture(bd->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!bd->fontTexture)
        return false;
    SDL_UpdateTexture(bd->fontTexture, nullptr, pixels, 4 * w);
    SDL_SetTextureBlendMode(bd->fontTexture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(bd->fontTexture, SDL_ScaleModeLinear);
    io.Fonts->SetTexID(static_cast<ImTextureID>(bd->fontTexture));
    return true;
}

void ImGui_ImplSDLRenderer_DestroyFontsTexture() {
    BackendData* bd = Data();
    if (!bd || !bd->fontTexture)
        return;
    ImGui::GetIO().Fonts->SetTexID(nullptr);
    SDL_DestroyTexture(bd->fontTexture);
    bd->fontTexture = nullptr;
}

bool ImGui_ImplSDLRenderer_CreateDeviceObjects() {
    return ImGui_ImplSDLRenderer_CreateFontsTexture();
}

void ImGui_ImplSDLRenderer_DestroyDeviceObjects() {
    ImGui_ImplSDLRenderer_DestroyFontsTexture();
}
