#pragma once
// Player names: the generated name of a new account, and the rules a chosen name must keep
// (docs/services-api.md): 1 to 16 characters of letters of any script, digits, single spaces
// and a few marks; nothing invisible, no control characters, no mix of writing directions.
#include <optional>
#include <string>
#include <string_view>

namespace srv {

inline constexpr size_t kNameMaxCharacters = 16;

struct NameCheck {
    std::string name;                    // the accepted name, leading and trailing spaces removed
    std::optional<std::string> problem;  // one line, when refused
};

NameCheck CheckName(std::string_view utf8);
// "Brave Zubo 4821": an adjective, one of the game's characters and four random digits.
std::string GeneratedName();

}  // namespace srv
