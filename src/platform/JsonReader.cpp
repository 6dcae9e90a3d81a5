/*
 * Turns text into JSON values and takes typed values out of them, reporting failure as false.
 * Parse first scans the brackets without building anything, then parses into a local that is moved
 * out only on success. The Read overloads check the value's kind before calling get, which could
 * otherwise convert between kinds or throw.
 */
#include "platform/JsonReader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace platform {
namespace {

// Counts brackets outside strings; unbalanced text is left for the parser to reject.
bool DepthWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                // Whatever follows a backslash is skipped, so an escaped quote does not end the
                // string and brackets after it stay uncounted.
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 8, eight nested brackets pass and the ninth ends the scan.
            if (++depth > maxDepth) {
                return false;
            }
        } else if (c == ']' || c == '}') {
            // Extra closers can take this below zero and let more openers through, but the parser
            // stops at the first such closer.
            --depth;
        }
    }
    return true;
}

}  // namespace

bool JsonReader::Parse(std::string_view text, nlohmann::json& out) {
    if (!DepthWithin(text, kMaxDepth)) {
        return false;
    }
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        return false;
    }
    out = std::move(parsed);
    return true;
}

bool JsonReader::Read(const nlohmann::json& value, int& out) {
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    // Unsigned values count as integers here too; 3.0 is a float and is refused.
    if (!value.is_number_integer()) {
        return false;
    }
    // Unsigned values are compared as such: read as signed, 18446744073709551615 would become -1
    // and seem to fit.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax)
                          : value.get<std::int64_t>() >= kMin && value.get<std::int64_t>() <= kMax;
    if (!fits) {
        return false;
    }
    out = value.get<int>();
    return true;
}

bool JsonReader::Read(const nlohmann::json& value, float& out) {
    if (!value.is_number()) {
        return false;
    }
    const float read = value.get<float>();
    // Checked after the conversion, because a finite double such as 1e300 becomes infinity as a
    // float.
    if (!std::isfinite(read)) {
        return false;
    }
    out = read;
    return true;
}

bool JsonReader::Read(const nlohmann::json& value, bool& out) {
    if (!value.is_boolean()) {
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool JsonReader::Read(const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) {
        return false;
    }
    out = value.get<std::string>();
    return true;
}

}  // namespace platform
