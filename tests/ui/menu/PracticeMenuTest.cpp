// Practice and records from the main menu: the grid, the band picker, the result panel, the
// records on the cards, the store rows and the records panel.
#include <fstream>
#include <sstream>

#include "core/records/RecordsMgr.h"
#include "core/run/DataMgr.h"
#include "core/run/PracticeMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/save/PlayerSettings.h"
#include "core/text/Catalogue.h"
#include "engine/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "support/Files.h"
#include "support/MenuTest.h"
#include "ui/menu/Btn_BuyGame.h"
#include "ui/practice/PracticeText.h"
#include "ui/practice/UI_PracticeResult.h"
#include "ui/settings/EscapeKey.h"
#include "ui/settings/StageSettings.h"

using namespace eng;

namespace {

// Drives the real main menu by tapping named objects and advancing frames, then reads labels,
// active flags, singletons and the save file's bytes to judge the result. A try runs from the grid
// through a card, and for a mini-game through the band picker, into a stage whose outcome EndTry
// reports, and the result panel leads on to another try or back to the grid. RecordsMgr holds the
// tallies in memory, so tests write to it before the menu opens to choose what the cards show.
// Each tap that changes scene needs a wait before the next check.
class PracticeMenuTest : public testsupport::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // Game9 needs a registered scene to count as a mini-game this build has; without one its
        // store row would be shown but not sold.
        RegisterPlainScene("Game9");
        engine().scenes().Register(practicetext::kToySceneName,
                                   WithStageSettings([] { scenekit::CreateFade(scenekit::CreateCanvas()); }));
    }
    std::string FileBytes() const { return testsupport::ReadFile(SavePath()); }
    std::string TextOf(SceneObject& obj) { return obj.GetComponent<Text>()->text(); }
    std::string TextOf(const std::string& name) { return TextOf(Named(name)); }
    bool Interactable(const std::string& name) { return Named(name).GetComponent<Button>()->interactable(); }
    void OpenGrid() {
        OpenMenu();
        TapNamed("Btn_Practice");
        Frames(2);
    }
    // The stage reports its outcome, as every mini-game does, and the panel comes up.
    void EndTry(bool clear) {
        // GameOver's first argument is true for a miss, hence the negation.
        ScenesMgr::Instance()->GameOver(!clear, 0);
        Seconds(UI_PracticeResult::kShowAfterSeconds + 0.2f);
    }
};

TEST_F(PracticeMenuTest, TheGridSendsAGameNotOwnedToItsStoreRow) {
    OpenGrid();
    ASSERT_TRUE(IsActive("Card_Game9"));
    // Looked up under its own card, because other objects are named Price too.
    EXPECT_EQ(TextOf(Named("Card_Game9").transform().FindChild("Price")->sceneObject()), "1500");
    TapNamed("Card_Game9");
    Frames(2);
    EXPECT_FALSE(IsActive("Panel_Practice"));
    EXPECT_TRUE(IsActive("Panel_Store"));
    EXPECT_TRUE(IsActive("Row_Game9")) << "the store opens on the page of its row";
    EXPECT_TRUE(IsActive("Btn_Buy_Game9"));
    EXPECT_FALSE(IsActive("Panel_Band"));
}

TEST_F(PracticeMenuTest, AnOwnedGameLoopsAtItsBandAndTheSaveNeverChanges) {
    // Taken before the first tap, so the comparison at the end covers the whole loop of two tries.
    const std::string saved = FileBytes();
    OpenGrid();
    TapNamed("Card_Game0");
    Frames(2);
    ASSERT_TRUE(IsActive("Panel_Band"));
    EXPECT_FALSE(Interactable("Btn_Band_Hard")) << "hard is locked below best stage 40";
    TapNamed("Btn_Band_3");
    Seconds(1.6f);
    ASSERT_EQ(ActiveScene(), "Game0");
    EXPECT_EQ(DataMgr::Instance()->m_nStage, 21);
    Transform& strip = Named("RunState").transform();
    EXPECT_EQ(TextOf(strip.FindChild("Stage")->sceneObject()), "PRACTICE  STAGE 21");
    EXPECT_EQ(strip.FindChild("Heart0"), nullptr) << "no hearts to lose in practice";

    EndTry(true);
    ASSERT_TRUE(IsActive(UI_PracticeResult::kPanelName));
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the stage stands still behind the panel";
    EXPECT_EQ(TextOf("Headline"), "CLEAR!");
    // Harder moves one band up: the try at stage 21 is followed by one at stage 30.
    TapNamed(UI_PracticeResult::kHarderName);
    Seconds(1.6f);
    EXPECT_EQ(DataMgr::Instance()->m_nStage, 30);
    EndTry(false);
    EXPECT_EQ(TextOf("Headline"), "MISSED");
    EXPECT_FALSE(Interactable(UI_PracticeResult::kHarderName)) << "stage 30 is the top band while hard is locked";
    TapNamed(UI_PracticeResult::kBackName);
    Seconds(1.6f);
    EXPECT_EQ(ActiveScene(), "Main");
    EXPECT_TRUE(IsActive("Panel_Practice")) << "back from practice is the grid";

    // Both outcomes are tallied, the clear and the miss, giving 2 tries and 1 clear, while the
    // save's bytes and the clears towards the next level stay as they were.
    const TryTally& practice = RecordsMgr::Instance()->m_Records.games[0].practice;
    EXPECT_EQ(practice.tries, 2);
    EXPECT_EQ(practice.clears, 1);
    EXPECT_EQ(FileBytes(), saved);
    EXPECT_EQ(save().m_lGameLevelCount[0], 0);
}

TEST_F(PracticeMenuTest, TheToyPlaysWithoutAnOutcomeToKeep) {
    OpenGrid();
    TapNamed("Card_Toy");
    // The toy's card leads straight to its scene, with no band to pick.
    Seconds(1.6f);
    ASSERT_EQ(ActiveScene(), practicetext::kToySceneName);
    EndTry(false);
    EXPECT_EQ(TextOf("Headline"), "TIME UP");
    EXPECT_FALSE(Interactable(UI_PracticeResult::kHarderName));
    // Compares the whole record set with an empty one, so a toy try counted under any game would
    // fail here.
    EXPECT_EQ(RecordsMgr::Instance()->m_Records, Records{});
    TapNamed(UI_PracticeResult::kAgainName);
    Seconds(1.6f);
    EXPECT_EQ(ActiveScene(), practicetext::kToySceneName);
    EXPECT_TRUE(PracticeMgr::Instance()->toy());
}

TEST_F(PracticeMenuTest, EscClosesTheTopMostPracticeOrRecordsPanelFirst) {
    OpenGrid();
    TapNamed("Card_Game0");
    Frames(2);
    EscapeKey::Press();
    Frames(1);
    EXPECT_FALSE(IsActive("Panel_Band"));
    EXPECT_TRUE(IsActive("Panel_Practice"));
    EscapeKey::Press();
    Frames(1);
    EXPECT_FALSE(IsActive("Panel_Practice"));
    TapNamed("Btn_Records");
    Frames(2);
    EscapeKey::Press();
    Frames(1);
    EXPECT_FALSE(IsActive("Panel_Records"));
    // With no panel open Esc would open the settings, so this shows that the last press was spent
    // on closing the records.
    EXPECT_FALSE(IsActive("Panel_Setting"));
}

TEST_F(PracticeMenuTest, ThePausePanelsHomeInPracticeIsTheGrid) {
    OpenGrid();
    TapNamed("Card_Game0");
    Frames(2);
    TapNamed("Btn_Band_1");
    Seconds(3);
    TapNamed("Btn_Setting");
    Frames(70);
    TapNamed("Btn_Home");
    Seconds(1.6f);
    EXPECT_EQ(ActiveScene(), "Main");
    EXPECT_TRUE(IsActive("Panel_Practice"));
    // The stage was entered but no outcome was reported, so the tally stays at zero.
    EXPECT_EQ(RecordsMgr::Instance()->m_Records.games[0].practice.tries, 0) << "leaving records no try";
}

TEST_F(PracticeMenuTest, RecordsShowOnTheCardsTheStoreRowsAndTheRecordsPanel) {
    Records& records = RecordsMgr::Instance()->m_Records;
    // 3 clears in 4 tries read as 75%, and 5300 milliseconds as 5.3s. The practice tally below
    // would read 100% and 4.1s, so the card's text proves that it shows runs, not practice.
    records.games[0].run = {4, 3, 1, 2, 5300};
    records.games[0].practice = {2, 2, 2, 2, 4100};
    records.games[3].run = {2, 1, 1, 1, 9000};  // cleared by lasting out its bar
    records.runsPlayed = 6;
    OpenGrid();
    EXPECT_EQ(TextOf(Named("Card_Game0").transform().FindChild("Records")->sceneObject()), "75% \xC2\xB7 5.3s");
    // Game1 has no tries, so there is no rate to show.
    EXPECT_EQ(TextOf(Named("Card_Game1").transform().FindChild("Records")->sceneObject()), "NEW");
    EXPECT_EQ(TextOf(Named("Card_Game3").transform().FindChild("Records")->sceneObject()), "50%")
        << "no quickest clear where every clear takes the whole bar";
    TapNamed("Btn_Practice_Close");
    TapNamed("Btn_Store");
    Frames(2);
    SceneObject& row = Named("Row_Game0");
    SceneObject& line = row.transform().GetChild(Btn_BuyGame::kRecordsChild)->sceneObject();
    EXPECT_TRUE(line.activeSelf());
    EXPECT_EQ(TextOf(line), "clear rate 75% \xC2\xB7 quickest 5.3s") << "the figures say what they are";
    EXPECT_EQ(TextOf(row.transform().GetChild(2)->sceneObject()), "LV.1") << "the level stays where it was";
    TapNamed("Btn_Store_Close");
    TapNamed("Btn_Records");
    Frames(2);
    // The suffix picks the tally: 0 for runs, 1 for practice.
    EXPECT_EQ(TextOf("Records_Game0_Rate0"), "75%");
    EXPECT_EQ(TextOf("Records_Game0_Streak0"), "2");
    EXPECT_EQ(TextOf("Records_Game0_Best1"), "4.1s");
    // Game3 has 9000 stored as its quickest clear, yet a dash is shown, as on its card.
    EXPECT_EQ(TextOf("Records_Game3_Best0"), "-");
    EXPECT_EQ(TextOf("Records_Game5_Rate0"), "-");
    // Checks only how the line begins, leaving the rest of the summary free to change.
    EXPECT_EQ(TextOf("Summary_Runs").rfind("RUNS 6", 0), 0u);
}

// Times read in the player's language.
TEST_F(PracticeMenuTest, TimesReadInThePlayersLanguage) {
    RecordsMgr::Instance()->m_Records.games[0].run = {4, 3, 1, 2, 5300};
    PlayerChoices look = PlayerSettings::Current();
    look.language = "ko";
    // The language is changed before the menu is built, so the card's text is written in it from
    // the start.
    PlayerSettings::Change(look);
    OpenGrid();
    EXPECT_EQ(TextOf(Named("Card_Game0").transform().FindChild("Records")->sceneObject()),
              "75% \xC2\xB7 5.3\xEC\xB4\x88");
    // Settings and catalogue are shared by the whole process, so both are put back for the tests
    // that follow. The check above is an EXPECT, which lets this run even when it fails.
    PlayerSettings::Reset();
    Catalogue::Use(Catalogue::kDefault);
}

}  // namespace
