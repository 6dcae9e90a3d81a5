#pragma once
// One row of the store: mini-game m_iGameIndex at m_nPrice coins. A purchased row shows the
// mini-game's level and its clears towards the next level; an unpurchased one its price.
// Children by index: 0 picture, 1 title, 2 level label, 3 level slider (whose child 3 is the
// clear count), 4 price and buy part, 5 the run records (clear rate and quickest clear),
// shown beside the level once purchased. A price tapped without enough coins says how many
// are missing in place of the description; a purchase pops an "UNLOCKED!" badge on the row.
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
class Sprite;
class Text;
}  // namespace eng

class Btn_BuyGame : public eng::Component {
public:
    eng::SceneObject* m_gPanelBuy = nullptr;
    int m_nPrice = 0;
    int m_iGameIndex = 0;
    int m_nGameLevel = 1;
    int m_nGameLevelCount = 0;
    // The mini-game's name, repeated in the purchase confirmation.
    std::string m_sGameName;
    // What it is, for the confirmation (the row's description).
    std::string m_sGameBlurb;
    eng::Text* m_tBlurb = nullptr;            // the description in the buy part (set by the store)
    eng::Text* m_tShort = nullptr;            // in its place: the coins still missing (set by the store)
    eng::SceneObject* m_gUnlocked = nullptr;  // the badge a purchase pops (set by the store)

    // How long the missing coins show, and the badge, in real seconds.
    static constexpr float kShortSeconds = 2.5f;
    static constexpr float kUnlockedSeconds = 1.6f;

    // Clears needed to leave a level, per level (the save's progression rule).
    static constexpr int kClearsPerLevel = 3;
    static constexpr int kRecordsChild = 5;

    void OnBtnGameBuy();
    void InitBuy();
    // After a purchase: the badge pops on the row.
    void Celebrate();
    // The row's picture, for the confirmation.
    std::shared_ptr<eng::Sprite> Picture() const;

protected:
    void Start() override;

private:
    eng::SceneObject& Child(int index) const;
    void ShowLevel();
    void ShowRecords();
    void ShowShort(int missing);
};
