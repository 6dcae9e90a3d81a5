// Saves written off the frame: in order, the newest of a file winning, every outcome handed
// over on the caller's thread, a failure with its reason, and nothing left unwritten when the
// writer ends. Without a writer a write is done at once, as the tests of the save rely on.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/BackgroundWriter.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using platform::BackgroundWriter;
using platform::StorageStatus;

namespace {

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Outcomes {
    std::vector<std::string> seen;  // "ok" or the failure's text, in the order handed over
    BackgroundWriter::Outcome Record() {
        return [this](const StorageStatus& s) { seen.push_back(s.ok() ? "ok" : s.message); };
    }
};

TEST(BackgroundWriterTest, WritesLandInOrderTheNewestOfAFileWinsAndOutcomesWaitForTheFrame) {
    testsupport::TempFolder folder;
    const fs::path save = folder.path() / "File.json", records = folder.path() / "Records.json";
    Outcomes outcomes;
    BackgroundWriter writer;
    for (int i = 0; i < 50; ++i) {
        BackgroundWriter::Write(save, "save " + std::to_string(i), outcomes.Record());
        BackgroundWriter::Write(records, "records " + std::to_string(i), outcomes.Record());
    }
    EXPECT_TRUE(outcomes.seen.empty()) << "outcomes are handed over on the frame, not from the writer's thread";
    BackgroundWriter::Flush();
    EXPECT_EQ(Read(save), "save 49");
    EXPECT_EQ(Read(records), "records 49");
    EXPECT_EQ(outcomes.seen, std::vector<std::string>(100, "ok")) << "one outcome for every write, replaced or not";
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2)
        << "no temporary file left";
}

TEST(BackgroundWriterTest, AFailedWriteComesBackWithItsReasonAtTheNextFrame) {
    testsupport::TempFolder folder;
    Outcomes outcomes;
    BackgroundWriter writer;
    BackgroundWriter::Write(folder.path() / "missing" / "File.json", "lost", outcomes.Record());
    // A write that never comes back fails here, not at the suite's timeout.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (outcomes.seen.empty() && std::chrono::steady_clock::now() < deadline) {
        writer.LateFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(outcomes.seen.size(), 1u);
    EXPECT_NE(outcomes.seen[0].find("cannot be written"), std::string::npos) << outcomes.seen[0];
}

TEST(BackgroundWriterTest, TheWritersEndWritesEverythingItWasGiven) {
    testsupport::TempFolder folder;
    const fs::path save = folder.path() / "File.json";
    Outcomes outcomes;
    {
        BackgroundWriter writer;
        for (int i = 0; i < 20; ++i) BackgroundWriter::Write(save, "save " + std::to_string(i), outcomes.Record());
    }
    EXPECT_EQ(Read(save), "save 19");
    EXPECT_EQ(outcomes.seen.size(), 20u);
}

TEST(BackgroundWriterTest, WithoutAWriterAWriteIsDoneAtOnce) {
    testsupport::TempFolder folder;
    const fs::path save = folder.path() / "File.json";
    Outcomes outcomes;
    BackgroundWriter::Write(save, "now", outcomes.Record());
    EXPECT_EQ(Read(save), "now");
    EXPECT_EQ(outcomes.seen, std::vector<std::string>{"ok"});
}

}  // namespace
