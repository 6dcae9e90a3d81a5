/*
 * Shows an introductory card over a mini-game the first time a first run reaches it. BuildIfDue
 * asks DueGame whether a card is owed, marks it as shown, builds it and stops game time; Play
 * hides it, lets time run again and records the tutorial flag. Everything that must move or be
 * timed while the card is up therefore uses unscaled time.
 */
#include "ui/settings/FirstRunCard.h"

#include <string>

#include "core/MiniGameTable.h"
#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/save/JsonMgr.h"
#include "core/text/Catalogue.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "services/SoundMgr.h"
#include "ui/settings/UiKit.h"

namespace {
constexpr eng::Vec2 kCardSize{900, 1240};
// The ribbon says what the card is, as every card's ribbon does; the mini-game's name heads
// the card under its picture.
constexpr eng::Vec2 kThumbAt{0, 285};
constexpr eng::Vec2 kThumbSize{380, 380};
constexpr eng::Vec2 kNameAt{0, 35};
constexpr eng::Vec2 kNameBox{800, 90};
constexpr int kNameFont = 68;
constexpr eng::Vec2 kBlurbAt{0, -90};
constexpr int kBlurbFont = 52;
constexpr eng::Vec2 kWordAt{-90, -255};
constexpr int kWordFont = 96;
constexpr eng::Vec2 kHandAt{310, -275};
constexpr eng::Vec2 kPlayAt{0, -470};
constexpr eng::Vec2 kPlaySize{440, 160};
constexpr int kPlayFont = 72;
// The card pops in on real time (game time is held), a little quicker than the pause panel.
constexpr float kPopSeconds = 0.3f;
constexpr float kPopFrom = 0.6f;

// The run's current mini-game, when it is the scene being built.
int DueGame() {
    DataMgr* data = DataMgr::Instance();
    if (data == nullptr || !data->m_bFirstRun || data->m_lCardShown.contains(data->m_nScene)) return -1;
    const int game = data->m_nScene;
    // The range is checked before the number is used for a scene name here or as an index into
    // kMiniGames by the caller.
    if (game < 0 || game >= kMiniGameCount) return -1;
    if (eng::SceneManager::GetActiveScene().name() != ScenesMgr::MiniGameSceneName(game)) return -1;
    return game;
}

void BuildFace(eng::Transform& card, const MiniGameRow& entry) {
    // A missing picture is tolerated: the card is then built without one.
    if (auto thumb = eng::Resources::TryLoad<eng::Sprite>("UI/Store/Game" + std::to_string(entry.index))) {
        scenekit::CreateImage("Picture", card, "", kThumbAt, kThumbSize)->SetSprite(std::move(thumb));
    }
    uikit::CreateInkText("Name", card, Tr(entry.title), kNameFont, kNameAt, kNameBox);
    uikit::CreateInkText("Blurb", card, Tr(entry.blurb), kBlurbFont, kBlurbAt, {kCardSize.x - 100, 140});
    const scenekit::OpeningPrompt* prompt = scenekit::SceneOpeningPrompt();
    // A scene without an opening prompt gets a card that ends with the blurb.
    if (prompt == nullptr) return;
    // The box is 900 - 280 = 620 wide around x = -90, so it ends at 220, left of the hand centred
    // at 310.
    uikit::CreateCaption("Word", card, prompt->word, kWordFont, kWordAt, {kCardSize.x - 280, 150});
    scenekit::CreateGestureHand(card, prompt->gesture, kHandAt, true);
}
}  // namespace

void FirstRunCard::BuildIfDue(eng::Transform& canvas) {
    const int game = DueGame();
    if (game < 0) return;
    // Marked before building, so a second call for the same game finds nothing due and cannot
    // stack another card.
    DataMgr::Instance()->m_lCardShown.insert(game);
    const MiniGameRow& entry = kMiniGames[static_cast<size_t>(game)];

    eng::SceneObject* root = eng::CreateObject(kObjectName, &canvas);
    uikit::AddBackdrop(*root);
    FirstRunCard* self = root->AddComponent<FirstRunCard>();
    // Real time, because game time is stopped below and would not advance while the card is up.
    self->m_dShownAt = eng::Time::unscaledTime();

    eng::Image* card = uikit::CreateCard("Frame", root->transform(), "Large", kCardSize, {0, 0});
    eng::Transform& face = card->transform();
    BuildFace(face, entry);
    uikit::AddTitleRibbon(*card, Tr("firstrun.title"));
    uikit::CreateLabelButton(kPlayButtonName, face, "Large_Green", Tr("firstrun.play"), kPlayFont, kPlayAt, kPlaySize)
        ->onClick.AddListener([self] { self->Play(); });

    face.SetLocalScale({kPopFrom, kPopFrom, 1});
    // Without SetIgnoreTimeScale the pop would stay at its starting size once time stops. OutBack
    // overshoots full size a little before settling.
    eng::Tweens::Scale(face, 1.0f, kPopSeconds).SetEase(eng::Ease::OutBack).SetIgnoreTimeScale();
    // Over everything, the scene-change cover included: the scene waits, covered, behind it.
    root->transform().SetAsLastSibling();
    eng::Time::setTimeScale(0);
}

// Searched by name on each call, so no stored pointer can outlast the scene.
FirstRunCard* FirstRunCard::Current() {
    eng::SceneObject* obj = eng::Find(kObjectName);
    return obj != nullptr ? obj->GetComponent<FirstRunCard>() : nullptr;
}

void FirstRunCard::Play() {
    // A repeated call on a hidden card must not play the clip or set the time scale again, which
    // could undo a later pause.
    if (!sceneObject().activeSelf()) return;
    PlayEffect("Btn_Game_Start");
    sceneObject().SetActive(false);
    eng::Time::setTimeScale(1);
    JsonMgr* json = JsonMgr::Instance();
    // The flag is stored once; later cards skip the write, and without a JsonMgr the game still
    // resumes.
    if (json == nullptr || json->m_GameSetting.m_bTutorial[0]) return;
    json->m_GameSetting.m_bTutorial[0] = true;
    json->Save();
}
