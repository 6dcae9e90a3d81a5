/*
 * Builds the records page once, in Start: a card with two summary lines, a table with one row per
 * mini-game, and a footnote. The figures come from RecordsMgr and JsonMgr, and practicetext turns
 * the tallies into words. Nothing is refreshed later, so the page keeps the numbers it was built
 * with.
 */
#include "ui/menu/UI_Records.h"

#include <array>
#include <string>

#include "core/MiniGameTable.h"
#include "core/records/RecordsMgr.h"
#include "core/save/JsonMgr.h"
#include "core/text/Catalogue.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/menu/UI_Main_Top_Menu.h"
#include "ui/practice/PracticeText.h"
#include "ui/settings/UiKit.h"

namespace {
constexpr int kSummaryFont = 40;
constexpr float kSummaryY = 600;
constexpr float kSummaryPitch = 58;
constexpr float kGroupY = 455;
constexpr float kColumnHeadY = 405;
// Rows go down from here by the mini-game's index: with fifteen of them the last is at 340 - 14 *
// 60 = -500, still above the footnote at -585.
constexpr float kFirstRowY = 340;
constexpr float kRowPitch = 60;
constexpr int kTableFont = 32;
constexpr float kNameLeft = -455;
constexpr float kNameWidth = 270;
constexpr float kColumnWidth = 110;
// Three columns for runs, three for practice: clear rate, longest streak, quickest clear.
constexpr std::array<float, 6> kColumnX{-145, -42, 61, 186, 289, 392};
constexpr std::array<const char*, 3> kColumnHeads{"records.clear", "records.streak", "records.best"};
constexpr unsigned kMutedInk = 0x6E5E86;
constexpr float kFootnoteY = -585;

// The box height follows the font: 32 gives 44.8.
void Cell(eng::Transform& card, const std::string& name, const std::string& text, float x, float y, int font) {
    uikit::CreateInkText(name, card, text, font, {x, y}, {kColumnWidth + 20, font * 1.4f});
}

void Summary(eng::Transform& card) {
    // Either manager may be absent; its figures then read 0 and the page is still built.
    const Records* records = RecordsMgr::Instance() != nullptr ? &RecordsMgr::Instance()->m_Records : nullptr;
    JsonMgr* json = JsonMgr::Instance();
    const int runs = records != nullptr ? records->runsPlayed : 0;
    const int cleared = records != nullptr ? records->stagesCleared : 0;
    const int bestStage = json != nullptr ? json->m_GameSetting.m_nUserData[1] : 0;
    const int bestScore = json != nullptr ? json->m_GameSetting.m_nUserData[2] : 0;
    uikit::CreateInkText("Summary_Runs", card, Tr("records.runs", {std::to_string(runs), std::to_string(cleared)}),
                         kSummaryFont, {0, kSummaryY}, {900, 60});
    uikit::CreateInkText("Summary_Best", card,
                         Tr("records.bests", {std::to_string(bestStage), std::to_string(bestScore)}), kSummaryFont,
                         {0, kSummaryY - kSummaryPitch}, {900, 60});
}

void Heads(eng::Transform& card) {
    // Columns 1 and 4 are the middle ones of their groups of three, so each group's head stands
    // centred over its group.
    uikit::CreateInkText("Head_Runs", card, Tr("records.in_runs"), kTableFont, {kColumnX[1], kGroupY}, {340, 50});
    uikit::CreateInkText("Head_Practice", card, Tr("records.practice"), kTableFont, {kColumnX[4], kGroupY}, {340, 50});
    for (size_t i = 0; i < kColumnX.size(); ++i) {
        // The three heads serve both groups: columns 1 and 4 both take "records.streak", as 4 % 3
        // = 1.
        eng::Text* head = uikit::CreateInkText("Head_" + std::to_string(i), card, Tr(kColumnHeads[i % 3]),
                                               kTableFont - 6, {kColumnX[i], kColumnHeadY}, {kColumnWidth + 20, 44});
        head->SetColor(eng::Color::Hex(kMutedInk));
    }
}

void Row(eng::Transform& card, const MiniGameRow& entry, const GameRecord& record, float y) {
    const std::string name = "Records_Game" + std::to_string(entry.index);
    // The position is the box's centre, -455 + 270 / 2 = -320, so that the left-aligned names all
    // start at -455.
    eng::Text* title = uikit::CreateInkText(name, card, Tr(entry.title), kTableFont, {kNameLeft + kNameWidth / 2, y},
                                            {kNameWidth, kTableFont * 1.4f});
    title->SetAlignment(eng::TextAnchor::MiddleLeft);
    // Runs first, then practice: this order must match the column groups in kColumnX and the heads
    // above them.
    const TryTally* tallies[] = {&record.run, &record.practice};
    for (int kind = 0; kind < 2; ++kind) {
        const TryTally& t = *tallies[kind];
        // Points at the group's first column: practice (kind 1) starts at entry 3, so x[0] to x[2]
        // are 186, 289 and 392.
        const float* x = &kColumnX[static_cast<size_t>(kind * 3)];
        Cell(card, name + "_Rate" + std::to_string(kind), practicetext::Rate(t), x[0], y, kTableFont);
        Cell(card, name + "_Streak" + std::to_string(kind), practicetext::Streak(t), x[1], y, kTableFont);
        // Needs the index as well as the tally, because a mini-game cleared by lasting out shows
        // "-" here whatever its time.
        Cell(card, name + "_Best" + std::to_string(kind), practicetext::Quickest(t, entry.index), x[2], y, kTableFont);
    }
}
}  // namespace

void UI_Records::Start() {
    eng::Image* card = uikit::CreateCard("Frame", transform(), "Large", uikit::kPageCardSize, {0, uikit::kPageCardY});
    uikit::AddTitleRibbon(*card, Tr("records.title"));
    eng::Transform& t = card->transform();
    // The listener reads m_sTopMenu only when tapped, so it must be set by then.
    uikit::CreateIconButton(kCloseName, t, "RoundSmall_Pink", "Close", uikit::kPageButtonAt, uikit::kPageButtonSize)
        ->onClick.AddListener([this] { m_sTopMenu->ShowRecordsPanel(false); });
    Summary(t);
    Heads(t);
    const RecordsMgr* records = RecordsMgr::Instance();
    for (const MiniGameRow& entry : kMiniGames) {
        const GameRecord* record = records != nullptr ? records->m_Records.Game(entry.index) : nullptr;
        // A mini-game without a record gets a row from an empty one. That temporary lives until
        // Row returns, so passing it by reference is enough; Row must not keep it.
        Row(t, entry, record != nullptr ? *record : GameRecord{}, kFirstRowY - entry.index * kRowPitch);
    }
    uikit::CreateInkText("Footnote", t, Tr("records.footnote"), kTableFont - 4, {0, kFootnoteY}, {900, 50})
        ->SetColor(eng::Color::Hex(kMutedInk));
}
