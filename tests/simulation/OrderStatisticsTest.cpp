/*
 * Checks the selection helpers against std::sort. OrderStatistic must return the value a full
 * ascending sort puts at each position, both with ties and with NaN present. SortAscending must
 * move every NaN behind the numbers. PercentilePosition must give the floor of the double product
 * n * p.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "OrderStatistics.h"

using namespace simvela;

namespace {

TEST(OrderStatistic, MatchesAFullSortAtEveryPosition)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(-5.0, 5.0);
    std::uniform_int_distribution<int> coarse(0, 6);  // many ties
    for (const int n : {1, 2, 3, 16, 17, 33, 44, 365}) {
        for (const bool ties : {false, true}) {
            std::vector<double> data(n);
            for (double& x : data)
                x = ties ? coarse(random) : value(random);
            std::vector<double> sorted = data;
            std::sort(sorted.begin(), sorted.end());
            for (int pos = 0; pos < n; ++pos) {
                // Each call gets a fresh copy, because OrderStatistic takes a writable pointer and
                // every position must start from the same unsorted data.
                std::vector<double> work = data;
                ASSERT_EQ(OrderStatistic(work.data(), n, pos), sorted[pos])
                    << "n " << n << " pos " << pos;
            }
        }
    }
}

TEST(OrderStatistic, PutsNanLastAndStaysInsideItsData)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> data = {3.0, nan, -1.0, 2.0, nan, 0.5};
    // This gives 406 values, 136 of them NaN (the two above plus every third i from 0 to 399). So
    // 270 numbers come first: positions 0 to 200 fall among them, and 386 and 405 fall in the NaN
    // tail.
    for (int i = 0; i < 400; ++i)
        data.push_back(i % 3 == 0 ? nan : std::sin(i));
    std::vector<double> sorted = data;
    SortAscending(sorted.data(), static_cast<int32_t>(sorted.size()));
    // x != x holds only for NaN, so this finds where the NaN tail begins.
    const auto firstNan =
        std::find_if(sorted.begin(), sorted.end(), [](double x) { return x != x; });
    ASSERT_TRUE(std::is_sorted(sorted.begin(), firstNan));
    ASSERT_TRUE(std::all_of(firstNan, sorted.end(), [](double x) { return x != x; }));
    const int n = static_cast<int>(data.size());
    for (const int pos : {0, 5, 100, 200, n - 20, n - 1}) {
        std::vector<double> work = data;
        const double got = OrderStatistic(work.data(), n, pos);
        if (std::isnan(sorted[pos]))
            EXPECT_TRUE(std::isnan(got)) << pos;
        else
            EXPECT_EQ(got, sorted[pos]) << pos;
    }
}

TEST(PercentilePosition, FloorOfTheRoundedProduct)
{
    struct Case {
        int32_t n;
        double p;
        int32_t expected;
    };
    // 365 * 0.98 = 357.7 floors to 357. 365 times the double just below 1 rounds to the double
    // just below 365, so it floors to 364, not 365.
    const Case cases[] = {{365, 0.98, 357},
                          {365, 0.75, 273},
                          {365, 0.0, 0},
                          {44, 0.98, 43},
                          {60, 0.98, 58},
                          {16, 0.5, 8},
                          {365, std::nextafter(1.0, 0.0), 364},
                          {1, 0.99, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(PercentilePosition(c.n, c.p), c.expected) << c.n << " " << c.p;
}

}  // namespace
