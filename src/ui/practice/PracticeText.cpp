#include "ui/practice/PracticeText.h"

#include <cstdio>

#include "core/text/Catalogue.h"
#include "core/run/PracticeMgr.h"
#include "core/records/Records.h"
#include "core/MiniGameTable.h"

namespace practicetext {
namespace {
constexpr const char* kNone = "-";
}  // namespace

std::string BandLabel(int band) {
    if (band < 0 || band >= PracticeMgr::kHardBand) return Tr("practice.hard");
    return Tr("practice.stage", {std::to_string(PracticeMgr::kBandStages[static_cast<size_t>(band)])});
}

std::string Rate(const TryTally& tally) {
    const int percent = tally.ClearPercent();
    return percent < 0 ? kNone : std::to_string(percent) + "%";
}

std::string Streak(const TryTally& tally) { return tally.tries == 0 ? kNone : std::to_string(tally.bestStreak); }

std::string Summary(const TryTally& tally) {
    if (tally.tries == 0) return Tr("practice.new");
    return Rate(tally) + (tally.quickestMs > 0 ? " \xC2\xB7 " + Seconds(tally.quickestMs) : "");
}

std::string Seconds(int ms) {
    if (ms <= 0) return kNone;
    char text[32];
    std::snprintf(text, sizeof text, "%.1fs", ms / 1000.0);
    return text;
}

std::string TallyLine(const TryTally& tally) {
    return Tr("practice.tally", {std::to_string(tally.clears), std::to_string(tally.tries),
                                 std::to_string(tally.bestStreak), Seconds(tally.quickestMs)});
}

std::string Title(int game) {
    if (game < 0 || game >= kMiniGameCount) return Tr("practice.toy_title");
    return Tr(kMiniGames[static_cast<size_t>(game)].title);
}

}  // namespace practicetext
