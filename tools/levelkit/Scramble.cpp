/*
 * Turns a board of coloured holes into a puzzle start: screws take their colours from holes on the
 * same board and are dealt out among them, then ice, covers and padlocks go on some cells.
 * PlacePieces reads the keys that Scramble writes, so it has to run on a scrambled board. The
 * random choices are drawn from one Dice in a fixed order, so adding, dropping or moving a draw
 * changes what the later ones give for the same seed.
 */
#include "tools/levelkit/Scramble.h"

#include "src/board/BoardRules.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace tw::levels {

// Relies on unsigned overflow wrapping. The steps after the sum can each be undone, so with the
// same a, two different b never give the same seed.
std::uint64_t Dice::Mix(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t z = a * 0x9E3779B97F4A7C15ull + b + 0x632BE59BD9B4E5ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Scramble(std::vector<MapItem>& cells, int free, int solved, Dice& dice)
{
    std::vector<int> ordinary;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i].key.clear();
        if (cells[i].t == 0) {
            ordinary.push_back(static_cast<int>(i));
        }
    }
    // One hole or more stays empty, and from two ordinary cells up at least one gets a screw: with
    // 10 cells, a free of 12 becomes 9.
    free = std::clamp(free, 1, std::max(1, static_cast<int>(ordinary.size()) - 1));

    // The holes left empty at the end need not be the ones empty at the start: that shift
    // is what lets an early move strand the player.
    std::vector<int> order = ordinary;
    dice.Shuffle(order);
    std::vector<std::string> screws;
    for (std::size_t i = free; i < order.size(); ++i) {
        screws.push_back(cells[order[i]].hole);
    }
    // The first shuffle chose which holes lend their colour to a screw, this one chooses which
    // holes are filled. A hole lends its colour once at most, so no colour gets more screws than
    // holes.
    dice.Shuffle(order);
    std::vector<int> filled(order.begin() + free, order.end());

    dice.Shuffle(screws);
    std::vector<bool> fixed(filled.size(), false);
    for (std::size_t i = 0; i < filled.size(); ++i) {
        cells[filled[i]].key = screws[i];
    }
    // Keep `solved` screws at home; move every other screw that landed at home elsewhere.
    int home = 0;
    for (std::size_t i = 0; i < filled.size(); ++i) {
        MapItem& a = cells[filled[i]];
        if (a.key != a.hole) {
            continue;
        }
        if (home < solved) {
            ++home;
            fixed[i] = true;
            continue;
        }
        const int n = static_cast<int>(filled.size());
        const int start = dice.Below(n);
        for (int step = 0; step < n; ++step) {
            const std::size_t j = static_cast<std::size_t>((start + step) % n);
            MapItem& b = cells[filled[j]];
            // A swap must leave neither screw at home: red in a red hole may trade with green in a
            // blue hole, but not with a red screw or a red hole. If no cell qualifies, the screw
            // stays at home.
            if (j != i && !fixed[j] && b.key != a.hole && a.key != b.hole) {
                std::swap(a.key, b.key);
                break;
            }
        }
    }
}

void PlacePieces(std::vector<MapItem>& cells, const Pieces& pieces, Dice& dice)
{
    std::vector<int> screws, ordinary;
    std::vector<std::string> toPlace;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (BoardRules::IsMisplacedInHole(cells[i])) {
            screws.push_back(static_cast<int>(i));
            if (std::find(toPlace.begin(), toPlace.end(), cells[i].key) == toPlace.end()) {
                toPlace.push_back(cells[i].key);
            }
        }
    }
    dice.Shuffle(screws);
    // The covers carry on where the ice stopped, so one screw never gets both.
    std::size_t next = 0;
    for (int n = 0; n < pieces.frozen && next < screws.size(); ++n) {
        cells[screws[next++]].ice = std::clamp(pieces.ice, 1, BoardRules::MaxIce);
    }
    for (int n = 0; n < pieces.covered && next < screws.size(); ++n) {
        cells[screws[next++]].hidden = true;
    }
    // Without a colour to place there is nothing to pick from: Below(0) gives 0, which would index
    // an empty list.
    if (pieces.padlocked <= 0 || toPlace.empty()) {
        return;
    }
    // Collected only now, after ice and covers are set, so that HasMechanic can rule those cells
    // out.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!BoardRules::IsAdHole(cells[i]) && BoardRules::CanAct(cells[i]) && !BoardRules::HasMechanic(cells[i])) {
            ordinary.push_back(static_cast<int>(i));
        }
    }
    dice.Shuffle(ordinary);
    for (int n = 0; n < pieces.padlocked && n < static_cast<int>(ordinary.size()); ++n) {
        cells[ordinary[n]].lock = toPlace[dice.Below(static_cast<int>(toPlace.size()))];
    }
}

std::vector<MapItem> HeldLayer(std::uint64_t seed)
{
    const std::vector<std::string> colours{"#D55E00", "#56B4E9", "#F0E442", "#009E73", "#CC79A7", "#0072B2", "#E69F00"};
    Dice dice(seed);
    std::vector<MapItem> layer;
    for (int i = 0; i < 56; ++i) {
        MapItem cell;
        cell.hole = colours[i % colours.size()];
        layer.push_back(cell);
    }
    dice.Shuffle(layer);
    for (int i = 0; i < 56; ++i) {
        layer[i].x = i % 8;
        layer[i].y = i / 8;
    }
    Scramble(layer, 2, 0, dice);
    std::vector<int> screws;
    for (int i = 0; i < 56; ++i) {
        if (BoardRules::IsMisplaced(layer[i])) {
            screws.push_back(i);
        }
    }
    dice.Shuffle(screws);
    // The pieces take the first eleven shuffled screws, 0 to 3 for ice, 4 to 7 for covers and 8 to
    // 10 for padlocks, so no cell gets two.
    for (int n = 0; n < 4; ++n) {
        layer[screws[n]].ice = 1 + dice.Below(3);
        layer[screws[4 + n]].hidden = true;
    }
    for (int n = 0; n < 3; ++n) {
        layer[screws[8 + n]].lock = colours[dice.Below(static_cast<int>(colours.size()))];
    }
    return layer;
}

} // namespace tw::levels
