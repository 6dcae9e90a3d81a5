/*
 * Translates between the game's types and the text of the server's requests and answers. The
 * builders make path segments, queries and JSON bodies; the readers check presence and type field
 * by field through shared helpers and give nullopt when a required field fails. Error codes are
 * the exception and fall back to a fixed word. The HTTP status is not seen here, so the caller has
 * to test it.
 */
#include "platform/gameservices/ServicesApi.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdio>

#include "platform/JsonReader.h"

namespace platform::services_api {

namespace {
using nlohmann::json;

// Valid JSON that is not an object, such as a list or a bare number, is refused as well.
std::optional<json> ReadObject(std::string_view body) {
    json value;
    if (!JsonReader::Parse(body, value) || !value.is_object()) return std::nullopt;
    return value;
}

template <typename T>
bool Field(const json& object, const char* key, T& out) {
    const auto found = object.find(key);
    return found != object.end() && JsonReader::Read(*found, out);
}

// Player ids and ranks are integers of up to 53 bits; values fit in an int.
bool Integer(const json& object, const char* key, int64_t& out) {
    const auto found = object.find(key);
    // Stricter than a number check: 5.0 and "5" are refused. A negative value is refused only
    // after it has been written to out, so callers must go by the result.
    if (found == object.end() || !found->is_number_integer()) return false;
    out = found->get<int64_t>();
    return out >= 0;
}

std::optional<BoardRow> ReadRow(const json& row, std::string_view ownId) {
    BoardRow read;
    int64_t id = 0;
    if (!row.is_object() || !Integer(row, "rank", read.rank) || !Integer(row, "player_id", id) ||
        !Integer(row, "value", read.value) || !Field(row, "name", read.name)) {
        return std::nullopt;
    }
    // The account keeps its id as decimal text, as ReadSignUp makes it, so the row's 42 is
    // compared as "42".
    read.own = std::to_string(id) == ownId;
    return read;
}
}  // namespace

std::string PathSegment(std::string_view text) {
    std::string out;
    // Unsigned on purpose: std::isalnum is undefined for negative values, and a negative char
    // would print as more than two hex digits.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the closing zero: "@" becomes "%40".
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        }
    }
    return out;
}

std::string WindowQuery(BoardWindow window) { return window == BoardWindow::Week ? "window=week" : "window=all"; }

std::string ReportBody(int64_t value, int64_t stage) { return json{{"value", value}, {"stage", stage}}.dump(); }

std::string RenameBody(std::string_view name) {
    // Replacement of broken UTF-8 instead of an exception: the server then names the fault.
    return json{{"name", std::string(name)}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<Account> ReadSignUp(std::string_view body) {
    std::optional<json> object = ReadObject(body);
    Account account;
    int64_t id = 0;
    // An empty token counts as a failed sign-up, because signedUp() would be false for such an
    // account.
    if (!object || !Integer(*object, "player_id", id) || !Field(*object, "token", account.token) ||
        !Field(*object, "name", account.name) || account.token.empty()) {
        return std::nullopt;
    }
    account.id = std::to_string(id);
    return account;
}

std::optional<std::string> ReadName(std::string_view body) {
    std::optional<json> object = ReadObject(body);
    std::string name;
    if (!object || !Field(*object, "name", name)) return std::nullopt;
    return name;
}

std::optional<int64_t> ReadBest(std::string_view body) {
    std::optional<json> object = ReadObject(body);
    int64_t best = 0;
    if (!object || !Integer(*object, "best", best)) return std::nullopt;
    return best;
}

std::optional<BoardList> ReadBoardList(std::string_view body, std::string_view ownId) {
    std::optional<json> object = ReadObject(body);
    BoardList list;
    if (!object || !Integer(*object, "players", list.players)) return std::nullopt;
    const auto entries = object->find("entries");
    if (entries == object->end() || !entries->is_array()) return std::nullopt;
    for (const json& row : *entries) {
        std::optional<BoardRow> read = ReadRow(row, ownId);
        // One unreadable row refuses the list, so the screen does not get a board with a gap in
        // it.
        if (!read) return std::nullopt;
        list.entries.push_back(std::move(*read));
    }
    const auto me = object->find("me");
    // An absent or null "me" means that the player has no entry and is no error; one that is there
    // but cannot be read refuses the list.
    if (me != object->end() && !me->is_null()) {
        list.me = ReadRow(*me, ownId);
        if (!list.me) return std::nullopt;
    }
    return list;
}

std::string ReadErrorCode(std::string_view body) {
    std::optional<json> object = ReadObject(body);
    std::string code;
    // Also covers an empty body or one that is not JSON, so callers have a code to show whatever
    // the server sent.
    if (!object || !Field(*object, "error", code) || code.empty()) return "internal";
    return code;
}

}  // namespace platform::services_api
