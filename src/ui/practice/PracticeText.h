#pragma once
// The words and numbers practice and the records show, the same on the practice cards, the
// band picker, the result panel, the store rows and the records panel.
#include <string>

struct TryTally;

namespace practicetext {

// The toy's scene (the table in src/app checks it against the toy's own constant).
inline constexpr const char* kToySceneName = "Toy_Archery";

// "STAGE 1", "STAGE 10", "STAGE 20", "STAGE 30" or "HARD".
std::string BandLabel(int band);
// "71%", or "-" before the first try.
std::string Rate(const TryTally& tally);
// The longest streak, or "-" before the first try.
std::string Streak(const TryTally& tally);
// "4.1s", or "-" with no clear timed yet.
std::string Seconds(int ms);
// A card's or a store row's line: "75% · 5.3s" (clear rate, quickest clear), "75%" without a
// timed clear, "NEW" before the first try.
std::string Summary(const TryTally& tally);
// "5/7 CLEARED  ·  STREAK 3  ·  BEST 4.1s"
std::string TallyLine(const TryTally& tally);
// The mini-game's name from the store catalogue ("Monster Stack").
std::string Title(int game);

}  // namespace practicetext
