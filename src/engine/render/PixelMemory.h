#pragma once
// SDL's allocations (the pixels of textures, of decoded pictures and of prepared copies are the big
// ones) go through here. A large block asks the kernel for large pages: the many small page faults of
// memory met for the first time were a good part of putting a picture on the renderer.
namespace engine {

struct PixelMemory {
    // Before SDL allocates anything (the start of main); later it is refused and returns false.
    static bool Install();
};

}  // namespace engine
