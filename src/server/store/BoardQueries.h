#pragma once
// The reads and account statements that are the same SQL on every database.
#include "server/store/RankSnapshot.h"
#include "server/store/SqlConnection.h"
#include "server/store/Store.h"
#include "server/store/TopPageCache.h"

namespace srv::board_queries {

std::optional<PlayerRecord> FindPlayer(SqlConnection& db, int64_t id);
void RenamePlayer(SqlConnection& db, int64_t id, const std::string& name);
Standing Top(SqlConnection& db, RankSnapshot& ranks, TopPageCache& pages, const std::string& board,
             const std::string& period, int limit);
Standing Around(SqlConnection& db, RankSnapshot& ranks, const std::string& board, const std::string& period,
                int64_t playerId, int around);

}  // namespace srv::board_queries
