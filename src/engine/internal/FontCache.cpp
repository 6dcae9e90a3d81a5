#include "engine/internal/FontCache.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <string>

#include "engine/AssetPaths.h"
#include "engine/Log.h"

namespace eng {
namespace {

const char* WeightName(FontStyle s) {
    switch (s) {
        case FontStyle::Medium:
            return "Medium";
        case FontStyle::Bold:
            return "Bold";
        case FontStyle::Regular:
            break;
    }
    return "Regular";
}

}  // namespace

FontCache::FontCache() {
    ready_ = TTF_Init() == 0;
    if (!ready_) Log::Error(std::string("Text: cannot start the font renderer: ") + TTF_GetError());
}

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_) {
        if (font != nullptr) TTF_CloseFont(font);
    }
    if (ready_) TTF_Quit();
}

FontCache& FontCache::Get() { return Engine::Current().GetOrAddSystem<FontCache>(); }

// A family may come without a Medium face (the Korean one has two cuts, and its Medium would
// be a copy of its Bold): Medium text is then drawn in that family's Bold.
std::string FontCache::FaceFile(const std::string& family, FontStyle style) {
    const std::string file = family + "-" + WeightName(style) + ".ttf";
    if (style != FontStyle::Medium || family == FontFamily::kDefault) return file;
    std::error_code error;
    if (std::filesystem::exists(AssetFile("font/" + file), error)) return file;
    return family + "-" + WeightName(FontStyle::Bold) + ".ttf";
}

TTF_Font* FontCache::Open(const std::string& family, FontStyle style, int pixelSize) {
    const std::string file = FaceFile(family, style);
    TTF_Font* font = TTF_OpenFont(AssetFile("font/" + file).c_str(), pixelSize);
    if (font == nullptr && family == FontFamily::kDefault) {
        font = TTF_OpenFont((std::string(kSystemFontDir) + "/" + file).c_str(), pixelSize);
    }
    if (font == nullptr && !reported_[file]) {
        reported_[file] = true;
        Log::Error("Text: cannot open the font " + file + ": " + TTF_GetError());
    }
    return font;
}

TTF_Font* FontCache::Font(FontStyle style, int pixelSize, int outline) {
    if (!ready_) return nullptr;
    const std::string& family = FontFamily::Current();
    const auto key = std::make_tuple(family, style, pixelSize, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = Open(family, style, pixelSize);
    if (font == nullptr && family != FontFamily::kDefault) font = Open(FontFamily::kDefault, style, pixelSize);
    if (font != nullptr) {
        // Our texts are 29 pixels tall and up, where the fonts' own hinting changes nothing a
        // player sees, and running it made a label's first rendering a third to a half slower.
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        TTF_SetFontOutline(font, outline);
    }
    fonts_.emplace(key, font);  // a missing file is not looked for again
    return font;
}

}  // namespace eng
