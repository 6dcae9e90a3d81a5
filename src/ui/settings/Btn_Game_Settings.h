#pragma once
// The settings and pause panel: it slides in on real time while game time stands still,
// switches music and effects (stored at once), and goes back, home or restarts the run.
// It sits on the panel's own object, which is inactive while the panel is closed; its
// child 0 is the sliding frame, whose children 0 and 1 are the effects and music switches
// (each switch's child 0 is its knob: the built position means on, the mirrored one off).
// The music row's icon, "Icon_Music", shows the music's state too (struck through when off).
#include "engine/Component.h"

namespace eng {
class Transform;
}
class PracticeMgr;

class Btn_Game_Settings : public eng::Component {
public:
    bool m_bScene = false;
    eng::Transform* m_tSound = nullptr;
    eng::Transform* m_tBGM = nullptr;
    bool m_bPaused = false;
    float m_fLocalPostionY = 0;

    static constexpr float kSlideSeconds = 1.0f;

    // 0: the effects switch; any other value: the music switch.
    void SetSound(int nSound);
    void SetBack();
    void SetSceneHome();
    void SetReStart();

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
    bool LeaveAllowed() const;
    static PracticeMgr* Practising();
};
