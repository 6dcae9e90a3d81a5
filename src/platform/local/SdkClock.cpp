/*
 * Runs delayed and per-frame callbacks as routines on a component of a persistent scene object;
 * the destructor stops them and destroys that object.
 */
#include "platform/local/SdkClock.h"

#include "engine/Engine.h"
#include "engine/scene/Component.h"

namespace platform {

class SdkClockRunner : public eng::Component {
public:
    // The callback is taken by value because the routine outlives the call that starts it, and so
    // needs its own copy.
    static eng::Routine Delayed(float seconds, std::function<void()> fn) {
        co_await eng::WaitRealSeconds{seconds};
        fn();
    }
    static eng::Routine EveryFrame(std::function<void()> fn) {
        for (;;) {
            co_await eng::NextFrame{};
            fn();
        }
    }
};

SdkClock::SdkClock(std::string objectName) {
    eng::SceneObject* obj = eng::CreateObject(std::move(objectName));
    eng::DontDestroyOnLoad(obj);
    runner_ = obj->AddComponent<SdkClockRunner>();
}

SdkClock::~SdkClock() {
    if (!eng::Engine::Exists()) return;
    if (SdkClockRunner* runner = runner_.get()) {
        runner->StopAllRoutines();
        eng::Destroy(&runner->sceneObject());
    }
}

void SdkClock::After(float realSeconds, std::function<void()> fn) {
    // Once the runner is gone the request is dropped silently and fn is never called.
    if (SdkClockRunner* runner = runner_.get())
        runner->StartRoutine(SdkClockRunner::Delayed(realSeconds, std::move(fn)));
}

void SdkClock::EveryFrame(std::function<void()> fn) {
    if (SdkClockRunner* runner = runner_.get()) runner->StartRoutine(SdkClockRunner::EveryFrame(std::move(fn)));
}

}  // namespace platform
