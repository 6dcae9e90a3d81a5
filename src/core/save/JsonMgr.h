#pragma once
// Owns the save record: loads "/File.json" from the persistent data folder when the game
// starts (writing the defaults on a first start) and writes it back whole at every change,
// off the frame once the program's background writer runs (platform/BackgroundWriter.h);
// a failed write shows in SaveProblem when its outcome comes back.
#include <string>
#include <string_view>

#include "core/save/GameSetting.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace platform {
struct StorageStatus;
}

class JsonMgr : public eng::Component {
public:
    GameSetting m_GameSetting;
    std::string folderPath;
    std::string GameSettingPath;
    std::string key;
    int m_nGameCount = 0;

    static constexpr const char* kFileName = "/File.json";
    // An unreadable save is kept beside the new one under this suffix (then .1, .2, … for
    // later ones), so nothing is lost.
    static constexpr const char* kUnreadableSuffix = ".unreadable";

    static JsonMgr* Instance();

    void InitList();
    void Save();
    void Load();
    bool FileCheck(const std::string& name) const;
    // Why this session's save is not on the disk (the last save failed, or the file could
    // not be read and is left untouched); empty while every save works. UnsavedProgress
    // gathers it with the records' and the settings'.
    const std::string& SaveProblem() const { return m_sSaveProblem; }
    static std::string Encrypt(const std::string& textToEncrypt, const std::string& key);
    static std::string Decrypt(const std::string& textToDecrypt, const std::string& key);

protected:
    void Awake() override;

    // Away from the game the program may be ended without a word: what is written goes to
    // the disk first.
    void OnApplicationPause(bool paused) override;

private:
    void Saved(const platform::StorageStatus& status);
    void KeepUnreadableFile(const std::string& why);
    // The file is not to be overwritten this session: saves are skipped, said once.
    void HoldSaves(const std::string& line);
    // Our files' names in the data folder: the save and its numbered copies.
    static bool IsSaveFileName(std::string_view name);

    std::string m_sSaveProblem;
    bool m_bSavesHeld = false;
    static inline eng::Ref<JsonMgr> s_registered;
};
