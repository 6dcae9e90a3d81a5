#pragma once
// Storage for large pixel buffers. A full-screen background is 9.6 MiB that a scene load
// decodes into fresh memory: in 4 KiB pages that is some 2,400 page faults, each zeroing its
// page, and at the next release as many pages unmapped — most of a scene load's time. Blocks
// from kHugeBlockBytes on are mapped on their own from a 2 MiB boundary and offered to the
// kernel as huge pages (Linux's madvise; where it declines, ordinary pages serve as before),
// and go back to the system when freed. Elements are left uninitialised by resize: every buffer
// is written whole before it is read (a decode, a copy, or an explicit fill).
#include <cstddef>
#include <new>
#include <utility>

namespace eng {

inline constexpr size_t kHugeBlockBytes = size_t{2} << 20;

void* AllocatePixels(size_t bytes);
void FreePixels(void* p, size_t bytes) noexcept;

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
    bool operator==(const PixelAllocator<U>&) const { return true; }
};

}  // namespace eng
