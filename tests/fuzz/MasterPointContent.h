// What a master point text holds, apart from the reader, as the fuzz targets of the master
// point file compare it with what a save writes back.
#pragma once

#include "document/TextFile.h"
#include "graph/TextLines.h"
#include "tests/fuzz/StrictRow.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The section the line names (1 to 3): its text without the blanks and tabs around it is
// a section name in any letter case; 0 for none.
inline int MasterPointSectionOf(std::string_view line)
{
    static const char* const kNames[] = {"desired response", "upper tolerance", "lower tolerance"};
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return 0;
    std::string name(line.substr(first, line.find_last_not_of(" \t") + 1 - first));
    for (char& c : name)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    for (int section = 1; section <= 3; ++section)
        if (name == kNames[section - 1])
            return section;
    return 0;
}

// The value as the six decimals of "%lf" write it and read it back.
inline double SixDecimals(double v)
{
    char text[400];
    std::snprintf(text, sizeof text, "%lf", v);
    return std::strtod(text, nullptr);
}

// Visits the lines of the text that are not blank, as the reader takes them:
// visit(nLine, line, named, nSection, bRead), where named is the section the line names (0
// for any other line), nSection the section it stands in (0 before the first) and bRead
// whether the points of that section are read (it is the first section of its name).
template <class TVisit> void ForEachMasterPointLine(const std::string& text, TVisit visit)
{
    int nSection = 0;
    bool bRead = false, bSeen[3] = {false, false, false};
    int nLine = 0;
    for (const std::string_view line : CTextLines(text))
    {
        ++nLine;
        if (IsBlankLine(line))
            continue;
        const int named = MasterPointSectionOf(line);
        if (named)
        {
            nSection = named;
            bRead = !bSeen[named - 1];
            bSeen[named - 1] = true;
        }
        visit(nLine, line, named, nSection, bRead);
    }
}

// "line 3", "lines 3 and 5", "lines 1, 2, ..., 10 and 4 more", as a message names lines.
inline std::string NamedLines(const std::vector<int>& lines)
{
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < lines.size() && i < 10; ++i)
        parts.push_back(std::to_string(lines[i]));
    if (lines.size() > 10)
        parts.push_back(std::to_string(lines.size() - 10) + " more");
    std::string named = lines.size() == 1 ? "line " : "lines ";
    for (std::size_t i = 0; i < parts.size(); ++i)
        named += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return named;
}

// What the message of an open says of point lines whose further numbers it did not read,
// longer than a line it quotes (40 characters), so that no quoted note holds it.
inline constexpr const char* kFurtherNumbersNamed =
    " were not read: a point line holds a frequency and an amplitude";

// The lines of the sections read whose point lines hold more than two numbers.
inline std::vector<int> FurtherNumberLines(const std::string& text)
{
    std::vector<int> lines;
    ForEachMasterPointLine(text,
                           [&lines](int nLine, std::string_view line, int named, int, bool bRead)
                           {
                               const auto fields = named || !bRead || !IsNumberLine(line)
                                                       ? std::nullopt
                                                       : StrictFields(line);
                               if (fields && fields->size() > 2)
                                   lines.push_back(nLine);
                           });
    return lines;
}

// What the text of a master point file (one the reader takes) holds: the point lines of the
// first section of each name, each as all its numbers to the six decimals a grid keeps, and
// what else it holds that is not blank: notes, point lines with more than two numbers in a
// section read, point lines of a second section of a name. Section names count by their
// section only (letter case, blanks around and order are no content).
struct CMasterPointContent
{
    std::vector<std::vector<double>> sections[3];
    bool bNotes = false;
    bool bFurtherNumbers = false;
    bool bRepeatedSection = false;
};

inline CMasterPointContent MasterPointContentOf(const std::string& text)
{
    CMasterPointContent content;
    ForEachMasterPointLine(
        text,
        [&content](int, std::string_view line, int named, int nSection, bool bRead)
        {
            if (named)
                return;
            const std::optional<std::vector<double>> fields =
                IsNumberLine(line) ? StrictFields(line) : std::nullopt;
            if (!fields)
                content.bNotes = true;
            else if (!bRead)
                content.bRepeatedSection = true;
            else
            {
                content.bFurtherNumbers = content.bFurtherNumbers || fields->size() > 2;
                std::vector<double> values;
                for (const double v : *fields)
                    values.push_back(SixDecimals(v));
                content.sections[nSection - 1].push_back(values);
            }
        });
    return content;
}

// Writing the text's points back (written) keeps all the text held: the same point lines
// in each section, each of the same numbers, and nothing else in the text.
inline bool WritesBackAllItHolds(const std::string& text, const std::string& written)
{
    const CMasterPointContent held = MasterPointContentOf(text);
    const CMasterPointContent kept = MasterPointContentOf(written);
    if (held.bNotes || held.bRepeatedSection || kept.bNotes || kept.bRepeatedSection)
        return false;
    for (int i = 0; i < 3; ++i)
        if (held.sections[i] != kept.sections[i])
            return false;
    return true;
}
