/*
 * Looks up the symbol at the window's current index and taps the key object named after it. No
 * progress is kept here: the window's own index moves the solver on.
 */
#include "bot/Game13Solver.h"

#include <string>

#include "bot/SceneReading.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "minigames/game13/Game13_Calculator_Window.h"

namespace bot {
namespace {

// The symbol after this one among the twelve: never the same key.
std::string_view OtherSymbol(std::string_view symbol) {
    const auto& all = Game13_Calculator_Window::kSymbolTexts;
    for (size_t i = 0; i < all.size(); ++i) {
        // The last symbol wraps round to the first; a symbol not in the table also gives the
        // first.
        if (all[i] == symbol) return all[(i + 1) % all.size()];
    }
    return all.front();
}

}  // namespace

void Game13Solver::Step(Goal goal, BotInput& finger) {
    if (!finger.ready()) return;
    const auto* window = eng::FindObjectOfType<Game13_Calculator_Window>();
    if (window == nullptr || window->Decided()) return;
    const auto next = static_cast<size_t>(window->m_iTextInd);
    // An index at the end means no symbol is left; a negative one turns huge in the cast and stops
    // here too.
    if (next >= window->m_tText.size()) return;
    std::string_view symbol = window->m_tText[next]->text();
    if (goal == Goal::Lose) symbol = OtherSymbol(symbol);
    eng::SceneObject* key = PressableNamed("Key_" + std::string(symbol));
    if (key != nullptr) finger.TapUi(*key);
}

}  // namespace bot
