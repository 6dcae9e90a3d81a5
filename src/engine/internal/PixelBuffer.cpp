#include "engine/internal/PixelBuffer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace eng {

#if defined(__linux__)
namespace {

size_t RoundUp(size_t bytes, size_t unit) { return (bytes + unit - 1) / unit * unit; }
size_t PageBytes() { return static_cast<size_t>(sysconf(_SC_PAGESIZE)); }

// Asks for the pages of a fresh block in one call rather than one fault at a time (kernels
// before 5.14 decline, and the first writes fault them in as before).
void Populate(void* block, size_t length) {
#if defined(MADV_POPULATE_WRITE)
    madvise(block, length, MADV_POPULATE_WRITE);
#endif
}

// Each block is a mapping of its own. It is not offered as huge pages: where the kernel
// compacts memory to make one at the first write (its default for pages asked for), a load
// waited 5 ms on that now and then, and the loads were no faster on the whole.
void* Map(size_t length) {
    void* block = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    Populate(block, length);
    return block;
}

struct Region {
    uintptr_t start;
    size_t length;
};

void Unmap(const Region& r) { munmap(reinterpret_cast<void*>(r.start), r.length); }

// The blocks freed while a scene load recycles, and how many recyclings are open.
struct Recycler {
    std::mutex mutex;
    int open = 0;
    std::vector<Region> free;

    // A block of `length` made of kept pages: cut from the smallest kept block that holds it,
    // or else the largest kept block grown into it (mremap moves or extends that one mapping
    // whole, its pages neither copied nor faulted in), the rest fresh; then kept blocks as
    // heavy as the fresh part go back, the smallest first, so the kept and the new never weigh
    // more than what was freed. Null when nothing is kept. (Several kept blocks used to be
    // moved side by side to make one: each move split a mapping, and over thousands of stages
    // the process's maps, and the time spent moving them, grew without end.)
    void* Take(size_t length) {
        std::lock_guard lock(mutex);
        if (free.empty()) return nullptr;
        auto best = free.end();
        for (auto it = free.begin(); it != free.end(); ++it) {
            if (it->length >= length && (best == free.end() || it->length < best->length)) best = it;
        }
        if (best != free.end()) return CutFrom(*best, length);
        auto largest = std::max_element(free.begin(), free.end(),
                                        [](const Region& a, const Region& b) { return a.length < b.length; });
        const Region grown = *largest;
        void* block = mremap(reinterpret_cast<void*>(grown.start), grown.length, length, MREMAP_MAYMOVE);
        if (block == MAP_FAILED) {  // no room to grow it: mapped fresh, kept blocks as heavy go back
            GiveBack(length);
            return nullptr;
        }
        free.erase(largest);
        Populate(static_cast<uint8_t*>(block) + grown.length, length - grown.length);
        GiveBack(length - grown.length);
        return block;
    }
    // Unmaps kept blocks, the smallest first, until at least `bytes` have gone.
    void GiveBack(size_t bytes) {
        std::sort(free.begin(), free.end(), [](const Region& a, const Region& b) { return a.length < b.length; });
        size_t released = 0;
        auto kept = free.begin();
        while (kept != free.end() && released < bytes) {
            released += kept->length;
            Unmap(*kept++);
        }
        free.erase(free.begin(), kept);
    }
    // The first `length` bytes of a kept block, which keeps the rest.
    void* CutFrom(Region& region, size_t length) {
        void* p = reinterpret_cast<void*>(region.start);
        region.start += length;
        region.length -= length;
        if (region.length == 0) free.erase(free.begin() + (&region - free.data()));
        return p;
    }
    // Keeps the block while a recycling is open; false when it should be unmapped. Blocks are
    // kept as they were freed, not joined to neighbours: each lies within one mapping, which
    // is what lets mremap grow it.
    bool Keep(Region r) {
        std::lock_guard lock(mutex);
        if (open == 0) return false;
        free.push_back(r);
        return true;
    }
};

Recycler& TheRecycler() {
    static Recycler recycler;
    return recycler;
}

}  // namespace

PixelRecycling::PixelRecycling() {
    Recycler& r = TheRecycler();
    std::lock_guard lock(r.mutex);
    ++r.open;
}

PixelRecycling::~PixelRecycling() {
    Recycler& r = TheRecycler();
    std::lock_guard lock(r.mutex);
    if (--r.open > 0) return;
    // The largest blocks stay for the next load, up to kKeptPixelBytes; the rest goes back.
    std::sort(r.free.begin(), r.free.end(), [](const Region& a, const Region& b) { return a.length > b.length; });
    size_t kept = 0;
    auto firstGone = r.free.begin();
    while (firstGone != r.free.end() && kept + firstGone->length <= kKeptPixelBytes) kept += (firstGone++)->length;
    for (auto it = firstGone; it != r.free.end(); ++it) Unmap(*it);
    r.free.erase(firstGone, r.free.end());
}

void ReleaseKeptPixels() {
    Recycler& r = TheRecycler();
    std::lock_guard lock(r.mutex);
    if (r.open > 0) return;
    for (const Region& region : r.free) Unmap(region);
    r.free.clear();
}

void* AllocatePixels(size_t bytes) {
    if (bytes >= kMappedPixelBytes) {
        const size_t length = RoundUp(bytes, PageBytes());
        if (void* recycled = TheRecycler().Take(length)) return recycled;
        return Map(length);
    }
    if (void* p = std::malloc(bytes == 0 ? 1 : bytes)) return p;
    throw std::bad_alloc();
}

void FreePixels(void* p, size_t bytes) noexcept {
    if (p == nullptr) return;
    if (bytes >= kMappedPixelBytes) {
        const Region region{reinterpret_cast<uintptr_t>(p), RoundUp(bytes, PageBytes())};
        if (!TheRecycler().Keep(region)) Unmap(region);
        return;
    }
    std::free(p);
}

#else

PixelRecycling::PixelRecycling() = default;
PixelRecycling::~PixelRecycling() = default;
void ReleaseKeptPixels() {}

void* AllocatePixels(size_t bytes) {
    if (void* p = std::malloc(bytes == 0 ? 1 : bytes)) return p;
    throw std::bad_alloc();
}

void FreePixels(void* p, size_t /*bytes*/) noexcept { std::free(p); }

#endif

}  // namespace eng
