#pragma once

#include "src/board/MapClass.h"

#include <functional>
#include <string>
#include <vector>

namespace tw {

// The rule of the game on level records alone, shared by the board and the level tools.
// A cell is an ordinary hole (t 0) or an ad hole (t 1); `key` is the screw it holds.
namespace BoardRules {

// "{x}_{y}": unique within a group.
inline std::string BlockKey(int x, int y) { return std::to_string(x) + "_" + std::to_string(y); }
inline std::string BlockKey(const MapItem& item) { return BlockKey(item.x, item.y); }

inline bool IsAdHole(const MapItem& cell) { return cell.t == 1; }
// An ad hole the player has paid for: it takes a screw of any colour, and that is no match.
inline bool IsOpenAdHole(const MapItem& cell) { return cell.t == 1 && !cell.locked; }
// An ordinary hole without a screw.
inline bool IsFreeHole(const MapItem& cell) { return cell.t != 1 && cell.key.empty(); }
// A screw that is not in a hole of its own colour (one still to match).
inline bool IsMisplaced(const MapItem& cell) { return !cell.key.empty() && cell.key != cell.hole; }
// A screw away from home in an ordinary hole: what the aids and the solver move.
inline bool IsMisplacedInHole(const MapItem& cell) { return cell.t != 1 && IsMisplaced(cell); }
// A cell the player can still act on (lift its screw, or drop one into it): every ad hole,
// and every ordinary hole whose screw is not home. A solved cell takes no tap.
inline bool CanAct(const MapItem& cell) { return cell.t == 1 || cell.key != cell.hole; }

// The three pieces that hold a screw where it is.
inline bool IsFrozen(const MapItem& cell) { return cell.ice > 0; }
inline bool IsCovered(const MapItem& cell) { return cell.hidden; }
inline bool IsPadlocked(const MapItem& cell) { return !cell.lock.empty(); }
inline bool HasMechanic(const MapItem& cell) { return IsFrozen(cell) || IsCovered(cell) || IsPadlocked(cell); }

// The most ice a cell can carry.
constexpr int MaxIce = 9;

// Why a cell cannot carry the mechanics it names ("" when it can): ice outside 1 to MaxIce or
// ice and covers on anything but a misplaced screw in an ordinary hole, a padlock on an ad hole.
std::string MechanicMisfit(const MapItem& cell);

// Whether the player may lift this cell's screw: there is one, it is not home, and no ice,
// cover or padlock holds it.
bool CanLift(const MapItem& cell);
// Whether a free cell may take a screw at all: not padlocked, not a closed ad hole.
bool CanReceive(const MapItem& hole);

// Whether `hole` takes the screw of `lifted`: it must be empty and not padlocked, and an
// ordinary hole of the screw's colour or an open ad hole.
bool Takes(const MapItem& hole, const MapItem& lifted);
// Whether dropping the screw of `lifted` into `hole` (which takes it) matches one screw.
bool IsMatch(const MapItem& hole, const MapItem& lifted);

// What a layer or a group asks of the player: `needmatch` screws still to match, and
// `needDealLists`, the keys of its cells that are not solved (ad holes included), in the
// order the cells were counted.
struct DealCount {
    int needmatch = 0;
    std::vector<std::string> needDealLists;

    void Add(const MapItem& cell);
};

DealCount Count(const std::vector<MapItem>& cells);

// What a move did to the pieces of the cells in play, as positions in the list of cells, so
// the board can animate each: `chilled` lost one or more ice but stays frozen, `thawed` lost
// its last ice, `uncovered` shows its colour now, `unlocked` lost its padlock.
struct MechanicChange {
    std::vector<std::size_t> chilled;
    std::vector<std::size_t> thawed;
    std::vector<std::size_t> uncovered;
    std::vector<std::size_t> unlocked;

    bool Empty() const { return chilled.empty() && thawed.empty() && uncovered.empty() && unlocked.empty(); }
};

// The cells in play (one layer, or the group in play of a puzzle) after screws left the cells
// `vacated` and landed in the cells `filled` (their keys already moved): each landing lowers
// every frozen screw's ice by one, each departure uncovers the covered screws left, right,
// above and below it, and a padlock opens once every screw of its colour is home.
MechanicChange Settle(std::vector<MapItem>& cells, const std::vector<std::size_t>& vacated,
                      const std::vector<std::size_t>& filled);
// One screw moved from cells[from] to cells[to] (its key already moved).
MechanicChange AfterMove(std::vector<MapItem>& cells, std::size_t from, std::size_t to);
// Moves the screw of cells[from] into cells[to] (which takes it), then settles.
MechanicChange Move(std::vector<MapItem>& cells, std::size_t from, std::size_t to);
// Opens the padlocks whose colour has every screw home, as a layer does when it starts.
MechanicChange OpenSatisfiedLocks(std::vector<MapItem>& cells);
// Whether every screw of `colour` among the cells sits in a hole of that colour.
bool AllHome(const std::vector<MapItem>& cells, const std::string& colour);

// Whether any screw can still be lifted and dropped into another cell that takes it.
bool AnyMoveLeft(const std::vector<MapItem>& cells);
// Whether any screw among the cells can be lifted at all.
bool AnyLiftable(const std::vector<MapItem>& cells);

// What a level comes to once a move has landed.
enum class Outcome {
    Decided,    // an earlier move's check took the clearing: nothing is left to decide
    GoesOn,     // screws are still to match, and a move is left
    OutOfMoves, // screws are still to match, and no move is left
    Cleared,    // the layer (a puzzle: the group) in play is done, and another follows
    Won,        // the last layer or group is done
};

// Where a level stands when its end check runs.
struct Standing {
    // The layer or group in play takes moves (`isReady`): false from its clearing until the
    // next one is built.
    bool inPlay = false;
    int needmatch = 0;
    // The layer (a puzzle: the group) in play, and how many the level has.
    int part = 0;
    int parts = 0;
};

// `anyMoveLeft` is asked only while screws are still to match.
Outcome OutcomeOf(const Standing& standing, const std::function<bool()>& anyMoveLeft);

} // namespace BoardRules

using BoardRules::BlockKey;

} // namespace tw
