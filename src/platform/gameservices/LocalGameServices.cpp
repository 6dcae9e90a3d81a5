/*
 * Stands in for a game-services SDK: it signs a local player in after a delay, keeps the best
 * score per board and hands the boards to a display. Scores are read from a text file at
 * construction, and each accepted report updates the map and rewrites the file. Reports and the
 * leaderboard screen are refused until a sign-in has succeeded.
 */
#include "platform/gameservices/LocalGameServices.h"

#include <algorithm>
#include <sstream>

#include "engine/Log.h"
#include "platform/Storage.h"

namespace platform {

LocalGameServices::LocalGameServices(LocalGameServicesSettings settings, std::unique_ptr<LeaderboardDisplay> display)
    : settings_(std::move(settings)), display_(std::move(display)) {
    LoadScores();
}

void LocalGameServices::Debug(const std::string& line) const {
    if (debugLog_) eng::Log::Info("LocalGameServices: " + line);
}

void LocalGameServices::Activate() { Debug("activated"); }

void LocalGameServices::Authenticate(std::function<void(bool success)> onDone) {
    if (authenticated_) {
        // Even with nothing to wait for, the answer goes through the clock like the others.
        clock_.After(0, [onDone = std::move(onDone)] { onDone(true); });
        return;
    }
    waiting_.push_back(std::move(onDone));
    // Callers that arrive during a sign-in share its result instead of starting a second one.
    if (signingIn_) return;
    signingIn_ = true;
    Debug("signing in");
    clock_.After(settings_.signInSeconds, [this] {
        signingIn_ = false;
        authenticated_ = !settings_.signInFail;
        Debug(authenticated_ ? "signed in as " + settings_.playerName : "sign-in failed");
        // Taken out before the calls, so a caller that asks again after a failure joins a new
        // attempt and does not change the list being walked.
        std::vector<std::function<void(bool)>> callers = std::move(waiting_);
        waiting_.clear();
        for (auto& caller : callers) {
            if (caller) caller(authenticated_);
        }
    });
}

void LocalGameServices::ReportScore(int64_t score, std::string_view leaderboardId,
                                    std::function<void(bool success)> onDone) {
    // Fixed at the time of the report; a sign-in that finishes during the delay does not turn a
    // refusal into a success.
    const bool accepted = authenticated_;
    if (accepted) {
        auto [at, added] = best_.try_emplace(std::string(leaderboardId), score);
        // The first score is stored whatever its value, and later ones can only raise it: 50
        // followed by 30 stays 50.
        if (!added) at->second = std::max(at->second, score);
        SaveScores();
        Debug("posted " + std::to_string(score) + " to " + std::string(leaderboardId));
    } else {
        Debug("not signed in: " + std::string(leaderboardId) + " not posted");
    }
    if (onDone) clock_.After(settings_.reportSeconds, [accepted, onDone = std::move(onDone)] { onDone(accepted); });
}

void LocalGameServices::ShowLeaderboardUI() {
    if (!authenticated_) {
        Debug("not signed in: no leaderboard screen");
        return;
    }
    std::vector<LeaderboardEntry> entries;
    // The configured boards decide what is listed, so a stored score for an id outside them is not
    // shown.
    for (const LocalBoard& board : settings_.boards) {
        const std::optional<int64_t> best = Best(board.id);
        entries.push_back({board.title, best.has_value(), best.value_or(0)});
    }
    display_->Show(settings_.playerName, entries);
}

std::optional<int64_t> LocalGameServices::Best(std::string_view leaderboardId) const {
    auto at = best_.find(leaderboardId);
    if (at == best_.end()) return std::nullopt;
    return at->second;
}

// The file: one line per board, "<board id> <best score>"; lines that do not read so are skipped.
void LocalGameServices::LoadScores() {
    // An empty path keeps scores in memory only, and a file that does not exist yet is no reason
    // for a warning.
    if (settings_.scoresFile.empty() || !Storage::Exists(settings_.scoresFile)) return;
    StorageRead read = Storage::ReadAll(settings_.scoresFile, kMaxFileBytes);
    if (!read.status.ok()) {
        eng::Log::Warning("Leaderboard scores not read: " + read.status.message);
        return;
    }
    std::istringstream lines(read.bytes);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string id;
        int64_t best = 0;
        // The id ends at the first whitespace, so ids must contain none to be read back. If an id
        // appears twice, the later line wins.
        if (fields >> id >> best) best_[id] = best;
    }
}

void LocalGameServices::SaveScores() const {
    if (settings_.scoresFile.empty()) return;
    std::string text;
    for (const auto& [id, best] : best_) text += id + " " + std::to_string(best) + "\n";
    // A failed write loses nothing in memory, and the next accepted report writes the whole map
    // again.
    StorageStatus status = Storage::WriteAll(settings_.scoresFile, text);
    if (!status.ok()) eng::Log::Warning("Leaderboard scores not stored: " + status.message);
}

}  // namespace platform
