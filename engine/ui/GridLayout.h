#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/ui/Alignment.h"

namespace tw {

// Places the active children of its object in a grid of equal cells, row by row from the
// upper-left, with a fixed number of columns (or as many as fit the width when the count is 0).
class GridLayout : public Component {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    int constraintCount = 0;
    // Where the block of cells sits across the width.
    HorizontalAlign childAlignment = HorizontalAlign::Left;

    // The height the rows take, padding included (for sizing a scrolling content rectangle).
    float PreferredHeight() const;
    void Apply();

private:
    int Columns() const;
    int ActiveChildCount() const;
};

} // namespace tw
