#pragma once
// Decodes the baked art a scene change prepares (Resources::Prepare) on a worker thread, so
// that no cover frame decodes a picture: a large one took 1-2 ms on a quiet machine and up
// to 15 ms into fresh pages on a busy one, on top of the frame. The worker reads and decodes
// the files of one list in order, until what it decoded weighs the list's budget (the picture
// that crosses it included); the main thread takes each result and makes the texture, which
// is all the engine's objects ever see of it. A load that asks for a file first takes its
// result: decoded, or being decoded (waited for, never decoded twice); a file of the list
// not begun yet is struck off and decoded by the caller there and then, never waited for.
// The browser build has no worker (the page's fixed pool of threads is the renderer's): there
// Resources decodes ahead itself, a picture or a few a frame.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/internal/PixelBuffer.h"
#include "engine/internal/PixelFile.h"

namespace eng {

struct DecodedArt {
    pixelfile::LoadResult result = pixelfile::LoadResult::Missing;
    pixelfile::Header header;
    std::vector<uint8_t, PixelAllocator<uint8_t>> texels;
    bool opaque = false;  // every texel's alpha 255, worked out while the texels were warm
    std::string error;    // what is wrong with a damaged file
};

class ArtDecoder {
public:
    ArtDecoder() = default;
    ~ArtDecoder();  // stops the worker; what was decoded and not taken is freed
    ArtDecoder(const ArtDecoder&) = delete;
    ArtDecoder& operator=(const ArtDecoder&) = delete;

    // Replaces the list: what was queued and not begun is dropped, and what was decoded and
    // not taken is freed.
    void Queue(std::vector<std::string> files, size_t budgetBytes);
    enum class State { Decoded, Pending, Skipped, None };
    // Decoded: Take has it at once; Pending: queued or being decoded; Skipped: queued, but the
    // budget was reached first; None: not in the list.
    State StateOf(const std::string& file);
    // The file's result when the worker has it or is decoding it (then waited for); nothing
    // when it is not the worker's (struck off the list if it was queued).
    std::optional<DecodedArt> Take(const std::string& file);
    // Drops the list and frees what was decoded and not taken.
    void Drop();

    // Reads and decodes one file, as the worker does.
    static DecodedArt Decode(const std::string& file);

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable finished_;  // the worker's current file is decoded
    std::deque<std::string> queue_;
    std::string current_;  // being decoded by the worker; empty when none
    std::unordered_map<std::string, DecodedArt> decoded_;
    size_t budgetBytes_ = 0;
    size_t decodedBytes_ = 0;  // decoded from the current list
    uint64_t list_ = 0;        // which list the current file belongs to
    bool stopping_ = false;
    std::thread worker_;  // started by the first Queue
};

}  // namespace eng
