// The save file as the game manages it: first start, reading back, unreadable files kept.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>

#include "core/JsonMgr.h"
#include "core/SaveCodec.h"
#include "platform/BuildSettings.h"
#include "platform/SaveCipher.h"
#include "support/FileSizeLimit.h"
#include "support/GameTest.h"

using namespace eng;

namespace {

// Starts the game's services against a save file and compares what JsonMgr holds in memory with
// what is left on disk. A case first puts something at SavePath(), or leaves it empty, and then
// calls StartCoreServices(), because the file is read during that start. ReadFile and WriteFile
// bypass JsonMgr, so the bytes on disk are judged on their own. Cases that start more than once
// call RestartServices() in between. The text here is compared character by character, so key
// order and list lengths count too.
constexpr const char* kDefaultJson =
    R"({"m_nUserData":[1000,0,0,0],"m_bTutorial":[false],"m_bGameSetting":[false,false,false,false],)"
    R"("m_arrbGameBuy":[true,true,true,true,true,true,true,false,false,false,false,false,false,false,false,false,false],)"
    R"("m_lGameLevel":[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1],"m_lGameLevelCount":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class SaveFileTest : public testsupport::GameTest {
protected:
    // The next case starts from a fresh process's point of view.
    void RestartServices() {
        // The frame after Destroy lets the removal take effect, so the next StartCoreServices()
        // builds a new JsonMgr that reads the file again instead of keeping the old record.
        Destroy(&JsonMgr::Instance()->sceneObject());
        Frames(1);
    }
};

TEST_F(SaveFileTest, FirstStartWritesExactlyTheDefaults) {
    StartCoreServices();
    auto text = platform::SaveCipher::Decrypt(ReadFile(SavePath()), build_settings::SAVE_KEY);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, kDefaultJson);
    EXPECT_EQ(JsonMgr::Instance()->m_GameSetting.m_nUserData[0], 1000);
    EXPECT_EQ(JsonMgr::Instance()->m_nGameCount, 16);
    EXPECT_EQ(log().Count(LogLevel::Warning) + log().Count(LogLevel::Error), 0);
}

TEST_F(SaveFileTest, AStoredRecordIsReadBackAndRewritten) {
    GameSetting stored;
    // The 16 level entries match what a default save holds, and the values set below differ from
    // the defaults. Equality after the start can therefore not come from a freshly made record.
    stored.AppendLevelEntries(16);
    stored.m_nUserData = {77, 41, 9000, 0};
    stored.m_arrbGameBuy[12] = true;
    WriteFile(SavePath(), SaveCodec::Encode(stored, build_settings::SAVE_KEY));
    StartCoreServices();
    EXPECT_EQ(JsonMgr::Instance()->m_GameSetting, stored);
}

// Each unreadable file is kept under a name of its own, byte for byte, owner-only like the save.
TEST_F(SaveFileTest, UnreadableFilesLeaveTheDefaultsAndAreKeptAside) {
    // Each entry fails in its own way: plain text, valid encryption around a JSON array, nesting
    // 5000 deep, the right text under another key, and raw bytes. The explicit length on the last
    // keeps its leading zero byte, which would otherwise end the string.
    const std::string hostile[] = {
        "not base64 at all!",
        platform::SaveCipher::Encrypt("[1,2,3]", build_settings::SAVE_KEY),
        platform::SaveCipher::Encrypt(std::string(5000, '['), build_settings::SAVE_KEY),
        platform::SaveCipher::Encrypt(kDefaultJson, "another key"),
        std::string("\0\xff\x01binary", 9),
    };
    std::vector<std::string> asides;
    for (const auto& bytes : hostile) {
        WriteFile(SavePath(), bytes);
        LogCapture capture;
        StartCoreServices();
        EXPECT_EQ(JsonMgr::Instance()->m_GameSetting.m_nUserData[0], 1000);
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
        // A damaged file that was copied aside and replaced leaves saving in working order, so it
        // costs a warning in the log but gives the player no problem text.
        EXPECT_EQ(JsonMgr::Instance()->SaveProblem(), "");
        auto rewritten = platform::SaveCipher::Decrypt(ReadFile(SavePath()), build_settings::SAVE_KEY);
        EXPECT_EQ(rewritten.value_or(""), kDefaultJson);
        // The size is read before the push, so the names run ".unreadable", ".unreadable.1",
        // ".unreadable.2" and so on.
        asides.push_back(SavePath() + ".unreadable" + (asides.empty() ? "" : "." + std::to_string(asides.size())));
        RestartServices();
    }
    // Checked only after the last start, so a later copy that overwrote an earlier one would show
    // up here.
    for (std::size_t i = 0; i < asides.size(); ++i) {
        EXPECT_EQ(ReadFile(asides[i]), hostile[i]) << asides[i];
        EXPECT_EQ(std::filesystem::status(asides[i]).permissions(), std::filesystem::perms::owner_read |
                                                                         std::filesystem::perms::owner_write);
    }
}

// A save we may not open is not a damaged one: it is never replaced, whatever the session
// does, and the player is told once that this session's progress is not saved.
TEST_F(SaveFileTest, ASaveThatCannotBeOpenedIsNeverOverwritten) {
    const std::string saved = SaveCodec::Encode(GameSetting{}, build_settings::SAVE_KEY);
    // The setups are functions because each one acts on the same path and must run just before its
    // own start. Opening a pipe for reading normally waits for a writer, so a load that simply
    // opened the path would hang in the second case.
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
        const auto before = std::filesystem::status(SavePath()).type();
        LogCapture capture;
        StartCoreServices();
        // The changed value gives Save() something new to write. The single error counted below
        // covers both the failed load and this refused save.
        JsonMgr::Instance()->m_GameSetting.m_nUserData[0] = 5;
        JsonMgr::Instance()->Save();
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
        EXPECT_NE(JsonMgr::Instance()->SaveProblem(), "");
        EXPECT_EQ(std::filesystem::status(SavePath()).type(), before);
        EXPECT_FALSE(std::filesystem::exists(SavePath() + ".unreadable"));
        // Permissions come back before the comparison, since the test itself could not read the
        // file otherwise. Only a regular file is compared: a folder has no bytes and a pipe would
        // block.
        std::filesystem::permissions(SavePath(), std::filesystem::perms::owner_all);
        if (before == std::filesystem::file_type::regular) {
            EXPECT_EQ(ReadFile(SavePath()), saved);
        }
        std::filesystem::remove_all(SavePath());
        RestartServices();
    }
}

// Without a copy aside, replacing the file would be the only loss: it is kept as it is.
TEST_F(SaveFileTest, AFileThatCannotBeCopiedAsideStaysUntouched) {
    // 400 bytes against a limit of 100 makes the copy fail partway, while the damaged file itself
    // is already in place and unaffected by the limit.
    const std::string damaged(400, 'A');
    WriteFile(SavePath(), damaged);
    {
        testsupport::FileSizeLimit full(100);
        StartCoreServices();
        JsonMgr::Instance()->Save();
    }
    EXPECT_EQ(ReadFile(SavePath()), damaged);
    EXPECT_FALSE(std::filesystem::exists(SavePath() + ".unreadable"));
    EXPECT_NE(JsonMgr::Instance()->SaveProblem().find("File too large"), std::string::npos)
        << JsonMgr::Instance()->SaveProblem();
}

TEST_F(SaveFileTest, SavesThatFailAreSaidOnceAndClearedWhenSavingWorksAgain) {
    StartCoreServices();
    JsonMgr& json = *JsonMgr::Instance();
    const std::string before = ReadFile(SavePath());
    LogCapture capture;
    {
        // Ten bytes are too few for any save, so all three attempts fail, yet the error is logged
        // once.
        testsupport::FileSizeLimit full(10);
        for (int i = 0; i < 3; ++i) {
            json.m_GameSetting.m_nUserData[0] += 5;
            json.Save();
        }
    }
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_NE(json.SaveProblem().find("cannot be written: File too large"), std::string::npos) << json.SaveProblem();
    EXPECT_EQ(ReadFile(SavePath()), before) << "the last good save is still there";
    // Nothing is changed before this save, so it must carry the three failed raises with it: 1000
    // + 3 × 5 = 1015 coins reach the disk.
    json.Save();
    EXPECT_EQ(json.SaveProblem(), "");
    EXPECT_EQ(platform::SaveCipher::Decrypt(ReadFile(SavePath()), build_settings::SAVE_KEY),
              SaveCodec::ToJsonText(json.m_GameSetting));
}

TEST_F(SaveFileTest, AStartRemovesTheTemporaryFilesOfKilledSaves) {
    const auto folder = dataFolder().path();
    const char* ours[] = {".File.json.Ab12Cd", ".File.json.unreadable.x9Y8z7", ".File.json.unreadable.3.QQQQQQ"};
    for (const char* name : ours) WriteFile((folder / name).string(), "torn");
    // Same shape as the names above, but built on another file's name. Every file is aged by two
    // hours below, so this one survives because of its name and not its age.
    WriteFile((folder / ".notes.txt.Ab12Cd").string(), "someone else's");
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::last_write_time(entry.path(), std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    }
    StartCoreServices();
    for (const char* name : ours) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    EXPECT_TRUE(std::filesystem::exists(folder / ".notes.txt.Ab12Cd"));
}

}  // namespace
