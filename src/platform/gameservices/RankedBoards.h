#pragma once
// What the leaderboard screen shows of boards shared with other players, and what it asks of
// the services behind it: a page of a board (its top, the player's rank and neighbours), the
// player's name, and a rename. Every answer comes on the main thread, from a frame.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class BoardWindow { AllTime, Week };

struct BoardRow {
    int64_t rank = 0;
    std::string name;
    int64_t value = 0;
    bool own = false;
};

struct BoardPage {
    enum class Status { Ready, Offline, Refused };
    Status status = Status::Ready;
    std::string refusal;             // the server's error code when refused
    std::vector<BoardRow> top;       // best first
    std::vector<BoardRow> around;    // the player's row with the players just above and below
    std::optional<BoardRow> own;     // nullopt: the player has no entry in this window
    int64_t players = 0;             // how many players the board has in this window
    std::optional<int64_t> ownBest;  // what this device knows of the player's best, for the offline line
    bool deviceOnly = false;         // the board holds this device's records alone (no server)
};

struct RenameAnswer {
    bool ok = false;
    std::string name;     // the name now held (the old one when refused)
    std::string refusal;  // the server's error code, or "offline" when it could not be reached
};

struct RankedBoard {
    std::string id;
    std::string title;   // a catalogue key
    bool weekly = true;  // offers the week's window beside all-time
};

class LeaderboardSource {
public:
    virtual ~LeaderboardSource() = default;
    virtual std::string PlayerName() const = 0;
    // The boards in the order the screen offers them.
    virtual std::vector<RankedBoard> Boards() const = 0;
    virtual void ReadBoard(const std::string& boardId, BoardWindow window, std::function<void(BoardPage)> onPage) = 0;
    virtual bool CanRename() const { return true; }
    virtual void Rename(const std::string& name, std::function<void(RenameAnswer)> onAnswer) = 0;
};

class RankedBoardDisplay {
public:
    virtual ~RankedBoardDisplay() = default;
    // Opens the screen on the first board; it reads its pages from the source, which outlives it.
    virtual void Open(LeaderboardSource& source) = 0;
};

}  // namespace platform
