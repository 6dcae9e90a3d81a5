/*
 * Builds the whole game-over scene in code. BuildGameOverScene creates the GameOver controller,
 * and the builders then supply the objects it drives: flames, character holder, heart panel and
 * ambience sources. Later siblings on the canvas draw over earlier ones, so the order of the build
 * calls is also the layering, from the background up to the fade. The end panel starts as a bare
 * dimmed image, and FillEndPanel adds its frame, texts and buttons when LazyPanel calls for them.
 */
#include "ui/gameover/GameOverScene.h"

#include "core/text/Catalogue.h"

#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "services/SoundMgr.h"
#include "ui/gameover/GameOver.h"
#include "ui/gameover/GameOverCharacter.h"
#include "ui/gameover/GameOver_Heart.h"
#include "ui/gameover/GameOver_Smog.h"
#include "ui/gameover/UI_GameOver.h"
#include "ui/gameover/UI_GameOver_FadeInOut.h"
#include "ui/settings/LazyPanel.h"
#include "ui/settings/UiKit.h"

namespace {
constexpr unsigned kDuskColour = 0x2E2447;

// The pot, on the 1080-wide canvas. The falling character's holder ends at y -300 (twice the
// character's size), so the pot's rim sits there and its front hides the character's lower half.
constexpr float kPotRimY = -300;
constexpr eng::Vec2 kPotBackSize{660, 200};
constexpr eng::Vec2 kPotFrontSize{660, 420};
// Puts the top edge of the front image on the rim: -300 - 210 = -510 is its centre, and 210 above
// that is -300 again.
constexpr float kPotFrontY = kPotRimY - kPotFrontSize.y / 2;
constexpr eng::Vec2 kLogsPlace{0, -790};
constexpr eng::Vec2 kLogsSize{680, 180};
constexpr float kFireY = -700;
// Each flame bobs between its y and -y.
struct Flame {
    const char* name;
    const char* sprite;
    // Relative to the fire holder at kFireY, so a y of 14 swings between -686 and -714 on the
    // canvas. A y of 0 would leave the flame standing still.
    eng::Vec2 place;
    eng::Vec2 size;
};
constexpr Flame kFlames[] = {{"Fire1", "UI/GameOver/Fire1", {-170, 14}, {150, 200}},
                             {"Fire0", "UI/GameOver/Fire0", {0, 22}, {190, 250}},
                             {"Fire2", "UI/GameOver/Fire2", {170, 10}, {120, 160}}};
// Smoke puffs rise from the water; their first cycle starts from these staggered heights.
struct Puff {
    eng::Vec2 spring;
    // Height above the spring: the first puff starts at -250 + 60 = -190 on the canvas.
    float firstY;
};
constexpr Puff kPuffs[] = {{{-170, -250}, 60}, {{0, -230}, 0}, {{170, -250}, 110}};
constexpr eng::Vec2 kPuffSize{180, 150};
constexpr float kPuffAlpha = 0.85f;

// The hearts-and-score panel.
constexpr eng::Vec2 kHeartPanelPlace{0, 470};
constexpr eng::Vec2 kHeartPanelSize{760, 560};
constexpr eng::Vec2 kScorePlace{0, 40};
constexpr int kScoreFontSize = 110;
constexpr eng::Vec2 kHeartRowPlace{0, -150};
constexpr eng::Vec2 kHeartSize{150, 138};
// Leaves a gap of 180 - 150 = 30 between neighbouring hearts.
constexpr float kHeartPitch = 180;
constexpr eng::Vec2 kStagePlace{0, 190};
// A clear's coins, under the panel on the night sky.
constexpr eng::Vec2 kCoinsPlace{0, -345};
constexpr int kCoinsFontSize = 64;
constexpr int kCaptionFontSize = 60;

// The end-of-run panel: a dimmed screen and a frame that slides up from below.
constexpr unsigned kDimColour = 0x2A1F3D;
constexpr float kDimAlpha = 0.6f;
constexpr eng::Vec2 kFrameSize{880, 980};
// Far enough down to hide the frame: its top edge is at -2400 + 490 = -1910, while the background
// ends at -1170.
constexpr float kFrameStartY = -2400;
// The header straddles the frame's top edge: it reaches up to 470 + 75 = 545, and the frame ends
// at 490.
constexpr eng::Vec2 kHeaderPlace{0, 470};
constexpr eng::Vec2 kHeaderSize{720, 150};
constexpr int kTitleFontSize = 80;
constexpr float kButtonsY = -250;
// Three buttons at -260, 0 and 260 reach out to 260 + 90 = 350, inside the frame's half width of
// 440.
constexpr float kButtonPitch = 260;
constexpr eng::Vec2 kRoundButtonSize{180, 180};
constexpr eng::Vec2 kIconSize{110, 110};
constexpr float kIconLift = 7;
// Below the button's lower edge, which is at -90.
constexpr float kButtonLabelY = -125;
constexpr int kButtonLabelFontSize = 40;

constexpr float kFireVolume = 0.6f;
constexpr float kWaterVolume = 0.5f;

// The box height follows the font size: size 60 gives a box 84 high.
eng::Text* Caption(const std::string& name, eng::Transform& parent, const std::string& text, int size, eng::Vec2 at) {
    return scenekit::CreatePanelText(name, parent, text, size, at, {700, static_cast<float>(size) * 1.4f});
}

// A number stays one line, however many figures it has (the box holds the largest).
eng::Text* Figures(const std::string& name, eng::Transform& parent, int size, eng::Vec2 at) {
    eng::Text* number = Caption(name, parent, "0", size, at);
    number->SetSingleLine(true);
    return number;
}

// Returns the label it was given, so the call can wrap Caption and still be chained.
eng::Text* Lettered(eng::Text* label) {
    label->SetColor(eng::Color::Hex(scenekit::kCreamColour));
    label->SetOutline(eng::Color::Hex(scenekit::kInkColour), 6);
    return label;
}

// The order of creation matters here: the character's holder comes after the pot's back and before
// its front, so the falling character goes into the pot and not in front of it.
void BuildPot(eng::Transform& canvas, GameOver& controller) {
    // GameOver::StartFire bobs each child of this object, so nothing but flames belongs under it.
    eng::Transform& fire = scenekit::CreateUiObject("Fire", canvas, {0, kFireY}, {0, 0}).transform();
    for (const Flame& flame : kFlames) {
        scenekit::CreateImage(flame.name, fire, flame.sprite, flame.place, flame.size);
    }
    controller.m_gFire = &fire.sceneObject();
    scenekit::CreateImage("Logs", canvas, "UI/GameOver/Logs", kLogsPlace, kLogsSize);
    scenekit::CreateImage("Pot_Back", canvas, "UI/GameOver/Pot_Back", {0, kPotRimY}, kPotBackSize);
    // Empty until GameOver::DropCharacter puts the character in; after a clear it stays empty.
    controller.m_gPlayerParent = &scenekit::CreateUiObject("PlayerParent", canvas, {0, 0}, {0, 0}).sceneObject();
    scenekit::CreateImage("Pot_Front", canvas, "UI/GameOver/Pot_Front", {0, kPotFrontY}, kPotFrontSize);
}

void BuildSmoke(eng::Transform& canvas) {
    int index = 0;
    for (const Puff& puff : kPuffs) {
        const std::string n = std::to_string(index++);
        // Each puff gets a holder of its own at the spring, so its local y is simply its height
        // above that point.
        eng::Transform& spring = scenekit::CreateUiObject("SmokeSpring" + n, canvas, puff.spring, {0, 0}).transform();
        eng::Image* smoke =
            scenekit::CreateImage("Smoke" + n, spring, "UI/GameOver/Smoke", {0, puff.firstY}, kPuffSize);
        smoke->SetColor({1, 1, 1, kPuffAlpha});
        // Keeps the smoke from catching taps meant for something under it.
        smoke->SetRaycastTarget(false);
        smoke->sceneObject().AddComponent<UI_GameOver_FadeInOut>()->m_bImage_Text = true;
        smoke->sceneObject().AddComponent<GameOver_Smog>();
    }
}

GameOver_Heart* BuildHeartPanel(eng::Transform& canvas) {
    eng::Image* panel =
        scenekit::CreateImage("GameOver_Heart", canvas, "UI/Panel/Small", kHeartPanelPlace, kHeartPanelSize);
    eng::Transform& p = panel->transform();
    Figures("Score", p, kScoreFontSize, kScorePlace);
    eng::Transform& row = scenekit::CreateUiObject("Hearts", p, kHeartRowPlace, {0, 0}).transform();
    for (int slot = 0; slot < GameOver_Heart::kHeartSlots; ++slot) {
        // Slot 1 is the middle one: slots 0, 1 and 2 get x = -180, 0 and 180.
        eng::Vec2 at{(slot - 1) * kHeartPitch, 0};
        eng::Image* empty =
            scenekit::CreateImage("Heart" + std::to_string(slot), row, "UI/Heart/Empty", at, kHeartSize);
        // Same place and size as the empty heart beneath, so the empty one shows as soon as the
        // full one turns transparent.
        eng::Image* full = scenekit::CreateImage("Full", empty->transform(), "UI/Heart/Full", {0, 0}, kHeartSize);
        full->sceneObject().AddComponent<UI_GameOver_FadeInOut>()->m_bImage_Text = true;
    }
    Caption("Stage", p, "", kCaptionFontSize, kStagePlace);
    // A child of the panel, yet placed outside it: the panel's lower edge is at -280 and the text
    // is centred at -345. It starts hidden.
    Lettered(Caption("Coins", p, "", kCoinsFontSize, kCoinsPlace))->sceneObject().SetActive(false);
    auto* heart = panel->sceneObject().AddComponent<GameOver_Heart>();
    // Stays off until GameOver::SetGameOver switches it on after its wait.
    panel->sceneObject().SetActive(false);
    return heart;
}

// colour and icon are the ends of sprite paths: "Blue" and "Home" give UI/Button/Round_Blue and
// UI/Icon/Home.
eng::Button* RoundButton(const std::string& name, eng::Transform& row, float x, const char* colour, const char* icon,
                         const std::string& label) {
    // One operand has to be a std::string, because two char pointers can't be added.
    eng::Button* button =
        scenekit::CreateButton(name, row, std::string("UI/Button/Round_") + colour, {x, 0}, kRoundButtonSize);
    eng::Image* glyph =
        scenekit::CreateImage("Icon", button->transform(), std::string("UI/Icon/") + icon, {0, kIconLift}, kIconSize);
    // The icon lies over the button, so it must let taps through.
    glyph->SetRaycastTarget(false);
    Caption("Label", button->transform(), label, kButtonLabelFontSize, {0, kButtonLabelY});
    return button;
}

// The mark of a run played at an assist speed, between the run's score and the best.
constexpr int kAssistedFontSize = 34;
// Between the score figures at 200 and the best caption at 60.
constexpr float kAssistedY = 128;
// The new-best sticker, tilted on the frame's top right beside "SCORE".
constexpr eng::Vec2 kNewBestAt{275, 300};
// Before the tilt, the sticker's right edge is at 275 + 140 = 415, inside the frame's 440.
constexpr eng::Vec2 kNewBestSize{280, 96};
constexpr int kNewBestFontSize = 46;
constexpr float kNewBestTilt = 8;

// Receives the dimmed image's object. UI_GameOver goes on that object, not on the frame, so the
// frame can move while the dimming stays put.
void FillEndPanel(eng::SceneObject& dim) {
    auto* panel = dim.AddComponent<UI_GameOver>();

    eng::Image* frame =
        scenekit::CreateImage("Frame", dim.transform(), "UI/Panel/Medium", {0, kFrameStartY}, kFrameSize);
    eng::Transform& f = frame->transform();
    eng::Image* header = scenekit::CreateImage("Header", f, "UI/Panel/Header", kHeaderPlace, kHeaderSize);
    Lettered(Caption("Title", header->transform(), Tr("gameover.title"), kTitleFontSize, {0, 8}));
    Caption("ScoreCaption", f, Tr("gameover.score"), kCaptionFontSize, {0, 300});
    panel->m_tScore = Figures("ScoreValue", f, kScoreFontSize, {0, 200});
    Caption("BestCaption", f, Tr("gameover.best"), kCaptionFontSize, {0, 60});
    panel->m_tBestScore = Figures("BestValue", f, 90, {0, -30});
    panel->m_gAssisted =
        &Caption("Assisted", f, Tr("gameover.assisted"), kAssistedFontSize, {0, kAssistedY})->sceneObject();
    eng::SceneObject& best =
        uikit::CreateBadge(kNewBestName, f, Tr("gameover.new_best"), kNewBestFontSize, kNewBestAt, kNewBestSize);
    best.transform().SetLocalEulerAngles({0, 0, kNewBestTilt});
    panel->m_gNewBest = &best;

    eng::Transform& row = scenekit::CreateUiObject("Buttons", f, {0, kButtonsY}, {0, 0}).transform();
    // The listeners hold the plain panel pointer, which works because the buttons sit below the
    // object that owns the panel.
    RoundButton(kHomeButtonName, row, -kButtonPitch, "Blue", "Home", Tr("gameover.home"))->onClick.AddListener([panel] {
        panel->BtnHome();
    });
    RoundButton(kRestartButtonName, row, 0, "Green", "Restart", Tr("gameover.retry"))->onClick.AddListener([panel] {
        panel->BtnReStart();
    });
    eng::Button* resume =
        RoundButton(kContinueButtonName, row, kButtonPitch, "Pink", "Continue", Tr("gameover.continue"));
    resume->onClick.AddListener([panel] { panel->BtnReward(); });
    panel->m_gBtnContinue = &resume->sceneObject();
}

// Only the dimmed screen is there with the scene; the panel itself is built when the run ends.
eng::SceneObject* BuildEndPanel(eng::Transform& canvas) {
    eng::Image* dim = scenekit::CreateImage(kGameOverPanelName, canvas, "", {0, 0}, {0, 0});
    // Replaces the zero size given above, so the dimming covers its parent whatever the screen's
    // shape.
    scenekit::Stretch(eng::RectTransform::Of(dim->sceneObject()));
    dim->SetColor(eng::Color::Hex(kDimColour, kDimAlpha));
    // The returned object is therefore still without its UI_GameOver component until FillEndPanel
    // has run.
    LazyPanel::Defer(dim->sceneObject(), FillEndPanel);
    return &dim->sceneObject();
}

// Prepares a looping source but doesn't start it: GameOver::StartAmbience plays it or disables it.
// The clip is looked up in the map directly, so a missing one leaves the source without a clip and
// logs nothing.
eng::AudioSource* Ambience(const char* name, const char* clip, float volume) {
    auto* source = eng::CreateObject(name)->AddComponent<eng::AudioSource>();
    source->loop = true;
    source->SetVolume(volume);
    if (SoundMgr* sound = SoundMgr::Instance()) {
        auto it = sound->m_dClipsDic.find(clip);
        if (it != sound->m_dClipsDic.end()) source->clip = it->second;
    }
    return source;
}

}  // namespace

void BuildGameOverScene() {
    scenekit::CreateMainCamera(eng::Color::Hex(kDuskColour));
    eng::Transform& canvas = scenekit::CreateCanvas();
    scenekit::CreateImage("Background", canvas, "UI/GameOver/Background", {0, 0}, {1080, 2340});

    // GameOver::Awake uses none of the fields set below, but Start uses them all, so they have to
    // be filled in before Start runs.
    GameOver* controller = eng::CreateObject("GameOver")->AddComponent<GameOver>();
    controller->m_lCharacter = GameOverCharacters();
    BuildPot(canvas, *controller);
    BuildSmoke(canvas);
    controller->m_sGameOver_Heart = BuildHeartPanel(canvas);
    // Built after the heart panel so that the dimming and the frame lie over it.
    controller->m_sGameOver_Heart->m_gGameOver = BuildEndPanel(canvas);
    controller->m_AudioFire = Ambience("AudioFire", "GameOver_Fire", kFireVolume);
    controller->m_AudioWater = Ambience("AudioWater", "GameOver_Water", kWaterVolume);
    // Last on the canvas, so the fade covers everything else.
    scenekit::CreateFade(canvas);
}
