// contact_sheet: one PNG showing every baked sprite with its resource path, for judging
// the art as a whole (one style, readable at phone size).
//   contact_sheet ART_DIR FONT.ttf OUT.png [--cell PX] [--columns N] [--filter TEXT]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/internal/PixelFile.h"

namespace fs = std::filesystem;

namespace {

// The defaults hold unless a flag replaces them. The cell is the side in pixels of the square that
// holds a picture; the label strip is added below it.
struct Options {
    fs::path artDir;
    std::string font;
    std::string out;
    int cell = 200;
    int columns = 10;
    std::string filter;
};

// The surface is a plain pointer with no destructor behind it: LoadSprites creates it and main
// frees it once the sprite is drawn.
struct Sprite {
    std::string name;  // resource path
    SDL_Surface* image = nullptr;
};

constexpr int kLabelHeight = 34;
// Gap on every side of the picture inside its cell, so a 200 pixel cell leaves 188 for the art.
constexpr int kPad = 6;

bool ParseOptions(int argc, char** argv, Options& o) {
    if (argc < 4) {
        return false;
    }
    o.artDir = argv[1];
    o.font = argv[2];
    o.out = argv[3];
    // Flags come in pairs of key and value, hence the step of two; an unknown key makes main print
    // the usage.
    for (int i = 4; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--cell") {
            // atoi gives 0 for text that is not a number, which the lower bound turns into 64.
            // That bound also keeps the picture area positive after padding: 64 - 12 = 52.
            o.cell = std::max(64, std::atoi(argv[i + 1]));
        } else if (key == "--columns") {
            o.columns = std::max(1, std::atoi(argv[i + 1]));
        } else if (key == "--filter") {
            o.filter = argv[i + 1];
        } else {
            return false;
        }
    }
    return true;
}

// A file that fails to load is reported and skipped, so one bad picture does not cost the whole
// sheet.
std::vector<Sprite> LoadSprites(const Options& o) {
    std::vector<Sprite> sprites;
    for (const auto& entry : fs::recursive_directory_iterator(o.artDir)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".pix") {
            continue;
        }
        // Turns ART_DIR/UI/Panel/Large.pix into UI/Panel/Large. The generic form uses forward
        // slashes on every platform, which DrawLabel relies on when it splits the name.
        std::string name = fs::relative(entry.path(), o.artDir).replace_extension().generic_string();
        if (!o.filter.empty() && name.find(o.filter) == std::string::npos) {
            continue;
        }
        eng::pixelfile::Header header;
        std::vector<uint8_t> pixels;
        std::string error;
        if (eng::pixelfile::Load(entry.path().string(), header, pixels, error) != eng::pixelfile::LoadResult::Ok) {
            std::fprintf(stderr, "contact_sheet: cannot load %s %s\n", entry.path().c_str(), error.c_str());
            continue;
        }
        const int w = static_cast<int>(header.width), h = static_cast<int>(header.height);
        SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        // Copied row by row because SDL may pad a surface's rows, making the pitch larger than w *
        // 4.
        for (int y = 0; y < h; ++y) {
            std::memcpy(static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, &pixels[size_t(y) * w * 4],
                        size_t(w) * 4);
        }
        sprites.push_back({std::move(name), rgba});
    }
    // Directory iteration has no specified order; sorting keeps the sheet the same from run to run
    // and puts sprites of one folder together.
    std::sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) { return a.name < b.name; });
    return sprites;
}

// A light checkerboard, so transparent pixels and white art both show.
void FillChecker(SDL_Surface* sheet, const SDL_Rect& area) {
    constexpr int kSquare = 12;
    for (int y = area.y; y < area.y + area.h; y += kSquare) {
        for (int x = area.x; x < area.x + area.w; x += kSquare) {
            // Counted from the area's own corner, so every cell starts with the same dark square
            // wherever it lies on the sheet.
            const bool dark = ((x - area.x) / kSquare + (y - area.y) / kSquare) % 2 == 0;
            // Squares on the right and bottom edges are cut to fit: 188 pixels hold 15 squares of
            // 12 and a last one of 8.
            SDL_Rect sq{x, y, std::min(kSquare, area.x + area.w - x), std::min(kSquare, area.y + area.h - y)};
            SDL_FillRect(
                sheet, &sq,
                dark ? SDL_MapRGB(sheet->format, 0xD8, 0xD4, 0xE0) : SDL_MapRGB(sheet->format, 0xEE, 0xEC, 0xF2));
        }
    }
}

// Shrinks a sprite to fit the area but never enlarges it, keeping its proportions, and centres it.
// In a 188 pixel square a 376 x 94 sprite gets scale 0.5, is drawn 188 x 47 and starts 70 pixels
// down.
void DrawSprite(SDL_Surface* sheet, const Sprite& sprite, const SDL_Rect& area) {
    const double scale =
        std::min({1.0, static_cast<double>(area.w) / sprite.image->w, static_cast<double>(area.h) / sprite.image->h});
    // A very thin sprite could round down to 0 pixels, so each side keeps at least 1.
    SDL_Rect dst{0, 0, std::max(1, static_cast<int>(sprite.image->w * scale)),
                 std::max(1, static_cast<int>(sprite.image->h * scale))};
    dst.x = area.x + (area.w - dst.w) / 2;
    dst.y = area.y + (area.h - dst.h) / 2;
    // Blending lets the checkerboard show through transparent pixels instead of being overwritten
    // by them.
    SDL_SetSurfaceBlendMode(sprite.image, SDL_BLENDMODE_BLEND);
    SDL_BlitScaled(sprite.image, nullptr, sheet, &dst);
}

void DrawLabel(SDL_Surface* sheet, TTF_Font* font, const std::string& name, const SDL_Rect& area) {
    // The last two parts of the path name the sprite well enough and fit a cell.
    std::string label = name;
    const auto last = name.rfind('/');
    // A slash at position 0 is left out because last - 1 would wrap round to the largest size.
    // UI/Panel/Large becomes Panel/Large, while a name with a single slash is kept whole.
    if (last != std::string::npos && last > 0) {
        const auto before = name.rfind('/', last - 1);
        label = name.substr(before == std::string::npos ? 0 : before + 1);
    }
    SDL_Surface* text = TTF_RenderUTF8_Blended_Wrapped(font, label.c_str(), SDL_Color{0x3B, 0x2C, 0x4F, 0xFF},
                                                       static_cast<Uint32>(area.w));
    if (!text) {
        return;
    }
    SDL_Rect dst{area.x + (area.w - text->w) / 2, area.y, text->w, std::min(text->h, area.h)};
    // A label that wraps to more lines than the strip holds is cropped at the bottom, so it cannot
    // run into the cell below.
    SDL_Rect src{0, 0, text->w, dst.h};
    SDL_BlitSurface(text, &src, sheet, &dst);
    SDL_FreeSurface(text);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: contact_sheet ART_DIR FONT.ttf OUT.png [--cell PX] [--columns N] [--filter TEXT]\n");
        return 2;
    }
    // No SDL subsystem is asked for: everything is drawn on surfaces in memory, without a window.
    if (SDL_Init(0) != 0 || IMG_Init(IMG_INIT_PNG) == 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "contact_sheet: SDL start-up failed: %s\n", SDL_GetError());
        return 1;
    }
    // The text grows with the cell but stays at 11 or more: a cell of 200 gives 14, and one of 64
    // would give 4.
    TTF_Font* font = TTF_OpenFont(o.font.c_str(), std::max(11, o.cell / 14));
    if (!font) {
        std::fprintf(stderr, "contact_sheet: cannot open font %s: %s\n", o.font.c_str(), TTF_GetError());
        return 1;
    }
    std::vector<Sprite> sprites = LoadSprites(o);
    if (sprites.empty()) {
        std::fprintf(stderr, "contact_sheet: no PNG under %s\n", o.artDir.c_str());
        return 1;
    }
    // Fewer sprites than columns narrows the sheet instead of leaving blank cells. The list is not
    // empty here, so columns is at least 1 and the divisions below are valid.
    const int columns = std::min<int>(o.columns, static_cast<int>(sprites.size()));
    // Rounds up: 23 sprites in 10 columns give 32 / 10 = 3 rows.
    const int rows = (static_cast<int>(sprites.size()) + columns - 1) / columns;
    const int cellH = o.cell + kLabelHeight;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * o.cell, rows * cellH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 0xFF, 0xFF, 0xFF));
    // Cells fill from left to right, then downwards. The checkerboard must come before the sprite,
    // which is blended over it.
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const int x = static_cast<int>(i % columns) * o.cell;
        const int y = static_cast<int>(i / columns) * cellH;
        const SDL_Rect picture{x + kPad, y + kPad, o.cell - 2 * kPad, o.cell - 2 * kPad};
        FillChecker(sheet, picture);
        DrawSprite(sheet, sprites[i], picture);
        DrawLabel(sheet, font, sprites[i].name, SDL_Rect{x + 2, y + o.cell, o.cell - 4, kLabelHeight});
        SDL_FreeSurface(sprites[i].image);
    }
    const int saved = IMG_SavePNG(sheet, o.out.c_str());
    SDL_FreeSurface(sheet);
    TTF_CloseFont(font);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    if (saved != 0) {
        std::fprintf(stderr, "contact_sheet: cannot write %s: %s\n", o.out.c_str(), IMG_GetError());
        return 1;
    }
    std::printf("contact_sheet: %zu sprites -> %s\n", sprites.size(), o.out.c_str());
    return 0;
}
