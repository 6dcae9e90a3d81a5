#pragma once
// The save file's cipher: AES-128-CBC with PKCS#7 padding, written as Base64. The key
// text's bytes, zero-filled to 16 (cut at 16), are both the key and the IV, so a file
// written with one key text cannot be read with another.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class SaveCipher {
public:
    // UTF-8 text in, Base64 text out.
    static std::string Encrypt(std::string_view text, std::string_view keyText);
    // nullopt on text that is not Base64, a ciphertext of a wrong length, or wrong padding.
    static std::optional<std::string> Decrypt(std::string_view base64, std::string_view keyText);
    // The AES step alone, for callers that report a Base64 failure apart from a cipher one.
    static std::optional<std::string> DecryptBytes(std::string_view cipher, std::string_view keyText);
};

}  // namespace platform
