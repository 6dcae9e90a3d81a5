/*
 * Compares pictures on the board with the target's, then looks for an answer button by the number
 * it shows. The scene is read afresh on each step until a tap goes out, so a missing board or
 * buttons not yet pressable only delay the answer. After that tap answered_ ends the work for the
 * life of this solver.
 */
#include "bot/Game0Solver.h"

#include <charconv>
#include <string>

#include "bot/SceneReading.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace bot {
namespace {

std::shared_ptr<eng::Sprite> Picture(eng::SceneObject* obj) {
    auto* image = obj != nullptr ? obj->GetComponent<eng::Image>() : nullptr;
    return image != nullptr ? image->activeSprite() : nullptr;
}

// The number a button shows, or -1 while it shows none.
int Number(eng::Transform& button) {
    if (button.childCount() == 0) return -1;
    auto* label = button.GetChild(0)->sceneObject().GetComponent<eng::Text>();
    if (label == nullptr) return -1;
    const std::string& text = label->text();
    int n = -1;
    // The whole label must be a number: "12" gives 12, while "12a" and an empty label give -1.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return ec == std::errc() && end == text.data() + text.size() ? n : -1;
}

}  // namespace

int Game0Solver::CountTargetFruit() {
    auto target = Picture(eng::Find("TargetFruit"));
    eng::SceneObject* board = eng::Find("FruitPicture");
    if (target == nullptr || board == nullptr) return -1;
    int count = 0;
    for (eng::Transform* cell : board->transform().children()) {
        // Compares sprite pointers, not image contents; the target is non-null here, so cells
        // without a picture do not count.
        if (Picture(&cell->sceneObject()) == target) ++count;
    }
    return count;
}

eng::SceneObject* Game0Solver::AnswerButton(int count, bool wrong) {
    eng::SceneObject* row = eng::Find("FruitBtn");
    if (row == nullptr) return nullptr;
    for (eng::Transform* child : row->transform().children()) {
        const int shown = Number(*child);
        // For a count of 4, the right answer skips 3 and keeps 4; with wrong set, 4 is skipped and
        // 3 kept.
        if (shown < 0 || (shown == count) == wrong) continue;
        if (Pressable(child->sceneObject())) return &child->sceneObject();
    }
    return nullptr;
}

void Game0Solver::Step(Goal goal, BotInput& finger) {
    if (answered_ || !finger.ready()) return;
    const int count = CountTargetFruit();
    if (count < 0) return;
    if (eng::SceneObject* button = AnswerButton(count, goal == Goal::Lose)) {
        finger.TapUi(*button);
        answered_ = true;
    }
}

}  // namespace bot
