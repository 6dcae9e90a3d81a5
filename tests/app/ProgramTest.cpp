// The program itself, started as players and scripts start it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/save/GameSetting.h"
#include "core/save/SaveCodec.h"
#include "platform/BuildSettings.h"
#include "platform/SaveCipher.h"
#include "support/Files.h"
#include "support/TempFolder.h"

namespace {

// Starts the built executable in a bash child process and judges it from outside, by exit status,
// captured output and the files it leaves behind. RunProgram builds the shell command, waits for
// it and fills an Outcome; the tests then compare that with exact lines, or read the data folder
// back through ReadText. The tests that look at saves keep two folders apart: data holds the
// program's own files, scratch holds the captured output. A status of -1 means that the shell
// itself did not exit normally.
struct Outcome {
    int status = -1;
    std::string errorText;
    std::vector<std::string> lines;  // standard output
};

// Runs the built program with the arguments (after shell commands such as "ulimit -f 0;", and
// under a wrapping command such as strace); standard output and standard error are captured
// through pipes, so that a file size limit on the program leaves them alone.
Outcome RunProgram(const std::string& args, const testsupport::TempFolder& scratch, const std::string& prefix = "",
                   const std::string& wrapper = "") {
    const auto errFile = scratch.path() / "stderr.txt";
    const auto outFile = scratch.path() / "stdout.txt";
    const std::string command = "set -o pipefail; { (" + prefix + " SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy exec " +
                                wrapper + " " MINIGAMES_BUILD_DIR "/minigames " + args + ") 2>&1 1>&3 | cat > " +
                                errFile.string() + "; } 3>&1 | cat > " + outFile.string();
    Outcome out;
    const int raw = std::system(("bash -c '" + command + "'").c_str());
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    out.errorText = testsupport::ReadFile(errFile);
    std::stringstream lines(testsupport::ReadFile(outFile));
    for (std::string line; std::getline(lines, line);) out.lines.push_back(line);
    return out;
}

TEST(ProgramTest, AFirstHeadlessStartWritesTheDefaultSave) {
    testsupport::TempFolder data, scratch;
    Outcome run = RunProgram("--headless --frames 120 --data-dir " + data.path().string(), scratch);
    ASSERT_EQ(run.status, 0) << run.errorText;
    auto json =
        platform::SaveCipher::Decrypt(testsupport::ReadFile(data.path() / "File.json"), build_settings::SAVE_KEY);
    GameSetting defaults;
    defaults.AppendLevelEntries(GameSetting::kLevelEntryCount);
    EXPECT_EQ(json.value_or("unreadable"), SaveCodec::ToJsonText(defaults));
}

TEST(ProgramTest, PracticeFromTheCommandLinePlaysItsTriesAndLeavesTheSaveAsItWas) {
    testsupport::TempFolder data, scratch;
    ASSERT_EQ(RunProgram("--headless --frames 60 --data-dir " + data.path().string(), scratch).status, 0);
    const std::string saved = testsupport::ReadFile(data.path() / "File.json");
    Outcome run = RunProgram(
        "--headless --practice Game3 --band 2 --autoplay=win --stages 5 --seed 3 --data-dir " + data.path().string(),
        scratch);
    ASSERT_EQ(run.status, 0) << run.errorText;
    ASSERT_EQ(run.lines.size(), 6u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(run.lines[i].rfind("practice " + std::to_string(i + 1) + " Game3 band 2 clear ", 0), 0u)
            << run.lines[i];
    }
    EXPECT_EQ(run.lines[5], "run stages 5 clears 5 losses 0 score 0 coins 1000");
    EXPECT_EQ(testsupport::ReadFile(data.path() / "File.json"), saved);
    EXPECT_NE(testsupport::ReadFile(data.path() / "Records.json").find(R"("practice":{"bestStreak":5,"clears":5)"),
              std::string::npos);
}

// A seed names a run: the same seed plays the same stages with the same outcomes, however long
// the save takes to reach the disk (strace makes every fsync of the second copy 0.2 s long).
TEST(ProgramTest, ASeededRunPlaysTheSameStagesEveryTime) {
    const std::string slowDisk = "strace -f -qq -o /dev/null -e trace=fsync -e inject=fsync:delay_exit=200000";
    const std::string noLeakCheck = "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0";  // none under ptrace
    testsupport::TempFolder dataA, dataB, scratchA, scratchB;
    const std::string args = "--headless --autoplay=random --stages 15 --seed 7";
    auto first = std::async(std::launch::async,
                            [&] { return RunProgram(args + " --data-dir " + dataA.path().string(), scratchA); });
    Outcome second = RunProgram(args + " --data-dir " + dataB.path().string(), scratchB, noLeakCheck, slowDisk);
    Outcome one = first.get();
    ASSERT_EQ(one.status, 0) << one.errorText;
    ASSERT_EQ(second.status, 0) << second.errorText;
    EXPECT_EQ(one.lines.size(), 16u);
    EXPECT_EQ(one.lines, second.lines);
}

TEST(ProgramTest, ABadCommandLineIsOneLineAndStatusTwo) {
    testsupport::TempFolder scratch;
    for (const char* args : {"--no-such-option", "--frames", "--seed many", "--autoplay=sometimes", "--band 2",
                             "--practice Game3 --band 9"}) {
        Outcome run = RunProgram(std::string("--headless ") + args, scratch);
        EXPECT_EQ(run.status, 2) << args;
        ASSERT_FALSE(run.errorText.empty()) << args;
        EXPECT_EQ(run.errorText.find('\n'), run.errorText.size() - 1)
            << "one line for " << args << ": " << run.errorText;
    }
}

}  // namespace

namespace {

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// A session whose progress did not reach the disk never ends as a success: the run line
// stays as scripts know it, a line after it says why, the cause is said once on stderr, and
// the status is 1. A file-size limit is a full disk to the program, never its end.
TEST(ProgramTest, ProgressThatIsNotSavedIsNeverReportedAsSuccess) {
    const struct {
        const char* name;
        const char* prefix;
        bool folderInTheWay;
        const char* said;  // the one error line's start
    } cases[] = {
        {"every save fails", "ulimit -f 0;", false, "[error] Save failed: "},
        // 512 bytes: the save fits, the records do not.
        {"the records fail", "ulimit -f 1;", false, "[error] Records not saved: "},
        {"a folder in the save's place", "", true, "[error] Save file "},
    };
    for (const auto& c : cases) {
        testsupport::TempFolder data, scratch;
        if (c.folderInTheWay) std::filesystem::create_directory(data.path() / "File.json");
        Outcome run = RunProgram("--headless --autoplay win --only 0 --stages 3 --data-dir " + data.path().string(),
                                 scratch, c.prefix);
        EXPECT_EQ(run.status, 1) << c.name << ": " << run.errorText;
        ASSERT_EQ(run.lines.size(), 5u) << c.name;
        EXPECT_EQ(run.lines[3].rfind("run stages 3 clears 3 losses 0 score ", 0), 0u) << run.lines[3];
        EXPECT_EQ(run.lines[4].rfind("progress not saved: ", 0), 0u) << run.lines[4];
        EXPECT_EQ(Count(run.errorText, c.said), 1) << c.name << ": " << run.errorText;
        std::stringstream errors(run.errorText);
        std::set<std::string> said;
        for (std::string line; std::getline(errors, line);) {
            if (line.starts_with("[error]")) {
                EXPECT_TRUE(said.insert(line).second) << "said twice: " << line;
            }
        }
        EXPECT_EQ(std::filesystem::is_directory(data.path() / "File.json"), c.folderInTheWay) << c.name;
    }
    testsupport::TempFolder data, scratch;
    Outcome saved =
        RunProgram("--headless --autoplay win --only 0 --stages 1 --data-dir " + data.path().string(), scratch);
    EXPECT_EQ(saved.status, 0) << saved.errorText;
    EXPECT_EQ(saved.lines.size(), 2u);
}

// A data folder that cannot be used stops nothing: the window opens and plays (its strip is
// tried in WholeRunTest), and the session still ends with status 1.
TEST(ProgramTest, ADataFolderThatCannotBeUsedLetsTheWindowOpenAndPlay) {
    testsupport::TempFolder scratch;
    const auto notAFolder = scratch.path() / "data";
    std::ofstream(notAFolder) << "a file";
    for (const char* mode : {"", "--headless "}) {
        Outcome run = RunProgram(std::string(mode) + "--frames 200 --data-dir " + notAFolder.string(), scratch);
        EXPECT_EQ(run.status, 1) << mode << run.errorText;
        EXPECT_EQ(run.errorText.find("minigames: "), std::string::npos) << "not stopped at start: " << run.errorText;
        EXPECT_NE(run.errorText.find("progress will not be saved"), std::string::npos) << run.errorText;
    }
}

// --print-save reads the save as the game does and writes nothing.
TEST(ProgramTest, PrintSaveShowsTheStoredFiguresAndChangesNothing) {
    testsupport::TempFolder data, scratch;
    ASSERT_EQ(
        RunProgram("--headless --autoplay win --only 0 --stages 2 --data-dir " + data.path().string(), scratch).status,
        0);
    const std::string before = testsupport::ReadFile(data.path() / "File.json");
    Outcome shown = RunProgram("--print-save --data-dir " + data.path().string(), scratch);
    EXPECT_EQ(shown.status, 0) << shown.errorText;
    ASSERT_EQ(shown.lines.size(), 1u);
    EXPECT_EQ(shown.lines[0], "save coins 1010 best-stage 0 best-score 0");
    EXPECT_EQ(testsupport::ReadFile(data.path() / "File.json"), before);
    std::ofstream(data.path() / "File.json") << "damaged";
    EXPECT_EQ(RunProgram("--print-save --data-dir " + data.path().string(), scratch).status, 1);
    EXPECT_EQ(testsupport::ReadFile(data.path() / "File.json"), "damaged");
}

// A translator's slip in a catalogue costs only its own entries: the game starts in that
// language and says which line to mend.
TEST(ProgramTest, AMalformedCatalogueLineIsNamedAndTheGameStartsInThatLanguage) {
    testsupport::TempFolder assets, data, scratch;
    const std::filesystem::path built = MINIGAMES_BUILD_DIR "/assets";
    for (const auto& entry : std::filesystem::directory_iterator(built)) {
        if (entry.path().filename() != "lang")
            std::filesystem::create_directory_symlink(entry.path(), assets.path() / entry.path().filename());
    }
    std::filesystem::create_directory(assets.path() / "lang");
    for (const auto& entry : std::filesystem::directory_iterator(built / "lang")) {
        std::filesystem::copy_file(entry.path(), assets.path() / "lang" / entry.path().filename());
    }
    std::ofstream(assets.path() / "lang/ko.po", std::ios::app)
        << "\nmsgid \"x\"\nmsgid_plural \"xs\"\nmsgstr[0] \"y\"\nmsgstr[1]\n";
    const int badLine = Count(testsupport::ReadFile(assets.path() / "lang/ko.po"), "\n");
    Outcome run = RunProgram("--headless --frames 120 --lang ko --data-dir " + data.path().string(), scratch,
                             "MINIGAMES_ASSET_DIR=" + assets.path().string());
    EXPECT_EQ(run.status, 0) << run.errorText;
    EXPECT_EQ(Count(run.errorText, "[warning] Language file "), 1) << run.errorText;
    EXPECT_NE(run.errorText.find("ko.po line " + std::to_string(badLine) + " skipped"), std::string::npos)
        << run.errorText;
}

// The second path lies below /dev/null, which is not a directory, so no folder can be created
// there.
TEST(ProgramTest, AScreenshotFolderThatCannotBeWrittenIsStatusOne) {
    testsupport::TempFolder scratch;
    // Root may write into any folder of its own, but not into /proc.
    for (const char* folder : {"/proc/self", "/dev/null/shots"}) {
        Outcome run = RunProgram(std::string("--headless --frames 60 --screenshot ") + folder, scratch);
        EXPECT_EQ(run.status, 1) << folder;
        EXPECT_NE(run.errorText.find("cannot use the screenshot folder"), std::string::npos) << run.errorText;
    }
}

}  // namespace
