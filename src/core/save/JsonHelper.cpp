#include "core/save/JsonHelper.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "platform/JsonReader.h"

namespace {

constexpr const char* kItemsKey = "Items";
constexpr int kPrettyIndent = 4;

}  // namespace

template <typename T>
std::string JsonHelper::ToJson(const std::vector<T>& list) {
    return ToJson(list, false);
}

template <typename T>
std::string JsonHelper::ToJson(const std::vector<T>& list, bool prettyPrint) {
    nlohmann::json wrapper;
    wrapper[kItemsKey] = list;
    return wrapper.dump(prettyPrint ? kPrettyIndent : -1);
}

template <typename T>
std::optional<std::vector<T>> JsonHelper::FromJson(std::string_view text) {
    nlohmann::json wrapper;
    if (!platform::JsonReader::Parse(text, wrapper) || !wrapper.is_object()) {
        return std::nullopt;
    }
    const auto items = wrapper.find(kItemsKey);
    if (items == wrapper.end() || !items->is_array()) {
        return std::nullopt;
    }
    std::vector<T> list;
    list.reserve(items->size());
    for (const nlohmann::json& value : *items) {
        T item{};
        if (!platform::JsonReader::Read(value, item)) {
            return std::nullopt;
        }
        list.push_back(std::move(item));
    }
    return list;
}

// The element types the header promises; any other fails at link time.
#define MINIGAMES_JSON_HELPER_FOR(T)                                         \
    template std::string JsonHelper::ToJson<T>(const std::vector<T>&);       \
    template std::string JsonHelper::ToJson<T>(const std::vector<T>&, bool); \
    template std::optional<std::vector<T>> JsonHelper::FromJson<T>(std::string_view);

MINIGAMES_JSON_HELPER_FOR(int)
MINIGAMES_JSON_HELPER_FOR(float)
MINIGAMES_JSON_HELPER_FOR(bool)
MINIGAMES_JSON_HELPER_FOR(std::string)

#undef MINIGAMES_JSON_HELPER_FOR
