#include "ui/gameover/GameOver_Smog.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Transform.h"
#include "ui/gameover/UI_GameOver_FadeInOut.h"

void GameOver_Smog::Start() {
    m_FadeInOut = GetComponent<UI_GameOver_FadeInOut>();
    StartRoutine(SetSmog());
}

eng::Routine GameOver_Smog::SetSmog() {
    eng::Transform& t = transform();
    if (m_FadeInOut != nullptr) m_FadeInOut->FadeOut(kCycleSeconds);
    eng::Tweens::LocalMoveY(t, t.localPosition().y + kRise, kCycleSeconds);
    co_await eng::WaitSeconds{kCycleSeconds};
    eng::Tweens::Kill(t);  // a rise that ends this same frame must not lift the next cycle's start
    t.SetLocalPosition({0, 0, 0});
    if (m_FadeInOut != nullptr) m_FadeInOut->SetColor();
    StartRoutine(SetSmog());
}
