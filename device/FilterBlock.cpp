#include "device/FilterBlock.h"

#include "device/CoefficientWords.h"
#include "filters/FilterDesignCheck.h"
#include "filters/FilterLists.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"
#include "graph/MorvaneUtilities.h"
#include "graph/StringUtility.h"
#include "matrix/mwexcept.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

std::string ParameterText(CDigFilterBase& filter)
{
    std::string line;
    filter.FormatLine(line);
    // One line of the text: a line end of either kind inside it would split it in two.
    std::erase_if(line, [](char c) { return c == '\n' || c == '\r'; });
    return "!# " + line + "\r\n";
}

namespace
{

// Where a filter goes in the chain: by its output order; a filter of none (0, as a calculated
// filter has until it is copied into a grid) after every filter of one, as a grid gives it
// the next output order when it takes it.
int ChainOrder(const CDigFilterBase& filter)
{
    const int order = filter.GetOutputOrder();
    return order == 0 ? std::numeric_limits<int>::max() : order;
}

// The device's collection of the design's parts (CDesignFilters::Collect): each part's A and
// B, its text and its place in the chain.
struct CCollector
{
    CMatrixPtrArray& listA;
    CMatrixPtrArray& listB;
    std::vector<std::string>& texts;
    COutputOrderArray& orders;
    int index = 0;
    std::vector<std::string> nonFinite{};

    // A section of the additive restart goes first in the device's chain, as it equalized
    // the speaker before the design went on. Its text is the note that names it
    // (RestartSectionNote). A filter's words are those of the line written beside them
    // (WrittenCoefficients), so that the data agrees with itself where it is read: of a
    // calculated filter designed from the optimizer's own digits, a word could lie a step
    // from its line's. A part that cannot be designed is named in nonFinite, and no writer
    // takes the set.
    void Add(const CDesignPart& part)
    {
        const bool bSection = part.pFilter == nullptr;
        if (!part.why.empty())
            nonFinite.push_back(bSection ? RestartSectionLabel(part.nSection) + ": " + part.why
                                         : part.FilterFault());
        mwMatrix b = part.b, a = part.a;
        if (!bSection && part.why.empty())
            WrittenCoefficients(*part.pFilter, b, a);
        listA.Add(a);
        listB.Add(b);
        orders.Add(index++,
                   bSection ? std::numeric_limits<int>::min() : ChainOrder(*part.pFilter));
        texts.push_back(bSection ? RestartSectionNote(part.nSection, part.b, part.a)
                                 : ParameterText(*part.pFilter));
    }
};

double Element(const mwMatrix& m, int column)
{
    return m.RealElement(column);
}
} // namespace

std::string RestartSectionLabel(int nSection)
{
    return "Section " + std::to_string(nSection + 1) + " of the additive restart";
}

namespace
{
const std::string kNoteLead = "! Section ";
const std::string kNoteEnd = " of the additive restart";

// The section (from 0) a note's lead names, and where the text after its name begins.
std::optional<std::pair<int, std::size_t>> NoteSection(const std::string& line)
{
    if (line.rfind(kNoteLead, 0) != 0)
        return std::nullopt;
    const std::size_t digits = kNoteLead.size();
    std::size_t end = digits;
    while (end < line.size() && end - digits < 4 &&
           std::isdigit(static_cast<unsigned char>(line[end])))
        ++end;
    if (end == digits || line[digits] == '0' || line.compare(end, kNoteEnd.size(), kNoteEnd) != 0)
        return std::nullopt;
    return std::pair{std::stoi(line.substr(digits, end - digits)) - 1, end + kNoteEnd.size()};
}
} // namespace

std::string RestartSectionNote(int nSection, const mwMatrix& b, const mwMatrix& a)
{
    return FormatC("! %s: b %.17g %.17g %.17g a %.17g %.17g %.17g\r\n",
                   RestartSectionLabel(nSection).c_str(), Element(b, 1), Element(b, 2),
                   Element(b, 3), Element(a, 1), Element(a, 2), Element(a, 3));
}

bool BeginsAsRestartSectionNote(const std::string& line)
{
    return NoteSection(line).has_value();
}

std::optional<CRestartNote> ReadRestartSectionNote(const std::string& line)
{
    const auto section = NoteSection(line);
    if (!section)
        return std::nullopt;
    std::string text = line;
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
        text.resize(text.size() - 2);
    const std::string rest = text.substr(section->second);
    const std::vector<CTextWord> words = SplitWords(rest, " ");
    if (words.size() != 9 || words[0].text != ":" || words[1].text != "b" ||
        words[5].text != "a")
        return std::nullopt;
    double values[6] = {};
    for (std::size_t k = 0; k < 6; ++k)
    {
        const std::optional<double> value =
            ParseWholeDouble(std::string(words[k < 3 ? 2 + k : 3 + k].text));
        if (!value || !std::isfinite(*value))
            return std::nullopt;
        values[k] = *value;
    }
    CRestartNote note{section->first, CoefficientRow(values[0], values[1], values[2]),
                      CoefficientRow(values[3], values[4], values[5])};
    // Written as the program writes it, exactly.
    if (RestartSectionNote(note.nSection, note.b, note.a) != text + "\r\n")
        return std::nullopt;
    return note;
}

mwMatrix CoefficientRow(double x0, double x1, double x2)
{
    double values[] = {x0, x1, x2};
    return mwMatrix(1, 3, values, nullptr, 1);
}

std::string CommentOfCollectedText(const std::string& text)
{
    if (BeginsAsRestartSectionNote(text))
        return LabelOfCollectedText(text);
    for (const char* mark : {"!# ", "! "})
        if (text.rfind(mark, 0) == 0)
            return text.substr(std::char_traits<char>::length(mark));
    return text;
}

std::string LabelOfCollectedText(const std::string& text)
{
    const std::size_t from = text.rfind("!# ", 0) == 0 ? 3 : text.rfind("! ", 0) == 0 ? 2 : 0;
    return text.substr(from, text.find_first_of(",:\r\n", from) - from);
}

std::vector<CDigFilterBase*> ActiveFiltersInOutputOrder(CFilterLists& lists)
{
    std::vector<CDigFilterBase*> filters;
    COutputOrderArray orders;
    CDesignFilters(lists).Visit({},
                                [&](CDigFilterBase& filter, bool)
                                {
                                    orders.Add(int(filters.size()), ChainOrder(filter));
                                    filters.push_back(&filter);
                                });
    orders.Sort();
    std::vector<CDigFilterBase*> sorted;
    for (int j = 0; j < orders.GetSize(); ++j)
        sorted.push_back(filters[std::size_t(orders.GetAt(j).m_nIndex)]);
    return sorted;
}

bool CollectActiveFilters(const CDesignFilters& design, CMatrixPtrArray& listA,
                          CMatrixPtrArray& listB, std::vector<std::string>& texts,
                          COutputOrderArray& orders, int& count,
                          std::vector<std::string>* nonFinite)
{
    count = 0;
    CCollector c{listA, listB, texts, orders};
    try
    {
        for (const CDesignPart& part : design.Collect())
            c.Add(part);
    }
    catch (const mwException& e)
    {
        ShowMessage(e.Message() ? e.Message() : "");
        return true;
    }
    if (!c.nonFinite.empty())
    {
        if (nonFinite)
            *nonFinite = c.nonFinite;
        return false;
    }
    count = c.index;
    orders.Sort();
    return true;
}

bool FormatCoefficientLine(std::string& dest, int k, const CMatrixPtrArray& listA,
                           const CMatrixPtrArray& listB, std::vector<std::string>* saturated)
{
    struct CWord
    {
        const char* name;
        const mwMatrix& vector;
        int column;
    };
    const CWord words[] = {{"B0", listB.GetAt(k), 1},
                           {"B1", listB.GetAt(k), 2},
                           {"B2", listB.GetAt(k), 3},
                           {"A1", listA.GetAt(k), 2},
                           {"A2", listA.GetAt(k), 3}};
    const char* separator = "";
    for (const CWord& w : words)
    {
        bool clipped = false;
        dest += separator + CoefficientToHex24(Element(w.vector, w.column), &clipped);
        if (clipped && saturated)
            saturated->push_back(w.name);
        separator = " ";
    }
    dest += "\r\n";
    return true;
}

bool CollectFilterBlock(const CDesignFilters& design, CFilterBlock& block)
{
    CMatrixPtrArray listA, listB;
    std::vector<std::string> texts;
    COutputOrderArray orders;
    if (!CollectActiveFilters(design, listA, listB, texts, orders, block.count, &block.nonFinite))
        return false;
    for (int j = 0; j < block.count; ++j)
    {
        const int k = orders.GetAt(j).m_nIndex;
        std::string line;
        std::vector<std::string> saturated;
        FormatCoefficientLine(line, k, listA, listB, &saturated);
        block.coefficientLines.push_back(line);
        block.texts.push_back(texts[std::size_t(k)]);
        if (!saturated.empty())
        {
            std::string names;
            for (const std::string& n : saturated)
                names += (names.empty() ? "" : ", ") + n;
            const std::string label = LabelOfCollectedText(texts[std::size_t(k)]);
            block.warnings.push_back("Filter " + label + ": coefficient " + names +
                                     " is outside the device's range and was limited.");
            block.warningEntries.push_back(j);
        }
    }
    return true;
}
