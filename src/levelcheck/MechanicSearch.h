#pragma once

#include "src/board/MapClass.h"
#include "src/levelcheck/Solver.h"

#include <optional>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

namespace tw::levels {

// The exact answer for a layer or group whose ice, covers or padlocks hold screws: a search
// over the states the moves reach, by the board's own rule of a move (BoardRules), ad holes
// left out. Once a screw leaves its cell it is home for good, so a state is the set of
// screws that have moved; screws that play alike (same colours, same ice and padlock, no
// cover near) are moved in file order only. The counting rule of the plain game prunes: a
// state it cannot clear, with every piece ignored, cannot be cleared with them either; and once
// every piece is gone it decides alone. A state is given up early when some screw could never
// leave, or when a colour has more screws than holes outside the padlocks that wait on it.
class MechanicSearch {
public:
    MechanicSearch(const Solver& plain, const std::vector<MapItem>& cells);

    // What a search found: a move order that clears the cells, or none; `decided` is false
    // when it gave up after `maxStates` states without an answer.
    struct Found {
        std::optional<std::vector<Move>> moves;
        bool decided = true;
    };
    Found Solve(long long maxStates) const;
    Hardness Measure(const HardnessOptions& options) const;

private:
    // A cell's hole, screw and padlock colours as places in colourNames_, -1 for none.
    struct Paint {
        int hole;
        int key;
        int lock;
        bool Misplaced() const { return key >= 0 && key != hole; }
    };
    struct Node {
        std::vector<MapItem> cells;
        std::vector<Paint> paint; // per cell, what cells says, for quick comparing
        Solver::State counts;
        std::vector<bool> moved; // per cell in play: its first screw has left
    };
    struct Step {
        int screw;
        int hole;
    };

    Node Start() const;
    // The moves open in `node`; `alike` keeps one screw per set of screws that play alike.
    std::vector<Step> Steps(const Node& node, bool alike) const;
    Node After(const Node& node, const Step& step) const;
    bool Done(const Node& node) const;
    // Whether a piece still holds a screw or a hole.
    static bool Held(const Node& node);
    bool Hopeless(const Node& node) const;
    // Whether some screw could never leave, whatever the order of moves.
    bool NeverAllMove(const Node& node) const;
    // Whether the step can be made at once without losing any way to clear the cells.
    bool Spare(const Node& node, const Step& step) const;
    enum class Outcome { Clears, Blocked, GaveUp };
    // One run of the search: the states proved blocked, the states it may still visit, and
    // whether it tries the moves in a random order.
    struct Run {
        std::unordered_set<std::vector<bool>> dead;
        long long budget;
        std::mt19937_64 dice;
        bool shuffled;
    };
    static constexpr long long kFirstRoom = 100;
    Outcome Search(const Node& node, std::vector<Move>& path, Run& run) const;

    const Solver& plain_;
    std::vector<MapItem> cells_;           // in play: the ad holes left out
    std::vector<int> fileIndex_;           // per cell in play, its place among the given cells
    std::vector<int> kind_;                // per cell in play, its screw's kind in the plain solver, or -1
    std::vector<int> alikeSet_;            // per cell in play, the screws it plays alike with, or -1
    std::vector<std::vector<int>> beside_; // per cell in play, the cells left, right, above and below
    std::vector<std::vector<int>> takers_; // per cell in play, the holes of its screw's colour
    std::vector<std::string> colourNames_; // every colour the cells name
    int misplaced_ = 0;
};

} // namespace tw::levels
