#pragma once
// A scene with one pool manager whose pools copy a bare object (or a given template), for the
// pool, effect and auto-return tests.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "services/ObjectPoolMgr.h"
#include "support/EngineTest.h"

class PoolSceneTest : public testsupport::EngineTest {
protected:
    struct PoolDef {
        std::string name;
        int count;
        eng::ObjectTemplate tmpl = [] { return eng::CreateObject("Copy"); };
    };

    // Builds scene `sceneName` holding the manager with these pools, plus whatever `extra`
    // adds, and returns the manager.
    ObjectPoolMgr* LoadPools(std::vector<PoolDef> defs, std::function<void()> extra = {},
                             const std::string& sceneName = "Pools") {
        LoadScene(sceneName, [defs = std::move(defs), extra = std::move(extra)] {
            auto* mgr = eng::CreateObject("ObjectPoolMgr")->AddComponent<ObjectPoolMgr>();
            for (const PoolDef& d : defs) {
                PoolObject pool;
                pool.ObjectName = d.name;
                pool.Template = d.tmpl;
                pool.Count = d.count;
                mgr->objectpool.push_back(std::move(pool));
            }
            if (extra) extra();
        });
        return ObjectPoolMgr::Instance();
    }

    // How many copies rest in the named pool now.
    static size_t Resting(const std::string& pool) {
        return ObjectPoolMgr::Instance()->GetPoolObject(pool)->m_pList.size();
    }
};
