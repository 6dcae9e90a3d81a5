/*
 * Starts the menu music and the banner, then copies the stored sound switches into SoundMgr.
 */
#include "ui/menu/Scene_Main.h"

#include "core/save/JsonMgr.h"
#include "engine/audio/AudioSource.h"
#include "online/AdsMgr.h"
#include "services/SoundMgr.h"

void Scene_Main::Awake() {
    SoundMgr* sound = SoundMgr::Instance();
    if (sound != nullptr) sound->BGMPlay("BGM0", kMusicVolume);
    if (AdsMgr* ads = AdsMgr::Instance()) ads->BannerOnOff(true);
    JsonMgr* json = JsonMgr::Instance();
    if (sound == nullptr || json == nullptr) return;
    sound->m_bBGM = json->m_GameSetting.m_bGameSetting[0];
    sound->m_bEffect = json->m_GameSetting.m_bGameSetting[1];
    // The stored switch goes to SetMute unchanged, so true means silent music.
    sound->BGMAudio->SetMute(sound->m_bBGM);
}
