/*
 * Keeps the save record and its encoded file in step. Awake sets the key, the path and the list
 * entries before the first Load or Save, because both work from those members. Storage moves the
 * bytes and SaveCodec turns them into the record and back. Failures are logged, not returned, so
 * callers of Save and Load get no result to test.
 */
#include "core/JsonMgr.h"

#include "core/SaveCodec.h"
#include "core/Singleton.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/BuildSettings.h"
#include "platform/SaveCipher.h"
#include "platform/Storage.h"

JsonMgr* JsonMgr::Instance() {
    // The scene search runs only while nothing is registered, and what it finds is registered for
    // the next call.
    if (JsonMgr* registered = s_registered.get()) return registered;
    JsonMgr* found = eng::Engine::Exists() ? eng::FindObjectOfType<JsonMgr>() : nullptr;
    if (found == nullptr) {
        eng::Log::Error(Singleton<JsonMgr>::MissingLine("JsonMgr"));
        return nullptr;
    }
    s_registered = eng::Ref<JsonMgr>(found);
    return found;
}

void JsonMgr::Awake() {
    // While another instance is registered, a second one stops here, before it can outlive its
    // scene or touch the file.
    if (s_registered) return;
    s_registered = eng::Ref<JsonMgr>(this);
    eng::DontDestroyOnLoad(&sceneObject());
    key = std::string(build_settings::SAVE_KEY);
    platform::StorageFolder folder = platform::Storage::DataFolder();
    if (!folder.status.ok()) eng::Log::Error("Save folder: " + folder.status.message);
    folderPath = folder.folder.string();
    InitList();
    GameSettingPath = folderPath + kFileName;
    if (FileCheck(GameSettingPath)) {
        // Load must go first: it reads the old file, and tries to copy an unusable one aside,
        // before Save writes over it.
        Load();
        Save();
    } else {
        Save();
        Load();
    }
}

void JsonMgr::InitList() {
    m_nGameCount = GameSetting::kLevelEntryCount;
    // This appends and does not reset, so a second call would add another kLevelEntryCount entries
    // to both lists.
    m_GameSetting.AppendLevelEntries(m_nGameCount);
}

void JsonMgr::Save() {
    platform::StorageStatus status =
        platform::Storage::WriteAll(GameSettingPath, SaveCodec::Encode(m_GameSetting, key));
    if (!status.ok()) eng::Log::Error("Save failed: " + status.message);
}

void JsonMgr::Load() {
    platform::StorageRead read = platform::Storage::ReadAll(GameSettingPath, SaveCodec::kMaxFileBytes);
    if (!read.status.ok()) {
        // A missing file is no damage: the record keeps what it holds and there is nothing to
        // copy.
        if (read.status.error != platform::StorageError::NotFound) KeepUnreadableFile(read.status.message);
        return;
    }
    SaveStatus status = SaveCodec::Decode(read.bytes, key, m_GameSetting);
    if (status != SaveStatus::Ok) KeepUnreadableFile(std::string(SaveStatusText(status)));
}

void JsonMgr::KeepUnreadableFile(const std::string& why) {
    const std::string aside = GameSettingPath + kUnreadableSuffix;
    platform::StorageStatus copied = platform::Storage::CopyAside(GameSettingPath, aside);
    eng::Log::Warning("Save file " + GameSettingPath + " could not be read (" + why + "); " +
                      (copied.ok() ? "kept as " + aside : "could not keep a copy: " + copied.message));
}

bool JsonMgr::FileCheck(const std::string& name) const { return platform::Storage::Exists(name); }

std::string JsonMgr::Encrypt(const std::string& textToEncrypt, const std::string& keyText) {
    return platform::SaveCipher::Encrypt(textToEncrypt, keyText);
}

std::string JsonMgr::Decrypt(const std::string& textToDecrypt, const std::string& keyText) {
    // A failed decryption comes back as an empty string, not as an error.
    return platform::SaveCipher::Decrypt(textToDecrypt, keyText).value_or(std::string());
}
