// Fills a services database with a board of many players for the load benchmarks
// (bench/services/run): accounts with generated names, an all-time and a this-week entry on
// the score board and the stage board for each. The first TOKENS accounts get real tokens,
// written one per line to the tokens file, so wrk can sign its requests.
//   services_seed DB_URL PLAYERS TOKENS TOKENS_FILE
#include <libpq-fe.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "server/BoardCatalog.h"
#include "server/PlayerName.h"
#include "server/Token.h"
#include "server/store/Store.h"

namespace {

// One generated player with the results for both boards; `at` becomes the time of all its entries,
// in microseconds since the Unix epoch.
struct Row {
    int64_t id;
    std::string name, hash;
    int64_t stage, score, at;
};

int64_t NowMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// Stages fall off as players drop out; a score is what its stage can pay at most, or less.
Row MakeRow(int64_t id, std::mt19937_64& rng, const std::string& hash) {
    // The draw starts at 0 and averages 24, so low stages are common and high ones rare; the cap
    // and the added 1 keep a stage within 1 to 301.
    std::geometric_distribution<int64_t> stages(0.04);
    const int64_t stage = 1 + std::min<int64_t>(stages(rng), 300);
    // Both ends are included: stage 24 draws a score from 0 to 6000.
    std::uniform_int_distribution<int64_t> score(0, stage * 250);
    // A braced list is evaluated left to right, so the score is drawn before the age. The age
    // stays below 1,000,000,000 microseconds, which puts `at` less than 1000 seconds in the past.
    return Row{id,    srv::GeneratedName(), hash,
               stage, score(rng),           NowMicros() - static_cast<int64_t>(rng() % 1'000'000'000)};
}

// Hands rows to `emit` one at a time in ascending id order, so a writer can stream them without
// holding the whole board.
template <typename Emit>
void Generate(int64_t players, int64_t tokens, const std::string& tokensFile, Emit emit) {
    // With a fixed seed the stages and scores repeat from run to run on the same standard library;
    // the times still follow the clock.
    std::mt19937_64 rng(7);
    std::ofstream out(tokensFile);
    for (int64_t id = 1; id <= players; ++id) {
        std::string hash;
        // With 10 players and 3 tokens, ids 1 to 3 get a line in the file. The row carries only
        // the hash of such a token.
        if (id <= tokens) {
            const srv::NewToken t = srv::MakeToken();
            out << srv::TokenText(id, t.secret) << "\n";
            hash = t.hash;
        } else {
            hash = std::string(64, '0');  // no token can match
        }
        emit(MakeRow(id, rng, hash));
    }
}

void Check(bool ok, const std::string& what) {
    if (!ok) throw std::runtime_error(what);
}

void SeedSqlite(const std::string& path, int64_t players, int64_t tokens, const std::string& tokensFile,
                const std::string& week) {
    sqlite3* db = nullptr;
    Check(sqlite3_open(path.c_str(), &db) == SQLITE_OK, "open");
    sqlite3_exec(db, "PRAGMA synchronous=OFF; BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *player = nullptr, *entry = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO players (id, name, token_hash, created_at) VALUES (?, ?, ?, 0)", -1, &player,
                       nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO entries VALUES (?, ?, ?, ?, ?)", -1, &entry, nullptr);
    // The INSERT names no columns, so the bindings must follow the column order of the entries
    // table.
    auto addEntry = [&](const char* board, const std::string& period, int64_t id, int64_t value, int64_t at) {
        sqlite3_bind_text(entry, 1, board, -1, SQLITE_STATIC);
        sqlite3_bind_text(entry, 2, period.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(entry, 3, id);
        // Values are stored negated, so ascending order puts the best first: 5000 becomes -5000
        // and sorts before -4000.
        sqlite3_bind_int64(entry, 4, -value);
        sqlite3_bind_int64(entry, 5, at);
        Check(sqlite3_step(entry) == SQLITE_DONE, sqlite3_errmsg(db));
        // A stepped statement must be reset before it can take new bindings for the next row.
        sqlite3_reset(entry);
    };
    Generate(players, tokens, tokensFile, [&](const Row& r) {
        sqlite3_bind_int64(player, 1, r.id);
        sqlite3_bind_text(player, 2, r.name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(player, 3, r.hash.c_str(), -1, SQLITE_TRANSIENT);
        Check(sqlite3_step(player) == SQLITE_DONE, sqlite3_errmsg(db));
        sqlite3_reset(player);
        // Two periods times two boards make four entries per player.
        for (const std::string& period : {std::string(), week}) {
            addEntry("leaderboard_top_score", period, r.id, r.score, r.at);
            addEntry("leaderboard_top_stage", period, r.id, r.stage, r.at);
        }
    });
    // Both statements must be finalized first, or sqlite3_close would refuse to close the
    // connection.
    sqlite3_finalize(player);
    sqlite3_finalize(entry);
    Check(sqlite3_exec(db, "COMMIT; ANALYZE", nullptr, nullptr, nullptr) == SQLITE_OK, sqlite3_errmsg(db));
    sqlite3_close(db);
}

// Sends one batch of rows, already in COPY's text format, and throws if the server refuses any
// step.
void Copy(PGconn* c, const char* statement, const std::string& data) {
    PGresult* r = PQexec(c, statement);
    Check(PQresultStatus(r) == PGRES_COPY_IN, PQerrorMessage(c));
    PQclear(r);
    Check(PQputCopyData(c, data.data(), static_cast<int>(data.size())) == 1, PQerrorMessage(c));
    Check(PQputCopyEnd(c, nullptr) == 1, PQerrorMessage(c));
    // The outcome of the COPY arrives only after the end of the data, so a bad row shows up here.
    r = PQgetResult(c);
    Check(PQresultStatus(r) == PGRES_COMMAND_OK, PQerrorMessage(c));
    PQclear(r);
}

void SeedPostgres(const std::string& uri, int64_t players, int64_t tokens, const std::string& tokensFile,
                  const std::string& week) {
    PGconn* c = PQconnectdb(uri.c_str());
    Check(PQstatus(c) == CONNECTION_OK, PQerrorMessage(c));
    std::string playerRows, entryRows;
    auto flush = [&] {
        Copy(c, "COPY players (id, name, token_hash, created_at) FROM STDIN", playerRows);
        Copy(c, "COPY entries FROM STDIN", entryRows);
        playerRows.clear();
        entryRows.clear();
    };
    Generate(players, tokens, tokensFile, [&](const Row& r) {
        // Fields are joined by tabs without escaping, so no field may hold a tab, newline or
        // backslash.
        playerRows.append(std::to_string(r.id)).append("\t").append(r.name).append("\t").append(r.hash).append("\t0\n");
        for (const std::string& period : {std::string(), week}) {
            for (const auto& [board, value] :
                 {std::pair{"leaderboard_top_score", r.score}, std::pair{"leaderboard_top_stage", r.stage}}) {
                entryRows.append(board).append("\t").append(period).append("\t").append(std::to_string(r.id));
                entryRows.append("\t").append(std::to_string(-value)).append("\t").append(std::to_string(r.at));
                entryRows += '\n';
            }
        }
        // Flushing bounds the memory held: 250,000 players go out after ids 100,000 and 200,000,
        // and the last 50,000 in the flush after the loop.
        if (r.id % 100'000 == 0) flush();
    });
    flush();
    // The ids were written explicitly, which does not advance the sequence; without this the next
    // sign-up could draw an id already taken.
    PQclear(PQexec(c, "SELECT setval('players_id_seq', (SELECT max(id) FROM players))"));
    PQclear(PQexec(c, "VACUUM ANALYZE"));
    PQfinish(c);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: services_seed DB_URL PLAYERS TOKENS TOKENS_FILE\n";
        return 2;
    }
    const std::string url = argv[1];
    const int64_t players = std::stoll(argv[2]), tokens = std::stoll(argv[3]);
    try {
        srv::OpenStore(url, 1);  // the schema, as the server makes it
        // Computed once, so all rows share one week even if the run crosses into the next.
        const std::string week = srv::WeekPeriod(NowMicros());
        // "sqlite:/tmp/a.db" opens /tmp/a.db; any other address goes to libpq whole.
        if (url.rfind("sqlite:", 0) == 0)
            SeedSqlite(url.substr(7), players, tokens, argv[4], week);
        else
            SeedPostgres(url, players, tokens, argv[4], week);
    } catch (const std::exception& e) {
        std::cerr << "services_seed: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
