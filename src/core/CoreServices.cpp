/*
 * Loads the player settings, with the system language handed in, before any service object exists,
 * then creates the service objects one after another. One build scope spans all of it and ends
 * when the function returns.
 */
#include "core/CoreServices.h"

#include "core/records/RecordsMgr.h"
#include "core/run/DataMgr.h"
#include "core/run/PracticeMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/save/JsonMgr.h"
#include "core/save/PlayerSettings.h"
#include "core/text/Catalogue.h"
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
