// The save file as the game manages it: first start, reading back, unreadable files kept.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <utility>
#include <vector>

#include "core/save/JsonMgr.h"
#include "core/save/SaveCodec.h"
#include "platform/BuildSettings.h"
#include "platform/SaveCipher.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/GameTest.h"

using namespace eng;

namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

// Tests put something at SavePath() (a good record, damaged bytes, a link, a folder), start the
// core services and then compare what JsonMgr holds, what lies on disk and what was logged. The
// file is read during StartCoreServices, so it has to be in place before that call. JsonMgr is a
// shared instance, so tests that loop over several files tear it down between rounds. Files are
// made either from a GameSetting through SaveCodec or from raw JSON text through SaveCipher, which
// allows text that a GameSetting would not produce.
constexpr const char* kDefaultJson =
    R"({"m_nUserData":[1000,0,0,0],"m_bTutorial":[false],"m_bGameSetting":[false,false,false,false],)"
    R"("m_arrbGameBuy":[true,true,true,true,true,true,true,false,false,false,false,false,false,false,false,false,false],)"
    R"("m_lGameLevel":[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1],"m_lGameLevelCount":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})";

// Shared by the tests that need more than one start within a single test body.
class SaveFileTest : public testsupport::GameTest {
protected:
    // The next case starts from a fresh process's point of view.
    void RestartServices() {
        // Removing the JsonMgr object drops its loaded record and its SaveProblem, which would
        // otherwise carry over into the next round. The frame that follows lets the engine run
        // once before services start again.
        Destroy(&JsonMgr::Instance()->sceneObject());
        Frames(1);
    }
};

TEST_F(SaveFileTest, FirstStartWritesExactlyTheDefaults) {
    StartCoreServices();
    // Decrypt gives an optional, empty when the bytes cannot be decrypted, so it is asserted
    // before it is dereferenced below.
    auto text = platform::SaveCipher::Decrypt(ReadFile(SavePath()), build_settings::SAVE_KEY);
    ASSERT_TRUE(text.has_value());
    // The decrypted text is compared as a string, so key order and spacing count as well as the
    // values.
    EXPECT_EQ(*text, kDefaultJson);
    EXPECT_EQ(JsonMgr::Instance()->m_GameSetting.m_nUserData[0], 1000);
    EXPECT_EQ(JsonMgr::Instance()->m_nGameCount, 16);
    // A missing file is an ordinary first start and must not be logged as trouble.
    EXPECT_EQ(log().Count(LogLevel::Warning) + log().Count(LogLevel::Error), 0);
}

TEST_F(SaveFileTest, AStoredRecordIsReadBackAndRewritten) {
    GameSetting stored;
    // The record gets 16 level entries, the count the first-start test expects of m_nGameCount,
    // before it is encoded and later compared with the loaded one as a whole.
    stored.AppendLevelEntries(16);
    // These values differ from the defaults (77 instead of 1000 in the first place, and entry 12
    // below is false by default), so a start that fell back to defaults could not pass.
    stored.m_nUserData = {77, 41, 9000, 0};
    stored.m_arrbGameBuy[12] = true;
    WriteFile(SavePath(), SaveCodec::Encode(stored, build_settings::SAVE_KEY));
    StartCoreServices();
    EXPECT_EQ(JsonMgr::Instance()->m_GameSetting, stored);
}

// Takes any text, valid JSON or not, so a case can damage the content while the encryption around
// it stays correct.
std::string Encrypted(const std::string& json) { return platform::SaveCipher::Encrypt(json, build_settings::SAVE_KEY); }

std::string RandomBytes(std::size_t count) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 bytes(7);
    std::string out(count, '\0');
    for (char& c : out) c = static_cast<char>(bytes());
    return out;
}

std::string LongArray(int elements) {
    std::string json = R"({"m_nUserData":[)";
    // The comma goes before each element except the first: three elements give
    // {"m_nUserData":[1,1,1]}. Each element is a valid 1, so a case expecting 1000 coins shows
    // that none of them was taken.
    for (int i = 0; i < elements; ++i) json += i ? ",1" : "1";
    return json + "]}";
}

// Hostile files: each start survives, loads the defaults or the parts that are valid, and an
// original that was not wholly valid is kept aside byte for byte, owner-only like the save,
// each under a name of its own.
TEST_F(SaveFileTest, HostileFilesLoadWhatIsValidAndAreKeptAside) {
    // The case that uses this adds as many closing brackets, so the text is balanced and its depth
    // is what is being tried.
    const std::string deep(10'000, '[');
    const struct {
        const char* name;
        // The exact file content. A std::string carries its own length, so NUL bytes inside it do
        // not cut it short.
        std::string bytes;
        // Expected m_nUserData[0] after the start. 1000 is the default, so 5 or 9 means the file's
        // value was used; the stored -50 is expected to load as 0.
        int coins;
        // Separate from coins: unknown keys are dropped without a copy, while a negative amount is
        // corrected and the original is still kept.
        bool keptAside;
    } cases[] = {
        {"random bytes", RandomBytes(600), 1000, true},
        {"empty", "", 1000, true},
        {"not Base64", "not base64 at all!", 1000, true},
        {"truncated", SaveCodec::Encode(GameSetting{}, build_settings::SAVE_KEY).substr(0, 200), 1000, true},
        {"a byte-order mark", "\xEF\xBB\xBF" + Encrypted(R"({"m_nUserData":[5]})"), 5, false},
        {"a byte-order mark before damage", "\xEF\xBB\xBF!" + Encrypted(R"({"m_nUserData":[5]})"), 1000, true},
        // The parser ends the text at a NUL: the record before it is whole and loads.
        {"NUL after the JSON", Encrypted(std::string(R"({"m_nUserData":[5]})") + '\0'), 5, false},
        {"another key", platform::SaveCipher::Encrypt(kDefaultJson, "another key"), 1000, true},
        {"an array at the top", Encrypted("[1,2,3]"), 1000, true},
        {"binary plaintext", Encrypted(std::string("\0\xff\x01binary", 9)), 1000, true},
        {"wrong types", Encrypted(R"({"m_nUserData":["5",7],"m_bGameSetting":[1]})"), 1000, true},
        {"nulls", Encrypted(R"({"m_nUserData":[null,7],"m_lGameLevel":null})"), 1000, true},
        {"huge numbers", Encrypted(R"({"m_nUserData":[1e300,99999999999]})"), 1000, true},
        {"negative coins", Encrypted(R"({"m_nUserData":[-50,3]})"), 0, true},
        {"a million-element array", Encrypted(LongArray(1'000'000)), 1000, true},
        {"10,000-deep nesting", Encrypted(deep + std::string(deep.size(), ']')), 1000, true},
        {"non-UTF-8 text", Encrypted("{\"m_nUserData\":[5],\"x\":\"\xff\"}"), 1000, true},
        {"over-long file", std::string(100'000, 'A'), 1000, true},
        {"duplicate keys", Encrypted(R"({"m_nUserData":[5],"m_nUserData":[9]})"), 9, false},
        {"unknown keys", Encrypted(R"({"m_nUserData":[5],"m_nGems":[9],"extra":{"a":1}})"), 5, false},
    };
    // Copies made so far, from which the next expected name is worked out: the first is
    // .unreadable, the second .unreadable.1, the third .unreadable.2.
    int copies = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(SavePath(), c.bytes);
        // Made before the start, because the warning is logged while the file loads, and made anew
        // each round so the count begins at zero.
        LogCapture capture;
        StartCoreServices();
        EXPECT_EQ(JsonMgr::Instance()->m_GameSetting.m_nUserData[0], c.coins);
        EXPECT_EQ(capture.Count(LogLevel::Warning), c.keptAside ? 1 : 0);
        // Damage that was dealt with is no save problem: the session can still store its progress.
        EXPECT_EQ(JsonMgr::Instance()->SaveProblem(), "");
        // The start has already written a good file over the damaged one. A failed decryption
        // gives an empty optional, which equals no string, so it fails here too.
        EXPECT_EQ(platform::SaveCipher::Decrypt(ReadFile(SavePath()), build_settings::SAVE_KEY),
                  SaveCodec::ToJsonText(JsonMgr::Instance()->m_GameSetting));
        if (c.keptAside) {
            const std::string aside = SavePath() + ".unreadable" + (copies ? "." + std::to_string(copies) : "");
            ++copies;
            EXPECT_TRUE(ReadFile(aside) == c.bytes) << aside;  // not printed: some are megabytes
            EXPECT_EQ(std::filesystem::status(aside).permissions(),
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        }
        RestartServices();
        // The copies aside stay in the folder, which is why their numbers keep rising from case to
        // case.
        std::filesystem::remove(SavePath());
    }
}

// A link in the save's place is followed for reading; the save written back replaces the link,
// never the file it pointed to.
TEST_F(SaveFileTest, ASymlinkedSaveIsReadAndItsTargetLeftAlone) {
    GameSetting stored;
    stored.AppendLevelEntries(GameSetting::kLevelEntryCount);
    stored.m_nUserData[0] = 4321;
    const std::string elsewhere = (dataFolder().path() / "elsewhere.json").string();
    const std::string bytes = SaveCodec::Encode(stored, build_settings::SAVE_KEY);
    WriteFile(elsewhere, bytes);
    std::filesystem::create_symlink(elsewhere, SavePath());
    StartCoreServices();
    EXPECT_EQ(JsonMgr::Instance()->m_GameSetting.m_nUserData[0], 4321);
    // The record now differs from the one in the target, so a write that went through the link
    // would change the bytes compared below.
    JsonMgr::Instance()->m_GameSetting.m_nUserData[0] = 1;
    JsonMgr::Instance()->Save();
    EXPECT_EQ(ReadFile(elsewhere), bytes);
    // is_symlink looks at the path itself, whereas status would follow a link to its target.
    EXPECT_FALSE(std::filesystem::is_symlink(SavePath()));
}

// A save we may not open is not a damaged one: it is never replaced, whatever the session
// does, and the player is told once that this session's progress is not saved.
TEST_F(SaveFileTest, ASaveThatCannotBeOpenedIsNeverOverwritten) {
    const std::string saved = SaveCodec::Encode(GameSetting{}, build_settings::SAVE_KEY);
    // Makers rather than ready-made files, since the cases share one path: each runs in its own
    // round, after the previous one was cleared away.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"a folder in its place", [this] { std::filesystem::create_directory(SavePath()); }},
        {"a pipe in its place", [this] { ASSERT_EQ(::mkfifo(SavePath().c_str(), 0600), 0); }},
        {"no read permission",
         [&] {
             WriteFile(SavePath(), saved);
             std::filesystem::permissions(SavePath(), std::filesystem::perms::none);
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        if (std::string(name) == "no read permission" && ::geteuid() == 0) continue;  // root reads anything
        make();
        // Remembered so that a folder must still be a folder and a pipe still a pipe after the
        // session has tried to save.
        const auto before = std::filesystem::status(SavePath()).type();
        LogCapture capture;
        StartCoreServices();
        JsonMgr::Instance()->m_GameSetting.m_nUserData[0] = 5;
        JsonMgr::Instance()->Save();
        // The start and the explicit Save both meet the obstacle, yet one error is logged between
        // them.
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
        EXPECT_NE(JsonMgr::Instance()->SaveProblem(), "");
        EXPECT_EQ(std::filesystem::status(SavePath()).type(), before);
        EXPECT_FALSE(std::filesystem::exists(SavePath() + ".unreadable"));
        // Access has to come back before the file can be read for the comparison below.
        std::filesystem::permissions(SavePath(), std::filesystem::perms::owner_all);
        // A folder has no bytes to compare, and opening a pipe with no writer would block the
        // test.
        if (before == std::filesystem::file_type::regular) {
            EXPECT_EQ(ReadFile(SavePath()), saved);
        }
        std::filesystem::remove_all(SavePath());
        RestartServices();
    }
}

// Without a copy aside, replacing the file would be the only loss: it is kept as it is.
TEST_F(SaveFileTest, AFileThatCannotBeCopiedAsideStaysUntouched) {
    const std::string damaged(400, 'A');
    WriteFile(SavePath(), damaged);
    {
        // The copy needs 400 bytes and the limit is 100, so it cannot be completed. The limit
        // lasts for this block.
        testsupport::FileSizeLimit full(100);
        StartCoreServices();
        JsonMgr::Instance()->Save();
    }
    EXPECT_EQ(ReadFile(SavePath()), damaged);
    // Not even a partial copy may remain under the final name.
    EXPECT_FALSE(std::filesystem::exists(SavePath() + ".unreadable"));
    // "File too large" is the system's own text for a write beyond the size limit, so the player's
    // message carries the real cause.
    EXPECT_NE(JsonMgr::Instance()->SaveProblem().find("File too large"), std::string::npos)
        << JsonMgr::Instance()->SaveProblem();
}

TEST_F(SaveFileTest, SavesThatFailAreSaidOnceAndClearedWhenSavingWorksAgain) {
    StartCoreServices();
    JsonMgr& json = *JsonMgr::Instance();
    const std::string before = ReadFile(SavePath());
    // Taken after the start, so it counts what the failing saves log.
    LogCapture capture;
    {
        testsupport::FileSizeLimit full(10);
        for (int i = 0; i < 3; ++i) {
            // Changed before each save, so every attempt has something new to write.
            json.m_GameSetting.m_nUserData[0] += 5;
            json.Save();
        }
    }
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_NE(json.SaveProblem().find("cannot be written: File too large"), std::string::npos) << json.SaveProblem();
    EXPECT_EQ(ReadFile(SavePath()), before) << "the last good save is still there";
    // The failed saves lost nothing in memory: from the default 1000, three additions of 5 make
    // 1015, and this save brings that to disk.
    json.Save();
    EXPECT_EQ(json.SaveProblem(), "");
    EXPECT_EQ(platform::SaveCipher::Decrypt(ReadFile(SavePath()), build_settings::SAVE_KEY),
              SaveCodec::ToJsonText(json.m_GameSetting));
}

// The save's, the records' and the settings' alike.
TEST_F(SaveFileTest, AStartRemovesTheTemporaryFilesOfKilledWrites) {
    const auto folder = dataFolder().path();
    // Each name is a dot, the file being written, another dot and six letters or digits. The
    // numbered copies aside are covered too.
    const char* ours[] = {".File.json.Ab12Cd",    ".File.json.unreadable.x9Y8z7", ".File.json.unreadable.3.QQQQQQ",
                          ".Records.json.r2D2c3", ".Settings.json.Zz09Zz",        ".Settings.json.unreadable.k3K3k3"};
    for (const char* name : ours) WriteFile((folder / name).string(), "torn");
    // The same shape, but for a file the game does not own, so matching on the ending alone would
    // delete it.
    WriteFile((folder / ".notes.txt.Ab12Cd").string(), "someone else's");
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Every file is set back two hours, the foreign one included, so age cannot be what spares
        // it.
        std::filesystem::last_write_time(entry.path(),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    }
    StartCoreServices();
    for (const char* name : ours) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    EXPECT_TRUE(std::filesystem::exists(folder / ".notes.txt.Ab12Cd"));
}

}  // namespace
