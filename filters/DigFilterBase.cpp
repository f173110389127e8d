/*
 * Holds what every filter kind shares: making a filter (a serial number, a label and prefix from
 * resource strings, Active on), its one-line text form, its label and numbers, and the checks on
 * the last parsed line. Write asks the kind's FormatLine for the line and sends it with "\r\n";
 * Read takes one line, drops its "\r" and hands it to the kind's Parse. The kinds' FormatLine and
 * Parse build and read the fields through BuildLine and ParseFields, which walk the label, the
 * reals, the modes and the output order in one order.
 */
#include "filters/DigFilterBase.h"

#include "filters/FilterKinds.h"
#include "graph/Convert.h"
#include "graph/ResourceString.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>

namespace
{
const char* const kSeparator = ", ";

bool IsBlankField(const std::string& field)
{
    return field.find_first_not_of(" \t") == std::string::npos;
}
} // namespace

namespace
{
// One count for every filter made.
std::atomic<std::uint64_t> g_nFiltersMade{0};
} // namespace

// The pre-increment gives the first filter serial 1, and the atomic counter gives filters made on
// different threads different serials.
CDigFilterBase::CDigFilterBase()
    : m_nSerial(++g_nFiltersMade), m_strLabel(CResourceString(191)),
      m_strPrefix(CResourceString(190))
{
    m_ActiveMode.TurnOn();
}

CDigFilterBase::~CDigFilterBase() = default;

bool CDigFilterBase::Write(std::ostream* pFile)
{
    if (!pFile)
        return false;
    std::string line;
    FormatLine(line);
    // FormatLine ends the line with "\n": "HPB-1, 40.000000, Yes, 2\n" goes out as "HPB-1,
    // 40.000000, Yes, 2\r\n". A line without a final "\n" is written as it is.
    if (!line.empty() && line.back() == '\n')
        line.insert(line.size() - 1, "\r");
    *pFile << line;
    return true;
}

bool CDigFilterBase::Read(std::istream* pFile, int nSampleRate)
{
    if (!pFile)
        return false;
    m_strLine.clear();
    std::getline(*pFile, m_strLine);
    // A file with "\r\n" line ends then reads the same as one with "\n".
    if (!m_strLine.empty() && m_strLine.back() == '\r')
        m_strLine.pop_back();
    Parse(m_strLine, nSampleRate);
    return true;
}

bool CDigFilterBase::MatchesPrefix(const std::string& line, char delimiter) const
{
    return WordHoldsPrefix(FirstWordOfLabel(GetDelimitedField(line, 0, delimiter)), m_strPrefix);
}

bool CDigFilterBase::SetLabel(const std::string& label)
{
    // The prefix may stand anywhere in the label.
    if (label.find(m_strPrefix) == std::string::npos)
        return false;
    m_strLabel = label;
    return true;
}

bool CDigFilterBase::SetLabelNumber(int n)
{
    return FormLabel(m_strPrefix, n, m_strLabel);
}

int CDigFilterBase::GetLabelNumber() const
{
    return ReadLabelNumber(m_strLabel);
}

bool CDigFilterBase::HasOwnPrefix() const
{
    // An empty prefix would be found in every label, so it counts as none.
    return !m_strPrefix.empty() && m_strLabel.find(m_strPrefix) != std::string::npos;
}

bool CDigFilterBase::SetOutputOrder(int n)
{
    // Parse can still leave an order of 0 or below; only this setter refuses it.
    if (n < 1)
        return false;
    m_nOutputOrder = n;
    m_bWholeOutputOrder = true;
    return true;
}

bool CDigFilterBase::HasNumbersInRange() const
{
    return GetLabelNumber() <= kMaxFilterNumber && m_bWholeOutputOrder && m_nOutputOrder >= 0 &&
           m_nOutputOrder <= kMaxFilterNumber;
}

bool CDigFilterBase::HasFiniteParameters()
{
    const std::vector<double> values = GetParameterValues();
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

CDigFilterBase::ELineFault CDigFilterBase::FindLineFault()
{
    // A parameter field that was not read also leaves a NaN, so the field fault is tested first to
    // name the field itself.
    if (m_FieldFault.kind != CFieldFault::EKind::kNone)
        return ELineFault::kFieldNotRead;
    if (!HasFiniteParameters())
        return ELineFault::kParameterNotFinite;
    // An order that is not whole is reported as such even when the label number is also too large.
    if (!HasNumbersInRange())
        return m_bWholeOutputOrder ? ELineFault::kNumberAboveLargest : ELineFault::kOrderNotWhole;
    return ELineFault::kNone;
}

void CDigFilterBase::BuildLine(std::span<mwMatrix* const> reals, std::span<CMode* const> modes)
{
    m_strLine = m_strLabel;
    for (const mwMatrix* real : reals)
        m_strLine += kSeparator + FormatScalar(*real);
    for (const CMode* mode : modes)
        m_strLine += kSeparator + BoolToYesNo(mode->GetState() != 0);
    m_strLine += kSeparator + IntToString(m_nOutputOrder) + "\n";
}

void CDigFilterBase::ParseFields(const std::string& line, std::span<mwMatrix* const> reals,
                                 std::span<CMode* const> modes)
{
    using EKind = CFieldFault::EKind;
    m_strLine = line;
    const std::vector<std::string> fields = SplitFilterFields(line);
    // Fields missing at the end of the line keep what a missing field reads as, and so do
    // blank fields there.
    std::size_t nPresent = fields.size();
    // Stopping at 1 keeps the label: "HPB-1, 40, , " splits into 4 fields and counts 2.
    while (nPresent > 1 && IsBlankField(fields[nPresent - 1]))
        --nPresent;
    const auto field = [&](std::size_t f) { return f < nPresent ? fields[f] : std::string(); };
    m_FieldFault = {};
    // Only the first faulty field of the line is kept.
    const auto fault = [this](EKind kind, std::size_t f, const std::string& text)
    {
        if (m_FieldFault.kind == EKind::kNone)
            m_FieldFault = {kind, int(f), std::string(Trimmed(text))};
    };

    std::size_t f = 0;
    m_strLabel = LabelOfLine(line);
    ++f;
    for (mwMatrix* real : reals)
    {
        double value = 0.0;
        // A missing field reads 0 with no fault; a present field that is no number reads NaN and
        // is a fault.
        if (f < nPresent)
        {
            const std::optional<double> parsed = ParseWholeDouble(fields[f]);
            if (!parsed)
                fault(EKind::kNotNumber, f, fields[f]);
            value = parsed.value_or(std::numeric_limits<double>::quiet_NaN());
        }
        SetScalar(*real, value);
        ++f;
    }
    for (CMode* mode : modes)
    {
        // Starting from a held false makes a missing mode off without a fault; only a present
        // field that is neither Yes nor No is one.
        std::optional<bool> bYes = false;
        if (f < nPresent)
            bYes = ParseYesNo(fields[f]);
        if (!bYes)
            fault(EKind::kNotYesNo, f, fields[f]);
        mode->SetState(bYes.value_or(false) ? 1 : 0);
        ++f;
    }
    const std::string order = field(f);
    // f is now the order's field: with one real and one mode it is 3, so 5 fields present means a
    // note follows.
    m_bFieldsAfterKind = nPresent > f + 1;
    m_nFieldsGiven = int(nPresent);
    m_bWholeOutputOrder = IsOutputOrderText(order);
    m_nOutputOrder = ReadWholeNumber(order);
}

std::string FormatScalar(const mwMatrix& value)
{
    return DoubleToString(ScalarValue(value));
}

double ScalarValue(const mwMatrix& value)
{
    // The matrix layer counts elements from 1.
    return value.NumberOfElements() > 0 ? value.RealElement(1) : 0.0;
}

void SetScalar(mwMatrix& target, double value)
{
    target.Assign(mwMatrix(value));
}
