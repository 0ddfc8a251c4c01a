#pragma once
// How the graph operations write and read the cells of a GraphState: cells
// grow on demand, an index out of reach is ignored, and a cell never written
// reads as its default.

#include "GraphState.h"

#include <QRgb>
#include <vector>

namespace graphcells {

// Cells at or beyond this index are ignored rather than allocated: no graph of
// the programs comes near it, and a stray index must not exhaust memory.
constexpr int MaxCells = 100000;

inline bool validCell(int index)
{
    return index >= 0 && index < MaxCells;
}

// The colour of a subset whose colour cell was never set.
QRgb paletteColour(int subset);

// Writes one cell, growing the vector with fill(i) for the cells in between.
template <class T, class Fill>
void setCell(std::vector<T>& cells, int index, T value, Fill fill)
{
    if (!validCell(index))
        return;
    while (int(cells.size()) <= index)
        cells.push_back(fill(int(cells.size())));
    cells[size_t(index)] = value;
}

template <class T>
void setCell(std::vector<T>& cells, int index, T value, T fill)
{
    setCell(cells, index, value, [&](int) { return fill; });
}

template <class T>
T cellOr(const std::vector<T>& cells, int index, T fallback)
{
    return index >= 0 && index < int(cells.size()) ? cells[size_t(index)] : fallback;
}

// One point of a subset; point -1 with 0 clears the subset's points.
void setPoint(std::vector<std::vector<float>>& data, int subset, int point, float value);
// A point never written is NullValue.
float pointOr(const std::vector<std::vector<float>>& data, int subset, int point);
// Cell -1 with 0 empties a list.
void setListCell(std::vector<int>& cells, int index, int value, int fill);

}  // namespace graphcells
