/*
 * Places active children in rows from the top left, filling each row before the next. Columns
 * decides the row length for both PreferredHeight and Apply, so the measured height and the
 * placement agree on it.
 */
#include "engine/ui/GridLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace tw {

int GridLayout::Columns() const
{
    if (constraintCount > 0) {
        return constraintCount;
    }
    auto* rt = RectTransform::Of(gameObject());
    float width = rt ? rt->rect().width - paddingLeft - paddingRight : 0;
    float step = cellSize.x + spacing.x;
    // The last column needs no spacing after it, hence the added spacing.x. With cells of 100,
    // spacing 20 and width 460, 480 / 120 gives 4 columns, where 460 / 120 would give 3. The
    // result is at least 1, as callers divide by it.
    return step > 0 ? std::max(1, static_cast<int>(std::floor((width + spacing.x) / step))) : 1;
}

int GridLayout::ActiveChildCount() const
{
    int n = 0;
    for (const auto& child : gameObject().children()) {
        n += child->activeSelf() ? 1 : 0;
    }
    return n;
}

float GridLayout::PreferredHeight() const
{
    int n = ActiveChildCount();
    int columns = Columns();
    // Rounds up: 7 children in 3 columns take 3 rows.
    int rows = (n + columns - 1) / columns;
    float body = rows > 0 ? static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y : 0;
    return paddingTop + body + paddingBottom;
}

void GridLayout::Apply()
{
    auto* rt = RectTransform::Of(gameObject());
    if (!rt) {
        return;
    }
    int columns = Columns();
    int n = ActiveChildCount();
    // A grid with fewer children than columns is aligned by the width it really fills. Two cells
    // of 100 with spacing 20 fill 220, so centred in 500 without padding they start at 140.
    int used = std::min(columns, n);
    float blockWidth = static_cast<float>(used) * cellSize.x + static_cast<float>(std::max(0, used - 1)) * spacing.x;
    float free = rt->rect().width - paddingLeft - paddingRight - blockWidth;
    float left = paddingLeft;
    if (childAlignment == HorizontalAlign::Center) {
        left += free * 0.5f;
    } else if (childAlignment == HorizontalAlign::Right) {
        left += free;
    }
    int index = 0;
    for (const auto& child : gameObject().children()) {
        auto* cell = RectTransform::Of(*child);
        if (!child->activeSelf() || !cell) {
            continue;
        }
        int row = index / columns, column = index % columns;
        ++index;
        // Both anchors sit in the parent's top left corner, so sizeDelta is the cell's full size
        // and y must be negated to go down.
        cell->SetAnchors({0, 1}, {0, 1});
        cell->SetSizeDelta(cellSize);
        Vec2 p = cell->pivot();
        // The anchored position places the pivot, so its offset within the cell is added.
        float x = left + static_cast<float>(column) * (cellSize.x + spacing.x) + p.x * cellSize.x;
        float y = paddingTop + static_cast<float>(row) * (cellSize.y + spacing.y) + (1 - p.y) * cellSize.y;
        cell->SetAnchoredPosition({x, -y});
    }
}

} // namespace tw
