/*
 * Keeps the goal caption in step with the save: Update watches the coin count, and Show picks the
 * cheapest unowned mini-game and rewrites the text only when the coins or the game differ from
 * what is shown.
 */
#include "ui/menu/StoreGoal.h"

#include <string>

#include "core/MiniGameTable.h"
#include "core/run/ScenesMgr.h"
#include "core/save/JsonMgr.h"
#include "core/text/Catalogue.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

int StoreGoal::CheapestLocked() {
    const JsonMgr* json = JsonMgr::Instance();
    if (json == nullptr) return -1;
    int cheapest = -1;
    for (const MiniGameRow& entry : kMiniGames) {
        if (json->m_GameSetting.m_arrbGameBuy[static_cast<size_t>(entry.index)]) continue;
        if (!eng::Engine::Current().scenes().Has(ScenesMgr::MiniGameSceneName(entry.index))) continue;
        // Strictly lower, so on equal prices the earlier table row stays.
        if (cheapest < 0 || MiniGamePrice(entry.index) < MiniGamePrice(cheapest)) cheapest = entry.index;
    }
    return cheapest;
}

void StoreGoal::Start() { Show(); }

// Two numbers compared a frame; the text is only written when one of them changed.
void StoreGoal::Update() {
    const JsonMgr* json = JsonMgr::Instance();
    if (json != nullptr && json->m_GameSetting.m_nUserData[0] != m_nShownCoins) Show();
}

void StoreGoal::Show() {
    const JsonMgr* json = JsonMgr::Instance();
    if (m_tGoal == nullptr || json == nullptr) return;
    const int coins = json->m_GameSetting.m_nUserData[0];
    const int game = CheapestLocked();
    // The fields start at -1 and -2, values no real coin count or result matches, so the first
    // call passes.
    if (coins == m_nShownCoins && game == m_nShownGame) return;
    m_nShownCoins = coins;
    m_nShownGame = game;
    m_tGoal->sceneObject().SetActive(game >= 0);
    if (game < 0) return;
    const std::string title = Tr(kMiniGames[static_cast<size_t>(game)].title);
    // A price of 1100 with 1000 coins leaves 100 to name; 0 or less means ready.
    const int missing = MiniGamePrice(game) - coins;
    m_tGoal->SetText(missing > 0 ? Tr("menu.goal", {std::to_string(missing), title}) : Tr("menu.goal_ready", {title}));
}
