// libFuzzer target of the local leaderboard file (Leaderboards.txt). Whatever the text: no
// sanitizer report; every best read is a score, and what was read writes and reads back
// unchanged with no line left unread.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/gameservices/ScoresFile.h"

using fuzzcheck::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::ScoresFile file = platform::ScoresFile::Parse(text);
    for (const auto& [id, best] : file.best) Require(!id.empty() && best >= 0);
    const platform::ScoresFile again = platform::ScoresFile::Parse(platform::ScoresFile::Text(file.best));
    Require(again.unreadableLines.empty());
    Require(again.best == file.best);
    return 0;
}
