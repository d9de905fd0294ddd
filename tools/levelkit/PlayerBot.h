#pragma once

#include "src/board/MapClass.h"
#include "src/levelcheck/PlayUnit.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tw::levels {

class HeldBoard;

// How the bot plays. A person takes the screw that keeps things moving, thinks one or two
// moves ahead (not deeper), now and then just takes any screw, and opens the ad hole only when
// no move is left.
struct BotStyle {
    double lookTwoAhead = 0.5; // chance that a choice is weighed two moves deep rather than one
    double slip = 0.1;         // chance that a choice is any movable screw

    // Takes whatever looks fine one move ahead, and one choice in ten just any screw.
    static constexpr BotStyle Careless() { return {0.0, 0.1}; }
    // Weighs every choice two moves deep and never slips: never a move that dead-ends within two.
    static constexpr BotStyle Careful() { return {1.0, 0.0}; }
};

// "careless" and "careful" are the two players; "" (or "mixed") the one in between, who looks two
// ahead half the time. Anything else is no player.
std::optional<BotStyle> BotStyleNamed(std::string_view name);

// One play of a layer or group.
struct BotRun {
    bool stuck = false;   // ran out of moves at least once
    bool cleared = false; // reached the end, with the ad hole if it needed it
    int moves = 0;        // screws moved, the ad hole's in and out included
    // Where ice, covers or padlocks hold screws the bot plays cell by cell: each move as
    // (cell it lifted from, cell it dropped into), positions in the cells it was given.
    std::vector<std::pair<int, int>> path;
};

// What many plays of one layer, group or level come to.
struct BotMeasure {
    int plays = 0;
    double stuckRate = 0.0; // share of plays that ran out of moves at least once
    double lostRate = 0.0;  // share that could not finish even with the ad hole
    double moves = 0.0;     // moves per play
    std::vector<double> unitStuck; // for a whole level: the stuck rate of each layer or group alone
};

// A player model on the cells of one layer or group, ad holes included: it plays by the
// board's rule (BoardRules), and when it runs out of moves it opens an ad hole (which takes a
// screw of any colour), parks a screw there and takes it home later. A covered screw is as
// unknown to it as to a player: it never weighs a move by the colour under a cover.
class PlayerBot {
public:
    explicit PlayerBot(const std::vector<MapItem>& cells, BotStyle style = {});

    BotRun Play(std::uint64_t seed) const;
    BotMeasure Measure(int plays, std::uint64_t seed) const;

private:
    static constexpr int kCleared = 1000;
    static constexpr int kDeadEnd = -1000;

    struct Kind {
        int key;
        int hole;
    };
    struct State {
        std::vector<int> left;   // misplaced screws per kind
        std::vector<int> free;   // free ordinary holes per colour
        std::vector<int> want;   // misplaced screws per screw colour
        std::vector<int> parked; // colours of the screws in opened ad holes
        int adClosed = 0;        // ad holes not opened yet
        int adOpenEmpty = 0;     // opened ad holes with nothing in them
    };

    int MovableScrews(const State& state) const;
    bool Done(const State& state) const;
    // How good a move looks to someone who sees `depth` moves ahead: dead ends score lowest,
    // then the more screws it leaves movable, the better.
    int Score(State& after, int depth) const;
    // A screw of `kind` goes home; Unplace takes it back, so lookahead needs no copies.
    void Place(State& state, int kind) const;
    void Unplace(State& state, int kind) const;

    // The play on the cells themselves, for layers whose pieces hold screws.
    BotRun PlayHeld(std::uint64_t seed) const;
    // Score on the cells as the player sees them; `movesAt` keeps one list of moves per depth.
    int ScoreHeld(HeldBoard& seen, int depth, std::vector<std::vector<std::pair<int, int>>>& movesAt) const;

    BotStyle style_;
    std::vector<std::string> colours_;
    std::vector<Kind> kinds_;
    std::vector<int> into_;                     // per screw colour, the colour of the holes that take it
    std::vector<std::vector<int>> kindsByInto_; // per hole colour, the kinds it takes
    State start_;
    std::vector<MapItem> heldCells_; // kept when a piece holds a screw
};

// Plays a whole level (its layers or groups in order) `plays` times: a play is stuck when it ran
// out of moves anywhere, and its moves are those of all layers or groups.
BotMeasure MeasureLevel(const MapClass& level, Config::GameModel kind, int plays, std::uint64_t seed, BotStyle style = {});

} // namespace tw::levels
