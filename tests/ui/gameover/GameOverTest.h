#pragma once
// The game-over scene with the game's long-lived services and the online managers over the
// local ad network, every mini-game and the menu registered as plain scenes, and a helper
// that arrives in the scene with a chosen run state.
#include <string>

#include "core/MiniGameTable.h"
#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "engine/ui/Image.h"
#include "kit/SceneKit.h"
#include "online/OnlineServices.h"
#include "online/OnlineSettings.h"
#include "services/LongLivedServices.h"
#include "support/GameTest.h"
#include "ui/gameover/GameOverScene.h"

namespace gameovertest {

// The local ad network's start-up and slowest load, with a margin.
inline constexpr float kAdsReadySeconds = 1.4f;

struct Arrival {
    bool die = false;
    int hearts = 3;
    int stage = 1;
    int score = 0;
    int addScore = 100;
};

class GameOverTest : public testsupport::GameTest {
protected:
    ~GameOverTest() override { ConfigureOnline({}); }

    void SetUp() override {
        for (int i = 0; i < kMiniGameCount; ++i) RegisterPlainScene(ScenesMgr::MiniGameSceneName(i));
        RegisterPlainScene("Main");
        engine().scenes().Register(kGameOverSceneName, BuildGameOverScene);
        ConfigureOnline({});
        LoadScene("Boot", [] {
            CreateLongLivedServices();
            CreateOnlineServices();
            scenekit::CreateFade(scenekit::CreateCanvas());
        });
        Seconds(kAdsReadySeconds);
        ScenesMgr::Instance()->GameStart();
    }

    // Loads the scene as a stage's outcome would, with the run state set first.
    DataMgr& Arrive(const Arrival& a) {
        DataMgr& data = *DataMgr::Instance();
        data.m_bDie = a.die;
        data.m_nHeart = a.hearts;
        data.m_nStage = a.stage;
        data.m_nScore = a.score;
        data.m_nAddScore = a.addScore;
        eng::SceneManager::LoadScene(kGameOverSceneName);
        return data;
    }

    static bool Shown(const std::string& name) { return eng::Find(name) != nullptr; }
    // The filled heart of a slot: active, and its alpha.
    static eng::SceneObject& FilledHeart(int slot) {
        eng::SceneObject* row = eng::Find("Hearts");
        return row->transform().GetChild(slot)->GetChild(0)->sceneObject();
    }
    static float Alpha(eng::SceneObject& obj) { return obj.GetComponent<eng::Image>()->color().a; }
};

}  // namespace gameovertest
