#pragma once
// Count the fruit: a board of fruit is shown briefly under a tent; when the tent has closed
// the player taps how many of the target fruit were on it.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Random.h"

namespace eng {
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace eng
class Timer;

class Gamr0_Control : public eng::Component {
public:
    // Set in the scene.
    eng::SceneObject* m_gFruitBtn = nullptr;
    eng::SceneObject* m_gFruitPicture = nullptr;
    eng::SceneObject* m_lTent = nullptr;
    std::vector<std::shared_ptr<eng::Sprite>> m_sFruit;
    eng::Image* m_lFruit = nullptr;
    Timer* m_tTimer = nullptr;

    // Set at run time.
    std::vector<int> m_lPictureChildImage;
    std::vector<eng::Text*> lBtnTextChild;
    int m_nFruitCount = 0;
    int m_iFruitPicture = 0;
    bool m_bGameEnd = false;

    static constexpr int kAnswerButtons = 6;
    static constexpr int kHighestAnswer = 16;
    static constexpr float kTentSeconds = 1.0f;  // each way

    void SetFruitCount(int iChildIndex);
    void SetTimer(bool bTime);
    void TimerGameOver();
    void GameBalance();
    // The tent's timing unit by stage band; hard plays the fastest.
    static float TentTime(int stage, bool hard);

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
    void OnDestroy() override;

private:
    void InitPicture();
    void InitButton();
    void Init();
    eng::Routine SetTentScale(float fTime);
};
