/*
 * Builds one pool of guides and one of enemies, joins them by index for the paired game, and
 * switches a guide and its enemy on or off together. Start reads the enemy count and the game
 * number, so both must be set before it runs. Lookups go through Member, which turns an unknown
 * index into null, so callers test for null instead of checking ranges.
 */
#include "minigames/game07/Enemy_Guide_ObjectPool.h"

#include "engine/scene/SceneObject.h"
#include "minigames/game07/Game7_Enemy.h"
#include "services/SoundMgr.h"

void Enemy_Guide_ObjectPool::Start() {
    // The push order must match kGuides = 0 and kEnemies = 1, since Member indexes the list with
    // those constants.
    objectpool.push_back(MakePool(kGuideSuffix));
    objectpool.push_back(MakePool(kEnemySuffix));
    if (GameNumber != kPairedGame) return;
    for (int i = 0; i < m_iEnemyCount; ++i) {
        eng::SceneObject* enemy = Enemy(i);
        auto* component = enemy != nullptr ? enemy->GetComponent<Game7_Enemy>() : nullptr;
        if (component != nullptr) component->SetStart(i, Guide(i), GameNumber);
    }
}

std::string Enemy_Guide_ObjectPool::TemplatePath(int gameNumber, const std::string& suffix) {
    const std::string game = "Game" + std::to_string(gameNumber);
    return "Prefabs/Enemy/" + game + "/" + game + suffix;
}

// "Game7_Enemy" from "Prefabs/Enemy/Game7/Game7_Enemy", all of them active under the pool.
PoolObject Enemy_Guide_ObjectPool::MakePool(const std::string& suffix) const {
    PoolObject pool;
    pool.ObjectName = "Game" + std::to_string(GameNumber) + suffix;
    pool.Count = m_iEnemyCount;
    if (const eng::ObjectTemplate* t = eng::Resources::LoadTemplate(TemplatePath(GameNumber, suffix))) {
        pool.Template = *t;
    }
    pool.Initialize(&transform(), true);
    return pool;
}

eng::SceneObject* Enemy_Guide_ObjectPool::Member(int pool, int index) const {
    // Until Start has filled the list, even pool 0 is out of range here and the lookup gives null.
    if (pool >= static_cast<int>(objectpool.size()) || index < 0) return nullptr;
    const auto& list = objectpool[static_cast<size_t>(pool)].m_pList;
    return index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get() : nullptr;
}

void Enemy_Guide_ObjectPool::SetEnemyActive(int _index, bool bActive) {
    for (eng::SceneObject* member : {Guide(_index), Enemy(_index)}) {
        if (member != nullptr) member->SetActive(bActive);
    }
}

void Enemy_Guide_ObjectPool::SetEnemy(int _index) {
    SetEnemyActive(_index, false);
    StartRoutine(EnemyStart(_index));
}

eng::Routine Enemy_Guide_ObjectPool::EnemyStart(int _index) {
    co_await eng::WaitSeconds{kRespawnSeconds};
    PlayEffect("Enemy" + std::to_string(GameNumber) + "_Start");
    eng::SceneObject* enemy = Enemy(_index);
    if (enemy != nullptr) enemy->SetActive(true);
    if (GameNumber != kPairedGame) co_return;
    if (eng::SceneObject* guide = Guide(_index)) guide->SetActive(true);
    // Comes after both are switched on: it sends the guide on a new path and starts the enemy's
    // path timer again.
    if (auto* component = enemy != nullptr ? enemy->GetComponent<Game7_Enemy>() : nullptr) component->ResetMove();
}
