/*
 * Loads .po catalogues from the asset folder and answers text look-ups by key. The current
 * language sits in one function-local static that Use replaces, and English sits in another that
 * is read once and then kept. Tr asks the current catalogue first, then English, and at last hands
 * back the key. The list of languages comes from a single scan of the folder, and Use checks a
 * requested code against it before reading a file. Nothing here locks, so Use and Tr belong on one
 * thread.
 */
#include "core/text/Catalogue.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "core/text/PoFile.h"
#include "engine/AssetPaths.h"
#include "engine/Log.h"
#include "engine/ui/FontFamily.h"
#include "platform/Storage.h"

namespace {

struct Loaded {
    std::string code;
    PoFile file;
};

std::string LanguageFile(std::string_view code) { return eng::AssetFile("lang/" + std::string(code) + ".po"); }

// One warning per line a translator has to mend, up to a few; a file of garbage says the rest
// in one more line.
void ReportSkippedLines(const std::string& path, const PoFile& file) {
    // With 13 skipped lines, ten get a warning of their own and one more says "3 more lines
    // skipped".
    constexpr std::size_t kMaxLinesSaid = 10;
    for (std::size_t i = 0; i < file.skipped.size() && i < kMaxLinesSaid; ++i) {
        const PoFile::SkippedLine& s = file.skipped[i];
        eng::Log::Warning("Language file " + path + " line " + std::to_string(s.line) + " skipped: " + s.why +
                          "; its entry shows in English");
    }
    if (file.skipped.size() > kMaxLinesSaid) {
        eng::Log::Warning("Language file " + path + ": " + std::to_string(file.skipped.size() - kMaxLinesSaid) +
                          " more lines skipped");
    }
}

// A file that cannot be read or is refused leaves an error in the log and an empty catalogue, so
// every look-up then falls through to English.
PoFile Read(std::string_view code) {
    const std::string path = LanguageFile(code);
    platform::StorageRead read = platform::Storage::ReadAll(path, PoFile::kMaxBytes);
    if (!read.status.ok()) {
        eng::Log::Error("Language " + std::string(code) + ": " + read.status.message);
        return {};
    }
    PoFile file = PoFile::Parse(read.bytes);
    if (!file.error.empty()) eng::Log::Error("Language file " + path + " is not readable: " + file.error);
    ReportSkippedLines(path, file);
    return file;
}

// English stays loaded as every other catalogue's fallback.
const PoFile& English() {
    static const PoFile english = Read(Catalogue::kDefault);
    return english;
}

Loaded& Current() {
    // Until Use is called the session is in English with an empty file, which sends Tr on to
    // English().
    static Loaded current{Catalogue::kDefault, {}};
    return current;
}

// Accepts 2 to 8 lower-case letters or underscores: "en" passes, while "e" and "pt_BR" do not, so
// files with such names stay out of the list.
bool IsCode(std::string_view code) {
    return code.size() >= 2 && code.size() <= 8 &&
           std::all_of(code.begin(), code.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; });
}

}  // namespace

namespace Catalogue {

const std::vector<std::string>& Languages() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> found;
        std::error_code ec;
        // With the error code, a folder that cannot be opened gives an empty range instead of an
        // exception.
        for (const auto& entry : std::filesystem::directory_iterator(eng::AssetFile("lang"), ec)) {
            const std::filesystem::path& p = entry.path();
            if (p.extension() == ".po" && IsCode(p.stem().string())) found.push_back(p.stem().string());
        }
        std::sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) {
            // When just one side is "en", that side goes first; otherwise the order is
            // alphabetical, so de, en, ko becomes en, de, ko.
            return (a == kDefault) != (b == kDefault) ? a == kDefault : a < b;
        });
        // English is listed even when its file was not found, because Use and SystemLanguage fall
        // back to it.
        if (found.empty() || found.front() != kDefault) found.insert(found.begin(), kDefault);
        return found;
    }();
    return codes;
}

bool Has(std::string_view code) {
    const auto& codes = Languages();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

void Use(const std::string& code) {
    Loaded& current = Current();
    const std::string wanted = Has(code) ? code : kDefault;
    // Choosing the language already in use reads nothing again. English gets an empty file, since
    // English() holds its texts already.
    if (current.code != wanted) current = {wanted, wanted == kDefault ? PoFile{} : Read(wanted)};
    const auto family = current.file.header.find("X-Font-Family");
    eng::FontFamily::Set(family != current.file.header.end() ? family->second : eng::FontFamily::kDefault);
}

const std::string& Language() { return Current().code; }

std::string CodeOfLocale(std::string_view locale) {
    // Cuts at the first "_", "." or "@", so "ko_KR.UTF-8" gives "ko"; a name with none of them is
    // taken whole.
    std::string code(locale.substr(0, locale.find_first_of("_.@")));
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    return code;
}

std::string SystemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty string counts as unset, and the next one is asked.
        if (value != nullptr && *value != '\0') return CodeOfLocale(value);
    }
    return kDefault;
}

}  // namespace Catalogue

const std::string& Tr(std::string_view key) {
    // Building this list calls English(), so the first look-up reads the English file whatever the
    // language. A reference into the current catalogue ends when Use loads another one.
    for (const PoFile* file : {static_cast<const PoFile*>(&Current().file), &English()}) {
        if (auto it = file->messages.find(key); it != file->messages.end()) return it->second;
    }
    // A key no catalogue has is a programming error the catalogue test catches; it shows as
    // itself rather than as nothing.
    static std::map<std::string, std::string, std::less<>> missing;
    // Map nodes stay in place, so the returned reference remains valid as more missing keys are
    // added.
    return missing.try_emplace(std::string(key), std::string(key)).first->second;
}

std::string Tr(std::string_view key, std::initializer_list<std::string> args) {
    std::string text = Tr(key);
    int index = 0;
    for (const std::string& arg : args) {
        std::string mark(1, '{');  // built in steps: GCC 12 misreads "{" + string as overlapping
        mark += std::to_string(index++);
        mark += '}';
        // The search resumes behind the inserted text, so an argument that contains its own mark
        // cannot make the loop run forever. A mark that occurs twice is filled in twice.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + arg.size())) {
            text.replace(at, mark.size(), arg);
        }
    }
    return text;
}
