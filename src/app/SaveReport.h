#pragma once
// What --print-save prints: the save of the data folder read as the game reads it, nothing
// written. Scripts that kill and restart the game compare it with the stage lines printed.
#include <string>

struct SaveReport {
    std::string line;   // "save coins <c> best-stage <s> best-score <b>"
    std::string error;  // why there is no line: no save, or one that does not read whole
};

SaveReport ReadSaveReport();
