#pragma once
// The game's font, Quicksand, opened once per weight, pixel size and outline width. The
// TTF files come from the asset folder (font/Quicksand-<Weight>.ttf, copied there by the
// build) or, failing that, from the system's fonts-quicksand folder.
#include <map>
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

private:
    std::map<std::tuple<FontStyle, int, int>, TTF_Font*> fonts_;
    bool reported_[3] = {};
    bool ready_ = false;
};

}  // namespace eng
