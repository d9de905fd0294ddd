#pragma once

#include "src/board/MapClass.h"

#include <string>
#include <vector>

namespace tw {

// The rule of the game on level records alone, shared by the board and the level tools.
// A cell is an ordinary hole (t 0) or an ad hole (t 1); `key` is the screw it holds.
namespace BoardRules {

// "{x}_{y}": unique within a group.
inline std::string BlockKey(int x, int y) { return std::to_string(x) + "_" + std::to_string(y); }
inline std::string BlockKey(const MapItem& item) { return BlockKey(item.x, item.y); }

inline bool IsAdHole(const MapItem& cell) { return cell.t == 1; }
// An ad hole the player has paid for: it takes a screw of any colour, and that is no match.
inline bool IsOpenAdHole(const MapItem& cell) { return cell.t == 1 && !cell.locked; }
// An ordinary hole without a screw.
inline bool IsFreeHole(const MapItem& cell) { return cell.t != 1 && cell.key.empty(); }
// A screw that is not in a hole of its own colour (one still to match).
inline bool IsMisplaced(const MapItem& cell) { return !cell.key.empty() && cell.key != cell.hole; }
// A screw away from home in an ordinary hole: what the aids and the solver move.
inline bool IsMisplacedInHole(const MapItem& cell) { return cell.t != 1 && IsMisplaced(cell); }
// A cell the player can still act on (lift its screw, or drop one into it): every ad hole,
// and every ordinary hole whose screw is not home. A solved cell takes no tap.
inline bool CanAct(const MapItem& cell) { return cell.t == 1 || cell.key != cell.hole; }

// Whether `hole` takes the screw of `lifted`: it must be empty, and an ordinary hole of the
// screw's colour or an open ad hole.
bool Takes(const MapItem& hole, const MapItem& lifted);
// Whether dropping the screw of `lifted` into `hole` (which takes it) matches one screw.
bool IsMatch(const MapItem& hole, const MapItem& lifted);

// What a layer or a group asks of the player: `needmatch` screws still to match, and
// `needDealLists`, the keys of its cells that are not solved (ad holes included), in the
// order the cells were counted.
struct DealCount {
    int needmatch = 0;
    std::vector<std::string> needDealLists;

    void Add(const MapItem& cell);
};

DealCount Count(const std::vector<MapItem>& cells);

} // namespace BoardRules

using BoardRules::BlockKey;

} // namespace tw
