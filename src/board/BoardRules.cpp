#include "src/board/BoardRules.h"

namespace tw::BoardRules {

bool Takes(const MapItem& hole, const MapItem& lifted)
{
    return hole.key.empty() && (IsOpenAdHole(hole) || hole.hole == lifted.key);
}

bool IsMatch(const MapItem& hole, const MapItem& lifted) { return Takes(hole, lifted) && !IsOpenAdHole(hole); }

void DealCount::Add(const MapItem& cell)
{
    if (CanAct(cell)) {
        needDealLists.push_back(BlockKey(cell));
    }
    if (IsMisplaced(cell)) {
        ++needmatch;
    }
}

DealCount Count(const std::vector<MapItem>& cells)
{
    DealCount count;
    for (const MapItem& cell : cells) {
        count.Add(cell);
    }
    return count;
}

} // namespace tw::BoardRules
