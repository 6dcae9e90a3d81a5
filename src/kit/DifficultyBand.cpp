#include "kit/DifficultyBand.h"

#include "core/run/DataMgr.h"
#include "core/run/PracticeMgr.h"

// Practice offers one stage for every band, and hard after them.
static_assert(PracticeMgr::kBandStages.size() == kBandCount);

RunStage CurrentRunStage() {
    const DataMgr* data = DataMgr::Instance();
    return data != nullptr ? RunStage{data->m_nStage, data->m_bDifficulty} : RunStage{};
}

int CurrentBand(const BandRule& rule) {
    const RunStage run = CurrentRunStage();
    return StageBand(run.stage, run.hard, rule);
}
