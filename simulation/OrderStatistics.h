#pragma once
// Ascending order of doubles for percentiles and quantiles. Only single order
// statistics are ever needed, so they are selected rather than fully sorted.

#include <cstdint>

namespace simvela {

// The usual less-than, with every NaN placed after all numbers. For data
// without NaN it is exactly `a < b`; with NaN it stays a strict weak order, so
// the standard algorithms never run past their ranges.
inline bool AscendingLess(double a, double b)
{
    return a < b || (b != b && a == a);
}

// The element at position `pos` (0-based) of the ascending order of v[0..n-1],
// for 0 <= pos < n; v may be reordered.
double OrderStatistic(double* v, int32_t n, int32_t pos);

// Sorts v[0..n-1] ascending by AscendingLess.
void SortAscending(double* v, int32_t n);

// floor(n * p) with the product rounded to a double first, kept below n so a
// percentile never leaves the data.
int32_t PercentilePosition(int32_t n, double p);

}  // namespace simvela
