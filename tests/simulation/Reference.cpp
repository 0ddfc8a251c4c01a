/*
 * A plain reimplementation of the simulation, which the library must match bit for bit, drawing
 * from simvela's shared generator in a fixed order. Simvela runs 5000 replicates. Each replicate
 * simulates three series of 365 true daily values and normalizes them by the mean of their three
 * annual means. SampleAndMeasure then samples them and measures them with low and high bias. The
 * measured annual means and daily percentiles, as ratios to the truth, become exceedance curves on
 * a 101-point grid per statistic, with gray zone limits from GrayZoneLimits. LibrarySimvela runs
 * fnSimvela on the same Design for comparison.
 */
#include "Reference.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "PowerCurves.h"
#include "RandomStreams.h"
#include "Simvela.h"

namespace reference {

PeriodStatistics SimulateTruePeriod(double autocorrelation, int32_t levelIndex, double populationCV,
                                    double seasonalityRatio, DailyTable& trueDailyValues,
                                    double dailyPercentile)
{
    // With levelIndex 10 the level is mu = 15. sigma and kappa make exp(x) * kappa a lognormal
    // factor with mean 1 and coefficient of variation populationCV.
    const double mu = 0.5 * levelIndex + 10.0;
    const double sigma = std::sqrt(std::log(populationCV * populationCV + 1.0));
    const double kappa = std::exp(sigma * sigma * (-1.0) * 0.5);
    // The seasonal level runs from mu - a to mu + a, whose ratio is exactly seasonalityRatio. For
    // example, 5.3 with mu 15 gives a = 10.24.
    const double a = (seasonalityRatio - 1.0) * mu / (seasonalityRatio + 1.0);
    // s = sqrt(1 - rho^2) keeps each AR(1) series at variance sigma^2 on every day, because day 0
    // starts from z itself.
    const double s = std::sqrt(1.0 - autocorrelation * autocorrelation);
    std::array<double, 3> x{};
    std::array<double, 3> sums{};
    for (int d = 0; d < 365; ++d) {
        // Three deviates are drawn per day, in year order, before any is used. The bit-for-bit
        // test needs the library to draw in this same order.
        const double z0 = sigma * simvela::NormalRandom();
        const double z1 = sigma * simvela::NormalRandom();
        const double z2 = sigma * simvela::NormalRandom();
        const std::array<double, 3> z = {z0, z1, z2};
        // The sine completes one full period over the 365 days.
        const double level = mu + a * std::sin((2.0 * d) * 3.141592654 * 0.0027397260273972603);
        for (int k = 0; k < 3; ++k) {
            x[k] = d == 0 ? z[k] : autocorrelation * x[k] + s * z[k];
            trueDailyValues[d][k] = level * std::exp(x[k]) * kappa;
            sums[k] += trueDailyValues[d][k];
        }
    }
    PeriodStatistics out{};
    // The percentile position is floor(365 * p), so 0.98 gives 357, the 358th smallest value.
    const int ip = static_cast<int>(std::floor(365.0 * dailyPercentile));
    for (int k = 0; k < 3; ++k) {
        out.annualMeans[k] = sums[k] * 0.0027397260273972603;
        std::vector<double> column;
        for (int d = 0; d < 365; ++d)
            column.push_back(trueDailyValues[d][k]);
        std::sort(column.begin(), column.end());
        out.truePercentiles[k] = column[ip];
    }
    out.truePercentiles[3] =
        (out.truePercentiles[2] + out.truePercentiles[1] + out.truePercentiles[0]) *
        0.3333333333333333;
    return out;
}

Measured SampleAndMeasure(double measurementCV, double bias, double completeness,
                          int32_t samplingInterval, const DailyTable& normalizedDailyValues,
                          double dailyPercentile)
{
    const int m = samplingInterval;
    std::array<std::vector<int>, 3> slots;
    for (int k = 0; k < 3; ++k) {
        for (int q = 0; q < 4; ++q) {
            // Quarter q runs from a to b, both rounded down to multiples of m. With m = 6 the
            // quarters start at 0, 90, 180 and 270 and end at 90, 180, 270 and 360.
            const int a = m * (365 * q / (4 * m));
            const int b = m * (365 * (q + 1) / (4 * m));
            // With m = 6 and completeness 0.75 this is ceil(85 / 6 * 0.75) = ceil(10.625) = 11, so
            // 44 samples a year. With m = 1 and completeness 1 the quarters take 91, 91, 91 and 92
            // days. A quarter with no samples is skipped, as with m = 365 for every quarter but
            // the last, which then holds one sample.
            const int n = static_cast<int>(std::ceil(((b - m - a + 1) / double(m)) * completeness));
            if (n <= 0)
                continue;
            std::vector<double> w;
            for (int u = 0; u < n; ++u)
                w.push_back(u);
            // All n shuffled indices are used, so the slots are always a, a + m, and so on up to n
            // of them; only their order depends on the draws. The shuffle draws from the shared
            // stream.
            simvela::RandomShuffle(w.data(), n);
            for (int u = 0; u < n; ++u)
                slots[k].push_back(a + m * static_cast<int>(w[u]));
        }
    }
    Measured out{};
    std::array<std::array<std::vector<double>, 3>, 2> values;  // [low, high][year]
    for (int i = 0; i < 365; ++i) {
        // One measurement factor is drawn per index i and shared by the three years. It is drawn
        // even where a year has no slot left, so 365 deviates are always used.
        const double f = 1.0 + measurementCV * simvela::NormalRandom();
        for (int k = 0; k < 3; ++k) {
            if (i < static_cast<int>(slots[k].size())) {
                const double x = normalizedDailyValues[slots[k][i]][k];
                values[0][k].push_back((1.0 - bias) * x * f);
                values[1][k].push_back((1.0 + bias) * x * f);
                out.lowBiasMeans[k] += values[0][k].back();
                out.highBiasMeans[k] += values[1][k].back();
            } else {
                // Positions beyond a year's samples get the placeholder 99999999. It sorts after
                // any measured value below it, so position floor(n * p) < n picks a measured
                // value.
                values[0][k].push_back(99999999.0);
                values[1][k].push_back(99999999.0);
            }
        }
    }
    auto weighted = [&](std::array<double, 4>& v) {
        const auto& n = out.sampleCounts;
        // Writes the sample-count weighted mean of the three years into element 3. It reads
        // sampleCounts, so it may only run after the loop below has set them.
        v[3] = (n[0] * v[0] + n[1] * v[1] + n[2] * v[2]) / (n[0] + n[1] + n[2]);
    };
    for (int k = 0; k < 3; ++k) {
        const int n = static_cast<int>(slots[k].size());
        out.sampleCounts[k] = n;
        out.lowBiasMeans[k] /= n;
        out.highBiasMeans[k] /= n;
        // With 44 samples and p = 0.98 the position is floor(43.12) = 43, the largest sample.
        const int pos = static_cast<int>(std::floor(n * dailyPercentile));
        for (auto& v : values) {
            std::sort(v[k].begin(), v[k].end());
        }
        out.lowBiasPercentiles[k] = values[0][k][pos];
        out.highBiasPercentiles[k] = values[1][k][pos];
    }
    weighted(out.lowBiasMeans);
    weighted(out.highBiasMeans);
    weighted(out.lowBiasPercentiles);
    weighted(out.highBiasPercentiles);
    return out;
}

Curves Simvela(const Design& in)
{
    std::vector<simvela::BiasPair> annual(5000);
    std::vector<simvela::BiasPair> daily(5000);
    DailyTable table;
    DailyTable normalized;
    for (int r = 0; r < 5000; ++r) {
        const PeriodStatistics period =
            SimulateTruePeriod(in.autocorrelation, 10, in.populationCV, in.seasonalityRatio, table,
                               in.dailyPercentile);
        const double mean =
            (period.annualMeans[2] + period.annualMeans[1] + period.annualMeans[0]) *
            0.3333333333333333;
        // Dividing by the mean of the three annual means makes the true annual level 1, so the
        // measured means come out as ratios to the truth.
        for (int d = 0; d < 365; ++d) {
            for (int k = 0; k < 3; ++k)
                normalized[d][k] = table[d][k] / mean;
        }
        const Measured m = SampleAndMeasure(in.measurementCV, in.bias, in.completeness,
                                            in.samplingInterval, normalized, in.dailyPercentile);
        annual[r] = {m.lowBiasMeans[3], m.highBiasMeans[3]};
        const double trueDaily = period.truePercentiles[3] / mean;
        // The daily ratio divides the measured percentile by the true one, both on the normalized
        // scale.
        daily[r] = {m.lowBiasPercentiles[3] / trueDaily, m.highBiasPercentiles[3] / trueDaily};
    }
    Curves out;
    struct Statistic {
        const std::vector<simvela::BiasPair>& pairs;
        double standard;
        double offset;
        int first;
    };
    // Annual counts compare against the standard plus 0.05 and fill arrays 0 to 3. Daily counts
    // compare against the standard plus 0.5 and fill arrays 4 to 7.
    const Statistic statistics[] = {{annual, in.annualStandard, 0.05, 0},
                                    {daily, in.dailyStandard, 0.5, 4}};
    for (const Statistic& s : statistics) {
        std::vector<double> low;
        std::vector<double> high;
        for (const auto& p : s.pairs) {
            low.push_back(p.low);
            high.push_back(p.high);
        }
        std::sort(low.begin(), low.end());
        std::sort(high.begin(), high.end());
        // The grid runs in 100 equal steps. It starts at the standard divided by the 4996th
        // smallest high ratio, rounded down, and ends at the offset standard divided by the 26th
        // smallest low ratio, rounded up.
        const double start = std::floor(s.standard / high[4995]);
        const double end = std::ceil((s.standard + s.offset) / low[25]);
        const double step = (end - start) * 0.01;
        std::vector<simvela::BiasPair> curve(101);
        for (int j = 0; j <= 100; ++j) {
            const double x = j * step + start;
            int lowCount = 0;
            int highCount = 0;
            // A linear scan over the unsorted pairs, counting strictly greater products only.
            for (const auto& p : s.pairs) {
                lowCount += x * p.low > s.standard + s.offset;
                highCount += x * p.high > s.standard + s.offset;
            }
            curve[j] = {lowCount / 5000.0, highCount / 5000.0};
            out[s.first][j] = curve[j].low;
            out[s.first + 1][j] = x;
            out[s.first + 2][j] = curve[j].high;
            out[s.first + 3][j] = x;
        }
        double limits[2];
        simvela::GrayZoneLimits(limits, curve.data(), 101, in.typeIError, in.typeIIError, start,
                                step);
        // Element 101 of each probability array gets 9999; element 101 of each grid array gets a
        // gray zone limit.
        out[s.first][101] = 9999.0;
        out[s.first + 1][101] = limits[0];
        out[s.first + 2][101] = 9999.0;
        out[s.first + 3][101] = limits[1];
    }
    return out;
}

Curves LibrarySimvela(const Design& in)
{
    Curves out;
    for (auto& array : out)
        array.fill(-7.0);  // shows any element the call leaves unwritten
    fnSimvela(in.typeIError, in.typeIIError, in.samplingInterval, in.completeness, in.populationCV,
              in.autocorrelation, in.seasonalityRatio, in.bias, in.measurementCV, in.annualStandard,
              in.dailyStandard, in.dailyPercentile, out[0].data(), out[1].data(), out[2].data(),
              out[3].data(), out[4].data(), out[5].data(), out[6].data(), out[7].data());
    return out;
}

Design DefaultDesign()
{
    return {0.05, 0.05, 6, 0.75, 0.8, 0.0, 5.3, 0.1, 0.1, 15.0, 65.0, 0.98};
}

Design HeaviestDesign()
{
    // Interval 1 with completeness 1 samples all 365 days of each year.
    return {0.05, 0.05, 1, 1.0, 1.5, 0.95, 5.3, 0.1, 0.1, 15.0, 65.0, 0.98};
}

}  // namespace reference
