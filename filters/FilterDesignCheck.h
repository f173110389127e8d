// Whether a filter's section can be designed from its parameters, and why not. A
// parameter outside the range its meaning allows (a bandwidth, Q or ripple that is not
// above 0, a frequency not between 0 Hz and half the sample rate, a plateau whose band
// edges are not in order, a value that is not a finite number) makes no filter: the
// designers then give a flat, an unstable or a not-a-number section. The parameters are
// named by the headings of the filter editor's columns.
#pragma once

#include "filters/SectionFactoring.h"

#include <complex>
#include <span>
#include <string>
#include <vector>

class CDigFilterBase;
class mwMatrix;
struct CFilterLineReading;

// Empty when the filter's parameters make a section, which is designed (Calculate) and
// checked to be finite and stable, with a response that is a finite number over the check
// grid (HasFiniteResponse); otherwise why not, for example "the Bandwidth must be above
// 0." This is the one check of Draw, of every writer of coefficients and of every way a
// filter comes in. An error of the matrix layer during the design is a refusal too.
std::string FilterDesignProblem(CDigFilterBase& filter);
// How many filters FilterDesignProblem designed and checked since the program started: what
// a command costs in checks, counted where it cannot be timed.
unsigned long long FilterDesignCheckCount();

// Why a filter that FilterDesignProblem refuses is not designed; empty when it is. Where a
// sample rate the settings accept designs it, its own rate is the cause and the reason
// names both: "its Cut Frequency of 30000 Hz is not below half the sample rate of 48000 Hz:
// it needs a sample rate above 60000 Hz." Otherwise it is FilterDesignProblem's.
std::string FilterDesignReason(CDigFilterBase& filter);
// "label: why" of FilterDesignReason; empty when the filter is designed.
std::string FilterDesignFault(CDigFilterBase& filter);

// The sample rates the settings accept (Hz): a filter is one where one of them designs it.
inline constexpr int kLowestSampleRate = 1;
inline constexpr int kHighestSampleRate = 200000;

// Why the filter, coming in from a file or device data, cannot go into the grids as it
// is; empty when it can. Whether it comes in does not hang on the sample rate set when it
// comes: a filter that its own rate cannot design is taken where the lowest or the highest
// rate the settings accept designs it (a filter above half of the current rate), and only
// what no rate designs is refused: "it cannot be designed at any sample rate ..." with
// FilterDesignProblem at the highest rate. Otherwise a parameter whose six-decimal text
// would read back as another filter (WrittenValueProblem, or the filter of the written
// values cannot be designed). The filter keeps its own rate and is designed for it
// afterwards; what that rate cannot design (FilterDesignFault) Draw leaves out and the
// writers of coefficients refuse while it is active (FiltersAboveSampleRateMessage).
std::string IncomingFilterProblem(CDigFilterBase& filter);

// Why the filter, as its line gave it (CDigFilterBase::Parse), cannot come in from a
// parameter file or device data; empty when it can. The one reason every reader of filter
// lines gives, a sentence in lower case ending with a full stop; the first that holds of:
// a field that does not read as what it stands for, named by its column heading with its
// text ("its Gain in DB "abc" is not a finite number; ..."), a parameter that is no finite
// number, an output order that is no whole number in digits, a label number or output
// order above kMaxFilterNumber (CDigFilterBase::FindLineFault), IncomingFilterProblem. In its
// place stands, for a line refused so, what makes it come in: one comma between digits that
// makes the line come in as a decimal point ("its Cut Frequency "40,5" has a decimal comma;
// ... such as 40.5."), named both ways where it may as well separate thousands and the line
// also comes in without it ("3,000": 3.000 or 3000; neither where only one reading comes
// in).
std::string IncomingLineProblem(CDigFilterBase& filter);

// What a person should know of how the filter's line (CDigFilterBase::Parse) was read,
// though its filter comes in; a clause in lower case without a full stop, empty for a line
// read as the writer writes it. A line that ends before its kind's fields: after which field
// and what was taken for the missing ones ("ends after its Center Frequency: its Modifiable
// and Active were taken as No and it has no output order (the filter grids give it the next
// one)"), as a line cut in two does. Values after the output order, which are not read
// ("holds "2" after its output order, which is not read"), as an output order or a value
// cut by a comma leaves them, or a note in words there ("holds the note "woofer" after its
// output order, which is not read"). An output order of 0, which is none ("has the output
// order 0, which is none: the filter grids give it the next one").
std::string IncomingLineNotice(CDigFilterBase& filter);
// The same for the filter of a line as the reading took it (ReadFilterLine), what the reading
// read past first ("was read without the quotes around its fields and ends after its ...").
std::string IncomingLineNotice(const CFilterLineReading& reading, CDigFilterBase& filter);

// The one message that names the filters taken in from a file or device data that the
// current sample rate cannot design (IncomingFilterProblem takes them at another rate),
// one "label: why" per filter (FilterDesignFault), and says what Draw and each writer do
// with them: Draw leaves them out and names them (UndesignableFiltersMessage); while one
// of them is active the coefficient file, the device data and the DSP header refuse to be
// written and the calculation to start; the parameter file keeps them. Empty for none.
std::string FiltersAboveSampleRateMessage(const std::vector<std::string>& faults, int nSampleRate);

// Parameter texts carry six decimals ("%lf"), which stored files and device data rely on.
// Why the value of the parameter headed heading would read back from them as another
// filter; empty when it reads back the same. A gain in dB keeps its meaning within the
// half of the last decimal that the text may lose (5e-7 dB is no change to any filter);
// a frequency, bandwidth, Q or ripple scales the filter, and its text must keep the value
// within kSixDecimalTolerance of itself (SixDecimalProblem): 4e-7 Hz written "0.000000"
// is a filter of 0 Hz, 0.0012345 written "0.001234" another corner.
std::string WrittenValueProblem(const std::string& heading, double value);
// Why the six-decimal text of a value typed into the parameter cell headed heading would
// read back as another value: the rule of every typed value (SixDecimalProblem) for every
// parameter, a gain included, which the filter grid's cells keep (a gain of 0.0012345 dB
// would be written "0.001234"), as the master point grids' value cells do.
std::string TypedValueProblem(const std::string& heading, double value);

// The value that the six-decimal text of value reads back as (ReadBackValue).
double WrittenValue(double value);
// The coefficients of the filter that its line gives (b and a): designed from the values its
// parameters' six-decimal texts read back as (WrittenValue), where they differ from its own
// (a calculated filter keeps the optimizer's digits) and make a filter; otherwise its own as
// designed. The filter is left with its own values, designed.
void WrittenCoefficients(CDigFilterBase& filter, mwMatrix& b, mwMatrix& a);

// The heading of the filter's first real parameter, in the order of its line, that is not
// a finite number ("Gain in DB"); "parameter" for a filter of no kind; empty when every
// parameter is finite.
std::string NonFiniteParameterName(CDigFilterBase& filter);

// An example value for the parameter headed heading, as the user would type it: "-3.0"
// for a gain, "1.0" for a bandwidth, "0.7" for a Q, "0.5" for a ripple, "1000.0" for a
// frequency or band edge.
const char* ExampleParameterValue(const std::string& heading);

// Every element of both coefficient vectors, both parts of a complex one, is a finite
// number (vectors without elements hold none that is not).
bool HasFiniteCoefficients(const mwMatrix& a, const mwMatrix& b);

// The response B/A of the section (real parts of the coefficients, a0 first) is a finite
// number at every frequency of the check grid: kResponseCheckPoints frequencies evenly
// spaced from 0 Hz to half the sample rate, both included. Finite coefficients can still
// give none: a0 of 0, 1e-320 or a sum beyond the largest double.
inline constexpr int kResponseCheckPoints = 1025;
// e^(-j pi k / (kResponseCheckPoints - 1)), the z^-1 of point k of the check grid.
std::complex<double> CheckGridPoint(int k);
bool HasFiniteResponse(const mwMatrix& a, const mwMatrix& b);
bool HasFiniteResponse(std::span<const double> a, std::span<const double> b);

// Why a filter given by its coefficients alone (a section of an additive restart) makes no
// filter that a chip runs, as a sentence in lower case with its full stop; empty when it does:
// its coefficients (both parts of complex ones) and its response are finite numbers, its a0 is
// not 0, its poles lie inside the unit circle and, of a higher order than the second, it
// factors into second-order sections of its response (FactorSection, which refuses it for the
// same reasons). The one check of such a section for the additive restart, Draw's design and
// every writer of coefficients.
std::string SectionDesignProblem(const mwMatrix& a, const mwMatrix& b);
// The sections of such a filter (FactorSection), none with the problem SectionDesignProblem
// names.
CFactoredSection SectionsOf(const mwMatrix& a, const mwMatrix& b);

// The message that names filters which cannot be designed, one "label: why" per fault
// (FilterDesignFault), after what (what the user keeps, such as "The filter coefficient
// file was not written", or what Draw did). It blames the sample rate where every fault is
// the rate's ("The sample rate set cannot design these filters: ... Set a sample rate in
// Settings that designs them."), the parameters where none is ("These filters cannot be
// designed from their parameters: ... Correct them in the filter editor."), and names
// both remedies for a mixture.
std::string UndesignableFiltersMessage(const std::string& what,
                                       const std::vector<std::string>& faults);
