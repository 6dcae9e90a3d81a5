/*
 * Opens a font face the first time a combination of weight, size and outline is asked for, and
 * returns the same handle after that. The cache is an engine system, so Get adds it on first use.
 * It owns the handles, so callers must not close them.
 */
#include "engine/FontCache.h"

#include <SDL_ttf.h>

#include <string>

#include "engine/AssetPaths.h"
#include "engine/Log.h"

namespace eng {
namespace {

const char* WeightName(FontStyle s) {
    switch (s) {
        case FontStyle::Medium: return "Medium";
        case FontStyle::Bold: return "Bold";
        case FontStyle::Regular: break;
    }
    return "Regular";
}

}  // namespace

FontCache::FontCache() {
    ready_ = TTF_Init() == 0;
    if (!ready_) Log::Error(std::string("Text: cannot start the font renderer: ") + TTF_GetError());
}

FontCache::~FontCache() {
    // Faces have to be closed while the library is still running, so TTF_Quit comes last. Null
    // entries are remembered failures.
    for (auto& [key, font] : fonts_) {
        if (font != nullptr) TTF_CloseFont(font);
    }
    if (ready_) TTF_Quit();
}

FontCache& FontCache::Get() {
    return Engine::Current().GetOrAddSystem<FontCache>();
}

TTF_Font* FontCache::Font(FontStyle style, int pixelSize, int outline) {
    if (!ready_) return nullptr;
    const auto key = std::make_tuple(style, pixelSize, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string file = std::string("Quicksand-") + WeightName(style) + ".ttf";
    TTF_Font* font = TTF_OpenFont(AssetFile("font/" + file).c_str(), pixelSize);
    if (font == nullptr) font = TTF_OpenFont((std::string(kSystemFontDir) + "/" + file).c_str(), pixelSize);
    if (font != nullptr) {
        // The outline is a setting of the handle itself, which is why it is part of the key.
        TTF_SetFontOutline(font, outline);
    } else if (!reported_[static_cast<int>(style)]) {
        reported_[static_cast<int>(style)] = true;
        Log::Error("Text: cannot open the font " + file + ": " + TTF_GetError());
    }
    fonts_.emplace(key, font);  // a missing file is not looked for again
    return font;
}

}  // namespace eng
