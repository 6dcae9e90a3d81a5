#pragma once
// Scenes by name in one explicit table (name → builder). A load runs "in the background":
// it is ready at once but activates only in the end-of-frame phase of a frame in which its
// activation is allowed; then the old scene's objects (all but the survivors) are destroyed,
// the new scene is built and its creation steps run, and the load reports done.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

using SceneBuilder = std::function<void()>;

struct AsyncOperation {
    std::string sceneName;
    bool allowSceneActivation = true;
    bool isDone = false;
    float progress = 0.9f;  // loaded, waiting for activation; 1 when done
};

class Scene;

class SceneManager {
public:
    void Register(std::string name, SceneBuilder builder);
    bool Has(std::string_view name) const;
    std::vector<std::string> Names() const;

    // Null (and one error line) when the name is not in the table; the current scene goes on.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Outside a frame: replaces the current scene at once. Inside a frame: at its end.
    static bool LoadScene(std::string_view name);
    // Decodes ahead, a little each frame until the next scene load, the art the scene used
    // when it was last shown in this process, so that its load finds the art decoded (the
    // game calls it as its cover starts to fade in). For a scene not shown yet, the sprites
    // baked below art/<artFolder>: a scene's own art folder. What is not fetched by the
    // load is decoded in it, as before.
    static void Prepare(std::string_view name, std::string_view artFolder = {});
    static const Scene& GetActiveScene();

private:
    friend class Engine;
    const SceneBuilder* Find(std::string_view name) const;
    std::vector<std::pair<std::string, SceneBuilder>> table_;
    std::vector<std::shared_ptr<AsyncOperation>> pending_;
};

}  // namespace eng
