/*
 * Keeps the best score per board in memory, writes the map to a file after every accepted report,
 * and serves it to the leaderboard screen as its source. The constructor loads the file first, and
 * what it finds there decides whether this session may write at all. Sign-in gates both reporting
 * and opening the screen. Results are delivered through the clock, not from inside the call that
 * asked for them.
 */
#include "platform/gameservices/LocalGameServices.h"

#include <algorithm>

#include "engine/Log.h"
#include "platform/Storage.h"
#include "platform/UtcDay.h"

namespace platform {

namespace {
// "<board>@<day>": the day's part, empty for a board of all time.
std::string_view DayOf(std::string_view boardId) {
    // The result is a view into boardId and lives no longer than that string. An id that ends in
    // '@' counts as a board of all time too.
    const size_t at = boardId.find('@');
    return at == std::string_view::npos ? std::string_view() : boardId.substr(at + 1);
}
}  // namespace

LocalGameServices::LocalGameServices(LocalGameServicesSettings settings, std::unique_ptr<RankedBoardDisplay> display)
    : settings_(std::move(settings)), display_(std::move(display)) {
    LoadScores();
}

void LocalGameServices::Debug(const std::string& line) const {
    if (debugLog_) eng::Log::Info("LocalGameServices: " + line);
}

void LocalGameServices::Activate() { Debug("activated"); }

void LocalGameServices::Authenticate(std::function<void(bool success)> onDone) {
    if (authenticated_) {
        // Goes through the clock even though the answer is known, so the caller's code after the
        // call runs before its callback.
        clock_.After(0, [onDone = std::move(onDone)] { onDone(true); });
        return;
    }
    waiting_.push_back(std::move(onDone));
    // Calls made during a sign-in join the waiting list and share its one timer and result.
    if (signingIn_) return;
    signingIn_ = true;
    Debug("signing in");
    clock_.After(settings_.signInSeconds, [this] {
        signingIn_ = false;
        authenticated_ = !settings_.signInFail;
        Debug(authenticated_ ? "signed in as " + settings_.playerName : "sign-in failed");
        // The list is moved out before the calls: after a failed sign-in a callback may call
        // Authenticate again, which adds to waiting_ and would otherwise disturb this loop.
        std::vector<std::function<void(bool)>> callers = std::move(waiting_);
        waiting_.clear();
        for (auto& caller : callers) {
            if (caller) caller(authenticated_);
        }
    });
}

void LocalGameServices::ReportScore(int64_t score, std::string_view leaderboardId,
                                    std::function<void(bool success)> onDone) {
    // Fixed at the call. The score is stored at once and only the callback waits, with the same
    // verdict even if a sign-in finishes in between.
    const bool accepted = authenticated_;
    if (accepted) {
        if (!DayOf(leaderboardId).empty()) ForgetOtherDays(leaderboardId);
        // The first post to a board inserts the score; later ones keep the larger. After 90, a
        // post of 120 gives 120, and a post of 50 leaves it there.
        auto [at, added] = best_.try_emplace(std::string(leaderboardId), score);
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
    display_->Open(*this);
}

std::vector<RankedBoard> LocalGameServices::Boards() const {
    std::vector<RankedBoard> boards;
    for (const LocalBoard& board : settings_.boards)
        boards.push_back({board.daily ? UtcDay::BoardOf(board.id, UtcDay::Today()) : board.id, board.title, false});
    return boards;
}

// The window is ignored, so every window gets the same page. Without a score the page has no own
// row and an empty top list.
void LocalGameServices::ReadBoard(const std::string& boardId, BoardWindow, std::function<void(BoardPage)> onPage) {
    BoardPage page;
    page.deviceOnly = true;
    page.ownBest = Best(boardId);
    if (page.ownBest) {
        page.own = BoardRow{1, settings_.playerName, *page.ownBest, true};
        page.top = {*page.own};
        page.players = 1;
    }
    clock_.After(0, [page = std::move(page), onPage = std::move(onPage)] { onPage(page); });
}

// Answers with a refusal and the unchanged name.
void LocalGameServices::Rename(const std::string&, std::function<void(RenameAnswer)> onAnswer) {
    clock_.After(0, [name = settings_.playerName, onAnswer = std::move(onAnswer)] {
        onAnswer({false, name, "local"});
    });
}

// Drops boards of any day other than the posted one and keeps those of all time. With a@1, b@2 and
// c stored, a post to a@2 removes a@1 and leaves b@2 and c.
void LocalGameServices::ForgetOtherDays(std::string_view dayBoard) {
    const std::string_view day = DayOf(dayBoard);
    for (auto at = best_.begin(); at != best_.end();) {
        const std::string_view other = DayOf(at->first);
        at = !other.empty() && other != day ? best_.erase(at) : std::next(at);
    }
}

std::optional<int64_t> LocalGameServices::Best(std::string_view leaderboardId) const {
    auto at = best_.find(leaderboardId);
    if (at == best_.end()) return std::nullopt;
    return at->second;
}

// Read like the save: a file that may not be read is never written over, and one with lines
// that do not read is kept aside before the first new score replaces it; each said once.
void LocalGameServices::LoadScores() {
    if (settings_.scoresFile.empty()) return;
    const std::string path = settings_.scoresFile.string();
    StorageRead read = Storage::ReadAll(settings_.scoresFile, kMaxFileBytes);
    // No file yet is the normal first start: there are no scores, and saving stays allowed.
    if (read.status.error == StorageError::NotFound) return;
    if (read.status.error == StorageError::Failed) {
        HoldScores("Leaderboard scores file " + read.status.message);
        return;
    }
    std::string why = read.status.message;
    // Lines that did read are kept in best_ even when others did not. A read that ended in another
    // error skips this block and leaves best_ empty.
    if (read.status.ok()) {
        ScoresFile file = ScoresFile::Parse(read.bytes);
        best_ = std::move(file.best);
        if (file.unreadableLines.empty()) return;
        why = path + ": " + std::to_string(file.unreadableLines.size()) + " lines not read (the first is line " +
              std::to_string(file.unreadableLines.front()) + ")";
    }
    // Has to happen before any save, since SaveScores replaces the whole file. If the copy fails,
    // saving is held for the session so the original survives.
    StorageCopy copied = Storage::CopyAside(settings_.scoresFile, path + kUnreadableSuffix);
    if (!copied.status.ok()) {
        HoldScores("Leaderboard scores file " + why + ", and it could not be kept aside (" + copied.status.message +
                   ")");
        return;
    }
    eng::Log::Warning("Leaderboard scores file " + why + "; kept as " + copied.copy.string());
}

void LocalGameServices::HoldScores(const std::string& why) {
    holdScores_ = true;
    eng::Log::Warning(why + "; it is left as it is and scores are not stored in this session");
}

void LocalGameServices::SaveScores() {
    // While held, scores still count in memory and on the screen; they are just not written.
    if (settings_.scoresFile.empty() || holdScores_) return;
    StorageStatus status = Storage::WriteAll(settings_.scoresFile, ScoresFile::Text(best_));
    // Said once while writes keep failing.
    if (!status.ok() && !storeFailed_) eng::Log::Warning("Leaderboard scores not stored: " + status.message);
    // Cleared by a write that succeeds, so the outcomes fail, fail, success, fail warn at the
    // first and the last.
    storeFailed_ = !status.ok();
}

}  // namespace platform
