/*
 * Loads the play records on waking, adds run and practice outcomes to them and hands the whole
 * text to a background writer. When the file cannot be opened, or cannot be copied aside when it
 * needs to be, writing is held: outcomes still count in memory but do not reach the disk. Failures
 * to load or write that leave progress unsaved are posted to UnsavedProgress, whose answer also
 * decides whether an error is logged.
 */
#include "core/records/RecordsMgr.h"

#include <cmath>

#include "core/UnsavedProgress.h"
#include "core/records/RecordsCodec.h"
#include "core/run/Timer.h"
#include "engine/ui/Slider.h"
#include "platform/BackgroundWriter.h"
#include "platform/Storage.h"

void RecordsMgr::Awake() {
    eng::DontDestroyOnLoad(&sceneObject());
    // The causes are static and outlive this component, so one left by an earlier instance is
    // cleared before Load can set a new one.
    UnsavedProgress::Clear(UnsavedProgress::File::Records);
    platform::StorageFolder folder = platform::Storage::DataFolder();
    // Without a data folder (already reported by the save) the records live in memory only.
    if (!folder.status.ok()) return;
    m_sPath = folder.folder.string() + kFileName;
    platform::Storage::RemoveStaleTemporaries(folder.folder, IsRecordsFileName);
    Load();
}

bool RecordsMgr::IsRecordsFileName(std::string_view name) {
    const std::string records = std::string(kFileName).substr(1);  // without the leading '/'
    // The prefix test also accepts names that go on after the suffix, such as a numbered copy,
    // while other files in the same folder are refused.
    return name == records || name.starts_with(records + kUnreadableSuffix);
}

void RecordsMgr::Load() {
    platform::StorageRead read = platform::Storage::ReadAll(m_sPath, RecordsCodec::kMaxFileBytes);
    if (read.status.error == platform::StorageError::NotFound) return;
    // A file we may not open or read is not a damaged one: it stays exactly as it is.
    if (read.status.error == platform::StorageError::Failed) {
        HoldWrites("Records file " + read.status.message + "; it is left as it is");
        return;
    }
    // A read error that is neither NotFound nor Failed is handled like unusable text, and its
    // message goes into the warning in brackets.
    const RecordsStatus status =
        read.status.ok() ? RecordsCodec::FromJsonText(read.bytes, m_Records) : RecordsStatus::Invalid;
    const std::string what = read.status.ok() ? "" : " (" + read.status.message + ")";
    switch (status) {
        case RecordsStatus::Ok:
            return;
        // Our next write drops what the later version added: keep its file whole first.
        case RecordsStatus::Newer:
            KeepAside("comes from a later version; what this one knows is read");
            return;
        case RecordsStatus::Incomplete:
            KeepAside("holds tallies no play can give; they start empty, the rest is read");
            return;
        case RecordsStatus::Invalid:
            KeepAside("could not be read" + what + "; the records start empty");
            return;
    }
}

void RecordsMgr::KeepAside(const std::string& what) {
    const std::string line = "Records file " + m_sPath + " " + what;
    platform::StorageCopy copied = platform::Storage::CopyAside(m_sPath, m_sPath + kUnreadableSuffix);
    if (!copied.status.ok()) {
        // Without a copy, the next write would destroy the only file there is, so writing stops
        // instead.
        HoldWrites(line + ", and it could not be kept aside (" + copied.status.message + "); it is left as it is");
        return;
    }
    eng::Log::Warning(line + "; kept as " + copied.copy.string());
}

void RecordsMgr::HoldWrites(const std::string& line) {
    // Nothing here sets this back, so the hold lasts as long as the component.
    m_bWritesHeld = true;
    const std::string said = line + "; records are not written in this session";
    if (UnsavedProgress::Set(UnsavedProgress::File::Records, said)) eng::Log::Error(said);
}

void RecordsMgr::Save() {
    if (m_sPath.empty() || m_bWritesHeld) return;
    // The text is built before the hand-over, so later changes to m_Records do not reach this
    // write. The callback captures nothing and so does not need this component to be alive when it
    // runs.
    platform::BackgroundWriter::Write(m_sPath, RecordsCodec::ToJsonText(m_Records),
                                      [](const platform::StorageStatus& status) {
                                          constexpr UnsavedProgress::File kFile = UnsavedProgress::File::Records;
                                          // Said once while writes keep failing, as for the save.
                                          if (status.ok())
                                              UnsavedProgress::Clear(kFile);
                                          else if (UnsavedProgress::Set(kFile, status.message))
                                              eng::Log::Error("Records not saved: " + status.message);
                                      });
}

void RecordsMgr::RunOutcome(int game, bool clear, int elapsedMs, bool firstStage) {
    GameRecord* record = m_Records.Game(game);
    if (record == nullptr) return;
    record->run.Add(clear, elapsedMs);
    // A lost first stage still counts as a run played. Both totals stop at kMaxCount, the highest
    // value RecordsCodec accepts when it reads them back.
    if (firstStage && m_Records.runsPlayed < TryTally::kMaxCount) ++m_Records.runsPlayed;
    if (clear && m_Records.stagesCleared < TryTally::kMaxCount) ++m_Records.stagesCleared;
    Save();
}

void RecordsMgr::PracticeOutcome(int game, bool clear, int elapsedMs) {
    GameRecord* record = m_Records.Game(game);
    if (record == nullptr) return;
    // Practice goes into its own tally and leaves runsPlayed and stagesCleared as they are.
    record->practice.Add(clear, elapsedMs);
    Save();
}

int RecordsMgr::CountedStageMs() {
    Timer* timer = eng::FindObjectOfType<Timer>();
    if (timer == nullptr || timer->m_sSlider == nullptr) return 0;
    const float counted = timer->m_sSlider->maxValue() - timer->TimeLeft();
    // Rounded to the nearest millisecond: a maximum of 10 with 6.25 left gives 3750. Time left at
    // or above the maximum gives 0, never a negative time.
    return counted > 0 ? static_cast<int>(std::lround(counted * 1000)) : 0;
}
