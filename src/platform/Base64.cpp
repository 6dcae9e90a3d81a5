/*
 * Encoding and strict decoding both feed OpenSSL's block functions piece by piece into one
 * presized string, with a running offset, and trim it at the end. Decoding validates the whole
 * text first, because the padding count also fixes the final length.
 */
#include "platform/Base64.h"

#include "platform/Bytes.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace platform {
namespace {

// OpenSSL takes int lengths; large inputs go through in pieces of whole groups.
constexpr std::size_t kGroupsPerPiece = 16 * 1024;

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool IsWhitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Text made up only of '=' counts as all padding, so "====" gives 4 and Decode refuses it.
std::size_t PaddingOf(std::string_view text) {
    const std::size_t kept = text.find_last_not_of('=');
    return kept == std::string_view::npos ? text.size() : text.size() - kept - 1;
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // One byte more than the text for the terminating zero EVP_EncodeBlock writes.
    std::string out((bytes.size() + 2) / 3 * 4 + 1, '\0');
    std::size_t at = 0;
    while (!bytes.empty()) {
        const std::size_t take = std::min(bytes.size(), kGroupsPerPiece * 3);
        // A full piece is a multiple of 3 bytes, so only the last can end in '='. Each call's
        // terminating zero is overwritten by the next piece.
        at += static_cast<std::size_t>(EVP_EncodeBlock(AsBytes(out) + at, AsBytes(bytes), static_cast<int>(take)));
        bytes.remove_prefix(take);
    }
    out.resize(at);
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    // The compacted copy holds no whitespace, so this recursion goes one level deep.
    if (std::any_of(text.begin(), text.end(), IsWhitespace)) {
        std::string compact;
        std::copy_if(text.begin(), text.end(), std::back_inserter(compact), [](char c) { return !IsWhitespace(c); });
        return Decode(compact);
    }
    const std::size_t padding = PaddingOf(text);
    // Empty text passes and decodes to an empty string, not nullopt.
    if (text.size() % 4 != 0 || padding > 2 ||
        !std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding), IsAlphabet)) {
        return std::nullopt;
    }
    std::string out(text.size() / 4 * 3, '\0');
    std::size_t at = 0;
    while (!text.empty()) {
        const std::size_t take = std::min(text.size(), kGroupsPerPiece * 4);
        const int written = EVP_DecodeBlock(AsBytes(out) + at, AsBytes(text), static_cast<int>(take));
        if (written < 0) {
            return std::nullopt;
        }
        // Padding is still counted here: "TWE=" adds 3, and the final resize leaves 2.
        at += static_cast<std::size_t>(written);
        text.remove_prefix(take);
    }
    // EVP_DecodeBlock turns the padding into zero bytes; they are not part of the data.
    out.resize(at - padding);
    return out;
}

}  // namespace platform
