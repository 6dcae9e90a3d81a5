// The settings file beside the save: first start, reading back, unreadable forms kept aside,
// the language of the first start, and the assist speed surviving pause and scene changes.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/UnsavedProgress.h"
#include "core/run/ScenesMgr.h"
#include "core/save/PlayerSettings.h"
#include "core/text/Catalogue.h"
#include "engine/Time.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/GameTest.h"

using namespace eng;

namespace {

using testsupport::ReadFile;

class PlayerSettingsTest : public testsupport::GameTest {
protected:
    // The settings are static and outlive the fixture, so they are reset here or the next test
    // would start with this one's choices.
    ~PlayerSettingsTest() override { PlayerSettings::Reset(); }
    std::string SettingsPath() const { return (dataFolder().path() / "Settings.json").string(); }
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a test calls Load. Binary mode keeps them exactly as given.
    void Store(const std::string& bytes) const { std::ofstream(SettingsPath(), std::ios::binary) << bytes; }
};

TEST_F(PlayerSettingsTest, FirstStartWritesTheDefaultsAndTheyAreReadBack) {
    StartCoreServices();
    PlayerChoices read;
    ASSERT_TRUE(PlayerSettings::Decode(ReadFile(SettingsPath()), read));
    EXPECT_EQ(read, PlayerSettings::Current());
    EXPECT_FALSE(read.language.empty());

    PlayerChoices chosen{.language = "ko", .reducedMotion = true, .assistPercent = 70, .largeText = true};
    PlayerSettings::Change(chosen);
    // Reset drops the choices from memory, so what Load brings back can only come from the file.
    // Load is given "en" while the file holds "ko", which shows that a stored language wins over
    // the one passed in.
    PlayerSettings::Reset();
    PlayerSettings::Load("en");
    EXPECT_EQ(PlayerSettings::Current(), chosen);
    EXPECT_EQ(Catalogue::Language(), "ko");
    EXPECT_FLOAT_EQ(Time::baseTimeScale(), 0.7f);
}

TEST_F(PlayerSettingsTest, UnreadableFilesLeaveTheDefaultsAndAreKeptAside) {
    // Some of these are well-formed JSON and fail on one point: another version, no version, a
    // speed that is not offered, or a value of the wrong kind. A single such fault rejects the
    // whole file. The last entry gives its length because it begins with a zero byte, which would
    // otherwise end the string.
    const std::string hostile[] = {
        "not json",
        "[1,2,3]",
        R"({"version":2,"reducedMotion":true})",
        R"({"reducedMotion":true})",
        R"({"version":1,"assistPercent":50})",
        R"({"version":1,"reducedMotion":"yes"})",
        R"({"version":1,"language":7})",
        std::string(5000, '['),
        std::string("\0\xff\x01binary", 9),
    };
    for (const std::string& bytes : hostile) {
        Store(bytes);
        PlayerSettings::Reset();
        // A new capture for each file makes the count below mean one warning per load.
        LogCapture log;
        PlayerSettings::Load("en");
        EXPECT_EQ(PlayerSettings::Current(), (PlayerChoices{.language = "en"})) << bytes.substr(0, 40);
        EXPECT_EQ(ReadFile(SettingsPath() + ".unreadable"), bytes) << "kept as it was";
        // Without this, the copy kept from one file could stand in for the next one's.
        std::filesystem::remove(SettingsPath() + ".unreadable");
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        PlayerChoices rewritten;
        EXPECT_TRUE(PlayerSettings::Decode(ReadFile(SettingsPath()), rewritten)) << "the defaults are written";
    }
}

// A settings file that cannot be written is said once while it keeps failing, shows as progress
// not saved, and clears when a write works again.
TEST_F(PlayerSettingsTest, WritesThatFailAreSaidOnceAndClearWhenWritingWorksAgain) {
    PlayerSettings::Load("en");
    LogCapture log;
    {
        // Writes fail only while this object lives, so both changes in the block fail and share
        // one error, and the change after the block is the first that can succeed.
        testsupport::FileSizeLimit full(0);
        PlayerSettings::Change({.language = "en", .reducedMotion = true});
        PlayerSettings::Change({.language = "en", .largeText = true});
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_NE(UnsavedProgress::Cause().find("Settings.json"), std::string::npos) << UnsavedProgress::Cause();
    PlayerSettings::Change({.language = "en", .assistPercent = 85, .largeText = true});
    EXPECT_EQ(UnsavedProgress::Cause(), "");
    PlayerChoices read;
    ASSERT_TRUE(PlayerSettings::Decode(ReadFile(SettingsPath()), read));
    EXPECT_EQ(read.assistPercent, 85);
}

TEST_F(PlayerSettingsTest, AnUnknownStoredLanguageFollowsTheSystemAgain) {
    // Only the language falls back here, whereas a language of the wrong kind, such as the number
    // 7, makes the whole file unreadable.
    Store(R"({"version":1,"language":"xx","largeText":true})");
    PlayerSettings::Load("ko");
    EXPECT_EQ(PlayerSettings::Current().language, "ko");
    EXPECT_TRUE(PlayerSettings::Current().largeText) << "the rest of the file is kept";
}

TEST_F(PlayerSettingsTest, TheFirstStartFollowsTheSystemsLocale) {
    struct Case {
        const char* lcAll;
        const char* lang;
        const char* expected;
    };
    // LC_ALL goes before LANG, and an empty value counts as unset. "C" is a set value, so it hides
    // the Korean LANG and gives "en", as does a language without a catalogue such as German.
    const Case cases[] = {
        {"", "ko_KR.UTF-8", "ko"}, {"ko_KR.UTF-8", "en_GB.UTF-8", "ko"}, {"", "en_US.UTF-8", "en"},
        {"", "de_DE.UTF-8", "en"}, {"C", "ko_KR.UTF-8", "en"},           {"", "", "en"},
    };
    for (const Case& c : cases) {
        setenv("LC_ALL", c.lcAll, 1);
        setenv("LANG", c.lang, 1);
        // LC_MESSAGES ranks between the other two, so a value from the machine running the test
        // would override LANG.
        unsetenv("LC_MESSAGES");
        // With a file left from the previous case, the stored language would be used and not the
        // locale.
        std::filesystem::remove(SettingsPath());
        PlayerSettings::Load(Catalogue::SystemLanguage());
        EXPECT_EQ(PlayerSettings::Current().language, c.expected) << c.lcAll << " / " << c.lang;
    }
    // The environment belongs to the whole process, so these values would otherwise reach later
    // tests.
    unsetenv("LC_ALL");
    unsetenv("LANG");
}

TEST_F(PlayerSettingsTest, TheAssistSpeedScalesTheGameClockThroughPausesAndSceneChanges) {
    RegisterPlainScene("Main");
    StartCoreServices();
    PlayerSettings::Change({.language = "en", .assistPercent = 85});
    Time::setTimeScale(0);  // the pause panel
    Time::setTimeScale(1);  // and its resume
    ScenesMgr::Instance()->SceneChange("Main");
    Seconds(2);
    ASSERT_EQ(ActiveScene(), "Main");
    // Both clocks are read at the same point, so the check compares how far each one moves: for
    // one unscaled second the game clock gains 0.85 s. A pause or scene change that put the scale
    // back to a plain 1 would give a full second.
    const double before = Time::time(), realBefore = Time::unscaledTime();
    Seconds(1);
    EXPECT_NEAR(Time::time() - before, 0.85 * (Time::unscaledTime() - realBefore), 1e-3);
    EXPECT_EQ(PlayerSettings::NextAssistStep(85), 70);
    // The steps go round: after 70, the slowest step shown here, comes full speed again.
    EXPECT_EQ(PlayerSettings::NextAssistStep(70), 100);
}

}  // namespace
