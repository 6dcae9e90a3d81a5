// The store: prices paid exactly, refusals, cancel, the purchased rows' level display.
#include <fstream>
#include <sstream>

#include "core/JsonMgr.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "support/MenuTest.h"
#include "ui/menu/Btn_BuyGame.h"
#include "ui/menu/StoreCatalogue.h"
#include "ui/menu/StorePages.h"

using namespace eng;

namespace {

class StoreTest : public testsupport::MenuTest {
protected:
    // The store sells the mini-games this build has; here every one has a scene.
    void SetUp() override {
        MenuTest::SetUp();
        for (int game = store::kFirstSoldGame; game <= store::kLastGame; ++game) {
            RegisterPlainScene("Game" + std::to_string(game));
        }
    }
    void OpenStore(int coins) {
        save().m_nUserData[0] = coins;
        OpenMenu();
        TapNamed("Btn_Store");
    }
    void ShowPageOf(int game) {
        for (int page = 0; page < game / StorePages::kRowsPerPage; ++page) TapNamed("Btn_Store_Next");
    }
    SceneObject& Row(int game) { return Named("Row_Game" + std::to_string(game)); }
    static SceneObject& Child(SceneObject& row, int i) { return row.transform().GetChild(i)->sceneObject(); }
    std::string FileBytes() const {
        std::ifstream in(SavePath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(StoreTest, ExactlyThePriceBuysTheGameAndIsSavedAtOnce) {
    for (int game : {7, 13}) {
        const int price = store::Price(game);
        OpenStore(price);
        ShowPageOf(game);
        TapNamed("Btn_Buy_Game" + std::to_string(game));
        ASSERT_TRUE(IsActive("Panel_Buy")) << game;
        EXPECT_EQ(Named("Panel_Buy").transform().GetChild(0)->FindChild("Price")->sceneObject().GetComponent<Text>()->text(),
                  std::to_string(price));
        TapNamed("Btn_Buy_Ok");
        EXPECT_FALSE(IsActive("Panel_Buy"));
        EXPECT_EQ(save().m_nUserData[0], 0);
        EXPECT_TRUE(save().m_arrbGameBuy[game]);
        GameSetting stored = SavedRecord();
        EXPECT_EQ(stored.m_nUserData[0], 0) << game;
        EXPECT_TRUE(stored.m_arrbGameBuy[game]) << game;
        EXPECT_EQ(Named("Txt_Money").GetComponent<Text>()->text(), "0");
        SceneObject& row = Row(game);
        EXPECT_FALSE(Child(row, 4).activeSelf()) << "the price is gone";
        EXPECT_TRUE(Child(row, 2).activeSelf());
        EXPECT_TRUE(Child(row, 3).activeSelf());
        EXPECT_EQ(Child(row, 0).GetComponent<Image>()->color(), Color::White());
    }
}

TEST_F(StoreTest, OneCoinShortIsRefused) {
    OpenStore(store::Price(7) - 1);
    ShowPageOf(7);
    const std::string before = FileBytes();
    TapNamed("Btn_Buy_Game7");
    EXPECT_FALSE(IsActive("Panel_Buy"));
    EXPECT_EQ(save().m_nUserData[0], store::Price(7) - 1);
    EXPECT_FALSE(save().m_arrbGameBuy[7]);
    EXPECT_EQ(FileBytes(), before);
}

TEST_F(StoreTest, CancelLeavesCoinsPurchasesAndTheFileUntouched) {
    OpenStore(5000);
    ShowPageOf(8);
    const std::string before = FileBytes();
    TapNamed("Btn_Buy_Game8");
    ASSERT_TRUE(IsActive("Panel_Buy"));
    TapNamed("Btn_Buy_Cancel");
    EXPECT_FALSE(IsActive("Panel_Buy"));
    EXPECT_EQ(save().m_nUserData[0], 5000);
    EXPECT_FALSE(save().m_arrbGameBuy[8]);
    EXPECT_EQ(FileBytes(), before);
    EXPECT_TRUE(Child(Row(8), 4).activeSelf());
}

TEST_F(StoreTest, APurchasedRowShowsItsLevelAndClears) {
    save().m_arrbGameBuy[9] = true;
    save().m_lGameLevel[9] = 2;
    save().m_lGameLevelCount[9] = 4;
    OpenStore(1000);
    ShowPageOf(9);
    Frames(1);
    SceneObject& bar = Child(Row(9), 3);
    EXPECT_EQ(Child(Row(9), 2).GetComponent<Text>()->text(), "LV.2");
    EXPECT_FLOAT_EQ(bar.GetComponent<Slider>()->maxValue(), 6);
    EXPECT_FLOAT_EQ(bar.GetComponent<Slider>()->value(), 4);
    EXPECT_EQ(Child(bar, 3).GetComponent<Text>()->text(), "CLEAR 4/6");
    EXPECT_TRUE(Child(Row(10), 4).activeSelf()) << "an unpurchased row keeps its price";
}

// The starting mini-games have rows too, showing the level they have reached.
TEST_F(StoreTest, EveryMiniGameHasARowAndTheStartingOnesShowTheirLevels) {
    save().m_lGameLevel[0] = 3;
    save().m_lGameLevelCount[0] = 7;
    OpenStore(1000);
    Frames(1);
    for (int game = 0; game < store::kGameCount; ++game) {
        if (game > 0 && game % StorePages::kRowsPerPage == 0) TapNamed("Btn_Store_Next");
        EXPECT_TRUE(IsActive("Row_Game" + std::to_string(game))) << game;
    }
    for (int page = 0; page < 3; ++page) TapNamed("Btn_Store_Prev");
    EXPECT_EQ(Child(Row(0), 2).GetComponent<Text>()->text(), "LV.3");
    EXPECT_EQ(Child(Child(Row(0), 3), 3).GetComponent<Text>()->text(), "CLEAR 7/9");
    EXPECT_TRUE(Child(Row(1), 3).activeSelf());
    EXPECT_FALSE(Child(Row(1), 4).activeSelf()) << "an owned row shows no price";
    EXPECT_EQ(Child(Child(Row(1), 3), 3).GetComponent<Text>()->text(), "CLEAR 0/3");
}

class StoreWithoutLaterGamesTest : public testsupport::MenuTest {};

TEST_F(StoreWithoutLaterGamesTest, AGameThisBuildDoesNotHaveIsShownButNotSold) {
    save().m_nUserData[0] = 5000;
    OpenMenu();
    TapNamed("Btn_Store");
    TapNamed("Btn_Store_Next");
    TapNamed("Btn_Buy_Game7");
    EXPECT_FALSE(IsActive("Panel_Buy"));
    EXPECT_EQ(save().m_nUserData[0], 5000);
    EXPECT_FALSE(save().m_arrbGameBuy[7]);
}

}  // namespace
