#pragma once
// The game's font, opened once per family, weight, pixel size and outline width, in the family
// FontFamily names (a family's choice is public; SDL_ttf's faces stay here). The TTF files come
// from the asset folder (font/<Family>-<Weight>.ttf, baked there by the build) or, for
// Quicksand, from the system's fonts-quicksand folder; a family whose file is missing falls
// back to Quicksand. A family without a Medium file draws Medium in its Bold.
#include <map>
#include <string>
#include <tuple>

#include "engine/Engine.h"
#include "engine/ui/FontFamily.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class FontCache : public EngineSystem {
public:
    FontCache();
    ~FontCache() override;
    static FontCache& Get();

    // Null (and one error line per weight) when no file can be opened.
    TTF_Font* Font(FontStyle style, int pixelSize, int outline);

    static constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/quicksand";

private:
    static std::string FaceFile(const std::string& family, FontStyle style);
    TTF_Font* Open(const std::string& family, FontStyle style, int pixelSize);

    std::map<std::tuple<std::string, FontStyle, int, int>, TTF_Font*> fonts_;
    std::map<std::string, bool> reported_;
    bool ready_ = false;
};

}  // namespace eng
