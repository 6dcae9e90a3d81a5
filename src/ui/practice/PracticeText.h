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
// "4.1s" ("4.1초"), or "-" with no clear timed yet.
std::string Seconds(int ms);
// The quickest clear of mini-game `game`, or "-" for one cleared only by lasting out its bar.
std::string Quickest(const TryTally& tally, int game);
// A card's line: "75% · 5.3s" (clear rate, quickest clear), "75%" without a timed clear (or
// for a mini-game cleared by lasting out), "NEW" before the first try.
std::string Summary(const TryTally& tally, int game);
// A store row's line, the same with its words: "clear rate 75% · quickest 5.3s".
std::string LabelledSummary(const TryTally& tally, int game);
// "5/7 CLEARED  ·  STREAK 3  ·  BEST 4.1s"
std::string TallyLine(const TryTally& tally, int game);
// The mini-game's name from the store catalogue ("Monster Stack").
std::string Title(int game);

}  // namespace practicetext
