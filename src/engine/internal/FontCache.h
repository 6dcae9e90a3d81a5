#pragma once
// The game's font, opened once per family, weight, pixel size and outline width, in the family
// FontFamily names (a family's choice is public; SDL_ttf's faces stay here). The TTF files come
// from the asset folder (font/<Family>-<Weight>.ttf, baked there by the build) or, for
// Quicksand, from the system's fonts-quicksand folder; a family whose file is missing falls
// back to Quicksand. A family without a Medium file draws Medium in its Bold.
//
// A text is drawn in the first face of a chain that has all its characters: the session's
// family, then Quicksand, the other families the game carries, then the fallback face (Greek, Cyrillic and the Latin
// letters of Europe and Vietnam, in one weight, made bold by the renderer). A text no face has whole goes to the face
// that has most of it, and every character still missing draws as the face's replacement box: a player's name is never
// drawn as nothing (docs/languages.md).
#include <map>
#include <string>
#include <tuple>
#include <vector>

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
    // The face of the chain that draws this UTF-8 text best.
    TTF_Font* FontFor(const std::string& text, FontStyle style, int pixelSize, int outline);

    static constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/quicksand";
    static constexpr const char* kFallbackFamily = "Comfortaa";

private:
    static std::string FaceFile(const std::string& family, FontStyle style);
    TTF_Font* Open(const std::string& family, FontStyle style, int pixelSize);
    TTF_Font* FamilyFont(const std::string& family, FontStyle style, int pixelSize, int outline);
    const std::vector<std::string>& Chain();

    std::map<std::tuple<std::string, FontStyle, int, int>, TTF_Font*> fonts_;
    std::map<std::string, bool> reported_;
    std::vector<std::string> chain_;
    bool ready_ = false;
};

}  // namespace eng
