#pragma once
// OpenSSL speaks unsigned char; our buffers are std::string.
#include <string>
#include <string_view>

namespace platform {

inline const unsigned char* AsBytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

inline unsigned char* AsBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace platform
