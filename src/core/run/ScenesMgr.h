#pragma once
// The stage rotation and every scene change: the shuffled pass of purchased mini-games, the
// single outcome entry point of every mini-game (GameOver), and the fade-covered loads.
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "engine/Random.h"
#include "engine/scene/Routine.h"

class FadeInOut;

class ScenesMgr : public Singleton<ScenesMgr> {
public:
    std::vector<int> m_lSceneMix;
    int m_nMiniGameCount = 0;
    bool m_bSceneChanging = false;
    eng::Ref<eng::SceneObject> m_gFadel;
    eng::Ref<FadeInOut> m_Fadel;
    // A session override of the rotation (the command line's --only): when not empty, every
    // pass is built from these mini-games instead of the purchased ones. The save is untouched.
    std::vector<int> m_lSessionGames;
    // Called as each stage is decided, before its outcome stamp shows (by GameOver, or by a
    // stage that shows its outcome before reporting it): the last moment the stage stands
    // undecided (the screenshots take their stage pictures then, if still due).
    std::function<void()> m_onDeciding;

    static constexpr float kCoverFadeSeconds = 0.5f;
    static constexpr float kCoverHoldSeconds = 0.6f;  // the cover fade plus 0.1 s fully covered
    static constexpr float kRevealFadeSeconds = 0.5f;

    void SetGameInit();
    void GameStart();
    int SetMiniGameChange();
    void MiniGameSceneChange();
    void SceneChange(const std::string& scene);
    void GameOver(bool bDie, int nGameScore);
    void GameReStart();

    void SceneFadeOut();
    eng::Routine SceneFade(std::string scene);
    eng::Routine LoadScene(std::string scene);

    // Fisher–Yates from the back with a fresh general-purpose generator per call.
    template <typename T>
    static void ListMix(std::vector<T>& lInputList) {
        eng::Rng rng;
        int n = static_cast<int>(lInputList.size());
        while (n > 1) {
            int k = rng.Next(n);
            T value = lInputList[k];
            --n;
            lInputList[k] = lInputList[n];
            lInputList[n] = value;
        }
    }

    static std::string MiniGameSceneName(int index) { return "Game" + std::to_string(index); }
    // What shows a stage's outcome the moment it is decided (the kit's stamp): the kit sets it,
    // since the run core below it knows nothing of how a stage looks.
    using OutcomeDisplay = void (*)(bool bDie);
    static void SetOutcomeDisplay(OutcomeDisplay display) { s_outcomeDisplay = display; }
    // From the start of a scene change until the next scene is current: menus and pause panels
    // stay shut, since one opened under the fade would stop the change with time frozen.
    bool TransitionRunning() const { return m_nTransitions > 0; }
    // Whether the current scene is in view: false from the moment a scene change covers it
    // until the next scene's reveal has cleared. What acts on the scene as a player would
    // waits for it (the autoplayer, the practice start). The fade's image does not tell:
    // a scene entered through a change is built under its fade, already opaque.
    bool SceneShown() const { return !m_bCovered; }
    // The reveal of the scene that is current has cleared (FadeInOut, at the end of its
    // fade-out): the scene is in view and the change's guard is lifted.
    void Revealed();

protected:
    void Awake() override;

private:
    void StartFade(const std::string& scene);
    void SeedTodaysStage(const std::string& scene);
    std::set<int> m_warnedMissing;  // mini-games bought but not in this build: warned once each
    int m_nTransitions = 0;
    bool m_bCovered = false;
    static inline OutcomeDisplay s_outcomeDisplay = nullptr;
};
