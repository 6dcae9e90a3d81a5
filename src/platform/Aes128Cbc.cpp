/*
 * Encrypts and decrypts whole buffers in memory through OpenSSL's EVP calls. Both directions check
 * that the length fits an int, take a fresh context, size the output one block larger than the
 * input, run Init, Update and Final in that order, and cut the output to what was written. Encrypt
 * throws on failure, while Decrypt returns nullopt for data it cannot accept; a failed context
 * allocation throws from either.
 */
#include "platform/Aes128Cbc.h"

#include "platform/Bytes.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <new>
#include <stdexcept>

namespace platform {
namespace {

constexpr std::size_t kBlockSize = 16;

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

Context NewContext() {
    Context context(EVP_CIPHER_CTX_new());
    if (!context) {
        throw std::bad_alloc();
    }
    return context;
}

}  // namespace

Aes128Cbc::Block Aes128Cbc::BlockFromText(std::string_view text) {
    Block block{};
    std::copy_n(text.begin(), std::min(text.size(), block.size()), block.begin());
    return block;
}

std::string Aes128Cbc::Encrypt(std::string_view plain, const Block& key, const Block& iv) {
    if (plain.size() > INT_MAX - kBlockSize) {
        throw std::length_error("Aes128Cbc::Encrypt: input too large");
    }
    const Context context = NewContext();
    // Padding adds 1 to 16 bytes: 5 plain bytes become 16, and 16 become 32.
    std::string out(plain.size() + kBlockSize, '\0');
    int written = 0;
    int last = 0;
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data()) != 1 ||
        EVP_EncryptUpdate(context.get(), AsBytes(out), &written, AsBytes(plain), static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), AsBytes(out) + written, &last) != 1) {
        throw std::runtime_error("Aes128Cbc::Encrypt: OpenSSL refused the input");
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

std::optional<std::string> Aes128Cbc::Decrypt(std::string_view cipher, const Block& key, const Block& iv) {
    // Padding turns even an empty text into one full block, so an empty cipher cannot come from
    // Encrypt.
    if (cipher.empty() || cipher.size() % kBlockSize != 0 || cipher.size() > INT_MAX - kBlockSize) {
        return std::nullopt;
    }
    const Context context = NewContext();
    std::string out(cipher.size() + kBlockSize, '\0');
    int written = 0;
    int last = 0;
    // Final checks the padding, after Update has already put decrypted bytes into out; on failure
    // they are dropped with it.
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data()) != 1 ||
        EVP_DecryptUpdate(context.get(), AsBytes(out), &written, AsBytes(cipher), static_cast<int>(cipher.size())) !=
            1 ||
        EVP_DecryptFinal_ex(context.get(), AsBytes(out) + written, &last) != 1) {
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

}  // namespace platform
