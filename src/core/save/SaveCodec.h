#pragma once
// The save file's content: the record as compact JSON, encrypted, as Base64 text; and the
// element-by-element merge of a stored record into the one in memory. Nothing here logs or
// touches files: the caller reads and writes through platform::Storage and reports a status
// that is not Ok (keeping the file aside before the next save overwrites it).
#include <cstddef>
#include <string>
#include <string_view>

#include "core/save/GameSetting.h"

enum class SaveStatus {
    Ok,              // every stored value merged
    Incomplete,      // some stored values had no place or were of the wrong kind; they
                     // kept the record's values, every other value merged
    NotDecodable,    // not Base64, or larger than SaveCodec::kMaxFileBytes
    NotDecryptable,  // not a ciphertext of this key: wrong length or wrong padding
    NotParseable,    // decrypted, but not a JSON object (or nested too deep)
};

// One short phrase per status, for the caller's log line.
std::string_view SaveStatusText(SaveStatus status);

class SaveCodec {
public:
    // A record is a few hundred bytes; this leaves a hundredfold margin, and anything larger
    // is not ours. Callers pass it to Storage::ReadAll as well.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    // One line, no spaces, the six keys in field order, each value an array.
    static std::string ToJsonText(const GameSetting& record);

    // Merges a stored record's JSON text into record:
    // - each of the four arrays element by element, up to the stored array's length;
    // - the level lists index by index up to the stored m_lGameLevel's length, each index
    //   taking the stored level and the stored count (a missing m_lGameLevelCount key
    //   leaves the counts as they are);
    // - a missing key leaves its values as they are;
    // - an element that has no place in record or is of the wrong kind (a string or a
    //   fraction for an int, a number for a bool; a value that is not an array) keeps the
    //   record's value, everything else still merges, and Incomplete is returned;
    // - a value out of its valid range (GameSetting::ClampToValidRanges) is brought into it,
    //   and Incomplete is returned too.
    static SaveStatus MergeJsonText(std::string_view jsonText, GameSetting& record);

    // The save file's text for the record: ToJsonText, encrypted with the key text, Base64.
    static std::string Encode(const GameSetting& record, std::string_view keyText);
    // The reverse of Encode, merged into record with MergeJsonText.
    static SaveStatus Decode(std::string_view fileText, std::string_view keyText, GameSetting& record);
};
