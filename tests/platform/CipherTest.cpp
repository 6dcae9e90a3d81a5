/*
 * Pins the text format of encrypted saves and the Base64 layer beneath it. Encrypt turns text and
 * a key into Base64, and Decrypt goes back through Base64 to the text, or gives nullopt when a
 * step refuses its input. The same text and key must give the same output, which is why fixed
 * strings can be compared. A change that breaks them would leave existing saves unreadable.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/Base64.h"
#include "platform/BuildSettings.h"
#include "platform/SaveCipher.h"

namespace {

using platform::Base64;
using platform::SaveCipher;

// The five bytes of "hello" are padded to one block of 16, which Base64 writes as 24 characters.
TEST(SaveCipher, MatchesTheKnownVectorBothWays) {
    EXPECT_EQ(SaveCipher::Encrypt("hello", "abc"), "3G8E8Mq/J9QzUbl/kZpw0A==");
    EXPECT_EQ(SaveCipher::Decrypt("3G8E8Mq/J9QzUbl/kZpw0A==", "abc"), "hello");
}

TEST(SaveCipher, KeyTextIsCutAtSixteenBytes) {
    const std::string text = "{\"m_nUserData\":[1000,0,0,0]}";
    EXPECT_EQ(SaveCipher::Encrypt(text, "abcdefghijklmnopXYZ"), SaveCipher::Encrypt(text, "abcdefghijklmnop"));
    // A key of 15 bytes gives another result than one of 16, so the sixteenth byte still counts.
    EXPECT_NE(SaveCipher::Encrypt(text, "abcdefghijklmno"), SaveCipher::Encrypt(text, "abcdefghijklmnop"));
}

TEST(SaveCipher, BuildKeyTextIsUsable) {
    // Bytes past 16 would be ignored, and an empty key would not be ours.
    ASSERT_GE(build_settings::SAVE_KEY.size(), 1u);
    ASSERT_LE(build_settings::SAVE_KEY.size(), 16u);
    const std::string text = "{\"m_bTutorial\":[true]}";
    EXPECT_EQ(SaveCipher::Decrypt(SaveCipher::Encrypt(text, build_settings::SAVE_KEY), build_settings::SAVE_KEY), text);
}

TEST(SaveCipher, RefusesWhatItDidNotWrite) {
    const std::string written = SaveCipher::Encrypt("hello", "abc");
    // Each case stops at a different point. Twenty bytes are padded to 32, so keeping 16 leaves a
    // whole block that lacks the padding at its end.
    const struct {
        const char* name;
        std::string base64;
        const char* key;
    } cases[] = {
        {"not Base64", "3G8E8Mq/J9QzUbl/kZpw0A=!", "abc"},
        {"empty", "", "abc"},
        {"ciphertext not a whole block", Base64::Encode(std::string(15, 'x')), "abc"},
        {"ciphertext cut by a block",
         Base64::Encode(Base64::Decode(SaveCipher::Encrypt(std::string(20, 'x'), "abc"))->substr(0, 16)), "abc"},
        {"wrong key", written, "abd"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaveCipher::Decrypt(c.base64, c.key), std::nullopt) << c.name;
    }
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    // The last row has bytes above 127: ff fe 3f splits into the values 63, 63, 56 and 63, written
    // "//4/".
    const struct {
        const char* bytes;
        const char* text;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"},
                 {"\xff\xfe?", "//4/"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::Encode(c.bytes), c.text) << c.bytes;
        EXPECT_EQ(Base64::Decode(c.text), c.bytes) << c.text;
    }
}

TEST(Base64, RoundTripsEveryByteAcrossLargeInputs) {
    // Large enough to go through OpenSSL in several pieces, with a length that leaves padding.
    std::string bytes(200'001, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // 7 and 256 share no factor, so every run of 256 bytes holds each value once.
        bytes[i] = static_cast<char>(i * 7 % 256);
    }
    const std::string text = Base64::Encode(bytes);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), bytes);
}

// Covers incomplete groups, padding in the wrong place, foreign characters, the URL alphabet and
// data after the padding.
TEST(Base64, RefusesAnythingButTheExactEncoding) {
    for (const char* text : {"Zm9", "Zm9\n", "Zm=v", "Zg=a", "Z===", "====", "Zm9v!A==", "Zm-_", "Zm9vYg==Zm9v"}) {
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
    }
}

TEST(Base64, SkipsWhitespaceAsCommonDecodersDo) {
    for (const char* text : {"Zm9v\n", " Zm9v", "Zm\r\n9v", "Zm9vYg==\r\n", "\tZm9v Yg=="}) {
        EXPECT_TRUE(Base64::Decode(text).has_value()) << text;
    }
    // The line break between the groups is dropped and both lines decode as one text.
    EXPECT_EQ(Base64::Decode("Zm9v\nYmFy\n"), "foobar");
}

}  // namespace
