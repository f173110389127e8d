#include "filters/FilterLineReading.h"

#include "filters/FilterGridInfo.h"
#include "filters/FilterKinds.h"
#include "graph/Convert.h"
#include "graph/StringUtility.h"
#include "graph/TextLines.h"

#include <algorithm>
#include <array>
#include <optional>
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
    static constexpr std::array<std::string_view, 10> kMarks{";", "#",  "'",  "!",  "%",
                                                             "*", "//", "/*", "--", "::"};
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return false;
    const std::string_view rest = text.substr(first);
    return std::any_of(kMarks.begin(), kMarks.end(),
                       [rest](std::string_view mark) { return rest.starts_with(mark); }) ||
           EqualNoCase(FirstWordOfLabel(rest), "REM");
}

// The number of fields of a filter line of the kind: its label, parameters, modes and output
// order, as the kind's grid has columns.
std::size_t LineFieldCount(int kind)
{
    static const std::array<FilterGridInfo, kFilterKindCount> kInfo = MakeFilterGridInfo();
    return std::size_t(kInfo[std::size_t(kind)].m_nColumnCount);
}

// A line as a person copies a filter line from elsewhere, made into one as the writer writes
// it: readPast names what was read past on the way ("the quotes around its fields"), and
// refusal (a clause) why its fields cannot be told apart as written, where a comma stands
// inside a field in quotes or a table's cell; labelField is then the field that holds the
// label.
struct CPersonForm
{
    std::string text;
    std::vector<std::string> readPast;
    std::string refusal;
    std::string labelField;
};

// Device data's mark of a filter line, which a person copying filter lines out of device
// data brings along.
constexpr std::string_view kDeviceMark = "!#";

// The position after the "!#" marks that stand before the text, blanks around them; 0 for
// none.
std::size_t AfterDeviceMarks(std::string_view text)
{
    std::size_t after = 0;
    for (std::size_t at = text.find_first_not_of(kBlanks);
         at != std::string_view::npos && text.compare(at, kDeviceMark.size(), kDeviceMark) == 0;
         at = text.find_first_not_of(kBlanks, after))
        after = at + kDeviceMark.size();
    return after;
}

// The text parted at every separator, the blanks around each part dropped.
std::vector<std::string> TrimmedParts(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    for (std::size_t start = 0;;)
    {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(
            Trimmed(text.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// The cells of a row of a table, as a person copies a filter line out of a table in a
// document ("| EQ-1 | -3.0 | ... |"): the line begins with "|", or holds "|" and no comma.
// Nothing for a line of another form or of fewer than two cells; the empty cells at its
// borders are none.
std::optional<std::vector<std::string>> TableCells(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos || text.find('|') == std::string_view::npos ||
        (text[first] != '|' && text.find(',') != std::string_view::npos))
        return std::nullopt;
    std::vector<std::string> cells = TrimmedParts(text, '|');
    if (!cells.empty() && cells.front().empty())
        cells.erase(cells.begin());
    if (!cells.empty() && cells.back().empty())
        cells.pop_back();
    if (cells.size() < 2)
        return std::nullopt;
    return cells;
}

// A quote a person or a spreadsheet puts around a field: straight or curly, double or single
// curly. Its size in bytes at the position (0 for none) and whether it is a double one; a
// double quote closes at a double one, a single at a single.
struct CQuote
{
    std::size_t size = 0;
    bool bDouble = true;
};

CQuote QuoteAt(std::string_view text, std::size_t at)
{
    static constexpr std::array<std::pair<std::string_view, bool>, 6> kQuotes{{
        {"\"", true},
        {"\xE2\x80\x9C", true},  // left double quotation mark
        {"\xE2\x80\x9D", true},  // right double quotation mark
        {"\xE2\x80\x9E", true},  // low double quotation mark
        {"\xE2\x80\x98", false}, // left single quotation mark
        {"\xE2\x80\x99", false}, // right single quotation mark
    }};
    for (const auto& [mark, bDouble] : kQuotes)
        if (text.compare(at, mark.size(), mark) == 0)
            return {mark.size(), bDouble};
    return {};
}

// The fields of a line parted at its commas, those in quotes ("EQ-1", “-3.0”) read without
// them, as a spreadsheet exports a line; commaInQuotes: the fields in quotes that hold a comma,
// by their index. Nothing where no field is in quotes, or a quote opens a field that no quote
// closes, or text follows the closing one.
struct CQuotedFields
{
    std::vector<std::string> fields;
    std::vector<std::size_t> commaInQuotes;
};

std::optional<CQuotedFields> QuotedFields(std::string_view text)
{
    CQuotedFields quoted;
    bool bQuoted = false;
    for (std::size_t at = 0;;)
    {
        const std::size_t start = text.find_first_not_of(kBlanks, at);
        const CQuote open = start == std::string_view::npos ? CQuote{} : QuoteAt(text, start);
        std::size_t end = std::string_view::npos; // the comma after the field
        if (open.size > 0)
        {
            std::size_t close = start + open.size;
            CQuote closing;
            for (; close < text.size(); ++close)
                if (closing = QuoteAt(text, close);
                    closing.size > 0 && closing.bDouble == open.bDouble)
                    break;
            if (close >= text.size())
                return std::nullopt;
            const std::string_view inside =
                text.substr(start + open.size, close - start - open.size);
            end = text.find_first_not_of(kBlanks, close + closing.size);
            if (end != std::string_view::npos && text[end] != ',')
                return std::nullopt;
            if (inside.find(',') != std::string_view::npos)
                quoted.commaInQuotes.push_back(quoted.fields.size());
            quoted.fields.emplace_back(Trimmed(inside));
            bQuoted = true;
        }
        else
        {
            end = text.find(',', at);
            const std::string_view field =
                text.substr(at, end == std::string_view::npos ? end : end - at);
            quoted.fields.emplace_back(field);
        }
        if (end == std::string_view::npos)
            break;
        at = end + 1;
    }
    if (!bQuoted)
        return std::nullopt;
    return quoted;
}

// The position of the label after the commas (and blanks) typed before it (",EQ-1, ...");
// npos where no comma stands before a label a kind takes.
std::size_t LabelAfterCommas(std::string_view text)
{
    const std::size_t label = text.find_first_not_of(" \t,");
    if (label == std::string_view::npos ||
        text.substr(0, label).find(',') == std::string_view::npos ||
        FindLabelKind(std::string(text.substr(label))) < 0)
        return std::string_view::npos;
    return label;
}

std::string Joined(const std::vector<std::string>& parts, const char* separator)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i > 0 ? separator : "") + parts[i];
    return text;
}

// Field f of a line whose label field is labelField is one of the fields of the filter line
// of the label's kind (its label, parameters, modes or output order); a field after them is
// a note's.
bool IsFieldOfKind(const std::string& labelField, std::size_t f)
{
    const int kind = FindLabelKind(labelField);
    return kind >= 0 && f < LineFieldCount(kind);
}

// Why the fields of a line cannot be told apart as written: where holds a comma that may be a
// decimal comma or one that separates thousands, or one between two fields.
std::string CommaInsideClause(const std::string& where)
{
    return where + " holds a comma, where a filter line has one between two fields: write "
                   "each number with a decimal point and without thousands separators";
}

bool BeginsWithNumber(std::string_view word);

// A person reads the text as a filter's fields, whatever parts them: after its first word, a
// word that begins with a number and a later one that reads as Yes or No, as every filter
// line has its parameters and then its Active. A line copied from elsewhere is read past what
// came with it only where it holds them; any other ("| EQ-1 | woofer dip |", "\"EQ-1\", \"3 dB
// too loud, fix\"") is read as written, a note as it was.
bool HoldsFieldsOfAFilter(std::string_view line)
{
    std::string text(line);
    for (std::size_t at = 0; at < text.size(); ++at)
        if (const CQuote quote = QuoteAt(text, at); quote.size > 0 || text[at] == '|')
            text.replace(at, std::max<std::size_t>(quote.size, 1), " ");
    const std::vector<CTextWord> words = HandWords(text);
    const auto number =
        std::find_if(words.begin() + std::min<std::ptrdiff_t>(1, std::ptrdiff_t(words.size())),
                     words.end(), [](const CTextWord& word) { return BeginsWithNumber(word.text); });
    return number != words.end() &&
           std::any_of(number + 1, words.end(), [](const CTextWord& word)
                       { return ParseYesNo(std::string(word.text)).has_value(); });
}

// The line as a person gives a filter line copied from elsewhere (CPersonForm), read past the
// "!#" marks of device data before it, the "|" of a table row around its cells, the quotes
// around its fields (or around the whole line) and the commas typed before its label, in this
// order; as written where it holds no filter's fields (HoldsFieldsOfAFilter).
CPersonForm ReadPersonForm(std::string text)
{
    if (!HoldsFieldsOfAFilter(text))
        return {std::move(text), {}, {}, {}};
    CPersonForm form;
    if (const std::size_t after = AfterDeviceMarks(text); after > 0)
    {
        text.erase(0, after);
        form.readPast.push_back("the \"!#\" before its label");
    }
    if (const auto cells = TableCells(text))
    {
        const auto comma = std::find_if(cells->begin(), cells->end(),
                                        [](const std::string& cell)
                                        { return cell.find(',') != std::string::npos; });
        if (comma != cells->end() &&
            IsFieldOfKind(cells->front(), std::size_t(comma - cells->begin())))
        {
            form.refusal = CommaInsideClause("its cell \"" + *comma + "\"");
            form.labelField = cells->front();
            return form;
        }
        text = Joined(*cells, ", ");
        form.readPast.push_back("the \"|\" around its cells");
    }
    if (const auto quoted = QuotedFields(text); quoted && quoted->fields.size() == 1)
    {
        // The whole line in one pair of quotes, as a spreadsheet of one column exports it.
        text = quoted->fields.front();
        form.readPast.push_back("the quotes around it");
    }
    else if (quoted)
    {
        for (const std::size_t f : quoted->commaInQuotes)
            if (IsFieldOfKind(quoted->fields.front(), f))
            {
                form.refusal =
                    CommaInsideClause("its field \"" + quoted->fields[f] + "\" in quotes");
                form.labelField = quoted->fields.front();
                return form;
            }
        text = Joined(quoted->fields, ",");
        form.readPast.push_back("the quotes around its fields");
    }
    if (const std::size_t label = LabelAfterCommas(text); label != std::string::npos)
    {
        const bool bOne = std::count(text.begin(), text.begin() + std::ptrdiff_t(label), ',') == 1;
        text.erase(0, label);
        form.readPast.push_back(bOne ? "the comma before its label"
                                     : "the commas before its label");
    }
    form.text = std::move(text);
    return form;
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

// The word is a kind's prefix without its "-", in any letters, digits alone after it or
// none: a label whose number, or whose "-", was lost ("HPB", "hpb2").
bool IsPrefixStem(std::string_view word)
{
    return std::any_of(ParameterFileKindOrder().begin(), ParameterFileKindOrder().end(),
                       [word](EFilterKind kind)
                       {
                           const std::string prefix = FilterKindPrefix(kind);
                           const std::string stem = prefix.substr(0, prefix.size() - 1);
                           return BeginsWithPrefix(word, stem) &&
                                  (word.size() == stem.size() ||
                                   IsDigits(word.substr(stem.size())));
                       });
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
        reading.reason = Slips({SeparatorClause(rest.substr(
                                    0, std::size_t(afterWords[0].text.data() - rest.data()))),
                                OtherWordSlip(words)}) +
                         ".";
        return reading;
    }
    const bool bAsWritten = HoldsFieldsAsWritten(line);
    // A note on the filter: "EQ-2 was 3 dB too loud".
    if (!bAsWritten && !HoldsHandWrittenFields(line, words))
    {
        reading.meaning = EMeaning::kNote;
        return reading;
    }
    // Words of a name after the label, then a filter's fields as the writer writes them ("EQ-2
    // woofer, ..."): the label is the whole field, as the filter grids keep it and the program
    // writes it. A number, a Yes or No or a second label among those words may be a field
    // whose comma was lost, its digits before a decimal comma taken into the label; a comment
    // mark or device data's "!#" would make another line of it where the label is written.
    const bool bName = std::none_of(
        afterWords.begin(), afterWords.end(),
        [](const CTextWord& word)
        {
            return BeginsWithNumber(word.text) || ParseYesNo(std::string(word.text)).has_value() ||
                   !LabelInCapitals(word.text).empty() || BeginsWithCommentMark(word.text) ||
                   word.text.find(kDeviceMark) != std::string_view::npos;
        });
    if (bName && bAsWritten)
    {
        reading.meaning = EMeaning::kFilter;
        reading.label += std::string(rest.substr(0, rest.find_last_not_of(kBlanks) + 1));
        return reading;
    }
    reading.meaning = EMeaning::kFieldsNotTaken;
    reading.reason = "its label is followed by \"" + std::string(after) +
                     "\", where a number, a Yes or No or a second label may be a field that "
                     "lost the comma before it: a name after a label holds other words alone, "
                     "without a comment mark.";
    return reading;
}

// Values alone, without a label: every comma-separated field, the blank ones at the end
// dropped, and at its start too where bLeadingBlanks, reads as a number or as Yes or No.
bool HoldsValuesAlone(std::string_view line, bool bLeadingBlanks)
{
    std::vector<std::string> fields = SplitFilterFields(line);
    while (!fields.empty() && Trimmed(fields.back()).empty())
        fields.pop_back();
    while (bLeadingBlanks && !fields.empty() && Trimmed(fields.front()).empty())
        fields.erase(fields.begin());
    return !fields.empty() &&
           std::all_of(fields.begin(), fields.end(),
                       [](const std::string& field) { return IsValueWord(Trimmed(field)); });
}

// A label whose number a value runs into, its comma lost ("LPB-15000.000000", "EQ-1-3.0"):
// after the prefix, digits and then a decimal point or a sign. Empty for any other label.
std::string RunIntoValueSlip(std::string_view word)
{
    const std::string label = LabelInCapitals(word);
    const int kind = FindLabelKind(label);
    if (kind < 0)
        return {};
    const std::string_view number =
        std::string_view(label).substr(label.find(FilterKindPrefix(EFilterKind(kind))) +
                                       FilterKindPrefix(EFilterKind(kind)).size());
    const std::size_t end = number.find_first_not_of("0123456789");
    return end == 0 || end == std::string_view::npos ||
                   std::string_view(".+-").find(number[end]) == std::string_view::npos
               ? std::string()
               : "a value runs into its number, the comma between them lost";
}

// After blanks alone, the line holds values alone after its first word, Yes or No among
// them, as a filter line does whose label ran into its first value ("LPB-15000.0, Yes, 2": the word
// holds a kind's prefix), or lost its number ("HPB 40.0, Yes, 2": the word is a prefix's stem, and
// the values are at least the fewest a filter line has, a parameter, a mode and an order).
bool HoldsValuesAfterLabelLike(std::string_view line, const std::vector<CTextWord>& words)
{
    const std::size_t nValues =
        !LabelInCapitals(words.empty() ? std::string_view() : words[0].text).empty() ? 2
        : !words.empty() && IsPrefixStem(words[0].text)                              ? 3
                                                                                     : 0;
    return nValues > 0 && words.size() > nValues &&
           line.substr(0, words[0].at).find_first_not_of(kBlanks) == std::string_view::npos &&
           std::all_of(words.begin() + 1, words.end(),
                       [](const CTextWord& word) { return IsValueWord(word.text); }) &&
           std::any_of(words.begin() + 1, words.end(),
                       [](const CTextWord& word)
                       { return ParseYesNo(std::string(word.text)).has_value(); });
}

// A line whose first word is no label a kind takes: values alone are the rest of a cut line, a
// filter's fields under it are named with what to correct; anything else is a note.
CFilterLineReading ReadWithoutLabel(CFilterLineReading reading, const std::string& line,
                                    const std::string& labelField)
{
    // A value where the label stands is no label: the rest of a line cut in two.
    const std::string kCutReason =
        "holds values but no label, as the rest of a filter line cut in two does.";
    if (FindLabelKind(labelField) < 0 && HoldsValuesAlone(line, false))
    {
        reading.meaning = EMeaning::kValuesWithoutLabel;
        reading.reason = kCutReason;
        return reading;
    }
    const std::vector<CTextWord> words = HandWords(line);
    const bool bHand = HoldsHandWrittenFields(line, words);
    if (!bHand && !HoldsFieldsAsWritten(line) && !HoldsValuesAfterLabelLike(line, words))
    {
        // Cut before a comma, the rest begins with it (", Yes, 1").
        if (HoldsValuesAlone(line, true))
        {
            reading.meaning = EMeaning::kValuesWithoutLabel;
            reading.reason = kCutReason;
        }
        return reading;
    }
    reading.meaning = EMeaning::kLabelNotTaken;
    const bool bWords = bHand || HoldsValuesAfterLabelLike(line, words);
    const std::string label(bWords ? words[0].text : Trimmed(labelField));
    const std::string slips =
        bWords ? Slips({RunIntoValueSlip(label), SeparatorSlip(line, words), OtherWordSlip(words)})
               : std::string();
    reading.bWholeLine = !slips.empty();
    reading.reason =
        label.empty() ? kHoldsFields + "it has no label: " + LabelForm()
        : slips.empty()
            ? kHoldsFields + "its label \"" + label +
                  "\" is not one the program takes: " + LabelForm()
            : kHoldsFields + "its label \"" + label + "\" is not one the program takes and " +
                  slips +
                  ": a filter line is its label and then its values, each a number alone or Yes "
                  "or No, with a comma between two of them; " +
                  LabelForm();
    return reading;
}

// A note after the output order of the kind's filter line, as a person puts one beside a line
// ("..., 1 ! woofer", "..., 1; woofer", "..., 1 woofer"): after the order's whole number, a
// comment mark after blanks, a comment mark right after it before anything but a value ("1;2"
// may be an order of 12), or after blanks a word that is no value. The line gets a comma
// before the note, which it then holds as a field after the filter's own, as a note after a
// comma is held (IncomingLineNotice names it); the line stays as it was where the order field
// holds no note.
void SetNoteApart(std::string& line, int kind)
{
    std::size_t at = 0;
    for (std::size_t f = 1; f < LineFieldCount(kind); ++f)
    {
        at = line.find(',', at);
        if (at == std::string::npos)
            return;
        ++at;
    }
    const std::string_view field =
        std::string_view(line).substr(at, std::min(line.find(',', at), line.size()) - at);
    std::size_t digits = field.find_first_not_of(kBlanks);
    if (digits != std::string_view::npos && field[digits] == '+')
        ++digits;
    std::size_t end = digits;
    while (end < field.size() && IsDigit(field[end]))
        ++end;
    if (digits == std::string_view::npos || end == digits || end == field.size())
        return;
    const std::string_view after = field.substr(end);
    const bool bBlank = kBlanks.find(after[0]) != std::string_view::npos;
    const std::string_view note = Trimmed(after);
    const auto isValue = [](std::string_view text)
    {
        const std::string word = FirstWordOfLabel(text);
        const bool bExponent = word.size() > 1 && (word[0] == 'e' || word[0] == 'E') &&
                               (BeginsWithNumber(word.substr(1)) || IsDigit(word[1]));
        return BeginsWithNumber(word) || ParseYesNo(word).has_value() || bExponent;
    };
    bool bNote = false;
    if (BeginsWithCommentMark(note))
    {
        const std::size_t mark = note.find_first_not_of("!;#%*/'", 0);
        bNote = bBlank || mark == std::string_view::npos || !isValue(Trimmed(note.substr(mark)));
    }
    else
        bNote = bBlank && !note.empty() && !isValue(note);
    if (!bNote)
        return;
    line.insert(at + end, ",");
}
} // namespace

CFilterLineReading ReadFilterLine(std::string_view line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    CFilterLineReading reading;
    // Byte order marks are unseen, in the fields as in the label.
    const CPersonForm form = ReadPersonForm(CTextLines::WithoutByteOrderMarks(line));
    if (!form.refusal.empty())
    {
        const std::string word = FirstWordOfLabel(form.labelField);
        reading.kind = FindLabelKind(word);
        if (reading.kind < 0 || BeginsWithCommentMark(form.labelField))
            return CFilterLineReading();
        reading.meaning = EMeaning::kFieldsNotTaken;
        reading.label = LabelInCapitals(word);
        reading.reason = form.refusal + ".";
        return reading;
    }
    const std::string& text = form.text;
    const std::size_t labelEnd = std::min(text.find(','), text.size());
    const std::string labelField = text.substr(0, labelEnd);
    if (BeginsWithCommentMark(labelField))
        return reading;
    const std::string word = FirstWordOfLabel(labelField);
    const int kind = FindLabelKind(word);
    const std::string label = LabelInCapitals(word);
    const std::size_t prefixAt =
        kind < 0 ? std::string::npos : label.find(FilterKindPrefix(EFilterKind(kind)));
    if (prefixAt == std::string::npos ||
        !IsFilterLabel(std::string_view(label).substr(prefixAt), EFilterKind(kind)))
        return ReadWithoutLabel(reading, text, labelField);
    reading.kind = kind;
    reading.label = label;
    const std::string_view rest =
        std::string_view(labelField).substr(labelField.find(word) + word.size());
    if (!Trimmed(rest).empty())
        reading = ReadAfterLabel(reading, rest, Trimmed(rest), text);
    else
        reading.meaning = EMeaning::kFilter;
    if (reading.meaning != EMeaning::kFilter)
        return reading;
    // A label that holds its prefix after letters ("XEQ-2") is one where the line gives a
    // filter's fields as the writer writes them; in any other line such a word is a note's.
    if (prefixAt > 0 && !HoldsFieldsAsWritten(text))
        return CFilterLineReading();
    reading.line = reading.label + text.substr(labelEnd);
    SetNoteApart(reading.line, kind);
    if (!form.readPast.empty())
        reading.notice = "was read without " + JoinAsList(form.readPast);
    return reading;
}

int FindFilterLineKind(std::string_view line)
{
    const CPersonForm form = ReadPersonForm(CTextLines::WithoutByteOrderMarks(line));
    return FindLabelKind(form.refusal.empty() ? form.text : form.labelField);
}
