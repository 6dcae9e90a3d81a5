// Practice through the run core: outcomes come through ScenesMgr::GameOver as in a run,
// change the practice records and nothing of the save record or the run's bests.
#include <fstream>
#include <sstream>

#include "core/records/RecordsMgr.h"
#include "core/run/DataMgr.h"
#include "core/run/PracticeMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/save/JsonMgr.h"
#include "kit/SceneKit.h"
#include "support/Files.h"
#include "support/GameTest.h"

using namespace eng;

namespace {

using testsupport::ReadFile;

// The stage scene's result view, as the menus put one in every stage scene.
class FakeResultView : public PracticeResultView {
public:
    // Static because each load of the scene makes a new view, while the results must outlast it.
    // It also outlasts a test, so SetUp clears it.
    static inline std::vector<PracticeTry> shown;
    void ShowResult(const PracticeTry& result) override { shown.push_back(result); }
};

// A try runs in a fixed order: Begin, Again or Harder loads the scene, Settle waits until it is
// revealed, and GameOver reports the outcome with true for a loss. The three pointers are valid
// only once SetUp has started the services.
class PracticeTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        FakeResultView::shown.clear();
        RegisterPlainScene("Main");
        RegisterPlainScene("GameOver");
        engine().scenes().Register("Game3", [] {
            scenekit::CreateFade(scenekit::CreateCanvas());
            eng::CreateObject("View")->AddComponent<FakeResultView>();
        });
        StartCoreServices();
        practice = PracticeMgr::Instance();
        scenes = ScenesMgr::Instance();
        data = DataMgr::Instance();
    }
    // Loads the try's scene and lets its reveal fade end, as a player waits for it.
    void Settle() { Seconds(2); }

    PracticeMgr* practice = nullptr;
    ScenesMgr* scenes = nullptr;
    DataMgr* data = nullptr;
};

TEST_F(PracticeTest, TriesChangeTheRecordsAndLeaveTheSaveByteIdentical) {
    JsonMgr::Instance()->m_GameSetting.m_nUserData = {1500, 12, 3400, 0};
    JsonMgr::Instance()->Save();
    // Taken from disk after Save(), so the comparison at the end covers the very bytes of the
    // file.
    const std::string saved = ReadFile(SavePath());

    // Bands count from 0, so index 1 is the second band and starts at stage 1 × 10 + 1 = 11.
    // Harder() later moves to index 2, which gives stage 21.
    practice->Begin(3, 1, false);
    Settle();
    ASSERT_EQ(ActiveScene(), "Game3");
    EXPECT_EQ(data->m_nStage, 11) << "band 2 plays as at stage 11";
    EXPECT_FALSE(data->m_bDifficulty);
    scenes->GameOver(false, 30);
    scenes->GameOver(true, 0);  // a late timeout after the clear is ignored, as in a run
    Settle();
    EXPECT_EQ(ActiveScene(), "Game3") << "no game-over scene in practice";
    // One entry for two GameOver calls: the ignored timeout produced no second result.
    ASSERT_EQ(FakeResultView::shown.size(), 1u);
    EXPECT_TRUE(FakeResultView::shown[0].clear);
    EXPECT_EQ(FakeResultView::shown[0].score, 30);

    practice->Again();
    Settle();
    scenes->GameOver(true, 0);
    practice->Harder();
    Settle();
    EXPECT_EQ(data->m_nStage, 21);
    scenes->GameOver(false, 0);

    const TryTally& tally = RecordsMgr::Instance()->m_Records.games[3].practice;
    EXPECT_EQ(tally.tries, 3);
    EXPECT_EQ(tally.clears, 2);
    // The order was clear, loss, clear, so the two clears never stood in a row and the best streak
    // is 1.
    EXPECT_EQ(tally.bestStreak, 1);
    EXPECT_EQ(RecordsMgr::Instance()->m_Records.games[3].run, TryTally{}) << "practice is kept apart";
    EXPECT_EQ(RecordsMgr::Instance()->m_Records.runsPlayed, 0);
    EXPECT_EQ(ReadFile(SavePath()), saved);
    EXPECT_EQ(JsonMgr::Instance()->m_GameSetting.m_nUserData[0], 1500) << "no coins in practice";
    EXPECT_EQ(JsonMgr::Instance()->m_GameSetting.m_lGameLevelCount[3], 0);

    practice->Back();
    Settle();
    EXPECT_EQ(ActiveScene(), "Main");
    EXPECT_FALSE(practice->m_bActive);
    EXPECT_TRUE(practice->m_bGridOnMenu);
}

TEST_F(PracticeTest, HarderStopsAtTheTopBandOrAtHardOnceUnlocked) {
    practice->Begin(3, 3, false);
    Settle();
    EXPECT_FALSE(practice->CanGoHarder());
    // The third argument says whether hard is unlocked. It alone decides if anything lies above
    // band 3, the highest of the normal ones.
    practice->Begin(3, 3, true);
    Settle();
    ASSERT_TRUE(practice->CanGoHarder());
    practice->Harder();
    Settle();
    EXPECT_EQ(practice->m_nBand, PracticeMgr::kHardBand);
    EXPECT_TRUE(data->m_bDifficulty);
    EXPECT_FALSE(practice->CanGoHarder());
}

TEST_F(PracticeTest, OutsidePracticeAnOutcomeIsARunStageInTheRecords) {
    // The outcome is booked under m_nScene, so the game is set by hand here, as no stage was
    // dealt. At stage 1 the outcome also counts a new run.
    data->m_nScene = 3;
    data->m_nStage = 1;
    scenes->GameOver(false, 0);
    Settle();
    EXPECT_EQ(ActiveScene(), "GameOver");
    const Records& records = RecordsMgr::Instance()->m_Records;
    EXPECT_EQ(records.games[3].run.clears, 1);
    EXPECT_EQ(records.runsPlayed, 1);
    EXPECT_EQ(records.stagesCleared, 1);
    // The default 1000 coins plus the 5 that a clear at stage 1 pays.
    EXPECT_EQ(JsonMgr::Instance()->m_GameSetting.m_nUserData[0], 1005) << "a run's clear still pays";
}

}  // namespace
