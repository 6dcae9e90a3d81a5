// libFuzzer target of the save reader: Base64, AES, the JSON parse and the merge into a record.
// The first byte picks what the rest is:
//   'J'  the record's JSON text, encrypted and encoded here, so the parse and the merge see
//        every mutation (random bytes almost never decrypt);
//   else the file's text as it would be on the disk.
// Whatever the input, the reader must not trip a sanitizer, the record must keep its lengths
// and valid ranges, and a record that loaded must write and read back unchanged.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "core/save/GameSetting.h"
#include "core/save/SaveCodec.h"
#include "platform/SaveCipher.h"

namespace {

using fuzzcheck::Require;

constexpr std::string_view kKey = "mgk";

bool InValidRanges(const GameSetting& r) {
    bool ok = r.m_nUserData[0] >= 0 && r.m_nUserData[1] >= 0 && r.m_nUserData[2] >= 0 &&
              r.m_lGameLevel.size() == GameSetting::kLevelEntryCount &&
              r.m_lGameLevelCount.size() == GameSetting::kLevelEntryCount;
    for (int level : r.m_lGameLevel) ok = ok && level >= 1 && level <= GameSetting::kMaxLevel;
    for (int count : r.m_lGameLevelCount) ok = ok && count >= 0;
    return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const bool json = !input.empty() && input.front() == 'J';
    const std::string file = json ? platform::SaveCipher::Encrypt(input.substr(1), kKey) : std::string(input);

    GameSetting record;
    record.AppendLevelEntries(GameSetting::kLevelEntryCount);
    const SaveStatus status = SaveCodec::Decode(file, kKey, record);
    Require(InValidRanges(record));
    if (status == SaveStatus::Ok || status == SaveStatus::Incomplete) {
        GameSetting again;
        again.AppendLevelEntries(GameSetting::kLevelEntryCount);
        Require(SaveCodec::Decode(SaveCodec::Encode(record, kKey), kKey, again) == SaveStatus::Ok);
        Require(again == record);
    }
    return 0;
}
