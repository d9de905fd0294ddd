/*
 * Explores a layer with its pieces by applying BoardRules to copies of the cells, while the plain
 * solver's counts tell when a position is done or blocked. Steps lists what can be played from a
 * Node and After builds the Node that follows. Solution searches depth first for one clearing
 * order; Measure plays random orders and then counts distinct positions. Both searches identify a
 * position by its set of moved screws alone.
 */
#include "tools/levelkit/MechanicSearch.h"

#include "src/board/BoardRules.h"

#include <cstdlib>
#include <map>
#include <random>
#include <tuple>

namespace tw::levels {
namespace {

bool Beside(const MapItem& a, const MapItem& b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

} // namespace

MechanicSearch::MechanicSearch(const Solver& plain, const std::vector<MapItem>& cells) : plain_(plain)
{
    // Cells that the plain solver lists under no kind keep -1, and Steps never moves them.
    std::vector<int> kindOfFile(cells.size(), -1);
    for (std::size_t k = 0; k < plain.kindCells_.size(); ++k) {
        for (int cell : plain.kindCells_[k]) {
            kindOfFile[cell] = static_cast<int>(k);
        }
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!BoardRules::IsAdHole(cells[i])) {
            cells_.push_back(cells[i]);
            // Leaving out ad holes shifts the indices: with an ad hole at file cell 2, file cell 3
            // becomes 2 here. Solution's moves are translated back through this table.
            fileIndex_.push_back(static_cast<int>(i));
            kind_.push_back(kindOfFile[i]);
        }
    }
    std::map<std::tuple<int, int, std::string>, int> sets;
    alikeSet_.assign(cells_.size(), -1);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (kind_[i] < 0) {
            continue;
        }
        ++misplaced_;
        // A screw under a cover or next to one keeps set -1, so Steps tries it on its own.
        bool coverNear = cells_[i].hidden;
        for (const MapItem& other : cells_) {
            coverNear = coverNear || (other.hidden && Beside(other, cells_[i]));
        }
        if (coverNear) {
            continue; // where it leaves from matters
        }
        const auto signature = std::tuple{kind_[i], cells_[i].ice, cells_[i].lock};
        alikeSet_[i] = sets.emplace(signature, static_cast<int>(sets.size())).first->second;
    }
}

MechanicSearch::Node MechanicSearch::Start() const
{
    Node node{cells_, plain_.Start(), std::vector<bool>(cells_.size(), false)};
    // Padlocks whose condition already holds open now, before the first step is listed.
    BoardRules::OpenSatisfiedLocks(node.cells);
    return node;
}

bool MechanicSearch::Done(const MechanicSearch::Node& node) const { return plain_.Done(node.counts); }

// With alike set, one screw stands for its whole set, which keeps the searches small. Without it
// each liable screw gets its own step, so a random pick is weighted by the number of screws.
std::vector<MechanicSearch::Step> MechanicSearch::Steps(const Node& node, bool alike) const
{
    std::vector<Step> steps;
    std::vector<bool> setTaken(cells_.size(), false);
    for (std::size_t s = 0; s < node.cells.size(); ++s) {
        if (kind_[s] < 0 || node.moved[s]) {
            continue;
        }
        const int set = alikeSet_[s];
        if (alike && set >= 0) {
            if (setTaken[set]) {
                continue;
            }
            // Marked before the lift test: members share their kind, ice and padlock, so if the
            // first cannot be lifted, neither can the rest.
            setTaken[set] = true; // the first one still in place stands for all of them
        }
        if (!BoardRules::CanLift(node.cells[s])) {
            continue;
        }
        // Free holes of one colour that take a screw are alike: nothing happens where a screw lands.
        for (std::size_t h = 0; h < node.cells.size(); ++h) {
            if (BoardRules::Takes(node.cells[h], node.cells[s])) {
                steps.push_back({static_cast<int>(s), static_cast<int>(h)});
                break;
            }
        }
    }
    return steps;
}

MechanicSearch::Node MechanicSearch::After(const Node& node, const Step& step) const
{
    // Works on a copy, so the caller can try further steps from the same node.
    Node next = node;
    BoardRules::Move(next.cells, static_cast<std::size_t>(step.screw), static_cast<std::size_t>(step.hole));
    plain_.Apply(next.counts, kind_[step.screw]);
    next.moved[step.screw] = true;
    return next;
}

// On success path holds the steps to the end; on failure it is left as it came. Positions whose
// steps have all failed go into dead, so playing A then B and later B then A does not search the
// same position twice.
bool MechanicSearch::Search(const Node& node, std::vector<Move>& path,
                            std::unordered_set<std::vector<bool>>& dead) const
{
    if (Done(node)) {
        return true;
    }
    for (const Step& step : Steps(node, true)) {
        Node next = After(node, step);
        if (plain_.Check(next.counts).kind != Blocker::Kind::None || dead.count(next.moved)) {
            continue;
        }
        path.push_back({fileIndex_[step.screw], fileIndex_[step.hole]});
        if (Search(next, path, dead)) {
            return true;
        }
        path.pop_back();
    }
    dead.insert(node.moved);
    return false;
}

std::optional<std::vector<Move>> MechanicSearch::Solution() const
{
    // A layer that is done from the start gives an empty path, which differs from the nullopt of
    // one that cannot be cleared.
    const Node start = Start();
    if (plain_.Check(start.counts).kind != Blocker::Kind::None) {
        return std::nullopt;
    }
    std::vector<Move> path;
    std::unordered_set<std::vector<bool>> dead;
    if (!Search(start, path, dead)) {
        return std::nullopt;
    }
    return path;
}

Hardness MechanicSearch::Measure(const HardnessOptions& options) const
{
    Hardness hardness;
    std::mt19937_64 random(options.seed);
    int stuck = 0;
    for (int p = 0; p < options.playouts; ++p) {
        Node node = Start();
        // Ends because each step marks one more screw as moved, and Steps skips those.
        while (true) {
            const std::vector<Step> steps = Steps(node, false);
            if (steps.empty()) {
                stuck += Done(node) ? 0 : 1;
                break;
            }
            node = After(node, steps[random() % steps.size()]);
        }
    }
    hardness.outOfMovesShare = options.playouts > 0 ? static_cast<double>(stuck) / options.playouts : 0.0;

    if (options.maxStates <= 0) {
        return hardness;
    }
    std::unordered_set<std::vector<bool>> seen;
    std::vector<Node> open{Start()};
    seen.insert(open.back().moved);
    while (!open.empty()) {
        const Node node = std::move(open.back());
        open.pop_back();
        const std::vector<Step> steps = Steps(node, true);
        if (steps.empty() && !Done(node)) {
            ++hardness.deadEnds;
        }
        for (const Step& step : steps) {
            Node next = After(node, step);
            // At the cap no position is added, but the ones still open are worked off, so their
            // dead ends are counted.
            if (static_cast<long long>(seen.size()) >= options.maxStates) {
                hardness.complete = false;
                continue;
            }
            // Orders that meet in the same position add it once.
            if (seen.insert(next.moved).second) {
                open.push_back(std::move(next));
            }
        }
    }
    hardness.states = static_cast<long long>(seen.size());
    return hardness;
}

} // namespace tw::levels
