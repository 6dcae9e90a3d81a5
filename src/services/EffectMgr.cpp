#include "services/EffectMgr.h"

#include "engine/Random.h"
#include "engine/scene/SceneObject.h"
#include "services/ObjectPoolMgr.h"

void EffectMgr::Environment::RandomDelay() { Delay = eng::Random::Range(DelayMinMax.x, DelayMinMax.y); }

void EffectMgr::Awake() {
    Expose("GameStart", &EffectMgr::GameStart);
    Invoke(&EffectMgr::GameStart, kStartDelay);
}

void EffectMgr::GameStart() {
    for (size_t i = 0; i < m_lEffectName.size(); ++i) {
        Environment& entry = m_lEffectName[i];
        entry.RandomDelay();
        StartRoutine(SetEnvironment(static_cast<int>(i), entry.Name, entry.Delay));
    }
}

// One routine per entry repeats its wait-and-release for the life of the scene.
eng::Routine EffectMgr::SetEnvironment(int index, std::string name, float delay) {
    for (;;) {
        co_await eng::WaitSeconds{delay};
        Release(name);
        Environment& entry = m_lEffectName[static_cast<size_t>(index)];
        entry.RandomDelay();
        delay = entry.Delay;
    }
}

// Every copy of the pool may still be out playing; ambient effects simply skip a beat then.
void EffectMgr::Release(const std::string& poolName) {
    ObjectPoolMgr* pools = ObjectPoolMgr::Instance();
    if (pools == nullptr) return;
    PoolObject* pool = pools->GetPoolObject(poolName);
    if (pool == nullptr || pool->m_pList.empty()) return;
    if (eng::SceneObject* effect = pool->PopPool(nullptr)) effect->SetActive(true);
}
