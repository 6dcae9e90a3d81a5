/*
 * Turns a scene name into a fresh solver: FindMiniGame gives the row, and the row's index picks a
 * factory function from a compile-time array. HasSolver asks the same table, so the two agree on
 * which scenes are played.
 */
#include "bot/SolverTable.h"

#include "bot/Game0Solver.h"
#include "bot/Game10Solver.h"
#include "bot/Game11Solver.h"
#include "bot/Game12Solver.h"
#include "bot/Game13Solver.h"
#include "bot/Game14Solver.h"
#include "bot/Game1Solver.h"
#include "bot/Game2Solver.h"
#include "bot/Game3Solver.h"
#include "bot/Game4Solver.h"
#include "bot/Game5Solver.h"
#include "bot/Game6Solver.h"
#include "bot/Game7Solver.h"
#include "bot/Game8Solver.h"
#include "bot/Game9Solver.h"
#include "core/MiniGameTable.h"

namespace bot {
namespace {

// Gives every solver type the same function signature, so the pointers fit in one array.
template <typename T>
std::unique_ptr<Solver> Make() {
    return std::make_unique<T>();
}

// The solvers, in the order of kMiniGames.
constexpr auto kSolvers =
    MiniGameColumn(Make<Game0Solver>, Make<Game1Solver>, Make<Game2Solver>, Make<Game3Solver>, Make<Game4Solver>,
                   Make<Game5Solver>, Make<Game6Solver>, Make<Game7Solver>, Make<Game8Solver>, Make<Game9Solver>,
                   Make<Game10Solver>, Make<Game11Solver>, Make<Game12Solver>, Make<Game13Solver>, Make<Game14Solver>);

}  // namespace

std::unique_ptr<Solver> MakeSolver(std::string_view scene) {
    const MiniGameRow* row = FindMiniGame(scene);
    // "Game10" has index 10 and calls Make<Game10Solver>. The index needs no bounds check:
    // MiniGameColumn demands one entry per row, and RowsInOrder ties each index to its position.
    return row != nullptr ? kSolvers[static_cast<size_t>(row->index)]() : nullptr;
}

bool HasSolver(std::string_view scene) { return FindMiniGame(scene) != nullptr; }

}  // namespace bot
