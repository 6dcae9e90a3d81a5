#pragma once
// Every text the player reads, by key, in the language of the session. A language is one
// gettext catalogue, assets/lang/<code>.po (docs/languages.md); English is the default and
// the fallback of a key a catalogue lacks. Look-ups happen when a text is set, never per frame.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Catalogue {

inline constexpr const char* kDefault = "en";

// The languages this build ships, by code, in order; "en" first.
const std::vector<std::string>& Languages();
bool Has(std::string_view code);
// Switches the language (an unknown code falls back to English) and the font family its
// catalogue asks for in its "X-Font-Family" header.
void Use(const std::string& code);
const std::string& Language();
// The two-letter code of a locale name as LC_ALL, LC_MESSAGES and LANG give it ("ko_KR.UTF-8").
std::string CodeOfLocale(std::string_view locale);
// The language the system asks for, by LC_ALL, then LC_MESSAGES, then LANG.
std::string SystemLanguage();

}  // namespace Catalogue

// The text of the key in the current language; the key itself when no catalogue has it.
const std::string& Tr(std::string_view key);
// The same, with "{0}", "{1}", … replaced by the arguments.
std::string Tr(std::string_view key, std::initializer_list<std::string> args);
