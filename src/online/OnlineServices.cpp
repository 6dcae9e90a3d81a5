/*
 * Creates one object for each online manager, the ads manager first, within one engine build
 * scope.
 */
#include "online/OnlineServices.h"

#include "engine/Engine.h"
#include "online/AdsMgr.h"
#include "online/GameServiceMgr.h"

void CreateOnlineServices() {
    eng::Engine::BuildScope scope;
    eng::CreateObject("AdsMgr")->AddComponent<AdsMgr>();
    eng::CreateObject("GameServiceMgr")->AddComponent<GameServiceMgr>();
}
