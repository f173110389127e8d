#include "filters/FilterKinds.h"

#include "graph/Convert.h"
#include "graph/ResourceString.h"
#include "graph/StringUtility.h"
#include "graph/TextLines.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace
{
constexpr std::array<CFilterKindInfo, kFilterKindCount> kKinds{{
    {kKindEQ, 193, 32837},
    {kKindTS, 179, 32838},
    {kKindBS, 194, 32839},
    {kKindHPB, 195, 32840},
    {kKindHPLR, 196, 32841},
    {kKindLPB, 197, 32842},
    {kKindLPLR, 198, 32843},
    {kKindNT, 199, 32844},
    {kKindC1HP, 201, 32845},
    {kKindC1LP, 202, 32846},
    {kKindB1HP, 236, 32885},
    {kKindB1LP, 237, 32886},
    {kKindLOPT, 238, 32888},
    {kKindHIPT, 239, 32890},
    {kKindVQHP, 240, 32894},
    {kKindVQLP, 241, 32892},
    {kKindALPS, 285, 32923},
}};

constexpr std::array<EFilterKind, kFilterKindCount> kFileOrder{
    kKindEQ,   kKindTS,   kKindBS,   kKindHPB,  kKindHPLR, kKindLPB,
    kKindLPLR, kKindNT,   kKindC1HP, kKindC1LP, kKindB1HP, kKindB1LP,
    kKindLOPT, kKindHIPT, kKindVQLP, kKindVQHP, kKindALPS,
};

constexpr std::array<EFilterKind, 5> kGenericOrder{kKindLOPT, kKindHIPT, kKindVQLP, kKindVQHP,
                                                   kKindALPS};

// The prefixes a label begins with, as a reason names them.
std::string LabelForm()
{
    std::string form = "a label is the prefix of its filter's kind, ";
    for (std::size_t i = 0; i < kFileOrder.size(); ++i)
        form += FilterKindPrefix(kFileOrder[i]) + (i + 2 < kFileOrder.size()    ? ", "
                                                   : i + 2 == kFileOrder.size() ? " or "
                                                                                : "");
    return form + ", followed by its number, such as " + FilterKindPrefix(kKindEQ) + "1.";
}

// The label with its prefix in capitals, for a label that begins with a kind's prefix in
// other letters; empty for any other.
std::string LabelInCapitals(const std::string& label)
{
    std::string capitals = label;
    std::transform(capitals.begin(), capitals.end(), capitals.begin(),
                   [](char c) { return char(std::toupper(static_cast<unsigned char>(c))); });
    for (const EFilterKind kind : kFileOrder)
        if (const std::string prefix = FilterKindPrefix(kind); capitals.rfind(prefix, 0) == 0)
            return prefix + label.substr(prefix.size());
    return {};
}

std::string CapitalsClause(const std::string& label, const std::string& advised)
{
    return "its label \"" + label +
           "\" is not one the program takes: the prefix of a label is written in capitals, as "
           "in \"" +
           advised + "\"";
}

// What separates the fields of a line written by hand, besides the commas of the writer.
constexpr const char* kHandSeparators = " \t\r\n\v\f,;:";

// The words of a line as a person reads them, and where each starts in the line.
std::vector<CTextWord> HandWords(std::string_view line)
{
    return SplitWords(line, kHandSeparators);
}

// The word begins with a number: digits, after a sign or a decimal point or both.
bool BeginsWithNumber(std::string_view word)
{
    std::size_t i = 0;
    if (i < word.size() && (word[i] == '+' || word[i] == '-'))
        ++i;
    if (i < word.size() && word[i] == '.')
        ++i;
    return i < word.size() && IsDigit(word[i]);
}

// A filter line as a person writes one by hand: after blanks alone, its first word is a label
// that begins with a kind's prefix in any letters; the word after it begins with a number
// and a later one reads as Yes or No, whatever separates them (blanks, tabs, commas,
// semicolons, colons) and whatever follows a value (a unit). A note that names a filter goes
// on in words ("eq-2 was 3 dB too loud, no").
bool HoldsHandWrittenFields(std::string_view line, const std::vector<CTextWord>& words)
{
    if (words.size() < 3 ||
        line.substr(0, words[0].at).find_first_not_of(" \t") != std::string_view::npos ||
        LabelInCapitals(std::string(words[0].text)).empty())
        return false;
    return BeginsWithNumber(words[1].text) &&
           std::any_of(words.begin() + 2, words.end(),
                       [](const CTextWord& word)
                       { return ParseYesNo(std::string(word.text)).has_value(); });
}

bool IsValueWord(std::string_view word)
{
    const std::string text(word);
    return ParseWholeDouble(text).has_value() || ParseYesNo(text).has_value();
}

// Other separators than commas between the label and a value or between two values:
// "blanks separate its fields where a filter line has commas"; empty for none.
std::string SeparatorSlip(std::string_view line, const std::vector<CTextWord>& words)
{
    for (std::size_t i = 1; i < words.size(); ++i)
    {
        if ((i > 1 && !IsValueWord(words[i - 1].text)) || !IsValueWord(words[i].text))
            continue;
        const std::size_t end = words[i - 1].at + words[i - 1].text.size();
        const std::string_view between = line.substr(end, words[i].at - end);
        if (between.find(',') != std::string_view::npos)
            continue;
        const char* name = between.find(';') != std::string_view::npos    ? "semicolons"
                           : between.find(':') != std::string_view::npos  ? "colons"
                           : between.find('\t') != std::string_view::npos ? "tabs"
                                                                          : "blanks";
        return std::string(name) + " separate its fields where a filter line has commas";
    }
    return {};
}

// What a line written by hand has that a filter line has not, besides its label's letters:
// other separators (SeparatorSlip), and a word among its values, before its last Yes or No,
// that is neither a number nor Yes or No, such as a unit ("\"dB\" is neither a number nor
// Yes or No"). Words after the modes may be a note, as fields after a filter's own are.
std::vector<std::string> HandWrittenSlips(std::string_view line,
                                          const std::vector<CTextWord>& words)
{
    std::vector<std::string> slips;
    if (std::string slip = SeparatorSlip(line, words); !slip.empty())
        slips.push_back(std::move(slip));
    const auto lastMode = std::find_if(words.rbegin(), words.rend(),
                                       [](const CTextWord& word)
                                       { return ParseYesNo(std::string(word.text)).has_value(); })
                              .base();
    const auto other = std::find_if(words.begin() + 1, lastMode,
                                    [](const CTextWord& word) { return !IsValueWord(word.text); });
    if (other != lastMode)
        slips.push_back("\"" + std::string(other->text) + "\" is neither a number nor Yes or No");
    return slips;
}

int FirstMatchingKind(const std::string& text, const EFilterKind* first, const EFilterKind* last)
{
    const std::string field = LabelOfLine(text);
    const auto it = std::find_if(
        first, last,
        [&](EFilterKind kind) { return field.find(FilterKindPrefix(kind)) != std::string::npos; });
    return it == last ? -1 : int(*it);
}
} // namespace

bool IsFilterKind(int kind)
{
    return kind >= 0 && kind < kFilterKindCount;
}

const CFilterKindInfo& FilterKindInfo(EFilterKind kind)
{
    return kKinds[std::size_t(kind)];
}

std::string FilterKindPrefix(EFilterKind kind)
{
    return CResourceString(FilterKindInfo(kind).prefixId);
}

bool IsGenericKind(int kind)
{
    return kind >= kKindLOPT && kind <= kKindALPS;
}

const std::array<EFilterKind, kFilterKindCount>& ParameterFileKindOrder()
{
    return kFileOrder;
}

std::vector<std::string> SplitFilterFields(std::string_view line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    std::vector<std::string> fields;
    for (std::size_t start = 0;;)
    {
        const std::size_t end = line.find(',', start);
        fields.emplace_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

std::string LabelOfLine(std::string_view line)
{
    const std::size_t comma = line.find(',');
    std::string_view field = line.substr(0, comma);
    while (comma == std::string_view::npos && !field.empty() &&
           (field.back() == '\n' || field.back() == '\r'))
        field.remove_suffix(1);
    return CTextLines::WithoutByteOrderMarks(field);
}

bool LabelHasPrefix(const std::string& text, unsigned prefixId)
{
    return LabelOfLine(text).find(CResourceString(prefixId)) != std::string::npos;
}

bool IsKindLabel(const std::string& text, EFilterKind kind)
{
    return LabelHasPrefix(text, FilterKindInfo(kind).prefixId);
}

int FindLabelKind(const std::string& text)
{
    return FirstMatchingKind(text, kFileOrder.data(), kFileOrder.data() + kFileOrder.size());
}

bool HoldsFilterFieldsAsWritten(const std::string& line)
{
    const std::vector<std::string> fields = SplitFilterFields(line);
    return fields.size() > 2 && ParseWholeDouble(fields[1]).has_value() &&
           std::any_of(fields.begin() + 2, fields.end(),
                       [](const std::string& field) { return ParseYesNo(field).has_value(); });
}

bool IsHandWrittenFilterLine(const std::string& line)
{
    const std::string text = CTextLines::WithoutByteOrderMarks(line);
    const std::vector<CTextWord> words = HandWords(text);
    return FindLabelKind(line) < 0 && HoldsHandWrittenFields(text, words) &&
           !HandWrittenSlips(text, words).empty();
}

std::string LabelFieldSeparatorSlip(const std::string& line)
{
    const std::string text = CTextLines::WithoutByteOrderMarks(line.substr(0, line.find(',')));
    const std::vector<CTextWord> words = HandWords(text);
    if (words.empty() || LabelInCapitals(std::string(words[0].text)).empty())
        return {};
    return SeparatorSlip(text, words);
}

std::string UntakenLabelReason(const std::string& line)
{
    if (FindLabelKind(line) >= 0)
        return {};
    // Byte order marks are unseen, in a field as in the label.
    const std::string text = CTextLines::WithoutByteOrderMarks(line);
    const bool bAsWritten = HoldsFilterFieldsAsWritten(text);
    const std::string but = "holds the fields of a filter, but ";
    // A line written by hand: a label in other letters, then values, with other separators,
    // a unit, or fields that do not hold a filter's as the writer writes them.
    const std::vector<CTextWord> words = HandWords(text);
    if (HoldsHandWrittenFields(text, words))
    {
        const std::string label(words[0].text);
        const std::string clause = but + CapitalsClause(label, LabelInCapitals(label));
        if (const std::vector<std::string> slips = HandWrittenSlips(text, words); !slips.empty())
            return clause + "; and " + JoinAsList(slips) +
                   ": a filter line is its label and then its values, each a number alone or "
                   "Yes or No, with a comma between two of them.";
        if (!bAsWritten)
            return clause + ".";
    }
    if (!bAsWritten)
        return {};
    const std::string label(Trimmed(LabelOfLine(line)));
    if (label.empty())
        return but + "it has no label: " + LabelForm();
    if (const std::string advised = LabelInCapitals(label); !advised.empty())
        return but + CapitalsClause(label, advised) + ".";
    return but + "its label \"" + label + "\" is not one the program takes: " + LabelForm();
}

bool IsGenericLabel(const std::string& text)
{
    return FindGenericLabelKind(text) >= 0;
}

int FindGenericLabelKind(const std::string& text)
{
    return FirstMatchingKind(text, kGenericOrder.data(),
                             kGenericOrder.data() + kGenericOrder.size());
}

bool FormLabel(const std::string& prefix, int n, std::string& label)
{
    if (n < 1)
        return false;
    label = prefix + IntToString(n);
    return true;
}

int ReadLabelNumber(const std::string& label)
{
    const auto dash = label.find('-');
    if (dash == std::string::npos)
        return 0;
    return ReadWholeNumber(label.substr(dash + 1));
}

std::vector<std::pair<std::size_t, std::string>>
NumberLabelsApart(const std::vector<std::string>& labels, const std::string& prefix)
{
    std::vector<int> numbers;
    for (const std::string& label : labels)
        numbers.push_back(ReadLabelNumber(label));
    int largest =
        numbers.empty() ? 0 : std::max(0, *std::max_element(numbers.begin(), numbers.end()));
    std::vector<std::pair<std::size_t, std::string>> renamed;
    for (std::size_t i = 0; i < numbers.size(); ++i)
    {
        if (numbers[i] <= 0)
            continue;
        for (std::size_t j = i + 1; j < numbers.size(); ++j)
            if (numbers[j] == numbers[i] && largest < kMaxFilterNumber)
            {
                numbers[j] = ++largest;
                renamed.emplace_back(j, prefix + IntToString(largest));
            }
    }
    return renamed;
}

std::string NumberedApartMessage(const std::vector<std::string>& renumbered)
{
    if (renumbered.empty())
        return {};
    return "Filters of one kind had the same label number: they were numbered apart.  " +
           JoinAsList(renumbered) + ".";
}

int ReadWholeNumber(const std::string& text)
{
    // Digits too many for a long are a number above every filter number all the same.
    const bool bDigits =
        IsOutputOrderText(text) && text.find_first_of("0123456789") != std::string::npos;
    const long nTooLarge = bDigits ? LONG_MAX : 0;
    return int(std::clamp<long>(ParseWholeLong(text).value_or(nTooLarge), INT_MIN, INT_MAX));
}

bool IsOutputOrderText(const std::string& field)
{
    constexpr const char* kBlanks = " \t\r\n\v\f";
    const std::size_t first = field.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return true;
    const std::size_t last = field.find_last_not_of(kBlanks);
    const std::size_t digits = field[first] == '+' ? first + 1 : first;
    if (digits > last)
        return false;
    return std::all_of(field.begin() + std::ptrdiff_t(digits),
                       field.begin() + std::ptrdiff_t(last) + 1, IsDigit);
}

int NextFilterNumber(int n)
{
    return n < kMaxFilterNumber ? n + 1 : n;
}
