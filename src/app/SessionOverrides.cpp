#include "app/SessionOverrides.h"

#include "bot/Autoplayer.h"
#include "bot/SceneReading.h"
#include "core/run/PracticeMgr.h"
#include "core/run/ScenesMgr.h"
#include "ui/menu/Btn_Game_Start.h"
#include "ui/menu/MainScene.h"
#include "ui/practice/UI_PracticeBand.h"

void SessionOverrides::SceneLoaded() {
    // The rotation lives for the whole process; it is there from the first scene on.
    if (only_) {
        if (ScenesMgr* scenes = ScenesMgr::Instance()) scenes->m_lSessionGames = {*only_};
        only_.reset();
    }
    if (!hard_ || eng::SceneManager::GetActiveScene().name() != kMainSceneName) return;
    eng::SceneObject* start = eng::Find(bot::Autoplayer::kStartHardButton);
    if (auto* button = start != nullptr ? start->GetComponent<Btn_Game_Start>() : nullptr) button->Unlock();
}

// Once, when the menu has faded in: a scene change started under its reveal would fight it.
void SessionOverrides::BeginFrame() {
    if (!practice_ || eng::SceneManager::GetActiveScene().name() != kMainSceneName || !bot::SceneRevealed()) return;
    ScenesMgr* scenes = ScenesMgr::Instance();
    PracticeMgr* practice = PracticeMgr::Instance();
    if (scenes == nullptr || practice == nullptr || !UI_PracticeBand::LeaveMenu()) return;
    practice->Begin(practice_->game, practice_->band, true);
    practice_.reset();
}
