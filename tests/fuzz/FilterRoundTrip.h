// What every way in for filters must keep, checked by the fuzz targets of their readers: a
// filter that is taken can go into the grids as it is (finite parameters, whole numbers in
// range, a section that a sample rate the settings accept designs) and its six-decimal text
// reads back as the same filter (IncomingFilterProblem), so that whatever writes it can be
// read back; its line as the writers write it reads back field by field through the one
// parse of numbers and of Yes/No.
#pragma once

#include "filters/FilterDesignCheck.h"
#include "filters/FilterKinds.h"
#include "filters/FilterLists.h"
#include "filters/FilterParameterFile.h"
#include "graph/Convert.h"
#include "graph/TextLines.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The lines of the lists as the parameter file's writer writes them.
inline std::string ListsText(CFilterLists& lists)
{
    std::ostringstream out;
    CFilterParameterFile::WriteFilters(lists, out);
    return out.str();
}

// Every filter of the lists is one that a reader may take.
inline bool AllTakeable(CFilterLists& lists)
{
    bool bTakeable = true;
    lists.ForEach(
        [&](EFilterKind, auto& list)
        {
            for (int i = 0; bTakeable && i < list.GetSize(); ++i)
            {
                CDigFilterBase& filter = *list.GetAt(i);
                bTakeable = filter.HasFiniteParameters() && filter.HasNumbersInRange() &&
                            IncomingFilterProblem(filter).empty();
            }
        });
    return bTakeable;
}

// The fields of a parameter line split at every comma, its line end dropped, and without the
// blank fields at its end, which read as missing.
inline std::vector<std::string> ParameterFields(std::string line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    std::vector<std::string> fields;
    for (std::size_t start = 0;;)
    {
        const std::size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma == std::string::npos ? comma : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    while (fields.size() > 1 && fields.back().find_first_not_of(" \t") == std::string::npos)
        fields.pop_back();
    return fields;
}

// The filter's line as the writers write it reads back whole, field by field
// (ParseWholeDouble, ParseYesNo, ParseWholeLong), as its six-decimal parameters, its modes
// (Modifiable then Active for the peaking kind) and its output order; a new filter parsing
// it finds no field fault.
template <class TFilter> bool LineReadsWhole(TFilter& filter)
{
    std::string line;
    filter.FormatLine(line);
    if (line.empty() || line.back() != '\n')
        return false;
    line.pop_back();
    const std::vector<std::string> fields = ParameterFields(line);
    const std::vector<double> values = filter.GetParameterValues();
    const std::vector<const CMode*> modes =
        FindLabelKind(filter.GetPrefix()) == kKindEQ
            ? std::vector<const CMode*>{&filter.m_ModifiableMode, &filter.m_ActiveMode}
            : std::vector<const CMode*>{&filter.m_ActiveMode};
    if (fields.size() != values.size() + modes.size() + 2 || fields[0] != filter.GetLabel())
        return false;
    for (std::size_t k = 0; k < values.size(); ++k)
        if (ParseWholeDouble(fields[1 + k]) != WrittenValue(values[k]))
            return false;
    for (std::size_t m = 0; m < modes.size(); ++m)
        if (ParseYesNo(fields[1 + values.size() + m]) != (modes[m]->GetState() != 0))
            return false;
    if (ParseWholeLong(fields.back()) != long(filter.GetOutputOrder()))
        return false;
    TFilter again;
    again.Parse(line, int(filter.GetSampleRate()));
    return again.GetFieldFault().kind == CDigFilterBase::CFieldFault::EKind::kNone;
}

// Every filter of the lists reads back whole (LineReadsWhole).
inline bool AllReadWhole(CFilterLists& lists)
{
    bool bWhole = true;
    lists.ForEach(
        [&](EFilterKind, auto& list)
        {
            for (int i = 0; bWhole && i < list.GetSize(); ++i)
                bWhole = LineReadsWhole(*list.GetAt(i));
        });
    return bWhole;
}

// The line nLine (1-based) of the text as the parameter file reads it (CTextLines); empty
// beyond the end.
inline std::string ParameterLineAt(const std::string& text, int nLine)
{
    int n = 0;
    for (const std::string_view line : CTextLines(text))
        if (++n == nLine)
            return std::string(line);
    return {};
}

// The line with the first text at or after the label that is number written as with.
inline std::string WithNumberAs(const std::string& line, const std::string& number,
                                const std::string& with)
{
    const std::size_t label = line.find(',');
    const std::size_t at = line.find(number, label == std::string::npos ? 0 : label + 1);
    if (at == std::string::npos)
        return {};
    return line.substr(0, at) + with + line.substr(at + number.size());
}

// A refusal of the line that names a decimal comma gives advice that makes the line open:
// the number it quotes stands in the line after the label, and with its comma written as
// a point, as "such as" shows it, the line is refused no more. A refusal that names the two
// readings of a comma that may separate thousands ("3,000": 3.000 or 3000) names exactly
// these two, and the line opens with either. True for any other refusal.
inline bool DecimalCommaAdviceOpens(const std::string& line, const std::string& reason, int nRate)
{
    const std::string kBoth = "\" has a comma; write the number with a decimal point and "
                              "without thousands separators: ";
    if (const std::size_t end = reason.find(kBoth); end != std::string::npos)
    {
        const std::size_t start = reason.rfind('"', end - 1);
        if (start == std::string::npos)
            return false;
        const std::string number = reason.substr(start + 1, end - start - 1);
        const std::size_t comma = number.find(',');
        if (comma == std::string::npos || number.size() != comma + 4)
            return false;
        std::string pointed = number, joined = number;
        pointed[comma] = '.';
        joined.erase(comma, 1);
        const std::string advice = pointed + " where its comma is a decimal comma, or " + joined +
                                   " where it separates thousands.";
        if (reason.compare(end + kBoth.size(), advice.size(), advice) != 0)
            return false;
        for (const std::string& advised : {pointed, joined})
        {
            const std::string opened = WithNumberAs(line, number, advised);
            if (opened.empty() || CFilterParameterFile::FindRefusedLine(opened, nRate) != 0)
                return false;
        }
        return true;
    }
    const std::string kComma = "\" has a decimal comma; write the number with a decimal point, "
                               "such as ";
    const std::size_t end = reason.find(kComma);
    if (end == std::string::npos)
        return true;
    const std::size_t start = reason.rfind('"', end - 1);
    if (start == std::string::npos)
        return false;
    const std::string number = reason.substr(start + 1, end - start - 1);
    std::string example = number;
    const std::size_t comma = example.find(',');
    if (comma == std::string::npos || example.find(',', comma + 1) != std::string::npos)
        return false;
    example[comma] = '.';
    if (reason.compare(end + kComma.size(), example.size() + 1, example + ".") != 0)
        return false;
    const std::size_t label = line.find(',');
    for (std::size_t at = line.find(number, label == std::string::npos ? 0 : label + 1);
         at != std::string::npos; at = line.find(number, at + 1))
    {
        std::string advised = line;
        advised[at + comma] = '.';
        if (CFilterParameterFile::FindRefusedLine(advised, nRate) == 0)
            return true;
    }
    return false;
}

// What the filters read from the text (lists just read, whose line buffers hold their
// lines) lose as a save writes them: a line that is not blank and gave none of the filters
// (bLinesOfNoFilter), a field of a filter's line that is not blank and has no field of the
// written line at its place (bFieldsAfter), a field whose written field is another text (the
// label), another number to the six decimals written, or another Yes or No (bChanged).
// Fields missing or blank are no loss: they read as their defaults.
struct CParameterLoss
{
    bool bLinesOfNoFilter = false;
    bool bFieldsAfter = false;
    bool bChanged = false;
    bool Any() const { return bLinesOfNoFilter || bFieldsAfter || bChanged; }
};

inline CParameterLoss WritingBackLoses(const std::string& text, CFilterLists& read)
{
    int nLines = 0;
    for (const std::string_view line : CTextLines(text))
        nLines += line.find_first_not_of(" \t\r\v\f") != std::string_view::npos ? 1 : 0;
    CParameterLoss loss;
    loss.bLinesOfNoFilter = nLines > read.GetTotalCount();
    read.ForEach(
        [&](EFilterKind, auto& list)
        {
            std::vector<std::string> held;
            for (int i = 0; i < list.GetSize(); ++i)
                held.push_back(list.GetAt(i)->GetLineBuffer());
            list.LabelUnnamedFilters();
            for (int i = 0; i < list.GetSize(); ++i)
            {
                std::string line;
                list.GetAt(i)->FormatLine(line);
                const std::vector<std::string> was = ParameterFields(held[std::size_t(i)]);
                const std::vector<std::string> is = ParameterFields(line);
                loss.bFieldsAfter = loss.bFieldsAfter || was.size() > is.size();
                // A byte order mark is no part of a label: no loss.
                loss.bChanged = loss.bChanged || CTextLines::WithoutByteOrderMarks(was[0]) != is[0];
                for (std::size_t f = 1; f < was.size() && f < is.size(); ++f)
                {
                    // A blank field holds nothing: it reads as its default.
                    const bool bBlank = was[f].find_first_not_of(" \t") == std::string::npos;
                    const std::optional<double> number = ParseWholeDouble(was[f]);
                    const std::optional<bool> answer = ParseYesNo(was[f]);
                    const bool bSame =
                        bBlank || (number ? ParseWholeDouble(is[f]) == WrittenValue(*number)
                                          : answer && ParseYesNo(is[f]) == answer);
                    loss.bChanged = loss.bChanged || !bSame;
                }
            }
        });
    return loss;
}

// A save written back and the text's names of what it does not write back agree: lost is
// empty exactly when nothing is lost, names the lines of no filter and the fields after a
// filter's own exactly when there are some, and no field that is written changes.
inline bool NamesWhatWritingBackLoses(const std::string& text, CFilterLists& read,
                                      const std::string& lost)
{
    const CParameterLoss loss = WritingBackLoses(text, read);
    const auto names = [&lost](const char* what) { return lost.find(what) != std::string::npos; };
    return !loss.bChanged && lost.empty() == !loss.Any() &&
           names("which give") == loss.bLinesOfNoFilter &&
           names("the fields after a filter's own on ") == loss.bFieldsAfter;
}

// No label of the lists holds a UTF-8 byte order mark.
inline bool NoLabelHoldsAMark(CFilterLists& lists)
{
    bool bNone = true;
    lists.ForEach(
        [&bNone](EFilterKind, auto& list)
        {
            for (int k = 0; bNone && k < list.GetSize(); ++k)
                bNone = list.GetAt(k)->GetLabel().find("\xEF\xBB\xBF") == std::string::npos;
        });
    return bNone;
}

// After blanks, the line begins with a mark that a person puts before a line to make a
// comment of it, in a file or a program: ";", "#", "//", "'", "REM" and the like. A filter
// line behind one is commented out: a note, which gives no filter and is not named.
inline bool IsCommentedOut(std::string line)
{
    for (std::size_t at; (at = line.find("\xEF\xBB\xBF")) != std::string::npos;)
        line.erase(at, 3);
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos)
        return false;
    for (const char* mark : {";", "#", "'", "!", "%", "*", "//", "/*", "--", "::"})
        if (line.compare(first, std::strlen(mark), mark) == 0)
            return true;
    const std::string word = line.substr(first, 4);
    return word.size() >= 3 && (word[0] | 0x20) == 'r' && (word[1] | 0x20) == 'e' &&
           (word[2] | 0x20) == 'm' &&
           (word.size() == 3 || std::string_view(" \t,;:").find(word[3]) != std::string_view::npos);
}

// A line of the notice of an open (CFilterParameterFile::FindReadNotice) that names lines: the
// numbers of the lines it names, as it begins: "Line 3 ...", "Lines 2, 5 to 9 and 12 ...";
// and what it says of them after the numbers. Nothing for a line that begins otherwise.
struct CNamedLines
{
    std::vector<int> lines;
    std::string said;
};

inline std::optional<CNamedLines> NamedLinesOf(std::string_view line)
{
    const bool bOne = line.substr(0, 5) == "Line ";
    if (!bOne && line.substr(0, 6) != "Lines ")
        return std::nullopt;
    std::size_t at = bOne ? 5 : 6;
    const auto number = [&](int& n)
    {
        const std::size_t start = at;
        n = 0;
        while (at < line.size() && line[at] >= '0' && line[at] <= '9' && at - start < 9)
            n = n * 10 + (line[at++] - '0');
        return at > start;
    };
    CNamedLines named;
    for (;;)
    {
        int first = 0;
        if (!number(first))
            return std::nullopt;
        int last = first;
        if (!bOne && line.substr(at, 4) == " to ")
        {
            at += 4;
            if (!number(last) || last < first)
                return std::nullopt;
        }
        for (int n = first; n <= last; ++n)
            named.lines.push_back(n);
        if (bOne)
            break;
        if (line.substr(at, 2) == ", ")
            at += 2;
        else if (line.substr(at, 5) == " and " && at + 5 < line.size() && line[at + 5] >= '0' &&
                 line[at + 5] <= '9')
            at += 5;
        else
            break;
    }
    named.said = std::string(line.substr(at));
    return named;
}

// Every line of the notice that names lines (NamedLinesOf), in order.
inline std::vector<CNamedLines> NamedLinesOfNotice(const std::string& notice)
{
    std::vector<CNamedLines> all;
    for (std::size_t start = 0; start < notice.size();)
    {
        const std::size_t end = std::min(notice.find('\n', start), notice.size());
        if (auto named = NamedLinesOf(std::string_view(notice).substr(start, end - start)))
            all.push_back(std::move(*named));
        start = end + 1;
    }
    return all;
}

// The notice of an open names the 1-based line by its number: a line of its own begins with
// it alone or with it among others, never counted without its number.
inline bool NoticeNamesLine(const std::string& notice, int nLine)
{
    for (const CNamedLines& named : NamedLinesOfNotice(notice))
        if (std::find(named.lines.begin(), named.lines.end(), nLine) != named.lines.end())
            return true;
    return false;
}

// The lines the notice says give no filter, each once.
inline std::vector<int> LinesOfNoFilterNamedBy(const std::string& notice)
{
    std::vector<int> lines;
    for (const CNamedLines& named : NamedLinesOfNotice(notice))
        if (named.said.find(" gives no filter") != std::string::npos ||
            named.said.find(" give no filter") != std::string::npos)
            lines.insert(lines.end(), named.lines.begin(), named.lines.end());
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

// The number of lines of the text, as the parameter file reads its lines (CTextLines), that
// hold more than blanks, tabs and line-end characters.
inline std::size_t LinesNotBlank(const std::string& text)
{
    std::size_t n = 0;
    for (const std::string_view line : CTextLines(text))
        n += line.find_first_not_of(" \t\r\v\f") != std::string_view::npos ? 1 : 0;
    return n;
}

// Every line of a text opened is accounted for: each that is not blank gives one filter, or
// the notice of the open names it as giving none, so that the filters taken and the lines so
// named are as many as the lines. A line dropped in silence, or a filter's line named as
// giving none, makes them differ.
inline bool EveryLineAccountedFor(const std::string& text, std::size_t nFilters,
                                  const std::string& notice)
{
    return nFilters + LinesOfNoFilterNamedBy(notice).size() == LinesNotBlank(text);
}

// The 1-based number of the first line of the text that gives no filter, read alone as a
// parameter file, yet with the label of a kind in place of its first field reads as a whole
// filter line of that kind: every field of the kind there and read as what it stands for, a
// whole output order last. Such a line, unless it is commented out (IsCommentedOut), a
// reader must never drop in silence. 0 for none.
inline int FindFilterLineOfNoKind(const std::string& text, int nRate)
{
    int n = 0;
    for (const std::string_view view : CTextLines(text))
    {
        ++n;
        const std::string line(view);
        const std::size_t comma = line.find(',');
        if (comma == std::string::npos || IsCommentedOut(line))
            continue;
        CFilterLists alone;
        std::istringstream in(line);
        CFilterParameterFile::ReadFilters(alone, in, nRate);
        if (alone.GetTotalCount() > 0)
            continue;
        const std::vector<std::string> fields = ParameterFields(line);
        bool bWhole = false;
        CFilterLists kinds;
        kinds.ForEach(
            [&](EFilterKind kind, auto& list)
            {
                using Filter = typename std::remove_reference_t<decltype(list)>::Element;
                Filter filter;
                filter.Parse(FilterKindPrefix(kind) + "1" + line.substr(comma), nRate);
                const std::size_t order =
                    1 + filter.GetParameterValues().size() + (kind == kKindEQ ? 2 : 1);
                bWhole = bWhole ||
                         (order < fields.size() && ParseWholeLong(fields[order]).has_value() &&
                          filter.GetFieldFault().kind == CDigFilterBase::CFieldFault::EKind::kNone);
            });
        if (bWhole)
            return n;
    }
    return 0;
}

// A refusal of a line for a label that no kind takes says what to correct and shows no byte
// order mark: it names the prefixes a label begins with and its number, and where it quotes a
// label and nothing else to correct, any kind's prefix and a number in place of that label
// makes the line no longer refused for its label. True for any other refusal.
inline bool LabelAdviceTakes(const std::string& line, const std::string& reason, int nRate)
{
    const std::string kHolds = "holds the fields of a filter, but ";
    if (reason.find(kHolds) == std::string::npos)
        return true;
    if (reason.find("\xEF\xBB\xBF") != std::string::npos ||
        reason.find("followed by its number, such as EQ-1.") == std::string::npos)
        return false;
    const std::string kLabel = "its label \"";
    const std::string kTakes = "\" is not one the program takes: ";
    const std::size_t labelStart = reason.find(kLabel);
    // The label quoted may hold the words that follow it: they stand last.
    const std::size_t labelEnd =
        labelStart == std::string::npos ? labelStart : reason.rfind(kTakes);
    if (labelEnd != std::string::npos && labelEnd < labelStart + kLabel.size())
        return false;
    if (labelEnd == std::string::npos)
        return true;
    const std::string quoted =
        reason.substr(labelStart + kLabel.size(), labelEnd - labelStart - kLabel.size());
    std::string unmarked = line;
    for (std::size_t at; (at = unmarked.find("\xEF\xBB\xBF")) != std::string::npos;)
        unmarked.erase(at, 3);
    const std::size_t label = unmarked.find(quoted);
    if (quoted.empty() || label == std::string::npos)
        return false;
    for (const EFilterKind kind : ParameterFileKindOrder())
    {
        std::string corrected = unmarked;
        corrected.replace(label, quoted.size(), FilterKindPrefix(kind) + "1");
        std::string again;
        if (CFilterParameterFile::FindRefusedLine(corrected, nRate, &again) == 0 ||
            again.find(kHolds) == std::string::npos)
            return true;
    }
    return false;
}

// What a person reads as a filter line written by hand: after blanks, a filter's label (the
// prefix of a kind in any letters, then its number in digits), then a number (a unit may
// stand right after it, "2.0dB") and later a Yes or a No in any letters, whatever stands
// between its words: blanks, tabs, commas, semicolons, colons. Byte order marks are unseen.
// Written from the form a person gives a filter line by hand, not from the readers.
inline bool PersonReadsFilterLine(std::string line)
{
    static const char* const kPrefixes[] = {"EQ-",   "TS-",   "BS-",   "HPB-",  "HPLR-", "LPB-",
                                            "LPLR-", "NT-",   "C1HP-", "C1LP-", "B1HP-", "B1LP-",
                                            "LOPT-", "HIPT-", "VQLP-", "VQHP-", "ALPS-"};
    for (std::size_t at; (at = line.find("\xEF\xBB\xBF")) != std::string::npos;)
        line.erase(at, 3);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i <= line.size(); ++i)
    {
        const char c = i < line.size() ? line[i] : ' ';
        if (std::string_view(" \t\r\n,;:").find(c) == std::string_view::npos)
        {
            // Nothing but blanks stands before the label.
            if (words.empty() && word.empty() && i > 0 && line.find_first_not_of(" \t") < i)
                return false;
            word += c;
        }
        else if (!word.empty())
        {
            words.push_back(word);
            word.clear();
        }
    }
    if (words.size() < 3)
        return false;
    std::string label = words[0];
    for (char& c : label)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    const bool bLabel = std::any_of(
        std::begin(kPrefixes), std::end(kPrefixes),
        [&](const char* prefix)
        {
            const std::string p = prefix;
            return label.size() > p.size() && label.compare(0, p.size(), p) == 0 &&
                   std::all_of(label.begin() + std::ptrdiff_t(p.size()), label.end(), isDigit);
        });
    // A number: a sign, digits with a point among them or before them, then letters alone.
    const std::string& value = words[1];
    std::size_t i = value[0] == '+' || value[0] == '-' ? 1 : 0;
    const std::size_t digits = i;
    bool bDigit = false;
    for (bool bPoint = false; i < value.size(); ++i)
        if (isDigit(value[i]))
            bDigit = true;
        else if (value[i] == '.' && !bPoint)
            bPoint = true;
        else
            break;
    const bool bNumber = bDigit && i > digits &&
                         std::all_of(value.begin() + std::ptrdiff_t(i), value.end(), isLetter);
    const bool bAnswer = std::any_of(words.begin() + 2, words.end(),
                                     [](std::string w)
                                     {
                                         for (char& c : w)
                                             if (c >= 'A' && c <= 'Z')
                                                 c = char(c - 'A' + 'a');
                                         return w == "yes" || w == "no";
                                     });
    return bLabel && bNumber && bAnswer;
}

// What a person sees as a filter line, whoever wrote it and whatever came with it: among its
// words, a filter's label (the prefix of a kind in any letters, then its number in digits),
// after it a number and after that a Yes or a No in any letters, whatever parts them and
// stands around them (blanks, tabs, commas, semicolons, colons, quotes, a table's bars, device
// data's "!#", brackets, words), unless a comment mark before the label puts it out (";", "#",
// "!" but device data's "!#", "'", "//", "/*", "%", "*", "--", "::", "REM"). Byte order marks
// are unseen. Written from what a person sees, not from the readers: far more lines than any
// reader takes a filter of, each of which it must give a filter of or name.
inline bool PersonSeesFilterLine(std::string line)
{
    static const char* const kPrefixes[] = {"EQ-",   "TS-",   "BS-",   "HPB-",  "HPLR-", "LPB-",
                                            "LPLR-", "NT-",   "C1HP-", "C1LP-", "B1HP-", "B1LP-",
                                            "LOPT-", "HIPT-", "VQLP-", "VQHP-", "ALPS-"};
    for (std::size_t at; (at = line.find("\xEF\xBB\xBF")) != std::string::npos;)
        line.erase(at, 3);
    // The text before the first comment mark, device data's "!#" being none.
    for (std::size_t at = 0; at < line.size(); ++at)
    {
        const std::string_view rest = std::string_view(line).substr(at);
        const bool bDeviceMark =
            rest.substr(0, 2) == "!#" || (at > 0 && line.compare(at - 1, 2, "!#") == 0);
        const bool bWordStart = at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t';
        std::string word(rest.substr(0, 4));
        for (char& c : word)
            c = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
        if ((!bDeviceMark && std::string_view(";#!'%*").find(line[at]) != std::string_view::npos) ||
            rest.substr(0, 2) == "//" || rest.substr(0, 2) == "/*" || rest.substr(0, 2) == "--" ||
            rest.substr(0, 2) == "::" ||
            (bWordStart && (word == "REM" || word == "REM " || word == "REM\t")))
        {
            line.erase(at);
            break;
        }
    }
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto inWord = [&](char c)
    {
        return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
               c == '+' || c == '-';
    };
    std::vector<std::string> words;
    for (std::size_t i = 0; i < line.size();)
    {
        if (!inWord(line[i]))
        {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < line.size() && inWord(line[i]))
            ++i;
        words.push_back(line.substr(start, i - start));
    }
    const auto isLabel = [&](std::string word)
    {
        for (char& c : word)
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
        return std::any_of(std::begin(kPrefixes), std::end(kPrefixes),
                           [&](const char* prefix)
                           {
                               const std::string p = prefix;
                               return word.size() > p.size() && word.compare(0, p.size(), p) == 0 &&
                                      std::all_of(word.begin() + std::ptrdiff_t(p.size()),
                                                  word.end(), isDigit);
                           });
    };
    const auto isNumber = [&](const std::string& word)
    {
        std::size_t i = word[0] == '+' || word[0] == '-' ? 1 : 0;
        i += i < word.size() && word[i] == '.' ? 1 : 0;
        return i < word.size() && isDigit(word[i]);
    };
    const auto isAnswer = [](std::string word)
    {
        for (char& c : word)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        return word == "yes" || word == "no";
    };
    const auto label = std::find_if(words.begin(), words.end(), isLabel);
    if (label == words.end())
        return false;
    const auto number = std::find_if(label + 1, words.end(), isNumber);
    return number != words.end() && std::any_of(number + 1, words.end(), isAnswer);
}

// The 1-based number of the first line of the text that a person sees as a filter line
// (PersonSeesFilterLine) and that, read alone as a parameter file, gives no filter: a line
// that a reader must refuse or name, never drop in silence. 0 for none.
inline int FindPersonFilterLineOfNoFilter(const std::string& text, int nRate)
{
    int n = 0;
    for (const std::string_view view : CTextLines(text))
    {
        ++n;
        const std::string line(view);
        if (!PersonSeesFilterLine(line))
            continue;
        CFilterLists one;
        std::istringstream in(line);
        CFilterParameterFile::ReadFilters(one, in, nRate);
        if (one.GetTotalCount() == 0)
            return n;
    }
    return 0;
}

// Of each kind, no two labels share a label number: what a grid holds, and the lists once
// filters of one number were numbered apart.
inline bool LabelsApart(CFilterLists& lists)
{
    bool bApart = true;
    lists.ForEach(
        [&bApart](EFilterKind, auto& list)
        {
            std::vector<int> numbers;
            for (int k = 0; k < list.GetSize(); ++k)
                if (const int n = list.GetAt(k)->GetLabelNumber(); n > 0)
                    numbers.push_back(n);
            std::sort(numbers.begin(), numbers.end());
            bApart = bApart && std::adjacent_find(numbers.begin(), numbers.end()) == numbers.end();
        });
    return bApart;
}
