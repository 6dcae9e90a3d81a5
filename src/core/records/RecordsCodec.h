#pragma once
// The records file's text: one JSON object with a version field, the run totals and a list
// of the mini-games' tallies in mini-game order. A text that is not a records object changes
// nothing; in one that is, a tally or total of the wrong kind or with numbers no play can give
// is dropped (it reads as empty) and everything else is kept.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/records/Records.h"

enum class RecordsStatus {
    Ok,
    Newer,       // written by a later version: what this version knows was read
    Incomplete,  // some tallies or totals could not be used and read as empty; the rest was read
    Invalid,     // not JSON, or not a records object with a version
};

class RecordsCodec {
public:
    // This version's files; a later version may add keys, never change the meaning of these.
    static constexpr int kVersion = 1;
    // A records file is a couple of kilobytes; anything far larger is not ours.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    static std::string ToJsonText(const Records& records);
    // Reads text into records (only when the status is not Invalid).
    static RecordsStatus FromJsonText(std::string_view text, Records& records);
};
