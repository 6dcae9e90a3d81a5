#include "core/CoreServices.h"

#include "core/DataMgr.h"
#include "core/JsonMgr.h"
#include "core/PracticeMgr.h"
#include "core/RecordsMgr.h"
#include "core/ScenesMgr.h"
#include "engine/Engine.h"

void CreateCoreServices() {
    eng::Engine::BuildScope scope;
    eng::CreateObject("JsonMgr")->AddComponent<JsonMgr>();
    eng::CreateObject("DataMgr")->AddComponent<DataMgr>();
    eng::CreateObject("ScenesMgr")->AddComponent<ScenesMgr>();
    eng::CreateObject("RecordsMgr")->AddComponent<RecordsMgr>();
    eng::CreateObject("PracticeMgr")->AddComponent<PracticeMgr>();
}
