/*
 * Checks that a list written as JSON under the key "Items" reads back equal, and that text of
 * another shape yields no list at all. Reading gives an optional, so a refusal is an empty result
 * and not an empty list. Values are not converted between types, and one bad element refuses the
 * whole text.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "core/save/JsonHelper.h"

namespace {

TEST(JsonHelper, WritesTheListUnderItems) {
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{1, 2, 3}), R"({"Items":[1,2,3]})");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{}), R"({"Items":[]})");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<bool>{true}, false), R"({"Items":[true]})");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{1, 2}, true), "{\n    \"Items\": [\n        1,\n        2\n    ]\n}");
}

template <typename T>
void ExpectRoundTrip(const std::vector<T>& list) {
    for (const bool pretty : {false, true}) {
        EXPECT_EQ(JsonHelper::FromJson<T>(JsonHelper::ToJson(list, pretty)), list) << JsonHelper::ToJson(list);
    }
}

TEST(JsonHelper, ReadsBackWhatItWrote) {
    ExpectRoundTrip<int>({0, -7, INT_MAX, INT_MIN});
    ExpectRoundTrip<float>({0.1f, -2.5f, 1e30f});
    ExpectRoundTrip<bool>({true, false, true});
    // The run of brackets is text inside a string, so it must not count as nesting.
    ExpectRoundTrip<std::string>({"", "quote \" and \\ back", "Zubo 🍎", "[[[[[[[[[[[["});
    ExpectRoundTrip<int>({});
}

TEST(JsonHelper, RefusesTextThatIsNotAListOfTheType) {
    for (const char* text : {"", "not json", "[1,2]", "{}", R"({"items":[1]})", R"({"Items":5})",
                             R"({"Items":[1,"2"]})", R"({"Items":[1.5]})", R"({"Items":[[1]]})"}) {
        EXPECT_EQ(JsonHelper::FromJson<int>(text), std::nullopt) << text;
    }
    EXPECT_EQ(JsonHelper::FromJson<bool>(R"({"Items":[0]})"), std::nullopt);
    EXPECT_EQ(JsonHelper::FromJson<std::string>(R"({"Items":[1]})"), std::nullopt);
    // Unclosed nesting this deep must end in a refusal, not in exhausted stack space.
    EXPECT_EQ(JsonHelper::FromJson<int>(R"({"Items":)" + std::string(100'000, '[')), std::nullopt);
}

}  // namespace
