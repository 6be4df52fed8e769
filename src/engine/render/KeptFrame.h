#pragma once
// What a frame drew, kept so that the next one draws only where it differs. The software renderer
// draws into the window's own pixels, which stay as they are between frames, so a frame that draws
// what the last one drew in all but a few places (a lobby at rest, where a hand or a shine moves) only
// needs those places drawn again: everything that touches them, from the frame's clear up, clipped
// to them. While on, the painter's calls are gathered here and drawn when the frame ends; off (the
// default, and always for an accelerated renderer, whose frames are not kept) each call draws at once.
//
// Two frames are compared call by call: the calls both drew, in the same order, leave their pixels as
// they were, and the places of all the others (those drawn last time and not now, and the other way
// round) are drawn again. A pixel none of them touches is drawn by the same calls in the same order
// in both frames, so it keeps its value. A call whose pixels could come out differently when only part
// of it is drawn (a scaled or turned piece, unless it is of one colour) is drawn whole. A frame that changes
// much of the screen, or whose first call is not a clear, is drawn in full.
#include <SDL.h>

#include <cstdint>
#include <optional>

namespace engine {

struct KeptFrame {
    static void SetOn(bool on);
    static bool on();

    // The calls, in window pixels with the renderer's scale at 1 (the clip is given in the logical
    // pixels SDL_RenderSetClipRect takes, at the renderer's scale when it is set).
    static void SetClip(SDL_Renderer* r, const SDL_Rect* logical);
    static void Clear(SDL_Renderer* r, SDL_Color color);
    static void Fill(SDL_Renderer* r, SDL_BlendMode blend, SDL_Color color, const SDL_FRect& rect);
    // `revision` tells apart what one texture shows over time (its pixels edited in place). `plain`:
    // one colour over the whole call, from the vertices and the texture's pixels under them, so drawn
    // in part it gives the whole's pixels there (else where a clip cuts it changes where the texture's
    // pixels land).
    static void Geometry(SDL_Renderer* r, SDL_Texture* texture, std::uint64_t revision, SDL_BlendMode blend,
                         const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                         bool plain = false);
    // A copy of the whole texture to `dst`, blended at `alpha` with `blend`; the texture's own blend
    // mode and alpha are as they were afterwards.
    static void Copy(SDL_Renderer* r, SDL_Texture* texture, SDL_BlendMode blend, Uint8 alpha,
                     const SDL_FRect& dst);
    // The frame ends: what it gathered is drawn.
    static void Finish(SDL_Renderer* r);

    // A texture is about to be destroyed or its pixels replaced: calls of this frame that use it are
    // drawn now (the whole frame is then drawn as it goes), and a texture made later at its address is
    // not taken for it.
    static void TextureChanging(SDL_Texture* texture);
    // Something drew over the frame past these calls (the debug panel): the next one is drawn in full.
    static void Forget();

    // For tests: every frame not drawn in full is drawn in full as well afterwards, and the pixels
    // that came out differently are counted.
    static void SetCheck(bool on);
    struct Counts {
        long full = 0, partial = 0, unchanged = 0;
        long mismatched = 0;  // pixels, while checking
    };
    static Counts counts();
    static void ResetCounts();
};

}  // namespace engine
