/*
 * Holds the play records in memory and mirrors them to one file. Awake reads that file once; after
 * that, an outcome changes the tallies and the whole file is written again before the call
 * returns. An empty m_sPath marks a session without a data folder, in which Save does nothing.
 */
#include "core/RecordsMgr.h"

#include <cmath>

#include "core/RecordsCodec.h"
#include "core/Timer.h"
#include "engine/Slider.h"
#include "platform/Storage.h"

void RecordsMgr::Awake() {
    eng::DontDestroyOnLoad(&sceneObject());
    platform::StorageFolder folder = platform::Storage::DataFolder();
    // Without a data folder (already reported by the save) the records live in memory only.
    if (!folder.status.ok()) return;
    m_sPath = folder.folder.string() + kFileName;
    Load();
}

void RecordsMgr::Load() {
    platform::StorageRead read = platform::Storage::ReadAll(m_sPath, RecordsCodec::kMaxFileBytes);
    if (!read.status.ok()) {
        // On a first start there is no file, so NotFound passes without a warning and the records
        // stay empty.
        if (read.status.error != platform::StorageError::NotFound)
            KeepAside("could not be read: " + read.status.message);
        return;
    }
    switch (RecordsCodec::FromJsonText(read.bytes, m_Records)) {
        case RecordsStatus::Ok:
            return;
        // Our next write drops what the later version added: keep its file whole first.
        case RecordsStatus::Newer:
            KeepAside("comes from a later version; what this one knows is read");
            return;
        case RecordsStatus::Invalid:
            KeepAside("could not be read: not a records file");
            return;
    }
}

void RecordsMgr::KeepAside(const std::string& what) {
    const std::string aside = m_sPath + kUnreadableSuffix;
    // The copy is taken while the original is still in place, because the next Save writes to
    // m_sPath again.
    platform::StorageStatus copied = platform::Storage::CopyAside(m_sPath, aside);
    eng::Log::Warning("Records file " + m_sPath + " " + what + "; " +
                      (copied.ok() ? "kept as " + aside : "could not keep a copy: " + copied.message));
}

void RecordsMgr::Save() {
    if (m_sPath.empty()) return;
    platform::StorageStatus status = platform::Storage::WriteAll(m_sPath, RecordsCodec::ToJsonText(m_Records));
    if (!status.ok()) eng::Log::Error("Records not saved: " + status.message);
}

void RecordsMgr::RunOutcome(int game, bool clear, int elapsedMs, bool firstStage) {
    GameRecord* record = m_Records.Game(game);
    // A number that is no mini-game leaves the totals alone too, and nothing is written.
    if (record == nullptr) return;
    record->run.Add(clear, elapsedMs);
    // A run is counted at its first stage: five stages, all cleared, add 1 to runsPlayed and 5 to
    // stagesCleared.
    if (firstStage && m_Records.runsPlayed < TryTally::kMaxCount) ++m_Records.runsPlayed;
    if (clear && m_Records.stagesCleared < TryTally::kMaxCount) ++m_Records.stagesCleared;
    Save();
}

void RecordsMgr::PracticeOutcome(int game, bool clear, int elapsedMs) {
    GameRecord* record = m_Records.Game(game);
    if (record == nullptr) return;
    record->practice.Add(clear, elapsedMs);
    Save();
}

int RecordsMgr::CountedStageMs() {
    Timer* timer = eng::FindObjectOfType<Timer>();
    if (timer == nullptr || timer->m_sSlider == nullptr) return 0;
    // The time used is the slider's maximum less what is left: 8 with 5.5 left is 2.5, returned as
    // 2500. Without a timer or slider the answer is 0, which TryTally::Add takes as an unknown
    // time.
    const float counted = timer->m_sSlider->maxValue() - timer->TimeLeft();
    return counted > 0 ? static_cast<int>(std::lround(counted * 1000)) : 0;
}
