/*
 * Signs the player in, posts scores and reads boards through one HTTP transport, whose answers
 * wait in an inbox that is drained from the frame. A report is first written into the account as
 * pending and stored; a flush then posts each pending board that has no request under way, and the
 * answer acknowledges, drops or keeps it. Sign-in and reports meet in authenticated_: a successful
 * sign-in schedules a flush of what is pending, and a lost connection clears the flag, which stops
 * flushing. A board page takes two requests in a row, the top and then the player's own row.
 */
#include "platform/gameservices/RemoteGameServices.h"

#include <algorithm>

#include "engine/Log.h"
#include "platform/Storage.h"
#include "platform/UtcDay.h"
#include "platform/gameservices/ServicesApi.h"

namespace platform {

namespace api = services_api;

namespace {
// A 4xx that the same request would meet again. 401 is left out because a new account can cure it,
// 429 because waiting can: 400 and 404 give true, 401, 429 and 503 give false.
bool Refused(const HttpAnswer& answer) {
    return answer.status >= 400 && answer.status < 500 && answer.status != 401 && answer.status != 429;
}
// A 401 or 404 is not a loss: the server was reached, so the screen's requests leave the player
// signed in after one.
bool Lost(const HttpAnswer& answer) { return !answer.answered() || answer.status >= 500; }
}  // namespace

// The stored account is loaded but not yet checked with the server: authenticated_ stays false
// until Authenticate succeeds, and reports made before that are only kept.
RemoteGameServices::RemoteGameServices(RemoteGameServicesSettings settings, std::unique_ptr<RankedBoardDisplay> display)
    : settings_(std::move(settings)), display_(std::move(display)) {
    AccountLoad loaded = AccountFile::Load(settings_.accountFile);
    account_ = std::move(loaded.account);
    writable_ = loaded.writable;
    transport_ = CreateHttpTransport(settings_.server, settings_.timeoutSeconds, inbox_);
    clock_.EveryFrame([this] { inbox_.Drain(); });
}

// The transport goes first: once it is gone nothing more reaches the inbox and the clock it
// answers through.
RemoteGameServices::~RemoteGameServices() { transport_.reset(); }

void RemoteGameServices::Debug(const std::string& line) const {
    if (debugLog_) eng::Log::Info("RemoteGameServices: " + line);
}

void RemoteGameServices::Activate() {
    Debug("activated for " + (settings_.server.empty() ? "this page's origin" : settings_.server));
}

// The token is read at the time of the call, so whoever changes or clears it must do so before
// sending.
void RemoteGameServices::Send(std::string method, std::string path, std::string body, Handler onAnswer) {
    transport_->Send({std::move(method), std::move(path), std::move(body), account_.token}, std::move(onAnswer));
}

void RemoteGameServices::Store() {
    // When the file may not be replaced, the account still works from memory for this run.
    if (writable_) AccountFile::Save(settings_.accountFile, account_);
}

// --- sign-in ---

void RemoteGameServices::Authenticate(std::function<void(bool success)> onDone) {
    if (authenticated_) {
        // Answered through the clock and not at once, so that the callback does not run inside the
        // caller's own call.
        clock_.After(0, [onDone = std::move(onDone)] {
            if (onDone) onDone(true);
        });
        return;
    }
    // Callers who ask during a sign-in join the list and start no second request; FinishSignIn
    // answers them together.
    signInWaiting_.push_back(std::move(onDone));
    if (signingIn_) return;
    signingIn_ = true;
    // A report answered with 401 clears the token, so signedUp() is then false and the next
    // sign-in takes this way too.
    if (!account_.signedUp() || account_.server != settings_.server) {
        SignUp();
        return;
    }
    Debug("signing in as player " + account_.id);
    Send("GET", "/v1/players/me", "", [this](HttpAnswer answer) {
        if (answer.status == 200) {
            // The server's name wins, and the file is written only when it differs. A 200 without
            // a readable name still signs in, under the stored name.
            if (std::optional<std::string> name = api::ReadName(answer.body); name && *name != account_.name) {
                account_.name = *name;
                Store();
            }
            FinishSignIn(true);
        } else if (answer.status == 401) {
            Debug("the stored account is no longer known; making a new one");
            // signingIn_ stays set, so this is still the same attempt, and the sign-up's end
            // answers the callers already waiting.
            SignUp();
        } else {
            Lose(answer);
            FinishSignIn(false);
        }
    });
}

// The posts waiting on this device are the player's own bests: they go to the new account.
void RemoteGameServices::SignUp() {
    Debug("making an account");
    // The sign-up must go out without the old token. If it fails the token stays empty, and the
    // next Authenticate comes straight back here.
    account_.token.clear();
    Send("POST", "/v1/players", "{}", [this](HttpAnswer answer) {
        std::optional<api::Account> made = answer.status == 201 ? api::ReadSignUp(answer.body) : std::nullopt;
        if (!made) {
            Lose(answer);
            FinishSignIn(false);
            return;
        }
        // Has to run before the server is overwritten and the file stored: it compares the old
        // address and copies the old file.
        KeepOtherServersAccount();
        account_.server = settings_.server;
        account_.id = made->id;
        account_.token = made->token;
        account_.name = made->name;
        // These were acknowledged for the old account and say nothing about the new one. The
        // pending posts stay, and FinishSignIn schedules them.
        account_.bests.clear();
        Store();
        FinishSignIn(true);
    });
}

// An account of another server is kept beside the file before it is replaced: the player may
// go back to that server.
void RemoteGameServices::KeepOtherServersAccount() {
    // Nothing is copied for an account that names no server, nor when the same server has merely
    // forgotten the account.
    if (account_.server.empty() || account_.server == settings_.server || !writable_) return;
    StorageCopy kept = Storage::CopyAside(settings_.accountFile, settings_.accountFile.string() + kOtherServerSuffix);
    if (kept.status.ok())
        Debug("the account of " + account_.server + " is kept as " + kept.copy.string());
    else
        eng::Log::Warning("The account of " + account_.server + " could not be kept: " + kept.status.message);
}

void RemoteGameServices::FinishSignIn(bool success) {
    // The flags are settled before any caller runs, so a callback that asks IsAuthenticated or
    // signs in again sees the finished state.
    signingIn_ = false;
    authenticated_ = success;
    Debug(success ? "signed in as " + account_.name : "sign-in failed");
    if (success && !account_.pending.empty()) ScheduleFlush();
    // Taken out of the member first: a callback may call Authenticate, which would otherwise grow
    // the vector during the loop.
    std::vector<std::function<void(bool)>> callers = std::move(signInWaiting_);
    signInWaiting_.clear();
    for (auto& caller : callers) {
        if (caller) caller(success);
    }
}

// Only the session is given up. Pending reports stay in the account, and Flush does nothing until
// the next sign-in.
void RemoteGameServices::Lose(const HttpAnswer& answer) {
    authenticated_ = false;
    Debug(answer.answered()
              ? "server answered " + std::to_string(answer.status) + " (" + api::ReadErrorCode(answer.body) + ")"
              : "server not reached: " + answer.error);
}

// --- reports ---

void RemoteGameServices::ReportScore(int64_t score, std::string_view leaderboardId,
                                     std::function<void(bool success)> onDone) {
    const std::string board(leaderboardId);
    // Kept within what the account file can hold: -5 becomes 0 and 3000000000 becomes 2147483647.
    account_.KeepPending(board, std::clamp<int64_t>(score, 0, INT32_MAX));
    // Stored before it is sent, so that a program which ends before the answer can still post it
    // at a later sign-in.
    Store();
    if (!authenticated_) {
        Debug("not signed in: " + board + " kept for the next sign-in");
        clock_.After(0, [onDone = std::move(onDone)] {
            if (onDone) onDone(false);
        });
        return;
    }
    // Empty callbacks are left out here, which lets Settle call each one untested. Reports of 500
    // and 700 for one board in the same frame make one post of 700, and its answer settles both
    // callers.
    if (onDone) reportWaiting_[board].push_back(std::move(onDone));
    ScheduleFlush();
}

// On the next frame, so that the reports of one tap (score, then stage) are all waiting and a
// score is sent with the stage that bounds it.
void RemoteGameServices::ScheduleFlush(float delaySeconds) {
    // One flush is scheduled at a time and the first delay holds: during a wait of 30 seconds
    // after a 429, a new report joins that flush.
    if (flushScheduled_) return;
    flushScheduled_ = true;
    clock_.After(delaySeconds, [this] {
        flushScheduled_ = false;
        Flush();
    });
}

void RemoteGameServices::Flush() {
    if (!authenticated_) return;
    for (const auto& [board, value] : account_.pending) {
        // A board under way is skipped, so it has one request at a time. The answer handlers may
        // erase from pending, but they run when the inbox is drained, not inside this loop.
        if (!inFlight_.contains(board)) SendReport(board, value);
    }
}

// A score board "<score>@<day>" is bounded by the stage board of the same day.
int64_t RemoteGameServices::StageFor(const std::string& board) const {
    // With a day, "@" and all after it are appended to the stage board's name; without one, the
    // plain stage board is asked. Known also counts pending values, so a stage reported in the
    // same frame already bounds the score. With no stage known the bound is 0.
    const size_t at = board.find('@');
    const std::string stageBoard = settings_.stageBoard + (at == std::string::npos ? "" : board.substr(at));
    return account_.Known(stageBoard).value_or(0);
}

void RemoteGameServices::SendReport(const std::string& board, int64_t value) {
    inFlight_.insert(board);
    // The day is cut off so that the daily score boards are recognised as well. Any other board
    // sends its own value as the stage: 12 goes out as value 12, stage 12.
    const std::string base = board.substr(0, board.find('@'));
    const int64_t stage = base == settings_.scoreBoard ? StageFor(board) : value;
    Send("POST", "/v1/boards/" + api::PathSegment(board) + "/scores", api::ReportBody(value, stage),
         [this, board, value](HttpAnswer answer) {
             // Comes first on every outcome, since a board left in this set would be skipped by
             // each later flush.
             inFlight_.erase(board);
             if (answer.status == 200) {
                 // The server's best may be higher than the value just posted; if the body gives
                 // none, the posted value stands in.
                 account_.Acknowledge(board, value, api::ReadBest(answer.body).value_or(value));
                 Store();
                 Debug("posted " + std::to_string(value) + " to " + board);
                 Settle(board, true);
                 if (account_.pending.contains(board)) ScheduleFlush();  // a higher one came meanwhile
                 return;
             }
             if (Refused(answer)) {
                 // Sending it again would be refused again: it is dropped, and said so.
                 eng::Log::Warning("Score " + std::to_string(value) + " for " + board +
                                   " refused by the server: " + api::ReadErrorCode(answer.body));
                 account_.pending.erase(board);
                 Store();
             } else if (answer.status == 429) {
                 // At least a second, even when the server names no wait. The value stays pending
                 // and the player stays signed in.
                 ScheduleFlush(static_cast<float>(std::max(1, answer.retryAfterSeconds)));
             } else {
                 // Without a token the next sign-in makes a new account instead of trying the
                 // rejected one.
                 if (answer.status == 401) account_.token.clear();
                 Lose(answer);
             }
             Settle(board, false);
         });
}

// Posts left from an earlier run have no callers, so finding none is normal. The entry is erased
// before the calls because a callback may report to the same board again and must start a fresh
// list.
void RemoteGameServices::Settle(const std::string& board, bool success) {
    auto waiting = reportWaiting_.find(board);
    if (waiting == reportWaiting_.end()) return;
    std::vector<std::function<void(bool)>> callers = std::move(waiting->second);
    reportWaiting_.erase(waiting);
    for (auto& caller : callers) caller(success);
}

// --- the screen ---

void RemoteGameServices::ShowLeaderboardUI() {
    if (!authenticated_) {
        Debug("not signed in: no leaderboard screen");
        return;
    }
    if (display_) display_->Open(*this);
}

std::vector<RankedBoard> RemoteGameServices::Boards() const {
    std::vector<RankedBoard> boards = settings_.boards;
    for (RankedBoard& board : boards) {
        // An id that ends in "@" stands for a daily board: "run@" hands "run" and today's UTC day
        // to BoardOf. The list is built anew on each call, so it follows the change of day, and
        // the settings keep the unfilled id.
        if (board.id.ends_with('@'))
            board.id = UtcDay::BoardOf(board.id.substr(0, board.id.size() - 1), UtcDay::Today());
    }
    return boards;
}

// Any answer below 500 counts as refused, even a 200 whose body could not be read; a 503 or
// silence counts as offline. The device's own best is filled in for both.
BoardPage RemoteGameServices::Unavailable(const std::string& boardId, const HttpAnswer& answer) const {
    BoardPage page;
    page.ownBest = account_.Known(boardId);
    if (answer.answered() && answer.status < 500) {
        page.status = BoardPage::Status::Refused;
        page.refusal = api::ReadErrorCode(answer.body);
    } else {
        page.status = BoardPage::Status::Offline;
    }
    return page;
}

void RemoteGameServices::ReadBoard(const std::string& boardId, BoardWindow window,
                                   std::function<void(BoardPage)> onPage) {
    // The reports waiting for their frame go first: the requests keep their order, so the page
    // shows what was just posted.
    if (flushScheduled_) Flush();
    const std::string path = "/v1/boards/" + api::PathSegment(boardId);
    Send("GET", path + "/top?" + api::WindowQuery(window) + "&limit=" + std::to_string(kTopRows), "",
         [this, boardId, window, onPage = std::move(onPage)](HttpAnswer answer) mutable {
             std::optional<api::BoardList> top =
                 answer.status == 200 ? api::ReadBoardList(answer.body, account_.id) : std::nullopt;
             if (!top) {
                 if (Lost(answer)) Lose(answer);
                 onPage(Unavailable(boardId, answer));
                 return;
             }
             BoardPage page;
             page.top = std::move(top->entries);
             page.players = top->players;
             page.ownBest = account_.Known(boardId);
             // The page and the callback move on to the second request, so the caller is answered
             // once, with both halves together.
             ReadMe(boardId, window, std::move(page), std::move(onPage));
         });
}

void RemoteGameServices::ReadMe(const std::string& boardId, BoardWindow window, BoardPage page,
                                std::function<void(BoardPage)> onPage) {
    Send("GET",
         "/v1/boards/" + api::PathSegment(boardId) + "/me?" + api::WindowQuery(window) +
             "&around=" + std::to_string(kNeighbours),
         "", [this, boardId, page = std::move(page), onPage = std::move(onPage)](HttpAnswer answer) mutable {
             std::optional<api::BoardList> me =
                 answer.status == 200 ? api::ReadBoardList(answer.body, account_.id) : std::nullopt;
             if (!me) {
                 if (Lost(answer)) Lose(answer);
                 // The top already read is dropped: a fresh page without rows tells the screen
                 // what went wrong.
                 onPage(Unavailable(boardId, answer));
                 return;
             }
             page.around = std::move(me->entries);
             page.own = me->me;
             // The count from this later answer replaces the one that came with the top, so that
             // it fits the player's rank read with it.
             page.players = me->players;
             onPage(std::move(page));
         });
}

void RemoteGameServices::Rename(const std::string& name, std::function<void(RenameAnswer)> onAnswer) {
    Send("PATCH", "/v1/players/me", api::RenameBody(name), [this, onAnswer = std::move(onAnswer)](HttpAnswer answer) {
        RenameAnswer result;
        std::optional<std::string> taken = answer.status == 200 ? api::ReadName(answer.body) : std::nullopt;
        if (taken) {
            // The name the server answers with is kept, not the one asked for, since the two may
            // differ.
            account_.name = *taken;
            Store();
            result.ok = true;
        } else {
            if (Lost(answer)) Lose(answer);
            result.refusal = Lost(answer) ? "offline" : api::ReadErrorCode(answer.body);
        }
        result.name = account_.name;
        onAnswer(std::move(result));
    });
}

}  // namespace platform
