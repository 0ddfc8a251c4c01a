/*
 * Stores a graph's per-subset points and integer lists. Rows and cells grow on demand through
 * setCell, cells that are missing read as pe::NullValue, and index -1 is kept for a request to
 * clear everything.
 */
#include "GraphCells.h"

namespace graphcells {

namespace {

constexpr QRgb Palette[] = {
    qRgb(0, 128, 0),    // green
    qRgb(0, 0, 255),    // blue
    qRgb(255, 0, 0),    // red
    qRgb(128, 0, 0),    // maroon
    qRgb(128, 0, 128),  // purple
    qRgb(0, 128, 128),  // teal
    qRgb(128, 128, 0),  // olive
    qRgb(255, 128, 0),  // orange
};
constexpr int PaletteSize = int(sizeof(Palette) / sizeof(Palette[0]));

}  // namespace

QRgb paletteColour(int subset)
{
    // A negative subset takes the first colour and the others wrap, so subset 9 gets Palette[1] (9
    // % 8).
    return Palette[(subset < 0 ? 0 : subset) % PaletteSize];
}

void setPoint(std::vector<std::vector<float>>& data, int subset, int point, float value)
{
    if (!validCell(subset))
        return;
    if (point == -1) {
        // Point -1 clears only when the value is 0; any other value with -1 is dropped, and
        // clearing a subset that was never allocated does nothing.
        if (value == 0.0f && subset < int(data.size()))
            data[size_t(subset)].clear();
        return;
    }
    if (!validCell(point))
        return;
    // Growing the outer vector adds empty rows for the skipped subsets. The point's row then fills
    // its gap with NullValue, so writing point 3 into an empty row leaves points 0 to 2 null.
    if (int(data.size()) <= subset)
        data.resize(size_t(subset) + 1);
    setCell(data[size_t(subset)], point, value, float(pe::NullValue));
}

float pointOr(const std::vector<std::vector<float>>& data, int subset, int point)
{
    if (subset < 0 || subset >= int(data.size()))
        return float(pe::NullValue);
    return cellOr(data[size_t(subset)], point, float(pe::NullValue));
}

void setListCell(std::vector<int>& cells, int index, int value, int fill)
{
    if (index == -1) {
        // As with points, -1 with any value other than 0 changes nothing.
        if (value == 0)
            cells.clear();
        return;
    }
    setCell(cells, index, value, fill);
}

}  // namespace graphcells
