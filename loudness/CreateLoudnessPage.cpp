/*
 * Keeps the texts of a loudness filter creation page's boxes, keyed by control id, and turns them
 * into a filter of a CLoudnessManager. The constructor chooses the boxes by kind: EQ, treble or
 * bass design values, or five coefficients. Families with scaling also get a separate list of
 * scaling boxes. OnEdited records each edit and marks the page modified. Apply then runs Validate,
 * CheckSection and AddFilter in that order. Each check returns a CRefusal naming a box and a
 * message. The later steps dereference Number without testing it, so they rely on the earlier
 * checks having passed. Convert switches coefficient texts between decimal and hexadecimal words,
 * and m_bHex records the form they are in.
 */
#include "loudness/CreateLoudnessPage.h"

#include "device/CoefficientWords.h"
#include "device/QZX2410_Manager.h"
#include "framework/core/Services.h"
#include "graph/Assert.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"
#include "graph/TypedNumber.h"
#include "loudness/LoudnessGainOffset.h"
#include "loudness/LoudnessInfo.h"
#include "loudness/LoudnessManager.h"
#include "loudness/QZX2410_LoudnessManager.h"

#include <algorithm>
#include <cctype>

namespace
{
// Indexed by the 0-based coefficient k, whose box is IDC_COEFF_1 + k.
constexpr const char* kCoefficientLabels[5] = {"B0", "B1", "B2", "A1", "A2"};
// Decimal coefficients are shown as the chips' tools print them.
constexpr const char* kCoefficientFormat = "%18.15lf";

// A number as a box shows it: up to 15 significant digits, no trailing zeros.
std::string BoxText(double value)
{
    // For example, 1.0 gives "1" and 0.5 gives "0.5".
    return FormatDouble(value, "%.15g");
}

bool IsHexDigits(const std::string& text)
{
    // An empty text is refused. The cast to unsigned char keeps std::isxdigit away from negative
    // char values, which it does not accept.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

std::string CoefficientName(int k)
{
    // For example, k = 3 gives "Coefficient 4 (A1)".
    return "Coefficient " + std::to_string(k + 1) + " (" + kCoefficientLabels[k] + ")";
}
} // namespace

// Clamping keeps m_nKind a valid index into GetTitle's table for any nKind passed in.
CCreateLoudnessPage::CCreateLoudnessPage(ELoudnessFamily family, int nKind, bool bQZX6060)
    : m_Family(family), m_nKind(std::clamp(nKind, 0, kLoudnessKindCount - 1))
{
    const bool bFamily = HasScaling();
    switch (m_nKind)
    {
    case kLoudnessEQBased:
        m_Fields = {{IDC_EQ_GAIN, bFamily ? "EQ Gain (db)" : "EQ Gain"},
                    {IDC_BANDWIDTH, "Bandwidth"},
                    {IDC_CENTER_FREQUENCY, "Center Frequency"}};
        break;
    case kLoudnessTrebleBased:
        m_Fields = {{IDC_TREBLE_GAIN, "Treble Gain"}, {IDC_CUT_FREQUENCY, "Cut Frequency"}};
        break;
    case kLoudnessBassBased:
        m_Fields = {{IDC_BASS_GAIN, "Bass Gain"}, {IDC_CUT_FREQUENCY, "Cut Frequency"}};
        break;
    // Both coefficient kinds come here and get five boxes labelled "1" to "5".
    default:
        for (int k = 0; k < 5; ++k)
            m_Fields.push_back({IDC_COEFF_1 + k, std::to_string(k + 1)});
        break;
    }
    // Coefficient boxes start empty and other boxes start at "0".
    for (const CField& field : m_Fields)
        m_Texts[field.nId] = IsCoefficientPage() ? std::string() : BoxText(0.0);
    // With scaling, plot gain and volume are among the scaling boxes. Without it, they join
    // m_Fields, so CheckNumbers always covers them in one of the two lists.
    if (bFamily)
        m_ScalingFields = {{IDC_LOG_SPACE_GAIN, "Log-space Gain"},
                           {IDC_LOG_SPACE_OFFSET, "Log-space Offset"},
                           {IDC_GAIN, "Gain"},
                           {IDC_OFFSET, "Offset"},
                           {IDC_PLOT_VOLUME, "Plot Volume"},
                           {IDC_PLOT_GAIN, "Plot Gain"}};
    else
        m_Fields.insert(m_Fields.end(),
                        {{IDC_PLOT_GAIN, "Plot Gain"}, {IDC_PLOT_VOLUME, "Plot Volume"}});
    m_Texts[IDC_PLOT_GAIN] = BoxText(1.0);
    m_Texts[IDC_PLOT_VOLUME] = BoxText(1.0);
    if (bFamily)
    {
        // The log-space gain's default is negative only for the QZX6060.
        m_Texts[IDC_LOG_SPACE_GAIN] = BoxText(bQZX6060 ? -0.5 : 0.5);
        for (int id : {IDC_LOG_SPACE_OFFSET, IDC_GAIN, IDC_OFFSET})
            m_Texts[id] = BoxText(0.0);
    }
}

std::string CCreateLoudnessPage::GetTitle() const
{
    static const char* const kTitles[kLoudnessKindCount] = {
        "EQ Base Type", "Treble Base Type", "Bass Base Type", "Base Type Coefficients",
        "Loudness Coefficients"};
    // m_nKind was clamped in the constructor, so the index stays within the table.
    return kTitles[m_nKind];
}

std::string CCreateLoudnessPage::GetText(int nId) const
{
    const auto found = m_Texts.find(nId);
    return found == m_Texts.end() ? std::string() : found->second;
}

void CCreateLoudnessPage::OnEdited(int nId, const std::string& text)
{
    // Only boxes the page created take edits. An unknown id neither stores text nor marks the page
    // modified.
    if (m_Texts.count(nId) == 0)
        return;
    m_Texts[nId] = text;
    m_bModified = true;
}

std::optional<double> CCreateLoudnessPage::Number(int nId) const
{
    // An empty result means the box's text does not read as a number; callers refuse with NoNumber
    // then.
    return ParseWholeDouble(GetText(nId));
}

CCreateLoudnessPage::CRefusal CCreateLoudnessPage::NoNumber(int nId) const
{
    return {nId, NoNumberReason(GetText(nId))};
}

std::string CCreateLoudnessPage::FieldName(int nId) const
{
    // Coefficient boxes get their long names here rather than the short labels kept in m_Fields.
    // Other boxes are found in either list, and an unknown id gets an empty name.
    if (IsCoefficientPage() && nId >= IDC_COEFF_1 && nId < IDC_COEFF_1 + 5)
        return CoefficientName(nId - IDC_COEFF_1);
    for (const std::vector<CField>* fields : {&m_Fields, &m_ScalingFields})
        for (const CField& field : *fields)
            if (field.nId == nId)
                return field.label;
    return {};
}

std::optional<CCreateLoudnessPage::CRefusal>
CCreateLoudnessPage::CheckNumbers(const std::vector<CField>& fields) const
{
    // Coefficient boxes are skipped because they may be empty or hexadecimal; ReadCoefficients
    // checks them. The first failing box in list order is refused.
    for (const CField& field : fields)
        if (!(IsCoefficientPage() && field.nId >= IDC_COEFF_1 && field.nId < IDC_COEFF_1 + 5) &&
            !Number(field.nId))
            return NoNumber(field.nId);
    return std::nullopt;
}

std::optional<CCreateLoudnessPage::CRefusal>
CCreateLoudnessPage::ReadCoefficients(bool bHex, std::optional<double> (&values)[5]) const
{
    for (int k = 0; k < 5; ++k)
    {
        // Reset first, so an empty box reads as no value rather than keeping an earlier one.
        values[k].reset();
        const std::string text(Trimmed(GetText(IDC_COEFF_1 + k)));
        // An empty box is no refusal here. Convert leaves it empty and Validate refuses it.
        if (text.empty())
            continue;
        if (!bHex)
        {
            values[k] = ParseWholeDouble(text);
            if (!values[k])
                return NoNumber(IDC_COEFF_1 + k);
            continue;
        }
        // A word as its family writes it; the QZX241X words come in blank-led byte pairs.
        std::string digits = text;
        if (m_Family == ELoudnessFamily::QZX241X)
            digits.erase(std::remove_if(digits.begin(), digits.end(),
                                        [](char c) { return c == ' ' || c == '\t'; }),
                         digits.end());
        // The QZX241X word allows 8 digits once the blanks are removed, for example "07 FF FF FF"
        // becomes "07FFFFFF"; the other family allows 6.
        const std::size_t maxDigits = m_Family == ELoudnessFamily::QZX241X ? 8 : 6;
        double value = 0.0;
        if (!IsHexDigits(digits) || digits.size() > maxDigits)
            return CRefusal{IDC_COEFF_1 + k, "Please enter a hexadecimal word of up to " +
                                                 std::to_string(maxDigits) + " digits."};
        // The word range is checked only for the QZX241X family.
        if (m_Family == ELoudnessFamily::QZX241X && !CQZX2410_Manager::IsWordInRange(digits))
            return CRefusal{IDC_COEFF_1 + k, "Please enter a word the device holds: 00 00 00 00 "
                                             "to 07 FF FF FF, or F8 00 00 00 to FF FF FF FF."};
        if (m_Family == ELoudnessFamily::QZX241X)
            value = CQZX2410_Manager::HexToCoefficient(digits, kCoefficientLabels[k]);
        else
            Hex24ToCoefficient(digits, &value);
        values[k] = value;
    }
    return std::nullopt;
}

std::optional<CCreateLoudnessPage::CRefusal> CCreateLoudnessPage::Convert(bool bToHex)
{
    // Asking for the form already shown changes nothing and refuses nothing.
    if (m_bHex == bToHex)
        return std::nullopt;
    std::optional<double> values[5];
    // Read in the current form. On a refusal, neither the texts nor m_bHex change.
    if (auto refusal = ReadCoefficients(m_bHex, values))
        return refusal;
    std::string texts[5];
    for (int k = 0; k < 5; ++k)
    {
        // An empty box stays empty in the new form.
        if (!values[k])
            continue;
        if (!bToHex)
        {
            texts[k] = FormatDouble(*values[k], kCoefficientFormat);
            continue;
        }
        bool bLimited = false;
        texts[k] = WordText(*values[k], k, &bLimited);
        // One value outside the device word refuses the whole conversion: no text is written until
        // every value has converted.
        if (bLimited)
            return CRefusal{IDC_COEFF_1 + k, "It lies outside the range of the device word."};
    }
    for (int k = 0; k < 5; ++k)
        m_Texts[IDC_COEFF_1 + k] = texts[k];
    m_bHex = bToHex;
    return std::nullopt;
}

std::string CCreateLoudnessPage::WordText(double value, int k, bool* bLimited) const
{
    // bLimited reports whether the value had to be limited to fit the word, for either family.
    return m_Family == ELoudnessFamily::QZX241X
               ? std::string(Trimmed(
                     CQZX2410_Manager::CoefficientToHex(value, kCoefficientLabels[k], bLimited)))
               : CoefficientToHex24(value, bLimited);
}

std::optional<CCreateLoudnessPage::CRefusal> CCreateLoudnessPage::OnHex()
{
    return Convert(true);
}

std::optional<CCreateLoudnessPage::CRefusal> CCreateLoudnessPage::OnDecimal()
{
    return Convert(false);
}

bool CCreateLoudnessPage::SetLoudnessInfo(const CLoudnessInfo* pInfo,
                                          const CLoudnessGainOffset* pGainOffset)
{
    // A null record leaves the page untouched and returns false.
    if (!MORVANE_CHECK(pInfo))
        return false;
    const CLoudnessInfo& r = *pInfo;
    const auto design = [this](int nId, double value) { m_Texts[nId] = BoxText(value); };
    switch (m_nKind)
    {
    case kLoudnessEQBased:
        design(IDC_EQ_GAIN, r.m_dFilterGain);
        design(IDC_BANDWIDTH, r.m_dBandwidth);
        design(IDC_CENTER_FREQUENCY, r.m_dCenterFrequency);
        // Only the EQ kind keeps the record's scaling values. AddFilter passes them on when the
        // page has no scaling boxes.
        m_dGain = r.m_dGain;
        m_dOffset = r.m_dOffset;
        m_dLogSpaceGain = r.m_dLogSpaceGain;
        m_dLogSpaceOffset = r.m_dLogSpaceOffset;
        break;
    case kLoudnessTrebleBased:
    case kLoudnessBassBased:
        design(m_nKind == kLoudnessTrebleBased ? IDC_TREBLE_GAIN : IDC_BASS_GAIN, r.m_dFilterGain);
        design(IDC_CUT_FREQUENCY, r.m_dCutFrequency);
        break;
    default:
    {
        const double typed[5] = {r.m_dBaseCoeff1, r.m_dBaseCoeff2, r.m_dBaseCoeff3, r.m_dBaseCoeff4,
                                 r.m_dBaseCoeff5};
        const double path[5] = {r.m_dB0, r.m_dB1, r.m_dB2, r.m_dA1, r.m_dA2};
        // The base-type coefficient kind shows the base coefficients; the other kind shows B0 to
        // A2. Both are written as decimal text, hence m_bHex is reset.
        for (int k = 0; k < 5; ++k)
            m_Texts[IDC_COEFF_1 + k] = FormatDouble(
                m_nKind == kLoudnessBaseTypeCoeff ? typed[k] : path[k], kCoefficientFormat);
        m_bHex = false;
        break;
    }
    }
    design(IDC_PLOT_GAIN, r.m_dPlotGain);
    design(IDC_PLOT_VOLUME, r.m_dPlotVolume);
    // The scaling boxes are filled only on pages that have them, and pGainOffset is checked only
    // then. The page is not marked modified.
    if (HasScaling() && MORVANE_CHECK(pGainOffset))
    {
        design(IDC_LOG_SPACE_GAIN, pGainOffset->m_dLogSpaceGain);
        design(IDC_LOG_SPACE_OFFSET, pGainOffset->m_dLogSpaceOffset);
        design(IDC_GAIN, pGainOffset->m_dGain);
        design(IDC_OFFSET, pGainOffset->m_dOffset);
    }
    return true;
}

std::optional<CCreateLoudnessPage::CRefusal>
CCreateLoudnessPage::OnCalculatePlotGain(const CLoudnessManager& manager)
{
    const auto* pFamily = dynamic_cast<const CQZX2410_LoudnessManager*>(&manager);
    if (!HasScaling() || !pFamily)
        return CRefusal{IDC_CALCULATE_PLOT_GAIN, "The plot gain is calculated for the QZX2410 "
                                                 "and QZX6060 only."};
    // Every scaling box except the plot gain, which is the result, must hold a number.
    for (const CField& field : m_ScalingFields)
        if (field.nId != IDC_PLOT_GAIN && !Number(field.nId))
            return NoNumber(field.nId);
    // Safe to dereference: the plot volume is one of the scaling boxes checked just above.
    const double volume = *Number(IDC_PLOT_VOLUME);
    if (auto refusal = CheckPlotVolume())
        return refusal;
    // Together with CheckPlotVolume, the volume must lie in (0, kMaxPlotVolume].
    if (volume <= 0.0)
        return CRefusal{IDC_PLOT_VOLUME, "The plot gain can be calculated only for a plot "
                                         "volume above 0."};
    double plotGain = 0.0;
    if (!pFamily->CalculatePlotGain(volume, *Number(IDC_LOG_SPACE_GAIN),
                                    *Number(IDC_LOG_SPACE_OFFSET), *Number(IDC_GAIN),
                                    *Number(IDC_OFFSET), &plotGain))
        return CRefusal{IDC_CALCULATE_PLOT_GAIN,
                        "No plot gain follows from these values: the chip's logarithm or "
                        "antilogarithm would leave its range."};
    // The calculated gain counts as an edit, so Apply will use it.
    m_Texts[IDC_PLOT_GAIN] = BoxText(plotGain);
    m_bModified = true;
    return std::nullopt;
}

std::optional<CCreateLoudnessPage::CRefusal> CCreateLoudnessPage::CheckPlotVolume() const
{
    // The chips' plot volume lies in [0, 16) as a single-precision value.
    const std::optional<double> volume = Number(IDC_PLOT_VOLUME);
    const double maxVolume = CQZX2410_LoudnessManager::kMaxPlotVolume;
    // A page without scaling passes. On a scaling page, a text that is no number is refused here
    // too.
    if (HasScaling() && !(volume && *volume >= 0.0 && *volume <= maxVolume))
        return CRefusal{IDC_PLOT_VOLUME,
                        "Please enter a number between 0 and " + BoxText(maxVolume) + "."};
    return std::nullopt;
}

std::optional<CCreateLoudnessPage::CRefusal>
CCreateLoudnessPage::CheckTyped(const CLoudnessManager& manager) const
{
    // An unedited page passes. Without a document there is no sampling rate, so Validate skips the
    // frequency checks.
    if (!m_bModified)
        return std::nullopt;
    const ILoudnessDocument* pDocument = manager.GetDocument();
    return Validate(pDocument ? std::optional<int>(pDocument->SamplingFrequency()) : std::nullopt);
}

std::optional<CCreateLoudnessPage::CRefusal>
CCreateLoudnessPage::Validate(std::optional<int> nSampleRate) const
{
    // Order of the checks: numbers in both lists, the plot volume, then either the coefficients or
    // the frequencies.
    if (auto refusal = CheckNumbers(m_Fields))
        return refusal;
    if (auto refusal = CheckNumbers(m_ScalingFields))
        return refusal;
    if (auto refusal = CheckPlotVolume())
        return refusal;
    if (IsCoefficientPage())
    {
        std::optional<double> values[5];
        if (auto refusal = ReadCoefficients(m_bHex, values))
            return refusal;
        // A coefficient page needs all five values, so an empty box is refused here.
        for (int k = 0; k < 5; ++k)
            if (!values[k])
                return NoNumber(IDC_COEFF_1 + k);
        return std::nullopt;
    }
    if (!nSampleRate)
        return std::nullopt;
    // For example, 48000 Hz gives 24000, and a frequency must then lie strictly between 0 and
    // 24000.
    const double nyquist = *nSampleRate / 2.0;
    const std::string band = "Please enter a frequency above 0 Hz and below half the sampling "
                             "frequency (" +
                             BoxText(nyquist) + " Hz).";
    if (m_nKind == kLoudnessEQBased)
    {
        // Dereferencing is safe: CheckNumbers has already passed every box in m_Fields, this one
        // included.
        if (!(*Number(IDC_BANDWIDTH) > 0.0))
            return CRefusal{IDC_BANDWIDTH, "Please enter a bandwidth greater than 0."};
        const double center = *Number(IDC_CENTER_FREQUENCY);
        if (!(center > 0.0 && center < nyquist))
            return CRefusal{IDC_CENTER_FREQUENCY, band};
        return std::nullopt;
    }
    // The treble and bass pages both have the cut frequency box.
    const double cut = *Number(IDC_CUT_FREQUENCY);
    if (!(cut > 0.0 && cut < nyquist))
        return CRefusal{IDC_CUT_FREQUENCY, band};
    return std::nullopt;
}

bool CCreateLoudnessPage::AddFilter(CLoudnessManager& manager, std::string& name) const
{
    const double plotGain = *Number(IDC_PLOT_GAIN);
    const double plotVolume = *Number(IDC_PLOT_VOLUME);
    // The defaults are the values SetLoudnessInfo kept. A scaling page reads its four boxes from
    // IDC_LOG_SPACE_GAIN to IDC_LOG_SPACE_GAIN + 3, in the order of this array.
    double scaling[4] = {m_dLogSpaceGain, m_dLogSpaceOffset, m_dGain, m_dOffset};
    if (HasScaling())
        for (int i = 0; i < 4; ++i)
            scaling[i] = *Number(IDC_LOG_SPACE_GAIN + i);
    bool bAdded = false;
    switch (m_nKind)
    {
    case kLoudnessEQBased:
        bAdded = manager.AddEQBasedFilter(*Number(IDC_EQ_GAIN), *Number(IDC_BANDWIDTH),
                                          *Number(IDC_CENTER_FREQUENCY), plotGain, plotVolume,
                                          scaling[0], scaling[1], scaling[2], scaling[3], name);
        break;
    case kLoudnessTrebleBased:
        bAdded = manager.AddTrebleBasedFilter(*Number(IDC_TREBLE_GAIN), *Number(IDC_CUT_FREQUENCY),
                                              plotGain, plotVolume, name);
        break;
    case kLoudnessBassBased:
        bAdded = manager.AddBassBasedFilter(*Number(IDC_BASS_GAIN), *Number(IDC_CUT_FREQUENCY),
                                            plotGain, plotVolume, name);
        break;
    default:
    {
        std::optional<double> c[5];
        // Relies on Validate having found all five coefficients.
        ReadCoefficients(m_bHex, c);
        bAdded = m_nKind == kLoudnessBaseTypeCoeff
                     ? manager.AddBaseTypeCoefficients(*c[0], *c[1], *c[2], *c[3], *c[4], plotGain,
                                                       plotVolume, name)
                     : manager.AddLoudnessCoefficients(*c[0], *c[1], *c[2], *c[3], *c[4], plotGain,
                                                       plotVolume, name);
        break;
    }
    }
    // The scaling values belong to the new filter: filed under its name.
    if (bAdded && HasScaling())
        if (auto* pFamily = dynamic_cast<CQZX2410_LoudnessManager*>(&manager))
            pFamily->AddGainOffset(scaling[0], scaling[1], scaling[2], scaling[3], name);
    return bAdded;
}

CLoudnessInfo CCreateLoudnessPage::DesignRecord(const CLoudnessManager& manager) const
{
    // Only the name, the design values and the coefficients of the page's kind are set; every
    // other member keeps its default.
    CLoudnessInfo r;
    // Named as the kind's filters are, so that the digital filter takes it as its label.
    r.m_strName = manager.Prefix(m_nKind);
    switch (m_nKind)
    {
    case kLoudnessEQBased:
        r.m_dFilterGain = *Number(IDC_EQ_GAIN);
        r.m_dBandwidth = *Number(IDC_BANDWIDTH);
        r.m_dCenterFrequency = *Number(IDC_CENTER_FREQUENCY);
        break;
    case kLoudnessTrebleBased:
    case kLoudnessBassBased:
        r.m_dFilterGain =
            *Number(m_nKind == kLoudnessTrebleBased ? IDC_TREBLE_GAIN : IDC_BASS_GAIN);
        r.m_dCutFrequency = *Number(IDC_CUT_FREQUENCY);
        break;
    default:
    {
        std::optional<double> c[5];
        ReadCoefficients(m_bHex, c);
        double* const members[5] = {&r.m_dB0, &r.m_dB1, &r.m_dB2, &r.m_dA1, &r.m_dA2};
        double* const typed[5] = {&r.m_dBaseCoeff1, &r.m_dBaseCoeff2, &r.m_dBaseCoeff3,
                                  &r.m_dBaseCoeff4, &r.m_dBaseCoeff5};
        for (int k = 0; k < 5; ++k)
            *(m_nKind == kLoudnessBaseTypeCoeff ? typed : members)[k] = *c[k];
        break;
    }
    }
    return r;
}

std::optional<CCreateLoudnessPage::CRefusal>
CCreateLoudnessPage::CheckSection(const CLoudnessManager& manager, std::string& warning) const
{
    warning.clear();
    double X[3];
    double Y[3];
    // A failed design is refused on the page's first box.
    if (!manager.DesignSection(m_nKind, DesignRecord(manager), X, Y))
        return CRefusal{m_Fields.front().nId,
                        "These values design no loudness filter: its coefficients would not be "
                        "finite numbers."};
    // Reorders the designed values to match the labels B0, B1, B2, A1, A2.
    const double path[5] = {Y[0], Y[1], Y[2], X[1], X[2]};
    for (int k = 0; k < 5; ++k)
    {
        bool bLimited = false;
        // Only the limit flag is used; the word text is discarded.
        WordText(path[k], k, &bLimited);
        if (bLimited)
        {
            warning = FormatC("The loudness coefficient %s of these values, %g, lies outside the "
                              "range of the device word (%s): the device data will hold it "
                              "limited.",
                              kCoefficientLabels[k], path[k],
                              m_Family == ELoudnessFamily::QZX241X ? "-16 to 16" : "-8 to 8");
            // Only the first limited coefficient is reported. It is a warning, not a refusal.
            break;
        }
    }
    return std::nullopt;
}

std::optional<CCreateLoudnessPage::CRefusal> CCreateLoudnessPage::Apply(CLoudnessManager& manager,
                                                                        std::string& name)
{
    // Cleared first, so the caller sees an empty name whenever no filter was added.
    name.clear();
    // An unedited page adds nothing and refuses nothing.
    if (!m_bModified)
        return std::nullopt;
    const ILoudnessDocument* pDocument = manager.GetDocument();
    // Id 0 names no box of the page.
    if (!pDocument)
        return CRefusal{0, "The loudness design window is closed: no filter can be added."};
    if (auto refusal = Validate(pDocument->SamplingFrequency()))
        return refusal;
    std::string warning;
    if (auto refusal = CheckSection(manager, warning))
        return refusal;
    // The warning is shown, but the filter is still added.
    if (!warning.empty())
        Services::MessageBox().Show(warning);
    if (!AddFilter(manager, name))
        name.clear();
    // Reset after every attempt, so a second Apply without a new edit adds nothing.
    m_bModified = false;
    return std::nullopt;
}
