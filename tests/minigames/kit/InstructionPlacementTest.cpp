// The opening word never covers what the player must read while it shows: on the fast bands
// count-the-fruit's board opens and the window's grime can be rubbed within its second and a
// half, so the word sits clear of them at every band; the balancing figure's dial and pointer
// stay in view while the word shows; the climbing game's word covers no step or foothold.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "core/run/DataMgr.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/SceneKit.h"
#include "minigames/game00/Game0Scene.h"
#include "minigames/game06/Game6Scene.h"
#include "minigames/game10/Game10Scene.h"
#include "minigames/game14/Game14Scene.h"
#include "minigames/game14/Game14_Mgr.h"
#include "minigames/game14/Game14_Monster.h"
#include "support/GameTest.h"
#include "ui/settings/StageSettings.h"

using namespace eng;

namespace {

struct Box {
    float left, bottom, right, top;
};

// The screen rectangle a UI object covers, whatever its rotation.
Box ScreenBox(SceneObject& obj) {
    const ScreenQuad q = RectTransform::Of(obj).screenQuad();
    const Vec2 corners[] = {q.origin, q.origin + q.axisU, q.origin + q.axisV, q.origin + q.axisU + q.axisV};
    Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vec2& c : corners) {
        b = {std::min(b.left, c.x), std::min(b.bottom, c.y), std::max(b.right, c.x), std::max(b.top, c.y)};
    }
    return b;
}

// The screen rectangle a world sprite covers, as the main camera shows it.
Box ScreenBox(const SpriteRenderer& sprite) {
    const Rect r = sprite.bounds();
    const Camera& camera = *Camera::main();
    const Vec3 low = camera.WorldToScreenPoint({r.x, r.y, 0});
    const Vec3 high = camera.WorldToScreenPoint({r.x + r.width, r.y + r.height, 0});
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x), std::max(low.y, high.y)};
}

bool OnAStep(const SpriteRenderer& sprite) {
    for (const Transform* t = &sprite.transform(); t != nullptr; t = t->parent()) {
        if (t->sceneObject().GetComponent<Game14_Monster>() != nullptr) return true;
    }
    return false;
}

// Half the height of the opening word's capital letters (150 px type), about its box's middle.
constexpr float kLetterHalfHeight = 60;

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

class InstructionPlacementTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game0", BuildGame0Scene);
        engine().scenes().Register("Game6", BuildGame6Scene);
        engine().scenes().Register("Game10", BuildGame10Scene);
        engine().scenes().Register("Game14", WithStageSettings(BuildGame14Scene));
        RegisterPlainScene("GameOver");
        StartServices();
    }
};

TEST_F(InstructionPlacementTest, TheWordStaysClearOfWhatMustBeReadAtEveryBand) {
    struct Case {
        const char* scene;
        const char* mustRead;
    };
    const Case cases[] = {
        {"Game0", "Board"}, {"Game0", "Target"}, {"Game6", "Glass"}, {"Game10", "Dial"}, {"Game10", "Needle"}};
    const struct {
        int stage;
        bool hard;
    } bands[] = {{1, false}, {10, false}, {20, false}, {30, false}, {1, true}};
    for (const Case& c : cases) {
        for (const auto& band : bands) {
            DataMgr::Instance()->m_nStage = band.stage;
            DataMgr::Instance()->m_bDifficulty = band.hard;
            SceneManager::LoadScene(c.scene);
            Seconds(0.5f);  // the word has popped up to its full size
            SceneObject* word = Find("Instruction");
            SceneObject* read = Find(c.mustRead);
            ASSERT_NE(word, nullptr) << c.scene;
            ASSERT_NE(read, nullptr) << c.mustRead;
            EXPECT_FALSE(Overlap(ScreenBox(*word), ScreenBox(*read)))
                << c.scene << ": the word covers " << c.mustRead << " at stage " << band.stage
                << (band.hard ? " hard" : "");
        }
    }
}

// The climbing word sits in the sky between two steps while the stage opens (its letters, the
// middle of its box, clear of every step), and the first press retires it before the camera
// climbs a step under it.
TEST_F(InstructionPlacementTest, TheClimbingWordCoversNoStepAndLeavesAtTheFirstPress) {
    SceneManager::LoadScene("Game14");
    Seconds(0.5f);
    SceneObject* word = Find("Instruction");
    ASSERT_NE(word, nullptr);
    const Box box = ScreenBox(*word);
    const float middle = (box.bottom + box.top) / 2;
    const Box letters{box.left, middle - kLetterHalfHeight, box.right, middle + kLetterHalfHeight};
    int steps = 0;
    for (SpriteRenderer* sprite : FindObjectsOfType<SpriteRenderer>()) {
        if (!OnAStep(*sprite) || !sprite->isActiveAndEnabled()) continue;
        ++steps;
        EXPECT_FALSE(Overlap(letters, ScreenBox(*sprite))) << "the word covers " << sprite->sceneObject().name();
    }
    EXPECT_GT(steps, 4);

    auto* mgr = FindObjectOfType<Game14_Mgr>();
    const int next = mgr->m_gMonsterList[1]->GetComponent<Game14_Monster>()->m_BtnIndex;
    TapUi(mgr->m_gBtn_Jump->transform().GetChild(next)->sceneObject());
    ASSERT_EQ(mgr->m_nPlayerJumpCount, 1);
    Seconds(0.2f);
    EXPECT_FALSE(word->activeSelf()) << "the word still holds while the camera climbs";
}

// A hold is acted out as holding: the hand stays pressed for most of its loop, while a tap's
// hand is pressed all the way only for moments.
TEST(GestureHandTest, AHoldStaysPressedAndATapDoesNot) {
    Engine engine;
    engine.SetHeadless(true);
    for (const auto gesture : {scenekit::Gesture::Hold, scenekit::Gesture::Tap}) {
        Image* hand = nullptr;
        engine.scenes().Register("Hand", [&hand, gesture] {
            hand = scenekit::CreateGestureHand(scenekit::CreateCanvas(), gesture, {0, 0}, false);
        });
        SceneManager::LoadScene("Hand");
        engine.RunFrames(1);
        ASSERT_NE(hand, nullptr);
        int pressed = 0;
        constexpr int kSamples = 240;  // four seconds
        for (int i = 0; i < kSamples; ++i) {
            engine.RunFrames(1);
            pressed += hand->transform().localScale().x < 0.81f;  // pressed all the way
        }
        if (gesture == scenekit::Gesture::Hold) {
            EXPECT_GT(pressed, kSamples * 7 / 10) << "held";
        } else {
            EXPECT_LT(pressed, kSamples * 3 / 10) << "tapped";
        }
    }
}

}  // namespace
