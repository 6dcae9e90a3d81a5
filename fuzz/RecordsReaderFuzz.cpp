// libFuzzer target of the records reader (Records.json). Whatever the text: no sanitizer
// report; a text read at all gives tallies that can be tallies, and what was read writes and
// reads back unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "core/records/RecordsCodec.h"

using fuzzcheck::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Records records;
    const RecordsStatus status = RecordsCodec::FromJsonText(text, records);
    if (status == RecordsStatus::Invalid) {
        Require(records == Records{});
        return 0;
    }
    for (const GameRecord& game : records.games) Require(game.run.Consistent() && game.practice.Consistent());
    Require(records.runsPlayed >= 0 && records.runsPlayed <= TryTally::kMaxCount);
    Require(records.stagesCleared >= 0 && records.stagesCleared <= TryTally::kMaxCount);
    Records again;
    Require(RecordsCodec::FromJsonText(RecordsCodec::ToJsonText(records), again) == RecordsStatus::Ok);
    Require(again == records);
    return 0;
}
