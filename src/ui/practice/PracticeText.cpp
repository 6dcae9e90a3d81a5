/*
 * Turns tallies, times and indices into the short texts that the practice and records pages share.
 * The summaries are put together from Rate and Quickest, so a change to either shows in all of
 * them. A missing figure is the text kNone, which the summaries compare against to drop that part.
 */
#include "ui/practice/PracticeText.h"

#include <cstdio>

#include "core/MiniGameTable.h"
#include "core/records/Records.h"
#include "core/run/PracticeMgr.h"
#include "core/text/Catalogue.h"

namespace practicetext {
namespace {
constexpr const char* kNone = "-";
}  // namespace

std::string BandLabel(int band) {
    // An index outside the staged bands reads as hard, which also keeps the table lookup below in
    // range.
    if (band < 0 || band >= PracticeMgr::kHardBand) return Tr("practice.hard");
    return Tr("practice.stage", {std::to_string(PracticeMgr::kBandStages[static_cast<size_t>(band)])});
}

std::string Rate(const TryTally& tally) {
    const int percent = tally.ClearPercent();
    // A negative percentage stands for no rate to show; 0 is a real rate and gives "0%".
    return percent < 0 ? kNone : std::to_string(percent) + "%";
}

// Asks for tries, not for the streak: a mini-game tried but never cleared shows "0", not "-".
std::string Streak(const TryTally& tally) { return tally.tries == 0 ? kNone : std::to_string(tally.bestStreak); }

namespace {
constexpr const char* kDot = " \xC2\xB7 ";

bool LastsOut(int game) { return game >= 0 && game < kMiniGameCount && kMiniGames[static_cast<size_t>(game)].lastsOut; }
}  // namespace

std::string Summary(const TryTally& tally, int game) {
    if (tally.tries == 0) return Tr("practice.new");
    const std::string quickest = Quickest(tally, game);
    // The dot goes with the time, so a tally without one ends at the rate.
    return Rate(tally) + (quickest != kNone ? kDot + quickest : "");
}

std::string LabelledSummary(const TryTally& tally, int game) {
    if (tally.tries == 0) return Tr("practice.new");
    const std::string quickest = Quickest(tally, game);
    return Tr("store.rate", {Rate(tally)}) + (quickest != kNone ? kDot + Tr("store.quickest", {quickest}) : "");
}

std::string Seconds(int ms) {
    // Zero or less means no timed clear.
    if (ms <= 0) return kNone;
    char text[32];
    // Divides by 1000.0 to keep the fraction: 4130 ms gives "4.1".
    std::snprintf(text, sizeof text, "%.1f", ms / 1000.0);
    return Tr("records.seconds", {text});
}

std::string Quickest(const TryTally& tally, int game) { return LastsOut(game) ? kNone : Seconds(tally.quickestMs); }

std::string TallyLine(const TryTally& tally, int game) {
    return Tr("practice.tally", {std::to_string(tally.clears), std::to_string(tally.tries),
                                 std::to_string(tally.bestStreak), Quickest(tally, game)});
}

std::string Title(int game) {
    // An index outside the table, such as the toy's, gets the toy's title.
    if (game < 0 || game >= kMiniGameCount) return Tr("practice.toy_title");
    return Tr(kMiniGames[static_cast<size_t>(game)].title);
}

}  // namespace practicetext
