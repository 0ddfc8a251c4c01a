#include "Kormavel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr int kLength = 102;
constexpr int kLimit = 101;
constexpr double kNull = 9999.0;
constexpr double kStale = -12345.0;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Inputs {
  std::string name;
  double alpha, beta, annualBias, cv, dailyDrift, limit;
  double bias() const { return annualBias + dailyDrift; }
};

std::ostream& operator<<(std::ostream& os, const Inputs& in) { return os << in.name; }

// The model evaluated independently of the library.
double phi(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }
double exceedance(double x, const Inputs& in, double bias) {
  return phi((1.0 - in.limit / (x * (1.0 + bias))) / in.cv);
}

// The three result arrays, pre-filled with a stale value and framed by guard
// cells that must never be written.
class Result {
 public:
  static constexpr int kGuard = 3;

  Result() {
    for (auto* a : {&x_, &c1_, &c2_}) a->fill(kStale);
  }
  void run(const Inputs& in, bool nullX = false, bool nullC1 = false, bool nullC2 = false) {
    fnKormavel(in.alpha, in.beta, in.annualBias, in.cv, in.dailyDrift, in.limit,
               nullX ? nullptr : x(), nullC1 ? nullptr : curve1(), nullC2 ? nullptr : curve2());
  }
  double* x() { return x_.data() + kGuard; }
  double* curve1() { return c1_.data() + kGuard; }
  double* curve2() { return c2_.data() + kGuard; }
  double lower() const { return c1_[kGuard + kLimit]; }
  double upper() const { return c2_[kGuard + kLimit]; }

  bool guardsIntact() const {
    for (const auto* a : {&x_, &c1_, &c2_})
      for (int i = 0; i < kGuard; ++i)
        if ((*a)[i] != kStale || (*a)[kGuard + kLength + i] != kStale) return false;
    return true;
  }

 private:
  std::array<double, kLength + 2 * kGuard> x_, c1_, c2_;
};

void expectNullResult(double* a) {
  for (int i = 0; i < kLength; ++i) ASSERT_EQ(a[i], kNull) << "element " << i;
}

std::string caseName(const ::testing::TestParamInfo<Inputs>& p) { return p.param.name; }

const Inputs kDefaults{"defaults", 0.05, 0.2, 0.1, 0.2, 0.1, 15.4};

// ---------------------------------------------------------------------------
// Designs with a result: the program's default, the corners of its input
// ranges, and cases beyond them that still have a finite gray zone.

class KormavelDesign : public ::testing::TestWithParam<Inputs> {
 protected:
  void SetUp() override {
    result.run(GetParam());
    ASSERT_TRUE(result.guardsIntact());
  }
  Result result;
};

TEST_P(KormavelDesign, LimitsAreWhereTheCurvesCrossTheErrorRates) {
  const Inputs& in = GetParam();
  // Lower limit: the high-bias curve reaches alpha; upper: the low-bias curve reaches 1 - beta.
  EXPECT_NEAR(exceedance(result.lower(), in, +in.bias()), in.alpha, 1e-12);
  EXPECT_NEAR(exceedance(result.upper(), in, -in.bias()), 1.0 - in.beta, 1e-12);
}

TEST_P(KormavelDesign, CurvesAreTheModelOnTheGrid) {
  const Inputs& in = GetParam();
  for (int i = 0; i < kLimit; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NEAR(result.curve1()[i], exceedance(result.x()[i], in, -in.bias()), 1e-13);
    ASSERT_NEAR(result.curve2()[i], exceedance(result.x()[i], in, +in.bias()), 1e-13);
  }
}

TEST_P(KormavelDesign, CurvesAreMonotoneProbabilities) {
  const Inputs& in = GetParam();
  for (double* c : {result.curve1(), result.curve2()}) {
    for (int i = 0; i < kLimit; ++i) {
      ASSERT_GE(c[i], 0.0) << i;
      ASSERT_LE(c[i], 1.0) << i;
      if (i > 0) {
        ASSERT_GE(c[i], c[i - 1]) << i;
      }
    }
  }
  // A positive total bias lifts the second curve above the first.
  if (in.bias() >= 0.0) {
    for (int i = 0; i < kLimit; ++i) ASSERT_GE(result.curve2()[i], result.curve1()[i]) << i;
  }
}

TEST_P(KormavelDesign, GridIsEvenAndBracketsBothLimits) {
  const double* x = result.x();
  const double step = (x[100] - x[0]) / 100.0;
  EXPECT_GT(x[0], 0.0);
  EXPECT_GT(step, 0.0);
  for (int i = 0; i < kLimit; ++i) ASSERT_NEAR(x[i], x[0] + i * step, 1e-12 * x[100]) << i;
  EXPECT_LT(x[0], std::min(result.lower(), result.upper()));
  EXPECT_GT(x[100], std::max(result.lower(), result.upper()));
  EXPECT_EQ(x[kLimit], kNull);
  // Both curves start out of sight of an exceedance.
  EXPECT_LE(std::max(result.curve1()[0], result.curve2()[0]), 0.01 + 1e-15);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, KormavelDesign,
    ::testing::Values(kDefaults,
                      Inputs{"lowCorner", 0.01, 0.01, 0.0, 0.01, 0.0, 5.0},
                      Inputs{"highCorner", 0.5, 0.5, 0.2, 0.3, 0.2, 500.0},
                      Inputs{"curveLevelsOff", 0.05, 0.2, 0.1, 0.5, 0.1, 15.4},
                      Inputs{"negativeBias", 0.05, 0.2, -0.1, 0.2, -0.05, 15.4},
                      Inputs{"limitsCrossOver", 0.6, 0.6, 0.0, 0.2, 0.0, 15.4},
                      Inputs{"tinyErrorRates", 1e-6, 1e-6, 0.05, 0.1, 0.0, 35.0}),
    caseName);

TEST(Kormavel, DefaultDesignKnownAnswer) {
  // Closed form with mpmath quantiles: 15.4 / (1.2 (1 - 0.2 z(0.05))) and
  // 15.4 / (0.8 (1 - 0.2 z(0.8))), 50 digits.
  Result r;
  r.run(kDefaults);
  EXPECT_NEAR(r.lower(), 9.6565959566674552803, 1e-13);
  EXPECT_NEAR(r.upper(), 23.146039696306648378, 1e-13);
  // The default grid shows the low curve rising all the way to 0.99.
  EXPECT_NEAR(r.curve1()[100], 0.99, 1e-12);
}

TEST(Kormavel, HugeLimitsScaleTheGridOrGiveTheNullResult) {
  // Only x / L enters the model, so a design at a huge limit is the default
  // design stretched by L / 15.4, as long as its grid fits in a double.
  Result base;
  base.run(kDefaults);
  for (double limit : {1e300, 1.5e306, 3e306, 1e307, 3e307, 5e307, 1e308,
                       std::numeric_limits<double>::max()}) {
    SCOPED_TRACE(limit);
    Inputs in = kDefaults;
    in.limit = limit;
    Result r;
    r.run(in);
    ASSERT_TRUE(r.guardsIntact());
    if (r.x()[0] == kNull) {
      expectNullResult(r.x());
      expectNullResult(r.curve1());
      expectNullResult(r.curve2());
      // Only limits whose grid would pass the largest double may lack a result.
      EXPECT_GT(limit, 5e307);
      continue;
    }
    const double scale = limit / kDefaults.limit;
    for (int i = 0; i < kLimit; ++i) {
      ASSERT_TRUE(std::isfinite(r.x()[i])) << i;
      ASSERT_NEAR(r.x()[i] / scale, base.x()[i], 1e-12 * base.x()[i]) << i;
      ASSERT_NEAR(r.curve1()[i], base.curve1()[i], 1e-12) << i;
      ASSERT_NEAR(r.curve2()[i], base.curve2()[i], 1e-12) << i;
    }
    EXPECT_NEAR(r.lower() / scale, base.lower(), 1e-12 * base.lower());
    EXPECT_NEAR(r.upper() / scale, base.upper(), 1e-12 * base.upper());
  }
}

TEST(Kormavel, NoBiasGivesCoincidingCurves) {
  for (const auto& [annual, drift] : {std::pair{0.0, 0.0}, {0.1, -0.1}, {-0.15, 0.15}}) {
    SCOPED_TRACE(annual);
    Result r;
    r.run({"noBias", 0.05, 0.2, annual, 0.2, drift, 15.4});
    for (int i = 0; i < kLimit; ++i) ASSERT_EQ(r.curve1()[i], r.curve2()[i]) << i;
    EXPECT_LT(r.lower(), r.upper());
  }
}

// ---------------------------------------------------------------------------
// Inputs without a result give the null value in every element.

class KormavelNullResult : public ::testing::TestWithParam<Inputs> {};

TEST_P(KormavelNullResult, WritesTheNullValueEverywhere) {
  Result r;
  r.run(GetParam());
  ASSERT_TRUE(r.guardsIntact());
  expectNullResult(r.x());
  expectNullResult(r.curve1());
  expectNullResult(r.curve2());
}

INSTANTIATE_TEST_SUITE_P(
    BadInputs, KormavelNullResult,
    ::testing::Values(
        Inputs{"alphaNaN", kNaN, 0.2, 0.1, 0.2, 0.1, 15.4},
        Inputs{"betaInf", 0.05, kInf, 0.1, 0.2, 0.1, 15.4},
        Inputs{"biasNaN", 0.05, 0.2, kNaN, 0.2, 0.1, 15.4},
        Inputs{"cvInf", 0.05, 0.2, 0.1, kInf, 0.1, 15.4},
        Inputs{"driftMinusInf", 0.05, 0.2, 0.1, 0.2, -kInf, 15.4},
        Inputs{"limitNaN", 0.05, 0.2, 0.1, 0.2, 0.1, kNaN},
        Inputs{"limitInf", 0.05, 0.2, 0.1, 0.2, 0.1, kInf},
        Inputs{"limitZero", 0.05, 0.2, 0.1, 0.2, 0.1, 0.0},
        Inputs{"limitNegative", 0.05, 0.2, 0.1, 0.2, 0.1, -15.4},
        Inputs{"cvZero", 0.05, 0.2, 0.1, 0.0, 0.1, 15.4},
        Inputs{"cvNegative", 0.05, 0.2, 0.1, -0.2, 0.1, 15.4},
        Inputs{"alphaZero", 0.0, 0.2, 0.1, 0.2, 0.1, 15.4},
        Inputs{"alphaOne", 1.0, 0.2, 0.1, 0.2, 0.1, 15.4},
        Inputs{"betaZero", 0.05, 0.0, 0.1, 0.2, 0.1, 15.4},
        Inputs{"betaOne", 0.05, 1.0, 0.1, 0.2, 0.1, 15.4},
        Inputs{"biasOne", 0.05, 0.2, 0.6, 0.2, 0.4, 15.4},       // 1 + d = 0 on curve 1
        Inputs{"biasAboveOne", 0.05, 0.2, 1.5, 0.2, 0.0, 15.4},
        Inputs{"biasMinusOne", 0.05, 0.2, -0.5, 0.2, -0.5, 15.4},  // 1 + d = 0 on curve 2
        Inputs{"biasSumOverflows", 0.05, 0.2, 1e308, 0.2, 1e308, 15.4},
        Inputs{"noUpperLimit", 0.05, 0.2, 0.1, 2.0, 0.1, 15.4},  // curve 1 stays below 1 - beta
        Inputs{"noLowerLimit", 0.9, 0.05, 0.1, 2.0, 0.1, 15.4},  // curve 2 stays below alpha
        Inputs{"gridOverflows", 0.05, 0.2, 0.1, 0.2, 0.1, 1e308},
        Inputs{"cvBelowPrecision", 0.05, 0.2, 0.1, 1e-300, 0.1, 15.4}),
    caseName);

TEST(Kormavel, NullPointerGivesTheNullValueInTheOtherArrays) {
  struct Case {
    bool nullX, nullC1, nullC2;
  };
  for (const Case c : {Case{true, false, false}, Case{false, true, false}, Case{false, false, true},
                       Case{true, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.nullX << c.nullC1 << c.nullC2);
    Result r;
    r.run(kDefaults, c.nullX, c.nullC1, c.nullC2);
    ASSERT_TRUE(r.guardsIntact());
    if (!c.nullX) expectNullResult(r.x());
    if (!c.nullC1) expectNullResult(r.curve1());
    if (!c.nullC2) expectNullResult(r.curve2());
  }
}

}  // namespace
