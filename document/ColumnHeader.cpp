#include "document/ColumnHeader.h"

#include "document/DocumentStrings.h"
#include "document/TextFile.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"
#include "graph/ResourceString.h"
#include "graph/StringUtility.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace
{
// What a column's name says it holds.
enum class EQuantity
{
    kUnknown,
    kFrequency,
    kMagnitude,
    kPhase,
    kImpedance,
    kTime,
};

struct CNamed
{
    EQuantity quantity = EQuantity::kUnknown;
    // What it names that the program does not take, as a message says it ("a frequency in
    // kHz"); null for a unit it takes, or none named.
    const char* foreign = nullptr;
};

// A word of a name (lower case) and what it says.
struct CWord
{
    const char* word;
    EQuantity quantity;
    const char* foreign; // a unit the program does not take
    bool bUnit;          // a unit, which says more than a quantity's word
};

constexpr std::array kWords{
    CWord{"hz", EQuantity::kFrequency, nullptr, true},
    CWord{"khz", EQuantity::kFrequency, "a frequency in kHz", true},
    CWord{"mhz", EQuantity::kFrequency, "a frequency in MHz", true},
    CWord{"freq", EQuantity::kFrequency, nullptr, false},
    CWord{"frequency", EQuantity::kFrequency, nullptr, false},
    CWord{"f", EQuantity::kFrequency, nullptr, false},
    CWord{"db", EQuantity::kMagnitude, nullptr, true},
    CWord{"dbspl", EQuantity::kMagnitude, nullptr, true},
    CWord{"dbv", EQuantity::kMagnitude, nullptr, true},
    CWord{"dbu", EQuantity::kMagnitude, nullptr, true},
    CWord{"dbfs", EQuantity::kMagnitude, nullptr, true},
    CWord{"dbr", EQuantity::kMagnitude, nullptr, true},
    CWord{"spl", EQuantity::kMagnitude, nullptr, false},
    CWord{"mag", EQuantity::kMagnitude, nullptr, false},
    CWord{"magnitude", EQuantity::kMagnitude, nullptr, false},
    CWord{"level", EQuantity::kMagnitude, nullptr, false},
    CWord{"gain", EQuantity::kMagnitude, nullptr, false},
    CWord{"amplitude", EQuantity::kMagnitude, nullptr, false},
    CWord{"lin", EQuantity::kMagnitude, "a linear magnitude", true},
    CWord{"linear", EQuantity::kMagnitude, "a linear magnitude", true},
    CWord{"pa", EQuantity::kMagnitude, "a linear magnitude in Pa", true},
    CWord{"v", EQuantity::kMagnitude, "a linear magnitude in V", true},
    CWord{"mv", EQuantity::kMagnitude, "a linear magnitude in mV", true},
    CWord{"phase", EQuantity::kPhase, nullptr, false},
    CWord{"deg", EQuantity::kPhase, nullptr, true},
    CWord{"degree", EQuantity::kPhase, nullptr, true},
    CWord{"degrees", EQuantity::kPhase, nullptr, true},
    CWord{"rad", EQuantity::kPhase, "a phase in radians", true},
    CWord{"radian", EQuantity::kPhase, "a phase in radians", true},
    CWord{"radians", EQuantity::kPhase, "a phase in radians", true},
    CWord{"ohm", EQuantity::kImpedance, "an impedance in Ohm", true},
    CWord{"ohms", EQuantity::kImpedance, "an impedance in Ohm", true},
    CWord{"impedance", EQuantity::kImpedance, "an impedance", false},
    CWord{"ms", EQuantity::kTime, "a time in milliseconds", true},
    CWord{"s", EQuantity::kTime, "a time in seconds", true},
    CWord{"sec", EQuantity::kTime, "a time in seconds", true},
    CWord{"time", EQuantity::kTime, "a time", false},
};

// The words of a text: runs of letters and digits, in lower case.
std::vector<std::string> LowerWords(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : text)
    {
        if (std::isalnum(static_cast<unsigned char>(c)))
            word += char(std::tolower(static_cast<unsigned char>(c)));
        else if (!word.empty())
            words.push_back(std::exchange(word, {}));
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

// What a column name says it holds. A unit says more than a quantity's word ("Level (Pa)" is a
// linear magnitude); a word of one letter ("f", "s", "V") counts only as the whole name or its
// whole unit in brackets; a level in dB is one whatever else the name says ("dB re 20 uPa"), as
// a phase in degrees is. A name whose words say two quantities says none.
CNamed NameSays(std::string_view name)
{
    // The unit in brackets, where the name writes one.
    std::string_view unit;
    if (const std::size_t open = name.find_first_of("(["); open != std::string_view::npos)
        unit = name.substr(open + 1, name.find_first_of(")]", open) - open - 1);
    const std::vector<std::string> words = LowerWords(name);
    const std::vector<std::string> unitWords = LowerWords(unit);
    const bool bDegreeSign = name.find("\xC2\xB0") != std::string_view::npos;
    const bool bOhmSign = name.find("\xCE\xA9") != std::string_view::npos;
    const auto counts = [&](const std::string& word)
    { return word.size() > 1 || words.size() == 1 || unitWords == std::vector{word}; };
    CNamed said;
    const CWord* pUnit = nullptr;
    EQuantity quantity = EQuantity::kUnknown;
    bool bTwo = false;
    bool bTaken[3] = {false, false, false}; // dB, degrees, Hz written
    for (const std::string& word : words)
    {
        const auto found = std::find_if(kWords.begin(), kWords.end(),
                                        [&](const CWord& w) { return word == w.word; });
        if (found == kWords.end() || !counts(word))
            continue;
        if (found->bUnit && !found->foreign)
            bTaken[found->quantity == EQuantity::kMagnitude ? 0
                   : found->quantity == EQuantity::kPhase   ? 1
                                                            : 2] = true;
        if (found->bUnit && (!pUnit || (found->foreign && !pUnit->foreign)))
            pUnit = &*found;
        if (quantity != EQuantity::kUnknown && quantity != found->quantity)
            bTwo = true;
        quantity = found->quantity;
    }
    if (bDegreeSign)
        bTaken[1] = true;
    if (bOhmSign && !pUnit)
        pUnit = &*std::find_if(kWords.begin(), kWords.end(),
                               [](const CWord& w) { return std::string_view(w.word) == "ohm"; });
    if (pUnit)
    {
        said.quantity = pUnit->quantity;
        const bool bTakenToo = (pUnit->quantity == EQuantity::kMagnitude && bTaken[0]) ||
                               (pUnit->quantity == EQuantity::kPhase && bTaken[1]) ||
                               (pUnit->quantity == EQuantity::kFrequency && bTaken[2]);
        said.foreign = bTakenToo ? nullptr : pUnit->foreign;
        return said;
    }
    if (bDegreeSign)
        return {EQuantity::kPhase, nullptr};
    if (!bTwo)
        said.quantity = quantity;
    return said;
}

const char* QuantityText(EQuantity quantity)
{
    switch (quantity)
    {
    case EQuantity::kFrequency:
        return "frequency";
    case EQuantity::kMagnitude:
        return "magnitude";
    case EQuantity::kPhase:
        return "phase";
    case EQuantity::kImpedance:
        return "impedance";
    case EQuantity::kTime:
        return "time";
    case EQuantity::kUnknown:
        break;
    }
    return "";
}

// A comment mark in front of a header line, as measurement programs write one.
std::string_view WithoutCommentMark(std::string_view line)
{
    for (;;)
    {
        line = Trimmed(line);
        if (line.starts_with("//"))
            line.remove_prefix(2);
        else if (!line.empty() &&
                 std::string_view("*#!%;").find(line.front()) != std::string_view::npos)
            line.remove_prefix(1);
        else
            return line;
    }
}

// The names of a header without quotes, as ReadColumnHeader says; bWords: its words are the
// names, single blanks parting them.
std::vector<std::string> UnquotedNames(std::string_view text, bool& bWords)
{
    bWords = false;
    std::vector<std::string> names;
    if (text.find_first_of("\t,;") != std::string_view::npos)
    {
        for (const CTextWord& name : SplitWords(text, "\t,;"))
            if (const std::string_view trimmed = Trimmed(name.text); !trimmed.empty())
                names.emplace_back(trimmed);
        return names;
    }
    const bool bWideGaps = text.find("  ") != std::string_view::npos;
    bWords = !bWideGaps;
    for (const CTextWord& word : SplitWords(text, " "))
    {
        const bool bNew =
            names.empty() || (bWideGaps ? word.at >= 2 && text.substr(word.at - 2, 2) == "  "
                                        : word.text.front() != '(' && word.text.front() != '[');
        if (bNew)
            names.emplace_back(word.text);
        else
            names.back() += " " + std::string(word.text);
    }
    return names;
}

// Where a quantity is named, once: its column; -1 where no name or two say it.
int NamedOnce(const std::vector<CNamed>& said, EQuantity quantity)
{
    int nAt = -1;
    for (std::size_t i = 0; i < said.size(); ++i)
        if (said[i].quantity == quantity)
        {
            if (nAt >= 0)
                return -1;
            nAt = int(i);
        }
    return nAt;
}

int Count(const std::vector<CNamed>& said, EQuantity quantity)
{
    return int(std::count_if(said.begin(), said.end(),
                             [&](const CNamed& s) { return s.quantity == quantity; }));
}
} // namespace

CColumnHeader ReadColumnHeader(std::string_view line)
{
    CColumnHeader header;
    const std::string_view text = WithoutCommentMark(line);
    for (const CTextWord& word : SplitWords(text, " \t,;"))
        if (ParseWholeDouble(std::string(word.text)))
            return header;
    std::vector<std::string> names;
    bool bWords = false;
    const auto nQuotes = std::count(text.begin(), text.end(), '"');
    if (nQuotes >= 4)
    {
        for (std::size_t open = text.find('"'); open != std::string_view::npos;)
        {
            const std::size_t close = text.find('"', open + 1);
            if (close == std::string_view::npos)
                break;
            names.emplace_back(text.substr(open + 1, close - open - 1));
            open = text.find('"', close + 1);
        }
    }
    else
    {
        std::string unquoted(text);
        std::erase(unquoted, '"');
        names = UnquotedNames(Trimmed(unquoted), bWords);
    }
    if (names.size() < 2)
        return header;
    header.names = std::move(names);

    std::vector<CNamed> said;
    for (const std::string& name : header.names)
        said.push_back(NameSays(name));
    header.bQuantities = Count(said, EQuantity::kUnknown) == 0;
    // Another order only where the frequency and the magnitude are each named once, and the
    // phase at most once; then a phase that no name gives is not read. A line of words that
    // single blanks part is as often a title as a header ("Level vs frequency", "SPL (dB) vs
    // Frequency (Hz)"): its words are columns in another order only where each says a
    // quantity ("Freq Phase SPL").
    const int nFrequency = NamedOnce(said, EQuantity::kFrequency);
    const int nMagnitude = NamedOnce(said, EQuantity::kMagnitude);
    const int nPhaseNames = Count(said, EQuantity::kPhase);
    if ((!bWords || header.bQuantities) && nFrequency >= 0 && nMagnitude >= 0 && nPhaseNames <= 1)
    {
        const int nPhase = nPhaseNames ? NamedOnce(said, EQuantity::kPhase) : -1;
        if (nFrequency != 0 || nMagnitude != 1 || (nPhase >= 0 && nPhase != 2))
        {
            header.bOtherOrder = true;
            header.nFrequency = nFrequency;
            header.nMagnitude = nMagnitude;
            header.nPhase = nPhase;
        }
    }
    return header;
}

int CColumnHeader::ColumnsForLevel() const
{
    return std::max(nFrequency, nMagnitude) + 1;
}

int CColumnHeader::ColumnsForPhase() const
{
    return nPhase < 0 ? kNoColumns : std::max(ColumnsForLevel(), nPhase + 1);
}

std::string CColumnHeader::FarthestColumnNote(int nLine, bool bPhase) const
{
    const int nColumns = bPhase ? ColumnsForPhase() : ColumnsForLevel();
    if (!bOtherOrder || nColumns <= (bPhase ? 3 : 2) || nColumns == kNoColumns)
        return {};
    const EQuantity farthest = nColumns == nMagnitude + 1   ? EQuantity::kMagnitude
                               : nColumns == nFrequency + 1 ? EQuantity::kFrequency
                                                            : EQuantity::kPhase;
    return FormatC(CResourceString(IDS_HEADER_FARTHEST).c_str(), nLine, QuantityText(farthest),
                   nColumns);
}

std::string CColumnHeader::ForeignQuantity(bool bPhase) const
{
    struct CRead
    {
        int nColumn;
        EQuantity quantity;
        const char* unit;
    };
    const CRead read[] = {{nFrequency, EQuantity::kFrequency, "Hz"},
                          {nMagnitude, EQuantity::kMagnitude, "dB"},
                          {bPhase ? nPhase : -1, EQuantity::kPhase, "degrees"}};
    std::vector<CNamed> said;
    for (const std::string& name : names)
        said.push_back(NameSays(name));
    const bool bPlain = Count(said, EQuantity::kUnknown) == 0;
    for (const CRead& r : read)
    {
        if (r.nColumn < 0 || r.nColumn >= Named())
            continue;
        const CNamed& s = said[std::size_t(r.nColumn)];
        std::string as;
        if (s.foreign)
            as = s.foreign;
        // Another quantity the program reads, in a header that plainly names its columns (each
        // name a quantity, the frequency and each other once): its column holds that, not what
        // the program reads there. (A header that does not name the frequency may name the
        // columns after it alone; one of other names may be a line of text.)
        else if (bPlain && s.quantity != EQuantity::kUnknown && s.quantity != r.quantity &&
                 Count(said, EQuantity::kFrequency) == 1 && Count(said, s.quantity) == 1 &&
                 Count(said, r.quantity) == 0)
            as = std::string("the ") + QuantityText(s.quantity);
        if (as.empty())
            continue;
        return FormatC(CResourceString(IDS_HEADER_FOREIGN).c_str(), r.nColumn + 1,
                       Quotable(names[std::size_t(r.nColumn)]).c_str(), as.c_str(),
                       QuantityText(r.quantity), r.unit);
    }
    return {};
}

std::string CColumnHeader::OrderNotice(int nLine, bool bPhase) const
{
    if (!bOtherOrder)
        return {};
    const std::string phase = bPhase && nPhase >= 0
                                  ? FormatC(" and the phase from column %d", nPhase + 1)
                                  : std::string();
    return FormatC(CResourceString(IDS_HEADER_ORDER).c_str(), nLine, nFrequency + 1, nMagnitude + 1,
                   phase.c_str());
}
