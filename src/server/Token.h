#pragma once
// Bearer tokens: "<player_id>.<secret>", the secret 32 random bytes from OpenSSL in unpadded
// base64url. Only the SHA-256 of the secret is stored; a presented token is checked against
// it in constant time.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace srv {

struct NewToken {
    std::string secret;  // what goes after "<id>." in the token
    std::string hash;    // what the database keeps
};

struct PresentedToken {
    int64_t playerId = 0;
    std::string secret;
};

NewToken MakeToken();
std::string TokenText(int64_t playerId, const std::string& secret);
// The token of an "Authorization: Bearer …" header value; nullopt when malformed.
std::optional<PresentedToken> ParseBearer(std::string_view header);
bool SecretMatches(const std::string& secret, const std::string& storedHash);
std::string Sha256Hex(std::string_view bytes);

}  // namespace srv
