#pragma once
// Strict reading of JSON that comes from outside (a save file, a stored list). Only the
// forward declarations of nlohmann::json come in here; the library itself, which dominates
// compile time, is included by the few .cpp files that parse or write.
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace platform {

class JsonReader {
public:
    // Our texts are two levels deep. Deeper ones are refused before parsing: the parser
    // builds a value per bracket, so megabytes of '[' cost many times their size, and
    // walks of the result (dump, comparison) recurse once per level.
    static constexpr int kMaxDepth = 8;

    // False, leaving out untouched, when the text is not JSON or nests deeper than kMaxDepth.
    static bool Parse(std::string_view text, nlohmann::json& out);

    // Each false, leaving out untouched, unless the value is exactly of that kind: an int from
    // an integer within int's range, a float from a number within float's range, a bool from
    // true or false, a string from a string. Nothing is converted between kinds.
    static bool Read(const nlohmann::json& value, int& out);
    static bool Read(const nlohmann::json& value, float& out);
    static bool Read(const nlohmann::json& value, bool& out);
    static bool Read(const nlohmann::json& value, std::string& out);
};

}  // namespace platform
