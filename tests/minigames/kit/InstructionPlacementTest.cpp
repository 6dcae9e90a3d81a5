// The opening word never covers what the player must read while it shows: on the fast bands
// count-the-fruit's board opens and the window's grime can be rubbed within its second and a
// half, so the word sits clear of them at every band; the balancing figure's dial and pointer
// stay in view while the word shows.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "core/DataMgr.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "minigames/game00/Game0Scene.h"
#include "minigames/game06/Game6Scene.h"
#include "minigames/game10/Game10Scene.h"
#include "support/GameTest.h"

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

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

class InstructionPlacementTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game0", BuildGame0Scene);
        engine().scenes().Register("Game6", BuildGame6Scene);
        engine().scenes().Register("Game10", BuildGame10Scene);
        RegisterPlainScene("GameOver");
        StartServices();
    }
};

TEST_F(InstructionPlacementTest, TheWordStaysClearOfWhatMustBeReadAtEveryBand) {
    struct Case {
        const char* scene;
        const char* mustRead;
    };
    const Case cases[] = {{"Game0", "Board"}, {"Game0", "Target"}, {"Game6", "Glass"}, {"Game10", "Dial"}, {"Game10", "Needle"}};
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

}  // namespace
