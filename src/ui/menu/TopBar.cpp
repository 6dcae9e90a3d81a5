/*
 * Lays out a strip along the canvas's top edge, with the coin counter at its left end and four
 * round buttons at its right. The UI_Main_Top_Menu component is added before the contents, because
 * PlaceCoins stores the money text in it and the buttons' listeners capture it. Taps go through
 * those listeners to the component, which opens the panels its caller has set.
 */
#include "ui/menu/TopBar.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "ui/menu/UI_Main_Top_Menu.h"
#include "ui/settings/UiKit.h"

namespace {
// A strip across the top of the screen, whatever its height; everything sits on its centre line.
constexpr float kBarHeight = 190;
// Counted from the top edge, since Corner anchors each item there.
constexpr float kCentreY = -100;
constexpr eng::Vec2 kCounterAt{255, kCentreY};
constexpr eng::Vec2 kCounterSize{340, 100};
constexpr eng::Vec2 kCoinAt{92, kCentreY};
constexpr float kCoinSize = 100;
constexpr int kMoneyFont = 60;
// Seven figures fit the pill at the full size; more shrink, down to ten figures at this.
constexpr int kLeastMoneyFont = 34;
constexpr float kButtonSize = 130;
constexpr float kButtonPitch = 150;
constexpr float kRightmostX = -95;

// Puts both anchors on one point of the bar's top edge: 0 is the left end, 1 the right. Callers
// set the anchored position afterwards, because it counts from the new anchors.
eng::RectTransform& Corner(eng::RectTransform& rect, float anchorX) {
    rect.SetAnchors({anchorX, 1}, {anchorX, 1});
    return rect;
}

void PlaceCoins(eng::Transform& bar, UI_Main_Top_Menu& menu) {
    eng::Image* counter = scenekit::CreateImage("Coins", bar, "UI/Coin/Counter", kCounterAt, kCounterSize);
    Corner(counter->rectTransform(), 0).SetAnchoredPosition(kCounterAt);
    counter->SetRaycastTarget(false);
    eng::Image* coin = scenekit::CreateImage("Coin", bar, "UI/Coin/Coin", kCoinAt, {kCoinSize, kCoinSize});
    Corner(coin->rectTransform(), 0).SetAnchoredPosition(kCoinAt);
    coin->SetRaycastTarget(false);
    // The "0" stands until the component's Awake writes the saved coin count.
    menu.m_tMoney = uikit::CreateCaption("Txt_Money", counter->transform(), "0", kMoneyFont, {25, 2}, {260, 90});
    menu.m_tMoney->SetSingleLine(true);
    menu.m_tMoney->SetShrinkToFit(kLeastMoneyFont);
}

eng::Button* PlaceButton(eng::Transform& bar, const char* name, const char* folder, const char* icon, int slot) {
    // Slots run leftwards from the right end: slot 0 is at -95, slot 3 at -95 - 3 * 150 = -545.
    const eng::Vec2 at{kRightmostX - slot * kButtonPitch, kCentreY};
    eng::Button* button = uikit::CreateIconButton(name, bar, folder, icon, at, kButtonSize);
    Corner(eng::RectTransform::Of(button->sceneObject()), 1).SetAnchoredPosition(at);
    return button;
}
}  // namespace

UI_Main_Top_Menu& CreateTopBar(eng::Transform& canvas) {
    eng::RectTransform& bar = scenekit::CreateUiObject("TopBar", canvas, {0, 0}, {0, kBarHeight});
    // Anchored to both top corners, the bar stretches with the canvas; its width of 0 is what it
    // adds to the canvas's own width.
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetAnchoredPosition({0, 0});
    UI_Main_Top_Menu* menu = bar.sceneObject().AddComponent<UI_Main_Top_Menu>();
    PlaceCoins(bar.transform(), *menu);
    PlaceButton(bar.transform(), "Btn_Records", "RoundSmall_Blue", "Records", 3)->onClick.AddListener([menu] {
        menu->ShowRecordsPanel(true);
    });
    PlaceButton(bar.transform(), "Btn_Store", "RoundSmall_Pink", "Store", 2)->onClick.AddListener([menu] {
        menu->ShowStorePanel(true);
    });
    PlaceButton(bar.transform(), "Btn_Leaderboard", "RoundSmall_Blue", "Leaderboard", 1)->onClick.AddListener([menu] {
        menu->ShowRankboard();
    });
    PlaceButton(bar.transform(), "Btn_Setting", "RoundSmall_Blue", "Settings", 0)->onClick.AddListener([menu] {
        menu->SetSetting();
    });
    return *menu;
}
