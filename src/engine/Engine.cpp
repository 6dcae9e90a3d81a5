/*
 * Runs the game loop and owns the life of every scene object, from creation through its hooks to
 * the freeing of its memory. Objects are owned by objects_, while components_ is a flat list of
 * raw pointers that the per-frame passes walk. Creation inside a BuildScope is held back until the
 * outermost scope closes, and destruction is queued until late in the frame. Scene loads come
 * after that, when the passes are over. The free functions at the end forward to the one current
 * engine.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/internal/ImageLoaders.h"
#include "engine/internal/PixelBuffer.h"

namespace eng {
namespace {
Engine* g_current = nullptr;

// Parents come before their children, which is also the order in which the destruction hooks run.
void CollectTree(SceneObject* obj, std::vector<SceneObject*>& out) {
    out.push_back(obj);
    for (Transform* c : obj->transform().children()) CollectTree(&c->sceneObject(), out);
}
}  // namespace

Engine::Engine() : activeOwned_(std::make_unique<Scene>("Untitled")), active_(activeOwned_.get()) {
    assert(g_current == nullptr && "one engine at a time");
    g_current = this;
    Time::Reset();
    RegisterImageLoaders();
}

Engine::~Engine() {
    // Works on a copy, because DestroyNow takes each root out of the scene's own list.
    std::vector<Transform*> roots = active_->roots_;
    roots.insert(roots.end(), persistent_.roots_.begin(), persistent_.roots_.end());
    for (Transform* r : roots) DestroyNow(&r->sceneObject());
    // Hooks run above may have queued further objects.
    ProcessDestroys();
    Compact();
    // Objects go before the systems, so component destructors still find the systems alive;
    // g_current is cleared last for the same reason.
    objects_.clear();
    systems_.clear();
    ReleaseKeptPixels();  // what the last scene load kept for the next goes back
    g_current = nullptr;
}

Engine& Engine::Current() {
    assert(g_current != nullptr && "no engine");
    return *g_current;
}

bool Engine::Exists() { return g_current != nullptr; }

// ---- frame loop -------------------------------------------------------------------------

void Engine::Frame(float unscaledDelta) {
    inFrame_ = true;
    Time::BeginFrame(unscaledDelta);
    ForEachSystem([&](EngineSystem& s) { s.BeginFrame(); });
    input_.BeginFrame();
    // Fixed steps come before RunStarts, so a new component gets its first FixedUpdate no earlier
    // than the frame after its Start.
    RunFixedSteps();
    RunStarts();
    RunUpdates();
    scheduler_.Tick();
    ForEachSystem([&](EngineSystem& s) { s.LateFrame(); });
    // Objects are freed only here, after the passes above have finished with their raw pointers,
    // and before a scene load can replace the scene.
    ProcessDestroys();
    Compact();
    resources_.PrepareStep(kPrepareStepLimit);
    ActivatePendingLoad();
    inFrame_ = false;
    if (!headless_) {
        ForEachSystem([&](EngineSystem& s) { s.Render(); });
    }
}

void Engine::RunFrames(int frames, float delta) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Frame(delta);
}

void Engine::RunSeconds(float seconds, float delta) {
    // Rounds up to whole frames, but the small allowance keeps float noise from adding one: a
    // quotient of 60.00001 gives 60 frames, 60.5 gives 61.
    RunFrames(static_cast<int>(std::ceil(seconds / delta - 1e-4)), delta);
}

void Engine::RunFixedSteps() {
    // Time left over carries into the next frame: with a step of 0.02, a frame of 0.05 runs two
    // steps and keeps 0.01. The tolerance below lets a step run when rounding leaves the sum a
    // hair short.
    fixedAccumulator_ += Time::deltaTime();
    const double step = Time::kFixedDeltaTime;
    while (fixedAccumulator_ >= step - 1e-7) {
        fixedAccumulator_ -= step;
        Time::inFixed_ = true;
        Time::fixedTime_ += step;
        // Indexed, with the size read each time, since a hook may add components and make the
        // vector reallocate.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i];
            if (c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
        }
        // Systems step after the hooks, so they see what FixedUpdate changed in the same step.
        ForEachSystem([&](EngineSystem& s) { s.FixedStep(Time::kFixedDeltaTime); });
        Time::inFixed_ = false;
    }
}

void Engine::RunStarts() {
    // The size is read anew each round, so a component added by another's Start is started in this
    // same pass.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    }
}

void Engine::RunUpdates() {
    const size_t count = components_.size();  // components added during Update wait a frame
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->isActiveAndEnabled()) c->Update();
    }
}

void Engine::SetApplicationPaused(bool paused) {
    // started_ is not checked, so a component can hear of a pause before its Start.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->isActiveAndEnabled()) c->OnApplicationPause(paused);
    }
}

// ---- creation ---------------------------------------------------------------------------

Engine::BuildScope::BuildScope() { ++Current().buildDepth_; }

Engine::BuildScope::~BuildScope() {
    Engine& e = Current();
    // Scopes nest, and only the outermost one brings the held-back objects to life.
    if (--e.buildDepth_ == 0) e.EndBuildScope();
}

void Engine::EndBuildScope() {
    while (!unborn_.empty()) {
        std::vector<SceneObject*> batch;
        // Swapping leaves unborn_ free to collect objects created by the hooks that Birth runs;
        // the loop goes on until none are left.
        batch.swap(unborn_);
        for (SceneObject* o : batch) {
            if (!o->dead_) Birth(o);
        }
    }
}

SceneObject* Engine::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<SceneObject>(std::move(name));
    SceneObject* obj = owned.get();
    objects_.push_back(std::move(owned));
    // A child takes its parent's scene and active state; an object without a parent becomes a root
    // of the active scene.
    if (parent != nullptr) {
        obj->scene_ = parent->sceneObject().scene_;
        obj->transform_.parent_ = parent;
        parent->children_.push_back(&obj->transform_);
        obj->activeInHierarchy_ = parent->sceneObject().activeInHierarchy_;
    } else {
        obj->scene_ = active_;
        active_->roots_.push_back(&obj->transform_);
    }
    if (buildDepth_ > 0)
        unborn_.push_back(obj);
    else
        obj->born_ = true;
    return obj;
}

SceneObject* Engine::Instantiate(const ObjectTemplate& tmpl, Transform* parent) {
    // Holds back Awake and OnEnable until the parent is set. Unless an outer scope is open, they
    // have run by the time the caller gets the root.
    BuildScope scope;
    SceneObject* root = tmpl ? tmpl() : nullptr;
    if (root != nullptr && parent != nullptr) root->transform().SetParent(parent, false);
    return root;
}

void Engine::Birth(SceneObject* obj) {
    obj->born_ = true;
    // The object still counts as born, so Activate will later run Awake for it.
    if (!obj->activeInHierarchy_) return;  // creation steps wait for the first activation
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        if (c->awoken_ || c->destroyed_) continue;
        // Set before the call, so that an activation from within Awake does not run Awake a second
        // time.
        c->awoken_ = true;
        c->Awake();
        // Checked after Awake, which may have disabled the component or deactivated its object.
        if (c->enabled_ && obj->activeInHierarchy_ && !c->destroyed_) c->OnEnable();
    }
}

void Engine::RegisterComponent(Component* c) { components_.push_back(c); }

void Engine::Activate(std::vector<SceneObject*>& changed) {
    for (SceneObject* o : changed) {
        // Unborn objects are left to Birth when their build scope ends. The active state is tested
        // again because an earlier hook in this loop may have switched the object off.
        if (!o->activeInHierarchy_ || o->dead_ || !o->born_) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->destroyed_) continue;
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            if (c->enabled_ && o->activeInHierarchy_) c->OnEnable();
        }
    }
}

void Engine::Deactivate(std::vector<SceneObject*>& changed) {
    for (SceneObject* o : changed) {
        if (o->dead_) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->destroyed_) continue;
            if (c->awoken_ && c->enabled_) c->OnDisable();
            // Routines stop for disabled components too, although those get no OnDisable.
            scheduler_.StopAll(*c);
        }
    }
}

// ---- destruction ------------------------------------------------------------------------

void Engine::Destroy(SceneObject* obj) {
    // Only the top object is queued but the whole tree is marked, so destroying a parent and then
    // its child queues one entry. The other order queues both, and the child is gone from the tree
    // by the time the parent's turn comes.
    if (obj == nullptr || obj->destroyPending_ || obj->dead_) return;
    std::vector<SceneObject*> tree;
    CollectTree(obj, tree);
    for (SceneObject* o : tree) o->destroyPending_ = true;
    destroyQueue_.push_back(obj);
}

void Engine::ProcessDestroys() {
    // Repeats until no hook has queued anything more. An entry that died in the meantime can still
    // be tested, since its memory stays until Compact.
    while (!destroyQueue_.empty()) {
        std::vector<SceneObject*> batch;
        batch.swap(destroyQueue_);
        for (SceneObject* o : batch) {
            if (!o->dead_) DestroyNow(o);
        }
    }
}

void Engine::DestroyNow(SceneObject* obj) {
    std::vector<SceneObject*> tree;
    CollectTree(obj, tree);
    for (SceneObject* o : tree) o->destroyPending_ = true;
    // The hooks run in full passes over the tree, OnDisable first and then OnDestroy, and
    // destroyed_ is set only afterwards. A hook can therefore still reach the other objects and
    // components of its tree.
    for (SceneObject* o : tree) {
        if (!o->activeInHierarchy_ || !o->born_) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->awoken_ && c->enabled_ && !c->destroyed_) c->OnDisable();
        }
    }
    for (SceneObject* o : tree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->awoken_ && !c->destroyed_) c->OnDestroy();
        }
    }
    for (SceneObject* o : tree) {
        for (auto& c : o->components_) {
            c->destroyed_ = true;
            scheduler_.Forget(*c);
        }
    }
    // The list must be fetched while parent_ is still set, because a child is listed with its
    // parent and a root with its scene.
    auto& siblings = obj->transform_.siblings();
    siblings.erase(std::find(siblings.begin(), siblings.end(), &obj->transform_));
    obj->transform_.parent_ = nullptr;
    for (SceneObject* o : tree) o->dead_ = true;
    needsCompact_ = true;
}

void Engine::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    // Components must be dropped first: the test reads each one, and erasing the objects frees
    // them.
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->dead_; });
}

// ---- scenes -----------------------------------------------------------------------------

void Engine::DontDestroyOnLoad(SceneObject* obj) {
    if (obj == nullptr) return;
    // The whole tree moves with its root, even when a child was passed. Loads destroy only the
    // roots of the active scene, so those in persistent_ survive.
    SceneObject* root = &obj->transform_.root()->sceneObject();
    if (root->scene_ == &persistent_) return;
    auto& roots = root->scene_->roots_;
    roots.erase(std::find(roots.begin(), roots.end(), &root->transform_));
    persistent_.roots_.push_back(&root->transform_);
    Adopt(root, &persistent_);
}

void Engine::Adopt(SceneObject* obj, Scene* scene) {
    obj->scene_ = scene;
    for (Transform* c : obj->transform_.children()) Adopt(&c->sceneObject(), scene);
}

void Engine::ActivatePendingLoad() {
    if (!pendingImmediateLoad_.empty()) {
        // The request is taken out before the load, so a load asked for while the new scene is
        // being built is kept for a later frame.
        std::string name = std::move(pendingImmediateLoad_);
        pendingImmediateLoad_.clear();
        LoadNow(name);
        return;
    }
    auto& pending = scenes_.pending_;
    // Loads activate in the order they were asked for, at most one per call; a front entry that is
    // not yet allowed holds up those behind it.
    if (pending.empty() || !pending.front()->allowSceneActivation) return;
    std::shared_ptr<AsyncOperation> op = pending.front();
    pending.erase(pending.begin());
    LoadNow(op->sceneName);
    op->progress = 1.0f;
    op->isDone = true;
}

void Engine::LoadNow(const std::string& name) {
    const SceneBuilder* builder = scenes_.Find(name);
    // An unknown name leaves the current scene untouched, as this test comes before anything is
    // destroyed.
    if (builder == nullptr) return;
    // The old scene's texels are decoded over by the new scene's art (engine/internal/PixelBuffer.h).
    PixelRecycling recycling;
    std::vector<Transform*> roots = active_->roots_;
    for (Transform* r : roots) DestroyNow(&r->sceneObject());
    ProcessDestroys();
    Compact();
    resources_.NoteSceneArt(active_->name());
    // Before the build, so of the old scene's art only what fits the budget stays decoded
    // beside the new one's (and the new one's, decoded ahead under the cover, is kept).
    resources_.ReleaseUnused(kLoadedArtBudgetBytes);
    // Must follow Compact, as the old objects point to the old scene, and precede the builder,
    // whose root objects join active_.
    activeOwned_ = std::make_unique<Scene>(name);
    active_ = activeOwned_.get();
    {
        // The scope closes before the systems are told, so they find the new scene's active
        // objects already awake.
        BuildScope scope;
        (*builder)();
    }
    resources_.DropPrepared();
    ForEachSystem([&](EngineSystem& s) { s.SceneLoaded(); });
}

SceneObject* Engine::Find(std::string_view name) const {
    // Goes through objects in order of creation, so the oldest active one wins among equal names.
    // One queued by Destroy is still found until it is really destroyed.
    for (const auto& o : objects_) {
        if (!o->dead_ && o->activeInHierarchy_ && o->name_ == name) return o.get();
    }
    return nullptr;
}

void Engine::VisitHierarchy(const std::function<void(SceneObject&)>& visit) const {
    // Visits parents before children, inactive objects included. The callback must not add, remove
    // or reparent objects, since the child lists are being iterated.
    std::function<void(Transform*)> walk = [&](Transform* t) {
        visit(t->sceneObject());
        for (Transform* c : t->children()) walk(c);
    };
    for (Transform* r : active_->roots_) walk(r);
    for (Transform* r : persistent_.roots_) walk(r);
}

// ---- free functions ---------------------------------------------------------------------

SceneObject* CreateObject(std::string name, Transform* parent) {
    return Engine::Current().CreateObject(std::move(name), parent);
}

SceneObject* Instantiate(const ObjectTemplate& tmpl, Transform* parent) {
    return Engine::Current().Instantiate(tmpl, parent);
}

SceneObject* Instantiate(const ObjectTemplate& tmpl, Vec3 position, const Quat& rotation, Transform* parent) {
    Engine::BuildScope scope;  // placed before its creation steps run
    // The inner call opens a scope of its own, but the depth only goes from 1 to 2 and back, so
    // nothing is born until this function returns.
    SceneObject* root = Engine::Current().Instantiate(tmpl, parent);
    if (root != nullptr) {
        root->transform().SetPosition(position);
        root->transform().SetRotation(rotation);
    }
    return root;
}

void Destroy(SceneObject* obj) { Engine::Current().Destroy(obj); }
void DontDestroyOnLoad(SceneObject* obj) { Engine::Current().DontDestroyOnLoad(obj); }
SceneObject* Find(std::string_view name) { return Engine::Current().Find(name); }

}  // namespace eng
