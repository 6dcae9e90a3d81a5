// libFuzzer target of the .po catalogue reader. Whatever the text: no sanitizer report; a
// file refused whole gives nothing, the skipped lines are lines of the text in order, and
// every message read has a text to show.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "core/text/PoFile.h"

using fuzzcheck::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PoFile po = PoFile::Parse(text);
    if (!po.error.empty()) {
        Require(po.messages.empty() && po.skipped.empty());
        return 0;
    }
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    int last = 0;
    for (const PoFile::SkippedLine& s : po.skipped) {
        Require(s.line > last && s.line <= lines);
        last = s.line;
    }
    for (const auto& [key, message] : po.messages) Require(!message.empty());
    return 0;
}
