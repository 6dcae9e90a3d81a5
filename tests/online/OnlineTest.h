#pragma once
// A game with its long-lived services and the online managers over the local ad network and
// game services, started as the first scene starts them, with every mini-game scene, the
// game-over scene and the menu registered as plain scenes.
#include <string>

#include "core/MiniGameTable.h"
#include "core/run/ScenesMgr.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "online/AdsMgr.h"
#include "online/GameServiceMgr.h"
#include "online/OnlineServices.h"
#include "online/OnlineSettings.h"
#include "services/LongLivedServices.h"
#include "support/GameTest.h"

namespace onlinetest {

// The initialisation and the slowest load of the local ad network, with a margin.
inline constexpr float kAdsReadySeconds = 1.4f;

class OnlineTest : public testsupport::GameTest {
protected:
    ~OnlineTest() override { ConfigureOnline({}); }

    void Start(const OnlineSettings& settings = {}) {
        ConfigureOnline(settings);
        for (int i = 0; i < kMiniGameCount; ++i) RegisterPlainScene(ScenesMgr::MiniGameSceneName(i));
        RegisterPlainScene("GameOver");
        RegisterPlainScene("Main");
        LoadScene("Boot", [] {
            CreateLongLivedServices();
            CreateOnlineServices();
            scenekit::CreateFade(scenekit::CreateCanvas());
        });
    }

    AdsMgr& ads() { return *AdsMgr::Instance(); }
    static bool Shown(const std::string& name) { return eng::Find(name) != nullptr; }
    // The text of an on-screen object, or of its child of that name.
    static std::string TextOf(const std::string& object, const std::string& child = "") {
        eng::SceneObject* obj = eng::Find(object);
        if (obj == nullptr) return "(not shown)";
        if (!child.empty()) {
            eng::Transform* found = obj->transform().FindChild(child);
            obj = found != nullptr ? &found->sceneObject() : nullptr;
        }
        eng::Text* text = obj != nullptr ? obj->GetComponent<eng::Text>() : nullptr;
        return text != nullptr ? text->text() : "(no text)";
    }
    // A tap on an on-screen object through the input layer, as a player (or the bot) taps it.
    void TapObject(const std::string& name) {
        eng::SceneObject* obj = eng::Find(name);
        ASSERT_NE(obj, nullptr) << name << " is not on screen";
        TapUi(*obj);
    }
};

}  // namespace onlinetest
