// Every text of every screen, in every language and at both text sizes, laid out in the
// element it is drawn in: it keeps to its box's width, and wraps onto more lines only where
// the box is tall enough. A panel's text shrinks back no further than its normal size, so at
// the normal size it fits as laid out; numbers of any length may shrink further. The texts of
// a screen's hidden parts (the store's other pages, the settings' accessibility page) are live
// with the screen and measured with it; the unlock card and the first-run card are measured
// with every mini-game's name on them; the ad and leaderboard overlays with their own screens.

#include <cmath>
#include <fstream>
#include <limits>
#include <regex>
#include <sstream>
#include <tuple>

#include "core/MiniGameTable.h"
#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/save/PlayerSettings.h"
#include "core/text/Catalogue.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/internal/FontCache.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "minigames/game05/Game5Scene.h"
#include "minigames/game06/Game6Scene.h"
#include "minigames/game06/Scratch.h"
#include "minigames/game13/Game13ToyScene.h"
#include "minigames/game13/Game13_Player.h"
#include "online/HouseAdScreen.h"
#include "online/RankedBoardScreen.h"
#include "support/Files.h"
#include "support/MenuTest.h"
#include "ui/gameover/GameOverScene.h"
#include "ui/practice/UI_PracticeResult.h"
#include "ui/settings/FirstRunCard.h"

using namespace eng;

namespace {

// The instruction words' keys, as the English catalogue lists them.
std::vector<std::string> InstructionKeys() {
    const std::string po = testsupport::ReadFile(std::string(MINIGAMES_SOURCE_DIR) + "/assets/lang/en.po");
    std::vector<std::string> keys;
    static const std::regex key(R"re(msgid "(instruction\.[a-z_]+)")re");
    for (auto it = std::sregex_iterator(po.begin(), po.end(), key); it != std::sregex_iterator(); ++it) {
        keys.push_back((*it)[1].str());
    }
    return keys;
}

// A language, and whether large text is on.
using Look = std::tuple<std::string, bool>;

class TextFitTest : public testsupport::MenuTest, public ::testing::WithParamInterface<Look> {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        engine().scenes().Register(kGameOverSceneName, BuildGameOverScene);
        PlayerChoices look = PlayerSettings::Current();
        look.language = std::get<0>(GetParam());
        look.largeText = std::get<1>(GetParam());
        PlayerSettings::Change(look);
    }
    void TearDown() override {
        PlayerSettings::Reset();
        Catalogue::Use(Catalogue::kDefault);
        MenuTest::TearDown();
    }

    // Every live text that leaves its box, with what it measured.
    static std::string Overflowing() {
        std::string out;
        for (Text* label : FindObjectsOfType<Text>()) {
            if (label->text().empty()) continue;
            const Rect box = label->rectTransform().rect();
            const Texture* tex = label->Rendered(1.0f, box.width);
            if (tex == nullptr) continue;
            // The lines without the outline's margin, against the box with a pixel of rounding.
            const int outline = static_cast<int>(std::lround(label->outlineWidth())) * 2;
            const int size = static_cast<int>(std::lround(label->renderedFontSize()));
            if (Text::FitsBox(size, label->fontStyle(), tex->width() - outline, tex->height() - outline,
                              static_cast<int>(box.width) + 2, static_cast<int>(box.height) + 2)) {
                continue;
            }
            out += "\n  " + label->sceneObject().name() + " \"" + label->text() + "\" is " +
                   std::to_string(tex->width()) + "x" + std::to_string(tex->height()) + " in " +
                   std::to_string(static_cast<int>(box.width)) + "x" + std::to_string(static_cast<int>(box.height));
        }
        return out;
    }
    // The menu afresh, then the taps that open one of its screens.
    std::string MenuAfter(std::initializer_list<const char*> taps) {
        OpenMenu();
        for (const char* name : taps) {
            TapNamed(name);
            Seconds(1);
        }
        return Overflowing();
    }
};

TEST_P(TextFitTest, TheMenuAndEveryPanelOfIt) {
    save().m_nUserData[0] = std::numeric_limits<int>::max();  // the most coins there can be
    save().m_nUserData[1] = 39;                               // the hard lock's note with a best stage of two figures
    EXPECT_EQ(MenuAfter({}), "") << "main menu";
    EXPECT_EQ(MenuAfter({"Btn_Store"}), "") << "store, its pages and the unlock card";
    EXPECT_EQ(MenuAfter({"Btn_Records"}), "") << "records";
    EXPECT_EQ(MenuAfter({"Btn_Practice"}), "") << "practice";
    EXPECT_EQ(MenuAfter({"Btn_Practice", "Card_Game0"}), "") << "band picker";
    EXPECT_EQ(MenuAfter({"Btn_Setting"}), "") << "settings";
}

// The options page: the assist speed's note takes two lines in some languages.
TEST_P(TextFitTest, TheSettingsOptionsPage) {
    OpenMenu();
    TapNamed("Btn_Setting");
    Frames(70);
    TapNamed("Btn_Access");
    Frames(2);
    ASSERT_TRUE(IsActive("Page_Access"));
    EXPECT_EQ(Overflowing(), "");
}

// The unlock card is filled in when a price is tapped: every mini-game for sale, both pages.
TEST_P(TextFitTest, TheUnlockCardOfEveryMiniGame) {
    for (int game = 1; game < kMiniGameCount; ++game) RegisterPlainScene(ScenesMgr::MiniGameSceneName(game));
    save().m_nUserData[0] = 99999;
    OpenMenu();
    TapNamed("Btn_Store");
    Seconds(1);
    for (int game = kFirstSoldGame; game < kMiniGameCount; ++game) {
        const std::string price = "Btn_Buy_Game" + std::to_string(game);
        if (!IsActive(price)) {
            TapNamed("Btn_Store_Next");
            Frames(2);
        }
        TapNamed(price);
        Frames(2);
        ASSERT_TRUE(IsActive("Panel_Buy")) << price;
        EXPECT_EQ(Overflowing(), "") << price;
        TapNamed("Btn_Buy_Cancel");
        Frames(2);
    }
}

// What the store answers: the coins missing on a refused price (the dearest, with none), the
// badge of a purchase; and the menu's goal with the longest name and number it can show.
TEST_P(TextFitTest, TheStoresAnswersAndTheMenusGoal) {
    for (int game = 1; game < kMiniGameCount; ++game) RegisterPlainScene(ScenesMgr::MiniGameSceneName(game));
    for (int game = kFirstSoldGame; game < kMiniGameCount - 1; ++game)
        save().m_arrbGameBuy[static_cast<size_t>(game)] = true;
    save().m_nUserData[0] = 0;
    OpenMenu();
    EXPECT_EQ(Overflowing(), "") << "the goal";
    TapNamed("Btn_Store");
    Seconds(1);
    const std::string dearest = "Btn_Buy_Game" + std::to_string(kMiniGameCount - 1);
    for (int page = 0; page < 4 && !IsActive(dearest); ++page) {
        TapNamed("Btn_Store_Next");
        Frames(2);
    }
    TapNamed(dearest);
    Frames(2);
    EXPECT_EQ(Overflowing(), "") << "the coins missing";
    save().m_nUserData[0] = MiniGamePrice(kMiniGameCount - 1);
    Seconds(3);
    TapNamed(dearest);
    Frames(2);
    TapNamed("Btn_Buy_Ok");
    Frames(2);
    ASSERT_TRUE(IsActive("Unlocked"));
    EXPECT_EQ(Overflowing(), "") << "the purchase's badge";
    for (int game = 0; game < kMiniGameCount; ++game) {
        save().m_arrbGameBuy[static_cast<size_t>(game)] = game < kFirstSoldGame;
    }
    save().m_nUserData[0] = 0;
    OpenMenu();
    EXPECT_EQ(Overflowing(), "") << "the goal with the most coins to go";
    save().m_nUserData[0] = std::numeric_limits<int>::max();
    Frames(1);
    EXPECT_EQ(Overflowing(), "") << "the goal within reach";
}

// What the stages write beside their opening word or over their play: Game5's rule under its
// word, how clean Game6's window is at its widest, the archery toy's hits.
TEST_P(TextFitTest, TheStagesOwnLines) {
    LoadScene("Game5", BuildGame5Scene);
    EXPECT_EQ(Overflowing(), "") << "Game5's rule";
    LoadScene("Game6", BuildGame6Scene);
    FindObjectOfType<Scratch>()->m_tCleanShare->SetText(Tr("game6.clean", {"100"}));
    EXPECT_EQ(Overflowing(), "") << "Game6's clean share";
    LoadScene(kGame13ToySceneName, BuildGame13ToyScene);
    FindObjectOfType<Game13_Player>()->m_tHits->SetText(Tr("toy.hits", {"999"}));
    EXPECT_EQ(Overflowing(), "") << "the toy's hits";
}

// The first run's card of every mini-game, with its title on the ribbon.
TEST_P(TextFitTest, TheFirstRunCardOfEveryMiniGame) {
    DataMgr& data = *DataMgr::Instance();
    for (int game = 0; game < kMiniGameCount; ++game) {
        data.m_bFirstRun = true;
        data.m_lCardShown.clear();
        data.m_nScene = game;
        LoadScene(ScenesMgr::MiniGameSceneName(game), [] {
            Transform& canvas = scenekit::CreateCanvas();
            scenekit::CreateInstruction(canvas, "instruction.tap", {0, 0}, scenekit::Gesture::Tap);
            FirstRunCard::BuildIfDue(canvas);
        });
        ASSERT_NE(FirstRunCard::Current(), nullptr) << game;
        EXPECT_EQ(Overflowing(), "") << "Game" << game;
    }
}

TEST_P(TextFitTest, AStageItsPausePanelAndTheGameOverPanel) {
    OpenMenu();
    TapNamed("Btn_Start_Normal");
    Seconds(1.6f);
    ASSERT_EQ(ActiveScene(), "Game0");
    DataMgr::Instance()->m_nStage = 40;
    TapNamed("Btn_Setting");
    Frames(2);
    EXPECT_EQ(Overflowing(), "") << "stage and pause panel";
    TapNamed("Btn_Restart");
    Frames(2);
    EXPECT_EQ(Overflowing(), "") << "the restart's question";
    TapNamed("Btn_Restart_No");

    DataMgr& data = *DataMgr::Instance();
    data.m_nScore = 123456;
    const struct {
        bool die;
        int hearts, stage, coins;
        float wait;
        const char* what;
    } scenes[] = {{true, 0, 40, 0, 8, "game over"}, {false, 3, 99999, 20, 2, "between stages after a clear"}};
    for (const auto& c : scenes) {
        data.m_bDie = c.die;
        data.m_nHeart = c.hearts;
        data.m_nStage = c.stage;
        data.m_nCoinsEarned = c.coins;
        SceneManager::LoadScene(kGameOverSceneName);
        Seconds(c.wait);
        EXPECT_EQ(Overflowing(), "") << c.what;
    }
}

// The full-screen house ad with its countdown, and its banner.
TEST_P(TextFitTest, TheHouseAd) {
    OpenMenu();
    HouseAdScreen ad;
    ad.SetBannerVisible(true);
    Frames(1);
    EXPECT_EQ(Overflowing(), "") << "the banner";
    ad.Open(platform::HouseAdDisplay::Format::Rewarded, {});
    ad.ShowCountdown(5);
    Frames(1);
    EXPECT_EQ(Overflowing(), "") << "a rewarded ad counting down";
    ad.ShowCountdown(0);
    Frames(1);
    EXPECT_EQ(Overflowing(), "") << "a rewarded ad watched";
    ad.Close();
}

// A board of the longest names and figures it can hold, answering at once: a page as the
// server sends it, the offline line, or this device's records (the local stand-in's), with a
// row or without.
class LongestBoards : public platform::LeaderboardSource {
public:
    bool offline = false;
    bool deviceOnly = false;
    bool empty = false;
    std::string PlayerName() const override { return "Wwwwwwwwwwwwwwww"; }
    std::vector<platform::RankedBoard> Boards() const override {
        return {{"score", "leaderboard.best_score", true},
                {"stage", "leaderboard.best_stage", true},
                {"score@today", "leaderboard.today", false}};
    }
    void ReadBoard(const std::string&, platform::BoardWindow,
                   std::function<void(platform::BoardPage)> onPage) override {
        platform::BoardPage page;
        page.ownBest = std::numeric_limits<int>::max();
        page.deviceOnly = deviceOnly;
        if (deviceOnly) {
            if (!empty) page.own = page.top.emplace_back(platform::BoardRow{1, PlayerName(), *page.ownBest, true});
        } else if (offline) {
            page.status = platform::BoardPage::Status::Offline;
        } else {
            for (int64_t rank = 1; rank <= 10; ++rank) {
                page.top.push_back({rank * 100000, "WWWWWWWWWWWWWWWW", std::numeric_limits<int>::max(), false});
            }
            page.around = {{999999, "WWWWWWWWWWWWWWWW", std::numeric_limits<int>::max(), false},
                           {1000000, PlayerName(), std::numeric_limits<int>::max(), true},
                           {1000001, "MMMMMMMMMMMMMMMM", 0, false}};
            page.own = page.around[1];
            page.players = 1000001;
        }
        onPage(page);
    }
    void Rename(const std::string&, std::function<void(platform::RenameAnswer)> onAnswer) override {
        onAnswer({false, PlayerName(), "name_invalid"});
    }
};

TEST_P(TextFitTest, TheRankedLeaderboardOnlineOfflineRenamingAndLocal) {
    OpenMenu();
    LongestBoards source;
    RankedBoardScreen screen;
    screen.Open(source);
    Frames(1);
    EXPECT_EQ(Overflowing(), "") << "a full board";
    source.offline = true;
    TapNamed("LeaderboardWindow1");
    Frames(1);
    EXPECT_EQ(Overflowing(), "") << "offline";
    TapNamed("LeaderboardRename");
    Frames(1);
    TapNamed("NameSave");
    Frames(1);
    EXPECT_EQ(Overflowing(), "") << "a refused name";
    TapNamed("LeaderboardClose");
    TapNamed("LeaderboardClose");
    source.deviceOnly = true;
    for (bool empty : {false, true}) {
        source.empty = empty;
        screen.Open(source);
        Frames(1);
        EXPECT_EQ(Overflowing(), "") << (empty ? "this device's board with nothing" : "this device's records");
    }
}

// A practice try's result card, after a miss (its longest headline) at the top band.
TEST_P(TextFitTest, APracticeTrysResult) {
    OpenMenu();
    TapNamed("Btn_Practice");
    Frames(2);
    TapNamed("Card_Game0");
    Frames(2);
    TapNamed("Btn_Band_4");
    Seconds(1.6f);
    ASSERT_EQ(ActiveScene(), "Game0");
    ScenesMgr::Instance()->GameOver(true, 0);
    Seconds(UI_PracticeResult::kShowAfterSeconds + 0.2f);
    ASSERT_NE(Find(UI_PracticeResult::kPanelName), nullptr);
    EXPECT_EQ(Overflowing(), "");
}

// The longest score there can be stays on one line inside its box, under the title ribbon.
TEST_P(TextFitTest, TheLargestScoreOnTheEndOfRunPanel) {
    DataMgr& data = *DataMgr::Instance();
    data.m_bDie = true;
    data.m_nHeart = 1;
    data.m_nStage = 99999;
    data.m_nScore = std::numeric_limits<int>::max();
    LoadScene(kGameOverSceneName, BuildGameOverScene);
    Seconds(8);
    ASSERT_NE(Find(kGameOverPanelName), nullptr);
    const std::string overflowing = Overflowing();
    EXPECT_EQ(overflowing.find("ScoreValue"), std::string::npos) << overflowing;
    EXPECT_EQ(overflowing.find("BestValue"), std::string::npos) << overflowing;
}

TEST_P(TextFitTest, EveryInstructionWord) {
    const std::vector<std::string> keys = InstructionKeys();
    ASSERT_GE(keys.size(), 13u);
    LoadScene("Words", [&keys] {
        Transform& canvas = scenekit::CreateCanvas();
        for (const std::string& key : keys) scenekit::CreateInstruction(canvas, key);
    });
    EXPECT_EQ(Overflowing(), "");
}

// The fit checks skip a text whose face cannot be opened, so every weight a language draws in
// must open from its own family (a missing file would fall back to Quicksand with one error).
TEST_P(TextFitTest, EveryWeightOfTheLanguagesFontOpens) {
    LogCapture capture;
    for (FontStyle style : {FontStyle::Regular, FontStyle::Medium, FontStyle::Bold}) {
        EXPECT_NE(FontCache::Get().Font(style, 48, 0), nullptr) << static_cast<int>(style);
    }
    EXPECT_EQ(capture.Count(LogLevel::Error), 0) << FontFamily::Current();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextFitTest,
                         ::testing::Combine(::testing::ValuesIn(Catalogue::Languages()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<Look>& info) {
                             return std::get<0>(info.param) + (std::get<1>(info.param) ? "_Large" : "_Normal");
                         });

}  // namespace
