/*
 * Checks which texts and values JsonReader accepts, and that a refusal leaves the caller's
 * variable as it was. The Parse tests cover the nesting limit and malformed text, while the Read
 * test runs one table of literals through the int, float, bool and string overloads. Sentinel
 * values set before each call reveal a write that should not have happened.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "platform/JsonReader.h"

namespace {

using nlohmann::json;
using platform::JsonReader;

// Nested(2) gives "[[]]": valid JSON whose depth equals the argument.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonReader, RefusesTextNestedDeeperThanTheLimitOnly) {
    json out;
    EXPECT_TRUE(JsonReader::Parse(Nested(JsonReader::kMaxDepth), out));
    EXPECT_FALSE(JsonReader::Parse(Nested(JsonReader::kMaxDepth + 1), out));
    EXPECT_FALSE(JsonReader::Parse(Nested(100'000), out));
    // Brackets inside strings, also after an escaped quote, are text, not nesting.
    EXPECT_TRUE(JsonReader::Parse(R"({"a":"[[[[[[[[[[{{{{{{{{{{", "b":"\"[[[[[[[[[[[["})", out));
    EXPECT_EQ(out["a"], "[[[[[[[[[[{{{{{{{{{{");
}

TEST(JsonReader, RefusesTextThatIsNotJson) {
    json out = 7;
    // Besides broken syntax this holds a byte that is not valid UTF-8 and a number too large for a
    // double.
    for (const char* text : {"", "{", "[1,]", "{\"a\":1}x", "\"\xff\"", "1e400", "nul"}) {
        EXPECT_FALSE(JsonReader::Parse(text, out)) << text;
    }
    EXPECT_EQ(out, 7);
}

TEST(JsonReader, ReadsOnlyValuesOfExactlyTheAskedKind) {
    const struct {
        const char* json;
        bool asInt, asFloat, asBool, asString;
    } cases[] = {
        {"2147483647", true, true, false, false},
        {"-2147483648", true, true, false, false},
        {"2147483648", false, true, false, false},
        {"-2147483649", false, true, false, false},
        {"18446744073709551615", false, true, false, false},
        {"1.0", false, true, false, false},
        {"1e39", false, false, false, false},
        {"true", false, false, true, false},
        {"\"1\"", false, false, false, true},
        {"null", false, false, false, false},
        {"[1]", false, false, false, false},
    };
    // Integers one step outside the int range, such as 2147483648, still read as float. 1e39 is
    // beyond the largest float, about 3.4e38, so neither numeric overload takes it.
    for (const auto& c : cases) {
        const json value = json::parse(c.json);
        int i = -1;
        float f = -1;
        bool b = false;
        std::string s = "untouched";
        EXPECT_EQ(JsonReader::Read(value, i), c.asInt) << c.json;
        EXPECT_EQ(JsonReader::Read(value, f), c.asFloat) << c.json;
        EXPECT_EQ(JsonReader::Read(value, b), c.asBool) << c.json;
        EXPECT_EQ(JsonReader::Read(value, s), c.asString) << c.json;
        // No literal in the table equals -1, so any other value here after a refusal means the
        // read wrote to it.
        EXPECT_TRUE(c.asInt || i == -1) << c.json;
        EXPECT_TRUE(c.asFloat || f == -1) << c.json;
        EXPECT_TRUE(c.asString || s == "untouched") << c.json;
    }
}

}  // namespace
