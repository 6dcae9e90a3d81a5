#pragma once
// The leaderboard screen of the boards shared with other players, on a top-most canvas over
// the game: tabs for the boards (best score, best stage, today's) and for the window (all
// time, this week), the top ten with names and values, the player's rank ("#1,234 of
// 56,789") and own row highlighted among the players just above and below, a loading line
// while a page is on its way and a plain line when it cannot come ("Offline — your best:
// 312"). The player renames from here: typed (the keyboard's text input) or a new suggested
// name, the server's refusal said in words. Boards of this device alone (the local stand-in)
// show the player's row with a line saying so, or a plain line while they hold nothing, and
// no rename. Like the local screen it takes every tap while
// open and leaves the game's time alone.
//
// Objects (for the autoplayer and tests): "Leaderboard" while open, "LeaderboardClose",
// "LeaderboardTab0" … (boards), "LeaderboardWindow0", "LeaderboardWindow1", the status line
// "LeaderboardStatus", rows "LeaderboardTop0" … "LeaderboardTop9" and "LeaderboardNear0" …
// each with the texts "Rank", "Name", "Value"; "LeaderboardRename" opens "LeaderboardNamePanel"
// with "NameField", "NameMessage", "NameSuggest", "NameSave", "NameCancel".
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "online/OverlayCanvas.h"
#include "platform/gameservices/RankedBoards.h"

namespace eng {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace eng

class NameEntry;

class RankedBoardScreen : public platform::RankedBoardDisplay {
public:
    static constexpr const char* kScreenName = "Leaderboard";
    static constexpr const char* kCloseName = "LeaderboardClose";
    static constexpr const char* kStatusName = "LeaderboardStatus";
    static constexpr const char* kTopRowName = "LeaderboardTop";
    static constexpr const char* kNearRowName = "LeaderboardNear";
    static constexpr int kTopRows = 10;
    static constexpr int kNearRows = 3;

    ~RankedBoardScreen() override;
    void Open(platform::LeaderboardSource& source) override;

    // "#1,234 of 56,789" in the session's language, the figures grouped by thousands.
    static std::string RankLine(int64_t rank, int64_t players);
    static std::string Grouped(int64_t value);
    // A friendly name to offer: an adjective, one of the game's characters and four digits.
    static std::string SuggestedName();

private:
    struct Row {
        eng::Ref<eng::SceneObject> object;
        eng::Ref<eng::Text> rank;
        eng::Ref<eng::Text> name;
        eng::Ref<eng::Text> value;
        bool own = false;  // shows the player's own entry
    };
    void Build();
    void BuildTabs(eng::Transform& panel);
    void BuildRenamePanel(eng::Transform& layer);
    Row CreateRow(const std::string& name, eng::Transform& panel, float y) const;
    void Select(size_t board, platform::BoardWindow window);
    void ShowPage(const platform::BoardPage& page);
    void PlaceList(float rise);
    void ShowRows(std::vector<Row>& rows, const std::vector<platform::BoardRow>& entries);
    void SetStatus(const std::string& text);
    void ShowPlayer();
    void OpenRename();
    void SubmitName(const std::string& name);

    platform::LeaderboardSource* source_ = nullptr;
    std::vector<platform::RankedBoard> boards_;
    size_t board_ = 0;
    platform::BoardWindow window_ = platform::BoardWindow::AllTime;
    unsigned asked_ = 0;  // the page last asked for: answers to earlier asks are dropped
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    std::unique_ptr<OverlayCanvas> canvas_;
    std::string builtLook_;
    eng::Ref<eng::SceneObject> screen_;
    eng::Ref<eng::Text> player_;
    eng::Ref<eng::SceneObject> rename_;
    eng::Ref<eng::Text> status_;
    std::vector<eng::Ref<eng::Button>> tabs_;
    std::vector<eng::Ref<eng::Button>> windows_;
    std::vector<Row> top_;
    std::vector<Row> near_;
    eng::Ref<eng::SceneObject> namePanel_;
    eng::Ref<NameEntry> nameEntry_;
    eng::Ref<eng::Text> nameMessage_;
};
