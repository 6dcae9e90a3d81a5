#pragma once
// Storage for large pixel buffers. A scene load decodes some 10 MiB of art into fresh memory:
// the kernel's handing out and zero-filling of those pages, and unmapping the old scene's,
// was two thirds of a load's time, the decoding itself a fifth. So blocks from
// kMappedPixelBytes on are mapped on their own, their pages asked for in one call, and while
// a scene load runs (PixelRecycling) the blocks the old scene's art frees are cut up for the
// new scene's art instead of going back to the system. Elements are left uninitialised by resize: every buffer is
// written whole before it is read (a decode, a copy, or an explicit fill).
#include <cstddef>
#include <new>
#include <utility>

namespace eng {

// Smaller buffers (icons, glyph strips) come from the heap.
inline constexpr size_t kMappedPixelBytes = size_t{128} << 10;
// What a scene load leaves kept for the next. The light scenes keep it (the game-over scene,
// a small mini-game) and the heavy ones use it up, so it adds nothing to the peak.
inline constexpr size_t kKeptPixelBytes = size_t{6} << 20;

void* AllocatePixels(size_t bytes);
void FreePixels(void* p, size_t bytes) noexcept;

// While one lives, freed mapped blocks are kept. A new block is
// cut from the smallest kept block that holds it; one larger than any is the largest kept
// block grown (mremap), the rest fresh, and kept blocks as heavy as the fresh part go back.
// So the kept and the new never weigh more than what was freed, and no block is pieced
// together from several mappings: the process's maps do not multiply over a long session. When the last one ends, the
// largest kept blocks, up to kKeptPixelBytes, stay for the next (a mini-game's art decodes
// into what the game-over scene's and the previous game's left); the rest goes back to the
// system. The engine holds one over each scene load.
class PixelRecycling {
public:
    PixelRecycling();
    ~PixelRecycling();
    PixelRecycling(const PixelRecycling&) = delete;
    PixelRecycling& operator=(const PixelRecycling&) = delete;
};
// Gives the blocks kept for the next load back to the system (an engine that ends).
void ReleaseKeptPixels();

template <typename T>
struct PixelAllocator {
    using value_type = T;
    PixelAllocator() = default;
    template <typename U>
    PixelAllocator(const PixelAllocator<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(AllocatePixels(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { FreePixels(p, n * sizeof(T)); }
    // Default-initialisation: no zero-fill on resize.
    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <typename U>
    bool operator==(const PixelAllocator<U>&) const {
        return true;
    }
};

}  // namespace eng
