// Saving survives being killed at any moment: a saver process writes two records in turn and
// is killed with SIGKILL at random moments, hundreds of times; after each kill the file is
// the one record or the other, whole, never empty or torn. The temporary files such kills
// leave are what the next start removes. The kill moments come from a seed the test prints;
// CRASH_SAVE_SEED=<seed> replays a run.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include "core/save/GameSetting.h"
#include "core/save/SaveCodec.h"
#include "platform/Storage.h"
#include "support/TempFolder.h"

namespace {

constexpr const char* kKey = "tst";
constexpr int kKills = 300;
constexpr const char* kSeedVariable = "CRASH_SAVE_SEED";

// The seed of the kill moments: the one asked for, else a fresh one.
unsigned Seed() {
    if (const char* asked = std::getenv(kSeedVariable)) return static_cast<unsigned>(std::strtoul(asked, nullptr, 10));
    return std::random_device{}();
}

GameSetting Record(int coins) {
    GameSetting record;
    record.AppendLevelEntries(GameSetting::kLevelEntryCount);
    record.m_nUserData[0] = coins;
    return record;
}

// Saves the two records in turn until killed.
[[noreturn]] void Saver(const std::filesystem::path& file) {
    const std::string texts[] = {SaveCodec::Encode(Record(111), kKey), SaveCodec::Encode(Record(222), kKey)};
    for (unsigned i = 0;; ++i) platform::Storage::WriteAll(file, texts[i % 2]);
}

int StoredCoins(const std::filesystem::path& file) {
    const platform::StorageRead read = platform::Storage::ReadAll(file, SaveCodec::kMaxFileBytes);
    GameSetting loaded = Record(-1);
    if (!read.status.ok() || SaveCodec::Decode(read.bytes, kKey, loaded) != SaveStatus::Ok) return -1;
    return loaded.m_nUserData[0];
}

TEST(CrashSafeSave, AKillAtAnyMomentLeavesTheOldOrTheNewRecord) {
    testsupport::TempFolder folder;
    const std::filesystem::path file = folder.path() / "File.json";
    ASSERT_TRUE(platform::Storage::WriteAll(file, SaveCodec::Encode(Record(111), kKey)).ok());
    const unsigned seed = Seed();
    std::cout << "kill moments from seed " << seed << " (" << kSeedVariable << "=" << seed << " replays them)\n";
    SCOPED_TRACE(std::string(kSeedVariable) + "=" + std::to_string(seed));
    std::mt19937 chance(seed);
    std::uniform_int_distribution<int> delayMicros(0, 3000);
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) Saver(file);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(chance)));
        ::kill(saver, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        const int coins = StoredCoins(file);
        ASSERT_TRUE(coins == 111 || coins == 222) << "after kill " << kill << ": " << coins;
    }
    // What the kills left are our own temporary files; once they predate a start (here: are
    // dated back), that start removes every one of them.
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        std::filesystem::last_write_time(entry.path(),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        ++entries;
    }
    const auto ours = [](std::string_view name) { return name == "File.json"; };
    EXPECT_EQ(platform::Storage::RemoveStaleTemporaries(folder.path(), ours), entries - 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
