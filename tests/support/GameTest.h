#pragma once
// An engine with the game's long-lived services and a save folder of its own.
#include <string>

#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace testsupport {

class GameTest : public EngineTest {
protected:
    GameTest();
    ~GameTest() override;
    // Builds the core services in a first scene, as the program's first scene does.
    void StartCoreServices();
    const TempFolder& dataFolder() const { return data_; }
    std::string SavePath() const { return (data_.path() / "File.json").string(); }

private:
    TempFolder data_;
};

}  // namespace testsupport
