/*
 * Maps a scene's name to a factory for that scene's solver. MakeSolver and HasSolver both go
 * through Find, so they agree on which scenes can be played, and the table itself holds no solver.
 */
#include "bot/SolverTable.h"

#include "bot/Game0Solver.h"
#include "bot/Game1Solver.h"
#include "bot/Game2Solver.h"
#include "bot/Game3Solver.h"
#include "bot/Game4Solver.h"
#include "bot/Game5Solver.h"
#include "bot/Game6Solver.h"
#include "bot/Game7Solver.h"
#include "bot/Game8Solver.h"
#include "bot/Game9Solver.h"
#include "bot/Game10Solver.h"
#include "bot/Game11Solver.h"
#include "bot/Game12Solver.h"
#include "bot/Game13Solver.h"
#include "bot/Game14Solver.h"

namespace bot {
namespace {

struct Entry {
    // A plain function pointer, so a solver is constructed only when its scene is asked for.
    std::string_view scene;
    std::unique_ptr<Solver> (*make)();
};

// Gives each solver's constructor the one signature the table can store; the result converts to a
// pointer to the base.
template <typename T>
std::unique_ptr<Solver> Make() {
    return std::make_unique<T>();
}

const Entry kSolvers[] = {
    {"Game0", Make<Game0Solver>},
    {"Game1", Make<Game1Solver>},
    {"Game2", Make<Game2Solver>},
    {"Game3", Make<Game3Solver>},
    {"Game4", Make<Game4Solver>},
    {"Game5", Make<Game5Solver>},
    {"Game6", Make<Game6Solver>},
    {"Game7", Make<Game7Solver>},
    {"Game8", Make<Game8Solver>},
    {"Game9", Make<Game9Solver>},
    {"Game10", Make<Game10Solver>},
    {"Game11", Make<Game11Solver>},
    {"Game12", Make<Game12Solver>},
    {"Game13", Make<Game13Solver>},
    {"Game14", Make<Game14Solver>},
};

// Matches the whole name exactly, so "Game1" never finds "Game10".
const Entry* Find(std::string_view scene) {
    for (const Entry& e : kSolvers) {
        if (e.scene == scene) return &e;
    }
    return nullptr;
}

}  // namespace

// The caller owns the new solver; an unlisted scene gives null.
std::unique_ptr<Solver> MakeSolver(std::string_view scene) {
    const Entry* e = Find(scene);
    return e != nullptr ? e->make() : nullptr;
}

bool HasSolver(std::string_view scene) { return Find(scene) != nullptr; }

}  // namespace bot
