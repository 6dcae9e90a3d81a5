/*
 * Changes one player choice per button, stores it through PlayerSettings and shows the new state.
 * Motion and assist only refresh this page, while text size and language also send the menu
 * through a reload, with a static flag telling the new menu to open this page again.
 */
#include "ui/settings/AccessPage.h"

#include <algorithm>
#include <utility>

#include "core/run/DataMgr.h"
#include "core/save/PlayerSettings.h"
#include "core/text/Catalogue.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "services/SoundMgr.h"
#include "ui/settings/Btn_Game_Settings.h"
#include "ui/settings/UiKit.h"

void AccessPage::OnEnable() { Show(); }

void AccessPage::Show() {
    const PlayerChoices& now = PlayerSettings::Current();
    if (m_tMotionKnob != nullptr) uikit::ShowSwitch(*m_tMotionKnob, now.reducedMotion);
    if (m_tTextKnob != nullptr) uikit::ShowSwitch(*m_tTextKnob, now.largeText);
    if (m_tAssist != nullptr) m_tAssist->SetText(Tr("settings.assist_value", {std::to_string(now.assistPercent)}));
    if (m_tLanguage != nullptr) m_tLanguage->SetText(Tr("language.name"));
}

void AccessPage::ToggleReducedMotion() {
    PlayEffect("Btn_Sound_Swtich");
    // Works on a copy of all the choices, so the ones not touched here go back unchanged.
    PlayerChoices next = PlayerSettings::Current();
    next.reducedMotion = !next.reducedMotion;
    PlayerSettings::Change(next);
    Show();
}

// A run that has been played at an assist speed for any stretch is an assisted run.
void AccessPage::NextAssist() {
    PlayEffect("Btn_Sound_Swtich");
    PlayerChoices next = PlayerSettings::Current();
    next.assistPercent = PlayerSettings::NextAssistStep(next.assistPercent);
    PlayerSettings::Change(next);
    // Only ever sets the mark: stepping back to normal speed later in the run does not clear it
    // here.
    if (DataMgr* data = DataMgr::Instance(); data != nullptr && next.assisted()) data->m_bAssisted = true;
    Show();
}

void AccessPage::ToggleLargeText() {
    PlayerChoices next = PlayerSettings::Current();
    next.largeText = !next.largeText;
    PlayerSettings::Change(next);
    RebuildMenu();
}

void AccessPage::NextLanguage() {
    const auto& codes = Catalogue::Languages();
    auto at = std::find(codes.begin(), codes.end(), Catalogue::Language());
    PlayerChoices next = PlayerSettings::Current();
    // The last code wraps to the first, and so does a current language that is not in the list.
    // The end test comes first because at + 1 is invalid there.
    next.language = (at == codes.end() || at + 1 == codes.end()) ? codes.front() : *(at + 1);
    PlayerSettings::Change(next);
    RebuildMenu();
}

void AccessPage::RebuildMenu() {
    Show();
    if (m_sPanel == nullptr) return;
    // Set before leaving, and static because this component goes away with the old menu.
    s_bReopen = true;
    m_sPanel->SetSceneHome();
}

bool AccessPage::TakeReopen() { return std::exchange(s_bReopen, false); }
