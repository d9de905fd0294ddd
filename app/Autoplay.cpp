/*
 * Plays the game at random by writing script lines and running them through a Harness, as a QA
 * script would. Each turn reads the board section of the Inspector, draws one weighted action,
 * runs it, waits a moment and notes the screens on show. Turns repeat until the requested span of
 * unscaled time has passed or a command reports that the run ended. The choices share one seeded
 * generator, so adding, removing or reordering a draw changes what a given seed plays from that
 * point on.
 */
#include "app/Autoplay.h"

#include "app/HarnessDump.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Inspector.h"
#include "engine/ui/UIQuery.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace tw {
namespace {

const char* const AdsModes[] = {"fill", "nofill", "loadfail", "showfail", "noreward"};

// A copy of the board fields that moves are chosen from. An empty `key` is a hole with no screw in
// it; a `key` equal to `hole` is a screw that is already in place.
struct Cell {
    int x, y;
    std::string key, hole;
    int t;
    bool locked;
};

// The cells of the layer and group in play, as the board section of the dump shows them.
std::vector<Cell> CellsInPlay(const json::Value& board)
{
    std::vector<Cell> cells;
    // No board, or one that is not ready, gives an empty list, which Act takes to mean that there
    // is nothing to play on.
    if (!board.is_object() || !board.value("isReady", false) || !board.contains("cells")) {
        return cells;
    }
    const int layer = board.value("nowLayerIndex", 0);
    const auto& groups = board["groups"];
    const int index = board.value("nowGroupIndex", 0);
    const bool puzzle = board.value("mode", "") == "puzzle";
    // In puzzle mode the index selects an entry of `groups`, and that entry is what the cells
    // carry in `g`: with groups [4, 7] and index 1, the cells with `g` 7 are in play. An index out
    // of range falls back to group 0. Outside puzzle mode the group is not compared at all.
    const int group = puzzle && groups.is_array() && index >= 0 && index < static_cast<int>(groups.size())
                          ? groups[static_cast<std::size_t>(index)].get<int>()
                          : 0;
    for (const auto& c : board["cells"]) {
        if (c.value("layer", -1) != layer || (puzzle && c.value("g", -1) != group) || !c.value("active", false)) {
            continue;
        }
        cells.push_back({c.value("x", 0), c.value("y", 0), c.value("key", ""), c.value("hole", ""), c.value("t", 0),
                         c.value("locked", false)});
    }
    return cells;
}

class Player {
public:
    Player(const HarnessHost& host, std::uint32_t seed) : harness_(host, "autoplay"), random_(seed) {}

    void Act()
    {
        auto board = Inspector::ReadSection("board").value_or(json::Value::object());
        auto cells = CellsInPlay(board);
        // On a board the player mostly plays; elsewhere it mostly taps buttons.
        const int roll = Pick(100);
        // The thresholds share one roll of 0 to 99. With cells in play: 0-54 a move, 55-66 a
        // button, 67-76 a stray tap, 77-84 a drag, 85-89 an ads mode, 90-91 the clock, 92-99
        // idling. Without cells a move is impossible, buttons take 0-59, the next four bands keep
        // their widths, and idling grows to 85-99.
        const int play = cells.empty() ? 0 : 55;
        const int click = play + (cells.empty() ? 60 : 12);
        if (roll < play) {
            PlayMove(cells, board);
        } else if (roll < click) {
            ClickSomething();
        } else if (roll < click + 10) {
            WrongTap(cells);
        } else if (roll < click + 18) {
            Drag();
        } else if (roll < click + 23) {
            Do("ads " + std::string(AdsModes[Pick(5)]));
        } else if (roll < click + 25) {
            // Moves the clock 1 to 30 hours, that is 3600 to 108000 seconds.
            Do("clock +" + std::to_string(3600 * (1 + Pick(30)))); // a later day for daily rewards
        } else {
            // Idle: timers run out, the out-of-moves countdown ends, adverts finish.
            Do("wait " + std::to_string(1 + Pick(20)));
        }
        // A pause of 0.1 to 0.8 seconds lets the action take effect before the screens are read.
        // It also moves time on after actions that play no frames themselves, such as a clock
        // change, so the loop in RunAutoplay gets nearer its end.
        Do("wait " + std::to_string(0.1 + Pick(8) * 0.1));
        NoteScreens();
    }

    void Report() const
    {
        std::string screens;
        for (const auto& s : screensSeen_) {
            screens += (screens.empty() ? "" : ", ") + s;
        }
        Log::Info("autoplay: " + std::to_string(actions_) + " actions, " + std::to_string(moves_) + " board moves, " +
                  std::to_string(clicks_) + " button taps; screens seen: " + screens);
    }

    bool ended() const { return ended_; }
    void Start() { harness_.StartGameIfNeeded(); }

private:
    // Uniform over 0 to n - 1. `n` must be at least 1, so callers check a list for emptiness
    // before picking from it. The distribution's algorithm is left to the standard library, so one
    // seed may play differently on another platform.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    void Do(const std::string& line)
    {
        // One turn issues several commands; after the run has ended the remaining ones do nothing.
        if (ended_) {
            return;
        }
        // The action count stands in for the line number, so a failure logged as "autoplay:57" is
        // the 57th action.
        ScriptLine parsed = ParseScriptLine(line, ++actions_);
        if (!parsed.command) {
            Log::Error("autoplay: cannot say '" + line + "': " + parsed.error);
            return;
        }
        // A command that fails (the button went away) is part of playing at random.
        if (!harness_.Execute(*parsed.command) && harness_.lastFailure().find("the run ended") != std::string::npos) {
            ended_ = true;
        }
    }

    void NoteScreens()
    {
        // A registered section may replace "screens" with a value of another shape, so the types
        // are checked before reading.
        const json::Value dump = BuildDump();
        if (auto it = dump.find("screens"); it != dump.end() && it->is_array()) {
            for (const auto& s : *it) {
                if (s.is_string()) {
                    screensSeen_.insert(s.get<std::string>());
                }
            }
        }
    }

    void TapCell(const Cell& c) { Do("tapcell " + std::to_string(c.x) + " " + std::to_string(c.y)); }

    // Mostly a move that helps: a misplaced screw into a free hole of its colour.
    void PlayMove(const std::vector<Cell>& cells, const json::Value& board)
    {
        // While this flag is set the turn makes no move and is not counted as one.
        if (board.value("waitmoving", false)) {
            return;
        }
        std::vector<std::pair<const Cell*, const Cell*>> good;
        for (const auto& screw : cells) {
            if (screw.key.empty() || screw.key == screw.hole) {
                continue;
            }
            for (const auto& hole : cells) {
                // A hole with `t` 0 takes a screw of its own colour; one with `t` 1 takes any
                // colour unless it is locked. A "red" screw sitting in a "blue" hole thus pairs
                // with an empty "red" hole of `t` 0 and with each empty, unlocked hole of `t` 1.
                if (hole.key.empty() && ((hole.t == 0 && hole.hole == screw.key) || (hole.t == 1 && !hole.locked))) {
                    good.emplace_back(&screw, &hole);
                }
            }
        }
        ++moves_;
        if (good.empty() && Pick(2) == 0) {
            Do("wait 13"); // out of moves: let the countdown end in the revive offer or the loss
            return;
        }
        // Some moves are wrong on purpose, so that levels are lost as well as won.
        if (!good.empty() && Pick(10) < 7) {
            // A move is two taps, first the screw and then the hole. Swapping them would tap the
            // empty hole first.
            auto [screw, hole] = good[static_cast<std::size_t>(Pick(static_cast<int>(good.size())))];
            TapCell(*screw);
            TapCell(*hole);
            return;
        }
        // Two independent picks, which may be the same cell twice. The list cannot be empty here,
        // because Act gives moves no share of the roll without cells.
        TapCell(cells[static_cast<std::size_t>(Pick(static_cast<int>(cells.size())))]);
        TapCell(cells[static_cast<std::size_t>(Pick(static_cast<int>(cells.size())))]);
    }

    void ClickSomething()
    {
        auto buttons = UIQuery::ShownButtons();
        if (buttons.empty()) {
            return;
        }
        ++clicks_;
        // The quotes keep a name with spaces together as one word of the script line.
        Do("click \"" + buttons[static_cast<std::size_t>(Pick(static_cast<int>(buttons.size())))] + "\"");
    }

    void WrongTap(const std::vector<Cell>& cells)
    {
        if (!cells.empty() && Pick(2) == 0) {
            TapCell(cells[static_cast<std::size_t>(Pick(static_cast<int>(cells.size())))]);
            return;
        }
        Do("tap " + std::to_string(Pick(1080)) + " " + std::to_string(Pick(1920)));
    }

    void Drag()
    {
        int x = Pick(1080), y = Pick(1920);
        Do("press " + std::to_string(x) + " " + std::to_string(y));
        for (int i = 0, steps = 1 + Pick(6); i < steps; ++i) {
            // Each step shifts the point by -100 to 100 units per axis and keeps it on the 1080 x
            // 1920 canvas: x 1050 with a shift of 80 would be 1130 and becomes 1079. The release
            // uses the last point, so the pointer does not jump as it lifts.
            x = std::clamp(x + Pick(201) - 100, 0, 1079);
            y = std::clamp(y + Pick(201) - 100, 0, 1919);
            Do("move " + std::to_string(x) + " " + std::to_string(y));
        }
        Do("release " + std::to_string(x) + " " + std::to_string(y));
    }

    Harness harness_;
    std::mt19937 random_;
    int actions_ = 0, moves_ = 0, clicks_ = 0;
    bool ended_ = false;
    std::set<std::string> screensSeen_;
};

} // namespace

int RunAutoplay(const HarnessHost& host, double seconds, std::uint32_t seed)
{
    Log::Info("autoplay: " + std::to_string(seconds) + " s of play from seed " + std::to_string(seed));
    Player player(host, seed);
    // Act reads the board before it runs its first command, so the game is loaded here instead of
    // being left to Execute.
    player.Start();
    // Unscaled: an advert on screen stops game time, not the soak.
    const double end = Time::unscaledTimeExact + seconds;
    while (!player.ended() && Time::unscaledTimeExact < end) {
        player.Act();
    }
    player.Report();
    return player.ended() ? 1 : 0;
}

} // namespace tw
