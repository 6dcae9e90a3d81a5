/*
 * Checks how a save record becomes file text and how file text is merged back into a record in
 * memory. Encoding writes the record as JSON, then encrypts it into Base64 text; decoding undoes
 * those steps in turn, and the status tells which one failed. Once the JSON parses, its values are
 * merged one by one over what the record already holds, so a bad element costs little more than
 * itself and is reported as Incomplete. When an earlier step fails, the record stays untouched.
 * Most tests therefore start from a record unlike the defaults and compare all of it afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/save/GameSetting.h"
#include "core/save/SaveCodec.h"
#include "platform/SaveCipher.h"

namespace {

// Any key text does; the game's own comes from the build settings.
constexpr const char* kKey = "tst";

// The comparison is on the exact string, so the order of keys and the absence of spaces count too.
// There are 17 purchase flags, the first seven of them true, and 16 entries in each level list.
constexpr const char* kDefaultText =
    R"({"m_nUserData":[1000,0,0,0],"m_bTutorial":[false],"m_bGameSetting":[false,false,false,false],)"
    R"("m_arrbGameBuy":[true,true,true,true,true,true,true,)"
    R"(false,false,false,false,false,false,false,false,false,false],)"
    R"("m_lGameLevel":[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1],"m_lGameLevelCount":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})";

// A new record has empty level lists, so the entries must be appended before it matches the
// default text or can take stored levels.
GameSetting DefaultRecord() {
    GameSetting record;
    record.AppendLevelEntries(GameSetting::kLevelEntryCount);
    return record;
}

// An in-memory record unlike the defaults, so that "left as it was" cannot pass by chance.
GameSetting PlayedRecord() {
    GameSetting record = DefaultRecord();
    record.m_nUserData = {777, 12, 3400, 0};
    record.m_bGameSetting[1] = true;
    record.m_arrbGameBuy[9] = true;
    record.m_lGameLevel.assign(GameSetting::kLevelEntryCount, 4);
    record.m_lGameLevelCount.assign(GameSetting::kLevelEntryCount, 2);
    return record;
}

TEST(SaveCodec, DefaultRecordIsWrittenAsTheExactDefaultText) {
    EXPECT_EQ(SaveCodec::ToJsonText(DefaultRecord()), kDefaultText);
    // Decrypting the encoded form gives the JSON text itself, so nothing else is wrapped around
    // it.
    EXPECT_EQ(platform::SaveCipher::Decrypt(SaveCodec::Encode(DefaultRecord(), kKey), kKey), kDefaultText);
}

TEST(SaveCodec, EncodedRecordDecodesToTheSameRecord) {
    for (const GameSetting& saved : {DefaultRecord(), PlayedRecord()}) {
        // The target starts as the other record, so a Decode that returned Ok without storing
        // anything would be caught.
        GameSetting loaded = saved == DefaultRecord() ? PlayedRecord() : DefaultRecord();
        EXPECT_EQ(SaveCodec::Decode(SaveCodec::Encode(saved, kKey), kKey, loaded), SaveStatus::Ok);
        EXPECT_EQ(loaded, saved);
    }
}

// Editors and tools wrap Base64 text and end it with a newline; the save still loads, and is
// written back on one line as before.
TEST(SaveCodec, WhitespaceInTheBase64TextIsIgnored) {
    const std::string text = SaveCodec::Encode(PlayedRecord(), kKey);
    std::string wrapped;
    // The last piece may be shorter than 76 characters; substr cuts it at the end of the text, so
    // nothing is lost or added.
    for (std::size_t at = 0; at < text.size(); at += 76) wrapped += text.substr(at, 76) + "\r\n";
    for (const std::string& file : {wrapped, text + "\n", text + "\r", " \t" + text + " \n\n"}) {
        GameSetting loaded = DefaultRecord();
        EXPECT_EQ(SaveCodec::Decode(file, kKey, loaded), SaveStatus::Ok);
        EXPECT_EQ(loaded, PlayedRecord());
    }
    EXPECT_EQ(text.find_first_of(" \r\n"), std::string::npos);
}

// A JSON array of n copies of value.
std::string Repeated(int n, const char* value) {
    std::string text = "[";
    for (int i = 0; i < n; ++i) {
        // The comma goes before each element but the first, so no trailing comma is left, and n of
        // 0 gives "[]".
        text += (i ? "," : "") + std::string(value);
    }
    return text + "]";
}

struct MergeCase {
    const char* name;
    std::string stored;
    SaveStatus status;
    // Because it edits a copy of the starting record, a case names only the fields that should
    // change, and the final comparison also proves that the others did not.
    std::function<void(GameSetting&)> expect;  // applied to PlayedRecord()
};

TEST(SaveCodec, MergesStoredValuesElementByElement) {
    const MergeCase cases[] = {
        {"no keys", "{}", SaveStatus::Ok, [](GameSetting&) {}},
        {"shorter arrays", R"({"m_nUserData":[5,6],"m_arrbGameBuy":[false]})", SaveStatus::Ok,
         [](GameSetting& r) {
             // Slots beyond the stored array keep their values: 777, 12, 3400, 0 merged with [5,6]
             // gives 5, 6, 3400, 0. A short array is not a loss, so the status stays Ok.
             r.m_nUserData[0] = 5;
             r.m_nUserData[1] = 6;
             r.m_arrbGameBuy[0] = false;
         }},
        {"16 purchase flags", "{\"m_arrbGameBuy\":" + Repeated(16, "true") + "}", SaveStatus::Ok,
         [](GameSetting& r) {
             r.m_arrbGameBuy.fill(true);
             // Sixteen stored flags leave the seventeenth slot alone, and it is false in the
             // played record.
             r.m_arrbGameBuy[16] = false;
         }},
        {"extra keys ignored", R"({"m_bTutorial":[true],"coins":99})", SaveStatus::Ok,
         [](GameSetting& r) { r.m_bTutorial[0] = true; }},
        {"level lists by the stored level count", R"({"m_lGameLevel":[3,5],"m_lGameLevelCount":[1,2,9,9]})",
         SaveStatus::Ok,
         [](GameSetting& r) {
             // The number of stored levels decides how many counts are read. Two levels take the
             // counts 1 and 2, and the two 9s are ignored without making the result Incomplete.
             r.m_lGameLevel[0] = 3;
             r.m_lGameLevel[1] = 5;
             r.m_lGameLevelCount[0] = 1;
             r.m_lGameLevelCount[1] = 2;
         }},
        {"levels without counts", R"({"m_lGameLevel":[6]})", SaveStatus::Ok,
         [](GameSetting& r) { r.m_lGameLevel[0] = 6; }},
        {"counts without levels", R"({"m_lGameLevelCount":[1]})", SaveStatus::Ok, [](GameSetting&) {}},
        // An element with no place is left out; everything else still loads.
        {"over-long first array", R"({"m_bTutorial":[true],"m_nUserData":[1,2,3,4,5]})", SaveStatus::Incomplete,
         [](GameSetting& r) {
             r.m_nUserData = {1, 2, 3, 4};
             r.m_bTutorial[0] = true;
         }},
        {"over-long purchase flags", "{\"m_arrbGameBuy\":" + Repeated(18, "false") + ",\"m_lGameLevel\":[9]}",
         SaveStatus::Incomplete,
         [](GameSetting& r) {
             r.m_arrbGameBuy.fill(false);
             r.m_lGameLevel[0] = 9;
         }},
        {"over-long level list", "{\"m_lGameLevel\":" + Repeated(17, "7") + "}", SaveStatus::Incomplete,
         [](GameSetting& r) { r.m_lGameLevel.assign(16, 7); }},
        {"counts shorter than levels", R"({"m_lGameLevel":[8,9],"m_lGameLevelCount":[1]})", SaveStatus::Incomplete,
         [](GameSetting& r) {
             // When a count list is stored, a level is taken only together with its count. The 9
             // has none, so entry 1 keeps level 4 and count 2. If the count list is absent
             // altogether, as in the case of levels without counts, the levels load alone and the
             // status is Ok.
             r.m_lGameLevel[0] = 8;
             r.m_lGameLevelCount[0] = 1;
         }},
        // A value of the wrong kind keeps its own value only: the settings, purchases and
        // levels stored after it still load.
        {"string for an int", R"({"m_nUserData":[1,"2",3],"m_bTutorial":[true]})", SaveStatus::Incomplete,
         [](GameSetting& r) {
             // The bad element keeps its place, so the 3 goes to slot 2 and does not move up into
             // slot 1, which stays 12.
             r.m_nUserData[0] = 1;
             r.m_nUserData[2] = 3;
             r.m_bTutorial[0] = true;
         }},
        {"1.0 for the coins",
         R"({"m_nUserData":[1.0,7,8,0],"m_bGameSetting":[true,true],"m_arrbGameBuy":[true,true,true,true,true,true,true,true],"m_lGameLevel":[6],"m_lGameLevelCount":[1]})",
         SaveStatus::Incomplete,
         [](GameSetting& r) {
             // A number written as 1.0 is not accepted as an integer even though its value is
             // whole, so the coins stay 777 while the rest of the array loads.
             r.m_nUserData = {r.m_nUserData[0], 7, 8, 0};
             r.m_bGameSetting[0] = r.m_bGameSetting[1] = true;
             r.m_arrbGameBuy[7] = true;
             r.m_lGameLevel[0] = 6;
             r.m_lGameLevelCount[0] = 1;
         }},
        {"1 for the music switch",
         R"({"m_bGameSetting":[1,true],"m_arrbGameBuy":[true,true,true,true,true,true,true,true,true]})",
         SaveStatus::Incomplete,
         [](GameSetting& r) {
             r.m_bGameSetting[1] = true;
             r.m_arrbGameBuy[7] = r.m_arrbGameBuy[8] = true;
         }},
        {"fraction for an int", R"({"m_nUserData":[1.5]})", SaveStatus::Incomplete, [](GameSetting&) {}},
        {"int beyond int", R"({"m_nUserData":[4294967296]})", SaveStatus::Incomplete, [](GameSetting&) {}},
        {"number for a bool", R"({"m_bGameSetting":[1]})", SaveStatus::Incomplete, [](GameSetting&) {}},
        {"not an array", R"({"m_nUserData":5,"m_bTutorial":[true]})", SaveStatus::Incomplete,
         [](GameSetting& r) { r.m_bTutorial[0] = true; }},
        {"null array", R"({"m_nUserData":null})", SaveStatus::Incomplete, [](GameSetting&) {}},
        {"bad level", R"({"m_lGameLevel":[2,"x"],"m_lGameLevelCount":[1,1]})", SaveStatus::Incomplete,
         [](GameSetting& r) {
             // The second level is not a number, so its valid count is dropped with it. The next
             // case is the reverse: a valid level is dropped because its count is a bool.
             r.m_lGameLevel[0] = 2;
             r.m_lGameLevelCount[0] = 1;
         }},
        {"bad count", R"({"m_lGameLevel":[2],"m_lGameLevelCount":[true]})", SaveStatus::Incomplete,
         [](GameSetting&) {}},
        // Values out of range are brought into it, so no later sum can overflow or go negative.
        {"out-of-range values",
         R"({"m_nUserData":[-5,-1,-9,-4],"m_lGameLevel":[2147483647,0,-3],"m_lGameLevelCount":[-1,2147483647,0]})",
         SaveStatus::Incomplete,
         [](GameSetting& r) {
             // Only the first three values are raised to 0. The fourth has no lower limit here, so
             // -4 is kept as stored.
             r.m_nUserData = {0, 0, 0, -4};
             r.m_lGameLevel[0] = GameSetting::kMaxLevel;
             // Levels start at 1, so both 0 and -3 become 1, while counts may be 0 and only the -1
             // is raised.
             r.m_lGameLevel[1] = r.m_lGameLevel[2] = 1;
             r.m_lGameLevelCount[0] = r.m_lGameLevelCount[2] = 0;
             r.m_lGameLevelCount[1] = 2147483647;
         }},
        {"the limits themselves", R"({"m_nUserData":[2147483647,2147483647,2147483647,0],"m_lGameLevel":[715827882]})",
         SaveStatus::Ok,
         [](GameSetting& r) {
             r.m_nUserData = {2147483647, 2147483647, 2147483647, 0};
             // The limit is 715827882, and three times that is 2147483646, which still fits in a
             // 32-bit int. Values exactly at a limit are not changed, so the status is Ok.
             r.m_lGameLevel[0] = GameSetting::kMaxLevel;
         }},
    };
    for (const MergeCase& c : cases) {
        GameSetting merged = PlayedRecord();
        GameSetting expected = PlayedRecord();
        c.expect(expected);
        EXPECT_EQ(SaveCodec::MergeJsonText(c.stored, merged), c.status) << c.name;
        EXPECT_EQ(merged, expected) << c.name << ": " << SaveCodec::ToJsonText(merged);
    }
}

TEST(SaveCodec, LevelListsNeedTheirEntriesInMemory) {
    GameSetting fresh;  // lists not yet filled: a stored level has no place
    EXPECT_EQ(SaveCodec::MergeJsonText(R"({"m_nUserData":[5],"m_lGameLevel":[2]})", fresh), SaveStatus::Incomplete);
    EXPECT_EQ(fresh.m_nUserData[0], 5);
    // Merging fills entries that exist and does not add any, so the list stays empty while the
    // coins stored beside it still load.
    EXPECT_TRUE(fresh.m_lGameLevel.empty());
}

// This skips the record and its JSON writer, so arbitrary bytes can get through the Base64 and
// cipher steps and reach the parser.
std::string Encrypted(const std::string& text) { return platform::SaveCipher::Encrypt(text, kKey); }

// Each status names the step that refused the file. An empty file is valid Base64 for no bytes, so
// it fails only at decryption. The multi-megabyte file has 4194304 valid Base64 characters, a
// multiple of four, yet is NotDecodable, so it is its size that is refused.
TEST(SaveCodec, HostileFilesNeverChangeTheRecordAndReportWhy) {
    // The closing brackets added below make this well-formed JSON, so depth, along with an array
    // at the top, is what stands against it.
    const std::string deep(20'000, '[');
    const struct {
        const char* name;
        std::string file;
        SaveStatus status;
    } cases[] = {
        {"empty file", "", SaveStatus::NotDecryptable},
        {"garbage text", "this is not a save file!", SaveStatus::NotDecodable},
        {"multi-megabyte file", std::string(4 << 20, 'A'), SaveStatus::NotDecodable},
        {"Base64 of garbage", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", SaveStatus::NotDecryptable},
        {"wrong key", SaveCodec::Encode(PlayedRecord(), "xyz"), SaveStatus::NotDecryptable},
        {"binary bytes", Encrypted(std::string("\0\xff\x01{\x80", 5)), SaveStatus::NotParseable},
        {"invalid UTF-8", Encrypted("{\"m_nUserData\":[1],\"x\":\"\xc3\x28\"}"), SaveStatus::NotParseable},
        {"array at the top", Encrypted("[1000,0,0,0]"), SaveStatus::NotParseable},
        {"number at the top", Encrypted("1000"), SaveStatus::NotParseable},
        {"truncated JSON", Encrypted(std::string(kDefaultText).substr(0, 60)), SaveStatus::NotParseable},
        {"deep nesting", Encrypted(deep + std::string(deep.size(), ']')), SaveStatus::NotParseable},
    };
    for (const auto& c : cases) {
        GameSetting record = PlayedRecord();
        EXPECT_EQ(SaveCodec::Decode(c.file, kKey, record), c.status) << c.name;
        EXPECT_EQ(record, PlayedRecord()) << c.name;
    }
}

TEST(SaveCodec, DeepNestingIsRefusedWithoutParsing) {
    const std::string deep(100'000, '[');
    GameSetting record = PlayedRecord();
    EXPECT_EQ(SaveCodec::MergeJsonText(deep + std::string(deep.size(), ']'), record), SaveStatus::NotParseable);
    // Here the nesting sits under a known key and is never closed, so the refusal must hold inside
    // a field's value as well as at the top.
    EXPECT_EQ(SaveCodec::MergeJsonText("{\"m_nUserData\":" + deep, record), SaveStatus::NotParseable);
    EXPECT_EQ(record, PlayedRecord());
}

}  // namespace
