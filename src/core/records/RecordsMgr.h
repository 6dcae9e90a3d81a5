#pragma once
// Owns the records (core/records/Records.h) and their file "/Records.json" beside the save: read when
// the game starts, written whole, by the atomic replace the save uses, at the end of every
// try that changed them. A file that cannot be read is kept aside and the records start
// empty, with one warning; one that may not be opened, or cannot be kept aside, is left as
// it is and not written over in this session. The game never stops over it.
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "core/records/Records.h"

class RecordsMgr : public Singleton<RecordsMgr> {
public:
    Records m_Records;
    std::string m_sPath;
    bool m_bWritesHeld = false;

    static constexpr const char* kFileName = "/Records.json";
    static constexpr const char* kUnreadableSuffix = ".unreadable";

    // A stage of a run ended; the first stage of a run also counts the run.
    void RunOutcome(int game, bool clear, int elapsedMs, bool firstStage);
    // A practice try ended.
    void PracticeOutcome(int game, bool clear, int elapsedMs);

    void Load();
    void Save();

    // The stage time counted until now by the active scene's timer bar, in ms: the stage
    // length less the time left (pauses are not counted); 0 when the scene has no timer.
    static int CountedStageMs();

protected:
    void Awake() override;

private:
    void KeepAside(const std::string& what);
    void HoldWrites(const std::string& line);
    // The records file and its copies aside (for the clean-up of interrupted writes).
    static bool IsRecordsFileName(std::string_view name);
};
