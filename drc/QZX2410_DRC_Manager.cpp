/*
 * Holds a three-region compression setting and turns it into device words. The thresholds and
 * offsets become log2 units and the ratios become slope words. The manager checks that each word
 * fits its fixed-point width, draws the curves on an optional view and writes the words as a hex
 * text file. A successful CalculateDrcCurve stores the words and sets m_bWordsValid, which SaveAs
 * needs first. ApplySetting and SettingError run on a copy that has no view, so a refused setting
 * changes neither the values nor what is shown.
 */
#include "drc/QZX2410_DRC_Manager.h"

#include "device/CoefficientWords.h"
#include "device/DeviceTextFile.h"
#include "framework/core/Services.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"
#include "graph/ResourceString.h"

#include <cmath>

namespace
{
constexpr unsigned kCompressionTextId = 281;
constexpr unsigned kExpansionTextId = 298;
constexpr unsigned kDR241XExtensionId = 299;
constexpr unsigned kDR241XFilterId = 300;
constexpr unsigned kDRC606XFilterId = 308;
constexpr unsigned kDRC606XExtensionId = 309;

// Offset words are 8-byte words (value * 2^23 in 48 bits); slope words 4-byte (28 bits).
constexpr int kWordFractionBits = 23;
constexpr int kOffsetWordBits = 48;
constexpr int kSlopeWordBits = 28;

double DbPerLog2Unit()
{
    // About 6.0206 dB per doubling; dividing a level in dB by it gives log2 units.
    return 20.0 * std::log10(2.0);
}

double SlopeWord(bool bCompression, double dRatio)
{
    // A ratio of 1 gives 0 in both modes; a compression ratio of 4 gives -0.75, an expansion ratio
    // of 4 gives 3.
    return bCompression ? 1.0 / dRatio - 1.0 : dRatio - 1.0;
}

std::string RegionModeText(bool bCompression)
{
    return CResourceString(bCompression ? kCompressionTextId : kExpansionTextId);
}

// " 00 00 h1h2 h3h4" and " h5h6 h7h8 h9h10 h11h12": two zero bytes, then 48 bits.
std::string EightByteWord(double value)
{
    const std::string h = DoubleToHex12(value);
    return " 00 00 " + h.substr(0, 2) + " " + h.substr(2, 2) + "\n " + h.substr(4, 2) + " " +
           h.substr(6, 2) + " " + h.substr(8, 2) + " " + h.substr(10, 2) + "\n";
}

// " 0d1 d2d3 d4d5 d6d7": 28 bits in four bytes.
std::string FourByteWord(double value)
{
    const std::string d = CoefficientToHex28(value);
    return " 0" + d.substr(0, 1) + " " + d.substr(1, 2) + " " + d.substr(3, 2) + " " +
           d.substr(5, 2) + "\n";
}
} // namespace

std::string CQZX2410_DRC_Manager::Threshold1Text() const
{
    return DoubleToShortString(m_dThreshold1);
}

std::string CQZX2410_DRC_Manager::Threshold2Text() const
{
    return DoubleToShortString(m_dThreshold2);
}

std::string CQZX2410_DRC_Manager::Ratio0Text() const
{
    return DoubleToShortString(m_dRatio0);
}

std::string CQZX2410_DRC_Manager::Ratio1Text() const
{
    return DoubleToShortString(m_dRatio1);
}

std::string CQZX2410_DRC_Manager::Ratio2Text() const
{
    return DoubleToShortString(m_dRatio2);
}

std::string CQZX2410_DRC_Manager::Offset1Text() const
{
    return DoubleToShortString(m_dOffset1);
}

std::string CQZX2410_DRC_Manager::Offset2Text() const
{
    return DoubleToShortString(m_dOffset2);
}

std::string CQZX2410_DRC_Manager::Region0ModeText() const
{
    return RegionModeText(m_bRegion0Compression);
}

std::string CQZX2410_DRC_Manager::Region1ModeText() const
{
    return RegionModeText(m_bRegion1Compression);
}

std::string CQZX2410_DRC_Manager::Region2ModeText() const
{
    return RegionModeText(m_bRegion2Compression);
}

CQZX2410_DRC_Manager::CWords CQZX2410_DRC_Manager::ComputeWords() const
{
    const double L = DbPerLog2Unit();
    CWords w;
    // Thresholds are negated, so -12 dB gives about 12 / 6.0206 = 1.993.
    w.threshold1 = -m_dThreshold1 / L;
    w.threshold2 = -m_dThreshold2 / L;
    w.slope[0] = SlopeWord(m_bRegion0Compression, m_dRatio0);
    w.slope[1] = SlopeWord(m_bRegion1Compression, m_dRatio1);
    w.slope[2] = SlopeWord(m_bRegion2Compression, m_dRatio2);
    w.offset2 = m_dOffset2 / L + 4.0;
    // Unless Offset1 is given, it is derived so that the middle region's line meets Offset2: for
    // thresholds of -40 and -20 dB (words 6.644 and 3.322) and compression 2 (slope -0.5), Offset1
    // is offset2 - 1.661.
    w.offset1 = m_bSpecifyOffset1 ? m_dOffset1 / L + 4.0
                                  : (w.threshold1 - w.threshold2) * w.slope[1] + w.offset2;
    return w;
}

std::string CQZX2410_DRC_Manager::RatioError(int nRegion, bool bCompression, double dRatio)
{
    // One step of the slope word: a compression ratio whose 1/R falls below it, or an
    // expansion ratio below it, gives the word of an endless ratio.
    const double step = std::ldexp(1.0, -kWordFractionBits);
    // The ratio must be positive and finite, its slope word must fit 28 bits, and 1/R for
    // compression or R for expansion must reach one step.
    const bool bExpressed =
        dRatio > 0.0 && std::isfinite(dRatio) &&
        FitsFixedPointWord(SlopeWord(bCompression, dRatio), kWordFractionBits, kSlopeWordBits) &&
        (bCompression ? 1.0 / dRatio : dRatio) >= step;
    if (bExpressed)
        return {};
    // The slope word holds [-16, 16): 1/R - 1 < 16 and R - 1 < 16.
    const double limit = std::ldexp(1.0, kSlopeWordBits - kWordFractionBits - 1) + 1.0;
    // Relies on kRatio0, kRatio1 and kRatio2 being consecutive, so the region index picks the
    // field.
    const std::string field = FieldName(EField(int(EField::kRatio0) + nRegion));
    return bCompression ? FormatC("%s: A compression ratio must be above %.4g (1/%g) and at most "
                                  "%.0f, the ratios the device's slope word expresses.",
                                  field.c_str(), 1.0 / limit, limit, 1.0 / step)
                        : FormatC("%s: An expansion ratio must be at least %.4g (1/%.0f) and "
                                  "below %g, the ratios the device's slope word expresses.",
                                  field.c_str(), step, 1.0 / step, limit);
}

std::string CQZX2410_DRC_Manager::FieldName(EField field)
{
    switch (field)
    {
    case EField::kThreshold1:
        return "Threshold1";
    case EField::kThreshold2:
        return "Threshold2";
    case EField::kRatio0:
    case EField::kRatio1:
    case EField::kRatio2:
        // The region number is the offset from kRatio0, so 0 to 2.
        return FormatC("Region %d Ratio", int(field) - int(EField::kRatio0));
    case EField::kOffset1:
        return "Offset1";
    case EField::kOffset2:
        return "Offset2";
    case EField::kNone:
        break;
    }
    return {};
}

std::string CQZX2410_DRC_Manager::ValidationError(EField* pField) const
{
    EField field = EField::kNone;
    std::string error;
    const bool bCompression[3] = {m_bRegion0Compression, m_bRegion1Compression,
                                  m_bRegion2Compression};
    const double ratio[3] = {m_dRatio0, m_dRatio1, m_dRatio2};
    const EField ratioFields[3] = {EField::kRatio0, EField::kRatio1, EField::kRatio2};
    // Stops at the first region whose ratio is refused; the ratios are checked before the
    // thresholds, and the thresholds before the offsets, so only the first error found is
    // reported.
    for (int i = 0; i < 3 && error.empty(); ++i)
        if (error = RatioError(i, bCompression[i], ratio[i]); !error.empty())
            field = ratioFields[i];
    if (error.empty() && !(m_dThreshold1 >= m_dThresholdFloor && m_dThreshold1 < m_dThreshold2 &&
                           m_dThreshold2 <= 0.0))
    {
        // When Threshold2 is within 0 dB, Threshold1 is named; otherwise Threshold2 is.
        field = m_dThreshold2 <= 0.0 ? EField::kThreshold1 : EField::kThreshold2;
        error = FieldName(field) +
                FormatC(": The thresholds must satisfy %.1f dB <= Threshold 1 < Threshold 2 <= "
                        "0 dB.",
                        m_dThresholdFloor);
    }
    if (error.empty())
    {
        const CWords w = ComputeWords();
        const char* what = "The offset";
        // The offsets are checked on their computed words; an overflowing derived Offset1 is
        // blamed on Offset2, since Offset1 was not typed.
        if (!FitsFixedPointWord(w.offset1, kWordFractionBits, kOffsetWordBits))
        {
            field = m_bSpecifyOffset1 ? EField::kOffset1 : EField::kOffset2;
            if (!m_bSpecifyOffset1)
                what = "Offset1, derived from the setting,";
        }
        else if (!FitsFixedPointWord(w.offset2, kWordFractionBits, kOffsetWordBits))
            field = EField::kOffset2;
        if (field != EField::kNone)
            error = FieldName(field) + ": " + what + " is too large for the device's offset word.";
    }
    // pField is optional; it receives kNone when the error is empty.
    if (pField)
        *pField = field;
    return error;
}

std::string CQZX2410_DRC_Manager::SettingError(const CQZX2410_DRC_Setting& setting,
                                               EField* pField) const
{
    // Copying the manager and clearing its view lets the setting be checked without touching this
    // object or drawing anything.
    CQZX2410_DRC_Manager trial(*this);
    trial.m_pView = nullptr;
    trial.Assign(setting);
    return trial.ValidationError(pField);
}

bool CQZX2410_DRC_Manager::CalculateDrcCurve()
{
    std::string error = ValidationError();
    // The words are computed even when validation fails, but they are used only when both checks
    // pass; ComputeCurves can still add an error.
    const CWords w = ComputeWords();
    std::vector<CCompressionCurve> curves;
    if (error.empty())
        ComputeCurves(w, curves, error);
    if (!error.empty())
    {
        Services::MessageBox().Show(error);
        return false;
    }
    // The words are stored only after every check passes, so m_bWordsValid means the words match a
    // setting that was accepted.
    m_dThreshold1Word = w.threshold1;
    m_dThreshold2Word = w.threshold2;
    m_dSlope0Word = w.slope[0];
    m_dSlope1Word = w.slope[1];
    m_dSlope2Word = w.slope[2];
    m_dOffset1Word = w.offset1;
    m_dOffset2Word = w.offset2;
    m_bWordsValid = true;
    m_Curves = std::move(curves);
    ShowCurves();
    return true;
}

void CQZX2410_DRC_Manager::ShowCurves()
{
    if (!m_pView)
        return;
    for (const CCompressionCurve& curve : m_Curves)
        m_pView->ReplaceCurve(curve);
    m_pView->TurnOffDisplayCoordinatesOnly();
}

CQZX2410_DRC_Setting CQZX2410_DRC_Manager::GetSetting() const
{
    CQZX2410_DRC_Setting s;
    s.dThreshold1 = m_dThreshold1;
    s.dThreshold2 = m_dThreshold2;
    s.bRegionCompression[0] = m_bRegion0Compression;
    s.bRegionCompression[1] = m_bRegion1Compression;
    s.bRegionCompression[2] = m_bRegion2Compression;
    s.dRatio[0] = m_dRatio0;
    s.dRatio[1] = m_dRatio1;
    s.dRatio[2] = m_dRatio2;
    s.dOffset1 = m_dOffset1;
    s.dOffset2 = m_dOffset2;
    s.bSpecifyOffset1 = m_bSpecifyOffset1;
    return s;
}

bool CQZX2410_DRC_Manager::ApplySetting(const CQZX2410_DRC_Setting& s)
{
    // Computed on a copy first, so that a setting that is refused leaves the values, the
    // words and the curves in agreement.
    CQZX2410_DRC_Manager trial(*this);
    // With no view, the trial draws nothing; a refused setting still shows its message box.
    trial.m_pView = nullptr;
    trial.Assign(s);
    if (!trial.CalculateDrcCurve())
        return false;
    // The view is kept across the move assignment and restored, and the new curves are then drawn
    // on it.
    ICompressionView* const pView = m_pView;
    *this = std::move(trial);
    m_pView = pView;
    ShowCurves();
    return true;
}

void CQZX2410_DRC_Manager::Assign(const CQZX2410_DRC_Setting& s)
{
    m_dThreshold1 = s.dThreshold1;
    m_dThreshold2 = s.dThreshold2;
    m_bRegion0Compression = s.bRegionCompression[0];
    m_bRegion1Compression = s.bRegionCompression[1];
    m_bRegion2Compression = s.bRegionCompression[2];
    m_dRatio0 = s.dRatio[0];
    m_dRatio1 = s.dRatio[1];
    m_dRatio2 = s.dRatio[2];
    m_dOffset1 = s.dOffset1;
    m_dOffset2 = s.dOffset2;
    m_bSpecifyOffset1 = s.bSpecifyOffset1;
}

std::string CQZX2410_DRC_Manager::DeviceFileText() const
{
    // Layout: "T" with the two threshold words, "O" with the two offset words, then "k" with the
    // three slope words, in region order.
    return "T\n" + EightByteWord(m_dThreshold1Word) + EightByteWord(m_dThreshold2Word) + "O\n" +
           EightByteWord(m_dOffset1Word) + EightByteWord(m_dOffset2Word) + "k\n" +
           FourByteWord(m_dSlope0Word) + FourByteWord(m_dSlope1Word) + FourByteWord(m_dSlope2Word);
}

bool CQZX2410_DRC_Manager::SaveAs(unsigned extensionId, unsigned filterId,
                                  const std::string& baseName) const
{
    // Nothing can be saved before a CalculateDrcCurve has succeeded.
    if (!m_bWordsValid)
    {
        Services::MessageBox().Show("There is no compression curve to save yet.");
        return false;
    }
    return AskAndWriteDeviceTextFile(CResourceString(extensionId), CResourceString(filterId),
                                     DeviceFileText(), baseName);
}

bool CQZX2410_DRC_Manager::SaveAsDR241X(const std::string& baseName) const
{
    return SaveAs(kDR241XExtensionId, kDR241XFilterId, baseName);
}

bool CQZX2410_DRC_Manager::SaveAsDRC606X(const std::string& baseName) const
{
    return SaveAs(kDRC606XExtensionId, kDRC606XFilterId, baseName);
}
