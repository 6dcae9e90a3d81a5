#pragma once
// Owns the save record: loads "/File.json" from the persistent data folder when the game
// starts (writing the defaults on a first start) and writes it back whole at every change.
#include <string>

#include "core/GameSetting.h"
#include "engine/Component.h"
#include "engine/Object.h"

class JsonMgr : public eng::Component {
public:
    GameSetting m_GameSetting;
    std::string folderPath;
    std::string GameSettingPath;
    std::string key;
    int m_nGameCount = 0;

    static constexpr const char* kFileName = "/File.json";
    // An unreadable save is kept beside the new one under this suffix, so nothing is lost.
    static constexpr const char* kUnreadableSuffix = ".unreadable";

    static JsonMgr* Instance();

    void InitList();
    void Save();
    void Load();
    bool FileCheck(const std::string& name) const;
    static std::string Encrypt(const std::string& textToEncrypt, const std::string& key);
    static std::string Decrypt(const std::string& textToDecrypt, const std::string& key);

protected:
    void Awake() override;

private:
    void KeepUnreadableFile(const std::string& why);
    static inline eng::Ref<JsonMgr> s_registered;
};
