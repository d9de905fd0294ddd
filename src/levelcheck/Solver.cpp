/*
 * Decides whether one layer or group can be cleared, finds a move order and measures how easily
 * random play gets stuck. The constructor boils the cells down to misplaced screws per kind and
 * free holes per colour; the methods then work on State copies that Start builds and Apply
 * advances. Check judges a state from its counts without trying moves, and WhyNot and Solution
 * build on it. Units where a piece holds a screw go to MechanicSearch, which gets this solver and
 * the full cells.
 */
#include "src/levelcheck/Solver.h"

#include "src/board/BoardRules.h"
#include "src/levelcheck/MechanicSearch.h"
#include "src/levelcheck/ScrewTally.h"

#include <algorithm>
#include <deque>
#include <numeric>
#include <random>
#include <unordered_set>

namespace tw::levels {
namespace {

// An FNV-style hash of the screws left per kind. The free holes need no part in it: each move of a
// kind shifts them by the same fixed amounts, so from one start they follow from `left`.
std::uint64_t Fingerprint(const std::vector<int>& left)
{
    std::uint64_t h = 1469598103934665603ull;
    for (int n : left) {
        h = (h ^ static_cast<std::uint64_t>(n)) * 1099511628211ull;
    }
    return h;
}

// Root of a colour's set in the union-find table. It shortens the path as it climbs, so `parent`
// changes even on a lookup.
int Find(std::vector<int>& parent, int i)
{
    while (parent[i] != i) {
        parent[i] = parent[parent[i]];
        i = parent[i];
    }
    return i;
}

} // namespace

Solver::Solver(const std::vector<MapItem>& cells, long long maxStates) : maxStates_(maxStates)
{
    // An empty `heldCells_` is the sign the other methods test to stay with the plain counts.
    if (std::any_of(cells.begin(), cells.end(), BoardRules::HasMechanic)) {
        heldCells_ = cells;
    }
    ScrewTally tally = TallyScrews(cells);
    colours_ = std::move(tally.colours);
    freeCells_ = std::move(tally.freeCells);
    holeColour_ = std::move(tally.holeColour);
    for (ScrewTally::Kind& kind : tally.kinds) {
        kinds_.push_back({kind.key, kind.hole});
        kindCells_.push_back(std::move(kind.cells));
    }
}

Solver::State Solver::Start() const
{
    State state;
    for (const auto& held : kindCells_) {
        state.left.push_back(static_cast<int>(held.size()));
    }
    for (const auto& holes : freeCells_) {
        state.free.push_back(static_cast<int>(holes.size()));
    }
    return state;
}

// Needs Movable(state, kind) to hold, or a count drops below zero. The number of free holes stays
// the same in total: a red screw leaving a blue hole uses up a red one and opens the blue one.
void Solver::Apply(State& state, int kind) const
{
    --state.left[kind];
    --state.free[kinds_[kind].key];
    ++state.free[kinds_[kind].hole];
}

bool Solver::Done(const State& state) const
{
    return std::accumulate(state.left.begin(), state.left.end(), 0) == 0;
}

int Solver::MisplacedCount() const
{
    int n = 0;
    for (const auto& held : kindCells_) {
        n += static_cast<int>(held.size());
    }
    return n;
}

// Each screw is a step of a walk from its colour to its hole's colour, and each free hole is a
// walker standing on its colour. The unit clears exactly when no colour needs more walks to start
// than it has free holes, and every connected set of colours has a walker somewhere.
Blocker Solver::Check(const State& state) const
{
    const int n = ColourCount();
    std::vector<int> out(n, 0), in(n, 0), parent(n);
    std::iota(parent.begin(), parent.end(), 0);
    for (std::size_t k = 0; k < kinds_.size(); ++k) {
        if (state.left[k] == 0) {
            continue;
        }
        out[kinds_[k].key] += state.left[k];
        in[kinds_[k].hole] += state.left[k];
        // Kinds with no screws left are skipped above, so colours joined only by finished moves
        // fall apart into separate sets.
        parent[Find(parent, kinds_[k].key)] = Find(parent, kinds_[k].hole);
    }
    // Screws of a kind leave in file order, so the first one still waiting sits at size minus
    // left: with 5 cells and 2 left, index 3.
    auto stuckCell = [&](auto matches) {
        for (std::size_t k = 0; k < kinds_.size(); ++k) {
            if (state.left[k] > 0 && matches(kinds_[k])) {
                return kindCells_[k][kindCells_[k].size() - static_cast<std::size_t>(state.left[k])];
            }
        }
        return -1;
    };
    for (int c = 0; c < n; ++c) {
        // Holes of a colour come from those free now and those its own misplaced occupants vacate.
        // With 1 free, 1 to be vacated and 3 screws waiting, 3 > 1 + 1 and one screw is left over.
        if (out[c] > state.free[c] + in[c]) {
            return {Blocker::Kind::ShortOfHoles, colours_[c], stuckCell([&](const Kind& k) { return k.key == c; })};
        }
    }
    // The counts alone miss closed loops. A red screw in a blue hole and a blue one in a red hole
    // pass with 1 <= 0 + 1 each, yet neither can move until a red or blue hole is free.
    std::vector<bool> walker(n, false);
    for (int c = 0; c < n; ++c) {
        if (out[c] + in[c] > 0 && state.free[c] > 0) {
            walker[Find(parent, c)] = true;
        }
    }
    for (std::size_t k = 0; k < kinds_.size(); ++k) {
        const int root = Find(parent, kinds_[k].key);
        if (state.left[k] > 0 && !walker[root]) {
            const int cell = kindCells_[k][kindCells_[k].size() - static_cast<std::size_t>(state.left[k])];
            return {Blocker::Kind::NeverFreed, colours_[kinds_[k].key], cell};
        }
    }
    return {};
}

bool Solver::Clearable() const { return WhyNot().kind == Blocker::Kind::None; }

Blocker Solver::WhyNot() const
{
    Blocker blocker = Check(Start());
    // A shortage found by counting is reported without a search. Held and Undecided change just
    // the kind, leaving the colour empty and the cell at -1.
    if (blocker.kind == Blocker::Kind::None && !heldCells_.empty()) {
        const MechanicSearch::Found found = MechanicSearch(*this, heldCells_).Solve(maxStates_);
        if (!found.moves) {
            blocker.kind = found.decided ? Blocker::Kind::Held : Blocker::Kind::Undecided;
        }
    }
    return blocker;
}

std::optional<std::vector<Move>> Solver::Solution() const
{
    // Nothing comes back here also when the search stopped at its state cap; WhyNot tells the two
    // cases apart.
    if (!heldCells_.empty()) {
        return MechanicSearch(*this, heldCells_).Solve(maxStates_).moves;
    }
    State state = Start();
    if (Check(state).kind != Blocker::Kind::None) {
        return std::nullopt;
    }
    std::vector<std::size_t> taken(kinds_.size(), 0);
    // Free holes per colour as cell indices, used from the front; a cell vacated by a move joins
    // the back of its hole colour's queue.
    std::vector<std::deque<int>> holes;
    for (const auto& cells : freeCells_) {
        holes.emplace_back(cells.begin(), cells.end());
    }
    std::vector<Move> moves;
    while (!Done(state)) {
        // Any move that keeps the rest clearable will do; one always exists while it is.
        for (std::size_t k = 0; k < kinds_.size(); ++k) {
            if (!Movable(state, static_cast<int>(k))) {
                continue;
            }
            State next = state;
            Apply(next, static_cast<int>(k));
            // A legal move can strand the rest. Take one free red hole, red screws in a green and
            // a blue hole, and a blue screw in a red hole: moving the screw from green first
            // leaves a closed loop, so that move is refused and the one from blue is taken.
            if (Check(next).kind != Blocker::Kind::None) {
                continue;
            }
            const int screw = kindCells_[k][taken[k]++];
            auto& into = holes[kinds_[k].key];
            moves.push_back({screw, into.front()});
            into.pop_front();
            holes[kinds_[k].hole].push_back(screw);
            state = std::move(next);
            break;
        }
    }
    return moves;
}

Hardness Solver::Measure(const HardnessOptions& options) const
{
    if (!heldCells_.empty()) {
        return MechanicSearch(*this, heldCells_).Measure(options);
    }
    Hardness hardness;
    // One generator runs through all playouts, so the same seed and options give the same share.
    std::mt19937_64 random(options.seed);
    int stuck = 0;
    for (int p = 0; p < options.playouts; ++p) {
        State state = Start();
        while (true) {
            long long movable = 0;
            for (std::size_t k = 0; k < kinds_.size(); ++k) {
                if (Movable(state, static_cast<int>(k))) {
                    movable += state.left[k];
                }
            }
            if (movable == 0) {
                stuck += Done(state) ? 0 : 1;
                break;
            }
            // Draws a screw, not a kind, so larger kinds weigh more. With 3 and 1 movable screws,
            // picks 0 to 2 fall to the first kind, and 3 becomes 0 after the subtraction and falls
            // to the second.
            long long pick = static_cast<long long>(random() % static_cast<std::uint64_t>(movable));
            for (std::size_t k = 0; k < kinds_.size(); ++k) {
                if (!Movable(state, static_cast<int>(k))) {
                    continue;
                }
                if (pick < state.left[k]) {
                    Apply(state, static_cast<int>(k));
                    break;
                }
                pick -= state.left[k];
            }
        }
    }
    hardness.outOfMovesShare = options.playouts > 0 ? static_cast<double>(stuck) / options.playouts : 0.0;

    if (options.maxStates <= 0) {
        return hardness;
    }
    std::unordered_set<std::uint64_t> seen;
    // Used as a stack. States are marked as seen when pushed, so different move orders leading to
    // the same counts are explored once.
    std::vector<State> open{Start()};
    seen.insert(Fingerprint(open.back().left));
    while (!open.empty()) {
        State state = std::move(open.back());
        open.pop_back();
        bool anyMove = false;
        for (std::size_t k = 0; k < kinds_.size(); ++k) {
            if (!Movable(state, static_cast<int>(k))) {
                continue;
            }
            // Set before the cap is tested, so a state whose successors are cut off is not taken
            // for a dead end. States already on the stack are still examined after the cap is
            // reached.
            anyMove = true;
            State next = state;
            Apply(next, static_cast<int>(k));
            if (static_cast<long long>(seen.size()) >= options.maxStates) {
                hardness.complete = false;
                continue;
            }
            if (seen.insert(Fingerprint(next.left)).second) {
                open.push_back(std::move(next));
            }
        }
        if (!anyMove && !Done(state)) {
            ++hardness.deadEnds;
        }
    }
    hardness.states = static_cast<long long>(seen.size());
    return hardness;
}

} // namespace tw::levels
