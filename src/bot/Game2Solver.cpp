#include "bot/Game2Solver.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "bot/SceneReading.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "minigames/game02/Game2_Fruit.h"

namespace bot {
namespace {

constexpr std::string_view kFruitPrefix = "Fruit";

// The kind a parading fruit shows, from its name ("Fruit3"); -1 for anything else.
int KindOf(const eng::SceneObject& fruit) {
    const std::string& name = fruit.name();
    if (name.rfind(kFruitPrefix, 0) != 0) return -1;
    int kind = -1;
    std::from_chars(name.data() + kFruitPrefix.size(), name.data() + name.size(), kind);
    return kind;
}

}  // namespace

// A fruit enters at the right and rides left, so among the fruits not noted yet the left-most
// came first; fruits that have stopped share one place and keep the order they were made in.
void Game2Solver::Watch() {
    std::vector<const eng::SceneObject*> fresh;
    for (const Game2_Fruit* fruit : eng::FindObjectsOfType<Game2_Fruit>()) {
        const eng::SceneObject* obj = &fruit->sceneObject();
        if (std::find(seen_.begin(), seen_.end(), obj) == seen_.end()) fresh.push_back(obj);
    }
    std::stable_sort(fresh.begin(), fresh.end(), [](const eng::SceneObject* a, const eng::SceneObject* b) {
        return a->transform().position().x < b->transform().position().x;
    });
    for (const eng::SceneObject* obj : fresh) {
        seen_.push_back(obj);
        order_.push_back(KindOf(*obj));
    }
}

void Game2Solver::Step(Goal goal, BotInput& finger) {
    Watch();
    if (!finger.ready() || pressed_ >= order_.size()) return;
    eng::SceneObject* row = eng::Find("Btn_Fruit");
    if (row == nullptr || row->transform().childCount() == 0) return;
    const int kinds = row->transform().childCount();
    int kind = order_[pressed_];
    if (goal == Goal::Lose) kind = (kind + 1) % kinds;
    if (kind < 0 || kind >= kinds) return;
    eng::SceneObject& button = row->transform().GetChild(kind)->sceneObject();
    if (!Pressable(button)) return;
    finger.TapUi(button);
    pressed_ = goal == Goal::Lose ? order_.size() : pressed_ + 1;
}

}  // namespace bot
