#pragma once
// Writes a list as JSON and reads it back, wrapped in an object whose one key is "Items":
// {"Items":[1,2,3]}. Element types: int, float, bool and std::string (others do not link).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class JsonHelper {
public:
    // Compact: one line, no spaces.
    template <typename T>
    static std::string ToJson(const std::vector<T>& list);
    // Pretty printed with an indent of four spaces per level, else compact.
    template <typename T>
    static std::string ToJson(const std::vector<T>& list, bool prettyPrint);

    // nullopt unless the text is an object with an "Items" array whose every element is a T
    // (read strictly: see platform::JsonReader). Other keys are ignored.
    template <typename T>
    static std::optional<std::vector<T>> FromJson(std::string_view text);
};
