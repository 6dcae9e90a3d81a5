/*
 * Judges a chosen name and makes up one for a new account. CheckName decodes the UTF-8 to code
 * points, trims spaces, walks the rest once and refuses at the first rule broken, then encodes the
 * trimmed range again. Lengths and rules therefore count code points, not bytes, and an accepted
 * name is otherwise unchanged: no case folding, no normalization.
 */
#include "server/PlayerName.h"

#include "server/CombiningMarks.h"

#include <openssl/rand.h>

#include <locale.h>
#include <array>
#include <clocale>
#include <cwctype>
#include <vector>

namespace srv {
namespace {

constexpr std::string_view kMarks = "-_.'!?";

// Both ends belong to the range.
struct Range {
    char32_t first, last;
};

// Characters that draw nothing or steer the layout: zero-width spaces and joiners, direction
// marks, embeddings, overrides and isolates, fillers, variation selectors, tags, the BOM.
constexpr std::array<Range, 16> kInvisible{{{0x00AD, 0x00AD},
                                            {0x034F, 0x034F},
                                            {0x061C, 0x061C},
                                            {0x115F, 0x1160},
                                            {0x17B4, 0x17B5},
                                            {0x180B, 0x180F},
                                            {0x200B, 0x200F},
                                            {0x2028, 0x202E},
                                            {0x205F, 0x206F},
                                            {0x3164, 0x3164},
                                            {0xFE00, 0xFE0F},
                                            {0xFEFF, 0xFEFF},
                                            {0xFFA0, 0xFFA0},
                                            {0xFFF0, 0xFFFB},
                                            {0x1BCA0, 0x1BCA3},
                                            {0xE0000, 0xE0FFF}}};
// Scripts written right to left (Hebrew, Arabic, Syriac, Thaana, N'Ko, … and their forms).
constexpr std::array<Range, 5> kRightToLeft{
    {{0x0590, 0x08FF}, {0xFB1D, 0xFDFF}, {0xFE70, 0xFEFE}, {0x10800, 0x10FFF}, {0x1E800, 0x1EFFF}}};

template <size_t N>
bool In(const std::array<Range, N>& ranges, char32_t c) {
    for (const Range& r : ranges)
        if (c >= r.first && c <= r.last) return true;
    return false;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
std::optional<std::vector<char32_t>> Decode(std::string_view s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length; 0 marks a byte that cannot start a character,
        // such as a stray continuation byte 0x80.
        size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) return std::nullopt;
        // Keeps the lead byte's payload bits. For C3 A9: 0xC3 & 0x1F is 3, then (3 << 6) | 0x29
        // gives U+00E9.
        char32_t c = len == 1 ? b : b & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) {
            const auto cont = static_cast<unsigned char>(s[i + k]);
            if ((cont >> 6) != 2) return std::nullopt;
            c = (c << 6) | (cont & 0x3F);
        }
        // The smallest code point each length may carry, indexed by length. C0 80 decodes to 0,
        // below 0x80, and is refused as overlong.
        static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        out.push_back(c);
        i += len;
    }
    return out;
}

bool IsLetter(char32_t c) {
    // Its own locale object, made once, keeps the answer independent of the process's setlocale.
    // If it cannot be made, no character counts as a letter, ASCII included.
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return utf8 && iswalpha_l(static_cast<wint_t>(c), utf8);
}

// Encodes the half-open range [from, to). It checks nothing itself and relies on Decode having let
// through only valid code points.
std::string Encode(const std::vector<char32_t>& cs, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) {
        const char32_t c = cs[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// A refusal leaves the name empty; whether problem is set tells the two outcomes apart.
NameCheck Refused(std::string why) { return NameCheck{{}, std::move(why)}; }

}  // namespace

NameCheck CheckName(std::string_view utf8) {
    std::optional<std::vector<char32_t>> decoded = Decode(utf8);
    if (!decoded) return Refused("the name is not valid UTF-8");
    const std::vector<char32_t>& cs = *decoded;
    // Only U+0020 is trimmed; a leading tab stays and is refused below as a control character.
    size_t from = 0, to = cs.size();
    while (from < to && cs[from] == U' ') ++from;
    while (to > from && cs[to - 1] == U' ') --to;
    if (from == to) return Refused("the name is empty");
    // A combining mark counts as a character of its own: "e" followed by U+0301 takes two of the
    // 16.
    if (to - from > kNameMaxCharacters) return Refused("the name is longer than 16 characters");

    bool leftToRight = false, rightToLeft = false;
    for (size_t i = from; i < to; ++i) {
        const char32_t c = cs[i];
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return Refused("the name holds a control character");
        // Comes before the mark and letter tests, because Unicode classes some of these as marks
        // (U+FE0F) or letters (U+3164), and they could pass there.
        if (In(kInvisible, c)) return Refused("the name holds an invisible or direction-changing character");
        if (c == U' ') {
            // Reading i - 1 stays in range: trimming left a non-space at from, so a space is found
            // only after it.
            if (cs[i - 1] == U' ') return Refused("the name holds two spaces in a row");
            continue;
        }
        // The c < 0x80 test must precede the cast: U+012D cut to a char would be 0x2D, a plain
        // "-". Digits and marks set no direction, so they go with either kind of letter.
        if ((c >= U'0' && c <= U'9') || (c < 0x80 && kMarks.find(static_cast<char>(c)) != std::string_view::npos))
            continue;
        // A mark is part of the letter before it (and of its marks).
        if (IsCombiningMark(c)) {
            // i == from is tested first so nothing before the range is read. Several marks may
            // follow one letter, but "1" followed by U+0301 is refused.
            if (i == from || (!IsLetter(cs[i - 1]) && !IsCombiningMark(cs[i - 1])))
                return Refused("the name holds a combining mark that follows no letter");
            continue;
        }
        if (!IsLetter(c))
            return Refused("the name holds a character that is not a letter, digit, space or - _ . ' ! ?");
        (In(kRightToLeft, c) ? rightToLeft : leftToRight) = true;
    }
    if (leftToRight && rightToLeft) return Refused("the name mixes left-to-right and right-to-left letters");
    return NameCheck{Encode(cs, from, to), std::nullopt};
}

std::string GeneratedName() {
    static constexpr std::array<std::string_view, 16> kAdjectives{
        "Brave", "Lucky", "Swift",  "Calm",   "Jolly",  "Bold",   "Sunny",  "Quick",
        "Merry", "Happy", "Clever", "Mighty", "Gentle", "Bright", "Plucky", "Zippy"};
    // The game's characters.
    static constexpr std::array<std::string_view, 5> kCharacters{"Zubo", "Kemlo", "Nubbi", "Fippa", "Yorri"};
    // One byte picks the adjective, one the character, and two make the number.
    std::array<unsigned char, 4> r{};
    // Without random bytes a name still comes out, the fixed "Brave Zubo 0000", so callers cannot
    // count on names being distinct.
    if (RAND_bytes(r.data(), static_cast<int>(r.size())) != 1) r = {0, 0, 0, 0};
    // Bytes 0x12 and 0xD5 make 4821; larger values wrap at 10000.
    const unsigned digits = ((unsigned{r[2]} << 8) | r[3]) % 10000;
    std::string number = std::to_string(digits);
    // Pads to four digits, 42 becoming "0042". The number is below 10000, so the subtraction
    // cannot go under zero.
    number.insert(0, 4 - number.size(), '0');
    return std::string(kAdjectives[r[0] % kAdjectives.size()]) + " " +
           std::string(kCharacters[r[1] % kCharacters.size()]) + " " + number;
}

}  // namespace srv
