#include "engine/render/PixelMemory.h"

#include <SDL.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace engine {
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::size_t kLarge = 2 * kLargePage;

// Large pages for the whole large pages inside a block. Only advice: where the kernel has none, or
// does not take the advice, the block is the same memory as before.
void Advise(void* block, std::size_t size) {
#ifdef MADV_HUGEPAGE
    if (!block || size < kLarge)
        return;
    const auto from = (reinterpret_cast<std::uintptr_t>(block) + kLargePage - 1) & ~(kLargePage - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(block) + size) & ~(kLargePage - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
    (void)block;
    (void)size;
#endif
}

void* Malloc(std::size_t size) {
    void* p = std::malloc(size);
    Advise(p, size);
    return p;
}

void* Calloc(std::size_t count, std::size_t size) {
    void* p = std::calloc(count, size);
    Advise(p, count * size);
    return p;
}

void* Realloc(void* block, std::size_t size) {
    void* p = std::realloc(block, size);
    Advise(p, size);
    return p;
}

void Free(void* block) {
    std::free(block);
}

}  // namespace

bool PixelMemory::Install() {
    if (SDL_GetNumAllocations() > 0)
        return false;
    return SDL_SetMemoryFunctions(&Malloc, &Calloc, &Realloc, &Free) == 0;
}

}  // namespace engine
