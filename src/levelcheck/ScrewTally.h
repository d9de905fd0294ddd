#pragma once

#include "src/board/MapClass.h"

#include <string>
#include <vector>

namespace tw::levels {

// The misplaced screws of one layer or group, counted by kind: a screw colour in a hole colour.
// Colours are numbered in the order the cells first show them, a hole's before its screw's;
// ad holes stay out of it (no solution may need one).
struct ScrewTally {
    struct Kind {
        int key;
        int hole;
        std::vector<int> cells; // the cells holding this kind, file order
    };
    std::vector<std::string> colours;
    std::vector<Kind> kinds;
    std::vector<std::vector<int>> freeCells; // free ordinary holes per colour
    std::vector<int> holeColour;             // per cell, -1 for ad holes
    int adHoles = 0;
};

ScrewTally TallyScrews(const std::vector<MapItem>& cells);

} // namespace tw::levels
