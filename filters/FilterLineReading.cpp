#include "filters/FilterLineReading.h"

#include "filters/FilterKinds.h"
#include "graph/Convert.h"
#include "graph/StringUtility.h"
#include "graph/TextLines.h"

#include <algorithm>
#include <array>
#include <vector>

namespace
{
using EMeaning = CFilterLineReading::EMeaning;

const std::string kHoldsFields = "holds the fields of a filter, but ";

// What separates the fields of a line written by hand, besides the commas of the writer.
constexpr const char* kHandSeparators = " \t\r\n\v\f,;:";

// The words of a line as a person reads them, and where each starts in the line.
std::vector<CTextWord> HandWords(std::string_view line)
{
    return SplitWords(line, kHandSeparators);
}

// After blanks, the text begins with a mark that makes the rest of a line a comment in a
// file or a program: ";", "#", "//", "'", "REM" as a word, and the like.
bool BeginsWithCommentMark(std::string_view text)
{
    static constexpr std::array<std::string_view, 10> kMarks{";",  "#",  "'",  "!",  "%",
                                                             "*",  "//", "/*", "--", "::"};
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return false;
    const std::string_view rest = text.substr(first);
    return std::any_of(kMarks.begin(), kMarks.end(),
                       [rest](std::string_view mark) { return rest.starts_with(mark); }) ||
           EqualNoCase(FirstWordOfLabel(rest), "REM");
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

bool IsValueWord(std::string_view word)
{
    const std::string text(word);
    return ParseWholeDouble(text).has_value() || ParseYesNo(text).has_value();
}

// The prefixes a label begins with, as a reason names them.
std::string LabelForm()
{
    const auto& order = ParameterFileKindOrder();
    std::string form = "a label is the prefix of its filter's kind, ";
    for (std::size_t i = 0; i < order.size(); ++i)
        form += FilterKindPrefix(order[i]) + (i + 2 < order.size()    ? ", "
                                              : i + 2 == order.size() ? " or "
                                                                      : "");
    return form + ", followed by its number, such as " + FilterKindPrefix(kKindEQ) + "1.";
}

// The line holds a filter's fields as the writer writes them, whatever its label: its second
// comma-separated field reads whole as a number and a later one as Yes or No.
bool HoldsFieldsAsWritten(std::string_view line)
{
    const std::vector<std::string> fields = SplitFilterFields(line);
    return fields.size() > 2 && ParseWholeDouble(fields[1]).has_value() &&
           std::any_of(fields.begin() + 2, fields.end(),
                       [](const std::string& field) { return ParseYesNo(field).has_value(); });
}

// A filter line as a person writes one by hand: after blanks alone, its first word begins
// with a kind's prefix in any letters; the word after it begins with a number and a later
// one reads as Yes or No, whatever separates them (blanks, tabs, commas, semicolons,
// colons) and whatever follows a value (a unit). A note that names a filter goes on in
// words ("eq-2 was 3 dB too loud, no").
bool HoldsHandWrittenFields(std::string_view line, const std::vector<CTextWord>& words)
{
    if (words.size() < 3 ||
        line.substr(0, words[0].at).find_first_not_of(" \t") != std::string_view::npos ||
        LabelInCapitals(words[0].text).empty())
        return false;
    return BeginsWithNumber(words[1].text) &&
           std::any_of(words.begin() + 2, words.end(),
                       [](const CTextWord& word)
                       { return ParseYesNo(std::string(word.text)).has_value(); });
}

// What a person wrote between two fields where a filter line has a comma: "blanks separate
// its fields where a filter line has commas" (or tabs, semicolons, colons).
std::string SeparatorClause(std::string_view between)
{
    const char* name = between.find(';') != std::string_view::npos    ? "semicolons"
                       : between.find(':') != std::string_view::npos  ? "colons"
                       : between.find('\t') != std::string_view::npos ? "tabs"
                                                                      : "blanks";
    return std::string(name) + " separate its fields where a filter line has commas";
}

// Other separators than commas between the label and a value or between two values
// (SeparatorClause); empty for none.
std::string SeparatorSlip(std::string_view line, const std::vector<CTextWord>& words)
{
    for (std::size_t i = 1; i < words.size(); ++i)
    {
        if ((i > 1 && !IsValueWord(words[i - 1].text)) || !IsValueWord(words[i].text))
            continue;
        const std::size_t end = words[i - 1].at + words[i - 1].text.size();
        const std::string_view between = line.substr(end, words[i].at - end);
        if (between.find(',') == std::string_view::npos)
            return SeparatorClause(between);
    }
    return {};
}

// A word among a line's values, before its last Yes or No, that is neither a number nor Yes
// or No, such as a unit ("\"dB\" is neither a number nor Yes or No"); empty for none. Words
// after the modes may be a note, as fields after a filter's own are.
std::string OtherWordSlip(const std::vector<CTextWord>& words)
{
    const auto lastMode = std::find_if(words.rbegin(), words.rend(),
                                       [](const CTextWord& word)
                                       { return ParseYesNo(std::string(word.text)).has_value(); })
                              .base();
    if (words.empty() || lastMode <= words.begin() + 1)
        return {};
    const auto other = std::find_if(words.begin() + 1, lastMode,
                                    [](const CTextWord& word) { return !IsValueWord(word.text); });
    return other == lastMode
               ? std::string()
               : "\"" + std::string(other->text) + "\" is neither a number nor Yes or No";
}

// The slips given, the empty ones left out, as a reason lists them.
std::string Slips(std::vector<std::string> slips)
{
    slips.erase(std::remove(slips.begin(), slips.end(), std::string()), slips.end());
    return JoinAsList(slips);
}

// A line whose label a kind takes, but whose first field goes on after the label: rest is
// what follows the label in that field, after the same without the blanks around it, line
// the whole line.
CFilterLineReading ReadAfterLabel(CFilterLineReading reading, std::string_view rest,
                                  std::string_view after, const std::string& line)
{
    const std::vector<CTextWord> words = HandWords(line);
    const std::vector<CTextWord> afterWords = HandWords(after);
    if (!afterWords.empty() && (BeginsWithNumber(afterWords[0].text) ||
                                ParseYesNo(std::string(afterWords[0].text)).has_value()))
    {
        // A value after the label with a blank, a tab, a semicolon or a colon: read as
        // written, the label's field would take the digits of the value before a decimal
        // comma ("EQ-2 2,5, 200" is no gain of 5 dB).
        reading.meaning = EMeaning::kFieldsNotTaken;
        reading.reason =
            Slips({SeparatorClause(rest.substr(
                       0, std::size_t(afterWords[0].text.data() - rest.data()))),
                   OtherWordSlip(words)}) +
            ".";
        return reading;
    }
    // Words after the label, then a filter's fields: a note in its first field.
    if (HoldsFieldsAsWritten(line) || HoldsHandWrittenFields(line, words))
    {
        reading.meaning = EMeaning::kFieldsNotTaken;
        reading.reason = "its label is followed by \"" + std::string(after) +
                         "\": the first field of a filter line is its label alone.";
        return reading;
    }
    // A note on the filter: "EQ-2 was 3 dB too loud".
    reading.meaning = EMeaning::kNote;
    return reading;
}

// Values alone, without a label: every comma-separated field, the blank ones at the end
// dropped, reads as a number or as Yes or No.
bool HoldsValuesAlone(std::string_view line)
{
    std::vector<std::string> fields = SplitFilterFields(line);
    while (!fields.empty() && Trimmed(fields.back()).empty())
        fields.pop_back();
    return !fields.empty() && std::all_of(fields.begin(), fields.end(),
                                          [](const std::string& field)
                                          { return IsValueWord(Trimmed(field)); });
}

// A line whose first word is no label a kind takes: values alone are the rest of a cut line, a
// filter's fields under it are named with what to correct; anything else is a note.
CFilterLineReading ReadWithoutLabel(CFilterLineReading reading, const std::string& line,
                                    const std::string& labelField)
{
    // A value where the label stands is no label: the rest of a line cut in two.
    if (FindLabelKind(labelField) < 0 && HoldsValuesAlone(line))
    {
        reading.meaning = EMeaning::kValuesWithoutLabel;
        reading.reason = "holds values but no label, as the rest of a filter line cut in two does.";
        return reading;
    }
    const std::vector<CTextWord> words = HandWords(line);
    const bool bHand = HoldsHandWrittenFields(line, words);
    if (!bHand && !HoldsFieldsAsWritten(line))
        return reading;
    reading.meaning = EMeaning::kLabelNotTaken;
    const std::string label(bHand ? words[0].text : Trimmed(labelField));
    const std::string slips =
        bHand ? Slips({SeparatorSlip(line, words), OtherWordSlip(words)}) : std::string();
    reading.bWholeLine = !slips.empty();
    reading.reason =
        label.empty() ? kHoldsFields + "it has no label: " + LabelForm()
        : slips.empty()
            ? kHoldsFields + "its label \"" + label + "\" is not one the program takes: " +
                  LabelForm()
            : kHoldsFields + "its label \"" + label + "\" is not one the program takes and " +
                  slips +
                  ": a filter line is its label and then its values, each a number alone or Yes "
                  "or No, with a comma between two of them; " +
                  LabelForm();
    return reading;
}
} // namespace

CFilterLineReading ReadFilterLine(std::string_view line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    CFilterLineReading reading;
    const std::size_t labelEnd = std::min(line.find(','), line.size());
    const std::string labelField = CTextLines::WithoutByteOrderMarks(line.substr(0, labelEnd));
    if (BeginsWithCommentMark(labelField))
        return reading;
    // Byte order marks are unseen, in the fields as in the label.
    const std::string text = CTextLines::WithoutByteOrderMarks(line);
    const std::string word = FirstWordOfLabel(labelField);
    const int kind = FindLabelKind(word);
    if (kind < 0 || !IsFilterLabel(LabelInCapitals(word), EFilterKind(kind)))
        return ReadWithoutLabel(reading, text, labelField);
    reading.kind = kind;
    reading.label = LabelInCapitals(word);
    const std::string_view rest =
        std::string_view(labelField).substr(labelField.find(word) + word.size());
    if (Trimmed(rest).empty())
    {
        reading.meaning = EMeaning::kFilter;
        reading.line = reading.label + std::string(line.substr(labelEnd));
        return reading;
    }
    return ReadAfterLabel(reading, rest, Trimmed(rest), text);
}
