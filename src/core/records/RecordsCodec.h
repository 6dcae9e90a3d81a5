#pragma once
// The records file's text: one JSON object with a version field, the run totals and a list
// of the mini-games' tallies in mini-game order. Reading is all or nothing: a text that is
// not a records object of a known shape, or holds impossible numbers, changes nothing.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/records/Records.h"

enum class RecordsStatus {
    Ok,
    Newer,    // written by a later version: what this version knows was read
    Invalid,  // not JSON, not a records object, or numbers no play can give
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
