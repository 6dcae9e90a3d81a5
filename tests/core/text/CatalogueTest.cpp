// The language catalogues: every key the code asks for is in every language with the same
// placeholders, a malformed line costs only its own entry, and look-ups fall back to English.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "core/text/Catalogue.h"
#include "core/text/PoFile.h"
#include "support/Files.h"

namespace {

using testsupport::ReadFile;

// Two kinds of check share these helpers. One reads the shipped .po files and the game's sources
// from the source tree and compares them with each other, so a key added in code without a
// translation fails here. The other feeds PoFile::Parse small texts written in the test, or asks
// Catalogue directly, to pin down parsing and fallback. A PoFile reports trouble at two levels:
// error for the text as a whole, skipped for single lines.
PoFile Language(const std::string& code) {
    return PoFile::Parse(ReadFile(std::filesystem::path(MINIGAMES_SOURCE_DIR) / "assets/lang" / (code + ".po")));
}

// Gives a set, so order and repetition do not count: "{1} of {0}, {0}" and "{0}: {1}" compare
// equal, which leaves translators free to reorder a sentence.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    static const std::regex mark(R"(\{\d+\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), mark); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

// Every key the game's code passes as a literal to Tr, or to the instruction word's maker,
// which looks it up itself.
std::set<std::string> KeysInTheCode() {
    std::set<std::string> keys;
    // The group captures the key: both Tr("a.b") and CreateInstruction(parent, "a.b") give a.b.
    // The word boundary keeps out longer names that end in Tr. A key put together at run time is
    // not a literal and is not found.
    static const std::regex call(R"((?:\bTr\(|CreateInstruction\(\s*\w+,)\s*"([a-z0-9_.]+)\")");
    const auto src = std::filesystem::path(MINIGAMES_SOURCE_DIR) / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        const std::string text = ReadFile(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
            keys.insert((*it)[1].str());
        }
    }
    return keys;
}

TEST(CatalogueTest, EveryKeyIsInEveryLanguageWithTheSamePlaceholders) {
    const PoFile english = Language("en");
    // English is the measure for every other language, so nothing after this makes sense if it did
    // not parse.
    ASSERT_TRUE(english.error.empty()) << english.error;
    for (const std::string& key : KeysInTheCode()) EXPECT_TRUE(english.messages.contains(key)) << key;
    for (const std::string& code : Catalogue::Languages()) {
        const PoFile other = Language(code);
        ASSERT_TRUE(other.error.empty()) << code << ": " << other.error;
        EXPECT_EQ(other.header.at("Language"), code);
        for (const auto& [key, text] : english.messages) {
            auto it = other.messages.find(key);
            // An assertion rather than an expectation, because the next line dereferences the
            // iterator.
            ASSERT_NE(it, other.messages.end()) << code << " lacks " << key;
            EXPECT_EQ(Placeholders(it->second), Placeholders(text)) << code << ": " << key;
        }
        // Every English key was found above, so a differing size can only mean extra keys.
        EXPECT_EQ(other.messages.size(), english.messages.size()) << code << " has keys English lacks";
    }
    EXPECT_TRUE(Catalogue::Has("ko"));
}

TEST(CatalogueTest, TheFormatOfTranslatorsToolsIsRead) {
    // The entry with the empty msgid holds the header, one "Name: value" per line. The others try
    // a string in two pieces, a fuzzy mark, plural forms and an empty translation.
    const PoFile po = PoFile::Parse(
        "# translator's note\n"
        "msgid \"\"\nmsgstr \"\"\n\"Language: ko\\n\"\n\"X-Font-Family: NanumSquareRound\\n\"\n\n"
        "#: src/ui/menu/MainScene.cpp:40\nmsgid \"a\"\nmsgstr \"first \"\n\"line\\nsecond \\\"quoted\\\"\"\n\n"
        "#, fuzzy\nmsgid \"b\"\nmsgstr \"not reviewed\"\n\n"
        "msgctxt \"menu\"\nmsgid \"c\"\nmsgid_plural \"cs\"\nmsgstr[0] \"one\"\nmsgstr[1] \"many\"\n\n"
        "msgid \"d\"\nmsgstr \"\"\n");
    ASSERT_TRUE(po.error.empty()) << po.error;
    EXPECT_EQ(po.header.at("X-Font-Family"), "NanumSquareRound");
    // The two strings are joined with nothing between them, and the escapes become a line break
    // and plain quotes.
    EXPECT_EQ(po.messages.at("a"), "first line\nsecond \"quoted\"");
    EXPECT_FALSE(po.messages.contains("b")) << "fuzzy entries are left out";
    // A plural entry is stored under its msgid with its first form, and the msgctxt does not
    // become part of the key.
    EXPECT_EQ(po.messages.at("c"), "one");
    EXPECT_FALSE(po.messages.contains("d")) << "an untranslated entry falls back";
}

// A line that cannot be read costs its own entry only: every other entry is still used, and
// the line is named so the translator can mend it.
TEST(CatalogueTest, AMalformedLineIsSkippedWithItsEntryAndNamed) {
    // Appended to every case, so each one also shows that reading recovers for the entry after the
    // damage.
    const std::string good = "msgid \"k\"\nmsgstr \"kept\"\n\n";
    const struct {
        const char* name;
        // The binary case passes its length, 26, because its NUL would otherwise end the text
        // there.
        std::string text;
        // Counted from 1. In the first case msgstr[1] has no string and stands on the fourth line.
        int line;
        // True where the bad line stands before entry a begins. Elsewhere the damage is inside the
        // entry, which is dropped whole even if its first plural form was good.
        bool aKept = false;
    } cases[] = {
        {"an empty later plural form", "msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0] \"x\"\nmsgstr[1]\n\n", 4},
        {"an unterminated string", "msgid \"a\"\nmsgstr \"unterminated\n\n", 2},
        {"an unknown escape", "msgid \"a\"\nmsgstr \"bad \\q escape\"\n\n", 2},
        {"a string first", "\"a string first\"\nmsgid \"a\"\nmsgstr \"x\"\n\n", 1, true},
        {"a broken key", "msgid \"a\nmsgstr \"x\"\n\n", 1},
        {"garbage", "msgid \"a\"\ngarbage here\nmsgstr \"x\"\n\n", 2},
        {"binary", std::string("msgid \"a\"\n\x01\0\xff\nmsgstr \"x\"\n\n", 26), 2},
        {"an unclosed plural form", "msgid \"a\"\nmsgstr[1 \"x\"\n\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PoFile po = PoFile::Parse(c.text + good);
        EXPECT_TRUE(po.error.empty()) << po.error;
        ASSERT_EQ(po.skipped.size(), 1u);
        EXPECT_EQ(po.skipped[0].line, c.line);
        EXPECT_EQ(po.messages.contains("a"), c.aKept) << "a broken entry falls back to English";
        EXPECT_EQ(po.messages.count("k"), 1u);
    }
    // msgfmt needs no space between a keyword and its string.
    const PoFile tight = PoFile::Parse("msgid\"a\"\nmsgid_plural\"as\"\nmsgstr[0]\"x\"\nmsgstr[1]\"y\"\n");
    EXPECT_TRUE(tight.skipped.empty());
    EXPECT_EQ(tight.messages.at("a"), "x");
    // One byte over the limit and nothing but a comment, so size is the sole reason to refuse it.
    const PoFile huge = PoFile::Parse(std::string(PoFile::kMaxBytes + 1, '#'));
    EXPECT_FALSE(huge.error.empty());
    EXPECT_TRUE(huge.messages.empty());
}

TEST(CatalogueTest, LookUpsFollowTheLanguageAndFallBack) {
    // Use changes the language for every later look-up, so the order of the lines in this test
    // matters.
    Catalogue::Use("ko");
    EXPECT_EQ(Tr("settings.music"), "음악");
    EXPECT_EQ(Tr("no.such.key"), "no.such.key");
    // An unknown code selects English instead of keeping the Korean chosen before.
    Catalogue::Use("xx");
    EXPECT_EQ(Catalogue::Language(), "en");
    EXPECT_EQ(Tr("settings.music"), "Music");
    EXPECT_EQ(Tr("settings.assist_value", {"85"}), "85%");
    // Territory, encoding and modifier are cut off, and the rest is put in lower case, as EN@euro
    // shows.
    EXPECT_EQ(Catalogue::CodeOfLocale("ko_KR.UTF-8"), "ko");
    EXPECT_EQ(Catalogue::CodeOfLocale("EN@euro"), "en");
}

}  // namespace
