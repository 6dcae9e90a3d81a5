#pragma once
// The solvers by mini-game scene name. A scene without an entry is left alone (its stage runs
// out and counts as lost).
#include <memory>
#include <string_view>

#include "bot/Solver.h"

namespace bot {

std::unique_ptr<Solver> MakeSolver(std::string_view scene);
bool HasSolver(std::string_view scene);

}  // namespace bot
