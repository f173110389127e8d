// A filter parameter file the program wrote, one edit of a person's in a text editor, and File
// > Open Filter Parameter File as the program runs it (the speaker document's command with the
// filter grids in memory, the file dialog answering the edited file).
//
// The input chooses filters (kinds, labels, values, modes, output orders), which the program
// writes with Save Filter Parameters' writer, and one edit of the written text: bytes inserted,
// deleted or changed, a line duplicated, deleted, moved, split in two or joined to the next;
// or one line edited as a person edits a filter line or copies one from elsewhere: its fields
// put in quotes (straight or curly, all of them or a spreadsheet's words), made a row of a
// table, "!#" of device data put before it, a comma typed before its label, a note put after
// it, letters before its label or a name after it, its output order made 0, its label run into
// its first value or its number lost, a decimal comma inside a quoted value, cut in two just
// before a comma. The target knows the filters it wrote and the lines its edit touched; it
// reads the edited lines as its own model of a filter line and of what each person's edit
// means, not through the reader. What it checks:
// - the open is refused only at a line the edit touched, and then changes nothing;
// - a file that opens holds, field by field, every filter of a line the edit left as written
//   (a label renumbered only as the open's message says), and a filter of a line touched
//   within it whose fields the edit left a number, Yes or No, label or order as such (a digit
//   changed: the value the target reads), unless a touched line is named in the open's notice;
// - a line copied from elsewhere gives the filter written, and is named by its number with how
//   it was read; a label as the grids keep one ("XEQ-1", "EQ-1 woofer") gives the filter
//   under it, unnamed; an order of 0 gives the filter with it, named; a label run into its
//   value or without its number, and a comma inside quotes, give none: refused at the line or
//   named; both halves of a line cut before a comma are named, or the file refused at one;
// - no other filter appears: one that no line gives as written or so edited stands for a
//   touched line that the notice names, one filter at most for each;
// - every line is accounted for: the filters held and the lines the notice names as giving
//   none are as many as the lines that are not blank (EveryLineAccountedFor), so that no line
//   is dropped in silence.
//
// Input: a count byte, then per filter its kind, label, values, modes and output order, then
// the edit: its kind, two positions, a choice and a byte.
#include "filters/FilterLists.h"
#include "filters/FilterParameterFile.h"
#include "tests/document/FilterGridApp.h"
#include "tests/fuzz/FilterRoundTrip.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace
{
constexpr int kFs = 48000;

// The bytes of the input, read in order; 0 past the end.
struct CInput
{
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    unsigned Byte() { return at < size ? data[at++] : 0u; }
    unsigned Word() { return Byte() | (Byte() << 8); }
    // lo to hi, in 65536 steps.
    double Between(double lo, double hi) { return lo + (hi - lo) * Word() / 65535.0; }
};

// What the target writes of each kind, in the parameter file's order of kinds: its prefix,
// the ranges of its real parameters (a filter the writer writes) and its modes.
struct CKindShape
{
    const char* prefix;
    std::vector<std::array<double, 2>> ranges;
    bool bModifiable;
};

const std::array<CKindShape, kFilterKindCount>& Shapes()
{
    static const std::array<CKindShape, kFilterKindCount> shapes{{
        {"EQ-", {{-20, 20}, {10, 2000}, {40, 16000}}, true},
        {"TS-", {{-15, 15}, {500, 15000}}, false},
        {"BS-", {{-15, 15}, {40, 2000}}, false},
        {"HPB-", {{20, 20000}}, false},
        {"HPLR-", {{20, 20000}}, false},
        {"LPB-", {{20, 20000}}, false},
        {"LPLR-", {{20, 20000}}, false},
        {"NT-", {{5, 500}, {500, 15000}}, false},
        {"C1HP-", {{20, 20000}, {0.1, 3}}, false},
        {"C1LP-", {{20, 20000}, {0.1, 3}}, false},
        {"B1HP-", {{20, 20000}}, false},
        {"B1LP-", {{20, 20000}}, false},
        {"LOPT-", {{-12, 12}, {50, 2000}, {2500, 20000}}, false},
        {"HIPT-", {{-12, 12}, {50, 2000}, {2500, 20000}}, false},
        {"VQLP-", {{20, 20000}, {0.3, 5}}, false},
        {"VQHP-", {{20, 20000}, {0.3, 5}}, false},
        {"ALPS-", {{10, 2000}, {500, 15000}}, false},
    }};
    return shapes;
}

// A filter as the target knows it: its kind (position in the file's order), label, values,
// modes and output order.
struct CFilterRecord
{
    std::size_t kind = 0;
    std::string label;
    std::vector<double> values;
    bool bModifiable = false;
    bool bActive = false;
    long order = 0;

    bool operator==(const CFilterRecord&) const = default;
};

// The value as the writer's six decimals give it back.
double AsWritten(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    return std::strtod(text, nullptr);
}

std::vector<CFilterRecord> ChooseFilters(CInput& in)
{
    std::vector<CFilterRecord> records;
    const unsigned count = 1 + in.Byte() % 8;
    for (unsigned i = 0; i < count; ++i)
    {
        CFilterRecord r;
        r.kind = in.Byte() % kFilterKindCount;
        const CKindShape& shape = Shapes()[r.kind];
        // Small numbers, and the largest the grids count to.
        const unsigned choice = in.Byte();
        int number = choice % 4 == 0 ? kMaxFilterNumber - int(choice / 4 % 3) : 1 + int(choice % 40);
        while (std::any_of(records.begin(), records.end(),
                           [&](const CFilterRecord& o)
                           { return o.kind == r.kind && o.label == shape.prefix + std::to_string(number); }))
            number = number > 1 ? number - 1 : kMaxFilterNumber;
        r.label = shape.prefix + std::to_string(number);
        for (const auto& range : shape.ranges)
            r.values.push_back(AsWritten(in.Between(range[0], range[1])));
        const unsigned modes = in.Byte();
        r.bModifiable = shape.bModifiable && (modes & 1) != 0;
        r.bActive = (modes & 2) != 0;
        const unsigned order = in.Byte();
        r.order = order % 8 == 0 ? kMaxFilterNumber - long(order / 8 % 2) : 1 + long(order % 60);
        records.push_back(r);
    }
    // The writer's order: kinds in the file's order, each in the order it was given.
    std::stable_sort(records.begin(), records.end(),
                     [](const CFilterRecord& a, const CFilterRecord& b) { return a.kind < b.kind; });
    return records;
}

// The record's filter in its kind's list, as a grid row gives it (FilterGridTransfer.h).
void AddFilter(CFilterLists& lists, const CFilterRecord& r)
{
    const EFilterKind wanted = ParameterFileKindOrder()[r.kind];
    lists.ForEach(
        [&](EFilterKind kind, auto& list)
        {
            if (kind != wanted)
                return;
            using Filter = typename std::remove_reference_t<decltype(list)>::Element;
            typename Filter::Params params;
            if constexpr (std::is_same_v<Filter, CDigGenericFilter>)
            {
                params.m_nKind = kind;
                params.m_nParamCount = int(r.values.size());
                params.m_strPrefix = Shapes()[r.kind].prefix;
            }
            const auto fields = params.LineFields();
            for (std::size_t j = 0; j < fields.size() && j < r.values.size(); ++j)
                *fields[j] = mwMatrix(r.values[j]);
            params.m_SampleRate = mwMatrix(double(kFs));
            Filter* pFilter = list.Add(std::make_unique<Filter>());
            pFilter->SetParameters(params);
            pFilter->SetLabel(r.label);
            pFilter->m_ModifiableMode.SetState(r.bModifiable ? 1 : 0);
            pFilter->m_ActiveMode.SetState(r.bActive ? 1 : 0);
            pFilter->SetOutputOrder(int(r.order));
        });
}

// The filters of the lists as records.
std::vector<CFilterRecord> Held(CFilterLists& lists)
{
    std::vector<CFilterRecord> held;
    lists.ForEach(
        [&](EFilterKind kind, auto& list)
        {
            const auto& order = ParameterFileKindOrder();
            const std::size_t k = std::size_t(std::find(order.begin(), order.end(), kind) - order.begin());
            for (int i = 0; i < list.GetSize(); ++i)
            {
                CDigFilterBase& f = *list.GetAt(i);
                held.push_back({k, f.GetLabel(), f.GetParameterValues(),
                                Shapes()[k].bModifiable && f.m_ModifiableMode.IsOn() != 0,
                                f.m_ActiveMode.IsOn() != 0, f.GetOutputOrder()});
            }
        });
    return held;
}

// A line of the text with its line end: "\r\n", "\n" or "\r", or none at the end.
struct CLine
{
    std::string text;
    std::string end;
};

std::vector<CLine> SplitLines(const std::string& text)
{
    std::vector<CLine> lines;
    std::size_t start = 0;
    while (start < text.size())
    {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
        {
            lines.push_back({text.substr(start), ""});
            break;
        }
        const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        lines.push_back({text.substr(start, end - start), text.substr(end, next - end)});
        start = next;
    }
    return lines;
}

std::string Joined(const std::vector<CLine>& lines)
{
    std::string text;
    for (const CLine& line : lines)
        text += line.text + line.end;
    return text;
}

// What a person's edit of one line means, as the target knows it: none known (kAny); the
// filter written, as the record says (kRead), the line named where bNamed; no filter, the file
// refused at the line or the line named (kNoFilter); both halves of a line cut in two named,
// or the file refused at one of them (kBothNamed).
enum class EMeant
{
    kAny,
    kRead,
    kNoFilter,
    kBothNamed,
};

// One edit of a person's. touched: the line (of the edited text, from 0) an edit within a
// line touched, where it left every line end as it was; bWithin then. For an edit of one line
// as a person edits a filter line (meant other than kAny): touched is that line, and record
// the filter it means.
struct CEdit
{
    std::string text;
    bool bWithin = false;
    std::size_t touched = 0;
    EMeant meant = EMeant::kAny;
    CFilterRecord record;
    bool bNamed = false;
};

// The fields of a line the writer wrote, as it parts them.
std::vector<std::string> WrittenFields(const std::string& line)
{
    std::vector<std::string> fields;
    for (std::size_t start = 0;;)
    {
        const std::size_t comma = line.find(", ", start);
        fields.push_back(line.substr(start, comma == std::string::npos ? comma : comma - start));
        if (comma == std::string::npos)
            return fields;
        start = comma + 2;
    }
}

std::string JoinFields(const std::vector<std::string>& fields, const std::string& separator,
                       const std::string& open = "", const std::string& close = "")
{
    std::string line;
    for (std::size_t f = 0; f < fields.size(); ++f)
        line += (f > 0 ? separator : "") + open + fields[f] + close;
    return line;
}

// A line the writer wrote of the record, edited as a person edits a filter line or copies one
// from elsewhere (kind 8 on), and what the edit means.
CEdit PersonsEdit(const std::string& line, const CFilterRecord& record, unsigned kind,
                  unsigned choice)
{
    const std::vector<std::string> fields = WrittenFields(line);
    const std::string rest = line.substr(line.find(", "));
    CEdit edit;
    edit.meant = EMeant::kRead;
    edit.record = record;
    edit.bNamed = true;
    static const char* const kQuotes[][2] = {{"\"", "\""},
                                             {"\xE2\x80\x9C", "\xE2\x80\x9D"},
                                             {"\xE2\x80\x9E", "\xE2\x80\x9C"},
                                             {"\xE2\x80\x98", "\xE2\x80\x99"},
                                             {" \" ", "\" "}};
    const auto quotes = kQuotes[choice % std::size(kQuotes)];
    switch (kind)
    {
    case 8: // every field in quotes
        edit.text = JoinFields(fields, choice / 8 % 2 ? "," : ", ", quotes[0], quotes[1]);
        break;
    case 9: // its words in quotes, as a spreadsheet exports them
    {
        std::vector<std::string> words = fields;
        for (std::size_t f = 0; f < words.size(); ++f)
            if (f == 0 || (f + 1 < words.size() && (words[f] == "Yes" || words[f] == "No")))
                words[f] = "\"" + words[f] + "\"";
        edit.text = JoinFields(words, ", ");
        break;
    }
    case 10: // a row of a table
        edit.text = choice % 2 ? "| " + JoinFields(fields, " | ") + " |" : JoinFields(fields, " | ");
        break;
    case 11: // copied out of device data
    {
        static const char* const kMarks[] = {"!# ", "!#", " !# !# "};
        edit.text = kMarks[choice % std::size(kMarks)] + line;
        break;
    }
    case 12: // a comma typed before the label
        edit.text = (choice % 2 ? "," : " , ,") + line;
        break;
    case 13: // a note after it
    {
        static const char* const kNotes[] = {" ! woofer", "; woofer, left", " # woofer", " woofer",
                                             ", woofer"};
        edit.text = line + kNotes[choice % std::size(kNotes)];
        break;
    }
    case 14: // letters before the label, as the grids keep such a label
        edit.text = (choice % 2 ? "X" : "Left") + line;
        edit.record.label = (choice % 2 ? "X" : "Left") + record.label;
        edit.bNamed = false;
        break;
    case 15: // a name after the label
        edit.text = fields[0] + (choice % 2 ? " woofer" : " (left woofer)") + rest;
        edit.record.label = fields[0] + (choice % 2 ? " woofer" : " (left woofer)");
        edit.bNamed = false;
        break;
    case 16: // an output order of 0
        edit.text = line.substr(0, line.rfind(", ")) + ", 0";
        edit.record.order = 0;
        break;
    case 17: // the label run into its first value, the comma lost
        edit.text = fields[0] + line.substr(line.find(", ") + 2);
        edit.meant = EMeant::kNoFilter;
        break;
    case 18: // the label's number lost with its comma ("HPB 40.0, Yes, 2")
        edit.text = fields[0].substr(0, fields[0].find('-')) + " " + line.substr(line.find(", ") + 2);
        edit.meant = EMeant::kNoFilter;
        break;
    case 19: // a decimal comma inside a quoted value
    {
        std::vector<std::string> comma = fields;
        comma[1].replace(comma[1].find('.'), 1, ",");
        edit.text = JoinFields(comma, ", ", "\"", "\"");
        edit.meant = EMeant::kNoFilter;
        break;
    }
    default: // cut in two just before a comma
    {
        std::size_t at = line.find(',');
        for (unsigned k = choice % (fields.size() - 1); k > 0; --k)
            at = line.find(',', at + 1);
        edit.text = line.substr(0, at) + "\r\n" + line.substr(at);
        edit.meant = EMeant::kBothNamed;
        break;
    }
    }
    return edit;
}

// A character a person types, or any byte.
char Typed(unsigned choice, unsigned byte)
{
    static const char kTyped[] = "0123456789.,-+ \t;:#/eEyYnNoOsSqQ\r\n'";
    return choice % 4 == 0 ? char(byte) : kTyped[byte % (sizeof kTyped - 1)];
}

CEdit Edit(const std::string& written, const std::vector<CFilterRecord>& records, CInput& in)
{
    std::vector<CLine> lines = SplitLines(written);
    const unsigned kind = in.Byte() % 21;
    const unsigned p = in.Word();
    const unsigned q = in.Word();
    const unsigned choice = in.Byte();
    const char c = Typed(choice, in.Byte());
    CEdit edit;
    if (kind < 3 && !written.empty())
    {
        // A byte inserted, deleted or changed; within a line where, blank lines aside (a line
        // end in place of the last character leaves one), the lines stay as many and every
        // other line as it was.
        std::string text = written;
        const std::size_t at = p % (text.size() + (kind == 0 ? 1 : 0));
        if (kind == 0)
            text.insert(at, 1, c);
        else if (kind == 1)
            text.erase(at, 1);
        else
            text[at] = c;
        edit.text = text;
        const auto texts = [](const std::vector<CLine>& all)
        {
            std::vector<std::pair<std::size_t, std::string>> kept;
            for (std::size_t k = 0; k < all.size(); ++k)
                if (all[k].text.find_first_not_of(" \t") != std::string::npos)
                    kept.emplace_back(k, all[k].text);
            return kept;
        };
        const auto before = texts(lines);
        const auto after = texts(SplitLines(text));
        std::size_t nChanged = 0;
        for (std::size_t k = 0; after.size() == before.size() && k < before.size(); ++k)
        {
            if (after[k].second != before[k].second)
            {
                edit.touched = after[k].first;
                ++nChanged;
            }
        }
        edit.bWithin = after.size() == before.size() && nChanged == 1;
        return edit;
    }
    if (lines.empty())
    {
        edit.text = written;
        return edit;
    }
    const std::size_t i = p % lines.size();
    const std::size_t j = q % lines.size();
    if (kind >= 8)
    {
        CEdit edit = PersonsEdit(lines[i].text, records[i], kind, choice);
        lines[i].text = edit.text;
        edit.text = Joined(lines);
        edit.touched = i;
        return edit;
    }
    switch (kind)
    {
    case 3: // duplicated
        lines.insert(lines.begin() + std::ptrdiff_t(i), lines[i]);
        break;
    case 4: // deleted
        lines.erase(lines.begin() + std::ptrdiff_t(i));
        break;
    case 5: // moved
    {
        const CLine moved = lines[i];
        lines.erase(lines.begin() + std::ptrdiff_t(i));
        lines.insert(lines.begin() + std::ptrdiff_t(std::min(j, lines.size())), moved);
        break;
    }
    case 6: // split by a line end
    {
        const std::size_t at = q % (lines[i].text.size() + 1);
        const CLine rest{lines[i].text.substr(at), lines[i].end};
        lines[i] = {lines[i].text.substr(0, at), c == '\r' ? "\r" : c == '\n' ? "\n" : "\r\n"};
        lines.insert(lines.begin() + std::ptrdiff_t(i) + 1, rest);
        break;
    }
    default: // joined to the next
        lines[i].end.clear();
        break;
    }
    edit.text = Joined(lines);
    return edit;
}

// The field without the blanks and tabs around it.
std::string Trim(const std::string& field)
{
    const std::size_t first = field.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return field.substr(first, field.find_last_not_of(" \t") - first + 1);
}

// The number that digits alone stand for, leading zeros allowed; nothing for any other text
// or more than ten digits after the zeros.
std::optional<long> Whole(const std::string& digits)
{
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    if (digits.size() - first > 10)
        return std::nullopt;
    return std::stol(digits.substr(first));
}

// The line as the target reads a filter line, the one its writer writes with one field edited:
// fields parted by commas, blanks around them; a label of a kind's prefix in any letters and
// a number from 1 to kMaxFilterNumber in digits; each value one finite number in C notation;
// a mode Yes or No or the first letters of either, in any letters; a whole output order in
// digits. Nothing for a line of any other form.
std::optional<CFilterRecord> ReadAsTheTarget(const std::string& line)
{
    std::vector<std::string> fields;
    for (std::size_t start = 0;;)
    {
        const std::size_t comma = line.find(',', start);
        fields.push_back(Trim(line.substr(start, comma == std::string::npos ? comma : comma - start)));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // Blank fields at the end read as missing.
    while (fields.size() > 1 && fields.back().empty())
        fields.pop_back();
    // A label is a kind's prefix in any letters, or as written after letters, as a label that
    // holds its kind's prefix is kept; then its number.
    std::string label = fields[0];
    std::string upper = label;
    for (char& ch : upper)
        ch = ch >= 'a' && ch <= 'z' ? char(ch - 'a' + 'A') : ch;
    const auto letters = [](const std::string& text, std::size_t n)
    {
        return std::all_of(text.begin(), text.begin() + std::ptrdiff_t(n),
                           [](char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); });
    };
    for (std::size_t k = 0; k < Shapes().size(); ++k)
    {
        const CKindShape& shape = Shapes()[k];
        const std::string prefix = shape.prefix;
        const std::size_t nModes = shape.bModifiable ? 2 : 1;
        const std::size_t at = upper.compare(0, prefix.size(), prefix) == 0 ? 0 : label.find(prefix);
        if (at == std::string::npos || !letters(label, at) ||
            fields.size() != 1 + shape.ranges.size() + nModes + 1)
            continue;
        if (at == 0)
            label = upper;
        const std::optional<long> number = Whole(label.substr(at + prefix.size()));
        if (!number || *number < 1 || *number > kMaxFilterNumber)
            return std::nullopt;
        CFilterRecord r;
        r.kind = k;
        r.label = label;
        for (std::size_t f = 1; f <= shape.ranges.size(); ++f)
        {
            char* end = nullptr;
            const double value = std::strtod(fields[f].c_str(), &end);
            if (fields[f].empty() || *end != '\0' || !std::isfinite(value) ||
                fields[f].find_first_of("xXpP") != std::string::npos)
                return std::nullopt;
            r.values.push_back(value);
        }
        std::vector<bool> modes;
        for (std::size_t f = 1 + shape.ranges.size(); f + 1 < fields.size(); ++f)
        {
            std::string mode = fields[f];
            for (char& ch : mode)
                ch = ch >= 'a' && ch <= 'z' ? char(ch - 'a' + 'A') : ch;
            if (mode.empty() || (std::string("YES").rfind(mode, 0) != 0 &&
                                 std::string("NO").rfind(mode, 0) != 0))
                return std::nullopt;
            modes.push_back(mode[0] == 'Y');
        }
        r.bModifiable = shape.bModifiable && modes[0];
        r.bActive = modes.back();
        std::string order = fields.back();
        if (!order.empty() && order[0] == '+')
            order.erase(0, 1);
        const std::optional<long> whole = Whole(order);
        if (!whole || *whole > kMaxFilterNumber)
            return std::nullopt;
        r.order = *whole;
        return r;
    }
    return std::nullopt;
}

// "A is now B" of the open's message on filters numbered apart.
bool Renamed(const std::string& message, const std::string& from, const std::string& to)
{
    const std::string said = from + " is now " + to;
    const std::size_t at = message.find(said);
    return at != std::string::npos &&
           (at + said.size() == message.size() || message[at + said.size()] == ',' ||
            message[at + said.size()] == ' ' || message[at + said.size()] == '.');
}

std::string Folder()
{
    static const std::string folder = FuzzFolder("paredits");
    return folder;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SilenceFuzzReports();
    CInput in{data, size};
    const std::vector<CFilterRecord> records = ChooseFilters(in);

    // Written by the program's writer, as Save Filter Parameters writes them.
    const std::string path = Folder() + "/written.par";
    {
        CFilterLists lists;
        for (const CFilterRecord& r : records)
            AddFilter(lists, r);
        std::string error;
        if (!CFilterParameterFile().SaveFile(path, lists, error))
            return 0;
    }
    const std::string written = ReadFuzzFile(path);
    const std::vector<CLine> writtenLines = SplitLines(written);
    // The writer writes a line a filter, in the order of the records.
    if (writtenLines.size() != records.size())
        std::abort();
    for (std::size_t k = 0; k < records.size(); ++k)
        if (writtenLines[k].end != "\r\n" || ReadAsTheTarget(writtenLines[k].text) != records[k])
            std::abort();

    const CEdit edit = Edit(written, records, in);
    const std::vector<CLine> lines = SplitLines(edit.text);
    const std::string opened = Folder() + "/opened.par";
    WriteFuzzFile(opened, reinterpret_cast<const std::uint8_t*>(edit.text.data()), edit.text.size());

    CFuzzServices services(Folder());
    CFilterGridApp app;
    auto doc = std::make_unique<CMorvaneDoc>(app);
    app.SetMorvaneDoc(doc.get());
    doc->m_nSamplingFrequency = kFs;
    std::istringstream start("EQ-3, -3.000000, 100.000000, 1000.000000, No, Yes, 3\n");
    CFilterParameterFile::ReadFilters(doc->m_FilterLists, start, kFs);
    app.OpenFilterEditor();
    app.ReloadFilterGrids();
    const std::string before = ListsText(doc->m_FilterLists);
    services.dialogs.answers = {opened};
    doc->OnFileOpenFilterParameterFile();

    // A line as written holds its record; any other is a line the edit touched.
    std::vector<const CFilterRecord*> asWritten(lines.size(), nullptr);
    for (std::size_t n = 0; n < lines.size(); ++n)
        for (std::size_t k = 0; k < records.size(); ++k)
            if (lines[n].text == writtenLines[k].text)
                asWritten[n] = &records[k];

    // The lines a person's edit of one line made: that line, and for a line cut in two the
    // line after it.
    const bool bPersons = edit.meant != EMeant::kAny;
    const auto personsLine = [&](std::size_t n)
    { return bPersons && (n == edit.touched || (edit.meant == EMeant::kBothNamed && n == edit.touched + 1)); };
    if (!app.fileReadErrors.empty())
    {
        // Refused at a line the edit touched, the lists as they were; after a person's edit
        // of one line, at that line, and only where it gives no filter the target reads.
        const int nLine = app.fileReadErrors[0].nLine;
        if (nLine < 1 || std::size_t(nLine) > lines.size() || asWritten[std::size_t(nLine) - 1] ||
            ListsText(doc->m_FilterLists) != before ||
            (bPersons && (edit.meant == EMeant::kRead || !personsLine(std::size_t(nLine) - 1))))
            std::abort();
        return 0;
    }
    std::string renumbered;
    std::string notice;
    for (const std::string& message : services.messages.texts)
        if (message.rfind("Filters of one kind had the same label number", 0) == 0)
            renumbered = message;
        else if (message.rfind("The filter parameter file was opened, but", 0) == 0)
            notice = message;
    // A line is named by its number in the notice, never by a count or a word "line".
    const auto named = [&notice](std::size_t n) { return NoticeNamesLine(notice, int(n) + 1); };
    std::vector<CFilterRecord> held = Held(doc->m_FilterLists);
    // No line is dropped in silence.
    if (!EveryLineAccountedFor(edit.text, held.size(), notice))
        std::abort();

    // What must be held: the record of every line as written, and of a line an edit within
    // it left as a filter line of the target's reading, unless the notice names it, and the
    // filter a person's edit of a line means; what may be held besides: one filter for each
    // touched line the notice names, other than a line that a person's edit means to give
    // none.
    std::vector<CFilterRecord> required;
    std::size_t nFree = 0;
    for (std::size_t n = 0; n < lines.size(); ++n)
    {
        if (asWritten[n])
            required.push_back(*asWritten[n]);
        else if (personsLine(n))
        {
            if (edit.meant == EMeant::kRead && n == edit.touched)
                required.push_back(edit.record);
            if ((edit.meant == EMeant::kRead ? edit.bNamed : true) != named(n))
                std::abort();
            nFree += edit.meant == EMeant::kBothNamed && n == edit.touched ? 1 : 0;
        }
        else if (named(n))
            ++nFree;
        else if (edit.bWithin && n == edit.touched)
            if (const std::optional<CFilterRecord> read = ReadAsTheTarget(lines[n].text))
                required.push_back(*read);
    }
    for (const CFilterRecord& r : required)
    {
        const auto same = std::find_if(
            held.begin(), held.end(),
            [&](const CFilterRecord& h)
            {
                CFilterRecord renamed = r;
                renamed.label = h.label;
                return h == r || (h == renamed && Renamed(renumbered, r.label, h.label));
            });
        if (same == held.end())
            std::abort();
        held.erase(same);
    }
    if (held.size() > nFree)
        std::abort();
    return 0;
}
