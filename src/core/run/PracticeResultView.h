#pragma once
// What a stage scene shows when a practice try ends: PracticeMgr hands the try to the one
// view of the active scene (the menus put one in every stage scene), so core needs no menu.
#include "engine/scene/Component.h"

struct PracticeTry {
    int number = 0;  // tries since practice began, counted from 1
    int game = -1;   // the mini-game number; -1 for the toy
    int band = 0;    // PracticeMgr's band: 0 … 3 the stage bands, kHardBand hard
    bool clear = false;
    int score = 0;  // what the mini-game reported with its outcome
    int elapsedMs = 0;
};

class PracticeResultView : public eng::Component {
public:
    virtual void ShowResult(const PracticeTry& result) = 0;
};
