#pragma once
// An engine with the game's long-lived services and a save folder of its own.
#include <string>
#include <string_view>

#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace testsupport {

class GameTest : public EngineTest {
protected:
    GameTest();
    ~GameTest() override;
    // Builds the core services in a first scene, as the program's first scene does.
    void StartCoreServices();
    // Builds every long-lived service (sound included) in a first scene.
    void StartServices();
    // Registers a scene holding only a canvas and its "Fade", as every scene has.
    void RegisterPlainScene(const std::string& name);
    // A tap on the centre of a UI object, through the input layer.
    void TapUi(eng::SceneObject& uiObject);
    std::string ActiveScene() const;
    // How often the clip of that name was started so far (the tests' audio is silent).
    static int ClipStarts(std::string_view clip);
    const TempFolder& dataFolder() const { return data_; }
    std::string SavePath() const { return (data_.path() / "File.json").string(); }

private:
    TempFolder data_;
};

}  // namespace testsupport
