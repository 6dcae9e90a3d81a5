#pragma once
// The game's font, opened once per family, weight, pixel size and outline width. The family is
// Quicksand unless the language asks for another (Korean: NanumSquareRound). The TTF files come
// from the asset folder (font/<Family>-<Weight>.ttf, baked there by the build) or, for
// Quicksand, from the system's fonts-quicksand folder; a family whose file is missing falls
// back to Quicksand. A family without a Medium file draws Medium in its Bold.
#include <map>
#include <string>
#include <tuple>

#include "engine/Engine.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

enum class FontStyle { Regular, Medium, Bold };

class FontCache : public EngineSystem {
public:
    FontCache();
    ~FontCache() override;
    static FontCache& Get();

    // Null (and one error line per weight) when no file can be opened.
    TTF_Font* Font(FontStyle style, int pixelSize, int outline);

    static constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/quicksand";
    static constexpr const char* kDefaultFamily = "Quicksand";

    // The family texts rendered from now on use (texts re-render when their key changes;
    // scenes built after the switch are all in the new family).
    static void SetFamily(std::string family) { family_ = std::move(family); }
    static const std::string& family() { return family_; }

private:
    static std::string FaceFile(const std::string& family, FontStyle style);
    TTF_Font* Open(const std::string& family, FontStyle style, int pixelSize);

    std::map<std::tuple<std::string, FontStyle, int, int>, TTF_Font*> fonts_;
    std::map<std::string, bool> reported_;
    static inline std::string family_ = kDefaultFamily;
    bool ready_ = false;
};

}  // namespace eng
