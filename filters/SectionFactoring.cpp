#include "filters/SectionFactoring.h"

#include "filters/FilterDesignCheck.h"
#include "numerics/engine/PolynomialRoots.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace
{
using Complex = std::complex<double>;
// Coefficients of ascending powers of z^-1.
using Polynomial = std::vector<double>;

const char kA0Zero[] = "its a0 is 0: the filter divides by it, and no section gives it.";
const char kUnstable[] = "its poles lie on or outside the unit circle: it is no stable filter.";
const char kNotFactored[] = "its roots cannot be found closely enough to factor it into "
                            "second-order sections of its response.";

// What the sections' coefficients multiplied out may depart from the filter's, of the sum of
// the row's magnitudes: a perturbation of the coefficients far below the finest word a
// writer writes (2^-28) and near their own rounding.
constexpr double kFactorTolerance = 1e-12;

Polynomial WithoutTrailingZeros(std::span<const double> c)
{
    Polynomial p(c.begin(), c.end());
    while (!p.empty() && p.back() == 0.0)
        p.pop_back();
    return p;
}

Polynomial Product(const Polynomial& x, const Polynomial& y)
{
    Polynomial p(x.size() + y.size() - 1, 0.0);
    for (std::size_t i = 0; i < x.size(); ++i)
        for (std::size_t j = 0; j < y.size(); ++j)
            p[i + j] += x[i] * y[j];
    return p;
}

// The denominator 1 + a1 z^-1 + a2 z^-2 has its poles inside the unit circle.
bool IsStable(const std::array<double, 3>& a)
{
    return std::fabs(a[2]) < 1.0 && std::fabs(a[1]) < 1.0 + a[2];
}

std::array<double, 3> Padded(const Polynomial& p)
{
    std::array<double, 3> out{};
    std::copy(p.begin(), p.end(), out.begin());
    return out;
}

// Roots of a real polynomial (each complex one with its exact conjugate, as PolynomialRoots
// gives them) as factors of real coefficients: each conjugate pair by its root above the real
// axis, the others real.
struct CRootFactors
{
    std::vector<Complex> pairs;
    std::vector<double> reals;
};

CRootFactors FactorsOfRoots(const std::vector<Complex>& roots)
{
    CRootFactors factors;
    for (const Complex r : roots)
        if (r.imag() > 0.0)
            factors.pairs.push_back(r);
        else if (r.imag() == 0.0)
            factors.reals.push_back(r.real());
    return factors;
}

// One factor of a numerator or denominator: a conjugate pair, a real root or (numerator
// only) a delay z^-1, with where it lies for the pairing (a delay lies nowhere near).
struct CFactor
{
    Polynomial p;
    std::vector<Complex> where;
    std::size_t Degree() const { return p.size() - 1; }
};

std::vector<CFactor> Factors(const CRootFactors& roots)
{
    std::vector<CFactor> factors;
    for (const Complex r : roots.pairs)
        factors.push_back({{1.0, -2.0 * r.real(), std::norm(r)}, {r, std::conj(r)}});
    for (const double r : roots.reals)
        factors.push_back({{1.0, -r}, {Complex(r)}});
    return factors;
}

// The denominators of the sections: each conjugate pair of poles, the real poles two by two
// as they lie nearest the unit circle, a last one alone; those nearest the circle first.
std::vector<CFactor> PoleGroups(const CRootFactors& poles)
{
    std::vector<CFactor> groups = Factors({poles.pairs, {}});
    std::vector<double> reals = poles.reals;
    std::sort(reals.begin(), reals.end(),
              [](double x, double y) { return std::fabs(x) > std::fabs(y); });
    for (std::size_t i = 0; i < reals.size(); i += 2)
        groups.push_back(i + 1 < reals.size()
                             ? CFactor{Product({1.0, -reals[i]}, {1.0, -reals[i + 1]}),
                                       {Complex(reals[i]), Complex(reals[i + 1])}}
                             : CFactor{{1.0, -reals[i]}, {Complex(reals[i])}});
    const auto reach = [](const CFactor& f)
    {
        double r = 0.0;
        for (const Complex w : f.where)
            r = std::max(r, std::abs(w));
        return r;
    };
    std::stable_sort(groups.begin(), groups.end(),
                     [&](const CFactor& x, const CFactor& y) { return reach(x) > reach(y); });
    return groups;
}

double Distance(const CFactor& zero, const CFactor& poles)
{
    double d = std::numeric_limits<double>::infinity();
    for (const Complex z : zero.where)
        for (const Complex p : poles.where)
            d = std::min(d, std::abs(z - p));
    return d;
}

// Each section's numerator from the zero factors, the nearest ones first, two degrees each;
// poles on the real axis take zeros on it (or delays) while there are any, so that a real pole
// left over makes a section of the first order with a real zero. A section takes a pair or up
// to two single factors; it is left short only where no single factor is left, so that every
// pair finds a section with room. False when a factor is left.
bool PairZeros(std::vector<CFactor> zeros, const std::vector<CFactor>& poles,
               std::vector<Polynomial>& numerators)
{
    const auto isSingle = [](const CFactor& f) { return f.Degree() == 1; };
    for (const CFactor& group : poles)
    {
        const bool bReal =
            !group.where.empty() && std::all_of(group.where.begin(), group.where.end(),
                                                [](Complex p) { return p.imag() == 0.0; });
        Polynomial numerator{1.0};
        std::size_t room = 2;
        while (room > 0)
        {
            const bool bSinglesOnly = bReal && std::any_of(zeros.begin(), zeros.end(), isSingle);
            auto best = zeros.end();
            for (auto it = zeros.begin(); it != zeros.end(); ++it)
                if (it->Degree() <= room && (!bSinglesOnly || isSingle(*it)) &&
                    (best == zeros.end() || Distance(*it, group) < Distance(*best, group)))
                    best = it;
            if (best == zeros.end())
                break;
            numerator = Product(numerator, best->p);
            room -= best->Degree();
            zeros.erase(best);
        }
        numerators.push_back(numerator);
    }
    return zeros.empty();
}

double PeakMagnitude(const CSecondOrderSection& s)
{
    double peak = 0.0;
    // Over the frequencies of HasFiniteResponse.
    for (int k = 0; k < kResponseCheckPoints; ++k)
    {
        const Complex z = CheckGridPoint(k);
        peak = std::max(peak, std::abs(PolynomialAt(s.b, z) / PolynomialAt(s.a, z)));
    }
    return peak;
}

double LargestCoefficient(const CSecondOrderSection& s)
{
    double m = 0.0;
    for (const double x : s.b)
        m = std::max(m, std::fabs(x));
    return m;
}

// Gains g_k of product |gain| with every size_k * g_k alike: the geometric mean of size_k * g_k.
std::vector<double> Balanced(const std::vector<double>& sizes, double gain)
{
    double logMean = std::log(std::fabs(gain));
    for (const double s : sizes)
        logMean += std::log(s);
    logMean /= double(sizes.size());
    std::vector<double> gains;
    for (const double s : sizes)
        gains.push_back(std::exp(logMean - std::log(s)));
    return gains;
}

// The gain spread over the sections (their numerators monic in z^-1's lowest power): alike
// peaks, or alike largest coefficients where a numerator would pass what a word holds.
void SpreadGain(std::vector<CSecondOrderSection>& sections, double gain)
{
    if (gain == 0.0)
    {
        sections.front().b = {};
        return;
    }
    std::vector<double> peaks, largest;
    for (const CSecondOrderSection& s : sections)
    {
        peaks.push_back(PeakMagnitude(s));
        largest.push_back(LargestCoefficient(s));
    }
    std::vector<double> gains = Balanced(peaks, gain);
    double worst = 0.0;
    for (std::size_t k = 0; k < sections.size(); ++k)
        worst = std::max(worst, gains[k] * largest[k]);
    if (!(worst < kSectionCoefficientLimit))
        gains = Balanced(largest, gain);
    if (gain < 0.0)
        gains.front() = -gains.front();
    for (std::size_t k = 0; k < sections.size(); ++k)
        for (double& x : sections[k].b)
            x *= gains[k];
}

// The sections multiplied out are b/a (a0 1) to kFactorTolerance of the sum of each row's
// magnitudes: the sections are the filter of the coefficients as written, perturbed below their
// rounding. (Their responses cannot be compared more closely than that where the filter is
// steep: at 1 Hz a 4th-order high pass at 40 Hz divides by a denominator of 1e-12, and the
// rounding of the written coefficients alone moves its response there by 1e-4 of its peak.)
bool MultiplyBack(const std::vector<CSecondOrderSection>& sections, const Polynomial& b,
                  const Polynomial& a)
{
    Polynomial bs{1.0}, as{1.0};
    for (const CSecondOrderSection& s : sections)
    {
        bs = Product(bs, Polynomial(s.b.begin(), s.b.end()));
        as = Product(as, Polynomial(s.a.begin(), s.a.end()));
    }
    const auto close = [](const Polynomial& x, const Polynomial& y)
    {
        double size = 0.0, worst = 0.0;
        for (std::size_t k = 0; k < std::max(x.size(), y.size()); ++k)
        {
            const double xk = k < x.size() ? x[k] : 0.0, yk = k < y.size() ? y[k] : 0.0;
            size += std::fabs(yk);
            worst = std::max(worst, std::fabs(xk - yk));
        }
        return std::isfinite(worst) && worst <= kFactorTolerance * size;
    };
    return close(bs, b) && close(as, a);
}

// The response of the sections one after another is a finite number at every frequency of
// the check grid (that of HasFiniteResponse).
bool CascadeHasFiniteResponse(const std::vector<CSecondOrderSection>& sections)
{
    for (int k = 0; k < kResponseCheckPoints; ++k)
    {
        const Complex z = CheckGridPoint(k);
        Complex h = 1.0;
        for (const CSecondOrderSection& s : sections)
            h *= PolynomialAt(s.b, z) / PolynomialAt(s.a, z);
        if (!std::isfinite(h.real()) || !std::isfinite(h.imag()))
            return false;
    }
    return true;
}

CFactoredSection Refused(const char* why)
{
    return {{}, why};
}

// The sections of b/a, of an order above the second, as written (b and a) and divided by a0
// (bn and an). The roots are those of the rows as written: divided in doubles, the coefficients
// of a high order whose poles cluster near the unit circle are another filter, its poles moved
// by the rounding of the division (a 10th-order high pass at 660 Hz, 96 kHz, whose a0 is 1 less
// 2^-53 as a cascade multiplied out gives it, has a pole at 1.0008 once divided).
CFactoredSection Factored(const Polynomial& b, const Polynomial& a, const Polynomial& bn,
                          const Polynomial& an)
{
    std::size_t nDelays = 0;
    while (nDelays < b.size() && b[nDelays] == 0.0)
        ++nDelays;
    // A numerator of zeros gives a response of 0 through the denominator's sections.
    const bool bZero = nDelays == b.size();
    const Polynomial numerator =
        bZero ? Polynomial{1.0} : Polynomial(b.begin() + std::ptrdiff_t(nDelays), b.end());
    const double gain = bZero ? 0.0 : bn[nDelays];
    if (bZero)
        nDelays = 0;
    const std::vector<CFactor> poles = PoleGroups(FactorsOfRoots(numerics::PolynomialRoots(a)));
    std::vector<CFactor> zeros = Factors(FactorsOfRoots(numerics::PolynomialRoots(numerator)));
    zeros.insert(zeros.end(), nDelays, CFactor{{0.0, 1.0}, {}});
    const std::size_t nZeros = nDelays + numerator.size() - 1;
    const std::size_t nPoles = a.size() - 1;
    const std::size_t nSections = std::max((nZeros + 1) / 2, (nPoles + 1) / 2);
    std::vector<CFactor> groups = poles;
    groups.resize(nSections, CFactor{{1.0}, {}});
    std::vector<Polynomial> numerators;
    if (!PairZeros(zeros, groups, numerators))
        return Refused(kNotFactored);
    // The poles nearest the unit circle last in the chain.
    std::vector<CSecondOrderSection> sections;
    for (std::size_t k = nSections; k-- > 0;)
        sections.push_back({Padded(numerators[k]), Padded(groups[k].p)});
    if (!std::all_of(sections.begin(), sections.end(),
                     [](const CSecondOrderSection& s) { return IsStable(s.a); }))
        return Refused(kUnstable);
    SpreadGain(sections, gain);
    if (!MultiplyBack(sections, bn, an))
        return Refused(kNotFactored);
    return {sections, {}};
}
} // namespace

std::complex<double> PolynomialAt(std::span<const double> c, std::complex<double> zInverse)
{
    Complex sum = 0.0;
    for (auto it = c.rbegin(); it != c.rend(); ++it)
        sum = sum * zInverse + *it;
    return sum;
}

CFactoredSection FactorSection(std::span<const double> b, std::span<const double> a)
{
    const auto finite = [](std::span<const double> c)
    { return std::all_of(c.begin(), c.end(), [](double x) { return std::isfinite(x); }); };
    const Polynomial bw = WithoutTrailingZeros(b);
    const Polynomial aw = WithoutTrailingZeros(a);
    // Of a higher order the response on the check grid, valued in doubles, is no test: near a
    // cluster of poles the terms of a(z) cancel down to their rounding and may sum to 0 where
    // the filter's response is finite. The response of its sections one after another is
    // checked instead.
    const bool bHigher = bw.size() > 3 || aw.size() > 3;
    if (!finite(b) || !finite(a) || (!bHigher && !HasFiniteResponse(a, b)))
        return Refused(kSectionNotFinite);
    if (a.empty() || a[0] == 0.0)
        return Refused(kA0Zero);
    Polynomial bn = bw;
    Polynomial an = aw;
    const double a0 = an.front();
    for (double& x : bn)
        x /= a0;
    for (double& x : an)
        x /= a0;
    // Divided, the coefficients may pass the largest double.
    if (!finite(bn) || !finite(an))
        return Refused(kSectionNotFinite);
    if (bn.empty())
        bn = {0.0};
    if (!bHigher)
    {
        const CSecondOrderSection section{Padded(bn), Padded(an)};
        if (!IsStable(section.a))
            return Refused(kUnstable);
        return {{section}, {}};
    }
    CFactoredSection factored = Factored(bw.empty() ? Polynomial{0.0} : bw, aw, bn, an);
    if (factored.problem.empty() && !CascadeHasFiniteResponse(factored.sections))
        return Refused(kSectionNotFinite);
    return factored;
}
