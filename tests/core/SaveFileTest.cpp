// The save file as the game manages it: first start, reading back, unreadable files kept.
#include <fstream>
#include <sstream>

#include "core/JsonMgr.h"
#include "core/SaveCodec.h"
#include "platform/BuildSettings.h"
#include "platform/SaveCipher.h"
#include "support/GameTest.h"

using namespace eng;

namespace {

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

class SaveFileTest : public testsupport::GameTest {};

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
    stored.AppendLevelEntries(16);
    stored.m_nUserData = {77, 41, 9000, 0};
    stored.m_arrbGameBuy[12] = true;
    WriteFile(SavePath(), SaveCodec::Encode(stored, build_settings::SAVE_KEY));
    StartCoreServices();
    EXPECT_EQ(JsonMgr::Instance()->m_GameSetting, stored);
}

TEST_F(SaveFileTest, UnreadableFilesLeaveTheDefaultsAndAreKeptAside) {
    const std::string hostile[] = {
        "not base64 at all!",
        platform::SaveCipher::Encrypt("[1,2,3]", build_settings::SAVE_KEY),
        platform::SaveCipher::Encrypt(std::string(5000, '['), build_settings::SAVE_KEY),
        platform::SaveCipher::Encrypt(kDefaultJson, "another key"),
        std::string("\0\xff\x01binary", 9),
    };
    for (const auto& bytes : hostile) {
        WriteFile(SavePath(), bytes);
        LogCapture capture;
        StartCoreServices();
        EXPECT_EQ(JsonMgr::Instance()->m_GameSetting.m_nUserData[0], 1000);
        EXPECT_EQ(ReadFile(SavePath() + ".unreadable"), bytes);
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
        auto rewritten = platform::SaveCipher::Decrypt(ReadFile(SavePath()), build_settings::SAVE_KEY);
        EXPECT_EQ(rewritten.value_or(""), kDefaultJson);
        // The next case starts from a fresh process's point of view.
        Destroy(&JsonMgr::Instance()->sceneObject());
        Frames(1);
    }
}

}  // namespace
