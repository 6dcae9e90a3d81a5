#pragma once
// Base64 with the standard alphabet and '=' padding, on one line (OpenSSL underneath).
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // nullopt unless the text, once its ASCII whitespace is dropped (line breaks, a final
    // newline or CR, as editors and tools add, and as common decoders accept), is exactly
    // such an encoding: a length that is a multiple of 4, alphabet characters only, and at
    // most two '=' at the very end.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace platform
