#include "engine/PixelBuffer.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace eng {

#if defined(__linux__)
namespace {

size_t RoundUp(size_t bytes, size_t unit) { return (bytes + unit - 1) / unit * unit; }
size_t PageBytes() { return static_cast<size_t>(sysconf(_SC_PAGESIZE)); }

// Starts on a 2 MiB boundary, so every whole 2 MiB of the block can be one huge page; the
// tail beyond the last boundary stays in ordinary pages, so nothing is wasted.
void* MapAligned(size_t length) {
    const size_t slack = kHugeBlockBytes - PageBytes();
    void* raw = mmap(nullptr, length + slack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const uintptr_t start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = RoundUp(start, kHugeBlockBytes);
    if (aligned > start) munmap(raw, aligned - start);
    if (const size_t tail = start + length + slack - (aligned + length); tail > 0) {
        munmap(reinterpret_cast<void*>(aligned + length), tail);
    }
    madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

}  // namespace
#endif

void* AllocatePixels(size_t bytes) {
#if defined(__linux__)
    if (bytes >= kHugeBlockBytes) return MapAligned(RoundUp(bytes, PageBytes()));
#endif
    if (void* p = std::malloc(bytes == 0 ? 1 : bytes)) return p;
    throw std::bad_alloc();
}

void FreePixels(void* p, size_t bytes) noexcept {
    if (p == nullptr) return;
#if defined(__linux__)
    if (bytes >= kHugeBlockBytes) {
        munmap(p, RoundUp(bytes, PageBytes()));
        return;
    }
#endif
    std::free(p);
}

}  // namespace eng
