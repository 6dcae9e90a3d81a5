#pragma once
// The one storage interface of the services server. Every durable fact (accounts, board
// entries) lives behind it, so any number of server processes can share one database.
// Implementations are safe to call from many threads at once.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/store/RankSnapshot.h"

namespace srv {

// The database could not be reached or refused the statement; the request changed nothing.
class StoreUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlayerRecord {
    int64_t id = 0;
    std::string name;
    std::string tokenHash;  // SHA-256 of the token's secret, lower-case hex
};

// One place on a board within a window ("period"): "" is all-time, "w2027-01-04" a week.
struct Entry {
    int64_t rank = 0;
    int64_t playerId = 0;
    std::string name;
    int64_t value = 0;
    bool operator==(const Entry&) const = default;
};

struct ReportOutcome {
    int64_t best = 0;      // the player's value in the all-time window after the report
    int64_t weekBest = 0;  // and in the week's window
    bool improved = false;
};

struct Standing {
    int64_t players = 0;         // entries in the window
    std::optional<Entry> me;     // the caller's place, when they have one
    std::vector<Entry> entries;  // rank order
    bool operator==(const Standing&) const = default;
};

class Store {
public:
    virtual ~Store() = default;

    virtual std::string Kind() const = 0;  // "sqlite" or "postgresql"
    virtual bool Healthy() = 0;

    virtual int64_t CreatePlayer(const std::string& name, const std::string& tokenHash) = 0;
    virtual std::optional<PlayerRecord> FindPlayer(int64_t id) = 0;
    virtual void RenamePlayer(int64_t id, const std::string& name) = 0;

    // Keeps the higher value in both windows, in one transaction: durable before it returns.
    // `atMicros` orders ties (who reached a value first ranks higher).
    virtual ReportOutcome Report(const std::string& board, const std::string& week, int64_t playerId, int64_t value,
                                 int64_t atMicros) = 0;
    virtual Standing Top(const std::string& board, const std::string& period, int limit) = 0;
    virtual Standing Around(const std::string& board, const std::string& period, int64_t playerId, int around) = 0;
};

// "sqlite:PATH" or a "postgresql://…" / "postgres://…" connection URI; throws
// std::invalid_argument for anything else and StoreUnavailable when it cannot open.
std::unique_ptr<Store> OpenStore(const std::string& url, int connections, RankTuning tuning = {});

}  // namespace srv
