// SDL's memory functions in sanitizer builds: the C allocator behind functions with names of our
// own, which tests/sanitizer/lsan.supp suppresses (SDL keeps some of its allocations to the end).
#include "platform/system/SdlAllocations.h"

#include <SDL.h>
#include <cstdlib>

#ifdef PIKORO_SANITIZED_BUILD
namespace {
// Kept out of line so that each stays a frame of its own in the leak checker's stacks.
__attribute__((noinline)) void* SDLCALL SdlOwnMalloc(size_t size) { return std::malloc(size); }
__attribute__((noinline)) void* SDLCALL SdlOwnCalloc(size_t count, size_t size) {
    return std::calloc(count, size);
}
__attribute__((noinline)) void* SDLCALL SdlOwnRealloc(void* block, size_t size) {
    return std::realloc(block, size);
}
void SDLCALL SdlOwnFree(void* block) { std::free(block); }
} // namespace
#endif

void TagSdlAllocations() {
#ifdef PIKORO_SANITIZED_BUILD
    static bool tagged = false;
    if (!tagged) {
        tagged = true;
        SDL_SetMemoryFunctions(SdlOwnMalloc, SdlOwnCalloc, SdlOwnRealloc, SdlOwnFree);
    }
#endif
}
