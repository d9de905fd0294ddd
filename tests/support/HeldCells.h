#pragma once

#include "src/board/MapClass.h"

#include <string>
#include <utility>

// A cell given one of the pieces that hold a screw where it is.
namespace tw::test {

inline MapItem Frozen(MapItem cell, int ice)
{
    cell.ice = ice;
    return cell;
}

inline MapItem Covered(MapItem cell)
{
    cell.hidden = true;
    return cell;
}

inline MapItem Padlocked(MapItem cell, std::string colour)
{
    cell.lock = std::move(colour);
    return cell;
}

} // namespace tw::test
