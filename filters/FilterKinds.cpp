/*
 * Holds the table of kinds and the label reading that filter texts go through. kKinds gives each
 * kind its string-table prefix and refresh command, while kFileOrder and kGenericOrder fix the
 * order in which kinds are tested against a text. A text is narrowed step by step: LabelOfLine
 * takes field 0, FirstWordOfLabel takes its first word, and WordHoldsPrefix matches a prefix at
 * the start in any letter case, or exactly as written after letters. Label numbers, output-order
 * fields and counters are read and stepped here too, with renumbering and counting stopping at
 * kMaxFilterNumber.
 */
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
// Entry i must describe kind i, because FilterKindInfo indexes the table by the kind value.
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

// The index order with 14 and 15 swapped, so VQLP is tested before VQHP.
constexpr std::array<EFilterKind, kFilterKindCount> kFileOrder{
    kKindEQ,   kKindTS,   kKindBS,   kKindHPB,  kKindHPLR, kKindLPB,
    kKindLPLR, kKindNT,   kKindC1HP, kKindC1LP, kKindB1HP, kKindB1LP,
    kKindLOPT, kKindHIPT, kKindVQLP, kKindVQHP, kKindALPS,
};

constexpr std::array<EFilterKind, 5> kGenericOrder{kKindLOPT, kKindHIPT, kKindVQLP, kKindVQHP,
                                                   kKindALPS};

// Plain range tests: the result does not depend on the locale, and a char with the high bit set is
// no letter.
bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The first of the kinds whose prefix the first word of the text's label holds
// (WordHoldsPrefix).
int FirstMatchingKind(const std::string& text, const EFilterKind* first, const EFilterKind* last)
{
    const std::string word = FirstWordOfLabel(LabelOfLine(text));
    const auto it = std::find_if(first, last,
                                 [&](EFilterKind kind)
                                 { return WordHoldsPrefix(word, FilterKindPrefix(kind)); });
    // The first kind of the range that matches wins; -1 means none did.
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
    // Relies on kinds 12 to 16 being numbered without gaps.
    return kind >= kKindLOPT && kind <= kKindALPS;
}

const std::array<EFilterKind, kFilterKindCount>& ParameterFileKindOrder()
{
    return kFileOrder;
}

std::vector<std::string> SplitFilterFields(std::string_view line)
{
    // Trailing line breaks go first so they do not end up in the last field.
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    std::vector<std::string> fields;
    // Every comma ends a field and empty fields are kept. "EQ-1,3,,\r\n" gives "EQ-1", "3", "" and
    // "", and an empty line gives one empty field.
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
    // Line breaks are stripped only when there is no comma, since otherwise field 0 ends before
    // them.
    while (comma == std::string_view::npos && !field.empty() &&
           (field.back() == '\n' || field.back() == '\r'))
        field.remove_suffix(1);
    return CTextLines::WithoutByteOrderMarks(field);
}

std::string FirstWordOfLabel(std::string_view text)
{
    const std::string label = CTextLines::WithoutByteOrderMarks(text);
    const std::size_t first = label.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    // With no delimiter, npos - first stays huge and substr keeps the rest. For " EQ-3; 2.0",
    // first is 1 and ';' is at 5, giving the four characters "EQ-3".
    return label.substr(first, label.find_first_of(" \t\r\n\v\f,;:", first) - first);
}

bool BeginsWithPrefix(std::string_view word, const std::string& prefix)
{
    // An empty prefix never matches; only the first prefix.size() characters are compared.
    return !prefix.empty() && word.size() >= prefix.size() &&
           EqualNoCase(word.substr(0, prefix.size()), prefix);
}

std::size_t PrefixAfterLetters(std::string_view word, const std::string& prefix)
{
    // find is case sensitive and looks only at the first place the prefix occurs. Position 0 is
    // refused because that case belongs to BeginsWithPrefix: "XEQ-3" gives 1, "1EQ-3" gives npos.
    const std::size_t at = prefix.empty() ? std::string_view::npos : word.find(prefix);
    if (at == std::string_view::npos || at == 0 ||
        !std::all_of(word.begin(), word.begin() + std::ptrdiff_t(at), IsAsciiLetter))
        return std::string_view::npos;
    return at;
}

bool WordHoldsPrefix(std::string_view word, const std::string& prefix)
{
    return BeginsWithPrefix(word, prefix) ||
           PrefixAfterLetters(word, prefix) != std::string_view::npos;
}

bool LabelHasPrefix(const std::string& text, unsigned prefixId)
{
    return WordHoldsPrefix(FirstWordOfLabel(LabelOfLine(text)), CResourceString(prefixId));
}

bool IsKindLabel(const std::string& text, EFilterKind kind)
{
    return FindLabelKind(text) == int(kind);
}

int FindLabelKind(const std::string& text)
{
    return FirstMatchingKind(text, kFileOrder.data(), kFileOrder.data() + kFileOrder.size());
}

std::string LabelInCapitals(std::string_view word)
{
    // The first pass rewrites the prefix part with the table's text. Only when no prefix begins
    // the word does the second pass return the word unchanged.
    for (const EFilterKind kind : kFileOrder)
        if (const std::string prefix = FilterKindPrefix(kind); BeginsWithPrefix(word, prefix))
            return prefix + std::string(word.substr(prefix.size()));
    for (const EFilterKind kind : kFileOrder)
        if (PrefixAfterLetters(word, FilterKindPrefix(kind)) != std::string_view::npos)
            return std::string(word);
    return {};
}

bool IsFilterLabel(std::string_view label, EFilterKind kind)
{
    const std::string prefix = FilterKindPrefix(kind);
    // The prefix must match in case, and some character after it must differ from '0'. So "EQ-0",
    // "EQ-00" and a bare "EQ-" fail, while "EQ-03" passes.
    return label.substr(0, prefix.size()) == prefix && IsDigits(label.substr(prefix.size())) &&
           label.find_first_not_of('0', prefix.size()) != std::string_view::npos;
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
    // Only the first "-" counts: "EQ-5-6" leaves "5-6", which is no whole number, giving 0.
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
    // Each later duplicate takes ++largest, which is written back into numbers so it never matches
    // again. For EQ-1, EQ-3, EQ-1, EQ-3 the numbers are 1, 3, 1, 3 and largest is 3; index 2
    // becomes EQ-4 and index 3 EQ-5. Once largest reaches kMaxFilterNumber, the remaining
    // duplicates keep their numbers.
    for (std::size_t i = 0; i < numbers.size(); ++i)
    {
        // Labels without a positive number are neither kept apart nor renamed.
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
    // A digit text that ParseWholeLong cannot hold falls back to LONG_MAX and clamps to INT_MAX,
    // above kMaxFilterNumber; any other unparsed text falls back to 0.
    return int(std::clamp<long>(ParseWholeLong(text).value_or(nTooLarge), INT_MIN, INT_MAX));
}

bool IsOutputOrderText(const std::string& field)
{
    constexpr const char* kWhiteSpace = " \t\r\n\v\f";
    const std::size_t first = field.find_first_not_of(kWhiteSpace);
    // Empty or blank text is a field without an order.
    if (first == std::string::npos)
        return true;
    const std::size_t last = field.find_last_not_of(kWhiteSpace);
    // One leading '+' is skipped. A lone "+" leaves digits past last and is refused, and "-3"
    // fails the digit test.
    const std::size_t digits = field[first] == '+' ? first + 1 : first;
    if (digits > last)
        return false;
    return std::all_of(field.begin() + std::ptrdiff_t(digits),
                       field.begin() + std::ptrdiff_t(last) + 1, IsDigit);
}

int NextFilterNumber(int n)
{
    // A counter at kMaxFilterNumber gives that number again instead of overflowing.
    return n < kMaxFilterNumber ? n + 1 : n;
}
