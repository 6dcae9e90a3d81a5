/*
 * Without a DataMgr the band is 0; otherwise StageBand works it out from the stage and the
 * difficulty.
 */
#include "core/DifficultyBand.h"

#include "core/DataMgr.h"

int CurrentBand(const BandRule& rule) {
    const DataMgr* data = DataMgr::Instance();
    return data != nullptr ? StageBand(data->m_nStage, data->m_bDifficulty, rule) : 0;
}
