// Filters of any order as a test writes their coefficients itself: second-order sections of
// the audio cookbook (the bilinear transform with prewarping), first-order sections, cascades
// of them multiplied out into one numerator and one denominator, and their response summed
// term by term from the coefficients. None of it is the program's: an oracle of what a
// coefficient file or device data of such filters programs.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

// b0 + b1 z^-1 + ... over a0 + a1 z^-1 + ..., of any order.
struct CTestFilter
{
    std::vector<double> b, a;
};

inline std::vector<double> PolynomialProduct(const std::vector<double>& x,
                                             const std::vector<double>& y)
{
    std::vector<double> p(x.size() + y.size() - 1, 0.0);
    for (std::size_t i = 0; i < x.size(); ++i)
        for (std::size_t j = 0; j < y.size(); ++j)
            p[i + j] += x[i] * y[j];
    return p;
}

// The filters one after another: one filter of their orders summed.
inline CTestFilter Cascade(const std::vector<CTestFilter>& filters)
{
    CTestFilter f{{1.0}, {1.0}};
    for (const CTestFilter& g : filters)
        f = {PolynomialProduct(f.b, g.b), PolynomialProduct(f.a, g.a)};
    return f;
}

// The same filter with b and a multiplied by k (an a0 of k times the one it had).
inline CTestFilter Scaled(CTestFilter f, double k)
{
    for (std::vector<double>* p : {&f.b, &f.a})
        for (double& x : *p)
            x *= k;
    return f;
}

// The filter with a0 1.
inline CTestFilter Normalized(const CTestFilter& f)
{
    return Scaled(f, 1.0 / f.a[0]);
}

namespace cookbook
{
struct CShape
{
    double w, alpha, c;
};
inline CShape Shape(double fc, double q, double fs)
{
    const double w = 2.0 * std::numbers::pi * fc / fs;
    return {w, std::sin(w) / (2.0 * q), std::cos(w)};
}
} // namespace cookbook

inline CTestFilter HighPass(double fc, double q, double fs)
{
    const auto [w, alpha, c] = cookbook::Shape(fc, q, fs);
    return {{(1 + c) / 2, -(1 + c), (1 + c) / 2}, {1 + alpha, -2 * c, 1 - alpha}};
}
inline CTestFilter LowPass(double fc, double q, double fs)
{
    const auto [w, alpha, c] = cookbook::Shape(fc, q, fs);
    return {{(1 - c) / 2, 1 - c, (1 - c) / 2}, {1 + alpha, -2 * c, 1 - alpha}};
}
// A peak (or dip) of db at fc.
inline CTestFilter Peak(double fc, double q, double db, double fs)
{
    const auto [w, alpha, c] = cookbook::Shape(fc, q, fs);
    const double g = std::pow(10.0, db / 40.0);
    return {{1 + alpha * g, -2 * c, 1 - alpha * g}, {1 + alpha / g, -2 * c, 1 - alpha / g}};
}
// A first-order section: a zero and a pole on the real axis.
inline CTestFilter FirstOrder(double zero, double pole)
{
    return {{1.0, -zero}, {1.0, -pole}};
}
// The first-order sections of the bilinear transform, prewarped: a pole and a zero at z = 1
// (high pass) or z = -1 (low pass).
inline CTestFilter FirstOrderHighPass(double fc, double fs)
{
    const double k = std::tan(std::numbers::pi * fc / fs);
    return {{1.0 / (1.0 + k), -1.0 / (1.0 + k)}, {1.0, (k - 1.0) / (k + 1.0)}};
}
inline CTestFilter FirstOrderLowPass(double fc, double fs)
{
    const double k = std::tan(std::numbers::pi * fc / fs);
    return {{k / (1.0 + k), k / (1.0 + k)}, {1.0, (k - 1.0) / (k + 1.0)}};
}
// A Butterworth high or low pass of any order multiplied out into one numerator and one
// denominator, as another program writes it: a section of the Q of each pole pair, a first-order
// section for an odd order. Its numerator has a root of the order's multiplicity at z = 1 or -1.
inline CTestFilter Butterworth(int order, double fc, double fs, bool bHighPass)
{
    std::vector<CTestFilter> sections;
    for (int k = 0; k < order / 2; ++k)
    {
        const double q = 1.0 / (2.0 * std::sin(std::numbers::pi * (2 * k + 1) / (2.0 * order)));
        const CTestFilter s = bHighPass ? HighPass(fc, q, fs) : LowPass(fc, q, fs);
        sections.push_back(Normalized(s));
    }
    if (order % 2)
        sections.push_back(bHighPass ? FirstOrderHighPass(fc, fs) : FirstOrderLowPass(fc, fs));
    return Cascade(sections);
}
// The Qs of the two sections of a 4th-order Butterworth.
inline constexpr double kButterworthQ4[] = {0.5411961001461970, 1.3065629648763766};
inline CTestFilter ButterworthHighPass4(double fc, double fs)
{
    return Cascade({HighPass(fc, kButterworthQ4[0], fs), HighPass(fc, kButterworthQ4[1], fs)});
}
// And of a 6th-order one.
inline constexpr double kButterworthQ6[] = {0.5176380902050415, 0.7071067811865476,
                                            1.9318516525781366};
inline CTestFilter ButterworthHighPass6(double fc, double fs)
{
    return Cascade({HighPass(fc, kButterworthQ6[0], fs), HighPass(fc, kButterworthQ6[1], fs),
                    HighPass(fc, kButterworthQ6[2], fs)});
}

// b(e^jw) and a(e^jw) at w (radians per sample), each a sum of its terms c_k e^(-jwk) in long
// double: the reference of a steep filter, whose double sums lose digits where its
// denominator is small.
inline std::complex<long double> SumOnTheCircle(const std::vector<double>& c, double w)
{
    std::complex<long double> s = 0.0L;
    for (std::size_t k = 0; k < c.size(); ++k)
    {
        const long double angle = -(long double)w * (long double)k;
        s += (long double)c[k] * std::complex<long double>(std::cos(angle), std::sin(angle));
    }
    return s;
}

inline std::complex<double> ResponseAtOmega(const std::vector<double>& b,
                                            const std::vector<double>& a, double w)
{
    const std::complex<long double> h = SumOnTheCircle(b, w) / SumOnTheCircle(a, w);
    return {double(h.real()), double(h.imag())};
}

// The filters' response at f (Hz) at the sample rate fs, multiplied.
inline std::complex<double> FiltersResponse(const std::vector<CTestFilter>& filters, double f,
                                            double fs)
{
    std::complex<double> h = 1.0;
    for (const CTestFilter& x : filters)
        h *= ResponseAtOmega(x.b, x.a, 2.0 * std::numbers::pi * f / fs);
    return h;
}

// How far in dB the filters' level at f can move when every coefficient c moves by up to
// step(c): each filter's |b(e^jw)| by (the steps of b) and |a(e^jw)| by those of a, at most, so
// that its level can rise by (1 + xb)/(1 - xa) and fall by (1 - xb)/(1 + xa), with x the steps
// over the magnitude; the larger of the two in dB, summed over the filters, and no bound where a
// step reaches the magnitude (at a notch's zero the level can take any value). The precision of
// coefficients as written: words of a fixed step, or rows rounded to a few units of their last
// place.
template <class Step>
inline double LevelPrecisionDb(const std::vector<CTestFilter>& filters, double f, double fs,
                               Step step)
{
    const double w = 2.0 * std::numbers::pi * f / fs;
    double up = 0.0, down = 0.0;
    for (const CTestFilter& x : filters)
    {
        double relative[2] = {};
        for (int r = 0; r < 2; ++r)
        {
            const std::vector<double>& c = r == 0 ? x.b : x.a;
            double moved = 0.0;
            for (std::size_t k = 0; k < c.size(); ++k)
                moved += step(c[k], r == 1 && k == 0);
            relative[r] = moved / double(std::abs(SumOnTheCircle(c, w)));
        }
        const auto [xb, xa] = relative;
        if (!(xb < 1.0 && xa < 1.0))
            return INFINITY;
        up += 20.0 * std::log10((1.0 + xb) / (1.0 - xa));
        down += -20.0 * std::log10((1.0 - xb) / (1.0 + xa));
    }
    return std::max(up, down);
}

// Words of the step q (a0 is no word); rows in doubles, rounded to 64 units of their last
// place.
inline auto WordStep(double q)
{
    return [q](double, bool bA0) { return bA0 ? 0.0 : q; };
}
inline auto RoundingStep()
{
    return [](double c, bool) { return 64.0 * 2.220446049250313e-16 * std::fabs(c); };
}

// A coefficient file of the filters as another program writes one: no title, the headings,
// each row as long as its filter's, every coefficient to the last digit.
inline std::string CoefficientFileText(const std::vector<CTestFilter>& filters)
{
    std::string text;
    for (const char* heading : {"   b0 b1 b2\r\n", "   a0 a1 a2\r\n"})
    {
        text += heading;
        for (const CTestFilter& f : filters)
        {
            for (const double x : heading[3] == 'b' ? f.b : f.a)
            {
                char number[32];
                std::snprintf(number, sizeof number, " %.17g", x);
                text += number;
            }
            text += "\r\n";
        }
    }
    return text;
}
