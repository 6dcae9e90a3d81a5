#pragma once
// One row of the store: mini-game m_iGameIndex at m_nPrice coins. A purchased row shows the
// mini-game's level and its clears towards the next level; an unpurchased one its price.
// Children by index: 0 picture, 1 title, 2 level label, 3 level slider (whose child 3 is the
// clear count), 4 price and buy part, 5 the run records (clear rate and quickest clear),
// shown beside the level once purchased.
#include <string>

#include "engine/Component.h"

namespace eng {
class SceneObject;
}

class Btn_BuyGame : public eng::Component {
public:
    eng::SceneObject* m_gPanelBuy = nullptr;
    int m_nPrice = 0;
    int m_iGameIndex = 0;
    int m_nGameLevel = 1;
    int m_nGameLevelCount = 0;
    // The mini-game's name, repeated in the purchase confirmation.
    std::string m_sGameName;

    // Clears needed to leave a level, per level (the save's progression rule).
    static constexpr int kClearsPerLevel = 3;
    static constexpr int kRecordsChild = 5;

    void OnBtnGameBuy();
    void InitBuy();

protected:
    void Start() override;

private:
    eng::SceneObject& Child(int index) const;
    void ShowLevel();
    void ShowRecords();
};
