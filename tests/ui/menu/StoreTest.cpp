// The store: prices paid exactly, refusals, cancel, the purchased rows' level display, and the
// store built at its first opening by each of its ways in.
#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "core/MiniGameTable.h"
#include "core/save/JsonMgr.h"
#include "core/text/Catalogue.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "online/HouseAdScreen.h"
#include "support/Files.h"
#include "support/MenuTest.h"
#include "ui/menu/Btn_BuyGame.h"
#include "ui/menu/StorePages.h"
#include "ui/menu/UI_Main_Top_Menu.h"
#include "ui/practice/UI_Practice.h"
#include "ui/practice/UI_PracticeBand.h"
#include "ui/settings/Btn_Settings.h"
#include "ui/settings/EscapeKey.h"

using namespace eng;

namespace {

class StoreTest : public testsupport::MenuTest {
protected:
    // The store sells the mini-games this build has; here every one has a scene.
    void SetUp() override {
        MenuTest::SetUp();
        for (int game = kFirstSoldGame; game < kMiniGameCount; ++game) {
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
    std::string FileBytes() const { return testsupport::ReadFile(SavePath()); }
};

TEST_F(StoreTest, ExactlyThePriceBuysTheGameAndIsSavedAtOnce) {
    for (int game : {7, 13}) {
        const int price = MiniGamePrice(game);
        OpenStore(price);
        ShowPageOf(game);
        TapNamed("Btn_Buy_Game" + std::to_string(game));
        ASSERT_TRUE(IsActive("Panel_Buy")) << game;
        Transform& card = *Named("Panel_Buy").transform().GetChild(0);
        EXPECT_EQ(card.FindChild("Price")->sceneObject().GetComponent<Text>()->text(), std::to_string(price));
        // The card shows what is bought: its picture, what it is, and where it will be played.
        EXPECT_EQ(card.FindChild("Picture")->sceneObject().GetComponent<Image>()->sprite(),
                  Child(Row(game), 0).GetComponent<Image>()->sprite());
        const std::string& blurb = card.FindChild("Blurb")->sceneObject().GetComponent<Text>()->text();
        EXPECT_NE(blurb.find(Tr(kMiniGames[static_cast<size_t>(game)].blurb)), std::string::npos) << blurb;
        EXPECT_NE(blurb.find(Tr("store.joins")), std::string::npos) << blurb;
        TapNamed("Btn_Buy_Ok");
        EXPECT_FALSE(IsActive("Panel_Buy"));
        EXPECT_TRUE(IsActive("Unlocked")) << "the purchase is celebrated";
        Seconds(Btn_BuyGame::kUnlockedSeconds + 0.5f);
        EXPECT_FALSE(IsActive("Unlocked"));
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
    OpenStore(MiniGamePrice(7) - 1);
    ShowPageOf(7);
    const std::string before = FileBytes();
    TapNamed("Btn_Buy_Game7");
    EXPECT_FALSE(IsActive("Panel_Buy"));
    EXPECT_EQ(save().m_nUserData[0], MiniGamePrice(7) - 1);
    EXPECT_FALSE(save().m_arrbGameBuy[7]);
    EXPECT_EQ(FileBytes(), before);
    // The tap is answered with the coins missing, in the description's place, for a while.
    Transform& part = *Row(7).transform().GetChild(4);
    ASSERT_TRUE(part.FindChild("Short")->sceneObject().activeSelf());
    EXPECT_EQ(part.FindChild("Short")->sceneObject().GetComponent<Text>()->text(), Tr("store.short", {"1"}));
    EXPECT_FALSE(part.FindChild("Blurb")->sceneObject().activeSelf());
    Seconds(Btn_BuyGame::kShortSeconds + 0.5f);
    EXPECT_FALSE(part.FindChild("Short")->sceneObject().activeSelf());
    EXPECT_TRUE(part.FindChild("Blurb")->sceneObject().activeSelf());
}

// The menu names the next goal: the cheapest mini-game not owned and the coins still needed,
// then, with enough, that it waits in the store; a purchase moves the goal on.
TEST_F(StoreTest, TheMenuShowsTheCoinsStillNeededForTheCheapestLockedGame) {
    const auto title = [](int game) { return Tr(kMiniGames[static_cast<size_t>(game)].title); };
    OpenStore(MiniGamePrice(7) - 100);
    EXPECT_EQ(Named("Store_Goal").GetComponent<Text>()->text(), Tr("menu.goal", {"100", title(7)}));
    save().m_nUserData[0] = MiniGamePrice(7);
    Frames(1);
    EXPECT_EQ(Named("Store_Goal").GetComponent<Text>()->text(), Tr("menu.goal_ready", {title(7)}));
    ShowPageOf(7);
    TapNamed("Btn_Buy_Game7");
    TapNamed("Btn_Buy_Ok");
    Frames(1);
    EXPECT_EQ(Named("Store_Goal").GetComponent<Text>()->text(),
              Tr("menu.goal", {std::to_string(MiniGamePrice(8)), title(8)}));
    for (int game = 0; game < kMiniGameCount; ++game) save().m_arrbGameBuy[static_cast<size_t>(game)] = true;
    OpenMenu();
    EXPECT_FALSE(IsActive("Store_Goal")) << "nothing left to buy";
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
    // The price still stands on the row, so the game can be bought later.
    EXPECT_TRUE(Child(Row(8), 4).activeSelf());
}

TEST_F(StoreTest, APurchasedRowShowsItsLevelAndClears) {
    // Set before the store opens, because the rows are built then.
    save().m_arrbGameBuy[9] = true;
    save().m_lGameLevel[9] = 2;
    save().m_lGameLevelCount[9] = 4;
    OpenStore(1000);
    ShowPageOf(9);
    Frames(1);
    SceneObject& bar = Child(Row(9), 3);
    EXPECT_EQ(Child(Row(9), 2).GetComponent<Text>()->text(), "LV.2");
    // Each level asks for three more clears: level 2 needs 2 x 3 = 6, and level 3 in the next test
    // needs 9.
    EXPECT_FLOAT_EQ(bar.GetComponent<Slider>()->maxValue(), 6);
    EXPECT_FLOAT_EQ(bar.GetComponent<Slider>()->value(), 4);
    EXPECT_EQ(Child(bar, 3).GetComponent<Text>()->text(), "CLEAR 4/6");
    // activeSelf reads the price's own flag, so the check holds whichever page row 10 is on.
    EXPECT_TRUE(Child(Row(10), 4).activeSelf()) << "an unpurchased row keeps its price";
}

// The starting mini-games have rows too, showing the level they have reached.
TEST_F(StoreTest, EveryMiniGameHasARowAndTheStartingOnesShowTheirLevels) {
    save().m_lGameLevel[0] = 3;
    save().m_lGameLevelCount[0] = 7;
    OpenStore(1000);
    Frames(1);
    for (int game = 0; game < kMiniGameCount; ++game) {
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

// The store and its confirmation wait, empty, until they first open: the menu's first frame
// decodes none of their art.
TEST_F(StoreTest, NothingOfTheStoreIsBuiltOrDecodedBeforeItOpens) {
    save().m_nUserData[0] = 5000;
    OpenMenu();
    const Transform& canvas = *FindObjectOfType<UI_Main_Top_Menu>()->transform().parent();
    // The empty panels exist from the start and only their children come later, so these
    // references still serve after the store opens.
    const Transform& store = *canvas.FindChild("Panel_Store");
    const Transform& buy = *canvas.FindChild("Panel_Buy");
    EXPECT_EQ(store.childCount(), 0);
    EXPECT_EQ(buy.childCount(), 0);
    // Measured with the menu already up, so the rise after the tap belongs to the store.
    const size_t menuArt = engine().resources().LoadedBytes();
    TapNamed("Btn_Store");
    EXPECT_GT(engine().resources().LoadedBytes(), menuArt) << "the rows' art is decoded as the store opens";
    EXPECT_EQ(buy.childCount(), 0) << "the confirmation waits for a price to be tapped";
    ShowPageOf(7);
    // 5000 coins cover the price, so the tap opens the confirmation instead of being refused.
    TapNamed("Btn_Buy_Game7");
    ASSERT_TRUE(IsActive("GameName")) << "the confirmation is built as it opens";
    EXPECT_EQ(Named("GameName").GetComponent<Text>()->text(), "Pest Swatter");
}

// However the store is opened, it is built, on the page it was asked for, and its rows lead
// to the confirmation.
TEST_F(StoreTest, EveryWayInOpensTheBuiltStoreOnItsPage) {
    struct Way {
        const char* name;
        std::function<void()> open;
        int page;
    };
    HouseAdScreen ad;
    const std::vector<Way> ways{
        {"the top bar", [this] { TapNamed("Btn_Store"); }, 0},
        {"a practice card not owned",
         [this] {
             TapNamed("Btn_Practice");
             Frames(2);
             TapNamed("Card_Game9");
         },
         9 / StorePages::kRowsPerPage},
        {"the house ad's call to action, at the next menu",
         [this, &ad] {
             ad.Open(HouseAdScreen::Format::Interstitial, {[&ad] { ad.Close(); }, [] {}});
             TapNamed(HouseAdScreen::kPlayName);
             OpenMenu();
         },
         0},
    };
    for (const Way& way : ways) {
        save().m_nUserData[0] = 5000;
        OpenMenu();
        way.open();
        Frames(2);
        ASSERT_TRUE(IsActive("Panel_Store")) << way.name;
        EXPECT_FALSE(IsActive(UI_Practice::kPanelName)) << way.name;
        ASSERT_TRUE(IsActive("PageNumber")) << way.name << ": the store is built as it opens";
        EXPECT_EQ(Named("PageNumber").GetComponent<Text>()->text(), std::to_string(way.page + 1) + " / 4") << way.name;
        EXPECT_TRUE(IsActive("Row_Game" + std::to_string(way.page * StorePages::kRowsPerPage))) << way.name;
        for (int page = way.page; page < 9 / StorePages::kRowsPerPage; ++page) TapNamed("Btn_Store_Next");
        TapNamed("Btn_Buy_Game9");
        ASSERT_TRUE(IsActive("Panel_Buy")) << way.name;
        EXPECT_EQ(
            Named("Panel_Buy").transform().GetChild(0)->FindChild("Price")->sceneObject().GetComponent<Text>()->text(),
            std::to_string(MiniGamePrice(9)))
            << way.name;
    }
}

// Esc closes the top-most first: the confirmation over the store, then the store; then it opens
// the settings.
TEST_F(StoreTest, EscClosesTheConfirmationThenTheStoreThenOpensTheSettings) {
    OpenStore(5000);
    ShowPageOf(8);
    TapNamed("Btn_Buy_Game8");
    ASSERT_TRUE(IsActive("Panel_Buy"));
    EscapeKey::Press();
    Frames(1);
    EXPECT_FALSE(IsActive("Panel_Buy"));
    EXPECT_TRUE(IsActive("Panel_Store"));
    EscapeKey::Press();
    Frames(1);
    EXPECT_FALSE(IsActive("Panel_Store"));
    // The press that closes the store must not reach the settings too; they wait for the third.
    EXPECT_FALSE(IsActive(Btn_Settings::kPanelName));
    EscapeKey::Press();
    Frames(1);
    EXPECT_TRUE(IsActive(Btn_Settings::kPanelName));
}

// The panels' places among the canvas's children, before and after the store and the
// confirmation are built: the practice grid and its band picker under the store and the
// records, the top bar over them (its coin count in view while shopping), the confirmation
// over it and the settings over everything.
TEST_F(StoreTest, ThePanelsKeepTheirDrawOrderWhenTheStoreIsBuilt) {
    const std::vector<std::string> order{
        UI_Practice::kPanelName, UI_PracticeBand::kPanelName, "Panel_Store", "Panel_Records", "TopBar", "Panel_Buy",
        Btn_Settings::kPanelName};
    auto panelsInDrawOrder = [&order] {
        std::vector<std::string> seen;
        const Transform* canvas = FindObjectOfType<UI_Main_Top_Menu>()->transform().parent();
        for (const Transform* child : canvas->children()) {
            const std::string& name = child->sceneObject().name();
            if (std::find(order.begin(), order.end(), name) != order.end()) seen.push_back(name);
        }
        return seen;
    };
    save().m_nUserData[0] = 5000;
    OpenMenu();
    EXPECT_EQ(panelsInDrawOrder(), order);
    TapNamed("Btn_Store");
    ShowPageOf(7);
    TapNamed("Btn_Buy_Game7");
    EXPECT_EQ(panelsInDrawOrder(), order);
}

// Keeps the plain menu set-up and adds no scenes for the later games.
class StoreWithoutLaterGamesTest : public testsupport::MenuTest {};

// The coins would pay for game 7, as other tests show, so it is the absent scene and not the price
// that stops the sale. The tap must open no confirmation and leave coins and ownership alone.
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
