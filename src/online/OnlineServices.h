#pragma once
// Creates the advertising and game-services managers, once per process (a second call's
// managers remove themselves). Called by the first scene, after ConfigureOnline.
void CreateOnlineServices();
