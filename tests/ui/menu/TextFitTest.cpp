// Every text of every screen, in every language, laid out in the element it is drawn in: it
// keeps to its box's width, and wraps onto more lines only where the box is tall enough. The
// texts of a screen's hidden parts (the store's other pages, the unlock card, the settings'
// accessibility page) are live with the screen and measured with it.
#include <SDL_ttf.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "core/Catalogue.h"
#include "core/DataMgr.h"
#include "core/SceneKit.h"
#include "core/ScenesMgr.h"
#include "engine/Engine.h"
#include "engine/FontCache.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "support/MenuTest.h"
#include "ui/gameover/GameOverScene.h"

using namespace eng;

namespace {

// The instruction words' keys, as the English catalogue lists them.
std::vector<std::string> InstructionKeys() {
    std::ifstream in(std::string(MINIGAMES_SOURCE_DIR) + "/assets/lang/en.po");
    std::stringstream text;
    text << in.rdbuf();
    const std::string po = text.str();
    std::vector<std::string> keys;
    static const std::regex key(R"re(msgid "(instruction\.[a-z_]+)")re");
    for (auto it = std::sregex_iterator(po.begin(), po.end(), key); it != std::sregex_iterator(); ++it) {
        keys.push_back((*it)[1].str());
    }
    return keys;
}

class TextFitTest : public testsupport::MenuTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        engine().scenes().Register(kGameOverSceneName, BuildGameOverScene);
        Catalogue::Use(GetParam());
    }
    void TearDown() override {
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
            TTF_Font* font = FontCache::Get().Font(label->fontStyle(), label->fontSize(), 0);
            if (tex == nullptr || font == nullptr) continue;
            const float slack = 2 * label->outlineWidth() + 2;
            const int lineSkip = TTF_FontLineSkip(font);
            const bool oneLine = tex->height() < lineSkip * 1.5f + slack;
            const bool fits = tex->width() <= box.width + slack && (oneLine || tex->height() <= box.height + slack);
            if (fits) continue;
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
    save().m_nUserData[1] = 39;  // the hard lock's note with a best stage of two figures
    EXPECT_EQ(MenuAfter({}), "") << "main menu";
    EXPECT_EQ(MenuAfter({"Btn_Store"}), "") << "store, its pages and the unlock card";
    EXPECT_EQ(MenuAfter({"Btn_Records"}), "") << "records";
    EXPECT_EQ(MenuAfter({"Btn_Practice"}), "") << "practice";
    EXPECT_EQ(MenuAfter({"Btn_Practice", "Card_Game0"}), "") << "band picker";
    EXPECT_EQ(MenuAfter({"Btn_Setting"}), "") << "settings and its accessibility page";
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

    DataMgr& data = *DataMgr::Instance();
    data.m_bDie = true;
    data.m_nHeart = 0;
    data.m_nStage = 40;
    data.m_nScore = 123456;
    SceneManager::LoadScene(kGameOverSceneName);
    Seconds(8);
    EXPECT_EQ(Overflowing(), "") << "game over";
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

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextFitTest, ::testing::ValuesIn(Catalogue::Languages()));

}  // namespace
