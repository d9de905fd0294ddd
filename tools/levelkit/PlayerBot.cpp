/*
 * Estimates how hard a layer, group or whole level is by letting a simulated player play it many
 * times and counting how often it runs out of moves. The constructor reduces the cells to counts
 * per colour and per kind of misplaced screw; these stay fixed afterwards, and each play spends
 * its own copy. Play chooses a move by trying it on the counts, scoring what is left and taking it
 * back, while cells with a mechanic are handed to PlayHeld instead. Measure and MeasureLevel
 * repeat plays, each with a seed derived from the one given, and turn the totals into shares.
 */
#include "tools/levelkit/PlayerBot.h"

#include "src/board/BoardRules.h"
#include "src/levelcheck/ScrewTally.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace tw::levels {

// Names are matched exactly, case included, so "Careful" gives nullopt and the caller has to deal
// with an unknown player.
std::optional<BotStyle> BotStyleNamed(std::string_view name)
{
    if (name.empty() || name == "mixed") {
        return BotStyle{};
    }
    if (name == "careless") {
        return BotStyle::Careless();
    }
    if (name == "careful") {
        return BotStyle::Careful();
    }
    return std::nullopt;
}

PlayerBot::PlayerBot(const std::vector<MapItem>& cells, BotStyle style) : style_(style)
{
    // One cell with a mechanic is enough to keep the whole list. Play reads a non-empty heldCells_
    // as the sign to use PlayHeld, which works from these cells and not from the counts made
    // below.
    if (std::any_of(cells.begin(), cells.end(), BoardRules::HasMechanic)) {
        heldCells_ = cells;
    }
    const ScrewTally tally = TallyScrews(cells);
    colours_ = tally.colours;
    start_.adClosed = tally.adHoles;
    start_.want.assign(colours_.size(), 0);
    for (const auto& holes : tally.freeCells) {
        start_.free.push_back(static_cast<int>(holes.size()));
    }
    // kinds_ and left share one index, while want adds the kinds up by screw colour: two red
    // screws in blue holes and one in a green hole give left 2 and 1, but want 3 for red.
    for (const ScrewTally::Kind& kind : tally.kinds) {
        kinds_.push_back({kind.key, kind.hole});
        start_.left.push_back(static_cast<int>(kind.cells.size()));
        start_.want[kind.key] += static_cast<int>(kind.cells.size());
    }
    // Which free holes take a screw of each colour, as the board decides it; a colour no hole
    // takes keeps its own index, whose holes never exist, so its screws never move.
    into_.resize(colours_.size());
    for (std::size_t key = 0; key < colours_.size(); ++key) {
        MapItem lifted;
        lifted.key = colours_[key];
        into_[key] = static_cast<int>(key);
        for (std::size_t hole = 0; hole < colours_.size(); ++hole) {
            MapItem free;
            free.hole = colours_[hole];
            if (BoardRules::Takes(free, lifted)) {
                into_[key] = static_cast<int>(hole);
                break;
            }
        }
    }
    // The way back from into_: Score uses it to pass over all kinds of a colour at once when that
    // colour has no free hole.
    kindsByInto_.resize(colours_.size());
    for (std::size_t k = 0; k < kinds_.size(); ++k) {
        kindsByInto_[into_[kinds_[k].key]].push_back(static_cast<int>(k));
    }
}

// Counts screws, not moves that could all be made: three screws wanting the same single free hole
// count as three. Parked screws are added apart because parking has already taken them out of
// want.
int PlayerBot::MovableScrews(const State& state) const
{
    int n = 0;
    for (std::size_t c = 0; c < colours_.size(); ++c) {
        n += state.free[into_[c]] > 0 ? state.want[c] : 0;
    }
    for (int colour : state.parked) {
        n += state.free[into_[colour]] > 0 ? 1 : 0;
    }
    return n;
}

// An empty want is not enough: a parked screw has left it but is not home yet.
bool PlayerBot::Done(const State& state) const
{
    return state.parked.empty() && std::accumulate(state.want.begin(), state.want.end(), 0) == 0;
}

// Needs a screw left of this kind and a free hole for its colour. One hole fills and the one the
// screw came from opens, so the number of free holes stays the same and only their colours shift.
void PlayerBot::Place(State& state, int kind) const
{
    --state.left[kind];
    --state.want[kinds_[kind].key];
    --state.free[into_[kinds_[kind].key]];
    ++state.free[kinds_[kind].hole];
}

// Exact reverse of Place. The two must be changed together, because Score and Play go on using the
// same State after a trial.
void PlayerBot::Unplace(State& state, int kind) const
{
    ++state.left[kind];
    ++state.want[kinds_[kind].key];
    ++state.free[into_[kinds_[kind].key]];
    --state.free[kinds_[kind].hole];
}

// Rates the position after a move already made on `after`. Depth 1 only looks at it; depth 2 also
// tries replies and keeps the best. `after` changes during the search but is back as it was on
// return.
int PlayerBot::Score(State& after, int depth) const
{
    if (Done(after)) {
        return kCleared;
    }
    const int movable = MovableScrews(after);
    if (movable == 0) {
        return kDeadEnd;
    }
    if (depth <= 1) {
        return movable;
    }
    // Play sends such a screw home before it weighs anything else, so the replies tried below
    // would not be its next move.
    if (std::any_of(after.parked.begin(), after.parked.end(), [&](int colour) { return after.free[into_[colour]] > 0; })) {
        return movable; // a parked screw can go home: that is a way on
    }
    int best = kDeadEnd;
    for (std::size_t c = 0; c < colours_.size() && best < kCleared; ++c) {
        if (after.free[c] == 0) {
            continue;
        }
        // The free hole tested above is there for each kind in turn, since Unplace gives it back
        // before the next trial.
        for (int k : kindsByInto_[c]) {
            if (after.left[k] == 0) {
                continue;
            }
            Place(after, k);
            best = std::max(best, Score(after, depth - 1));
            Unplace(after, k);
        }
    }
    // Every way on runs dry one move later: not as bad as a dead end now, worse than anything else.
    return best == kDeadEnd ? kDeadEnd / 2 : best;
}

BotRun PlayerBot::Play(std::uint64_t seed) const
{
    if (!heldCells_.empty()) {
        return PlayHeld(seed);
    }
    std::mt19937_64 random(seed);
    // The draw runs from 0 to 999999, so a p of 0 is never true and a p of 1 always is.
    auto chance = [&](double p) { return static_cast<double>(random() % 1000000) < p * 1000000.0; };
    State state = start_;
    BotRun run;
    std::vector<int> candidates;
    // Ends because no screw becomes misplaced again: one going straight home costs one move, a
    // parked one two, into the ad hole and out of it.
    while (!Done(state)) {
        // A screw waiting in the ad hole goes home as soon as it can: the obvious move.
        const auto home = std::find_if(state.parked.begin(), state.parked.end(),
                                       [&](int colour) { return state.free[into_[colour]] > 0; });
        if (home != state.parked.end()) {
            // want is left alone, as it dropped when the screw was parked. The colour has to be
            // read before erase, which invalidates the iterator.
            --state.free[into_[*home]];
            state.parked.erase(home);
            ++state.adOpenEmpty;
            ++run.moves;
            continue;
        }
        candidates.clear();
        for (std::size_t k = 0; k < kinds_.size(); ++k) {
            if (state.left[k] > 0 && state.free[into_[kinds_[k].key]] > 0) {
                candidates.push_back(static_cast<int>(k));
            }
        }
        if (candidates.empty()) {
            // Stays set even if the play is cleared later, which is how a play can count as stuck
            // but not as lost.
            run.stuck = true;
            // An ad hole emptied earlier is used again before another one is opened.
            if (state.adOpenEmpty == 0 && state.adClosed > 0) {
                --state.adClosed;
                ++state.adOpenEmpty;
            }
            if (state.adOpenEmpty == 0) {
                return run; // out of moves with nowhere to park: the level is lost
            }
            // Park the screw whose hole, once freed, lets the most screws move.
            int parkKind = -1, parkScore = kDeadEnd - 1;
            for (std::size_t k = 0; k < kinds_.size(); ++k) {
                if (state.left[k] == 0) {
                    continue;
                }
                // Tried on a copy, because parking fills no ordinary hole and Place would take
                // one.
                State next = state;
                --next.left[k];
                --next.want[kinds_[k].key];
                ++next.free[kinds_[k].hole];
                next.parked.push_back(kinds_[k].key);
                // The factor leaves room for a random part that settles ties but never outweighs a
                // point of score: a 5 becomes 5120 to 6143, a 6 at least 6144.
                const int score = Score(next, 1) * 1024 + static_cast<int>(random() % 1024);
                if (score > parkScore) {
                    parkScore = score;
                    parkKind = static_cast<int>(k);
                }
            }
            --state.left[parkKind];
            --state.want[kinds_[parkKind].key];
            ++state.free[kinds_[parkKind].hole];
            state.parked.push_back(kinds_[parkKind].key);
            --state.adOpenEmpty;
            ++run.moves;
            continue;
        }
        int chosen = candidates[0];
        if (candidates.size() > 1 && chance(style_.slip)) {
            // Any screw that can move, each screw as likely as another.
            int screws = 0;
            for (int k : candidates) {
                screws += state.left[k];
            }
            // With 3 and 1 screws left in two kinds, picks 0 to 2 fall to the first; pick 3 drops
            // to 0 and falls to the second.
            int pick = static_cast<int>(random() % static_cast<std::uint64_t>(screws));
            for (int k : candidates) {
                if (pick < state.left[k]) {
                    chosen = k;
                    break;
                }
                pick -= state.left[k];
            }
        } else if (candidates.size() > 1) {
            const int depth = chance(style_.lookTwoAhead) ? 2 : 1;
            // Starts below kDeadEnd, so the first candidate is taken up even when it is a dead
            // end.
            int best = kDeadEnd - 1, ties = 0;
            for (int k : candidates) {
                Place(state, k);
                const int score = Score(state, depth);
                Unplace(state, k);
                if (score > best) {
                    best = score;
                    chosen = k;
                    ties = 1;
                } else if (score == best && random() % static_cast<std::uint64_t>(++ties) == 0) {
                    // The n-th move with the best score takes over with chance 1/n, which leaves
                    // equals equally likely: the second half the time, the third one time in
                    // three. Here each kind counts once, however many screws it has.
                    chosen = k;
                }
            }
        }
        Place(state, chosen);
        ++run.moves;
    }
    run.cleared = true;
    return run;
}

BotMeasure PlayerBot::Measure(int plays, std::uint64_t seed) const
{
    BotMeasure measure;
    // A negative count is treated as zero, and with no plays the rates stay 0 rather than being
    // divided by zero.
    measure.plays = std::max(0, plays);
    long long moves = 0;
    int stuck = 0, lost = 0;
    for (int p = 0; p < measure.plays; ++p) {
        // The seed depends on p alone, so asking for more plays keeps the earlier ones and adds to
        // them. Unsigned arithmetic may wrap here, which is well defined.
        const BotRun run = Play(seed + static_cast<std::uint64_t>(p) * 0x9E3779B97F4A7C15ull);
        stuck += run.stuck ? 1 : 0;
        lost += run.cleared ? 0 : 1;
        moves += run.moves;
    }
    if (measure.plays > 0) {
        measure.stuckRate = static_cast<double>(stuck) / measure.plays;
        measure.lostRate = static_cast<double>(lost) / measure.plays;
        measure.moves = static_cast<double>(moves) / measure.plays;
    }
    return measure;
}

BotMeasure MeasureLevel(const MapClass& level, Config::GameModel kind, int plays, std::uint64_t seed, BotStyle style)
{
    std::vector<PlayerBot> bots;
    for (const PlayUnit& unit : PlayUnits(level, kind)) {
        bots.emplace_back(unit.cells, style);
    }
    BotMeasure measure;
    measure.plays = std::max(0, plays);
    long long moves = 0;
    int stuck = 0, lost = 0;
    std::vector<int> unitStuck(bots.size(), 0);
    for (int p = 0; p < measure.plays; ++p) {
        bool anyStuck = false, anyLost = false;
        // The remaining units are played even after one is lost, so the moves cover the whole
        // level. Adding b to the seed sets the units of one play apart.
        for (std::size_t b = 0; b < bots.size(); ++b) {
            const BotRun run = bots[b].Play(seed + static_cast<std::uint64_t>(p) * 0x9E3779B97F4A7C15ull + b);
            unitStuck[b] += run.stuck ? 1 : 0;
            anyStuck = anyStuck || run.stuck;
            anyLost = anyLost || !run.cleared;
            moves += run.moves;
        }
        // A play counts once however many units got stuck. If one unit is stuck in plays 1 and 2
        // of 10 and another in plays 2 and 3, each has a rate of 0.2 and the level 0.3.
        stuck += anyStuck ? 1 : 0;
        lost += anyLost ? 1 : 0;
    }
    for (int n : unitStuck) {
        measure.unitStuck.push_back(measure.plays > 0 ? static_cast<double>(n) / measure.plays : 0.0);
    }
    if (measure.plays > 0) {
        measure.stuckRate = static_cast<double>(stuck) / measure.plays;
        measure.lostRate = static_cast<double>(lost) / measure.plays;
        measure.moves = static_cast<double>(moves) / measure.plays;
    }
    return measure;
}

} // namespace tw::levels
