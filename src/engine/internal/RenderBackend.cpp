/*
 * Gives backends their ids from one atomic counter, so threads creating backends get different
 * ones.
 */
#include "engine/internal/RenderBackend.h"

#include <atomic>

namespace eng {
namespace {

uint64_t NextId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

}  // namespace

RenderBackend::RenderBackend() : id_(NextId()) {}

void RenderBackend::Renew() { id_ = NextId(); }

}  // namespace eng
