/*
 * Reads the save in steps, folder, file, then contents; the first step that fails ends it with
 * that step's message and an empty line.
 */
#include "app/SaveReport.h"

#include "core/save/GameSetting.h"
#include "core/save/JsonMgr.h"
#include "core/save/SaveCodec.h"
#include "platform/BuildSettings.h"
#include "platform/Storage.h"

SaveReport ReadSaveReport() {
    const platform::StorageFolder folder = platform::Storage::DataFolder();
    if (folder.folder.empty()) return {{}, folder.status.message};
    const platform::StorageRead read =
        platform::Storage::ReadAll(folder.folder.string() + JsonMgr::kFileName, SaveCodec::kMaxFileBytes);
    if (!read.status.ok()) return {{}, read.status.message};
    GameSetting record;
    record.AppendLevelEntries(GameSetting::kLevelEntryCount);
    const SaveStatus status = SaveCodec::Decode(read.bytes, build_settings::SAVE_KEY, record);
    // A record that did not decode whole is dropped, so no figures from it are reported.
    if (status != SaveStatus::Ok) return {{}, "the save " + std::string(SaveStatusText(status))};
    // User data starting 120, 7, 950 gives "save coins 120 best-stage 7 best-score 950".
    return {"save coins " + std::to_string(record.m_nUserData[0]) + " best-stage " +
                std::to_string(record.m_nUserData[1]) + " best-score " + std::to_string(record.m_nUserData[2]),
            {}};
}
