#pragma once
// Count the fruit: a board of fruit is shown briefly under a tent; when the tent has closed
// the player taps how many of the target fruit were on it.
#include <memory>
#include <vector>

#include "engine/Random.h"
#include "engine/scene/Component.h"
#include "kit/DifficultyBand.h"
#include "kit/StageController.h"

namespace eng {
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace eng
class Timer;

class Game0_Control : public eng::Component, public StageController {
public:
    // Set in the scene.
    eng::SceneObject* m_gFruitBtn = nullptr;
    eng::SceneObject* m_gFruitPicture = nullptr;
    eng::SceneObject* m_lTent = nullptr;
    std::vector<std::shared_ptr<eng::Sprite>> m_sFruit;
    eng::Image* m_lFruit = nullptr;

    // Set at run time.
    std::vector<int> m_lPictureChildImage;
    std::vector<eng::Text*> lBtnTextChild;
    int m_nFruitCount = 0;
    int m_iFruitPicture = 0;

    static constexpr int kAnswerButtons = 6;
    static constexpr int kHighestAnswer = 16;
    static constexpr float kTentSeconds = 1.0f;  // each way
    // After a wrong answer the tent lifts this fast: the board shows before the cover fade.
    static constexpr float kRevealSeconds = 0.25f;
    // The tent's timing unit: how long the board shows, and the wait before it closes.
    static constexpr ByBand<float> kTentTime{1.5f, 1.3f, 1.0f, 0.7f};

    void SetFruitCount(int iChildIndex);
    void TimerGameOver() override;
    void GameBalance();
    // The button showing the answer, once the answers are dealt; else null.
    eng::SceneObject* AnswerButton(int answer) const;
    static float TentTime(int stage, bool hard) { return kTentTime.For(stage, hard); }

    template <typename T>
    static void ListMix(std::vector<T>& lInputList) {
        const int count = static_cast<int>(lInputList.size());
        for (int i = 0; i < count; ++i) {
            int a = eng::Random::Range(0, count);
            int b = eng::Random::Range(0, count);
            std::swap(lInputList[a], lInputList[b]);
        }
    }

protected:
    void Start() override;

private:
    void InitPicture();
    void InitButton();
    void Init();
    eng::Routine SetTentScale(float fTime);
    void ShowTrueCount();
};
