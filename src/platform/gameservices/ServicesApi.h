#pragma once
// The requests and answers of the game-services server (docs/services-api.md), as text: what
// the remote SDK sends and reads back. Answers are read strictly; anything that is not the
// documented shape reads as nullopt, as a broken answer from a server we cannot trust.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gameservices/RankedBoards.h"

namespace platform::services_api {

struct Account {
    std::string id;  // the server's player number, as text
    std::string token;
    std::string name;
};

struct BoardList {
    int64_t players = 0;
    std::vector<BoardRow> entries;
    std::optional<BoardRow> me;  // of the "me" read only
};

std::string PathSegment(std::string_view text);  // percent-encoded for a URL path
std::string WindowQuery(BoardWindow window);     // "window=all" or "window=week"

std::string ReportBody(int64_t value, int64_t stage);
std::string RenameBody(std::string_view name);

std::optional<Account> ReadSignUp(std::string_view body);
std::optional<std::string> ReadName(std::string_view body);  // of "me" and of a rename
std::optional<int64_t> ReadBest(std::string_view body);      // of a report
// Rows are marked as the player's own by their player id.
std::optional<BoardList> ReadBoardList(std::string_view body, std::string_view ownId);
// The error code of a refusal ("name_invalid"), or "internal" when the body has none.
std::string ReadErrorCode(std::string_view body);

}  // namespace platform::services_api
