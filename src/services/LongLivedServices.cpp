#include "services/LongLivedServices.h"

#include "core/CoreServices.h"
#include "engine/Engine.h"
#include "services/SoundMgr.h"

void CreateLongLivedServices() {
    eng::Engine::BuildScope scope;  // the clip arrays are set before the manager wakes
    CreateCoreServices();
    SoundMgr* sound = eng::CreateObject("SoundMgr")->AddComponent<SoundMgr>();
    SoundMgr::LoadGameClips(*sound);
}
