#pragma once

#include "src/board/MapClass.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tw::levels {

// One move: the misplaced screw in cells[screw] goes into the free hole cells[hole].
struct Move {
    int screw = 0;
    int hole = 0;
    friend bool operator==(const Move&, const Move&) = default;
};

// Why a layer or group cannot be cleared.
struct Blocker {
    enum class Kind {
        None,
        ShortOfHoles, // more screws of `colour` wait than holes of it can ever take them
        NeverFreed,   // the screws around `cell` wait for a hole that never becomes free
        Held,         // the holes would do, but ice, covers and padlocks allow no order that clears it
        Undecided,    // the search over ice, covers and padlocks gave up at its state cap
    };
    Kind kind = Kind::None;
    std::string colour;
    int cell = -1; // a cell holding one of the stuck screws
};

struct HardnessOptions {
    int playouts = 1000;
    std::uint64_t seed = 1;
    long long maxStates = 200000; // 0: skip counting states
};

struct Hardness {
    // Share of random move orders (each move a uniformly chosen movable screw) that run out
    // of moves before the layer is clear.
    double outOfMovesShare = 0.0;
    long long states = 0;   // distinct states reachable from the start
    long long deadEnds = 0; // of those, states with screws left and no move
    bool complete = true;   // false when the exploration stopped at maxStates
};

// The board's rules (BoardRules) for one layer or group without its ad holes: a misplaced
// screw may go into a free ordinary hole of its colour, where it stays; its old hole becomes
// free. Where ice, covers or padlocks hold screws, the answers come from a search over the
// states of the cells (MechanicSearch).
class Solver {
public:
    // `maxStates` caps the search where ice, covers or padlocks hold screws.
    explicit Solver(const std::vector<MapItem>& cells, long long maxStates = kSearchStates);

    static constexpr long long kSearchStates = 50000;

    bool Clearable() const;
    Blocker WhyNot() const;
    // A move order that clears the unit, or nothing when none does.
    std::optional<std::vector<Move>> Solution() const;
    Hardness Measure(const HardnessOptions& options = {}) const;

    int MisplacedCount() const;
    int ColourCount() const { return static_cast<int>(colours_.size()); }

private:
    friend class MechanicSearch;

    // Screws of one kind: key colour k sitting in a hole of colour h.
    struct Kind {
        int key;
        int hole;
    };
    struct State {
        std::vector<int> left;  // screws left per kind
        std::vector<int> free;  // free ordinary holes per colour
    };

    State Start() const;
    Blocker Check(const State& state) const;
    bool Movable(const State& state, int kind) const { return state.left[kind] > 0 && state.free[kinds_[kind].key] > 0; }
    void Apply(State& state, int kind) const;
    bool Done(const State& state) const;

    std::vector<std::string> colours_;
    std::vector<Kind> kinds_;
    std::vector<std::vector<int>> kindCells_;     // cells holding each kind, file order
    std::vector<std::vector<int>> freeCells_;     // free ordinary holes per colour at the start
    std::vector<int> holeColour_;                 // per cell, -1 for ad holes
    std::vector<MapItem> heldCells_;              // the cells, kept when a piece holds a screw
    long long maxStates_ = kSearchStates;
};

} // namespace tw::levels
