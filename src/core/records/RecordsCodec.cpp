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
bool ReadGames(const json& root, Records& out) {
    const auto games = root.find("games");
    if (games == root.end()) return true;
    if (!games->is_array()) return false;
    for (std::size_t i = 0; i < games->size() && i < out.games.size(); ++i) {
        const json& game = (*games)[i];
        if (!game.is_object() || !ReadTally(game, "run", out.games[i].run) ||
            !ReadTally(game, "practice", out.games[i].practice)) {
            return false;
        }
    }
    return true;
}

bool Count(int n) { return n >= 0 && n <= TryTally::kMaxCount; }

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
    if (!ReadKey(root, "runsPlayed", read.runsPlayed) || !ReadKey(root, "stagesCleared", read.stagesCleared) ||
        !Count(read.runsPlayed) || !Count(read.stagesCleared) || !ReadGames(root, read)) {
        return RecordsStatus::Invalid;
    }
    records = read;
    return version > kVersion ? RecordsStatus::Newer : RecordsStatus::Ok;
}
