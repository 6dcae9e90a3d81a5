// The records beside the save: the tallies a sequence of tries gives, and the records file
// as the game keeps it (reload, unreadable and hostile files, a later version's file).
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/records/RecordsCodec.h"
#include "core/records/RecordsMgr.h"
#include "support/Files.h"
#include "support/GameTest.h"

using namespace eng;

namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

// Works outward from counting to disk: TryTally adds up single tries, RecordsCodec turns a whole
// Records into text and back, and RecordsMgr loads and rewrites Records.json. FromJsonText both
// fills a Records and returns a status: Ok for a full read, Invalid when the target is left alone,
// Incomplete when some values were dropped, Newer for a later version's text. The file cases write
// their file before StartCoreServices(), because it is loaded during that start, and the outcome
// calls then write it again without a separate save.
TEST(TryTallyTest, AScriptedSequenceGivesTheRateTheStreaksAndTheQuickestClear) {
    TryTally t;
    EXPECT_EQ(t.ClearPercent(), -1) << "no rate before the first try";
    struct Try {
        bool clear;
        int ms;
    };
    // clear, clear, lose, clear ×3, lose: 5 of 7, best streak 3, streak back to 0.
    for (Try step :
         {Try{true, 6200}, {true, 5100}, {false, 9000}, {true, 0}, {true, 7300}, {true, 4800}, {false, 1200}}) {
        t.Add(step.clear, step.ms);
    }
    EXPECT_EQ(t.tries, 7);
    EXPECT_EQ(t.clears, 5);
    EXPECT_EQ(t.ClearPercent(), 71);
    EXPECT_EQ(t.bestStreak, 3);
    EXPECT_EQ(t.streak, 0);
    EXPECT_EQ(t.quickestMs, 4800) << "a loss is never a quickest clear, nor an unknown time";
    EXPECT_TRUE(t.Consistent());
    t.Add(true, 3000);
    EXPECT_EQ(t.streak, 1);
    EXPECT_EQ(t.bestStreak, 3);
    EXPECT_EQ(t.quickestMs, 3000);
}

TEST(TryTallyTest, FullCountsStayFull) {
    // The fields are tries, clears, streak, best streak and quickest time. With every count at its
    // cap, one more clear must leave tries and clears equal; if only one of them moved, the
    // percentage and Consistent() would go wrong.
    TryTally t{TryTally::kMaxCount, TryTally::kMaxCount, TryTally::kMaxCount, TryTally::kMaxCount, 10};
    t.Add(true, 5);
    EXPECT_EQ(t.tries, TryTally::kMaxCount);
    EXPECT_EQ(t.ClearPercent(), 100);
    EXPECT_TRUE(t.Consistent());
}

TEST(RecordsCodecTest, TextRoundTripsAndCarriesItsVersion) {
    Records records;
    records.runsPlayed = 4;
    records.stagesCleared = 31;
    // The numbers must be ones that play can give, or reading would drop the tally: streak 2 is
    // within best 4, best 4 within 7 clears, and 7 clears within 10 tries. One run tally and one
    // practice tally show that the two are stored apart.
    records.games[3].run = {10, 7, 2, 4, 5300};
    records.games[14].practice = {3, 1, 0, 1, 8000};
    const std::string text = RecordsCodec::ToJsonText(records);
    // rfind with position 0 can match only at the very start, so this is a starts-with test.
    EXPECT_EQ(text.rfind(R"({"games":)", 0), 0u) << text;
    EXPECT_NE(text.find(R"("version":1)"), std::string::npos);
    Records read;
    EXPECT_EQ(RecordsCodec::FromJsonText(text, read), RecordsStatus::Ok);
    EXPECT_EQ(read, records);
}

TEST(RecordsCodecTest, TextsThatAreNoRecordsChangeNothing) {
    // The last text has a zero byte inside it; the explicit length of 16 keeps the bytes after it,
    // which a plain literal would cut off.
    const std::string hostile[] = {
        "",
        "[1,2,3]",
        R"({"runsPlayed":3})",  // no version
        R"({"version":"1"})",
        R"({"version":0})",
        std::string(5000, '[') + std::string(5000, ']'),
        std::string("{\"version\":1,\0\xff}", 16),
    };
    // A value other than the default shows both ways of going wrong: a target filled halfway and a
    // target reset to empty.
    Records before;
    before.runsPlayed = 9;
    for (const std::string& text : hostile) {
        Records records = before;
        EXPECT_EQ(RecordsCodec::FromJsonText(text, records), RecordsStatus::Invalid) << text.substr(0, 80);
        EXPECT_EQ(records, before) << text.substr(0, 80);
    }
}

// One value no play can give costs only itself: its tally (or total) reads as empty and every
// other one is kept, so a single bad number never empties the records.
TEST(RecordsCodecTest, ATallyNoPlayCanGiveIsDroppedAndTheRestKept) {
    // A sound tally placed after the broken entry in each case, at index 1, so reading has to
    // carry on past the damage at index 0 or in the totals.
    const std::string kept = R"({"run":{"tries":4,"clears":2,"streak":1,"bestStreak":2,"quickestMs":700}})";
    const struct {
        const char* name;
        std::string text;
        int runsPlayed;
        int stagesCleared;
    } cases[] = {
        {"negative total", R"({"version":1,"runsPlayed":-1,"stagesCleared":6,"games":[{},)" + kept + "]}", 0, 6},
        {"total past the cap", R"({"version":1,"runsPlayed":2147483647,"stagesCleared":6,"games":[{},)" + kept + "]}",
         0, 6},
        {"fraction", R"({"version":1,"runsPlayed":3,"stagesCleared":1.5,"games":[{},)" + kept + "]}", 3, 0},
        {"more clears than tries",
         R"({"version":1,"runsPlayed":3,"stagesCleared":6,"games":[{"run":{"tries":2,"clears":3}},)" + kept + "]}", 3,
         6},
        {"streak past the best",
         R"({"version":1,"runsPlayed":3,"stagesCleared":6,"games":[{"run":{"tries":5,"clears":3,"streak":4,"bestStreak":3}},)" +
             kept + "]}",
         3, 6},
        {"negative time",
         R"({"version":1,"runsPlayed":3,"stagesCleared":6,"games":[{"practice":{"tries":1,"quickestMs":-20}},)" + kept +
             "]}",
         3, 6},
        {"an array for a tally",
         R"({"version":1,"runsPlayed":3,"stagesCleared":6,"games":[{"run":[1,1,1,1,1]},)" + kept + "]}", 3, 6},
        {"a number for a game", R"({"version":1,"runsPlayed":3,"stagesCleared":6,"games":[7,)" + kept + "]}", 3, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Records records;
        // Old values in the target must not shine through: a dropped total or tally has to read as
        // empty and not stay at 9. In the streak case, 4 against a best of 3 drops the whole
        // tally, its plausible 5 tries and 3 clears included.
        records.runsPlayed = 9;
        records.games[0].run.tries = 9;
        EXPECT_EQ(RecordsCodec::FromJsonText(c.text, records), RecordsStatus::Incomplete);
        EXPECT_EQ(records.runsPlayed, c.runsPlayed);
        EXPECT_EQ(records.stagesCleared, c.stagesCleared);
        EXPECT_EQ(records.games[0].run, TryTally{});
        EXPECT_EQ(records.games[0].practice, TryTally{});
        EXPECT_EQ(records.games[1].run, (TryTally{4, 2, 1, 2, 700}));
    }
    Records records;
    EXPECT_EQ(RecordsCodec::FromJsonText(R"({"version":1,"runsPlayed":3,"games":{"run":{}}})", records),
              RecordsStatus::Incomplete);
    EXPECT_EQ(records.runsPlayed, 3) << "games that are not a list cost only the games";
}

TEST(RecordsCodecTest, ALaterVersionIsReadForWhatThisOneKnows) {
    Records records;
    // The keys perBand and hints mean nothing to this version and are skipped without harming
    // their neighbours. The status is Newer and not Ok, so the caller can tell that the text held
    // more than was read.
    const auto status = RecordsCodec::FromJsonText(
        R"({"version":7,"runsPlayed":5,"perBand":[1,2],"games":[{"run":{"tries":2,"clears":1,"streak":1,)"
        R"("bestStreak":1,"quickestMs":900,"hints":3}},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{"run":{}}]})",
        records);
    EXPECT_EQ(status, RecordsStatus::Newer);
    EXPECT_EQ(records.runsPlayed, 5);
    EXPECT_EQ(records.games[0].run, (TryTally{2, 1, 1, 1, 900}));
}

class RecordsFileTest : public testsupport::GameTest {
protected:
    std::filesystem::path RecordsPath() const { return dataFolder().path() / "Records.json"; }
    std::filesystem::path AsidePath() const { return dataFolder().path() / "Records.json.unreadable"; }
    // Dereferences the service, so it may be called only after StartCoreServices().
    RecordsMgr& records() { return *RecordsMgr::Instance(); }
};

TEST_F(RecordsFileTest, NoFileMeansEmptyRecordsQuietlyAndTriesSurviveARestart) {
    StartCoreServices();
    EXPECT_EQ(records().m_Records, Records{});
    EXPECT_FALSE(std::filesystem::exists(RecordsPath())) << "nothing is written before the first try";
    // The last argument is true in just one of the two run outcomes, and runsPlayed comes to 1,
    // not 2. The loss leaves stagesCleared at 1, and the practice try touches neither total.
    records().RunOutcome(3, true, 4200, true);
    records().RunOutcome(5, false, 15000, false);
    records().PracticeOutcome(3, true, 3900);
    const Records kept = records().m_Records;
    EXPECT_EQ(kept.runsPlayed, 1);
    EXPECT_EQ(kept.stagesCleared, 1);
    EXPECT_EQ(kept.games[3].practice.quickestMs, 3900);

    Records reloaded;
    ASSERT_EQ(RecordsCodec::FromJsonText(ReadFile(RecordsPath()), reloaded), RecordsStatus::Ok);
    EXPECT_EQ(reloaded, kept);
    // Memory is emptied first, so the records compared after Load() can only have come from the
    // file.
    records().m_Records = {};
    records().Load();
    EXPECT_EQ(records().m_Records, kept);
    EXPECT_EQ(log().Count(LogLevel::Warning) + log().Count(LogLevel::Error), 0);
}

TEST_F(RecordsFileTest, AnUnreadableFileIsKeptAsideWithOneWarningAndReplaced) {
    const std::string garbage = std::string("\x01\x02not json", 10);
    WriteFile(RecordsPath(), garbage);
    StartCoreServices();
    EXPECT_EQ(records().m_Records, Records{});
    EXPECT_EQ(log().Count(LogLevel::Warning), 1);
    EXPECT_EQ(ReadFile(AsidePath()), garbage);
    // The first outcome after the start writes a valid file over the garbage, which by then
    // already has its copy aside.
    records().PracticeOutcome(0, false, 2000);
    Records reread;
    EXPECT_EQ(RecordsCodec::FromJsonText(ReadFile(RecordsPath()), reread), RecordsStatus::Ok);
    EXPECT_EQ(reread.games[0].practice.tries, 1);
}

TEST_F(RecordsFileTest, AnOversizedFileIsNeverReadWhole) {
    // The JSON in front is valid and only spaces follow, so size alone makes the file
    // unacceptable. Had it been parsed, runsPlayed would be 1 and not 0.
    WriteFile(RecordsPath(), R"({"version":1,"runsPlayed":1})" + std::string(RecordsCodec::kMaxFileBytes, ' '));
    StartCoreServices();
    EXPECT_EQ(records().m_Records.runsPlayed, 0);
    EXPECT_EQ(log().Count(LogLevel::Warning), 1);
    EXPECT_TRUE(std::filesystem::exists(AsidePath()));
}

TEST_F(RecordsFileTest, AFileWithOneImpossibleTallyKeepsTheRestAndIsKeptAside) {
    // Game 0 claims 2 clears in 1 try, so its tally is dropped, while both totals and game 1 are
    // used. The full text is kept aside because the next write would lose the dropped numbers for
    // good.
    const std::string text = R"({"version":1,"runsPlayed":5,"stagesCleared":9,"games":[{"run":{"tries":1,"clears":2}},)"
                             R"({"run":{"tries":3,"clears":3,"streak":3,"bestStreak":3,"quickestMs":900}}]})";
    WriteFile(RecordsPath(), text);
    StartCoreServices();
    EXPECT_EQ(records().m_Records.runsPlayed, 5);
    EXPECT_EQ(records().m_Records.stagesCleared, 9);
    EXPECT_EQ(records().m_Records.games[0].run, TryTally{});
    EXPECT_EQ(records().m_Records.games[1].run.clears, 3);
    EXPECT_EQ(ReadFile(AsidePath()), text);
    EXPECT_EQ(log().Count(LogLevel::Warning), 1);
}

TEST_F(RecordsFileTest, ALaterVersionsFileIsKeptWholeBeforeItIsRewritten) {
    // The key "extra" is unknown here and would vanish at the next rewrite, which is why even a
    // file that reads well is copied aside when its version is later.
    const std::string later = R"({"version":2,"runsPlayed":8,"extra":{"a":1}})";
    WriteFile(RecordsPath(), later);
    StartCoreServices();
    EXPECT_EQ(records().m_Records.runsPlayed, 8);
    EXPECT_EQ(ReadFile(AsidePath()), later);
    EXPECT_EQ(log().Count(LogLevel::Warning), 1);
}

}  // namespace
