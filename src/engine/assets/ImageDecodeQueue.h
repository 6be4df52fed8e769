#pragma once
// Images decoded ahead of their use on worker threads. A full-screen PNG takes tens of milliseconds to
// decode, more than a frame has: a scene change asks for its images when the curtain starts to close,
// and the textures made while it is closed find the pixels ready. Only the decoding runs off the main
// thread; what a texture does with the pixels (the renderer's copy) stays on it.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

struct ImageDecodeQueue {
    // Starts decoding the files that are not decoded or on the way already. Files asked for before and
    // not in this list are let go: a new scene change has no use for the last one's images.
    static void Prefetch(const std::vector<std::string>& paths);
    // Starts decoding these files as well, keeping everything asked for before (art that is wanted
    // across scene changes, such as the curtain's, asks this way).
    static void PrefetchMore(const std::vector<std::string>& paths);
    // Whether a file asked for is still being decoded (Take would wait for it). False once decoded,
    // and for a file not asked for or let go (Take gives null at once).
    static bool IsDecoding(const std::string& path);
    // The pixels of a file asked for earlier, in 32-bit ARGB, waiting for its decode when it is still
    // running; the caller owns the surface. Null when the file was not asked for (the caller decodes
    // it itself), and null with the reason in `error` when it could not be read.
    static SDL_Surface* Take(const std::string& path, std::string* error = nullptr);
    // What a caller makes of a file's pixels ahead of asking for it (a texture put on the renderer in a
    // frame's spare time), kept with the file until taken and let go with it.
    using Made = std::shared_ptr<void>;
    // Hands the pixels of one decoded file nothing was made of yet to `make` (which owns them from then
    // on) and keeps what it returns for TakeMade. False when there is none.
    static bool MakeNext(const std::function<Made(const std::string& path, SDL_Surface* pixels)>& make);
    // What was made of a file's pixels, taking the file off the list; null when nothing was (Take then).
    static Made TakeMade(const std::string& path);
    // Files asked for and not taken yet, decoded or not.
    static std::size_t waiting();
    // Files whose decode has not finished.
    static std::size_t decoding();
    // Waits for the running decodes and lets go of everything (shutdown, tests).
    static void Clear();

    // Reads a file into 32-bit ARGB pixels on the calling thread. Null with the reason on failure.
    static SDL_Surface* Decode(const std::string& path, std::string* error);
};

}  // namespace engine
