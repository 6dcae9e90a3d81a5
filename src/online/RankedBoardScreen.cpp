/*
 * Builds the leaderboard's objects on first use and fills them from a source that may answer
 * later. Open keeps the source and its boards, builds or reuses the canvas and ends in Select,
 * which hides the old rows, shows the loading line and asks for a page; ShowPage then turns the
 * answer into rows and a status line. Tab taps go through Select again. Renaming runs apart from
 * this, from OpenRename through SubmitName to the source. Two guards cover the answers: alive_ for
 * a screen already destroyed and, for pages, asked_ for one overtaken by a later ask.
 */
#include "online/RankedBoardScreen.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>

#include "core/text/Catalogue.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/TextInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "online/NameEntry.h"

namespace {
using platform::BoardPage;
using platform::BoardWindow;

constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kRowColour = 0xF6E2BF;  // the local screen's row colour
constexpr unsigned kOwnColour = 0xFFD36B;  // the player's own row: warm, as the coins
constexpr unsigned kFieldColour = 0xFFF6E4;
constexpr eng::Color kBackdrop = eng::Color::Hex(scenekit::kFadeColour, 0.75f);
constexpr eng::Vec2 kPanelSize{980, 1700};
constexpr eng::Vec2 kPanelAt{0, 40};  // clear of the banner's strip on a 9:16 screen
constexpr eng::Vec2 kHeaderAt{0, 800};
constexpr eng::Vec2 kHeaderSize{720, 150};
constexpr eng::Vec2 kPlayerAt{-200, 660};
constexpr eng::Vec2 kPlayerSize{520, 70};
constexpr eng::Vec2 kRenameAt{220, 660};  // left of the close button in the corner
constexpr eng::Vec2 kRenameSize{230, 90};
constexpr float kTabsY = 560;
constexpr eng::Vec2 kTabSize{290, 90};
// Ten more than a tab's width, which is the gap between tabs. Three tabs span 890 of the panel's
// 980; a fourth would need 1190.
constexpr float kTabStep = 300;
constexpr float kWindowsY = 455;
constexpr eng::Vec2 kWindowSize{420, 80};
constexpr float kWindowStep = 440;
constexpr eng::Vec2 kStatusAt{0, 365};
constexpr float kListRise = 75;  // a board without weeks: its list starts under the board tabs
constexpr eng::Vec2 kStatusSize{880, 70};
// Ten rows 70 apart run from 285 down to -345, or from 360 to -270 when the list is lifted, well
// above the first neighbour's row.
constexpr float kFirstTopY = 285;
constexpr float kRowStep = 70;
constexpr float kFirstNearY = -525;
constexpr eng::Vec2 kRowSize{880, 62};
// In a row 880 wide the columns run from -435 to -285, -270 to 230 and 230 to 430. Name and value
// touch without overlapping, so one can widen only if the other narrows.
constexpr eng::Vec2 kRankAt{-360, 0};
constexpr eng::Vec2 kRankSize{150, 56};
constexpr eng::Vec2 kNameAt{-20, 0};
constexpr eng::Vec2 kNameSize{500, 56};
constexpr eng::Vec2 kValueAt{330, 0};
constexpr eng::Vec2 kValueSize{200, 56};
constexpr int kRowFont = 38;
constexpr int kLeastFigureFont = 24;  // ten figures of a score still on one line
constexpr eng::Vec2 kCloseFromCorner{80, 150};
constexpr int kLabelFont = 38;

// The rename panel.
constexpr eng::Vec2 kNamePanelSize{900, 700};
constexpr eng::Vec2 kNameTitleAt{0, 250};
constexpr eng::Vec2 kNameTitleSize{760, 90};
constexpr eng::Vec2 kNameFieldAt{0, 120};
constexpr eng::Vec2 kNameFieldSize{780, 110};
constexpr eng::Vec2 kNameMessageAt{0, -10};
constexpr eng::Vec2 kNameMessageSize{780, 110};
constexpr eng::Vec2 kNameButtonSize{250, 100};
constexpr float kNameButtonsY = -200;
constexpr float kNameButtonStep = 270;

constexpr std::array kAdjectives{"Brave", "Lucky", "Calm",  "Swift",  "Happy",
                                 "Bold",  "Merry", "Sunny", "Clever", "Jolly"};
constexpr std::array kCharacters{"Zubo", "Kemlo", "Nubbi", "Fippa", "Yorri"};

eng::Button* CreateLabelButton(const std::string& name, eng::Transform& parent, const std::string& folder,
                               const std::string& label, eng::Vec2 at, eng::Vec2 size) {
    eng::Button* button = scenekit::CreateButton(name, parent, "UI/Button/" + folder, at, size);
    eng::Text* caption =
        scenekit::CreatePanelText("Label", button->transform(), label, kLabelFont, {0, 4}, {size.x - 30, size.y - 16});
    caption->SetColor(eng::Color::Hex(kWhite));
    caption->SetOutline(eng::Color::Hex(scenekit::kInkColour), 4);
    caption->SetSingleLine(true);
    caption->SetShrinkToFit(kLeastFigureFont);
    // The caption lies over the button's face; it must not take the pointer in the button's place.
    caption->SetRaycastTarget(false);
    return button;
}

// A tab shows whether it is the chosen one by its face: the chosen tab cannot be pressed again.
void MarkChosen(std::vector<eng::Ref<eng::Button>>& tabs, size_t chosen) {
    for (size_t i = 0; i < tabs.size(); ++i) {
        // A tab whose object is gone is passed over. The index counts from the left, in the order
        // BuildTabs appended the tabs.
        if (eng::Button* tab = tabs[i].get()) tab->SetInteractable(i != chosen);
    }
}

// Codes are compared whole. One that is not listed here still gets the general refusal text, so
// the player never sees a bare code.
std::string RefusalText(const std::string& code) {
    if (code == "name_invalid") return Tr("name.invalid");
    if (code == "offline") return Tr("name.offline");
    if (code == "rate_limited") return Tr("name.busy");
    return Tr("name.refused");
}
}  // namespace

// The callbacks given to the source hold their own share of this flag, so it outlives the screen
// and tells a late answer to leave the members alone. It is a plain bool without a lock: answers
// and destruction must run on one thread.
RankedBoardScreen::~RankedBoardScreen() { *alive_ = false; }

std::string RankedBoardScreen::Grouped(int64_t value) {
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string grouped;
    if (value < 0) grouped += '-';
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: 1234567 gets one
        // before the 2 (six left) and one before the 5 (three left), giving 1,234,567. The test
        // for i > 0 keeps 123 from becoming ",123".
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string RankedBoardScreen::RankLine(int64_t rank, int64_t players) {
    return Tr("leaderboard.rank", {Grouped(rank), Grouped(players)});
}

std::string RankedBoardScreen::SuggestedName() {
    const char* adjective =
        kAdjectives[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(kAdjectives.size())))];
    const char* character =
        kCharacters[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(kCharacters.size())))];
    char digits[8];
    // Padded with zeros, so 42 reads "0042"; the buffer has room for the four digits and the
    // terminator.
    std::snprintf(digits, sizeof digits, "%04d", eng::Random::Range(0, 10000));
    return std::string(adjective) + " " + character + " " + digits;
}

// Makes an empty row with its three texts and hands back references to them, so ShowRows can
// refill the same objects for each page instead of creating new ones.
RankedBoardScreen::Row RankedBoardScreen::CreateRow(const std::string& name, eng::Transform& panel, float y) const {
    eng::Image* row = scenekit::CreateImage(name, panel, "", {0, y}, kRowSize);
    row->SetColor(eng::Color::Hex(kRowColour));
    eng::Transform& r = row->transform();
    eng::Text* rank =
        scenekit::CreatePanelText("Rank", r, "", kRowFont, kRankAt, kRankSize, eng::TextAnchor::MiddleLeft);
    eng::Text* player =
        scenekit::CreatePanelText("Name", r, "", kRowFont, kNameAt, kNameSize, eng::TextAnchor::MiddleLeft);
    eng::Text* value =
        scenekit::CreatePanelText("Value", r, "", kRowFont, kValueAt, kValueSize, eng::TextAnchor::MiddleRight);
    for (eng::Text* figure : {rank, player, value}) {
        figure->SetSingleLine(true);
        figure->SetShrinkToFit(kLeastFigureFont);
    }
    // Hidden until ShowRows has an entry for it.
    row->sceneObject().SetActive(false);
    return {&row->sceneObject(), rank, player, value};
}

void RankedBoardScreen::Build() {
    canvas_ = std::make_unique<OverlayCanvas>("LeaderboardCanvas", OverlayCanvas::kLeaderboardSortingOrder);
    // Remembered so that Open can tell when the text look has changed since these objects were
    // made and build them anew.
    builtLook_ = scenekit::TextLook();
    eng::SceneObject& layer = OverlayCanvas::CreateBlockingLayer(kScreenName, canvas_->root(), kBackdrop);
    screen_ = &layer;
    eng::Image* panel =
        scenekit::CreateImage("LeaderboardPanel", layer.transform(), "UI/Panel/Medium", kPanelAt, kPanelSize);
    eng::Transform& p = panel->transform();
    scenekit::CreateImage("LeaderboardHeader", p, "UI/Panel/Header", kHeaderAt, kHeaderSize)->SetRaycastTarget(false);
    eng::Text* title =
        scenekit::CreatePanelText("LeaderboardTitle", p, Tr("leaderboard.title"), 72, kHeaderAt, kHeaderSize);
    title->SetColor(eng::Color::Hex(kWhite));
    title->SetOutline(eng::Color::Hex(scenekit::kInkColour), 6);
    player_ =
        scenekit::CreatePanelText("LeaderboardPlayer", p, "", 40, kPlayerAt, kPlayerSize, eng::TextAnchor::MiddleLeft);
    player_.get()->SetSingleLine(true);
    player_.get()->SetShrinkToFit(kLeastFigureFont);
    eng::Button* rename =
        CreateLabelButton("LeaderboardRename", p, "Medium_Blue", Tr("leaderboard.rename"), kRenameAt, kRenameSize);
    rename->onClick.AddListener([this] { OpenRename(); });
    rename_ = &rename->sceneObject();
    eng::TextInput::AddOpener(rename->sceneObject());  // a phone raises its keyboard on this tap
    BuildTabs(p);
    status_ = scenekit::CreatePanelText(kStatusName, p, "", 42, kStatusAt, kStatusSize);
    status_.get()->SetFontStyle(eng::FontStyle::Medium);
    status_.get()->SetSingleLine(true);
    status_.get()->SetShrinkToFit(kLeastFigureFont);
    // The index in the vector is the place on screen: ShowRows puts entry i into row i, and
    // PlaceList works out the height from the same i.
    for (int i = 0; i < kTopRows; ++i) {
        top_.push_back(CreateRow(kTopRowName + std::to_string(i), p, kFirstTopY - kRowStep * static_cast<float>(i)));
    }
    for (int i = 0; i < kNearRows; ++i) {
        near_.push_back(CreateRow(kNearRowName + std::to_string(i), p, kFirstNearY - kRowStep * static_cast<float>(i)));
    }
    // The top-most first, as Esc closes the menu's panels: the rename, then the screen.
    OverlayCanvas::CreateCloseButton(kCloseName, p, kCloseFromCorner)->onClick.AddListener([this] {
        // One tap closes one thing: with the rename panel up, the board stays and the next tap
        // closes it. Nothing is destroyed, so the next Open can reuse the objects.
        eng::SceneObject* names = namePanel_.get();
        if (names != nullptr && names->activeSelf()) {
            names->SetActive(false);
            return;
        }
        if (eng::SceneObject* screen = screen_.get()) screen->SetActive(false);
    });
    BuildRenamePanel(layer.transform());
}

void RankedBoardScreen::BuildTabs(eng::Transform& panel) {
    // Centres the tabs on the panel: three boards start at -300 and follow at 0 and 300, a single
    // one sits at 0.
    const float firstTab = -kTabStep * static_cast<float>(boards_.size() - 1) / 2;
    for (size_t i = 0; i < boards_.size(); ++i) {
        eng::Button* tab =
            CreateLabelButton("LeaderboardTab" + std::to_string(i), panel, "Medium_Orange", Tr(boards_[i].title),
                              {firstTab + kTabStep * static_cast<float>(i), kTabsY}, kTabSize);
        // The index is captured, not the board, so the tap reads boards_ as it is then. Open
        // rebuilds the tabs when the number of boards changes, which keeps the index in range.
        tab->onClick.AddListener([this, i] { Select(i, boards_[i].weekly ? window_ : BoardWindow::AllTime); });
        tabs_.push_back(tab);
    }
    // The order matters to Select, which marks index 1 for the week and 0 for all time.
    const std::array<std::pair<const char*, BoardWindow>, 2> windows{
        {{"leaderboard.all_time", BoardWindow::AllTime}, {"leaderboard.this_week", BoardWindow::Week}}};
    for (size_t i = 0; i < windows.size(); ++i) {
        const BoardWindow window = windows[i].second;
        eng::Button* tab =
            CreateLabelButton("LeaderboardWindow" + std::to_string(i), panel, "Medium_Green", Tr(windows[i].first),
                              {kWindowStep * (static_cast<float>(i) - 0.5f), kWindowsY}, kWindowSize);
        // The window is fixed for this tab, while board_ is read at the tap, so it applies to
        // whichever board is chosen by then.
        tab->onClick.AddListener([this, window] { Select(board_, window); });
        windows_.push_back(tab);
    }
}

void RankedBoardScreen::BuildRenamePanel(eng::Transform& layer) {
    eng::Image* card = scenekit::CreateImage("LeaderboardNamePanel", layer, "UI/Panel/Medium", {0, 0}, kNamePanelSize);
    eng::Transform& c = card->transform();
    scenekit::CreatePanelText("NameTitle", c, Tr("name.title"), 56, kNameTitleAt, kNameTitleSize);
    eng::Image* field = scenekit::CreateImage("NameFieldBox", c, "", kNameFieldAt, kNameFieldSize);
    field->SetColor(eng::Color::Hex(kFieldColour));
    eng::TextInput::AddOpener(field->sceneObject());  // a tap brings back a keyboard put away
    eng::Text* text = scenekit::CreatePanelText("NameField", field->transform(), "", 52, {0, 0},
                                                {kNameFieldSize.x - 40, kNameFieldSize.y - 10});
    text->SetSingleLine(true);
    text->SetShrinkToFit(kLeastFigureFont);
    nameMessage_ = scenekit::CreatePanelText("NameMessage", c, "", 34, kNameMessageAt, kNameMessageSize);
    NameEntry* entry = card->sceneObject().AddComponent<NameEntry>();
    entry->m_tField = text;
    // The entry's own submit and the Save button both end in SubmitName, so the same checks and
    // messages apply to either.
    entry->m_onSubmit = [this](const std::string& name) { SubmitName(name); };
    nameEntry_ = entry;
    const std::array<std::pair<const char*, const char*>, 3> buttons{
        {{"NameSuggest", "name.suggest"}, {"NameSave", "name.save"}, {"NameCancel", "name.cancel"}}};
    const std::array<const char*, 3> faces{"Medium_Blue", "Medium_Green", "Medium_Pink"};
    std::array<eng::Button*, 3> made{};
    // Names, faces and the handlers below go by the same index; a reordered list needs all three
    // changed together. The buttons land at -270, 0 and 270.
    for (size_t i = 0; i < buttons.size(); ++i) {
        made[i] = CreateLabelButton(buttons[i].first, c, faces[i], Tr(buttons[i].second),
                                    {kNameButtonStep * (static_cast<float>(i) - 1), kNameButtonsY}, kNameButtonSize);
    }
    made[0]->onClick.AddListener([this] {
        // Only fills the field: the suggestion is not sent until the player saves it.
        if (NameEntry* names = nameEntry_.get()) names->SetName(SuggestedName());
    });
    made[1]->onClick.AddListener([this] {
        if (NameEntry* names = nameEntry_.get()) SubmitName(names->name());
    });
    made[2]->onClick.AddListener([this] {
        if (eng::SceneObject* names = namePanel_.get()) names->SetActive(false);
    });
    namePanel_ = &card->sceneObject();
    card->sceneObject().SetActive(false);
}

// Keeps a pointer to the source, not a copy. The source must outlive the use of this screen, since
// later taps on tabs and on the rename go to it.
void RankedBoardScreen::Open(platform::LeaderboardSource& source) {
    eng::Engine::BuildScope scope;
    source_ = &source;
    std::vector<platform::RankedBoard> boards = source.Boards();
    // Compared before the new list replaces the old one. What counts is the number of tabs,
    // because their positions and handlers depend on it.
    const bool sameTabs = boards.size() == boards_.size();
    boards_ = std::move(boards);
    if (canvas_ && (builtLook_ != scenekit::TextLook() || !sameTabs)) {
        // Build appends to these four vectors, so entries of the old canvas would otherwise stay
        // in front and shift every index. The single references are simply assigned again.
        top_.clear();
        near_.clear();
        tabs_.clear();
        windows_.clear();
        canvas_.reset();
    }
    if (!canvas_) Build();
    if (eng::SceneObject* screen = screen_.get()) screen->SetActive(true);
    // Opening again while the rename panel is up starts from the board alone.
    if (eng::SceneObject* names = namePanel_.get()) names->SetActive(false);
    if (eng::SceneObject* rename = rename_.get()) rename->SetActive(source.CanRename());
    ShowPlayer();
    // Returns to the board and window last looked at, or to the first board when the list has
    // become shorter. With no boards at all, Select does nothing.
    Select(board_ < boards_.size() ? board_ : 0, window_);
}

void RankedBoardScreen::ShowPlayer() {
    if (eng::Text* player = player_.get()) player->SetText(Tr("leaderboard.signed_in", {source_->PlayerName()}));
}

void RankedBoardScreen::SetStatus(const std::string& text) {
    if (eng::Text* status = status_.get()) status->SetText(text);
}

void RankedBoardScreen::Select(size_t board, BoardWindow window) {
    if (source_ == nullptr || board >= boards_.size()) return;
    board_ = board;
    // A board without weeks resets the remembered window, so going from this week's scores to such
    // a board and back shows all time.
    window_ = boards_[board].weekly ? window : BoardWindow::AllTime;
    MarkChosen(tabs_, board_);
    MarkChosen(windows_, window_ == BoardWindow::Week ? 1 : 0);
    for (auto& tab : windows_) {
        if (eng::Button* button = tab.get()) button->sceneObject().SetActive(boards_[board].weekly);
    }
    PlaceList(boards_[board].weekly ? 0 : kListRise);
    // The old rows go at once; otherwise the previous board's figures would stand under the newly
    // marked tab while the page loads.
    for (std::vector<Row>* rows : {&top_, &near_}) ShowRows(*rows, {});
    SetStatus(Tr("leaderboard.loading"));
    // Counted, like the loading line above, before the request goes out: a source that answers
    // inside the call still passes the check, and its page is not overwritten by the loading text.
    const unsigned ask = ++asked_;
    source_->ReadBoard(boards_[board].id, window_, [this, ask, alive = alive_](platform::BoardPage page) {
        // The flag is tested first, because asked_ belongs to the screen and may be read only
        // while it lives. If the player taps tab 1 and then tab 2, the answer to ask 1 finds
        // asked_ at 2 and is dropped.
        if (*alive && ask == asked_) ShowPage(page);
    });
}

// A board without weeks lifts its list into the row of the window tabs: no gap under the boards.
void RankedBoardScreen::PlaceList(float rise) {
    // Set from the base position, not moved from the current one, so repeated calls do not add up.
    // The neighbours' rows keep their place.
    if (eng::Text* status = status_.get()) status->rectTransform().SetAnchoredPosition(kStatusAt + eng::Vec2{0, rise});
    for (size_t i = 0; i < top_.size(); ++i) {
        if (eng::SceneObject* row = top_[i].object.get())
            row->GetComponent<eng::RectTransform>()->SetAnchoredPosition(
                {0, kFirstTopY + rise - kRowStep * static_cast<float>(i)});
    }
}

// Fills rows from the front and hides the rest, so an empty list clears the block. Entries beyond
// the number of rows are left out.
void RankedBoardScreen::ShowRows(std::vector<Row>& rows, const std::vector<platform::BoardRow>& entries) {
    for (size_t i = 0; i < rows.size(); ++i) {
        eng::SceneObject* row = rows[i].object.get();
        if (row == nullptr) continue;
        row->SetActive(i < entries.size());
        if (i >= entries.size()) continue;
        const platform::BoardRow& entry = entries[i];
        // Kept for SubmitName, which finds by it the rows to change after a rename.
        rows[i].own = entry.own;
        if (auto* image = row->GetComponent<eng::Image>())
            image->SetColor(eng::Color::Hex(entry.own ? kOwnColour : kRowColour));
        // Rank 1234 becomes "1,234" and then "#1,234".
        if (eng::Text* rank = rows[i].rank.get()) rank->SetText(Grouped(entry.rank).insert(0, 1, '#'));
        if (eng::Text* name = rows[i].name.get()) {
            name->SetText(entry.name);
            name->SetFontStyle(entry.own ? eng::FontStyle::Bold : eng::FontStyle::Regular);
        }
        if (eng::Text* value = rows[i].value.get()) value->SetText(Grouped(entry.value));
    }
}

void RankedBoardScreen::ShowPage(const BoardPage& page) {
    // Without a ready page the rows stay empty and the status line does the work. Anything but a
    // refusal is shown as offline, with the player's own best when the page carries one.
    if (page.status != BoardPage::Status::Ready) {
        for (std::vector<Row>* rows : {&top_, &near_}) ShowRows(*rows, {});
        if (page.status == BoardPage::Status::Refused)
            SetStatus(Tr("leaderboard.refused"));
        else if (page.ownBest)
            SetStatus(Tr("leaderboard.offline", {Grouped(*page.ownBest)}));
        else
            SetStatus(Tr("leaderboard.offline_none"));
        return;
    }
    ShowRows(top_, page.top);
    // Scores of this device have no players around them, so the lower block is cleared and the
    // line says where they come from instead of giving a rank.
    if (page.deviceOnly) {
        ShowRows(near_, {});
        SetStatus(Tr(page.own ? "leaderboard.device" : "leaderboard.device_none"));
        return;
    }
    // The neighbours are shown where the top ten does not already show the player.
    const bool ownInTop = std::any_of(page.top.begin(), page.top.end(), [](const auto& row) { return row.own; });
    // Nor a neighbour the top ten already shows (the tenth, above the eleventh).
    std::vector<platform::BoardRow> around;
    if (!ownInTop) {
        // With the player eleventh and ranks 10, 11 and 12 around them, 10 is already in the top
        // list and drops out, leaving 11 and 12. Rank, name and value must all match, so another
        // player on an equal rank is kept.
        std::copy_if(page.around.begin(), page.around.end(), std::back_inserter(around), [&page](const auto& row) {
            return std::none_of(page.top.begin(), page.top.end(), [&row](const auto& top) {
                return top.rank == row.rank && top.name == row.name && top.value == row.value;
            });
        });
    }
    ShowRows(near_, around);
    // Without an entry of their own the player gets no rank, just the number of players.
    if (page.own)
        SetStatus(RankLine(page.own->rank, page.players));
    else
        SetStatus(Tr("leaderboard.unranked", {Grouped(page.players)}));
}

void RankedBoardScreen::OpenRename() {
    eng::SceneObject* names = namePanel_.get();
    NameEntry* entry = nameEntry_.get();
    if (names == nullptr || entry == nullptr || source_ == nullptr) return;
    // Starts from the current name and resets the message, so no text or refusal from an earlier
    // attempt is left.
    entry->SetName(source_->PlayerName());
    if (eng::Text* message = nameMessage_.get()) message->SetText(Tr("name.hint"));
    names->SetActive(true);
}

void RankedBoardScreen::SubmitName(const std::string& name) {
    if (source_ == nullptr) return;
    // Stops an empty name or one of spaces alone before it reaches the source. Other names are
    // passed on as typed, spaces at the ends included.
    const size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) {
        if (eng::Text* message = nameMessage_.get()) message->SetText(Tr("name.empty"));
        return;
    }
    if (eng::Text* message = nameMessage_.get()) message->SetText(Tr("name.saving"));
    source_->Rename(name, [this, alive = alive_](platform::RenameAnswer answer) {
        // The source may answer after the screen is gone, so nothing of it is touched before this
        // check.
        if (!*alive) return;
        if (answer.ok) {
            if (eng::SceneObject* names = namePanel_.get()) names->SetActive(false);
            ShowPlayer();
            // The rows of the page on screen take the new name at once.
            for (std::vector<Row>* rows : {&top_, &near_}) {
                for (Row& row : *rows) {
                    // Uses the name from the answer, not the one typed, and saves asking for the
                    // page again.
                    if (eng::Text* name = row.name.get(); name != nullptr && row.own) name->SetText(answer.name);
                }
            }
            return;
        }
        // The panel stays open with the typed name in it, ready for another try.
        if (eng::Text* message = nameMessage_.get()) message->SetText(RefusalText(answer.refusal));
    });
}
