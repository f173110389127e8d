#include "numerics/engine/PolynomialRoots.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace numerics
{
namespace
{
// A square matrix of doubles, row-major, indices from 0.
class CSquare
{
public:
    explicit CSquare(std::size_t n) : m_n(n), m_v(n * n, 0.0) {}
    double& operator()(std::size_t i, std::size_t j) { return m_v[i * m_n + j]; }
    std::size_t Size() const { return m_n; }

private:
    std::size_t m_n;
    std::vector<double> m_v;
};

double WithSignOf(double magnitude, double sign)
{
    return sign >= 0.0 ? std::fabs(magnitude) : -std::fabs(magnitude);
}

// Scales rows and columns by powers of 2 (exact) until each row and its column have norms of
// one size, so that the eigenvalues are found to the precision of the matrix's own entries
// rather than of its largest.
void Balance(CSquare& a)
{
    constexpr double kRadix = 2.0;
    const std::size_t n = a.Size();
    for (bool bDone = false; !bDone;)
    {
        bDone = true;
        for (std::size_t i = 0; i < n; ++i)
        {
            double r = 0.0, c = 0.0;
            for (std::size_t j = 0; j < n; ++j)
                if (j != i)
                {
                    c += std::fabs(a(j, i));
                    r += std::fabs(a(i, j));
                }
            if (c == 0.0 || r == 0.0)
                continue;
            double g = r / kRadix, f = 1.0;
            const double s = c + r;
            while (c < g)
            {
                f *= kRadix;
                c *= kRadix * kRadix;
            }
            g = r * kRadix;
            while (c > g)
            {
                f /= kRadix;
                c /= kRadix * kRadix;
            }
            if ((c + r) / f < 0.95 * s)
            {
                bDone = false;
                for (std::size_t j = 0; j < n; ++j)
                    a(i, j) /= f;
                for (std::size_t j = 0; j < n; ++j)
                    a(j, i) *= f;
            }
        }
    }
}

// The eigenvalues of the upper Hessenberg matrix a (destroyed) by the QR algorithm with
// Francis double shifts, in real arithmetic: a complex pair comes out as exact conjugates.
// False when an eigenvalue takes more than kMostIterations.
bool HessenbergEigenvalues(CSquare& a, std::vector<Complex>& values)
{
    constexpr int kMostIterations = 60;
    const int n = int(a.Size());
    // 1-based, as the algorithm is written.
    const auto A = [&a](int i, int j) -> double&
    { return a(std::size_t(i - 1), std::size_t(j - 1)); };
    std::vector<double> wr(std::size_t(n) + 1), wi(std::size_t(n) + 1);
    double anorm = 0.0;
    for (int i = 1; i <= n; ++i)
        for (int j = std::max(i - 1, 1); j <= n; ++j)
            anorm += std::fabs(A(i, j));
    int nn = n;
    double t = 0.0;
    while (nn >= 1)
    {
        int its = 0, l = 1;
        do
        {
            for (l = nn; l >= 2; --l)
            {
                double s = std::fabs(A(l - 1, l - 1)) + std::fabs(A(l, l));
                if (s == 0.0)
                    s = anorm;
                if (std::fabs(A(l, l - 1)) + s == s)
                {
                    A(l, l - 1) = 0.0;
                    break;
                }
            }
            double x = A(nn, nn);
            if (l == nn)
            {
                wr[std::size_t(nn)] = x + t;
                wi[std::size_t(nn--)] = 0.0;
                continue;
            }
            double y = A(nn - 1, nn - 1);
            double w = A(nn, nn - 1) * A(nn - 1, nn);
            if (l == nn - 1)
            {
                const double p = 0.5 * (y - x);
                const double q = p * p + w;
                double z = std::sqrt(std::fabs(q));
                x += t;
                if (q >= 0.0)
                {
                    z = p + WithSignOf(z, p);
                    wr[std::size_t(nn - 1)] = wr[std::size_t(nn)] = x + z;
                    if (z != 0.0)
                        wr[std::size_t(nn)] = x - w / z;
                    wi[std::size_t(nn - 1)] = wi[std::size_t(nn)] = 0.0;
                }
                else
                {
                    wr[std::size_t(nn - 1)] = wr[std::size_t(nn)] = x + p;
                    wi[std::size_t(nn - 1)] = -(wi[std::size_t(nn)] = z);
                }
                nn -= 2;
                continue;
            }
            if (its == kMostIterations)
                return false;
            // Exceptional shifts now and then.
            if (its == 10 || its == 20 || its == 40)
            {
                t += x;
                for (int i = 1; i <= nn; ++i)
                    A(i, i) -= x;
                const double s = std::fabs(A(nn, nn - 1)) + std::fabs(A(nn - 1, nn - 2));
                y = x = 0.75 * s;
                w = -0.4375 * s * s;
            }
            ++its;
            int m = nn - 2;
            double p = 0.0, q = 0.0, r = 0.0, z = 0.0;
            for (; m >= l; --m)
            {
                z = A(m, m);
                r = x - z;
                double s = y - z;
                p = (r * s - w) / A(m + 1, m) + A(m, m + 1);
                q = A(m + 1, m + 1) - z - r - s;
                r = A(m + 2, m + 1);
                s = std::fabs(p) + std::fabs(q) + std::fabs(r);
                p /= s;
                q /= s;
                r /= s;
                if (m == l)
                    break;
                const double u = std::fabs(A(m, m - 1)) * (std::fabs(q) + std::fabs(r));
                const double v = std::fabs(p) * (std::fabs(A(m - 1, m - 1)) + std::fabs(z) +
                                                 std::fabs(A(m + 1, m + 1)));
                if (u + v == v)
                    break;
            }
            for (int i = m + 2; i <= nn; ++i)
            {
                A(i, i - 2) = 0.0;
                if (i != m + 2)
                    A(i, i - 3) = 0.0;
            }
            for (int k = m; k <= nn - 1; ++k)
            {
                if (k != m)
                {
                    p = A(k, k - 1);
                    q = A(k + 1, k - 1);
                    r = k != nn - 1 ? A(k + 2, k - 1) : 0.0;
                    if ((x = std::fabs(p) + std::fabs(q) + std::fabs(r)) != 0.0)
                    {
                        p /= x;
                        q /= x;
                        r /= x;
                    }
                }
                const double s = WithSignOf(std::sqrt(p * p + q * q + r * r), p);
                if (s == 0.0)
                    continue;
                if (k == m)
                {
                    if (l != m)
                        A(k, k - 1) = -A(k, k - 1);
                }
                else
                    A(k, k - 1) = -s * x;
                p += s;
                x = p / s;
                y = q / s;
                z = r / s;
                q /= p;
                r /= p;
                for (int j = k; j <= nn; ++j)
                {
                    p = A(k, j) + q * A(k + 1, j);
                    if (k != nn - 1)
                    {
                        p += r * A(k + 2, j);
                        A(k + 2, j) -= p * z;
                    }
                    A(k + 1, j) -= p * y;
                    A(k, j) -= p * x;
                }
                const int mmin = std::min(nn, k + 3);
                for (int i = l; i <= mmin; ++i)
                {
                    p = x * A(i, k) + y * A(i, k + 1);
                    if (k != nn - 1)
                    {
                        p += z * A(i, k + 2);
                        A(i, k + 2) -= p * r;
                    }
                    A(i, k + 1) -= p * q;
                    A(i, k) -= p;
                }
            }
        } while (l < nn - 1);
    }
    values.clear();
    for (int i = 1; i <= n; ++i)
        values.emplace_back(wr[std::size_t(i)], wi[std::size_t(i)]);
    return true;
}
// A double-double number hi + lo, |lo| at most half a unit of hi's last place: twice the
// digits of a double, for the value of a polynomial near a cluster of its roots, where the
// terms cancel down to their rounding.
struct CDoubled
{
    double hi = 0.0, lo = 0.0;
};

CDoubled QuickTwoSum(double a, double b)
{
    const double s = a + b;
    return {s, b - (s - a)};
}

CDoubled Plus(CDoubled a, CDoubled b)
{
    const double s = a.hi + b.hi;
    const double v = s - a.hi;
    const double e = (a.hi - (s - v)) + (b.hi - v);
    return QuickTwoSum(s, e + a.lo + b.lo);
}

CDoubled Times(CDoubled a, double b)
{
    const double p = a.hi * b;
    return QuickTwoSum(p, std::fma(a.hi, b, -p) + a.lo * b);
}

CDoubled Negated(CDoubled a)
{
    return {-a.hi, -a.lo};
}

// A complex number of double-double parts.
struct CDoubledComplex
{
    CDoubled re, im;
};

// y x + c, with x a double complex.
CDoubledComplex TimesPlus(CDoubledComplex y, Complex x, CDoubledComplex c)
{
    return {Plus(Plus(Times(y.re, x.real()), Negated(Times(y.im, x.imag()))), c.re),
            Plus(Plus(Times(y.re, x.imag()), Times(y.im, x.real())), c.im)};
}

Complex Rounded(CDoubledComplex y)
{
    return {y.re.hi + y.re.lo, y.im.hi + y.im.lo};
}

// p(x) and p'(x) (p[0] the coefficient of x^n), both in double-double complex arithmetic,
// rounded to double complex: near a cluster of roots the terms of p' cancel as those of p do,
// and a derivative of their rounding alone sends the steps astray (the poles of an 11th-order
// high pass at 1.4 kHz, 176.4 kHz, did not settle, and the eigenvalues left had one outside
// the unit circle).
Complex ValueAt(std::span<const double> p, Complex x, Complex* derivative)
{
    CDoubledComplex v, d;
    for (const double c : p)
    {
        d = TimesPlus(d, x, v);
        v = TimesPlus(v, x, {{c, 0.0}, {}});
    }
    *derivative = Rounded(d);
    return Rounded(v);
}

// The roots z of p (p[0] the coefficient of x^n), each with its conjugate's index in partner
// (its own for a real root), moved by Aberth-Ehrlich steps on p valued in double-double until
// each step is below the rounding of its root. A complex pair moves as an exact pair and a real
// root along the axis. True when every root settled.
bool AberthSteps(std::span<const double> p, std::vector<Complex>& z,
                 const std::vector<std::size_t>& partner, std::vector<bool>& settled)
{
    const std::size_t n = z.size();
    std::fill(settled.begin(), settled.end(), false);
    for (int iteration = 0; iteration < 50; ++iteration)
    {
        bool bMoved = false;
        for (std::size_t k = 0; k < n; ++k)
        {
            if (settled[k] || z[k].imag() < 0.0)
                continue;
            Complex derivative;
            const Complex value = ValueAt(p, z[k], &derivative);
            Complex step = 0.0;
            if (value != 0.0)
            {
                const Complex ratio = value / derivative;
                Complex repulsion = 0.0;
                for (std::size_t j = 0; j < n; ++j)
                    if (j != k && z[j] != z[k])
                        repulsion += 1.0 / (z[k] - z[j]);
                step = ratio / (1.0 - ratio * repulsion);
            }
            if (partner[k] == k)
                step = step.real();
            z[k] -= step;
            z[partner[k]] = std::conj(z[k]);
            if (std::abs(step) > 4.0 * DBL_EPSILON * std::abs(z[k]))
                bMoved = true;
            else
                settled[k] = settled[partner[k]] = true;
        }
        if (!bMoved)
            return true;
    }
    return false;
}

// How far the product of (x - root) over the roots, times p[0], departs from p (p[0] the
// coefficient of x^n), of the sum of p's magnitudes: the backward error of the roots.
double BackwardError(std::span<const double> p, const std::vector<Complex>& roots)
{
    std::vector<Complex> product{1.0};
    for (const Complex r : roots)
    {
        product.push_back(0.0);
        for (std::size_t i = product.size() - 1; i > 0; --i)
            product[i] -= r * product[i - 1];
    }
    double size = 0.0, worst = 0.0;
    for (std::size_t k = 0; k < p.size(); ++k)
    {
        size += std::fabs(p[k]);
        worst = std::max(worst, std::abs(p[0] * product[k] - p[k]));
    }
    return worst / size;
}

// The backward error below which refined roots are taken in any case: a few hundred units of
// rounding of the coefficients.
constexpr double kRefinedBackwardError = 1e-14;

// The roots of p (p[0] the coefficient of x^n) refined together by the Aberth-Ehrlich
// iteration on p valued in double-double: the eigenvalues are the roots of a polynomial near
// p, and where p's roots cluster they can lie visibly apart from p's own (a pole moved across
// the unit circle); refined, they are p's roots to a double's precision. Two real roots that
// do not settle become a conjugate pair, and a pair that does not settle two real roots, as the
// eigenvalues may give either for a close pair. Where the iteration gives no finite number, or
// roots that multiply back into p less closely than the eigenvalues do and than
// kRefinedBackwardError, the roots stay as they were: a root of p of a multiplicity m (the
// m-fold zero at z = 1 of a high pass's numerator) is found, even valued in double-double, only
// to about the m-th root of the rounding each, so that the refined roots of a triple root lie
// 1e-11 apart and multiply back a thousand times less closely than the eigenvalues, whose
// products are p's to its rounding; the factoring then found no sections of the filter's
// response and refused it.
void Refine(std::span<const double> p, std::vector<Complex>& roots)
{
    std::vector<Complex> z = roots;
    const std::size_t n = z.size();
    std::vector<std::size_t> partner(n);
    for (std::size_t k = 0; k < n; ++k)
    {
        partner[k] = k;
        if (z[k].imag() != 0.0)
            for (std::size_t j = 0; j < n; ++j)
                if (j != k && z[j] == std::conj(z[k]))
                    partner[k] = j;
        if (partner[k] == k && z[k].imag() != 0.0)
            return;
    }
    std::vector<bool> settled(n, false);
    for (int pass = 0; pass < 4 && !AberthSteps(p, z, partner, settled); ++pass)
    {
        // The two nearest unsettled real roots, or the nearest unsettled pair.
        std::size_t a = n, b = n;
        double nearest = INFINITY;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = i + 1; j < n; ++j)
                if (!settled[i] && !settled[j] && partner[i] == i && partner[j] == j &&
                    std::abs(z[i] - z[j]) < nearest)
                    nearest = std::abs(z[i] - z[j]), a = i, b = j;
        if (a < n)
        {
            const double mean = 0.5 * (z[a].real() + z[b].real());
            z[a] = {mean, 0.5 * nearest};
            z[b] = std::conj(z[a]);
            partner[a] = b;
            partner[b] = a;
            continue;
        }
        for (std::size_t i = 0; i < n && a == n; ++i)
            if (!settled[i] && partner[i] != i)
                a = i;
        if (a == n)
            break;
        b = partner[a];
        const double spread = std::fabs(z[a].imag());
        z[b] = z[a].real() - spread;
        z[a] = z[a].real() + spread;
        partner[a] = a;
        partner[b] = b;
    }
    if (!std::all_of(z.begin(), z.end(),
                     [](Complex x) { return std::isfinite(x.real()) && std::isfinite(x.imag()); }))
        return;
    if (const double error = BackwardError(p, z);
        error <= kRefinedBackwardError || error <= BackwardError(p, roots))
        roots = z;
}
} // namespace

std::vector<Complex> PolynomialRoots(std::span<const double> c)
{
    std::size_t first = 0;
    while (first < c.size() && c[first] == 0.0)
        ++first;
    std::size_t last = c.size();
    std::size_t nZero = 0;
    while (last > first + 1 && c[last - 1] == 0.0)
        --last, ++nZero;
    if (last - first < 2 && nZero == 0)
        return {};
    std::vector<Complex> roots(nZero, 0.0);
    const std::size_t n = last - first - 1;
    if (n == 0)
        return roots;
    // The companion matrix, upper Hessenberg: its first row -c[k]/c[0], ones below the
    // diagonal.
    CSquare companion(n);
    for (std::size_t k = 0; k < n; ++k)
    {
        companion(0, k) = -c[first + k + 1] / c[first];
        if (k + 1 < n)
            companion(k + 1, k) = 1.0;
    }
    Balance(companion);
    std::vector<Complex> values;
    if (!HessenbergEigenvalues(companion, values))
        return {};
    Refine(c.subspan(first, n + 1), values);
    roots.insert(roots.end(), values.begin(), values.end());
    return roots;
}
} // namespace numerics
