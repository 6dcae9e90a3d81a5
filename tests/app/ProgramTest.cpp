// The program itself, started as players and scripts start it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "core/GameSetting.h"
#include "core/SaveCodec.h"
#include "platform/BuildSettings.h"
#include "platform/SaveCipher.h"
#include "support/TempFolder.h"

namespace {

struct Outcome {
    int status = -1;
    std::string errorText;
};

// Runs the built program with the arguments; standard error is captured, standard output dropped.
Outcome RunProgram(const std::string& args, const testsupport::TempFolder& scratch) {
    const std::string errFile = (scratch.path() / "stderr.txt").string();
    const std::string command = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy " MINIGAMES_BUILD_DIR "/minigames " +
                                args + " > /dev/null 2> " + errFile;
    Outcome out;
    const int raw = std::system(command.c_str());
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream err(errFile);
    std::stringstream text;
    text << err.rdbuf();
    out.errorText = text.str();
    return out;
}

TEST(ProgramTest, AFirstHeadlessStartWritesTheDefaultSave) {
    testsupport::TempFolder data, scratch;
    Outcome run = RunProgram("--headless --frames 120 --data-dir " + data.path().string(), scratch);
    ASSERT_EQ(run.status, 0) << run.errorText;
    std::ifstream file(data.path() / "File.json", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    auto json = platform::SaveCipher::Decrypt(bytes.str(), build_settings::SAVE_KEY);
    GameSetting defaults;
    defaults.AppendLevelEntries(GameSetting::kLevelEntryCount);
    EXPECT_EQ(json.value_or("unreadable"), SaveCodec::ToJsonText(defaults));
}

TEST(ProgramTest, ABadCommandLineIsOneLineAndStatusTwo) {
    testsupport::TempFolder scratch;
    for (const char* args : {"--no-such-option", "--frames", "--seed many", "--autoplay=sometimes"}) {
        Outcome run = RunProgram(std::string("--headless ") + args, scratch);
        EXPECT_EQ(run.status, 2) << args;
        ASSERT_FALSE(run.errorText.empty()) << args;
        EXPECT_EQ(run.errorText.find('\n'), run.errorText.size() - 1) << "one line for " << args << ": " << run.errorText;
    }
}

}  // namespace
