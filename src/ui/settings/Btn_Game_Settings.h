#pragma once
// The settings and pause panel: it slides in on real time while game time stands still,
// switches music and effects (stored at once), and goes back, home or restarts the run.
// It sits on the panel's own object, which is inactive while the panel is closed; its
// child 0 is the sliding frame, whose children 0 and 1 are the effects and music switches
// (each switch's child 0 is its knob: the built position means on, the mirrored one off).
// The music row's icon, "Icon_Music", shows the music's state too (struck through when off).
// RESTART in a run asks first (the run's stage and score would go with one tap); in practice,
// where nothing is lost, it plays the try again at once.
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Graphic;
class SceneObject;
class Transform;
}  // namespace eng
class PracticeMgr;

class Btn_Game_Settings : public eng::Component {
public:
    bool m_bScene = false;
    eng::Transform* m_tSound = nullptr;
    eng::Transform* m_tBGM = nullptr;
    bool m_bPaused = false;
    float m_fLocalPostionY = 0;
    // The panel's parts that stopped taking taps while it closes.
    std::vector<eng::Graphic*> m_lLetThrough;
    eng::SceneObject* m_gRestartAsk = nullptr;  // the confirmation card (set by the panel's builder)

    static constexpr float kSlideSeconds = 1.0f;
    // Closing: the game runs again meanwhile, so the frame gets out of the way quickly.
    static constexpr float kCloseSeconds = 0.3f;

    // 0: the effects switch; any other value: the music switch.
    void SetSound(int nSound);
    void SetBack();
    void SetSceneHome();
    void SetReStart();
    // The RESTART button: the confirmation in a run, the restart itself in practice.
    void AskReStart();
    void CancelReStart();

    bool closing() const { return m_bScene; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    eng::Transform& Frame() const;
    static void Mirror(eng::Transform& knob);
    void ShowMusicIcon(bool musicOff) const;
    void CatchTaps(bool on);
    void LetTapsThrough(eng::Transform& t);
    bool LeaveAllowed() const;
    static PracticeMgr* Practising();
};
