/*
 * Chains AES and Base64 into one text-to-text cipher, with Decrypt undoing the two steps in
 * reverse order.
 */
#include "platform/SaveCipher.h"

#include "platform/Aes128Cbc.h"
#include "platform/Base64.h"

namespace platform {

std::string SaveCipher::Encrypt(std::string_view text, std::string_view keyText) {
    const Aes128Cbc::Block key = Aes128Cbc::BlockFromText(keyText);
    // DecryptBytes must pass the same key and IV pair; changing one side alone means existing
    // saves no longer give their text back.
    return Base64::Encode(Aes128Cbc::Encrypt(text, key, key));
}

std::optional<std::string> SaveCipher::Decrypt(std::string_view base64, std::string_view keyText) {
    const std::optional<std::string> cipher = Base64::Decode(base64);
    if (!cipher) {
        return std::nullopt;
    }
    return DecryptBytes(*cipher, keyText);
}

std::optional<std::string> SaveCipher::DecryptBytes(std::string_view cipher, std::string_view keyText) {
    const Aes128Cbc::Block key = Aes128Cbc::BlockFromText(keyText);
    return Aes128Cbc::Decrypt(cipher, key, key);
}

}  // namespace platform
