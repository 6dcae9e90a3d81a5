/*
 * Loads the player settings, passing in the system's language, before it creates any manager, so
 * settings are in place by the time a manager wakes or a run reads them.
 */
#include "core/CoreServices.h"

#include "core/Catalogue.h"
#include "core/DataMgr.h"
#include "core/JsonMgr.h"
#include "core/PlayerSettings.h"
#include "core/PracticeMgr.h"
#include "core/RecordsMgr.h"
#include "core/ScenesMgr.h"
#include "engine/Engine.h"

void CreateCoreServices() {
    eng::Engine::BuildScope scope;
    PlayerSettings::Load(Catalogue::SystemLanguage());
    eng::CreateObject("JsonMgr")->AddComponent<JsonMgr>();
    eng::CreateObject("DataMgr")->AddComponent<DataMgr>();
    eng::CreateObject("ScenesMgr")->AddComponent<ScenesMgr>();
    eng::CreateObject("RecordsMgr")->AddComponent<RecordsMgr>();
    eng::CreateObject("PracticeMgr")->AddComponent<PracticeMgr>();
}
