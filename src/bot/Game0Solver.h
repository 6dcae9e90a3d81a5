#pragma once
// Count the fruit: counts the board cells that show the target fruit's picture and, once the
// answers are live, taps the button showing that number (or, to lose, one showing another).
#include <memory>

#include "bot/Solver.h"

namespace eng {
class SceneObject;
class Sprite;
}  // namespace eng

namespace bot {

class Game0Solver : public Solver {
public:
    void Step(Goal goal, BotInput& finger) override;

    // How many cells of the board show the target fruit; -1 while the board is not readable.
    static int CountTargetFruit();
    // The live answer button whose number is (or, with `wrong`, is not) `count`.
    static eng::SceneObject* AnswerButton(int count, bool wrong);

private:
    bool answered_ = false;
};

}  // namespace bot
