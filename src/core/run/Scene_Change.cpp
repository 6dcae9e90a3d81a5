/*
 * Forwards one request per component, since nothing here resets the flag.
 */
#include "core/run/Scene_Change.h"

#include "core/run/ScenesMgr.h"

void Scene_Change::SceneChange() {
    if (m_bSceneChagne) return;
    m_bSceneChagne = true;
    if (ScenesMgr* scenes = ScenesMgr::Instance()) scenes->MiniGameSceneChange();
}
