#include "core/save/SaveCodec.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

#include "platform/Base64.h"
#include "platform/JsonReader.h"
#include "platform/SaveCipher.h"

namespace {

using nlohmann::json;
using platform::JsonReader;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Copies every stored[i] that fits over target[i]; an element of the wrong kind, or past
// the end of target, keeps target's value. False when anything was left out.
template <typename Target>
bool MergeArray(const json& stored, Target& target) {
    if (!stored.is_array()) {
        return false;
    }
    bool whole = stored.size() <= target.size();
    for (std::size_t i = 0; i < stored.size() && i < target.size(); ++i) {
        whole = JsonReader::Read(stored[i], target[i]) && whole;
    }
    return whole;
}

template <typename Target>
bool MergeKey(const json& stored, const char* key, Target& target) {
    const auto found = stored.find(key);
    return found == stored.end() || MergeArray(*found, target);
}

// Level and count of one index go together: an index merges whole or keeps both values.
bool MergeLevels(const json& stored, GameSetting& record) {
    const auto levels = stored.find("m_lGameLevel");
    if (levels == stored.end()) {
        return true;
    }
    const auto counts = stored.find("m_lGameLevelCount");
    const bool hasCounts = counts != stored.end() && counts->is_array();
    if (!levels->is_array()) {
        return false;
    }
    const std::size_t places = std::min(record.m_lGameLevel.size(), record.m_lGameLevelCount.size());
    bool whole = levels->size() <= places && (counts == stored.end() || hasCounts);
    for (std::size_t i = 0; i < levels->size() && i < places; ++i) {
        int level = 0;
        int count = record.m_lGameLevelCount[i];
        if (!JsonReader::Read((*levels)[i], level) ||
            (hasCounts && (i >= counts->size() || !JsonReader::Read((*counts)[i], count)))) {
            whole = false;
            continue;
        }
        record.m_lGameLevel[i] = level;
        record.m_lGameLevelCount[i] = count;
    }
    return whole;
}

}  // namespace

std::string_view SaveStatusText(SaveStatus status) {
    switch (status) {
        case SaveStatus::Ok:
            return "ok";
        case SaveStatus::Incomplete:
            return "stored record does not fit, merged in part";
        case SaveStatus::NotDecodable:
            return "not Base64 text";
        case SaveStatus::NotDecryptable:
            return "cannot be decrypted with this key";
        case SaveStatus::NotParseable:
            return "not a JSON object";
    }
    return "unknown status";
}

std::string SaveCodec::ToJsonText(const GameSetting& record) {
    // ordered_json keeps the keys in insertion order, which is the file's order.
    nlohmann::ordered_json text;
    text["m_nUserData"] = record.m_nUserData;
    text["m_bTutorial"] = record.m_bTutorial;
    text["m_bGameSetting"] = record.m_bGameSetting;
    text["m_arrbGameBuy"] = record.m_arrbGameBuy;
    text["m_lGameLevel"] = record.m_lGameLevel;
    text["m_lGameLevelCount"] = record.m_lGameLevelCount;
    return text.dump();
}

SaveStatus SaveCodec::MergeJsonText(std::string_view jsonText, GameSetting& record) {
    json stored;
    if (!JsonReader::Parse(jsonText, stored) || !stored.is_object()) {
        return SaveStatus::NotParseable;
    }
    // Every key, whatever another one holds: one odd value costs only itself.
    bool whole = MergeKey(stored, "m_nUserData", record.m_nUserData);
    whole = MergeKey(stored, "m_bTutorial", record.m_bTutorial) && whole;
    whole = MergeKey(stored, "m_bGameSetting", record.m_bGameSetting) && whole;
    whole = MergeKey(stored, "m_arrbGameBuy", record.m_arrbGameBuy) && whole;
    whole = MergeLevels(stored, record) && whole;
    // A value out of its range is brought into it, and counts as one that did not fit.
    whole = !record.ClampToValidRanges() && whole;
    return whole ? SaveStatus::Ok : SaveStatus::Incomplete;
}

std::string SaveCodec::Encode(const GameSetting& record, std::string_view keyText) {
    return platform::SaveCipher::Encrypt(ToJsonText(record), keyText);
}

SaveStatus SaveCodec::Decode(std::string_view fileText, std::string_view keyText, GameSetting& record) {
    // An editor that saves as "UTF-8 with BOM" puts the mark first; the records and the
    // settings readers skip it too.
    if (fileText.starts_with(kByteOrderMark)) {
        fileText.remove_prefix(kByteOrderMark.size());
    }
    if (fileText.size() > kMaxFileBytes) {
        return SaveStatus::NotDecodable;
    }
    const std::optional<std::string> cipher = platform::Base64::Decode(fileText);
    if (!cipher) {
        return SaveStatus::NotDecodable;
    }
    const std::optional<std::string> jsonText = platform::SaveCipher::DecryptBytes(*cipher, keyText);
    if (!jsonText) {
        return SaveStatus::NotDecryptable;
    }
    return MergeJsonText(*jsonText, record);
}
