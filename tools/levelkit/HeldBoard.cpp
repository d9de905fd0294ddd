/*
 * Turns a layer's cells into numbered records and plays moves on them in place, so that a search
 * can step forward and back without copying the board. Moves and MoveCount share the hole lookup
 * that FindHoles refreshes; Play logs its changes, and Undo pops them off down to the start of the
 * latest move. Count keeps the tallies of misplaced screws in step with the cells, and OpenLocks
 * reads them to decide which padlocks open.
 */
#include "tools/levelkit/HeldBoard.h"

#include <cstdlib>
#include <map>

namespace tw::levels {

HeldBoard::HeldBoard(const std::vector<MapItem>& cells)
{
    std::map<std::string, int> numbers;
    // An empty text becomes kNone; a new colour gets the next free number and a known one keeps
    // its own. With "?" registered first as 0, the first real colour becomes 1.
    auto number = [&](const std::string& colour) {
        return colour.empty() ? kNone : numbers.emplace(colour, static_cast<int>(numbers.size())).first->second;
    };
    unknown_ = number("?");
    for (const MapItem& item : cells) {
        Cell cell;
        cell.key = number(item.key);
        cell.hole = number(item.hole);
        cell.lock = number(item.lock);
        cell.ice = item.ice;
        cell.hidden = item.hidden;
        cell.ad = item.t == 1;
        cell.adLocked = item.locked;
        cells_.push_back(cell);
    }
    awayFromHome_.assign(numbers.size(), 0);
    for (int i = 0; i < Size(); ++i) {
        Count(i, 1);
        if (cells_[i].ice > 0) {
            frozen_.push_back(i);
        }
        if (cells_[i].lock != kNone) {
            padlocked_.push_back(i);
        }
    }
    beside_.resize(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        for (std::size_t j = 0; j < cells.size(); ++j) {
            if (std::abs(cells[i].x - cells[j].x) + std::abs(cells[i].y - cells[j].y) == 1) {
                beside_[i].push_back(static_cast<int>(j));
            }
        }
    }
}

// A change to a cell's key goes between a call with -1 and one with +1, so that the old state
// leaves the tallies before the new one enters. Cells that are empty or hold their own colour add
// nothing.
void HeldBoard::Count(int cell, int delta)
{
    if (Misplaced(cells_[cell])) {
        awayFromHome_[cells_[cell].key] += delta;
        misplaced_ += delta;
    }
}

bool HeldBoard::CanLift(int i) const
{
    const Cell& cell = cells_[i];
    return cell.key != kNone && (cell.ad || cell.key != cell.hole) && cell.ice == 0 && !cell.hidden &&
           cell.lock == kNone;
}

int HeldBoard::OpenEmptyAdHole() const
{
    for (int i = 0; i < Size(); ++i) {
        if (cells_[i].ad && !cells_[i].adLocked && cells_[i].key == kNone) {
            return i;
        }
    }
    return kNone;
}

int HeldBoard::ClosedAdHole() const
{
    for (int i = 0; i < Size(); ++i) {
        if (cells_[i].ad && cells_[i].adLocked) {
            return i;
        }
    }
    return kNone;
}

void HeldBoard::SeeFrom(const HeldBoard& real)
{
    *this = real;
    log_.clear();
    moveStarts_.clear();
    for (int i = 0; i < Size(); ++i) {
        if (cells_[i].hidden) {
            Count(i, -1);
            // The screw leaves its real colour's tally for the unknown one. Uncovering it later on
            // this view does not bring the colour back, so FindHoles has no hole for it.
            cells_[i].key = unknown_;
            Count(i, 1);
        }
    }
}

void HeldBoard::FindHoles()
{
    // Each colour's screws go to the first empty ordinary hole of that colour.
    firstHole_.assign(awayFromHome_.size(), kNone);
    // Going backwards lets a lower index overwrite a higher one: with empty holes of one colour at
    // 2 and 5, the entry ends as 2.
    for (int h = Size() - 1; h >= 0; --h) {
        const Cell& cell = cells_[h];
        if (!cell.ad && cell.key == kNone && cell.lock == kNone && cell.hole != kNone) {
            firstHole_[cell.hole] = h;
        }
    }
}

void HeldBoard::Moves(std::vector<Move>& moves)
{
    moves.clear();
    FindHoles();
    for (bool parked : {true, false}) {
        for (int s = 0; s < Size(); ++s) {
            if (cells_[s].ad != parked || !CanLift(s)) {
                continue;
            }
            if (const int h = firstHole_[cells_[s].key]; h != kNone) {
                moves.emplace_back(s, h);
                if (parked) {
                    return;
                }
            }
        }
    }
}

int HeldBoard::MoveCount()
{
    FindHoles();
    int count = 0;
    for (int s = 0; s < Size(); ++s) {
        if (CanLift(s) && firstHole_[cells_[s].key] != kNone) {
            // Matches the early return in Moves: a parked screw with a home is the sole move, so
            // the count so far is dropped.
            if (cells_[s].ad) {
                return 1;
            }
            ++count;
        }
    }
    return count;
}

void HeldBoard::Play(int from, int to)
{
    moveStarts_.push_back(log_.size());
    Count(from, -1);
    Count(to, -1);
    cells_[to].key = cells_[from].key;
    cells_[from].key = kNone;
    Count(from, 1);
    Count(to, 1);
    log_.push_back({Change::Moved, to, from});
    // Each landing lowers every frozen screw's ice by one.
    for (int i : frozen_) {
        // Only real decreases are logged, so Undo adds back exactly what was taken.
        if (cells_[i].ice > 0) {
            --cells_[i].ice;
            log_.push_back({Change::Chilled, i, 0});
        }
    }
    // Covers open beside the cell the screw left, not beside the one it reached.
    for (int i : beside_[from]) {
        if (cells_[i].hidden) {
            cells_[i].hidden = false;
            log_.push_back({Change::Uncovered, i, 0});
        }
    }
    OpenLocks();
}

void HeldBoard::OpenLocks()
{
    // One pass is enough, because opening a padlock changes no tally that another one waits for.
    for (int i : padlocked_) {
        const int lock = cells_[i].lock;
        if (lock != kNone && awayFromHome_[lock] == 0) {
            cells_[i].lock = kNone;
            log_.push_back({Change::Unlocked, i, lock});
        }
    }
}

void HeldBoard::Undo()
{
    // Needs a Play that is neither undone nor dropped by Keep, since moveStarts_ must not be empty
    // here.
    const std::size_t start = moveStarts_.back();
    moveStarts_.pop_back();
    while (log_.size() > start) {
        const Record record = log_.back();
        log_.pop_back();
        Cell& cell = cells_[record.cell];
        switch (record.what) {
        case Change::Moved:
            Count(record.cell, -1);
            Count(record.value, -1);
            cells_[record.value].key = cell.key;
            cell.key = kNone;
            Count(record.cell, 1);
            Count(record.value, 1);
            break;
        case Change::Chilled: ++cell.ice; break;
        case Change::Uncovered: cell.hidden = true; break;
        case Change::Unlocked: cell.lock = record.value; break;
        }
    }
}

void HeldBoard::Keep()
{
    log_.clear();
    moveStarts_.clear();
}

void HeldBoard::OpenSatisfiedLocks()
{
    // These records belong to no move, so they are dropped at once, together with any moves logged
    // before them.
    OpenLocks();
    Keep();
}

} // namespace tw::levels
