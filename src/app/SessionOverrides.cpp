#include "app/SessionOverrides.h"

#include "bot/Autoplayer.h"
#include "core/ScenesMgr.h"
#include "engine/Button.h"
#include "ui/menu/MainScene.h"

void SessionOverrides::SceneLoaded() {
    // The rotation lives for the whole process; it is there from the first scene on.
    if (only_) {
        if (ScenesMgr* scenes = ScenesMgr::Instance()) scenes->m_lSessionGames = {*only_};
        only_.reset();
    }
    if (!hard_ || eng::SceneManager::GetActiveScene().name() != kMainSceneName) return;
    eng::SceneObject* start = eng::Find(bot::Autoplayer::kStartHardButton);
    if (auto* button = start != nullptr ? start->GetComponent<eng::Button>() : nullptr) button->SetInteractable(true);
}
