#pragma once
// The font texts are drawn in: Quicksand unless the language asks for another family (Korean:
// NanumSquareRound), in three weights. Texts re-render when their key changes, so scenes built
// after a switch are all in the new family.
#include <string>
#include <utility>

namespace eng {

enum class FontStyle { Regular, Medium, Bold };

class FontFamily {
public:
    static constexpr const char* kDefault = "Quicksand";

    static void Set(std::string family) { current_ = std::move(family); }
    static const std::string& Current() { return current_; }

private:
    static inline std::string current_ = kDefault;
};

}  // namespace eng
