/*
 * Keeps a test's saves in a temporary folder and builds the game's services inside a first scene
 * on request. Taps on UI objects become screen positions for the input helpers of the base class.
 */
#include "support/GameTest.h"

#include "core/CoreServices.h"
#include "engine/audio/AudioSystem.h"
#include "engine/internal/NullAudioBackend.h"
#include "kit/SceneKit.h"
#include "platform/Storage.h"
#include "services/LongLivedServices.h"

namespace testsupport {

GameTest::GameTest() { platform::Storage::UseFolder(data_.path()); }

// Storage leaves the folder before the member data_ is destroyed; the base class shuts the engine
// down after that.
GameTest::~GameTest() { platform::Storage::UseFolder({}); }

void GameTest::StartCoreServices() {
    LoadScene("Boot", [] { CreateCoreServices(); });
}

void GameTest::StartServices() {
    LoadScene("Boot", [] {
        CreateLongLivedServices();
        scenekit::CreateFade(scenekit::CreateCanvas());
    });
}

void GameTest::RegisterPlainScene(const std::string& name) {
    engine().scenes().Register(name, [] { scenekit::CreateFade(scenekit::CreateCanvas()); });
}

void GameTest::TapUi(eng::SceneObject& uiObject) { Tap(scenekit::ScreenCenter(uiObject)); }

std::string GameTest::ActiveScene() const { return eng::SceneManager::GetActiveScene().name(); }

int GameTest::ClipStarts(std::string_view clip) {
    // Starts can be counted on the silent backend only; with another one the answer is 0.
    const auto* silent = dynamic_cast<const eng::NullAudioBackend*>(&eng::AudioSystem::Get().backend());
    return silent != nullptr ? silent->Started(clip) : 0;
}

}  // namespace testsupport
