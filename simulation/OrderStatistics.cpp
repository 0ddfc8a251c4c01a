#include "OrderStatistics.h"

#include <algorithm>
#include <cmath>

namespace simvela {

namespace {

// Up to this rank from either end, one pass keeping the k extreme values beats
// a selection: daily percentiles of 0.98 sit 8 places below the top of a year.
constexpr int32_t SmallRank = 16;

// The value that `before` ranks k-th from the end of v[0..n-1] (1 <= k <= n),
// in one pass that keeps the k values ranked last so far.
template <class Before>
double KthFromEnd(const double* v, int32_t n, int32_t k, Before before)
{
    double last[SmallRank];  // ordered by `before`
    for (int32_t i = 0; i < k; ++i) {
        int32_t j = i;
        while (j > 0 && before(v[i], last[j - 1])) {
            last[j] = last[j - 1];
            --j;
        }
        last[j] = v[i];
    }
    for (int32_t i = k; i < n; ++i) {
        const double x = v[i];
        if (Before::surelyNotAfter(x, last[0]) || !before(last[0], x))
            continue;
        int32_t j = 1;
        while (j < k && before(last[j], x)) {
            last[j - 1] = last[j];
            ++j;
        }
        last[j - 1] = x;
    }
    return last[0];
}

// surelyNotAfter(x, y) is a cheap test that x does not rank after y; it settles
// almost every element of a pass, leaving the NaN-aware comparison for the rest.
struct Ascending {
    bool operator()(double a, double b) const { return AscendingLess(a, b); }
    static bool surelyNotAfter(double x, double y) { return x <= y; }
};
struct Descending {
    bool operator()(double a, double b) const { return AscendingLess(b, a); }
    static bool surelyNotAfter(double x, double y) { return x >= y; }
};

}  // namespace

double OrderStatistic(double* v, int32_t n, int32_t pos)
{
    if (n - pos <= SmallRank)
        return KthFromEnd(v, n, n - pos, Ascending());
    if (pos < SmallRank)
        return KthFromEnd(v, n, pos + 1, Descending());
    std::nth_element(v, v + pos, v + n, Ascending());
    return v[pos];
}

void SortAscending(double* v, int32_t n)
{
    std::sort(v, v + n, Ascending());
}

int32_t PercentilePosition(int32_t n, double p)
{
    const double pos = std::floor(n * p);
    if (!(pos > 0.0))
        return 0;
    return pos < n - 1 ? static_cast<int32_t>(pos) : n - 1;
}

}  // namespace simvela
