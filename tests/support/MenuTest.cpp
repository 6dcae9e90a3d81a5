/*
 * Prepares the menu scenes and services, then lets tests find objects by name and compare the save
 * record in memory with the one on disk. Scenes are registered before anything loads them, and the
 * services start before the record is touched.
 */
#include "support/MenuTest.h"
#include "support/Files.h"

#include <fstream>
#include <sstream>

#include "core/save/JsonMgr.h"
#include "core/save/SaveCodec.h"
#include "engine/scene/SceneObject.h"
#include "minigames/game00/Game0Scene.h"
#include "platform/BuildSettings.h"
#include "ui/menu/MainScene.h"
#include "ui/settings/StageSettings.h"

namespace testsupport {

void MenuTest::SetUp() {
    engine().scenes().Register(kMainSceneName, BuildMainScene);
    engine().scenes().Register("Game0", WithStageSettings(BuildGame0Scene));
    RegisterPlainScene("GameOver");
    StartServices();
    // A returning player: the first-run cards (tested in a whole run) would hold every stage.
    save().m_bTutorial[0] = true;
}

GameSetting& MenuTest::save() { return JsonMgr::Instance()->m_GameSetting; }

GameSetting MenuTest::SavedRecord() const {
    GameSetting record;
    // The level entries are added before decoding, so the record has its full set of slots to be
    // filled.
    record.AppendLevelEntries(GameSetting::kLevelEntryCount);
    EXPECT_EQ(SaveCodec::Decode(ReadFile(SavePath()), build_settings::SAVE_KEY, record), SaveStatus::Ok);
    return record;
}

eng::SceneObject& MenuTest::Named(const std::string& name) {
    eng::SceneObject* obj = eng::Find(name);
    if (obj == nullptr) ADD_FAILURE() << "no active object named " << name;
    // A placeholder keeps the returned reference valid after the failure is recorded, so the test
    // can run on.
    return obj != nullptr ? *obj : *eng::CreateObject("missing " + name);
}

bool MenuTest::IsActive(const std::string& name) { return eng::Find(name) != nullptr; }

void MenuTest::OpenMenu() {
    eng::SceneManager::LoadScene(kMainSceneName);
    // Slightly longer than the menu's dead 1.5 s.
    Seconds(1.6f);
}

}  // namespace testsupport
