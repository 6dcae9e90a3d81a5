/*
 * Maps stage and hard flag to a band index, testing the highest limit first: stage 25 gives 2.
 */
#include "minigames/game01/Game1Band.h"

#include "core/DataMgr.h"

int Game1Band(int stage, bool hard) {
    if (hard || stage >= 30) return 3;
    if (stage >= 20) return 2;
    if (stage >= 10) return 1;
    return 0;
}

int Game1CurrentBand() {
    const DataMgr* data = DataMgr::Instance();
    return data != nullptr ? Game1Band(data->m_nStage, data->m_bDifficulty) : 0;
}
