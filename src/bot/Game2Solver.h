#pragma once
// Repeat the fruit order: watches the fruits come onto the belt and remembers their kinds in
// the order they came, then presses the fruit buttons in that order once they are live; to
// lose, presses a kind other than the first.
#include <vector>

#include "bot/Solver.h"

namespace eng {
class SceneObject;
}

namespace bot {

class Game2Solver : public Solver {
public:
    void Step(Goal goal, BotInput& finger) override;

    const std::vector<int>& order() const { return order_; }

private:
    void Watch();

    std::vector<const eng::SceneObject*> seen_;  // parading fruits already noted
    std::vector<int> order_;
    size_t pressed_ = 0;
};

}  // namespace bot
