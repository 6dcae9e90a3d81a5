/*
 * Checks how touches and the mouse find the UI element below them and what a button makes of a
 * press. Tests build images and buttons on the fixture's canvas, send input at one point over them
 * or one beside them, then ask the event system or read click counters and tints. A hit goes to
 * the topmost element that takes raycasts, and a button clicks when both press and release are on
 * it. The last test counts loader calls to see when a button's state pictures are fetched.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "support/UiTest.h"

namespace {

using namespace eng;

class EventSystemTest : public testsupport::UiTest {
protected:
    const Vec2 centre = ScreenOf({0, 0});
    // 300 units to the right of the centre is outside both the 400 wide panels, which reach to
    // 200, and the 300 wide buttons, which reach to 150.
    const Vec2 beside = ScreenOf({300, 0});
};

TEST_F(EventSystemTest, PointerIsOverAnImageAndNotBesideIt) {
    Image* img = AddImage("Panel", canvas(), {0, 0}, {400, 200});
    // Finger 1 goes down first so that finger 0 is the latest touch, the one the call without an
    // argument follows.
    TouchDown(beside, 1);
    TouchDown(centre, 0);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(1));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(7));  // no such finger
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());    // the pointer follows the latest touch
    // No frame runs between the change and the question, so the answer follows the element's
    // present state and not the state at touch-down.
    img->SetRaycastTarget(false);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0));
    img->SetRaycastTarget(true);
    img->sceneObject().SetActive(false);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0));
}

TEST_F(EventSystemTest, MousePointerIsOverWithoutAButtonHeld) {
    AddImage("Panel", canvas(), {0, 0}, {400, 200});
    Input::InjectMouseMove(centre);
    // The injected move is asked about only after a frame has run with it.
    Frames(1);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    Input::InjectMouseMove(beside);
    Frames(1);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(EventSystemTest, TapOnAnInteractableButtonClicksOnce) {
    int clicks = 0;
    AddButton("Button", canvas(), {0, 0}, {300, 120}, &clicks);
    Tap(centre);
    // Further frames after the tap would reveal a click reported again.
    Frames(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, NonInteractableButtonTakesTheTapButDoesNotClick) {
    int clicks = 0;
    Button* b = AddButton("Button", canvas(), {0, 0}, {300, 120}, &clicks);
    b->SetInteractable(false);
    TouchDown(centre);
    // A disabled button still covers what lies below it, so a touch on it counts as being over the
    // UI.
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));
    TouchUp(centre);
    EXPECT_EQ(clicks, 0);
    b->SetInteractable(true);
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PressAndReleaseMustBothBeOnTheButton) {
    int clicks = 0;
    AddButton("Button", canvas(), {0, 0}, {300, 120}, &clicks);
    // The press lands on the button and the release beside it: no click.
    TouchDown(centre);
    TouchMove(beside);
    TouchUp(beside);
    // The reverse, pressed beside the button and released on it, gives no click either.
    TouchDown(beside);
    TouchMove(centre);
    TouchUp(centre);
    EXPECT_EQ(clicks, 0);
    TouchDown(centre);
    TouchMove(beside);
    TouchMove(centre);  // back over it before letting go
    TouchUp(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ClicksWorkWhileTheTimeScaleIsZero) {
    int clicks = 0;
    AddButton("Button", canvas(), {0, 0}, {300, 120}, &clicks);
    // Pausing the game must not stop its menus, so input handling may not depend on scaled time.
    Time::setTimeScale(0);
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TopMostElementTakesThePress) {
    int under = 0, over = 0, overlay = 0;
    AddButton("Under", canvas(), {0, 0}, {300, 120}, &under);
    AddButton("Over", canvas(), {0, 0}, {300, 120}, &over);  // the later sibling is on top
    Tap(centre);
    EXPECT_EQ(under, 0);
    EXPECT_EQ(over, 1);
    // A canvas with a higher sorting order is above, whatever the hierarchy says.
    auto* top = UiCanvas::Create("Overlay")->GetComponent<UiCanvas>();
    // First in the hierarchy would put this canvas at the bottom, so only the sorting order can
    // bring it to the top.
    top->transform().SetAsFirstSibling();
    top->SetSortingOrder(10);
    AddButton("Ad close", &top->transform(), {0, 0}, {100, 100}, &overlay);
    Tap(centre);
    // Still 1 from the first tap: the second one went to the overlay and was not passed on below
    // it.
    EXPECT_EQ(over, 1);
    EXPECT_EQ(overlay, 1);
}

TEST_F(EventSystemTest, LabelInsideAButtonPassesTheClickToIt) {
    int clicks = 0;
    Button* b = AddButton("Button", canvas(), {0, 0}, {300, 120}, &clicks);
    // The label covers the tapped point and lies on top of the button, so it is the element hit
    // first.
    auto* label = AddRect("Label", &b->transform(), {0, 0}, {280, 100}).sceneObject().AddComponent<Text>();
    label->SetText("OK");
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ButtonLooksPressedWhileHeldAndDisabledWhenNotInteractable) {
    int clicks = 0;
    Button* b = AddButton("Button", canvas(), {0, 0}, {300, 120}, &clicks);
    // The button is disabled from within its own click, so on release it must go straight to the
    // disabled look and not back to the normal one.
    b->onClick.AddListener([b] { b->SetInteractable(false); });  // a handler bound with its own argument
    const Button::Colors look = b->colors();
    Graphic* g = b->targetGraphic();
    EXPECT_EQ(g->tint(), look.normal);
    TouchDown(centre);
    EXPECT_EQ(g->tint(), look.pressed);
    TouchUp(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(g->tint(), look.disabled);
    // State colours go into the tint, a value apart from the colour that game code sets.
    EXPECT_EQ(g->color(), Color::White());  // the game's own colour is untouched
}

// Pictures named by path come when their state first shows, and once: a scene decodes only
// its buttons' normal pictures.
TEST_F(EventSystemTest, AButtonsStatePicturesLoadWhenTheStateFirstShows) {
    std::map<std::string, int> loads;
    // Stands in for the real sprite loading and counts the calls per path, so no picture files are
    // needed.
    Resources::SetLoader<Sprite>([&loads](const std::string& path) {
        ++loads[path];
        return Sprite::Create(std::make_shared<Texture>(4, 4));
    });
    int clicks = 0;
    Button* b = AddButton("Button", canvas(), {0, 0}, {300, 120}, &clicks);
    b->SetTransition(Button::Transition::SpriteSwap);
    b->SetPressedSpritePath("Button/Pressed");
    b->SetDisabledSpritePath("Button/Disabled");
    // The override sprite belongs to Image, while the button hands out its target as a Graphic.
    auto* image = dynamic_cast<Image*>(b->targetGraphic());
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(loads.empty()) << "nothing decoded while nothing shows";
    EXPECT_EQ(image->overrideSprite(), nullptr);

    // The second press shows the same picture again; the counter below must still be 1, so it was
    // not loaded anew.
    for (int press = 0; press < 2; ++press) {
        TouchDown(centre);
        EXPECT_NE(image->overrideSprite(), nullptr);
        TouchUp(centre);
        EXPECT_EQ(image->overrideSprite(), nullptr);
    }
    EXPECT_EQ(loads["Button/Pressed"], 1);
    // count() looks without adding an entry, which operator[] would do.
    EXPECT_EQ(loads.count("Button/Disabled"), 0u);
    b->SetInteractable(false);
    const std::shared_ptr<Sprite> disabled = image->overrideSprite();
    EXPECT_NE(disabled, nullptr);
    // The same pointer comes back, and the loader count stays at 1: the button and a direct Load
    // share one sprite.
    EXPECT_EQ(disabled, Resources::Load<Sprite>("Button/Disabled"));
    EXPECT_EQ(loads["Button/Disabled"], 1);
}

}  // namespace
