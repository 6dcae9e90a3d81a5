#pragma once
// The player's own choices that the save record has no place for: language, reduced motion,
// assist speed and large text. Kept in "/Settings.json" beside the save, written whole and
// atomically at every change; an unreadable file is kept aside and the defaults are used.
// One per process, like the save record; tests and the first start see the defaults.
#include <string>
#include <string_view>

struct PlayerChoices {
    std::string language;  // empty: follow the system's on the first start
    bool reducedMotion = false;
    int assistPercent = 100;  // the game clock's speed: one of kAssistSteps
    bool largeText = false;

    bool assisted() const { return assistPercent != 100; }
    bool operator==(const PlayerChoices&) const = default;
};

class PlayerSettings {
public:
    static constexpr const char* kFileName = "/Settings.json";
    static constexpr const char* kUnreadableSuffix = ".unreadable";
    static constexpr int kVersion = 1;
    // 85 % and 70 % are the slower steps players asked for; slower than that the longer
    // stages drag on past the point of feeling like the same game.
    static constexpr int kAssistSteps[] = {100, 85, 70};
    // A larger file is not a settings file; it is refused before parsing.
    static constexpr std::size_t kMaxFileBytes = 4 * 1024;

    static const PlayerChoices& Current() { return current_; }
    static bool ReducedMotion() { return current_.reducedMotion; }
    static bool LargeText() { return current_.largeText; }

    // Reads the file of the data folder (the defaults when there is none or it is
    // unreadable), then applies the choices. A language left empty takes `systemLanguage`.
    static void Load(std::string_view systemLanguage);
    // The language of this session only (--lang), over the stored one until the player
    // picks a language in the settings.
    static void UseSessionLanguage(std::string code) { sessionLanguage_ = std::move(code); }
    // Takes new choices, applies them at once and writes the file.
    static void Change(const PlayerChoices& choices);
    // The next assist step after the current one, wrapping round.
    static int NextAssistStep(int percent);
    // Back to the defaults, in memory only (for tests).
    static void Reset();

    // The file's text, and reading it back strictly: false when it is not a settings file of
    // a version this build knows (nothing of it is taken then).
    static std::string Encode(const PlayerChoices& choices);
    static bool Decode(std::string_view text, PlayerChoices& out);

private:
    static void Apply();
    static void Save();
    static std::string Path();

    static inline PlayerChoices current_;
    static inline std::string sessionLanguage_;
    static inline bool holdWrites_ = false;  // an unreadable file that could not be kept aside
};
