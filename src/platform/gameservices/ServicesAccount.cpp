/*
 * Holds the player's account in memory and carries it to and from a JSON file. Reports enter the
 * pending map, an acknowledgement takes them out and raises the bests map, and a lookup weighs
 * both. Loading yields an empty account when the file cannot be used, along with word of whether
 * the file may be replaced; saving encodes the whole account each time.
 */
#include "platform/gameservices/ServicesAccount.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "platform/BackgroundWriter.h"
#include "platform/JsonReader.h"
#include "platform/Storage.h"

namespace platform {

namespace {
using nlohmann::json;

bool ReadText(const json& record, const char* key, std::string& out) {
    const auto found = record.find(key);
    return found != record.end() && JsonReader::Read(*found, out);
}

// A board's value is a score of 0 … INT_MAX, as every board of the game holds.
bool ReadBoards(const json& record, const char* key, std::map<std::string, int64_t, std::less<>>& out) {
    const auto found = record.find(key);
    // A missing map is read as an empty one, but a map of the wrong type refuses the file.
    if (found == record.end()) return true;
    if (!found->is_object()) return false;
    for (const auto& [board, value] : found->items()) {
        int read = 0;
        // One bad entry refuses the whole file, so no half-read set of values is taken.
        if (board.empty() || !JsonReader::Read(value, read) || read < 0) return false;
        out[board] = read;
    }
    return true;
}
}  // namespace

void ServicesAccount::KeepPending(std::string_view board, int64_t value) {
    auto [at, added] = pending.try_emplace(std::string(board), value);
    if (!added) at->second = std::max(at->second, value);
}

void ServicesAccount::Acknowledge(std::string_view board, int64_t value, int64_t best) {
    auto at = pending.find(board);
    // With 500 acknowledged, a waiting 500 is done, while a waiting 700 stays to be posted.
    if (at != pending.end() && at->second <= value) pending.erase(at);
    auto [known, added] = bests.try_emplace(std::string(board), best);
    // A lower answer does not take back a best already known.
    if (!added) known->second = std::max(known->second, best);
}

// With 700 pending and 500 acknowledged this gives 700. nullopt means that neither map has the
// board, which differs from a known 0.
std::optional<int64_t> ServicesAccount::Known(std::string_view board) const {
    std::optional<int64_t> known;
    for (const auto* values : {&pending, &bests}) {
        auto at = values->find(board);
        if (at != values->end()) known = std::max(known.value_or(0), at->second);
    }
    return known;
}

std::filesystem::path AccountFile::DefaultPath() {
    StorageFolder data = Storage::DataFolder();
    if (!data.status.ok()) return {};
    // Joined as text because kFileName starts with a slash: the path operator would take it for a
    // rooted path and drop the folder.
    return data.folder.string() + kFileName;
}

std::string AccountFile::Encode(const ServicesAccount& account) {
    nlohmann::ordered_json record;
    record["version"] = kVersion;
    record["server"] = account.server;
    record["id"] = account.id;
    record["token"] = account.token;
    record["name"] = account.name;
    for (const auto& [key, values] : {std::pair{"pending", &account.pending}, std::pair{"bests", &account.bests}}) {
        record[key] = nlohmann::ordered_json::object();
        for (const auto& [board, value] : *values) {
            // ReadBoards reads each value into an int, so a larger one is capped here to stay
            // readable.
            record[key][board] = std::min<int64_t>(value, std::numeric_limits<int>::max());
        }
    }
    return record.dump(4) + "\n";
}

bool AccountFile::Decode(std::string_view text, ServicesAccount& out) {
    json record;
    int version = 0;
    if (!JsonReader::Parse(text, record) || !record.is_object()) return false;
    const auto found = record.find("version");
    if (found == record.end() || !JsonReader::Read(*found, version) || version != kVersion) return false;
    // Filled apart from the result, so a failure in the last field leaves the caller's account as
    // it was.
    ServicesAccount read;
    if (!ReadText(record, "server", read.server) || !ReadText(record, "id", read.id) ||
        !ReadText(record, "token", read.token) || !ReadText(record, "name", read.name) ||
        !ReadBoards(record, "pending", read.pending) || !ReadBoards(record, "bests", read.bests)) {
        return false;
    }
    out = std::move(read);
    return true;
}

AccountLoad AccountFile::Load(const std::filesystem::path& path) {
    AccountLoad loaded;
    if (path.empty()) return loaded;
    StorageRead read = Storage::ReadAll(path, kMaxFileBytes);
    // No file is the normal first start: no warning, no copy, and the file may be written.
    if (read.status.error == StorageError::NotFound) return loaded;
    std::string why = read.status.message;
    if (read.status.ok()) {
        if (Decode(read.bytes, loaded.account)) return loaded;
        why = "not an account file of version " + std::to_string(kVersion);
    }
    loaded.account = ServicesAccount{};
    // The copy is made before Load returns, since the next save replaces the file at this path.
    StorageCopy copied = Storage::CopyAside(path, path.string() + kUnreadableSuffix);
    const std::string what = "Account file " + path.string() + " could not be read (" + why + "); ";
    if (copied.status.ok()) {
        eng::Log::Warning(what + "kept as " + copied.copy.string() + "; a new account will be made");
    } else {
        eng::Log::Warning(what + "no copy could be kept (" + copied.status.message +
                          "); it is left as it is and this session's account is not stored");
        loaded.writable = false;
    }
    return loaded;
}

void AccountFile::Save(const std::filesystem::path& path, const ServicesAccount& account) {
    if (path.empty()) return;
    // The text is made here, before the writer gets it, so later changes to the account do not
    // reach this write.
    BackgroundWriter::Write(path, Encode(account), [](const StorageStatus& status) {
        if (!status.ok()) eng::Log::Error("Account save failed: " + status.message);
    });
}

}  // namespace platform
