#include "core/run/TodayRun.h"

#include <numeric>

#include "engine/Log.h"
#include "platform/BackgroundWriter.h"
#include "platform/Storage.h"
#include "platform/UtcDay.h"

namespace {
constexpr std::size_t kMaxFileBytes = 256;

// splitmix64: the same numbers on every platform and compiler, as the day's run must be
// (the standard library's distributions differ between the desktop's and the browser's).
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

uint64_t DayNumber(std::chrono::sys_days day) { return static_cast<uint64_t>(day.time_since_epoch().count()); }
}  // namespace

std::vector<int> TodayRun::Games(std::chrono::sys_days day) {
    std::vector<int> games(kMiniGames);
    std::iota(games.begin(), games.end(), 0);
    uint64_t state = Mix(DayNumber(day));
    for (int i = kMiniGames - 1; i > 0; --i) {
        state = Mix(state);
        const int j = static_cast<int>(state % static_cast<uint64_t>(i + 1));
        std::swap(games[static_cast<size_t>(i)], games[static_cast<size_t>(j)]);
    }
    games.resize(kGames);
    return games;
}

uint32_t TodayRun::StageSeed(std::chrono::sys_days day, int stage) {
    return static_cast<uint32_t>(Mix(Mix(DayNumber(day)) ^ static_cast<uint64_t>(stage)));
}

std::string TodayRun::Path() { return platform::Storage::DataFolder().folder.string() + kFileName; }

bool TodayRun::PlayedToday() {
    platform::StorageRead read = platform::Storage::ReadAll(Path(), kMaxFileBytes);
    if (!read.status.ok()) return false;
    return read.bytes == "{\"version\":1,\"day\":\"" + platform::UtcDay::Text(platform::UtcDay::Today()) + "\"}\n";
}

void TodayRun::Begin() {
    day_ = platform::UtcDay::Today();
    active_ = true;
    scored_ = !PlayedToday();
    if (!scored_) return;
    const std::string text = "{\"version\":1,\"day\":\"" + platform::UtcDay::Text(day_) + "\"}\n";
    platform::BackgroundWriter::Write(Path(), text, [](const platform::StorageStatus& status) {
        if (!status.ok()) eng::Log::Error("Today's run not recorded as played: " + status.message);
    });
}
