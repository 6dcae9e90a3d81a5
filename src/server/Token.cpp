/*
 * Makes, writes out, parses and checks bearer tokens. MakeToken draws random bytes, encodes them
 * as text and hashes that text, not the raw bytes, so SecretMatches can hash a presented secret as
 * it arrived without decoding it. ParseBearer checks only the form of a header; whether the secret
 * belongs to the player is known after SecretMatches has compared it with that player's stored
 * hash.
 */
#include "server/Token.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace srv {
namespace {

constexpr size_t kSecretBytes = 32;  // 256 bits
constexpr size_t kSecretChars = 43;  // base64url of 32 bytes, unpadded
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string Base64Url(const unsigned char* bytes, size_t n) {
    std::string out;
    for (size_t i = 0; i < n; i += 3) {
        const uint32_t chunk = (uint32_t{bytes[i]} << 16) | (i + 1 < n ? uint32_t{bytes[i + 1]} << 8 : 0) |
                               (i + 2 < n ? uint32_t{bytes[i + 2]} : 0);
        // A last group of 1 or 2 bytes gives 2 or 3 characters and no padding. 32 bytes are ten
        // full groups (40 characters) and 2 bytes left (3 more), which is the 43 of kSecretChars.
        const size_t chars = n - i >= 3 ? 4 : n - i + 1;
        for (size_t c = 0; c < chars; ++c) out += kAlphabet[(chunk >> (18 - 6 * c)) & 63];
    }
    return out;
}

bool IsBase64Url(std::string_view s) {
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    return true;
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : digest) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

NewToken MakeToken() {
    std::array<unsigned char, kSecretBytes> raw{};
    if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1)
        throw std::runtime_error("the random generator failed");
    NewToken t;
    t.secret = Base64Url(raw.data(), raw.size());
    t.hash = Sha256Hex(t.secret);
    OPENSSL_cleanse(raw.data(), raw.size());
    return t;
}

std::string TokenText(int64_t playerId, const std::string& secret) { return std::to_string(playerId) + "." + secret; }

std::optional<PresentedToken> ParseBearer(std::string_view header) {
    constexpr std::string_view kScheme = "Bearer ";
    if (header.substr(0, kScheme.size()) != kScheme) return std::nullopt;
    std::string_view token = header.substr(kScheme.size());
    const size_t dot = token.find('.');
    // At most 18 digits, so the id cannot overflow int64_t.
    if (dot == std::string_view::npos || dot == 0 || dot > 18) return std::nullopt;
    PresentedToken out;
    auto [end, ec] = std::from_chars(token.data(), token.data() + dot, out.playerId);
    // from_chars stops at the first character that is no digit, so "12a." fails the end test; it
    // does accept a minus sign, hence the test for a positive id.
    if (ec != std::errc() || end != token.data() + dot || out.playerId <= 0) return std::nullopt;
    std::string_view secret = token.substr(dot + 1);
    if (secret.size() != kSecretChars || !IsBase64Url(secret)) return std::nullopt;
    out.secret = std::string(secret);
    return out;
}

bool SecretMatches(const std::string& secret, const std::string& storedHash) {
    const std::string presented = Sha256Hex(secret);
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both.
    return presented.size() == storedHash.size() &&
           CRYPTO_memcmp(presented.data(), storedHash.data(), presented.size()) == 0;
}

}  // namespace srv
