// The order in which the engine calls component hooks: what every scene builder and every
// mini-game controller relies on.
#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace eng;

namespace {

// Every Recorder appends to this one list, so hooks of different components land in the order the
// engine called them. It outlives the single test.
std::vector<std::string> g_events;

class Recorder : public Component {
public:
    explicit Recorder(std::string id) : id_(std::move(id)) {}
    // Runs after "Start" has been noted, so hooks that the callback sets off appear behind that
    // entry.
    std::function<void()> onStart;
    std::function<void()> onUpdate;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart();
    }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // The id names the component, not its object: id "b1" in Awake gives "b1.Awake".
    void Note(const char* hook) { g_events.push_back(id_ + "." + hook); }
    std::string id_;
};

class LifecycleTest : public testsupport::EngineTest {
protected:
    // Entries noted after an earlier test's last Take() would otherwise show up in this test's
    // first one.
    LifecycleTest() { g_events.clear(); }
    // Hands over the list and leaves it empty, so each check covers just the hooks since the
    // previous Take().
    std::vector<std::string> Take() { return std::exchange(g_events, {}); }
};

using Events = std::vector<std::string>;

TEST_F(LifecycleTest, SceneLoadRunsEveryCreationStepBeforeAnyFirstFrameStep) {
    LoadScene("Two", [] {
        CreateObject("A")->AddComponent<Recorder>("a");
        SceneObject* b = CreateObject("B");
        b->AddComponent<Recorder>("b1");
        b->AddComponent<Recorder>("b2");
    });
    // Awake and OnEnable come as a pair for one component before the next component wakes, in
    // creation order. No Start is due until a frame runs.
    EXPECT_EQ(Take(), (Events{"a.Awake", "a.OnEnable", "b1.Awake", "b1.OnEnable", "b2.Awake", "b2.OnEnable"}));
    Frames(1);
    // The whole Start pass comes before the first Update, so an Update may rely on what another
    // component set up in Start.
    EXPECT_EQ(Take(), (Events{"a.Start", "b1.Start", "b2.Start", "a.Update", "b1.Update", "b2.Update"}));
    Frames(1);
    EXPECT_EQ(Take(), (Events{"a.Update", "b1.Update", "b2.Update"}));
}

TEST_F(LifecycleTest, ActivationAndEnablingTable) {
    struct Case {
        const char* name;
        std::function<void(SceneObject*, Recorder*)> act;  // between frame 1 and frame 2
        Events frame2;
    };
    const std::vector<Case> cases = {
        {"inactive object wakes on activation, starts that frame's update",
         [](SceneObject* o, Recorder*) { o->SetActive(true); },
         {"r.Awake", "r.OnEnable", "r.Start", "r.Update"}},
        {"disabled component does not update",
         [](SceneObject* o, Recorder* r) {
             o->SetActive(true);
             // Activation has already woken and enabled the component by now, hence OnDisable in
             // the list. Disabled before the frame, it gets neither Start nor Update.
             r->SetEnabled(false);
         },
         {"r.Awake", "r.OnEnable", "r.OnDisable"}},
        {"staying inactive does nothing", [](SceneObject*, Recorder*) {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* obj = nullptr;
        Recorder* rec = nullptr;
        LoadScene("Lazy", [&] {
            obj = CreateObject("O");
            rec = obj->AddComponent<Recorder>("r");
            // Switched off inside the builder, the component has not woken yet although it was
            // added to an active object. Its Awake shows up only when the object is activated
            // later.
            obj->SetActive(false);
        });
        Take();  // the previous case's object going away
        Frames(1);
        EXPECT_EQ(Take(), Events{});
        c.act(obj, rec);
        Frames(1);
        EXPECT_EQ(Take(), c.frame2);
    }
}

TEST_F(LifecycleTest, ObjectActivatedDuringUpdateStartsOnItsNextFrame) {
    SceneObject* late = nullptr;
    LoadScene("S", [&] {
        late = CreateObject("Late");
        late->AddComponent<Recorder>("late");
        late->SetActive(false);
        auto* trigger = CreateObject("Trigger")->AddComponent<Recorder>("t");
        // Start callbacks run inside the frame's Start pass, so this activates the object while
        // that pass is under way.
        trigger->onStart = [&] { late->SetActive(true); };
    });
    Take();
    Frames(1);
    // Waking is immediate, in the middle of the trigger's Start, but the woken component gets
    // neither Start nor Update in this frame.
    EXPECT_EQ(Take(), (Events{"t.Start", "late.Awake", "late.OnEnable", "t.Update"}));
    Frames(1);
    // Late was created before Trigger, so its Update comes first even though it woke later.
    EXPECT_EQ(Take(), (Events{"late.Start", "late.Update", "t.Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndOnDestroyRunsOnceWithNoHooksAfter) {
    SceneObject* obj = nullptr;
    Recorder* rec = nullptr;
    LoadScene("S", [&] {
        obj = CreateObject("Doomed");
        rec = obj->AddComponent<Recorder>("d");
        CreateObject("Child", &obj->transform())->AddComponent<Recorder>("c");
    });
    Frames(1);
    Take();
    // Taken while the component is alive. After the destruction rec must not be used, and the Ref
    // is what tells that the component is gone.
    Ref<Recorder> ref(rec);
    rec->onUpdate = [&] {
        Destroy(obj);
        Destroy(obj);  // twice in one frame is still one destruction
    };
    Frames(1);
    // The child still gets its Update after the parent asked for destruction. At the end of the
    // frame OnDisable runs through the whole tree, parent first, and only then OnDestroy.
    EXPECT_EQ(Take(), (Events{"d.Update", "c.Update", "d.OnDisable", "c.OnDisable", "d.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(Find("Doomed"), nullptr);
    Frames(2);
    EXPECT_EQ(Take(), Events{});
}

TEST_F(LifecycleTest, SurvivorsKeepRunningAcrossASceneLoad) {
    // Registered before the switch because the later load finds its builder by name.
    engine().scenes().Register("Next", [] { CreateObject("Fresh")->AddComponent<Recorder>("n"); });
    LoadScene("First", [] {
        SceneObject* service = CreateObject("Service");
        service->AddComponent<Recorder>("svc");
        DontDestroyOnLoad(service);
        CreateObject("Local")->AddComponent<Recorder>("local");
    });
    Frames(1);
    Take();
    // Called between frames, this load swaps the scenes before it returns: the next check sees the
    // hooks without a Frames() call.
    SceneManager::LoadScene("Next");
    // The old scene's object is disabled and destroyed before the new one wakes. The kept service
    // has no entry at all.
    EXPECT_EQ(Take(), (Events{"local.OnDisable", "local.OnDestroy", "n.Awake", "n.OnEnable"}));
    EXPECT_NE(Find("Service"), nullptr);
    EXPECT_EQ(Find("Local"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Next");
    Frames(1);
    // The service goes on with Update and gets no second Start. It comes before the new object in
    // the Update order.
    EXPECT_EQ(Take(), (Events{"n.Start", "svc.Update", "n.Update"}));
}

TEST_F(LifecycleTest, FindSeesOnlyActiveObjectsAndFindObjectOfTypeFindsLiveComponents) {
    LoadScene("S", [] {
        CreateObject("Shown");
        CreateObject("Hidden")->SetActive(false);
        CreateObject("Holder")->AddComponent<Recorder>("h");
    });
    EXPECT_NE(Find("Shown"), nullptr);
    EXPECT_EQ(Find("Hidden"), nullptr);
    Recorder* r = FindObjectOfType<Recorder>();
    ASSERT_NE(r, nullptr);
    // The component itself stays enabled; its object being inactive is enough to hide it from the
    // type search.
    r->sceneObject().SetActive(false);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
}

}  // namespace
