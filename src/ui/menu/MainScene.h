#pragma once
// The main menu scene "Main": the title, the two start buttons (hard locked until best stage
// 40), the top bar with the store and settings panels, and the menu's controller. The bottom
// of the screen stays free for the advertising banner.
inline constexpr const char* kMainSceneName = "Main";
void BuildMainScene();
