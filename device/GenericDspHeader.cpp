/*
 * Turns the collected filters into the text of a C header of biquad coefficients.
 * CollectHeaderData lays out each kept filter's five words and comment, and HeaderGain derives the
 * gain from the sections' peak response. Generate then rebuilds the fixed template and fills it:
 * comments, gain, section words, unused sections trimmed, label applied last.
 */
#include "device/GenericDspHeader.h"

#include "device/FilterBlock.h"
#include "graph/CFormat.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <numbers>

namespace
{
// Replaces every occurrence of from by to.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // An empty pattern would be found at every position and the loop would never end.
    if (from.empty())
        return;
    for (std::size_t p = text.find(from); p != std::string::npos; p = text.find(from, p))
    {
        text.replace(p, from.size(), to);
        // Searching resumes after the inserted text, so a replacement that contains the pattern is
        // not replaced again.
        p += to.size();
    }
}

void ReplaceFirst(std::string& text, const std::string& from, const std::string& to)
{
    const std::size_t p = text.find(from);
    if (p != std::string::npos)
        text.replace(p, from.size(), to);
}

// The first line containing text, or lines.end().
std::vector<std::string>::iterator FindLine(std::vector<std::string>& lines,
                                            const std::string& text)
{
    for (auto it = lines.begin(); it != lines.end(); ++it)
        if (it->find(text) != std::string::npos)
            return it;
    return lines.end();
}

std::vector<std::string> SplitBlanks(const std::string& text)
{
    std::vector<std::string> fields;
    std::size_t p = 0;
    while ((p = text.find_first_not_of(' ', p)) != std::string::npos)
    {
        const std::size_t e = text.find(' ', p);
        fields.push_back(text.substr(p, e == std::string::npos ? std::string::npos : e - p));
        p = e;
    }
    return fields;
}
} // namespace

std::string CoefficientToDecimalWord(double value, bool* saturated)
{
    // Scaling by 2^28 puts 1.0 at 268435456; the int32 range then covers [-8, 8), since 8 * 2^28
    // is 2^31.
    const double scaled = value * 268435456.0;
    bool clipped = false;
    std::int32_t v = 0;
    // NaN has no word: it is written as 0 and reported as saturated.
    if (std::isnan(scaled))
        clipped = true;
    else if (scaled >= 2147483648.0)
        v = std::numeric_limits<std::int32_t>::max(), clipped = true;
    else if (scaled < -2147483648.0)
        v = std::numeric_limits<std::int32_t>::min(), clipped = true;
    else
        v = std::int32_t(scaled);
    if (saturated)
        *saturated = clipped;
    char text[32];
    // The cast truncates toward zero, and "%.6d" pads small words to six digits: 1e-5 scales to
    // 2684.35 and is written "002684". An exact 0 is written as "0".
    std::snprintf(text, sizeof text, v != 0 ? "%.6d" : "%d", int(v));
    return text;
}

// The words follow the header's order B2 B1 B0 -A2 -A1, with the feedback terms negated.
// RealElement counts columns from 1.
std::string FormatHeaderWords(int k, const CMatrixPtrArray& listA, const CMatrixPtrArray& listB,
                              std::vector<std::string>* saturated)
{
    const mwMatrix& b = listB.GetAt(k);
    const mwMatrix& a = listA.GetAt(k);
    const struct
    {
        const char* name;
        double value;
    } words[] = {{"B2", b.RealElement(3)},
                 {"B1", b.RealElement(2)},
                 {"B0", b.RealElement(1)},
                 {"-A2", -a.RealElement(3)},
                 {"-A1", -a.RealElement(2)}};
    std::string text;
    for (const auto& w : words)
    {
        bool clipped = false;
        text += (text.empty() ? "" : " ") + CoefficientToDecimalWord(w.value, &clipped);
        if (clipped && saturated)
            saturated->push_back(w.name);
    }
    return text;
}

bool CollectHeaderData(const CDesignFilters& design, int maxSections, CDspHeaderData& data)
{
    CMatrixPtrArray& listA = data.listA;
    CMatrixPtrArray& listB = data.listB;
    std::vector<std::string> texts;
    COutputOrderArray orders;
    int count = 0;
    // On failure the lists are emptied, so no partial set is left for HeaderGain.
    if (!CollectActiveFilters(design, listA, listB, texts, orders, count, &data.nonFinite))
    {
        listA.RemoveAll();
        listB.RemoveAll();
        return false;
    }
    for (int j = 0; j < count; ++j)
    {
        const int k = orders.GetAt(j).m_nIndex;
        // Drop the "!# " of the device data comment.
        const std::string comment = CommentOfCollectedText(texts[std::size_t(k)]);
        const std::string label = LabelOfCollectedText(texts[std::size_t(k)]);
        // Filters past maxSections get no words or comment, but stay in listA and listB so the
        // gain still accounts for them.
        if (j >= maxSections)
        {
            data.warnings.push_back("Filter " + label + " was left out: the header holds " +
                                    std::to_string(maxSections) + " sections.");
            continue;
        }
        std::vector<std::string> saturated;
        data.words.push_back(FormatHeaderWords(k, listA, listB, &saturated));
        data.comments.push_back(comment);
        for (const std::string& name : saturated)
            data.warnings.push_back("Filter " + label + ": coefficient " + name +
                                    " is outside the word's range and was limited.");
        ++data.count;
    }
    return true;
}

GenericDspHeader::GenericDspHeader()
{
    // The constructor loads the template, but the header counts as generated only after Generate.
    LoadTemplate();
    m_GeneratedMode.TurnOff();
}

bool GenericDspHeader::LoadTemplate()
{
    // The template has three comment lines, the gain line, and the COEFFS0 line whose numerator
    // words are multiplied by the gain. It is followed by the COEFFS1 to COEFFS7 lines and the
    // list line, 13 lines in all.
    m_HeaderLines = {"/*\r\n", "Device is V38xx\r\n", "*/\r\n", "#define GENERICGAIN $gain$ \r\n",
                     "#define GENERICCOEFFS0 {$B2$*GENERICGAIN, $B1$*GENERICGAIN, "
                     "$B0$*GENERICGAIN, $-A2$, $-A1$}\r\n"};
    for (int i = 1; i <= 7; ++i)
        m_HeaderLines.push_back("#define GENERICCOEFFS" + std::to_string(i) +
                                " {$B2$, $B1$, $B0$, $-A2$, $-A1$}\r\n");
    std::string list = "#define GENERICEQ={";
    for (int i = 0; i <= 7; ++i)
        list += (i ? ",GENERICCOEFFS" : "GENERICCOEFFS") + std::to_string(i);
    m_HeaderLines.push_back(list + "}\r\n");
    return true;
}

bool GenericDspHeader::Generate(const CDspHeaderData& data, double gain)
{
    // Reloading the template lets a second Generate start again from the placeholders.
    LoadTemplate();
    const int n = data.count < m_nMaxSections ? data.count : m_nMaxSections;
    m_HeaderLines.insert(m_HeaderLines.begin() + 2, data.comments.begin(),
                         data.comments.begin() + n);
    m_dHeaderGain = gain;
    auto gainLine = FindLine(m_HeaderLines, "$gain$");
    if (gainLine != m_HeaderLines.end())
        ReplaceFirst(*gainLine, "$gain$", FormatC("%lf", gain));
    SubstituteSections(m_HeaderLines, data.words, n);
    // The label replacement must come last: both the substitution and the trimming look up lines
    // by "COEFFS" and "GENERICEQ".
    TrimSections(m_HeaderLines, n);
    for (std::string& line : m_HeaderLines)
        ReplaceAll(line, "GENERIC", m_strUserLabel);
    m_GeneratedMode.TurnOn();
    return true;
}

bool GenericDspHeader::SubstituteSections(std::vector<std::string>& lines,
                                          const std::vector<std::string>& words, int count)
{
    static const char* const kPlaceholders[] = {"$B2$", "$B1$", "$B0$", "$-A2$", "$-A1$"};
    for (int i = 0; i < count; ++i)
    {
        // The first line containing "COEFFSi" is the section's definition, because every
        // definition comes before the list line.
        auto line = FindLine(lines, "COEFFS" + std::to_string(i));
        if (line == lines.end())
            continue;
        const std::vector<std::string> fields = SplitBlanks(words[std::size_t(i)]);
        for (std::size_t f = 0; f < 5 && f < fields.size(); ++f)
            ReplaceFirst(*line, kPlaceholders[f], fields[f]);
    }
    return true;
}

bool GenericDspHeader::TrimSections(std::vector<std::string>& lines, int count)
{
    for (int i = count; i < 8; ++i)
    {
        auto line = FindLine(lines, "COEFFS" + std::to_string(i));
        if (line != lines.end())
            lines.erase(line);
    }
    auto list = FindLine(lines, "GENERICEQ");
    if (list == lines.end())
        return true;
    // For count 2 the list becomes "{GENERICCOEFFS0,GENERICCOEFFS1}". With count 0 the loop starts
    // at 1, because the first name has no leading comma and is removed separately.
    for (int i = count > 0 ? count : 1; i < 8; ++i)
        ReplaceAll(*list, ",GENERICCOEFFS" + std::to_string(i), "");
    if (count == 0)
        ReplaceAll(*list, "GENERICCOEFFS0", "");
    return true;
}

double HeaderGain(const CMatrixPtrArray& listA, const CMatrixPtrArray& listB,
                  const std::vector<double>& frequencies, int nSampleRate)
{
    if (listA.GetSize() == 0 || frequencies.empty() || nSampleRate <= 0)
        return 1.0;
    double peakDb = -std::numeric_limits<double>::infinity();
    for (double f : frequencies)
    {
        // z1 is e^(-j2πf/fs), the unit delay at f. Each section contributes (b0 + b1 z1 + b2 z2) /
        // (a0 + a1 z1 + a2 z2) to the cascade's product.
        const std::complex<double> z1 = std::polar(1.0, -2.0 * std::numbers::pi * f / nSampleRate);
        const std::complex<double> z2 = z1 * z1;
        std::complex<double> h = 1.0;
        for (int k = 0; k < listA.GetSize() && k < listB.GetSize(); ++k)
        {
            const mwMatrix& a = listA.GetAt(k);
            const mwMatrix& b = listB.GetAt(k);
            h *= (b.RealElement(1) + b.RealElement(2) * z1 + b.RealElement(3) * z2) /
                 (a.RealElement(1) + a.RealElement(2) * z1 + a.RealElement(3) * z2);
        }
        peakDb = std::max(peakDb, 20.0 * std::log10(std::abs(h)));
    }
    // The gain brings the peak to 0 dB: a 6 dB peak gives about 0.501. A peak that is not finite,
    // such as log10 of a zero response, gives 1.
    return std::isfinite(peakDb) ? std::pow(10.0, -peakDb / 20.0) : 1.0;
}
