#pragma once
// The local game services' leaderboard screen, on a top-most canvas over the game: a panel
// listing every board with the player's best on it, and a close button. While it is open
// the game beneath takes no taps; the game keeps running (the screen is opened from the
// main menu, where nothing counts down).
//
// Objects (for the autoplayer and tests): "Leaderboard" (active while open), its close button
// "LeaderboardClose", and one row per board, "LeaderboardRow0", "LeaderboardRow1", … each
// with the texts "Title" and "Best". The canvas and the panel are built at the first showing:
// their art is decoded then, not while the game starts.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "online/OverlayCanvas.h"
#include "platform/gameservices/LeaderboardDisplay.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

class LeaderboardScreen : public platform::LeaderboardDisplay {
public:
    static constexpr const char* kScreenName = "Leaderboard";
    static constexpr const char* kCloseName = "LeaderboardClose";
    static constexpr const char* kRowName = "LeaderboardRow";
    static constexpr const char* kNoScoreText = "-";

    void Show(const std::string& playerName, const std::vector<platform::LeaderboardEntry>& boards) override;

private:
    struct Row {
        eng::Ref<eng::SceneObject> object;
        eng::Ref<eng::Text> title;
        eng::Ref<eng::Text> best;
    };
    void Build();
    Row CreateRow(size_t index, eng::Transform& panel) const;

    std::unique_ptr<OverlayCanvas> canvas_;
    std::string builtLook_;  // scenekit::TextLook() when the screen was built
    eng::Ref<eng::SceneObject> screen_;
    eng::Ref<eng::SceneObject> panel_;
    eng::Ref<eng::Text> player_;
    std::vector<Row> rows_;  // reused by every showing; rows past the boards are hidden
};
