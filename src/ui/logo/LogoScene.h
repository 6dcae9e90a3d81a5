#pragma once
// The first scene of the process: it creates the long-lived services, shows the logo and
// moves on to "Main". Its name is never used by the game.
inline constexpr const char* kLogoSceneName = "Logo";
void BuildLogoScene();
