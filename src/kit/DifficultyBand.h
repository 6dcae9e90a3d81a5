#pragma once
// The difficulty bands every mini-game reads its settings from. Hard plays the hardest band
// at every stage; normal plays by stage: up to 9, 10–19, 20–29, and 30 and above. A mini-game
// whose bounds differ says so through its BandRule, never through a hand-written copy.
#include <array>
#include <cstddef>

inline constexpr int kBandCount = 4;
inline constexpr int kHardestBand = kBandCount - 1;

struct BandRule {
    int secondFrom = 10;   // first stage of the second band
    int thirdFrom = 20;    // first stage of the third band
    int hardestFrom = 30;  // first stage of the hardest band
    // The stages exactly at secondFrom and thirdFrom play the hardest band (a deliberate
    // spike of one mini-game: its bands are 1–9, 11–19 and 21–29).
    bool edgeStagesHardest = false;
};

inline constexpr BandRule kStandardBands{};

// The band (0 … kHardestBand) of a stage under the rule.
constexpr int StageBand(int stage, bool hard, const BandRule& rule = kStandardBands) {
    if (hard || stage >= rule.hardestFrom) return kHardestBand;
    if (rule.edgeStagesHardest && (stage == rule.secondFrom || stage == rule.thirdFrom)) return kHardestBand;
    if (stage >= rule.thirdFrom) return 2;
    if (stage >= rule.secondFrom) return 1;
    return 0;
}

// The stage and difficulty of the run being played (stage 1 on normal when there is no run state).
struct RunStage {
    int stage = 1;
    bool hard = false;
};
RunStage CurrentRunStage();

// The band of the run being played.
int CurrentBand(const BandRule& rule = kStandardBands);

// One value per band, written as the Parts' tables are, first band first:
// ByBand<float>{1.5f, 1.3f, 1.0f, 0.7f}, or ByBand<Row>{{…}, {…}, {…}, {…}} for a row of several.
template <typename T>
struct ByBand {
    std::array<T, kBandCount> rows;

    constexpr ByBand(T first, T second, T third, T hardest) : rows{first, second, third, hardest} {}
    constexpr explicit ByBand(const std::array<T, kBandCount>& values) : rows(values) {}

    constexpr const T& operator[](int band) const { return rows[static_cast<std::size_t>(band)]; }
    constexpr const T& For(int stage, bool hard, const BandRule& rule = kStandardBands) const {
        return (*this)[StageBand(stage, hard, rule)];
    }
    const T& Current(const BandRule& rule = kStandardBands) const { return (*this)[CurrentBand(rule)]; }
};
