#include "core/save/JsonMgr.h"

#include "core/Singleton.h"
#include "core/UnsavedProgress.h"
#include "core/save/SaveCodec.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/BackgroundWriter.h"
#include "platform/BuildSettings.h"
#include "platform/SaveCipher.h"
#include "platform/Storage.h"

JsonMgr* JsonMgr::Instance() {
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
    if (s_registered) return;
    s_registered = eng::Ref<JsonMgr>(this);
    eng::DontDestroyOnLoad(&sceneObject());
    key = std::string(build_settings::SAVE_KEY);
    UnsavedProgress::Clear(UnsavedProgress::File::Save);
    platform::StorageFolder folder = platform::Storage::DataFolder();
    folderPath = folder.folder.string();
    InitList();
    GameSettingPath = folderPath + kFileName;
    if (!folder.status.ok()) {
        // Nothing can be written there; a save it still holds is played with. Without a folder
        // at all the path would be a file at the root, never ours to read.
        if (!folderPath.empty() && FileCheck(GameSettingPath)) Load();
        if (!m_bSavesHeld) HoldSaves("Save folder " + folder.status.message);
        return;
    }
    platform::Storage::RemoveStaleTemporaries(folderPath, IsSaveFileName);
    // Whatever is in the way (a folder, a broken link) is read first, so it is never
    // overwritten unseen.
    if (FileCheck(GameSettingPath) || platform::Storage::Taken(GameSettingPath)) {
        Load();
        Save();
    } else {
        Save();
        Load();
    }
}

void JsonMgr::InitList() {
    m_nGameCount = GameSetting::kLevelEntryCount;
    m_GameSetting.AppendLevelEntries(m_nGameCount);
}

void JsonMgr::Save() {
    if (m_bSavesHeld) return;
    platform::BackgroundWriter::Write(GameSettingPath, SaveCodec::Encode(m_GameSetting, key),
                                      [self = eng::Ref<JsonMgr>(this)](const platform::StorageStatus& status) {
                                          if (JsonMgr* json = self.get()) json->Saved(status);
                                      });
}

void JsonMgr::OnApplicationPause(bool paused) {
    if (paused) platform::BackgroundWriter::Flush();
}

void JsonMgr::Saved(const platform::StorageStatus& status) {
    if (status.ok()) {
        m_sSaveProblem.clear();
        UnsavedProgress::Clear(UnsavedProgress::File::Save);
        return;
    }
    // Said once while saves keep failing; a save that works again clears it.
    if (m_sSaveProblem.empty()) eng::Log::Error("Save failed: " + status.message);
    m_sSaveProblem = status.message;
    UnsavedProgress::Set(UnsavedProgress::File::Save, status.message);
}

void JsonMgr::Load() {
    platform::StorageRead read = platform::Storage::ReadAll(GameSettingPath, SaveCodec::kMaxFileBytes);
    if (read.status.error == platform::StorageError::NotFound) return;
    // A file we may not open or read is not a damaged one: it stays exactly as it is.
    if (read.status.error == platform::StorageError::Failed) {
        HoldSaves("Save file " + read.status.message + "; it is left as it is");
        return;
    }
    const SaveStatus status =
        read.status.ok() ? SaveCodec::Decode(read.bytes, key, m_GameSetting) : SaveStatus::NotDecodable;
    if (status != SaveStatus::Ok) {
        KeepUnreadableFile(read.status.ok() ? std::string(SaveStatusText(status)) : read.status.message);
    }
}

void JsonMgr::KeepUnreadableFile(const std::string& why) {
    const std::string what = "Save file " + GameSettingPath + " could not be read (" + why + ")";
    platform::StorageCopy copied = platform::Storage::CopyAside(GameSettingPath, GameSettingPath + kUnreadableSuffix);
    if (!copied.status.ok()) {
        // Without a copy aside the next save would be the only loss: keep the original instead.
        HoldSaves(what + " and could not be kept aside (" + copied.status.message + "); it is left as it is");
        return;
    }
    eng::Log::Warning(what + "; kept as " + copied.copy.string());
}

void JsonMgr::HoldSaves(const std::string& line) {
    m_bSavesHeld = true;
    m_sSaveProblem = line;
    UnsavedProgress::Set(UnsavedProgress::File::Save, line);
    eng::Log::Error(line + "; progress will not be saved in this session");
}

bool JsonMgr::IsSaveFileName(std::string_view name) {
    const std::string save = std::string(kFileName).substr(1);  // without the leading '/'
    return name == save || name.starts_with(save + kUnreadableSuffix);
}

bool JsonMgr::FileCheck(const std::string& name) const { return platform::Storage::Exists(name); }

std::string JsonMgr::Encrypt(const std::string& textToEncrypt, const std::string& keyText) {
    return platform::SaveCipher::Encrypt(textToEncrypt, keyText);
}

std::string JsonMgr::Decrypt(const std::string& textToDecrypt, const std::string& keyText) {
    return platform::SaveCipher::Decrypt(textToDecrypt, keyText).value_or(std::string());
}
