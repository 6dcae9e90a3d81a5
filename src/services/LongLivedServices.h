#pragma once
// Creates, once per process, the services that live for the whole game: the save manager,
// the run state, the rotation and the sound manager with every clip. Called by the first
// scene (and by tests that need a game without its menus).
void CreateLongLivedServices();
