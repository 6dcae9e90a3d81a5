#include "engine/internal/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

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

// The characters of UTF-8 text; a malformed byte stands for itself, as the renderer reads it.
std::vector<Uint32> Characters(const std::string& text) {
    std::vector<Uint32> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        Uint32 c = extra == 0 ? lead : lead & (0x3F >> extra);
        size_t end = i + 1;
        for (; end < text.size() && end <= i + static_cast<size_t>(extra); ++end) c = (c << 6) | (text[end] & 0x3F);
        out.push_back(c);
        i = end;
    }
    return out;
}

bool PlainAscii(const std::string& text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

size_t Missing(TTF_Font* font, const std::vector<Uint32>& characters) {
    size_t missing = 0;
    for (Uint32 c : characters) missing += c >= 0x20 && TTF_GlyphIsProvided32(font, c) == 0;
    return missing;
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
    if (family == kFallbackFamily) return family + "-Regular.ttf";  // its one weight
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
    TTF_Font* font = FamilyFont(FontFamily::Current(), style, pixelSize, outline);
    if (font == nullptr && FontFamily::Current() != FontFamily::kDefault)
        font = FamilyFont(FontFamily::kDefault, style, pixelSize, outline);
    return font;
}

TTF_Font* FontCache::FontFor(const std::string& text, FontStyle style, int pixelSize, int outline) {
    TTF_Font* session = Font(style, pixelSize, outline);
    if (session == nullptr || PlainAscii(text)) return session;  // every face has ASCII
    const std::vector<Uint32> characters = Characters(text);
    TTF_Font* best = session;
    size_t fewest = Missing(session, characters);
    for (const std::string& family : Chain()) {
        if (fewest == 0) break;
        TTF_Font* font = family == FontFamily::Current() ? nullptr : FamilyFont(family, style, pixelSize, outline);
        if (font == nullptr) continue;
        if (const size_t missing = Missing(font, characters); missing < fewest) {
            best = font;
            fewest = missing;
        }
    }
    return best;
}

// Quicksand, every other family the game carries (the languages' own, a Korean name in an
// English session), and the fallback face last.
const std::vector<std::string>& FontCache::Chain() {
    if (!chain_.empty()) return chain_;
    std::vector<std::string> carried;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(AssetFile("font"), error)) {
        const std::string file = entry.path().filename().string();
        constexpr std::string_view kRegular = "-Regular.ttf";
        if (!file.ends_with(kRegular)) continue;
        const std::string family = file.substr(0, file.size() - kRegular.size());
        if (family != FontFamily::kDefault && family != kFallbackFamily) carried.push_back(family);
    }
    std::sort(carried.begin(), carried.end());
    chain_.push_back(FontFamily::kDefault);
    chain_.insert(chain_.end(), carried.begin(), carried.end());
    chain_.push_back(kFallbackFamily);
    return chain_;
}

TTF_Font* FontCache::FamilyFont(const std::string& family, FontStyle style, int pixelSize, int outline) {
    const auto key = std::make_tuple(family, style, pixelSize, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = Open(family, style, pixelSize);
    if (font != nullptr) {
        // Our texts are 29 pixels tall and up, where the fonts' own hinting changes nothing a
        // player sees, and running it made a label's first rendering a third to a half slower.
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        TTF_SetFontOutline(font, outline);
        if (family == kFallbackFamily && style != FontStyle::Regular) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    fonts_.emplace(key, font);  // a missing file is not looked for again
    return font;
}

}  // namespace eng
