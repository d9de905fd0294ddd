/*
 * Sorts the cells of one layer or group, in a single pass, into ad holes, free holes and misplaced
 * screws, with colour texts replaced by small numbers.
 */
#include "src/levelcheck/ScrewTally.h"

#include "src/board/BoardRules.h"

#include <algorithm>

namespace tw::levels {

ScrewTally TallyScrews(const std::vector<MapItem>& cells)
{
    ScrewTally tally;
    // Gives a text its number, adding it when new. `colours` and `freeCells` grow together, so one
    // number indexes both.
    auto colour = [&](const std::string& text) {
        const auto at = std::find(tally.colours.begin(), tally.colours.end(), text);
        if (at != tally.colours.end()) {
            return static_cast<int>(at - tally.colours.begin());
        }
        tally.colours.push_back(text);
        tally.freeCells.emplace_back();
        return static_cast<int>(tally.colours.size()) - 1;
    };
    tally.holeColour.assign(cells.size(), -1);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const MapItem& cell = cells[i];
        if (BoardRules::IsAdHole(cell)) {
            ++tally.adHoles;
            continue;
        }
        // Numbered before the tests below, so a colour counts even where its screw is already
        // home.
        const int hole = colour(cell.hole);
        tally.holeColour[i] = hole;
        if (BoardRules::IsFreeHole(cell)) {
            tally.freeCells[hole].push_back(static_cast<int>(i));
            continue;
        }
        if (!BoardRules::IsMisplaced(cell)) {
            continue;
        }
        const int key = colour(cell.key);
        auto kind = std::find_if(tally.kinds.begin(), tally.kinds.end(),
                                 [&](const ScrewTally::Kind& k) { return k.key == key && k.hole == hole; });
        if (kind == tally.kinds.end()) {
            // The insert may move the vector's storage, so `kind` takes the iterator it returns.
            kind = tally.kinds.insert(tally.kinds.end(), {key, hole, {}});
        }
        kind->cells.push_back(static_cast<int>(i));
    }
    return tally;
}

} // namespace tw::levels
