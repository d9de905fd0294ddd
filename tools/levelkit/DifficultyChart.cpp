/*
 * Draws a bar chart into a pixel buffer, with one bar per level for the first list of rates and a
 * mark across each bar for the second. Row 0 is the bottom of the picture, so bars grow with y.
 * Later strokes cover earlier ones: quarter lines, bars with their ticks, marks, and the axis
 * last.
 */
#include "tools/levelkit/DifficultyChart.h"

#include <algorithm>
#include <cmath>

namespace tw::levels {
namespace {

constexpr int kBarWidth = 4;
constexpr int kPlotHeight = 200;
constexpr int kMargin = 8;

using Rgba = std::array<std::uint8_t, 4>;
constexpr Rgba kBackground{250, 250, 250, 255};
constexpr Rgba kQuarterLine{215, 215, 215, 255};
constexpr Rgba kAxis{90, 90, 90, 255};
constexpr Rgba kEveryTenth{0, 72, 140, 255};
constexpr Rgba kEveryFifth{40, 130, 200, 255};
constexpr Rgba kOther{140, 195, 235, 255};
constexpr Rgba kCareless{225, 110, 0, 255};

} // namespace

Pixels DrawDifficultyChart(const std::vector<double>& stuckRates, const std::vector<double>& carelessRates)
{
    Pixels chart;
    // 100 levels give 100 x 4 + 16 = 416 pixels across; the height is always 216.
    chart.width = static_cast<int>(stuckRates.size()) * kBarWidth + 2 * kMargin;
    chart.height = kPlotHeight + 2 * kMargin;
    chart.rgba.assign(static_cast<std::size_t>(chart.width) * chart.height, kBackground);
    // Pixels are stored row by row, and those outside the picture are dropped, so callers need not
    // check the edges.
    auto set = [&](int x, int y, const Rgba& colour) {
        if (x >= 0 && y >= 0 && x < chart.width && y < chart.height) {
            chart.rgba[static_cast<std::size_t>(y) * chart.width + x] = colour;
        }
    };
    for (int quarter = 1; quarter <= 4; ++quarter) {
        for (int x = kMargin; x < chart.width - kMargin; ++x) {
            set(x, kMargin + quarter * kPlotHeight / 4, kQuarterLine);
        }
    }
    for (std::size_t i = 0; i < stuckRates.size(); ++i) {
        const int level = static_cast<int>(i) + 1;
        // Tenths are tested first, because every multiple of ten is also a multiple of five.
        const Rgba& colour = level % 10 == 0 ? kEveryTenth : level % 5 == 0 ? kEveryFifth : kOther;
        // A rate of 0.25 makes a bar 50 pixels high; rates outside 0 to 1 are clamped to the plot.
        const int top = static_cast<int>(std::lround(std::clamp(stuckRates[i], 0.0, 1.0) * kPlotHeight));
        // The last column of each bar's slot stays free as a gap.
        for (int x = 0; x < kBarWidth - 1; ++x) {
            for (int y = 0; y < top; ++y) {
                set(kMargin + static_cast<int>(i) * kBarWidth + x, kMargin + y, colour);
            }
        }
        if (level % 10 == 0) {
            set(kMargin + static_cast<int>(i) * kBarWidth + 1, kMargin - 3, kAxis); // a tick under each tenth
            set(kMargin + static_cast<int>(i) * kBarWidth + 1, kMargin - 4, kAxis);
        }
    }
    // A mark needs a bar, so surplus entries in either list get none.
    for (std::size_t i = 0; i < carelessRates.size() && i < stuckRates.size(); ++i) {
        const int at = static_cast<int>(std::lround(std::clamp(carelessRates[i], 0.0, 1.0) * kPlotHeight));
        // Starts one pixel early and covers the gap behind the bar, so each mark is five pixels
        // wide and sticks out on both sides.
        for (int x = -1; x < kBarWidth; ++x) {
            set(kMargin + static_cast<int>(i) * kBarWidth + x, kMargin + at, kCareless);
            set(kMargin + static_cast<int>(i) * kBarWidth + x, kMargin + at - 1, kCareless);
        }
    }
    // Drawn last, so it covers the lower pixel row of a mark whose rate is 0.
    for (int x = kMargin; x < chart.width - kMargin; ++x) {
        set(x, kMargin - 1, kAxis);
    }
    return chart;
}

} // namespace tw::levels
