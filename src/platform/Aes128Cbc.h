#pragma once
// AES with a 128-bit key in CBC mode with PKCS#7 padding (OpenSSL 3 EVP underneath).
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Aes128Cbc {
public:
    using Block = std::array<unsigned char, 16>;

    // The text's bytes, cut at 16 and filled up to 16 with zero bytes.
    static Block BlockFromText(std::string_view text);

    static std::string Encrypt(std::string_view plain, const Block& key, const Block& iv);
    // nullopt when the length is not a positive multiple of 16 or the padding is wrong
    // (which is also what a wrong key almost always gives).
    static std::optional<std::string> Decrypt(std::string_view cipher, const Block& key, const Block& iv);
};

}  // namespace platform
