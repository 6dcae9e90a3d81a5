#include "ui/settings/SettingsPanel.h"

#include <functional>
#include <string>

#include "core/text/Catalogue.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "services/SoundMgr.h"
#include "ui/settings/AccessPage.h"
#include "ui/settings/Btn_Game_Settings.h"
#include "ui/settings/Btn_Settings.h"
#include "ui/settings/LazyPanel.h"
#include "ui/settings/UiKit.h"

namespace {
// Both pages use this size, so the second page covers the first one exactly. A change moves the
// title ribbon too, since its place comes from the card's height, but not the rows, which have
// fixed offsets from the centre.
constexpr eng::Vec2 kFrameSize{880, 980};
// Below the tallest screen (half of 2340 plus half the frame), so the closed frame is never
// seen; it slides up from there.
constexpr float kHiddenY = -1700;

constexpr float kMusicRowY = 250;
constexpr float kEffectsRowY = 110;
constexpr float kRowIconX = -290;
constexpr float kRowLabelX = -70;
constexpr float kSwitchX = 240;
constexpr eng::Vec2 kTrackSize{200, 96};
constexpr eng::Vec2 kKnobSize{84, 84};
// The knob's outer edge lands at 52 + 42 = 94, 6 units inside the track's half-width of 100.
// ShowSwitch mirrors this distance for off, so it must not be 0.
constexpr float kKnobOnX = 52;  // on is the right-hand side
constexpr float kRowIconSize = 110;
constexpr int kRowFontSize = 60;
constexpr eng::Vec2 kRowLabelBox{300, 100};

// The way to the second page sits between the switches and the action buttons.
constexpr float kMoreY = -25;
constexpr eng::Vec2 kMoreSize{520, 110};
constexpr int kMoreFontSize = 46;

constexpr float kButtonRowY = -215;
// Three buttons stand at -260, 0 and 260, two at -130 and 130. The pitch is also the caption's
// width, so neighbouring captions meet without overlapping.
constexpr float kButtonPitch = 260;
constexpr float kButtonSize = 180;
constexpr float kCaptionGap = 135;
constexpr int kCaptionFontSize = 44;

// The second page: four rows of a label on the left and its control on the right; the assist
// speed's row has a line under it saying what it does and what it costs.
constexpr float kAccessTopRowY = 290;
constexpr float kAccessRowPitch = 150;
constexpr float kAccessLabelX = -150;
constexpr eng::Vec2 kAccessLabelBox{480, 100};
// The note takes two lines in some languages: the rows under it move down to make room.
constexpr eng::Vec2 kAssistNoteBox{780, 84};
constexpr float kAssistNoteRoom = 40;
constexpr int kAssistNoteFontSize = 30;
constexpr unsigned kNoteInk = 0x6E5E86;
constexpr int kAccessFontSize = 48;
constexpr eng::Vec2 kValueSize{250, 100};
constexpr int kValueFontSize = 44;
constexpr float kDoneY = -330;
// The restart's question, over the two answers.
constexpr float kRestartAskY = 120;
constexpr eng::Vec2 kRestartAskBox{720, 260};
constexpr float kDoneSize = 150;

// The switch: a button on the track whose child 0 is the knob, built in the on position.
eng::Transform& CreateSwitch(const std::string& name, eng::Transform& frame, float y, std::function<void()> action) {
    // The button component goes on the track, and the knob ignores raycasts, so a tap on the knob
    // still reaches the switch. The returned knob is what ShowSwitch needs: it finds the track as
    // the knob's parent.
    eng::Image* track = scenekit::CreateImage(name, frame, "UI/Switch/Track_On", {kSwitchX, y}, kTrackSize);
    eng::Image* knob = scenekit::CreateImage("Knob", track->transform(), "UI/Switch/Knob_On", {kKnobOnX, 0}, kKnobSize);
    knob->SetRaycastTarget(false);
    eng::Button* button = track->sceneObject().AddComponent<eng::Button>();
    button->onClick.AddListener(std::move(action));
    return knob->transform();
}

// The one word in `what` names both objects and picks the icon's art, so it must match a file
// under UI/Icon; the visible text comes from the translation key instead.
void CreateRowLabel(eng::Transform& frame, const std::string& what, const std::string& key, float y) {
    scenekit::CreateImage("Icon_" + what, frame, "UI/Icon/" + what, {kRowIconX, y}, {kRowIconSize, kRowIconSize})
        ->SetRaycastTarget(false);
    uikit::CreateInkText("Label_" + what, frame, Tr(key), kRowFontSize, {kRowLabelX, y}, kRowLabelBox)
        ->SetAlignment(eng::TextAnchor::MiddleLeft);
}

void CreateAction(eng::Transform& frame, const std::string& name, const std::string& folder, const std::string& icon,
                  const std::string& caption, float x, std::function<void()> action) {
    // The caption is a sibling of the button, not its child, so it stays still when the face is
    // pressed. It sits at -215 - 135 = -350.
    eng::Button* button = uikit::CreateIconButton(name, frame, folder, icon, {x, kButtonRowY}, kButtonSize);
    button->onClick.AddListener(std::move(action));
    uikit::CreateInkText(name + "_Caption", frame, caption, kCaptionFontSize, {x, kButtonRowY - kCaptionGap},
                         {kButtonPitch, 70});
}

void CreateActions(eng::Transform& frame, Btn_Game_Settings& panel, SettingsPanelKind kind) {
    if (kind == SettingsPanelKind::Menu) {
        CreateAction(frame, "Btn_Back", "Round_Green", "Back", Tr("settings.back"), -kButtonPitch / 2,
                     [&panel] { panel.SetBack(); });
        // Every change is saved as it happens, so quitting loses nothing.
        CreateAction(frame, "Btn_Quit", "Round_Pink", "Close", Tr("settings.quit"), kButtonPitch / 2,
                     [] { eng::Engine::Current().RequestQuit(); });
        return;
    }
    CreateAction(frame, "Btn_Back", "Round_Green", "Play", Tr("settings.resume"), -kButtonPitch,
                 [&panel] { panel.SetBack(); });
    CreateAction(frame, "Btn_Home", "Round_Blue", "Home", Tr("settings.home"), 0, [&panel] { panel.SetSceneHome(); });
    CreateAction(frame, "Btn_Restart", "Round_Orange", "Restart", Tr("settings.restart"), kButtonPitch,
                 [&panel] { panel.AskReStart(); });
}

// Restarting ends the run: a card over the panel asks first, with the run kept as the
// nearer choice.
void CreateRestartAsk(eng::Image& frame, Btn_Game_Settings& panel) {
    eng::Image* card = uikit::CreateCard("Page_Restart", frame.transform(), "Medium", kFrameSize, {0, 0});
    eng::Transform& page = card->transform();
    uikit::AddTitleRibbon(*card, Tr("settings.restart"));
    uikit::CreateInkText("Restart_Question", page, Tr("settings.restart_ask"), kAccessFontSize, {0, kRestartAskY},
                         kRestartAskBox);
    CreateAction(page, "Btn_Restart_No", "Round_Green", "Play", Tr("settings.keep_run"), -kButtonPitch / 2,
                 [&panel] { panel.CancelReStart(); });
    CreateAction(page, "Btn_Restart_Yes", "Round_Orange", "Restart", Tr("settings.restart"), kButtonPitch / 2,
                 [&panel] { panel.SetReStart(); });
    panel.m_gRestartAsk = &card->sceneObject();
    panel.m_gRestartAsk->SetActive(false);
}

float AccessRowY(int row) {
    return kAccessTopRowY - kAccessRowPitch * static_cast<float>(row) - (row >= 2 ? kAssistNoteRoom : 0);
}

void CreateAccessLabel(eng::Transform& page, const std::string& name, const std::string& key, int row) {
    uikit::CreateInkText("Label_" + name, page, Tr(key), kAccessFontSize, {kAccessLabelX, AccessRowY(row)},
                         kAccessLabelBox)
        ->SetAlignment(eng::TextAnchor::MiddleLeft);
}

// A pill whose caption shows the row's current value; a tap moves to the next value.
eng::Text* CreateValueButton(eng::Transform& page, const std::string& name, int row, std::function<void()> action) {
    // The caption starts empty, so the page has to write the current value through the returned
    // text before the pill says anything.
    eng::Button* button = uikit::CreateLabelButton(name, page, "Medium_Blue", "", kValueFontSize,
                                                   {kSwitchX - 10, AccessRowY(row)}, kValueSize);
    button->onClick.AddListener(std::move(action));
    // Relies on the label being the button's first child, as CreateLabelButton makes it. Another
    // child placed before it would give back the wrong component or null.
    return button->transform().GetChild(0)->sceneObject().GetComponent<eng::Text>();
}

// The second page is a card over the first; it catches every tap while it is open.
eng::SceneObject& CreateAccessPage(eng::Image& frame, Btn_Game_Settings& panel, SettingsPanelKind kind) {
    eng::Image* card = uikit::CreateCard("Page_Access", frame.transform(), "Medium", kFrameSize, {0, 0});
    eng::Transform& page = card->transform();
    AccessPage* access = card->sceneObject().AddComponent<AccessPage>();
    access->m_sPanel = &panel;
    CreateAccessLabel(page, "Motion", "settings.reduced_motion", 0);
    access->m_tMotionKnob =
        &CreateSwitch("Switch_Motion", page, AccessRowY(0), [access] { access->ToggleReducedMotion(); });
    CreateAccessLabel(page, "Assist", "settings.assist_speed", 1);
    access->m_tAssist = CreateValueButton(page, "Btn_Assist", 1, [access] { access->NextAssist(); });
    eng::Text* note = uikit::CreateInkText("Assist_Note", page, Tr("settings.assist_note"), kAssistNoteFontSize,
                                           {0, AccessRowY(1) - (kValueSize.y + kAssistNoteBox.y) / 2}, kAssistNoteBox);
    note->SetFontStyle(eng::FontStyle::Medium);
    note->SetColor(eng::Color::Hex(kNoteInk));
    if (kind == SettingsPanelKind::Menu) {
        CreateAccessLabel(page, "LargeText", "settings.large_text", 2);
        access->m_tTextKnob =
            &CreateSwitch("Switch_LargeText", page, AccessRowY(2), [access] { access->ToggleLargeText(); });
        CreateAccessLabel(page, "Language", "settings.language", 3);
        access->m_tLanguage = CreateValueButton(page, "Btn_Language", 3, [access] { access->NextLanguage(); });
    }
    uikit::AddTitleRibbon(*card, Tr("settings.access_title"));
    eng::SceneObject& pageObject = card->sceneObject();
    uikit::CreateIconButton("Btn_Done", page, "Round_Green", "Back", {0, kDoneY}, kDoneSize)
        ->onClick.AddListener([&pageObject] {
            PlayEffect("Btn_Game_Setting_Out");
            pageObject.SetActive(false);
        });
    pageObject.SetActive(false);
    return pageObject;
}

void CreateMoreButton(eng::Transform& frame, eng::SceneObject& page) {
    eng::Button* more = uikit::CreateLabelButton("Btn_Access", frame, "Medium_Blue", Tr("settings.more"), kMoreFontSize,
                                                 {0, kMoreY}, kMoreSize);
    more->onClick.AddListener([&page] {
        PlayEffect("Btn_Game_Setting_In");
        page.SetActive(true);
    });
    // The page was created before this button, so without this call the button would be drawn over
    // the open page and take its taps.
    page.transform().SetAsLastSibling();  // over the first page, this button included
}

void FillSettingsPanel(eng::SceneObject& root, SettingsPanelKind kind) {
    Btn_Game_Settings* panel = root.AddComponent<Btn_Game_Settings>();

    eng::Image* frame = uikit::CreateCard("Frame", root.transform(), "Medium", kFrameSize, {0, kHiddenY});
    eng::Transform& f = frame->transform();
    CreateSwitch("Switch_Effects", f, kEffectsRowY, [panel] { panel->SetSound(0); });
    CreateSwitch("Switch_Music", f, kMusicRowY, [panel] { panel->SetSound(1); });
    CreateRowLabel(f, "Music", "settings.music", kMusicRowY);
    CreateRowLabel(f, "Effects", "settings.effects", kEffectsRowY);
    uikit::AddTitleRibbon(*frame, Tr(kind == SettingsPanelKind::Stage ? "settings.paused" : "settings.title"));
    CreateActions(f, *panel, kind);
    CreateMoreButton(f, CreateAccessPage(*frame, *panel, kind));
    if (kind == SettingsPanelKind::Stage) CreateRestartAsk(*frame, *panel);
}
}  // namespace

eng::SceneObject& CreateSettingsPanel(eng::Transform& canvas, SettingsPanelKind kind) {
    eng::SceneObject* root = eng::CreateObject(Btn_Settings::kPanelName, &canvas);
    uikit::AddBackdrop(*root);
    // The kind is captured by value because the builder runs long after this function has
    // returned. Until the first opening, a search for Btn_Game_Settings on the root finds nothing,
    // so callers must check that the panel is active first.
    LazyPanel::Defer(*root, [kind](eng::SceneObject& panel) { FillSettingsPanel(panel, kind); });
    return *root;
}
