#pragma once
// Ready-to-copy pieces for the software renderer. Its fastest path is an unscaled copy of a texture
// without colour modulation (and without blending when the piece is opaque); a scaled or tinted copy
// costs several times as much. So a texture piece drawn at the same size and colour in two frames in
// a row is made once more at its final size with the colour applied, and copied from then on.
// A piece that keeps its place and size while only its alpha changes (a fade) has a new colour every
// frame: it is copied from its copy at full alpha, blended at the frame's alpha, which gives the same
// pixels as drawing it scaled and tinted.
// A large copy is made on a worker thread, and a frame past its time makes one copy only: the pieces
// waiting for theirs are drawn the normal way meanwhile.
// Pieces not drawn for a while are dropped, a texture's pieces go with it, and everything goes with
// the renderer.
#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

struct QuadCache {
    struct Request {
        Texture* texture = nullptr;
        int srcX = 0, srcY = 0, srcW = 0, srcH = 0;  // texture pixels
        int width = 0, height = 0;                   // window pixels
        bool flipX = false, flipY = false;
        // Turned a quarter turn: the window's x runs along the texture's y and its y along the
        // texture's x (the flips are then the window's, applied after the turn).
        bool transpose = false;
        std::uint8_t r = 255, g = 255, b = 255, a = 255;
    };
    // A prepared copy and the alpha to copy it with: 255 when the copy has the request's alpha in it,
    // less for the opaque-alpha copy of a piece that is fading, which is then blended at that alpha.
    struct Prepared {
        SDL_Texture* texture = nullptr;
        std::uint8_t alpha = 255;
    };
    // The prepared copy, or none when it is not (yet) worth making one: draw the normal way then.
    // `now` makes the copy at first sight (a piece made ready behind a curtain, to be shown still).
    static Prepared Find(SDL_Renderer* renderer, const Request& request, bool now = false);
    // Past this moment (seconds on Time's real clock) a frame makes no more copies once it has made
    // one: the rest are drawn the normal way, which shows the same pixels, and made in the frames
    // after. So a screen that shows many new pieces at once spreads their making. The draw pass sets
    // it each frame; until then there is no limit.
    static void SetBuildDeadline(double deadline);
    // While on, every copy that is due is made in its frame, however long that takes, and none on the
    // worker: a picture taken for keeps (a gallery's, a test's) comes out the same on any machine. Off
    // unless turned on.
    static void SetEveryCopyInItsFrame(bool on);
    // Drops every prepared copy (tests; the renderer changing does it by itself).
    static void Clear();
    // Drops the copies made from a texture (one that goes: nothing can draw them again).
    static void Forget(std::uint64_t texture);
    static std::size_t size();
};

}  // namespace engine
