#include "filters/FilterDesignCheck.h"

#include "filters/DigFilterBase.h"
#include "filters/FilterGridInfo.h"
#include "filters/FilterKinds.h"
#include "filters/SectionFactoring.h"
#include "filters/FilterLineReading.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"
#include "graph/MatrixUtilities.h"
#include "graph/StringUtility.h"
#include "matrix/mwexcept.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <complex>
#include <numbers>
#include <string_view>
#include <vector>

namespace
{
bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// A parameter given in Hz, which half the sample rate bounds.
bool IsFrequencyParameter(const std::string& name)
{
    return Contains(name, "Frequency") || Contains(name, "Bandedge");
}

// A bandwidth's sections take the tangent of pi times the bandwidth over the rate: from half
// the rate on they are unstable, and past the whole rate they are sections of another
// bandwidth. Half the rate bounds it as it bounds a frequency.
bool IsBandwidth(const std::string& name)
{
    return Contains(name, "Bandwidth");
}

bool IsBoundedByHalfTheRate(const std::string& name)
{
    return IsFrequencyParameter(name) || IsBandwidth(name);
}

// Why the named parameter's value makes no filter; empty when it is allowed.
std::string ParameterProblem(const std::string& name, double value, double dSampleRate)
{
    if (!std::isfinite(value))
        return "the " + name + " must be a number.";
    if (IsFrequencyParameter(name))
    {
        if (!(value > 0.0 && value < dSampleRate / 2.0))
            return FormatC("the %s must be above 0 Hz and below half the sample rate (%g Hz).",
                           name.c_str(), dSampleRate / 2.0);
        return {};
    }
    if (!Contains(name, "Gain") && !(value > 0.0))
        return "the " + name + " must be above 0.";
    if (IsBandwidth(name) && !(value < dSampleRate / 2.0))
        return FormatC("the %s must be below half the sample rate (%g Hz).", name.c_str(),
                       dSampleRate / 2.0);
    return {};
}

const char kNoStableSection[] = "its parameters give no stable filter section.";

bool AllFinite(const std::vector<double>& values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The headings of the filter's real parameters, in the order of its line; empty for a
// filter of no kind.
std::vector<std::string> ParameterHeadings(CDigFilterBase& filter)
{
    const int kind = FindLabelKind(filter.GetPrefix());
    if (kind < 0)
        return {};
    static const std::array<FilterGridInfo, kFilterKindCount> grids = MakeFilterGridInfo();
    const std::vector<std::string>& headings = grids[std::size_t(kind)].m_Headings;
    return std::vector<std::string>(headings.begin() + 1, headings.end());
}

// A section with finite coefficients whose poles lie inside the unit circle.
bool IsStableSection(CDigFilterBase& filter)
{
    if (mxIsComplex(filter.GetA()->GetData()) || mxIsComplex(filter.GetB()->GetData()) ||
        !HasFiniteCoefficients(*filter.GetA(), *filter.GetB()))
        return false;
    const std::vector<double> b = Values(*filter.GetB());
    const std::vector<double> a = Values(*filter.GetA());
    if (a.empty() || b.empty() || a[0] == 0.0)
        return false;
    const double a1 = a.size() > 1 ? a[1] / a[0] : 0.0;
    const double a2 = a.size() > 2 ? a[2] / a[0] : 0.0;
    return std::fabs(a2) < 1.0 && std::fabs(a1) < 1.0 + a2;
}
} // namespace

namespace
{
std::atomic<unsigned long long> g_nDesignChecks{0};
} // namespace

unsigned long long FilterDesignCheckCount()
{
    return g_nDesignChecks.load(std::memory_order_relaxed);
}

std::string FilterDesignProblem(CDigFilterBase& filter)
{
    g_nDesignChecks.fetch_add(1, std::memory_order_relaxed);
    const int kind = FindLabelKind(filter.GetPrefix());
    const std::vector<double> parameters = filter.GetParameterValues();
    const double dSampleRate = filter.GetSampleRate();
    if (kind >= 0)
    {
        const std::vector<std::string> headings = ParameterHeadings(filter);
        for (std::size_t i = 0; i < parameters.size() && i < headings.size(); ++i)
        {
            const std::string problem = ParameterProblem(headings[i], parameters[i], dSampleRate);
            if (!problem.empty())
                return problem;
        }
        if ((kind == kKindLOPT || kind == kKindHIPT) && parameters.size() > 2 &&
            !(parameters[1] < parameters[2]))
            return "the Lower Bandedge must be below the Upper Bandedge.";
    }
    try
    {
        if (!filter.Calculate() || !IsStableSection(filter))
            return kNoStableSection;
    }
    catch (const mwException&)
    {
        return kNoStableSection;
    }
    if (!HasFiniteResponse(*filter.GetA(), *filter.GetB()))
        return "its parameters give a response that is not a finite number at every frequency.";
    return {};
}

namespace
{
// Whether the filter is designed at dRate (FilterDesignProblem); it gets back its own rate
// and the coefficients of its own rate afterwards.
bool IsDesignedAt(CDigFilterBase& filter, double dRate)
{
    const double dOwnRate = filter.GetSampleRate();
    filter.SetSampleRate(dRate);
    const bool bDesigned = FilterDesignProblem(filter).empty();
    filter.SetSampleRate(dOwnRate);
    FilterDesignProblem(filter);
    return bDesigned;
}

// Marks the reasons that blame the sample rate (IsSampleRateFault).
const char kNeedsSampleRate[] = ": it needs a sample rate ";

// For a filter that its own sample rate cannot design (FilterDesignProblem): why, naming
// that rate and the rate it needs, where a rate the settings accept designs it; empty
// where none does (then its parameters are the cause).
std::string SampleRateProblem(CDigFilterBase& filter)
{
    const double dOwnRate = filter.GetSampleRate();
    // A frequency or bandwidth not below half the rate is the usual cause: the least rate
    // above twice the highest of them is the one it needs.
    const std::vector<double> values = filter.GetParameterValues();
    const std::vector<std::string> headings = ParameterHeadings(filter);
    std::size_t nHighest = values.size();
    for (std::size_t i = 0; i < values.size() && i < headings.size(); ++i)
        if (IsBoundedByHalfTheRate(headings[i]) && std::isfinite(values[i]) &&
            (nHighest == values.size() || values[i] > values[nHighest]))
            nHighest = i;
    if (nHighest < values.size() && values[nHighest] > 0.0 && !(values[nHighest] < dOwnRate / 2.0))
    {
        const double dNeeded = 2.0 * values[nHighest];
        const double dLeast = std::floor(dNeeded) + 1.0;
        if (dLeast <= kHighestSampleRate && IsDesignedAt(filter, dLeast))
            return FormatC("its %s of %.10g Hz is not below half the sample rate of %.10g Hz%s"
                           "above %.10g Hz.",
                           headings[nHighest].c_str(), values[nHighest], dOwnRate, kNeedsSampleRate,
                           dNeeded);
    }
    for (const int nRate : {kHighestSampleRate, kLowestSampleRate})
        if (IsDesignedAt(filter, nRate))
            return FormatC("the sample rate of %.10g Hz cannot design it%ssuch as %d Hz.", dOwnRate,
                           kNeedsSampleRate, nRate);
    return {};
}

// A "label: why" of FilterDesignFault that blames the sample rate.
bool IsSampleRateFault(const std::string& fault)
{
    return Contains(fault, kNeedsSampleRate);
}
} // namespace

std::string FilterDesignReason(CDigFilterBase& filter)
{
    std::string problem = FilterDesignProblem(filter);
    if (problem.empty())
        return problem;
    // Where another rate designs it, the rate is the cause, not the parameters.
    if (std::string rate = SampleRateProblem(filter); !rate.empty())
        problem = std::move(rate);
    return problem;
}

std::string FilterDesignFault(CDigFilterBase& filter)
{
    const std::string reason = FilterDesignReason(filter);
    return reason.empty() ? reason : filter.GetLabel() + ": " + reason;
}

double WrittenValue(double value)
{
    return ReadBackValue(value, "%lf");
}

void WrittenCoefficients(CDigFilterBase& filter, mwMatrix& b, mwMatrix& a)
{
    b = *filter.GetB();
    a = *filter.GetA();
    const std::vector<double> values = filter.GetParameterValues();
    std::vector<double> written;
    for (const double value : values)
        written.push_back(WrittenValue(value));
    if (written == values)
        return;
    filter.SetParameterValues(written);
    if (FilterDesignProblem(filter).empty())
    {
        b = *filter.GetB();
        a = *filter.GetA();
    }
    filter.SetParameterValues(values);
    FilterDesignProblem(filter);
}

std::string WrittenValueProblem(const std::string& heading, double value)
{
    return Contains(heading, "Gain") ? std::string() : TypedValueProblem(heading, value);
}

std::string TypedValueProblem(const std::string& heading, double value)
{
    return SixDecimalProblem(heading, value, "filter");
}

namespace
{
// Why the six-decimal texts of the parameters of a filter that its rate designs would read
// back as another filter; empty when they read back as one that is designed too.
std::string WrittenParametersProblem(CDigFilterBase& filter)
{
    const std::vector<double> values = filter.GetParameterValues();
    const std::vector<std::string> headings = ParameterHeadings(filter);
    std::vector<double> written;
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        if (i < headings.size())
            if (std::string problem = WrittenValueProblem(headings[i], values[i]); !problem.empty())
                return problem;
        written.push_back(WrittenValue(values[i]));
    }
    if (written == values)
        return {};
    // The filter that its line would read back as must be one too.
    filter.SetParameterValues(written);
    const bool bWrittenDesigned = FilterDesignProblem(filter).empty();
    filter.SetParameterValues(values);
    FilterDesignProblem(filter);
    return bWrittenDesigned ? std::string()
                            : "its parameters written with six decimals give no stable filter "
                              "section.";
}
} // namespace

std::string IncomingFilterProblem(CDigFilterBase& filter)
{
    if (FilterDesignProblem(filter).empty())
        return WrittenParametersProblem(filter);
    // Not at this rate: a rate the settings accept may still design it.
    const double dOwnRate = filter.GetSampleRate();
    std::string refusal;
    for (const int nRate : {kHighestSampleRate, kLowestSampleRate})
    {
        filter.SetSampleRate(nRate);
        const std::string design = FilterDesignProblem(filter);
        const std::string problem = design.empty() ? WrittenParametersProblem(filter) : design;
        if (problem.empty())
        {
            refusal.clear();
            break;
        }
        if (refusal.empty())
            refusal = design.empty()
                          ? problem
                          : FormatC("it cannot be designed at any sample rate the settings "
                                    "accept, from %d Hz to %d Hz: ",
                                    kLowestSampleRate, kHighestSampleRate) +
                                design;
    }
    filter.SetSampleRate(dOwnRate);
    FilterDesignProblem(filter);
    return refusal;
}

namespace
{
// The names of the modes of the filter's line, in order.
std::vector<std::string> ModeNames(const CDigFilterBase& filter)
{
    return FindLabelKind(filter.GetPrefix()) == kKindEQ
               ? std::vector<std::string>{"Modifiable", "Active"}
               : std::vector<std::string>{"Active"};
}

// The fields of the filter's line that its kind reads: the label, the parameters, the
// modes and the output order.
std::size_t LineFieldCount(CDigFilterBase& filter)
{
    return filter.GetParameterValues().size() + ModeNames(filter).size() + 2;
}

// The name of field nField of the filter's line: the heading of a parameter, "Modifiable"
// or "Active" for a mode, "Output Order" after them.
std::string LineFieldName(CDigFilterBase& filter, int nField)
{
    const std::vector<std::string> headings = ParameterHeadings(filter);
    const std::size_t nReals = filter.GetParameterValues().size();
    const std::size_t f = std::size_t(std::max(nField, 1)) - 1;
    if (f < nReals)
        return f < headings.size() ? headings[f] : "parameter";
    const std::vector<std::string> modes = ModeNames(filter);
    return f - nReals < modes.size() ? modes[f - nReals] : "Output Order";
}

// Why a field of the line does not read as what it stands for.
std::string FieldFaultProblem(CDigFilterBase& filter)
{
    using EKind = CDigFilterBase::CFieldFault::EKind;
    const CDigFilterBase::CFieldFault& fault = filter.GetFieldFault();
    const std::string name = LineFieldName(filter, fault.nField);
    const char* const n = name.c_str();
    const char* const text = fault.text.c_str();
    switch (fault.kind)
    {
    case EKind::kNotNumber:
        return (fault.text.empty() ? FormatC("its %s is empty", n)
                                   : FormatC("its %s \"%s\" is not a finite number", n, text)) +
               FormatC("; give it one number in digits alone, such as %s.",
                       ExampleParameterValue(name));
    case EKind::kNotYesNo:
        return fault.text.empty() ? FormatC("its %s field is empty; give it Yes or No.", n)
                                  : FormatC("its %s field \"%s\" is neither Yes nor No.", n, text);
    case EKind::kNone:
        break;
    }
    return {};
}
} // namespace

namespace
{
// Why the filter, as its line reads with every comma a separator, cannot come in; empty
// when it can.
std::string LineProblemAsRead(CDigFilterBase& filter)
{
    using EFault = CDigFilterBase::ELineFault;
    switch (filter.FindLineFault())
    {
    case EFault::kFieldNotRead:
        return FieldFaultProblem(filter);
    case EFault::kParameterNotFinite:
    {
        const std::string name = NonFiniteParameterName(filter);
        return FormatC("its %s is not a finite number; give it one number in digits alone, such "
                       "as %s.",
                       name.c_str(), ExampleParameterValue(name));
    }
    case EFault::kOrderNotWhole:
        return "its output order is not a whole number in digits, such as 3: an order has no "
               "sign '-', decimal point or exponent.";
    case EFault::kNumberAboveLargest:
        return FormatC("its label number or its output order is above %d, more than the filter "
                       "grids count to.",
                       kMaxFilterNumber);
    case EFault::kNone:
        break;
    }
    return IncomingFilterProblem(filter);
}

// The line comes in once it is read with its character at at replaced by with (nothing:
// removed). The filter holds that line afterwards.
bool ComesInWith(CDigFilterBase& filter, const std::string& line, std::size_t at,
                 const std::string& with)
{
    std::string read = line;
    read.replace(at, 1, with);
    filter.Parse(read, int(filter.GetSampleRate()));
    return LineProblemAsRead(filter).empty();
}

// For a line that does not come in as written: the advice to write a number with a
// decimal point, where one comma between two digits after the label, and only one, makes
// the line come in once it is read as a decimal point ("HPB-1, 40,5" is a cut-off of
// 40.5 Hz). The number is named by its column heading. Where that comma may as well
// separate thousands (CommaReadings: "3,000"), the advice never picks one of the two
// numbers: it names both (CommaReadingsAdvice), when the line also comes in with the comma
// left out (3000), or else is not given.
// Empty where no comma, or more than one, makes the line come in: the line's own fault is
// its reason then. The filter holds its line again afterwards.
std::string DecimalCommaAdvice(CDigFilterBase& filter)
{
    const std::string line = filter.GetLineBuffer();
    const int nRate = int(filter.GetSampleRate());
    const std::size_t labelEnd = line.find(',');
    if (labelEnd == std::string::npos)
        return {};
    // A comma joins the fields on either side of it: those after the last one the kind
    // reads change nothing read.
    const std::ptrdiff_t nLastJoined = std::ptrdiff_t(LineFieldCount(filter)) - 2;
    std::size_t found = std::string::npos;
    int nFound = 0;
    for (std::size_t at = FindCommaBetweenDigits(line, labelEnd + 1);
         at != std::string::npos &&
         std::count(line.begin(), line.begin() + std::ptrdiff_t(at), ',') <= nLastJoined;
         at = FindCommaBetweenDigits(line, at + 1))
        if (ComesInWith(filter, line, at, "."))
        {
            found = at;
            ++nFound;
        }
    filter.Parse(line, nRate);
    if (nFound != 1)
        return {};
    const std::size_t first = line.rfind(',', found - 1) + 1;
    const std::size_t end = line.find(',', found + 1);
    const std::string number(Trimmed(
        std::string_view(line).substr(first, end == std::string::npos ? end : end - first)));
    const CCommaReadings readings = CommaReadings(number);
    const int nField = int(std::count(line.begin(), line.begin() + std::ptrdiff_t(found), ','));
    const std::string name = LineFieldName(filter, nField);
    if (readings.thousands.empty())
        return FormatC("its %s \"%s\" has a decimal comma; write the number with a decimal "
                       "point, such as %s.",
                       name.c_str(), number.c_str(), readings.decimal.c_str());
    const bool bThousands = ComesInWith(filter, line, found, "");
    filter.Parse(line, nRate);
    if (!bThousands)
        return {};
    return FormatC("its %s \"%s\" has a comma; write the number with a decimal point and without "
                   "thousands separators: %s.",
                   name.c_str(), number.c_str(), CommaReadingsAdvice(readings).c_str());
}
} // namespace

std::string IncomingLineProblem(CDigFilterBase& filter)
{
    const std::string problem = LineProblemAsRead(filter);
    if (problem.empty())
        return problem;
    if (std::string advice = DecimalCommaAdvice(filter); !advice.empty())
        return advice;
    return problem;
}

std::string IncomingLineNotice(const CFilterLineReading& reading, CDigFilterBase& filter)
{
    std::vector<std::string> clauses{reading.notice, IncomingLineNotice(filter)};
    clauses.erase(std::remove(clauses.begin(), clauses.end(), std::string()), clauses.end());
    return JoinAsList(clauses);
}

std::string IncomingLineNotice(CDigFilterBase& filter)
{
    const std::size_t nGiven = std::size_t(std::max(filter.GetFieldsGiven(), 1));
    const std::size_t nFields = LineFieldCount(filter);
    if (nGiven >= nFields)
    {
        std::vector<std::string> clauses;
        // An order of 0 is none: a filter's order is 1 or more.
        if (filter.GetOutputOrder() == 0 && filter.HasWholeOutputOrder())
            clauses.push_back("has the output order 0, which is none: the filter grids give it "
                              "the next one");
        // Values after the output order: a part of it or of a value cut off by a comma; or a
        // note beside the filter.
        if (filter.HasFieldsAfterKind())
        {
            const std::vector<std::string> fields = SplitFilterFields(filter.GetLineBuffer());
            const bool bValue = std::any_of(fields.begin() + std::ptrdiff_t(nFields), fields.end(),
                                            [](const std::string& field) {
                                                return ParseWholeDouble(field).has_value() ||
                                                       ParseYesNo(field).has_value();
                                            });
            const std::string line = filter.GetLineBuffer();
            std::size_t after = 0;
            for (std::size_t f = 0; f < nFields; ++f)
                after = line.find(',', after) + 1;
            const std::string rest(Trimmed(std::string_view(line).substr(after)));
            clauses.push_back((bValue ? "holds \"" : "holds the note \"") + rest +
                              "\" after its output order, which is not read");
        }
        return JoinAsList(clauses);
    }
    const std::size_t nReals = filter.GetParameterValues().size();
    std::vector<std::string> reals;
    std::vector<std::string> modes;
    for (std::size_t f = nGiven; f + 1 < nFields; ++f)
        (f <= nReals ? reals : modes).push_back(LineFieldName(filter, int(f)));
    const auto taken = [](const std::vector<std::string>& names, const char* value)
    {
        return names.empty() ? std::string()
                             : "its " + JoinAsList(names) + (names.size() > 1 ? " were" : " was") +
                                   " taken as " + value;
    };
    std::vector<std::string> parts{
        taken(reals, "0"), taken(modes, "No"),
        "it has no output order (the filter grids give it the next one)"};
    parts.erase(std::remove(parts.begin(), parts.end(), std::string()), parts.end());
    return "ends after its " +
           (nGiven == 1 ? std::string("label") : LineFieldName(filter, int(nGiven) - 1)) + ": " +
           JoinAsList(parts);
}

std::string FiltersAboveSampleRateMessage(const std::vector<std::string>& faults, int nSampleRate)
{
    if (faults.empty())
        return {};
    std::string text = FormatC("These filters were taken as they are written, but the sample "
                               "rate of %d Hz cannot design them:\n",
                               nSampleRate);
    for (const std::string& fault : faults)
        text += "\n" + fault;
    return text + "\n\nUntil a sample rate in Settings designs them, Draw leaves them out and "
                  "names them, and while one of them is active the filter coefficient file, the "
                  "device data and the DSP header are not written and the calculation does not "
                  "start. The filter parameter file keeps them as written.";
}

std::string NonFiniteParameterName(CDigFilterBase& filter)
{
    const std::vector<double> parameters = filter.GetParameterValues();
    const std::vector<std::string> headings = ParameterHeadings(filter);
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (!std::isfinite(parameters[i]))
            return i < headings.size() ? headings[i] : "parameter";
    return {};
}

bool HasFiniteCoefficients(const mwMatrix& a, const mwMatrix& b)
{
    for (const mwMatrix* pVector : {&a, &b})
    {
        std::vector<double> imag;
        if (!AllFinite(Values(*pVector, &imag)) || !AllFinite(imag))
            return false;
    }
    return true;
}

std::complex<double> CheckGridPoint(int k)
{
    static const std::vector<std::complex<double>> points = []
    {
        std::vector<std::complex<double>> z;
        for (int i = 0; i < kResponseCheckPoints; ++i)
            z.push_back(std::polar(1.0, -std::numbers::pi * i / (kResponseCheckPoints - 1)));
        return z;
    }();
    return points[std::size_t(k)];
}

bool HasFiniteResponse(std::span<const double> a, std::span<const double> b)
{
    for (int k = 0; k < kResponseCheckPoints; ++k)
    {
        const std::complex<double> zInverse = CheckGridPoint(k);
        const std::complex<double> h = PolynomialAt(b, zInverse) / PolynomialAt(a, zInverse);
        if (!std::isfinite(h.real()) || !std::isfinite(h.imag()))
            return false;
    }
    return true;
}

bool HasFiniteResponse(const mwMatrix& a, const mwMatrix& b)
{
    const std::vector<double> av = Values(a), bv = Values(b);
    return HasFiniteResponse(std::span<const double>(av), std::span<const double>(bv));
}

CFactoredSection SectionsOf(const mwMatrix& a, const mwMatrix& b)
{
    if (!HasFiniteCoefficients(a, b))
        return {{}, kSectionNotFinite};
    return FactorSection(Values(b), Values(a));
}

std::string SectionDesignProblem(const mwMatrix& a, const mwMatrix& b)
{
    return SectionsOf(a, b).problem;
}

const char* ExampleParameterValue(const std::string& heading)
{
    if (Contains(heading, "Gain"))
        return "-3.0";
    if (Contains(heading, "Bandwidth"))
        return "1.0";
    if (Contains(heading, "Ripple"))
        return "0.5";
    if (heading == "Q")
        return "0.7";
    return "1000.0";
}

std::string UndesignableFiltersMessage(const std::string& what,
                                       const std::vector<std::string>& faults)
{
    const auto nRate = std::count_if(faults.begin(), faults.end(), IsSampleRateFault);
    const bool bRateOnly = std::size_t(nRate) == faults.size();
    std::string text = what.empty() ? std::string() : what + ".  ";
    text += bRateOnly   ? "The sample rate set cannot design these filters:\n"
            : nRate > 0 ? "These filters cannot be designed:\n"
                        : "These filters cannot be designed from their parameters:\n";
    for (const std::string& fault : faults)
        text += "\n" + fault;
    return text + (bRateOnly   ? "\n\nSet a sample rate in Settings that designs them."
                   : nRate > 0 ? "\n\nSet a sample rate in Settings that designs them, or "
                                 "correct them in the filter editor."
                               : "\n\nCorrect them in the filter editor.");
}
