#include "core/records/RecordsCodec.h"

#include <nlohmann/json.hpp>

#include "platform/JsonReader.h"

namespace {

using nlohmann::json;
using platform::JsonReader;

json TallyJson(const TryTally& t) {
    return json{{"tries", t.tries},
                {"clears", t.clears},
                {"streak", t.streak},
                {"bestStreak", t.bestStreak},
                {"quickestMs", t.quickestMs}};
}

// A key that is missing keeps its value (a file from before the key was added); a present
// key must hold an int.
bool ReadKey(const json& object, const char* key, int& out) {
    const auto found = object.find(key);
    return found == object.end() || JsonReader::Read(*found, out);
}

// A tally that is not one (a missing key keeps its zero, a value of the wrong kind or numbers
// no play can give) is dropped: that mini-game's tally starts empty, the others are kept.
bool ReadTally(const json& object, const char* key, TryTally& out) {
    const auto found = object.find(key);
    if (found == object.end()) return true;
    if (!found->is_object()) return false;
    TryTally t;
    const bool read = ReadKey(*found, "tries", t.tries) && ReadKey(*found, "clears", t.clears) &&
                      ReadKey(*found, "streak", t.streak) && ReadKey(*found, "bestStreak", t.bestStreak) &&
                      ReadKey(*found, "quickestMs", t.quickestMs);
    if (!read || !t.Consistent()) return false;
    out = t;
    return true;
}

// Games past the ones this version knows belong to a later version and are left alone.
// False when anything was dropped.
bool ReadGames(const json& root, Records& out) {
    const auto games = root.find("games");
    if (games == root.end()) return true;
    if (!games->is_array()) return false;
    bool whole = true;
    for (std::size_t i = 0; i < games->size() && i < out.games.size(); ++i) {
        const json& game = (*games)[i];
        if (!game.is_object()) {
            whole = false;
            continue;
        }
        whole = ReadTally(game, "run", out.games[i].run) && whole;
        whole = ReadTally(game, "practice", out.games[i].practice) && whole;
    }
    return whole;
}

bool Count(int n) { return n >= 0 && n <= TryTally::kMaxCount; }

// A total of the wrong kind or out of range is dropped (it stays 0).
bool ReadCount(const json& root, const char* key, int& out) {
    int n = 0;
    if (!ReadKey(root, key, n) || !Count(n)) return false;
    out = n;
    return true;
}

}  // namespace

std::string RecordsCodec::ToJsonText(const Records& records) {
    json games = json::array();
    for (const GameRecord& game : records.games) {
        games.push_back(json{{"run", TallyJson(game.run)}, {"practice", TallyJson(game.practice)}});
    }
    json root{{"version", kVersion},
              {"runsPlayed", records.runsPlayed},
              {"stagesCleared", records.stagesCleared},
              {"games", std::move(games)}};
    return root.dump();
}

RecordsStatus RecordsCodec::FromJsonText(std::string_view text, Records& records) {
    json root;
    int version = 0;
    if (!JsonReader::Parse(text, root) || !root.is_object() || !root.contains("version") ||
        !JsonReader::Read(root["version"], version) || version < 1) {
        return RecordsStatus::Invalid;
    }
    Records read;
    bool whole = ReadCount(root, "runsPlayed", read.runsPlayed);
    whole = ReadCount(root, "stagesCleared", read.stagesCleared) && whole;
    whole = ReadGames(root, read) && whole;
    records = read;
    if (!whole) return RecordsStatus::Incomplete;
    return version > kVersion ? RecordsStatus::Newer : RecordsStatus::Ok;
}
