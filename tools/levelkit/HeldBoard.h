#pragma once

#include "src/board/MapClass.h"

#include <string>
#include <utility>
#include <vector>

namespace tw::levels {

// The cells of a layer whose ice, covers or padlocks hold screws, with colours as numbers, so
// the bot can think ahead fast: a move is made and taken back in place, and the board's rule
// (BoardRules) is followed to the letter.
class HeldBoard {
public:
    using Move = std::pair<int, int>; // (cell lifted from, cell dropped into)

    explicit HeldBoard(const std::vector<MapItem>& cells);

    int Size() const { return static_cast<int>(cells_.size()); }
    bool IsAdHole(int i) const { return cells_[i].ad; }
    bool CanLift(int i) const;
    bool AnyMisplaced() const { return misplaced_ > 0; }
    // The first opened ad hole with nothing in it, else -1.
    int OpenEmptyAdHole() const;
    // The first ad hole still closed, else -1.
    int ClosedAdHole() const;
    void OpenAdHole(int i) { cells_[i].adLocked = false; }

    // These cells as the player sees them: a covered screw's colour is unknown.
    void SeeFrom(const HeldBoard& real);
    // A parked screw home first (alone, as the obvious move), else every liftable screw into
    // the first ordinary hole that takes it.
    void Moves(std::vector<Move>& moves);
    // How many moves Moves would give.
    int MoveCount();

    // Moves a screw and settles the pieces; Undo takes back the last move not yet undone.
    void Play(int from, int to);
    void Undo();
    // The moves made so far stay: nothing will take them back.
    void Keep();
    void OpenSatisfiedLocks();

private:
    static constexpr int kNone = -1;

    struct Cell {
        int key = kNone;
        int hole = kNone;
        int lock = kNone;
        int ice = 0;
        bool hidden = false;
        bool ad = false;
        bool adLocked = false;
    };
    enum class Change { Moved, Chilled, Uncovered, Unlocked };
    struct Record {
        Change what;
        int cell;
        int value; // Moved: the cell it came from; Unlocked: the padlock's colour
    };

    bool Misplaced(const Cell& cell) const { return cell.key != kNone && cell.key != cell.hole; }
    void Count(int cell, int delta);
    void FindHoles();
    void OpenLocks();

    std::vector<Cell> cells_;
    std::vector<std::vector<int>> beside_; // per cell, the cells left, right, above and below it
    std::vector<int> frozen_;              // the cells with ice at the start: no ice comes later
    std::vector<int> padlocked_;           // likewise the cells with a padlock
    std::vector<int> awayFromHome_;        // per colour, its screws not in a hole of that colour
    int misplaced_ = 0;
    int unknown_ = kNone; // the colour a covered screw shows; no hole has it
    std::vector<Record> log_;
    std::vector<std::size_t> moveStarts_; // where each move's records begin in log_
    std::vector<int> firstHole_;          // scratch for Moves: per colour, the hole its screws go to
};

} // namespace tw::levels
