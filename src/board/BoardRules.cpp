/*
 * Works on plain cell records, with no scene objects, so a move can be tried on a copy of the
 * list. Move shifts the key and passes through AfterMove to Settle, which applies ice, covers and
 * padlocks and reports the changed positions. Settle reads the keys as they stand, so they must be
 * moved before it runs.
 */
#include "src/board/BoardRules.h"

#include <algorithm>
#include <cstdlib>

namespace tw::BoardRules {

std::string MechanicMisfit(const MapItem& cell)
{
    const bool misplacedInHole = IsMisplacedInHole(cell);
    // Zero passes here, since it means no ice.
    if (cell.ice < 0 || cell.ice > MaxIce) {
        return "ice " + std::to_string(cell.ice) + " outside 1 to " + std::to_string(MaxIce);
    }
    if (IsFrozen(cell) && !misplacedInHole) {
        return "ice on a cell without a misplaced screw";
    }
    if (IsCovered(cell) && !misplacedInHole) {
        return "a cover on a cell without a misplaced screw";
    }
    if (IsPadlocked(cell) && IsAdHole(cell)) {
        return "a padlock on an ad hole";
    }
    return "";
}

bool CanLift(const MapItem& cell)
{
    // A screw in an ad hole passes CanAct whatever its colour, so it can be lifted again.
    return !cell.key.empty() && CanAct(cell) && !IsFrozen(cell) && !IsCovered(cell) && !IsPadlocked(cell);
}

bool CanReceive(const MapItem& hole)
{
    return hole.key.empty() && !IsPadlocked(hole) && !(IsAdHole(hole) && hole.locked);
}

bool Takes(const MapItem& hole, const MapItem& lifted)
{
    return hole.key.empty() && !IsPadlocked(hole) && (IsOpenAdHole(hole) || hole.hole == lifted.key);
}

bool IsMatch(const MapItem& hole, const MapItem& lifted) { return Takes(hole, lifted) && !IsOpenAdHole(hole); }

void DealCount::Add(const MapItem& cell)
{
    // The two tallies differ: a red screw in a blue hole beside an empty red hole gives two keys
    // to deal with but one match needed.
    if (CanAct(cell)) {
        needDealLists.push_back(BlockKey(cell));
    }
    if (IsMisplaced(cell)) {
        ++needmatch;
    }
}

DealCount Count(const std::vector<MapItem>& cells)
{
    DealCount count;
    for (const MapItem& cell : cells) {
        count.Add(cell);
    }
    return count;
}

bool AllHome(const std::vector<MapItem>& cells, const std::string& colour)
{
    // Also true when no screw has the colour, so a padlock of an absent colour opens at the first
    // check.
    return std::none_of(cells.begin(), cells.end(),
                        [&](const MapItem& cell) { return cell.key == colour && cell.hole != colour; });
}

namespace {

// Exactly one step along one axis: diagonals and the cell itself do not count.
bool Beside(const MapItem& a, const MapItem& b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

void OpenLocks(std::vector<MapItem>& cells, MechanicChange& change)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (IsPadlocked(cells[i]) && AllHome(cells, cells[i].lock)) {
            change.unlocked.push_back(i);
        }
    }
    // Cleared after the scan: two padlocks of one colour read the same screws.
    for (std::size_t i : change.unlocked) {
        cells[i].lock.clear();
    }
}

} // namespace

MechanicChange Settle(std::vector<MapItem>& cells, const std::vector<std::size_t>& vacated,
                      const std::vector<std::size_t>& filled)
{
    MechanicChange change;
    const int landings = static_cast<int>(filled.size());
    for (std::size_t i = 0; landings > 0 && i < cells.size(); ++i) {
        MapItem& cell = cells[i];
        if (!IsFrozen(cell)) {
            continue;
        }
        // With two landings, ice 3 drops to 1 and is chilled, while ice 1 stops at 0 and is
        // thawed.
        cell.ice = std::max(0, cell.ice - landings);
        (IsFrozen(cell) ? change.chilled : change.thawed).push_back(i);
    }
    for (std::size_t from : vacated) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (IsCovered(cells[i]) && Beside(cells[i], cells[from])) {
                // Clearing the flag at once keeps a cell beside two vacated ones from being listed
                // twice.
                cells[i].hidden = false;
                change.uncovered.push_back(i);
            }
        }
    }
    OpenLocks(cells, change);
    return change;
}

MechanicChange AfterMove(std::vector<MapItem>& cells, std::size_t from, std::size_t to)
{
    return Settle(cells, {from}, {to});
}

MechanicChange Move(std::vector<MapItem>& cells, std::size_t from, std::size_t to)
{
    // The positions must differ: with equal ones the clear below would erase the screw.
    cells[to].key = cells[from].key;
    cells[from].key.clear();
    return AfterMove(cells, from, to);
}

MechanicChange OpenSatisfiedLocks(std::vector<MapItem>& cells)
{
    MechanicChange change;
    OpenLocks(cells, change);
    return change;
}

bool AnyLiftable(const std::vector<MapItem>& cells) { return std::any_of(cells.begin(), cells.end(), CanLift); }

// Stops at the first legal move. Shifting a screw between two open ad holes counts, though it
// matches nothing.
bool AnyMoveLeft(const std::vector<MapItem>& cells)
{
    for (std::size_t from = 0; from < cells.size(); ++from) {
        if (!CanLift(cells[from])) {
            continue;
        }
        for (std::size_t to = 0; to < cells.size(); ++to) {
            if (to != from && Takes(cells[to], cells[from])) {
                return true;
            }
        }
    }
    return false;
}

Outcome OutcomeOf(const Standing& standing, const std::function<bool()>& anyMoveLeft)
{
    // Tested first, so a later check during the change of layers cannot clear or win the same part
    // again.
    if (!standing.inPlay) {
        return Outcome::Decided;
    }
    if (standing.needmatch > 0) {
        return anyMoveLeft() ? Outcome::GoesOn : Outcome::OutOfMoves;
    }
    // Parts count from 0: of three, part 1 is Cleared and part 2 is Won.
    return standing.part < standing.parts - 1 ? Outcome::Cleared : Outcome::Won;
}

} // namespace tw::BoardRules
