// Physics costs: one fixed step with 100 dynamic bodies tumbling into a pile (the whole
// exchange: transforms pushed, Box2D step, write-back, contacts delivered), the same pile
// once it sleeps, and the zero-length ray cast a touch makes among 100 colliders.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/internal/PhysicsWorld.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"

using namespace eng;

namespace {

constexpr int kBodies = 100;
// The 3 s correspond to a fixed step of 0.02 s (150 x 0.02); a different step length changes how
// long each drop lasts.
constexpr int kStepsPerDrop = 150;  // 3 s: falling, landing, settling

// Gives every crate a handler for its contacts, so delivering them to a component is part of the
// measured step.
class Counter : public Component {
public:
    int contacts = 0;

protected:
    void OnCollisionEnter2D(Collision2D&) override { ++contacts; }
};

// Needs a live Engine, so each benchmark declares one first. The pointers are plain and nothing
// here deletes the objects.
struct Pile {
    std::vector<SceneObject*> bodies;

    Pile() {
        SceneObject* ground = CreateObject("Ground");
        ground->AddComponent<BoxCollider2D>()->SetSize({14, 1});
        for (float x : {-7.0f, 7.0f}) {
            SceneObject* wall = CreateObject("Wall");
            wall->transform().SetPosition({x, 10, 0});
            wall->AddComponent<BoxCollider2D>()->SetSize({1, 20});
        }
        for (int i = 0; i < kBodies; ++i) {
            SceneObject* o = CreateObject("Crate");
            o->AddComponent<RigidBody2D>();
            o->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.8f});
            o->AddComponent<Counter>();
            bodies.push_back(o);
        }
        Drop();
    }
    void Drop() {
        for (int i = 0; i < kBodies; ++i) {
            // Ten crates to a row: i = 37 is column 7, row 3, so x = 3.0 and y = 5.6. The 1.2
            // spacing exceeds a crate's diagonal (0.8 x 1.414, about 1.13), so no two overlap at
            // any angle.
            bodies[i]->transform().SetPosition({-5.4f + 1.2f * (i % 10), 2 + 1.2f * (i / 10), 0});
            bodies[i]->transform().SetEulerAngles({0, 0, 7.0f * i});
            // Without this the speed of the previous fall would carry into the next one.
            bodies[i]->GetComponent<RigidBody2D>()->SetVelocity({0, 0});
        }
    }
};

void BM_PhysicsStep100Dynamic(benchmark::State& state) {
    Engine engine;
    Pile pile;
    PhysicsWorld& world = PhysicsWorld::Get();
    int step = 0;
    for (auto _ : state) {
        // Puts the crates back in the air before they can stay at rest, with the reset untimed.
        // The constructor made the first drop, so that one lasts 149 steps and later ones 150.
        if (++step % kStepsPerDrop == 0) {
            state.PauseTiming();
            pile.Drop();
            state.ResumeTiming();
        }
        world.FixedStep(Time::kFixedDeltaTime);
    }
}
BENCHMARK(BM_PhysicsStep100Dynamic)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStep100Asleep(benchmark::State& state) {
    Engine engine;
    Pile pile;
    PhysicsWorld& world = PhysicsWorld::Get();
    // Four times the length of a drop, untimed, so the pile has come to rest before measuring
    // starts.
    for (int i = 0; i < 600; ++i) world.FixedStep(Time::kFixedDeltaTime);
    for (auto _ : state) world.FixedStep(Time::kFixedDeltaTime);
}
BENCHMARK(BM_PhysicsStep100Asleep)->Unit(benchmark::kMicrosecond);

void BM_PointQuery100Colliders(benchmark::State& state) {
    Engine engine;
    Pile pile;
    // No step runs here, so the crates keep their starting grid. The point lies between the
    // columns at x = -0.6 and 0.6 and the rows at y = 4.4 and 5.6.
    for (auto _ : state) benchmark::DoNotOptimize(Physics2D::Raycast({0.3f, 5.1f}, {0, 0}, 0));
}
BENCHMARK(BM_PointQuery100Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
