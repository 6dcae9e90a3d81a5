#pragma once
// The main menu's top bar: the coin count and the store, records, settings and leaderboard
// buttons.
// Its settings button stays dead for the menu's first 1.5 s (while the menu fades in).
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

class UI_Main_Top_Menu : public eng::Component {
public:
    eng::Text* m_tMoney = nullptr;
    eng::SceneObject* m_gStore = nullptr;
    eng::SceneObject* m_gSettings = nullptr;
    eng::SceneObject* m_gRecords = nullptr;
    bool m_bFade = false;

    static constexpr float kFadeSeconds = 1.5f;

    // Opens (building it the first time: LazyPanel) or closes the store.
    void ShowStorePanel(bool bIsOnOff);
    // The records panel opens and closes as the store does.
    void ShowRecordsPanel(bool bIsOnOff);
    void SetSetting();
    void ShowRankboard();
    void SetFade();

protected:
    void Awake() override;

private:
    static void ShowPanel(eng::SceneObject* panel, bool on);
};
