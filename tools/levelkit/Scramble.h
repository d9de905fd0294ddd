#pragma once

#include "src/board/MapClass.h"

#include <cstdint>
#include <random>
#include <vector>

namespace tw::levels {

// A seeded random source whose draws are the same on every standard library (std::shuffle and
// the std distributions are not), so a seed always makes the same level.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}
    // Seeds mixed from several numbers (level, layer, attempt).
    static std::uint64_t Mix(std::uint64_t a, std::uint64_t b);

    int Below(int n) { return n <= 1 ? 0 : static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    template <typename T>
    void Shuffle(std::vector<T>& items)
    {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
            std::swap(items[i], items[Below(i + 1)]);
        }
    }
    std::uint64_t Next() { return engine_(); }

private:
    std::mt19937_64 engine_;
};

// Puts screws into ordinary cells whose holes are already coloured: `free` holes stay empty,
// about `solved` screws start in their own hole, every other screw sits in a hole of another
// colour where the colours allow. Each colour gets at most as many screws as it has holes.
void Scramble(std::vector<MapItem>& cells, int free, int solved, Dice& dice);

// An 8 x 7 layer of seven colours, two free holes, four frozen screws (1 to 3 ice), four covered
// and three padlocked screws, made from `seed`: the full layers the solver is tried on.
std::vector<MapItem> HeldLayer(std::uint64_t seed);

// Pieces that hold screws, asked for by a recipe: how many frozen screws and how thick their
// ice, covered screws, padlocked cells.
struct Pieces {
    int frozen = 0;
    int ice = 2;
    int covered = 0;
    int padlocked = 0;

    bool Any() const { return frozen > 0 || covered > 0 || padlocked > 0; }
};

// Ice and covers go on misplaced screws, padlocks on ordinary cells not yet solved, never two
// pieces on one cell; a padlock takes the colour of a screw still to place, so it does not
// open at the start. Asks for more than the cells allow get what the cells allow.
void PlacePieces(std::vector<MapItem>& cells, const Pieces& pieces, Dice& dice);

} // namespace tw::levels
