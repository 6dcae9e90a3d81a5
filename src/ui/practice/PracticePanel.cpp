/*
 * Creates the practice grid and the band picker as two roots under the canvas and links the grid
 * to the picker.
 */
#include "ui/practice/PracticePanel.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "ui/practice/UI_Practice.h"
#include "ui/practice/UI_PracticeBand.h"
#include "ui/settings/UiKit.h"

UI_Practice& CreatePracticePanel(eng::Transform& canvas, UI_Main_Top_Menu& topMenu, StorePages* storePages) {
    eng::SceneObject* grid = eng::CreateObject(UI_Practice::kPanelName, &canvas);
    uikit::AddBackdrop(*grid);
    UI_Practice* practice = grid->AddComponent<UI_Practice>();
    practice->m_sTopMenu = &topMenu;
    practice->m_sStorePages = storePages;
    // Created after the grid, so that it comes later among the canvas's children and covers it.
    eng::SceneObject* band = eng::CreateObject(UI_PracticeBand::kPanelName, &canvas);
    uikit::AddBackdrop(*band);
    practice->m_sBand = band->AddComponent<UI_PracticeBand>();
    // Switched off before either has content: the grid builds itself in Start, the picker in its
    // first Open.
    grid->SetActive(false);
    band->SetActive(false);
    return *practice;
}
