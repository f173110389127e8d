// Filters given by their coefficients alone, of every order a coefficient file or device data
// holds, brought into the second-order sections a chip takes: their response is the filter's,
// evaluated here term by term from the coefficients as written; each section's a0 is 1, its
// poles inside the unit circle and its numerator below what a word holds where it can be.
// What gives no such sections is refused with why. And the roots the factoring starts from.
#include "filters/FilterDesignCheck.h"
#include "filters/SectionFactoring.h"
#include "numerics/engine/PolynomialRoots.h"
#include "tests/support/CookbookSections.h"
#include "tests/support/StableDenominator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace
{
using Complex = std::complex<double>;
using Row = std::vector<double>;

constexpr double kPi = std::numbers::pi;

using CFilter = CTestFilter;

Complex ResponseOf(const Row& b, const Row& a, double w)
{
    return ResponseAtOmega(b, a, w);
}

struct CFactorCase
{
    const char* name;
    CFilter filter;
    std::size_t nSections;
};

std::vector<CFactorCase> FactorCases()
{
    const CFilter hp40 = ButterworthHighPass4(40.0, 48000.0);
    const CFilter sixth = Cascade({LowPass(12000.0, 0.7, 48000.0), Peak(250.0, 2.0, -6.0, 48000.0),
                                   Peak(3000.0, 0.9, 4.0, 48000.0)});
    const CFilter fifth = Cascade(
        {Peak(400.0, 1.5, 5.0, 48000.0), FirstOrder(-0.4, 0.93), LowPass(9000.0, 0.6, 48000.0)});
    CFilter twelfth{{1.0}, {1.0}};
    for (int k = 0; k < 6; ++k)
        twelfth = Cascade(
            {twelfth, Peak(60.0 * std::pow(2.6, k), 1.0 + 0.5 * k, k % 2 ? 5.0 : -4.0, 48000.0)});
    CFilter delayed = Cascade({Peak(1000.0, 1.0, 3.0, 48000.0), Peak(80.0, 3.0, -5.0, 48000.0)});
    delayed.b.insert(delayed.b.begin(), {0.0, 0.0});
    delayed.a.insert(delayed.a.end(), {0.0, 0.0});
    const CFilter peak = Peak(1000.0, 1.0, 6.0, 48000.0);
    return {
        {"a biquad as the program writes it", Normalized(peak), 1},
        {"a biquad whose a0 is 2.5", Scaled(Normalized(peak), 2.5), 1},
        {"a first-order section in rows of two", FirstOrder(-0.2, 0.6), 1},
        {"a biquad in rows of five", {{0.9, -0.5, 0.2, 0.0, 0.0}, {1.0, -0.4, 0.3, 0.0, 0.0}}, 1},
        {"a 4th-order high pass at 40 Hz, 48 kHz (rows of 5)", hp40, 2},
        {"a 4th-order high pass at 20 Hz, 192 kHz", ButterworthHighPass4(20.0, 192000.0), 2},
        {"a 6th-order high pass at 40 Hz, 48 kHz, its poles in a cluster",
         ButterworthHighPass6(40.0, 48000.0), 3},
        {"the same high pass, a0 of 0.5", Scaled(Normalized(hp40), 0.5), 2},
        {"the higher-order rows another program writes",
         {{0.9, -3.6, 5.4, -3.6, 0.9}, {1.0, -3.4, 4.33, -2.448, 0.5184}},
         2},
        {"a 6th order of a low pass and two peaks (rows of 7)", sixth, 3},
        {"a 5th order with a first-order section in it", fifth, 3},
        {"a 12th order of six peaks", twelfth, 6},
        {"a delay of two samples before a 4th order", delayed, 3},
        {"a 4th-order FIR", {{0.2, 0.3, 0.4, 0.3, 0.2}, {1.0, 0.0, 0.0, 0.0, 0.0}}, 2},
        {"a numerator of zeros", {{0.0, 0.0, 0.0, 0.0, 0.0}, hp40.a}, 2},
        {"a broadband gain of 10 on a 4th order", {Scaled(hp40, 10.0).b, hp40.a}, 2},
    };
}

// How far, relatively, the filter's response at w moves when each coefficient moves by 64 units
// of its rounding: of its own magnitude, or (bNormwise) of its row's largest.
double RoundingPrecision(const CFilter& filter, double w, bool bNormwise)
{
    double relative = 0.0;
    for (const Row* row : {&filter.b, &filter.a})
    {
        double largest = 0.0, moved = 0.0;
        for (const double c : *row)
            largest = std::max(largest, std::fabs(c));
        for (std::size_t k = row == &filter.a ? 1 : 0; k < row->size(); ++k)
            moved += 64.0 * DBL_EPSILON * (bNormwise ? largest : std::fabs((*row)[k]));
        relative += moved / double(std::abs(SumOnTheCircle(*row, w)));
    }
    return relative;
}

// The sections' response is the filter's, within the precision of the coefficients as written
// (RoundingPrecision): where the filter is steep, a rounding of its coefficients moves its
// response more than any factoring does. Each section's a0 is 1, its poles inside the unit
// circle, its numerator below what a word holds.
void ExpectSectionsOfTheFilter(const CFilter& filter, const CFactoredSection& factored,
                               bool bNormwise = false, int nPoints = 4001)
{
    double worst = 0.0, at = 0.0;
    for (int k = 0; k < nPoints; ++k)
    {
        const double w = kPi * (k + 0.37) / nPoints;
        const Complex h = ResponseOf(filter.b, filter.a, w);
        Complex product = 1.0;
        for (const CSecondOrderSection& s : factored.sections)
            product *= ResponseOf({s.b.begin(), s.b.end()}, {s.a.begin(), s.a.end()}, w);
        if (product == h)
            continue;
        const double precision = RoundingPrecision(filter, w, bNormwise);
        const double within =
            std::abs(product - h) / (1e-12 + precision * std::abs(h) + 1e-12 * std::abs(product));
        if (!(within <= worst))
            worst = within, at = w * 48000.0 / (2.0 * kPi);
    }
    EXPECT_LE(worst, 1.0) << "at " << at << " Hz of 48 kHz";
    for (const CSecondOrderSection& s : factored.sections)
    {
        EXPECT_EQ(s.a[0], 1.0);
        EXPECT_LT(std::fabs(s.a[2]), 1.0);
        EXPECT_LT(std::fabs(s.a[1]), 1.0 + s.a[2]);
        for (const double x : s.b)
            EXPECT_LT(std::fabs(x), kSectionCoefficientLimit);
    }
}

TEST(SectionFactoring, SectionsGiveTheResponseOfTheFilterAsWritten)
{
    for (const CFactorCase& c : FactorCases())
    {
        SCOPED_TRACE(c.name);
        const CFactoredSection factored = FactorSection(c.filter.b, c.filter.a);
        ASSERT_EQ(factored.problem, "");
        ASSERT_EQ(factored.sections.size(), c.nSections);
        ExpectSectionsOfTheFilter(c.filter, factored);
    }
}

// Butterworth high and low passes of every order from 1 to 12, at corners from 20 Hz to 10 kHz
// and rates of 44.1 to 96 kHz, multiplied out as another program writes them: their numerators
// hold a root of the order's multiplicity at z = 1 or -1, a cluster that the roots found must
// resolve. Each one whose coefficients as written make a stable filter (the step-down of its
// denominator, in quadruple precision, finds no root of it on or outside the unit circle) gives the
// sections of its response, within a rounding of its coefficients of the size of its row's
// largest (the multiple root is found as any root finder finds it, spread by the rounding's
// order-th root); each one that does not (at a low corner, a high order's coefficients rounded
// to doubles move poles outside) is refused. Those whose denominator sums exactly to 0 at z = 1
// or -1, a pole on the circle that the step-down's rounding may not tell, are refused too.
// A 3rd-order high pass at 1 kHz, 96 kHz, and an 11th-order one at 48 kHz were refused as
// filters whose roots were not found closely enough. Beside the table, filters whose poles lie
// within the rounding of their coefficients from the unit circle, on either side of it: a 6th
// order at 85 Hz, 192 kHz, and a 9th at 313 Hz, 88.2 kHz, were refused as unstable where the
// roots were refined with a derivative valued in doubles.
TEST(SectionFactoring, ButterworthFiltersOfEveryOrderFactorWhereTheyAreStableAsWritten)
{
    // Whether the sum of the values is exactly 0: each value added to an expansion of doubles
    // that holds the sum exactly (the error of each addition kept as a term of its own).
    const auto sumsToZero = [](const Row& values)
    {
        Row terms;
        for (double x : values)
        {
            Row next;
            for (const double t : terms)
            {
                const double sum = x + t, v = sum - x;
                if (const double error = (x - (sum - v)) + (t - v); error != 0.0)
                    next.push_back(error);
                x = sum;
            }
            next.push_back(x);
            terms = next;
        }
        return std::all_of(terms.begin(), terms.end(), [](double t) { return t == 0.0; });
    };
    const auto onTheCircleAtOneOrMinusOne = [&](const Row& a)
    {
        Row alternating = a;
        for (std::size_t k = 1; k < a.size(); k += 2)
            alternating[k] = -a[k];
        return sumsToZero(a) || sumsToZero(alternating);
    };
    int nStable = 0, nUnstable = 0;
    const auto check = [&](int order, double fc, double fs, bool bHighPass, double a0)
    {
        SCOPED_TRACE(std::string(bHighPass ? "high" : "low") + " pass of order " +
                     std::to_string(order) + " at " + std::to_string(fc) + " Hz, " +
                     std::to_string(fs) + " Hz, a0 " + std::to_string(a0));
        const CFilter filter = Scaled(Butterworth(order, fc, fs, bHighPass), a0);
        const CFactoredSection factored = FactorSection(filter.b, filter.a);
        if (onTheCircleAtOneOrMinusOne(filter.a) || !(LargestReflection(filter.a) < 1.0))
        {
            ++nUnstable;
            EXPECT_NE(factored.problem, "");
            return;
        }
        ++nStable;
        EXPECT_EQ(factored.problem, "");
        if (!factored.problem.empty())
            return;
        EXPECT_EQ(factored.sections.size(), std::size_t(order + 1) / 2);
        ExpectSectionsOfTheFilter(filter, factored, true, 501);
    };
    for (int order = 1; order <= 12; ++order)
        for (const double fs : {44100.0, 48000.0, 96000.0, 176400.0})
            for (const double fc : {20.0, 100.0, 380.0, 660.0, 1000.0, 1400.0, 10000.0})
                for (const bool bHighPass : {true, false})
                    for (const double a0 : {1.0, -3.0})
                        check(order, fc, fs, bHighPass, a0);
    // Both kinds are tried.
    EXPECT_GT(nStable, 200);
    EXPECT_GT(nUnstable, 20);
    const struct
    {
        int order;
        double fc, fs, a0;
    } nearTheCircle[] = {
        {5, 22.0, 176400.0, 1.0},  {5, 24.0, 192000.0, -3.0}, {5, 27.0, 192000.0, 1.0},
        {6, 57.0, 176400.0, -3.0}, {6, 85.0, 192000.0, 1.0},  {7, 47.0, 44100.0, 1.0},
        {7, 163.0, 192000.0, 1.0}, {7, 190.0, 192000.0, 1.0}, {8, 134.0, 48000.0, -3.0},
        {9, 127.0, 44100.0, 1.0},  {9, 313.0, 88200.0, 1.0},  {10, 599.0, 96000.0, 1.0},
    };
    for (const auto& c : nearTheCircle)
        for (const bool bHighPass : {true, false})
            check(c.order, c.fc, c.fs, bHighPass, c.a0);
}

TEST(SectionFactoring, ASectionOfTheSecondOrderIsOnlyDividedByItsA0)
{
    const double b[] = {1.2, -1.9, 0.8}, a[] = {1.0, -1.85, 0.86};
    const CFactoredSection same = FactorSection(b, a);
    ASSERT_EQ(same.sections.size(), 1u);
    EXPECT_EQ(same.sections[0].b, (std::array<double, 3>{1.2, -1.9, 0.8}));
    EXPECT_EQ(same.sections[0].a, (std::array<double, 3>{1.0, -1.85, 0.86}));

    const double b4[] = {3.0, -5.0, 2.0}, a4[] = {4.0, -6.0, 2.5};
    const CFactoredSection divided = FactorSection(b4, a4);
    ASSERT_EQ(divided.sections.size(), 1u);
    EXPECT_EQ(divided.sections[0].b, (std::array<double, 3>{0.75, -1.25, 0.5}));
    EXPECT_EQ(divided.sections[0].a, (std::array<double, 3>{1.0, -1.5, 0.625}));

    // Rows of two, and a biquad written in rows of five, are sections with zeros at the end.
    const double b2[] = {0.5, 0.25}, a2[] = {2.0, -1.0};
    const CFactoredSection first = FactorSection(b2, a2);
    ASSERT_EQ(first.sections.size(), 1u);
    EXPECT_EQ(first.sections[0].b, (std::array<double, 3>{0.25, 0.125, 0.0}));
    EXPECT_EQ(first.sections[0].a, (std::array<double, 3>{1.0, -0.5, 0.0}));
}

// A 5th order gives a section of the first order where a real pole is left over: b2 and a2
// of 0, as a chip takes it.
TEST(SectionFactoring, AFirstOrderLeftOverIsABiquadWithZeroB2AndA2)
{
    const CFilter f = Cascade(
        {Peak(400.0, 1.5, 5.0, 48000.0), FirstOrder(-0.4, 0.93), Peak(5000.0, 2.0, -3.0, 48000.0)});
    const CFactoredSection factored = FactorSection(f.b, f.a);
    ASSERT_EQ(factored.problem, "");
    ASSERT_EQ(factored.sections.size(), 3u);
    const auto first = std::find_if(factored.sections.begin(), factored.sections.end(),
                                    [](const CSecondOrderSection& s) { return s.a[2] == 0.0; });
    ASSERT_NE(first, factored.sections.end());
    EXPECT_EQ(first->b[2], 0.0);
    EXPECT_NEAR(first->a[1], -0.93, 1e-12);
    EXPECT_NEAR(first->b[1] / first->b[0], 0.4, 1e-12);
}

// A gain the sections share: a broadband gain of 10 (20 dB) on a 4th order put into one
// section would pass 8 in its words (20 in b1); spread, no numerator passes what a word holds,
// and the sections peak alike.
TEST(SectionFactoring, TheGainIsSpreadSoThatNoNumeratorPassesAWord)
{
    const CFilter hp = Normalized(ButterworthHighPass4(40.0, 48000.0));
    const Row b = Scaled(hp, 10.0).b, a = hp.a;
    ASSERT_GT(*std::max_element(b.begin(), b.end()), kSectionCoefficientLimit);
    const CFactoredSection factored = FactorSection(b, a);
    ASSERT_EQ(factored.sections.size(), 2u);
    std::vector<double> peaks;
    for (const CSecondOrderSection& s : factored.sections)
    {
        double peak = 0.0;
        for (int k = 0; k <= 4000; ++k)
            peak = std::max(peak, std::abs(ResponseOf({s.b.begin(), s.b.end()},
                                                      {s.a.begin(), s.a.end()}, kPi * k / 4000)));
        peaks.push_back(peak);
        for (const double x : s.b)
            EXPECT_LT(std::fabs(x), kSectionCoefficientLimit);
    }
    EXPECT_NEAR(peaks[0] / peaks[1], 1.0, 1e-3);
}

TEST(SectionFactoring, WhatGivesNoStableSectionsIsRefusedWithWhy)
{
    const double inf = std::numeric_limits<double>::infinity();
    const CFilter outside =
        Cascade({Peak(1000.0, 1.0, 3.0, 48000.0), FirstOrder(0.5, 1.1), FirstOrder(0.2, 0.3)});
    // Two 20 dB peaks of a 4th order, the numerator scaled so that its largest coefficient is
    // 1e308: every coefficient a finite number, the response 100 times it at the peaks, beyond
    // the largest double, while its sections, the gain spread, each stay finite.
    const CFilter peaks =
        Normalized(Cascade({Peak(300.0, 1.0, 20.0, 48000.0), Peak(3000.0, 1.0, 20.0, 48000.0)}));
    const CFilter beyond = {
        Scaled(peaks, 1e308 / std::fabs(*std::max_element(peaks.b.begin(), peaks.b.end(),
                                                          [](double x, double y)
                                                          { return std::fabs(x) < std::fabs(y); })))
            .b,
        peaks.a};
    const struct
    {
        const char* name;
        CFilter filter;
        const char* why;
    } cases[] = {
        {"a0 of 0, the response finite",
         {{1.0, 0.0, 0.0, 0.0, 0.0}, {0.0, 1.0, 0.0, 0.0, 0.0}},
         "its a0 is 0: the filter divides by it, and no section gives it."},
        {"a0 of 0, a biquad",
         {{1.0, 0.5, 0.0}, {0.0, 1.0, 0.5}},
         "its a0 is 0: the filter divides by it, and no section gives it."},
        {"a pole at 1.1 in a 4th order", outside,
         "its poles lie on or outside the unit circle: it is no stable filter."},
        // Multiplied out in doubles, its coefficients are rounded: the poles of the filter they
        // give (its roots to many more digits than a double's) lie outside the unit circle.
        {"a 6th-order high pass at 20 Hz, 192 kHz, rounded", ButterworthHighPass6(20.0, 192000.0),
         "its poles lie on or outside the unit circle: it is no stable filter."},
        {"a biquad with poles outside",
         {{1.0, 0.0, 0.0}, {1.0, -2.5, 1.2}},
         "its poles lie on or outside the unit circle: it is no stable filter."},
        {"poles on the unit circle",
         {{1.0, 0.0, 0.0}, {1.0, 0.0, 1.0}},
         "its poles lie on or outside the unit circle: it is no stable filter."},
        {"a coefficient that is no number",
         {{std::nan(""), 0.0, 0.0, 0.0, 0.0}, {1.0, -3.4, 4.33, -2.448, 0.5184}},
         kSectionNotFinite},
        {"an infinite coefficient", {{1.0, 0.0, 0.0}, {1.0, inf, 0.0}}, kSectionNotFinite},
        {"an a0 of 1e-320", {{1.0, 0.0, 0.0}, {1e-320, 0.0, 0.0}}, kSectionNotFinite},
        {"a 4th order whose response passes the largest double", beyond, kSectionNotFinite},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CFactoredSection factored = FactorSection(c.filter.b, c.filter.a);
        EXPECT_EQ(factored.problem, c.why);
        EXPECT_TRUE(factored.sections.empty());
    }
}

// The roots of polynomials of known roots, simple, complex, clustered and of many orders: the
// product of the factors they give is the polynomial.
TEST(PolynomialRoots, TheRootsMultiplyBackIntoThePolynomial)
{
    const std::vector<std::vector<Complex>> rootSets = {
        {1.0, 2.0, 3.0},
        {Complex(0, 1), Complex(0, -1)},
        {1.0, 1.0, 1.0, 1.0},
        {0.0, 0.0, 0.5},
        {Complex(0.99, 0.05), Complex(0.99, -0.05), 0.999, 0.998, -0.3},
        {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0},
    };
    // The product of (x - r) over the roots, coefficients of descending powers.
    const auto multiplied = [](const std::vector<Complex>& roots)
    {
        std::vector<Complex> p{1.0};
        for (const Complex r : roots)
        {
            std::vector<Complex> next(p.size() + 1, 0.0);
            for (std::size_t i = 0; i < p.size(); ++i)
            {
                next[i] += p[i];
                next[i + 1] -= r * p[i];
            }
            p = next;
        }
        return p;
    };
    for (const std::vector<Complex>& roots : rootSets)
    {
        std::vector<double> c;
        for (const Complex x : multiplied(roots))
            c.push_back(x.real());
        const std::vector<Complex> found = numerics::PolynomialRoots(c);
        ASSERT_EQ(found.size(), roots.size());
        const std::vector<Complex> back = multiplied(found);
        double scale = 0.0;
        for (const double x : c)
            scale = std::max(scale, std::fabs(x));
        for (std::size_t i = 0; i < c.size(); ++i)
            EXPECT_NEAR(back[i].real(), c[i], 1e-12 * scale) << i;
        // Simple roots are found to the rounding.
        if (roots.size() == 3 && roots[0] == 1.0)
        {
            std::vector<double> re;
            for (const Complex r : found)
                re.push_back(r.real());
            std::sort(re.begin(), re.end());
            EXPECT_NEAR(re[0], 1.0, 1e-14);
            EXPECT_NEAR(re[1], 2.0, 1e-14);
            EXPECT_NEAR(re[2], 3.0, 1e-14);
        }
    }
    EXPECT_TRUE(numerics::PolynomialRoots(std::vector<double>{2.0}).empty());
    EXPECT_TRUE(numerics::PolynomialRoots(std::vector<double>{0.0, 0.0}).empty());
    EXPECT_EQ(numerics::PolynomialRoots(std::vector<double>{0.0, 2.0, -1.0}).size(), 1u);
}
} // namespace
