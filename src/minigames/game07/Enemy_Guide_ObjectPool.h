#pragma once
// The pest pairs of the scene: guide i and enemy i, made on the first frame from the
// templates of this mini-game's number, and switched on and off together.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/scene/Routine.h"
#include "services/PoolObject.h"

class Enemy_Guide_ObjectPool : public Singleton<Enemy_Guide_ObjectPool> {
public:
    static constexpr int kGuides = 0;
    static constexpr int kEnemies = 1;
    static constexpr int kPairedGame = 7;
    static constexpr float kRespawnSeconds = 2.0f;
    // The pools' object names after "GameN", and the names of their templates.
    static constexpr const char* kGuideSuffix = "_Enemy_Guost";
    static constexpr const char* kEnemySuffix = "_Enemy";

    // Where the scene registers a template: "Prefabs/Enemy/Game7/Game7_Enemy".
    static std::string TemplatePath(int gameNumber, const std::string& suffix);

    std::vector<PoolObject> objectpool;
    int m_iEnemyCount = 0;  // written by the controller before the first frame
    int GameNumber = 0;     // set in the scene

    void SetEnemyActive(int _index, bool bActive);
    void SetEnemy(int _index);

    // The pair's objects (null when the index has none).
    eng::SceneObject* Guide(int index) const { return Member(kGuides, index); }
    eng::SceneObject* Enemy(int index) const { return Member(kEnemies, index); }

protected:
    void Start() override;

private:
    PoolObject MakePool(const std::string& suffix) const;
    eng::SceneObject* Member(int pool, int index) const;
    eng::Routine EnemyStart(int _index);
};
