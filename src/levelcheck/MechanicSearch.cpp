/*
 * Decides whether the screws of a layer or group can all reach holes of their colour despite ice,
 * covers and padlocks, and measures how often random play gets stuck. The constructor turns the
 * cells into index tables that stay fixed; a Node carries what changes, and After builds the next
 * one from a copy, so backtracking needs no undo. Solve runs Search in rounds of growing budget
 * that share one set of dead states; Search takes its moves from Steps, drops those Hopeless
 * rejects and recurses. Measure uses the same Steps and After but prunes nothing.
 */
#include "src/levelcheck/MechanicSearch.h"

#include "src/board/BoardRules.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <tuple>

namespace tw::levels {
namespace {

// Diagonals and the cell itself are out: (2,4) and (3,4) give 1, (2,4) and (3,5) give 2.
bool Beside(const MapItem& a, const MapItem& b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

} // namespace

// `plain` is kept by reference and must outlive this object. `cells` must be the list that the
// indices in plain.kindCells_ refer to, since they are used on it unchecked.
MechanicSearch::MechanicSearch(const Solver& plain, const std::vector<MapItem>& cells) : plain_(plain)
{
    std::vector<int> kindOfFile(cells.size(), -1);
    for (std::size_t k = 0; k < plain.kindCells_.size(); ++k) {
        for (int cell : plain.kindCells_[k]) {
            kindOfFile[cell] = static_cast<int>(k);
        }
    }
    // cells_, fileIndex_ and kind_ grow together, so one index fits all three. It differs from the
    // caller's index after the first ad hole: with an ad hole at 1, given cell 2 becomes 1 here
    // and fileIndex_[1] leads back to 2.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!BoardRules::IsAdHole(cells[i])) {
            cells_.push_back(cells[i]);
            fileIndex_.push_back(static_cast<int>(i));
            kind_.push_back(kindOfFile[i]);
        }
    }
    for (const MapItem& cell : cells_) {
        for (const std::string* colour : {&cell.hole, &cell.key, &cell.lock}) {
            if (!colour->empty() &&
                std::find(colourNames_.begin(), colourNames_.end(), *colour) == colourNames_.end()) {
                colourNames_.push_back(*colour);
            }
        }
    }
    beside_.resize(cells_.size());
    takers_.resize(cells_.size());
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        for (std::size_t j = 0; j < cells_.size(); ++j) {
            if (Beside(cells_[i], cells_[j])) {
                beside_[i].push_back(static_cast<int>(j));
            }
            // Matches by colour alone, even if the hole is full or padlocked for now, so the table
            // holds for the whole search; Steps asks BoardRules whether the hole takes the screw
            // at that moment.
            if (!cells_[i].key.empty() && cells_[j].hole == cells_[i].key) {
                takers_[i].push_back(static_cast<int>(j));
            }
        }
    }
    std::map<std::tuple<int, int, std::string>, int> sets;
    alikeSet_.assign(cells_.size(), -1);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (kind_[i] < 0) {
            continue;
        }
        ++misplaced_;
        bool coverNear = cells_[i].hidden;
        for (const MapItem& other : cells_) {
            coverNear = coverNear || (other.hidden && Beside(other, cells_[i]));
        }
        if (coverNear) {
            continue; // where it leaves from matters
        }
        // New signatures get 0, 1, 2 and so on, and a repeated one keeps its number, as emplace
        // leaves an existing entry alone. Three alike screws then give 4 states, none to three
        // gone, rather than 8 subsets.
        const auto signature = std::tuple{kind_[i], cells_[i].ice, cells_[i].lock};
        alikeSet_[i] = sets.emplace(signature, static_cast<int>(sets.size())).first->second;
    }
}

MechanicSearch::Node MechanicSearch::Start() const
{
    Node node{cells_, {}, plain_.Start(), std::vector<bool>(cells_.size(), false)};
    // Has to run before paint is filled: paint copies each cell's lock, and a padlock opened here
    // must read as -1 there, or Hopeless would count it as shut.
    BoardRules::OpenSatisfiedLocks(node.cells);
    auto number = [&](const std::string& colour) {
        return colour.empty() ? -1
                              : static_cast<int>(std::find(colourNames_.begin(), colourNames_.end(), colour) -
                                                 colourNames_.begin());
    };
    for (const MapItem& cell : node.cells) {
        node.paint.push_back({number(cell.hole), number(cell.key), number(cell.lock)});
    }
    return node;
}

bool MechanicSearch::Done(const MechanicSearch::Node& node) const { return plain_.Done(node.counts); }

// Ice or a padlock on a screw that is already home doesn't count. Search trusts the counting rule
// alone once this is false, so a new mechanic that can stop a move has to show up here too.
bool MechanicSearch::Held(const Node& node)
{
    return std::any_of(node.cells.begin(), node.cells.end(), [](const MapItem& cell) {
        return (BoardRules::IsMisplaced(cell) && BoardRules::HasMechanic(cell)) ||
               (BoardRules::IsFreeHole(cell) && BoardRules::IsPadlocked(cell));
    });
}

// True is proof that some screw is stuck in every order of moves; false proves nothing, as one
// hole may be counted here for several screws.
bool MechanicSearch::NeverAllMove(const Node& node) const
{
    // Grows the screws that could ever leave, with holes counted loosely: a cover needs one
    // neighbour that can leave, a padlock every screw of its colour, ice enough other screws,
    // and the screw a hole of its colour that is or will be free behind a padlock that can open.
    const auto& cells = node.cells;
    const auto& paint = node.paint;
    const std::size_t n = cells.size();
    std::vector<bool> leaves(n, false);
    int misplaced = 0;
    for (const Paint& cell : paint) {
        misplaced += cell.Misplaced() ? 1 : 0;
    }
    // `except` is the screw being judged. A padlock on it or on its hole can't wait for that same
    // screw, which would have to be home before it could move. A colour with no screw out gives
    // true.
    auto colourLeaves = [&](int colour, std::size_t except) {
        for (std::size_t j = 0; j < n; ++j) {
            if (paint[j].Misplaced() && paint[j].key == colour && (j == except || !leaves[j])) {
                return false;
            }
        }
        return true;
    };
    // `leaves` only gains entries, and one new entry can free a screw already passed over, so
    // passes repeat until one adds nothing.
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < n; ++i) {
            // At most misplaced - 1 other screws can still move: with 3 screws out, ice 3 can't
            // melt but ice 2 may.
            if (leaves[i] || !paint[i].Misplaced() || cells[i].ice > misplaced - 1) {
                continue;
            }
            if (BoardRules::IsCovered(cells[i]) &&
                std::none_of(beside_[i].begin(), beside_[i].end(), [&](int j) { return leaves[j]; })) {
                continue;
            }
            if (paint[i].lock >= 0 && !colourLeaves(paint[i].lock, i)) {
                continue;
            }
            const bool landing = std::any_of(takers_[i].begin(), takers_[i].end(), [&](int h) {
                const Paint& hole = paint[h];
                // The hole is empty now or will be once its wrong screw leaves; a hole with its
                // own colour in it never frees up.
                const bool freed = hole.key < 0 || (hole.Misplaced() && leaves[h]);
                return freed && (hole.lock < 0 || colourLeaves(hole.lock, i));
            });
            if (landing) {
                leaves[i] = true;
                grew = true;
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (paint[i].Misplaced() && !leaves[i]) {
            return true;
        }
    }
    return false;
}

// Works out which colours must be home before each padlock opens, then looks for a circle or a
// shortage of holes. False means only that no such proof was found.
bool MechanicSearch::Hopeless(const Node& node) const
{
    if (NeverAllMove(node)) {
        return true;
    }
    const auto& paint = node.paint;
    const std::size_t colours = colourNames_.size();
    // waits[l][c]: padlock colour l opens only once every screw of colour c is home: its own,
    // those of the screws under the padlocks that such a colour needs, and those of any padlock
    // that shuts a hole such a colour cannot do without.
    std::vector<bool> locked(colours, false);
    for (const Paint& cell : paint) {
        // A padlock over a home screw is left out, as that cell has no screw to release and no
        // hole to offer.
        if (cell.lock >= 0 && (cell.Misplaced() || cell.key < 0)) {
            locked[cell.lock] = true;
        }
    }
    auto lockOf = [&](const Paint& cell) { return cell.lock >= 0 && locked[cell.lock] ? cell.lock : -1; };
    // shortOutside[c][m]: colour c has fewer holes outside padlock m than screws, so m opens first.
    std::vector<std::vector<int>> shortOutside(colours, std::vector<int>(colours, 0));
    for (const Paint& cell : paint) {
        if (cell.Misplaced()) {
            for (int& count : shortOutside[cell.key]) {
                ++count;
            }
        }
    }
    // With 3 red screws out and 4 red holes, 2 of them under blue padlocks, the blue entry ends at
    // 3 - 2 = 1, so a red screw must go under blue. With just 1 under blue it ends at 3 - 3 = 0
    // and red doesn't need blue.
    for (const Paint& cell : paint) {
        if (cell.key < 0 || cell.Misplaced()) {
            for (std::size_t m = 0; m < colours; ++m) {
                shortOutside[cell.hole][m] -= static_cast<int>(m) == lockOf(cell) ? 0 : 1;
            }
        }
    }
    std::vector<std::vector<bool>> waits(colours, std::vector<bool>(colours, false));
    for (std::size_t l = 0; l < colours; ++l) {
        waits[l][l] = locked[l];
    }
    auto merge = [&](std::size_t l, std::size_t m) {
        bool grew = false;
        for (std::size_t c = 0; c < colours; ++c) {
            if (waits[m][c] && !waits[l][c]) {
                waits[l][c] = true;
                grew = true;
            }
        }
        return grew;
    };
    // Padlocks can wait on each other in a chain, so rows are merged until no row changes; entries
    // only turn true, so this ends. merge stands left of || so that it runs even when grew is
    // already set.
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t l = 0; l < colours; ++l) {
            if (!locked[l]) {
                continue;
            }
            for (const Paint& cell : paint) {
                const int m = lockOf(cell);
                if (m >= 0 && static_cast<std::size_t>(m) != l && cell.Misplaced() && waits[l][cell.key]) {
                    grew = merge(l, static_cast<std::size_t>(m)) || grew;
                }
            }
            for (std::size_t c = 0; c < colours; ++c) {
                for (std::size_t m = 0; waits[l][c] && m < colours; ++m) {
                    if (m != l && locked[m] && shortOutside[c][m] > 0) {
                        grew = merge(l, m) || grew;
                    }
                }
            }
        }
    }
    // A screw whose padlock waits on the screw's own colour never leaves; a colour whose screws
    // outnumber its holes outside the padlocks that wait on it never gets home.
    std::vector<int> spare(colours, 0);
    // Two red screws out and two red holes, one of them under a padlock that waits for red, leave
    // spare at 1 - 2 = -1: the last red screw needs a hole that opens only after it is home.
    for (const Paint& cell : paint) {
        const int m = lockOf(cell);
        if (cell.Misplaced() && m >= 0 && waits[m][cell.key]) {
            return true;
        }
        if (cell.Misplaced()) {
            --spare[cell.key];
        }
        if ((cell.key < 0 || cell.Misplaced()) && (m < 0 || !waits[m][cell.hole])) {
            ++spare[cell.hole];
        }
    }
    return std::any_of(spare.begin(), spare.end(), [](int holes) { return holes < 0; });
}

std::vector<MechanicSearch::Step> MechanicSearch::Steps(const Node& node, bool alike) const
{
    std::vector<Step> steps;
    std::vector<bool> setTaken(cells_.size(), false);
    for (std::size_t s = 0; s < node.cells.size(); ++s) {
        // `moved` belongs to the cell a screw started in, so a cell that was left and filled again
        // isn't offered twice.
        if (kind_[s] < 0 || node.moved[s]) {
            continue;
        }
        const int set = alikeSet_[s];
        if (alike && set >= 0) {
            // The set is marked before CanLift is asked: its screws share ice and padlock, so if
            // the first can't lift, neither can the others.
            if (setTaken[set]) {
                continue;
            }
            setTaken[set] = true; // the first one still in place stands for all of them
        }
        if (!BoardRules::CanLift(node.cells[s])) {
            continue;
        }
        // Free holes of one colour that take a screw are alike: nothing happens where a screw lands.
        for (int h : takers_[s]) {
            if (BoardRules::Takes(node.cells[h], node.cells[s])) {
                steps.push_back({static_cast<int>(s), h});
                break;
            }
        }
    }
    return steps;
}

bool MechanicSearch::Spare(const Node& node, const Step& step) const
{
    // Holes of the colour enough for every screw of it still out: taking one now costs nothing,
    // and a move made sooner only melts, uncovers and opens sooner.
    const int colour = node.paint[step.screw].key;
    // Holes that are padlocked or still filled don't count, so the answer depends on no later
    // move. Two screws and two open holes pass; two screws and one hole don't, as it may matter
    // which goes first.
    int holes = 0, screws = 0;
    for (const Paint& cell : node.paint) {
        holes += cell.key < 0 && cell.lock < 0 && cell.hole == colour ? 1 : 0;
        screws += cell.Misplaced() && cell.key == colour ? 1 : 0;
    }
    return holes >= screws;
}

MechanicSearch::Node MechanicSearch::After(const Node& node, const Step& step) const
{
    Node next = node;
    BoardRules::Move(next.cells, static_cast<std::size_t>(step.screw), static_cast<std::size_t>(step.hole));
    // The key must be copied before the next line clears it.
    next.paint[step.hole].key = next.paint[step.screw].key;
    next.paint[step.screw].key = -1;
    // A move can open padlocks away from the two cells it touches, so paint is matched against
    // every cell.
    for (std::size_t i = 0; i < next.cells.size(); ++i) {
        next.paint[i].lock = next.cells[i].lock.empty() ? -1 : next.paint[i].lock;
    }
    plain_.Apply(next.counts, kind_[step.screw]);
    next.moved[step.screw] = true;
    return next;
}

// On Clears `path` holds the full order, on Blocked it is as it was on entry, and on GaveUp it
// keeps a partial order that the caller must drop.
MechanicSearch::Outcome MechanicSearch::Search(const Node& node, std::vector<Move>& path, Run& run) const
{
    // Asked before the budget is charged, so a cleared state reached with nothing left still
    // counts.
    if (Done(node)) {
        return Outcome::Clears;
    }
    if (--run.budget < 0) {
        return Outcome::GaveUp;
    }
    // With no piece left the counting rule is the whole answer: any move it allows will do.
    const bool held = Held(node);
    std::vector<Step> steps = Steps(node, true);
    if (const auto spare = std::find_if(steps.begin(), steps.end(),
                                        [&](const Step& step) { return Spare(node, step); });
        held && spare != steps.end()) {
        // The other steps can be dropped: if this one ends blocked, the node is blocked.
        steps = {*spare};
    } else if (held) {
        // Moves that lift a cover or bring a padlock's colour home first: they open the most.
        std::vector<std::string> locks;
        for (const MapItem& cell : node.cells) {
            if (BoardRules::IsPadlocked(cell)) {
                locks.push_back(cell.lock);
            }
        }
        // Comes before the stable sort, so a shuffled round varies the order inside a rank while
        // moves that uncover still go first.
        if (run.shuffled) {
            std::shuffle(steps.begin(), steps.end(), run.dice);
        }
        std::vector<std::pair<int, Step>> ranked;
        for (const Step& step : steps) {
            const auto& around = beside_[step.screw];
            const bool uncovers = std::any_of(around.begin(), around.end(),
                                              [&](int j) { return BoardRules::IsCovered(node.cells[j]); });
            const bool unlocks = std::find(locks.begin(), locks.end(), node.cells[step.screw].key) != locks.end();
            ranked.emplace_back(uncovers ? 0 : unlocks ? 1 : 2, step);
        }
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < steps.size(); ++i) {
            steps[i] = ranked[i].second;
        }
    }
    for (const Step& step : steps) {
        // The two cheap tests, on a copy of the counts and on the set of moved screws, come before
        // After, which copies the whole board.
        Solver::State counts = node.counts;
        plain_.Apply(counts, kind_[step.screw]);
        if (plain_.Check(counts).kind != Blocker::Kind::None) {
            continue;
        }
        std::vector<bool> moved = node.moved;
        moved[step.screw] = true;
        if (run.dead.count(moved)) {
            continue;
        }
        Node next = After(node, step);
        if (held && Hopeless(next)) {
            continue;
        }
        path.push_back({fileIndex_[step.screw], fileIndex_[step.hole]});
        const Outcome outcome = Search(next, path, run);
        // GaveUp skips the insert into `dead` below: a state cut short by the budget isn't proved
        // blocked, and storing it would make later rounds pass over a way that works.
        if (outcome != Outcome::Blocked) {
            return outcome;
        }
        path.pop_back();
        if (!held) {
            break; // cannot happen: the counting rule is exact without pieces
        }
    }
    run.dead.insert(node.moved);
    return Outcome::Blocked;
}

MechanicSearch::Found MechanicSearch::Solve(long long maxStates) const
{
    const Node start = Start();
    // These failures are final: `decided` keeps its default of true and no budget is spent.
    if (plain_.Check(start.counts).kind != Blocker::Kind::None || Hopeless(start)) {
        return {};
    }
    // One early wrong turn can hold a search in a dead corner for long, so it starts over with
    // its moves in a new order and twice the room each time; what a run proved dead stays dead.
    Run run{{}, 0, std::mt19937_64(1), false};
    // `left` is charged before `room` doubles. With maxStates 1000 the rounds get 100, 200, 400
    // and then the remaining 300. With 0 no round runs and the result is undecided.
    for (long long left = maxStates, room = kFirstRoom; left > 0; left -= room - std::max(run.budget, 0LL), room *= 2) {
        room = std::min(room, left);
        run.budget = room;
        std::vector<Move> path;
        switch (Search(start, path, run)) {
        case Outcome::Clears: return {std::move(path), true};
        case Outcome::Blocked: return {};
        case Outcome::GaveUp: break;
        }
        run.shuffled = true;
    }
    return {std::nullopt, false};
}

Hardness MechanicSearch::Measure(const HardnessOptions& options) const
{
    Hardness hardness;
    std::mt19937_64 random(options.seed);
    int stuck = 0;
    for (int p = 0; p < options.playouts; ++p) {
        Node node = Start();
        while (true) {
            // With `alike` false each liftable screw has its own chance, so three alike screws are
            // drawn three times as often as a lone one. A playout ends because each step marks one
            // more screw as moved.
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
        // Goes through the reachable states with no Hopeless or counting test, so that dead ends
        // are met and counted.
        const Node node = std::move(open.back());
        open.pop_back();
        const std::vector<Step> steps = Steps(node, true);
        if (steps.empty() && !Done(node)) {
            ++hardness.deadEnds;
        }
        for (const Step& step : steps) {
            Node next = After(node, step);
            // At the limit no state is added, but those already stacked are still expanded, so
            // deadEnds then covers the stored states only.
            if (static_cast<long long>(seen.size()) >= options.maxStates) {
                hardness.complete = false;
                continue;
            }
            if (seen.insert(next.moved).second) {
                open.push_back(std::move(next));
            }
        }
    }
    hardness.states = static_cast<long long>(seen.size());
    return hardness;
}

} // namespace tw::levels
