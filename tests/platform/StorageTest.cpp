/*
 * Exercises the storage layer against a real file system, with a fresh temporary folder for each
 * test. Files are planted either through Storage or, with Put, behind its back; the checks then
 * compare both the returned status and the exact set of names left in the folder. That listing is
 * how a forgotten temporary file or a half-written copy comes to light. Some tests also change
 * state of the whole process (the chosen data folder, environment variables, a file size limit),
 * which must be back in place before the next test runs.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "platform/Storage.h"
#include "support/FileSizeLimit.h"

namespace fs = std::filesystem;

namespace {

using platform::Storage;
using platform::StorageError;

class StorageTest : public ::testing::Test {
protected:
    StorageTest() {
        // mkdtemp overwrites the six X characters in this string, so it has to be a writable
        // local; folder_ then copies the finished path out of it.
        std::string pattern = (fs::temp_directory_path() / "minigames-storage-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
    }
    ~StorageTest() override {
        // The chosen folder is static state of Storage and outlives the fixture. Without this
        // reset, a later test would still point at a folder that the next line deletes.
        Storage::UseFolder({});
        fs::remove_all(folder_);
    }

    const fs::path& folder() const { return folder_; }
    fs::path File() const { return folder_ / "File.json"; }

    // The temporary stream closes at the end of the statement, so the bytes have reached the file
    // before the caller's next line.
    static void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    // Hidden names are listed too, so a leftover dot file makes a comparison fail. The set makes
    // the result independent of directory order.
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

private:
    fs::path folder_;
};

using testsupport::FileSizeLimit;

TEST_F(StorageTest, WriteReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    // The longer text goes first: if the second write only overwrote the start of the file, the
    // tail of the first would still be there to read.
    ASSERT_TRUE(Storage::WriteAll(File(), "a longer first content").ok());
    ASSERT_TRUE(Storage::WriteAll(File(), "second").ok());
    EXPECT_TRUE(Storage::Exists(File()));
    const auto read = Storage::ReadAll(File(), 1024);
    ASSERT_TRUE(read.status.ok()) << read.status.message;
    EXPECT_EQ(read.bytes, "second");
    EXPECT_EQ(Entries(), std::set<std::string>{"File.json"});
}

TEST_F(StorageTest, FailedWriteKeepsTheOldFileAndRemovesTheTemporaryFile) {
    Put(File(), "old save");
    {
        // The new text has 28 bytes, so a limit of 8 stops it midway. The old save is planted
        // before the limit, and the block ends the limit's lifetime before the checks below.
        const FileSizeLimit limit(8);  // the new content breaks off part-way through
        const auto status = Storage::WriteAll(File(), "a new save that does not fit");
        EXPECT_EQ(status.error, StorageError::Failed);
        EXPECT_NE(status.message.find(File().string()), std::string::npos) << status.message;
    }
    EXPECT_EQ(Storage::ReadAll(File(), 1024).bytes, "old save");
    EXPECT_EQ(Entries(), std::set<std::string>{"File.json"});
}

TEST_F(StorageTest, FailedRenameRemovesTheTemporaryFile) {
    // The write itself can succeed here; it is the rename over a folder that fails, so this
    // reaches a later cleanup path than the size limit does.
    fs::create_directories(File() / "inside");  // a folder in the way cannot be replaced
    EXPECT_EQ(Storage::WriteAll(File(), "save").error, StorageError::Failed);
    EXPECT_TRUE(fs::is_directory(File() / "inside"));
    EXPECT_EQ(Entries(), std::set<std::string>{"File.json"});
}

TEST_F(StorageTest, ReadRefusesMissingOddAndOversizedFiles) {
    Put(File(), std::string(100, 'x'));
    fs::create_directory(folder() / "folder");
    // The limit is inclusive: a file of 100 bytes passes with 100 and is refused with 99.
    EXPECT_TRUE(Storage::ReadAll(File(), 100).status.ok());
    EXPECT_EQ(Storage::ReadAll(File(), 99).status.error, StorageError::TooLarge);
    EXPECT_EQ(Storage::ReadAll(folder() / "missing", 100).status.error, StorageError::NotFound);
    EXPECT_EQ(Storage::ReadAll(folder() / "folder", 100).status.error, StorageError::Failed);
    // Exists answers for files only, so a folder of that name counts as absent.
    EXPECT_FALSE(Storage::Exists(folder() / "folder"));
    EXPECT_FALSE(Storage::Exists(folder() / "missing"));
    // Files of /proc claim a size of 0: the limit holds while reading too.
    EXPECT_EQ(Storage::ReadAll("/proc/self/maps", 16).status.error, StorageError::TooLarge);
}

TEST_F(StorageTest, DataFolderIsCreatedOrReportedAsUnusable) {
    // Neither "data" nor "minigames" exists yet, so both levels have to be created.
    Storage::UseFolder(folder() / "data" / "minigames");
    const auto created = Storage::DataFolder();
    ASSERT_TRUE(created.status.ok()) << created.status.message;
    EXPECT_EQ(created.folder, folder() / "data" / "minigames");
    EXPECT_TRUE(fs::is_directory(created.folder));

    Put(folder() / "plain-file", "");
    // A plain file as the parent makes creation impossible; further down the plain file is itself
    // the chosen folder, which must fail as well.
    Storage::UseFolder(folder() / "plain-file" / "data");
    const auto refused = Storage::DataFolder();
    EXPECT_EQ(refused.status.error, StorageError::Failed);
    EXPECT_NE(refused.status.message.find("cannot be created"), std::string::npos) << refused.status.message;

    Storage::UseFolder(folder() / "plain-file");
    EXPECT_EQ(Storage::DataFolder().status.error, StorageError::Failed);
}

TEST_F(StorageTest, DefaultFolderFollowsTheXdgRules) {
    // Both old values are copied into strings, because the pointers from getenv may no longer hold
    // once setenv runs.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The optional keeps an unset variable apart from one set to an empty text, so the end of the
    // test can restore either case.
    const std::optional<std::string> oldXdg = xdg ? std::optional<std::string>(xdg) : std::nullopt;

    ::setenv("HOME", "/home/player", 1);
    ::setenv("XDG_DATA_HOME", "/data/player", 1);
    EXPECT_EQ(Storage::DefaultFolder(), fs::path("/data/player/minigames"));
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative XDG_DATA_HOME is treated as if it were unset, and the path is built from HOME.
    EXPECT_EQ(Storage::DefaultFolder(), fs::path("/home/player/.local/share/minigames"));
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    EXPECT_EQ(Storage::DefaultFolder(), std::nullopt);
    // Without a default there is no folder to fall back on, so DataFolder reports an error instead
    // of choosing some other place.
    EXPECT_EQ(Storage::DataFolder().status.error, StorageError::Failed);

    ::setenv("HOME", home.c_str(), 1);
    // The checks above are EXPECT, not ASSERT, so a failing one still reaches this restore; an
    // early return would leave the changed variables to later tests.
    if (oldXdg) {
        ::setenv("XDG_DATA_HOME", oldXdg->c_str(), 1);
    }
}

// Every unreadable file is someone's progress: a later copy never replaces an earlier one,
// and whatever is in the way of a name (a folder, a link) only moves the copy to the next.
TEST_F(StorageTest, CopyAsideKeepsEveryCopyUnderANameOfItsOwn) {
    const fs::path aside = folder() / "File.json.unreadable";
    fs::create_directory(aside);
    // The link points at nothing. A check that follows links would call this name free, and the
    // copy would then be written through the link.
    fs::create_symlink("nowhere", folder() / "File.json.unreadable.1");
    for (const std::string bytes : {"first", "second"}) {
        Put(File(), bytes);
        // Both rounds ask for the same name. The plain name and .1 are taken, so "first" lands in
        // .2 and "second" in .3.
        ASSERT_TRUE(Storage::CopyAside(File(), aside).status.ok()) << bytes;
    }
    EXPECT_EQ(Storage::ReadAll(folder() / "File.json.unreadable.2", 1024).bytes, "first");
    EXPECT_EQ(Storage::ReadAll(folder() / "File.json.unreadable.3", 1024).bytes, "second");
    EXPECT_TRUE(fs::is_directory(aside));
    EXPECT_TRUE(fs::is_symlink(folder() / "File.json.unreadable.1"));
    // A missing source is Failed here, while ReadAll reports NotFound for a missing file.
    EXPECT_EQ(Storage::CopyAside(folder() / "missing", folder() / "x").status.error, StorageError::Failed);
}

// A copy that cannot be finished (a full disk) names the cause and leaves nothing behind.
TEST_F(StorageTest, CopyAsideThatCannotFinishLeavesNoPartialCopy) {
    Put(File(), std::string(4096, 'x'));
    // Taken after the source is written and before the limit applies, so the final comparison
    // shows only what CopyAside did.
    const std::set<std::string> before = Entries();
    FileSizeLimit limit(100);
    const platform::StorageCopy copied = Storage::CopyAside(File(), folder() / "File.json.unreadable");
    EXPECT_EQ(copied.status.error, StorageError::Failed);
    // This is the system's text for EFBIG, the error a write gets at the size limit.
    EXPECT_NE(copied.status.message.find("File too large"), std::string::npos) << copied.status.message;
    EXPECT_EQ(Entries(), before);
}

TEST_F(StorageTest, OnlyOurOwnStaleTemporaryFilesAreRemoved) {
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // A temporary name is a dot, the target's name, another dot and six letters or digits.
    const char* stale[] = {".File.json.a1B2c3", ".File.json.unreadable.2.ZZZZZZ"};
    // Each name misses one condition: a target that is not ours, a suffix of four, a character
    // outside letters and digits, no leading dot, and the save itself.
    const char* kept[] = {".Other.json.a1B2c3", ".File.json.a1B2", ".File.json.a1B2c!", "File.json.a1B2c3",
                          "File.json"};
    for (const char* name : stale) Put(folder() / name, "torn");
    for (const char* name : kept) Put(folder() / name, "keep");
    // All files so far become an hour old. The one written next keeps its fresh time, so age alone
    // is what saves it.
    for (const auto& entry : fs::directory_iterator(folder())) fs::last_write_time(entry.path(), old);
    Put(folder() / ".File.json.NEWER1", "a write in progress");
    // The test for "File.json" at the start can only match if the name arrives without its leading
    // dot.
    const auto ours = [](std::string_view name) { return name.starts_with("File.json"); };
    EXPECT_EQ(Storage::RemoveStaleTemporaries(folder(), ours), 2);
    std::set<std::string> expected(std::begin(kept), std::end(kept));
    expected.insert(".File.json.NEWER1");
    EXPECT_EQ(Entries(), expected);
}

// The copy of an unreadable save holds the player's progress: only its owner may read it.
TEST_F(StorageTest, CopyAsideIsReadableByItsOwnerOnlyLikeTheSave) {
    ASSERT_TRUE(Storage::WriteAll(File(), "a save").ok());
    ASSERT_TRUE(Storage::CopyAside(File(), folder() / "File.json.unreadable").status.ok());
    for (const auto& path : {File(), folder() / "File.json.unreadable"}) {
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << path;
    }
}

}  // namespace
