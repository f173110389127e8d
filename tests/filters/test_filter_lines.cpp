// The text line of every filter kind: golden lines in the C format, parsing them back,
// and the parser's behaviour on short, long and odd lines.
#include "../graph/AssertionCapture.h"
#include "filters/FilterDesignCheck.h"
#include "filters/FilterLineReading.h"
#include "filters/FilterLists.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace
{
constexpr int kFs = 48000;

// A filter of class T with the record filled by fill, then label, modes and order set
// through the setters the editor pages use.
template <class T>
std::unique_ptr<CDigFilterBase> Build(const char* label,
                                      const std::function<void(typename T::Params&)>& fill,
                                      bool active, int order, bool modifiable = false)
{
    auto filter = std::make_unique<T>();
    typename T::Params params;
    fill(params);
    SetScalar(params.m_SampleRate, kFs);
    filter->SetParameters(params);
    EXPECT_TRUE(filter->SetLabel(label)) << label;
    filter->m_ActiveMode.SetState(active ? 1 : 0);
    filter->m_ModifiableMode.SetState(modifiable ? 1 : 0);
    EXPECT_TRUE(filter->SetOutputOrder(order));
    return filter;
}

std::function<void(CDigGenericFilterParams&)> Generic(int kind, double p0, double p1, double p2)
{
    return [=](CDigGenericFilterParams& p)
    {
        p.m_nKind = kind;
        p.m_nParamCount = kind <= kKindHIPT ? 3 : 2;
        SetScalar(p.m_Params[0], p0);
        SetScalar(p.m_Params[1], p1);
        SetScalar(p.m_Params[2], p2);
    };
}

template <class T> std::function<void(typename T::Params&)> Cut(double cut)
{
    return [=](typename T::Params& p) { SetScalar(p.m_CutFrequency, cut); };
}

template <class T> std::function<void(typename T::Params&)> CutRipple(double cut, double ripple)
{
    return [=](typename T::Params& p)
    {
        SetScalar(p.m_CutFrequency, cut);
        SetScalar(p.m_PassbandRipple, ripple);
    };
}

template <class T> std::function<void(typename T::Params&)> Shelf(double gain, double cut)
{
    return [=](typename T::Params& p)
    {
        SetScalar(p.m_Gain, gain);
        SetScalar(p.m_CutFrequency, cut);
    };
}

struct GoldenCase
{
    const char* line;
    std::function<std::unique_ptr<CDigFilterBase>()> build; // through the setters
    std::function<std::unique_ptr<CDigFilterBase>()> make;  // an empty filter of the class
};

template <class T> std::function<std::unique_ptr<CDigFilterBase>()> Empty()
{
    return [] { return std::make_unique<T>(); };
}

const std::vector<GoldenCase>& GoldenCases()
{
    static const std::vector<GoldenCase> cases{
        {"EQ-3, -3.500000, 120.000000, 1000.000000, Yes, No, 2\n",
         []
         {
             return Build<CDigEQFilter>(
                 "EQ-3",
                 [](CDigEQFilterParams& p)
                 {
                     SetScalar(p.m_Gain, -3.5);
                     SetScalar(p.m_Bandwidth, 120);
                     SetScalar(p.m_CenterFrequency, 1000);
                 },
                 false, 2, true);
         },
         Empty<CDigEQFilter>()},
        {"TS-1, 6.000000, 8000.000000, Yes, 1\n",
         [] { return Build<CDigTrebleShelf>("TS-1", Shelf<CDigTrebleShelf>(6, 8000), true, 1); },
         Empty<CDigTrebleShelf>()},
        {"BS-2, -12.000000, 100.000000, No, 3\n",
         [] { return Build<CDigBassShelf>("BS-2", Shelf<CDigBassShelf>(-12, 100), false, 3); },
         Empty<CDigBassShelf>()},
        {"HPB-2, 120.000000, Yes, 3\n",
         [] { return Build<CDigHighPass_B>("HPB-2", Cut<CDigHighPass_B>(120), true, 3); },
         Empty<CDigHighPass_B>()},
        {"HPLR-1, 80.000000, Yes, 4\n",
         [] { return Build<CDigHighPass_LR>("HPLR-1", Cut<CDigHighPass_LR>(80), true, 4); },
         Empty<CDigHighPass_LR>()},
        {"LPB-1, 2500.000000, No, 4\n",
         [] { return Build<CDigLowPass_B>("LPB-1", Cut<CDigLowPass_B>(2500), false, 4); },
         Empty<CDigLowPass_B>()},
        {"LPLR-7, 3000.000000, Yes, 5\n",
         [] { return Build<CDigLowPass_LR>("LPLR-7", Cut<CDigLowPass_LR>(3000), true, 5); },
         Empty<CDigLowPass_LR>()},
        {"NT-1, 50.000000, 1000.000000, Yes, 6\n",
         []
         {
             return Build<CDigNotch>(
                 "NT-1",
                 [](CDigNotchParams& p)
                 {
                     SetScalar(p.m_Bandwidth, 50);
                     SetScalar(p.m_CutFrequency, 1000);
                 },
                 true, 6);
         },
         Empty<CDigNotch>()},
        {"C1HP-1, 200.000000, 0.500000, Yes, 7\n",
         [] { return Build<CDigCheby_1HP>("C1HP-1", CutRipple<CDigCheby_1HP>(200, 0.5), true, 7); },
         Empty<CDigCheby_1HP>()},
        {"C1LP-2, 5000.000000, 1.250000, No, 8\n",
         []
         { return Build<CDigCheby_1LP>("C1LP-2", CutRipple<CDigCheby_1LP>(5000, 1.25), false, 8); },
         Empty<CDigCheby_1LP>()},
        {"B1HP-1, 30.000000, Yes, 9\n",
         [] { return Build<CDigButterworth_1HP>("B1HP-1", Cut<CDigButterworth_1HP>(30), true, 9); },
         Empty<CDigButterworth_1HP>()},
        {"B1LP-1, 15000.000000, Yes, 10\n",
         [] {
             return Build<CDigButterworth_1LP>("B1LP-1", Cut<CDigButterworth_1LP>(15000), true, 10);
         },
         Empty<CDigButterworth_1LP>()},
        {"LOPT-1, 4.000000, 100.000000, 400.000000, Yes, 11\n",
         []
         { return Build<CDigGenericFilter>("LOPT-1", Generic(kKindLOPT, 4, 100, 400), true, 11); },
         Empty<CDigGenericFilter>()},
        {"HIPT-1, -2.500000, 2000.000000, 8000.000000, No, 12\n",
         [] {
             return Build<CDigGenericFilter>("HIPT-1", Generic(kKindHIPT, -2.5, 2000, 8000), false,
                                             12);
         },
         Empty<CDigGenericFilter>()},
        {"VQHP-1, 60.000000, 0.707000, Yes, 13\n",
         [] {
             return Build<CDigGenericFilter>("VQHP-1", Generic(kKindVQHP, 60, 0.707, 99), true, 13);
         },
         Empty<CDigGenericFilter>()},
        {"VQLP-1, 12000.000000, 1.500000, Yes, 14\n",
         [] {
             return Build<CDigGenericFilter>("VQLP-1", Generic(kKindVQLP, 12000, 1.5, 99), true,
                                             14);
         },
         Empty<CDigGenericFilter>()},
        {"ALPS-3, 200.000000, 1500.000000, Yes, 15\n",
         [] {
             return Build<CDigGenericFilter>("ALPS-3", Generic(kKindALPS, 200, 1500, 99), true, 15);
         },
         Empty<CDigGenericFilter>()},
    };
    return cases;
}

// A filter of the kind whose prefix the line's label holds (the kinds the cases use).
std::unique_ptr<CDigFilterBase> MakeFilterOfLine(const std::string& line)
{
    if (IsEQLabel(line))
        return std::make_unique<CDigEQFilter>();
    if (IsHPBLabel(line))
        return std::make_unique<CDigHighPass_B>();
    return nullptr;
}

// The fields of a golden line, its line feed dropped, as the writer joins them.
std::vector<std::string> GoldenFields(std::string line)
{
    line.pop_back();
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

std::string LineOf(CDigFilterBase& filter)
{
    std::string line;
    EXPECT_TRUE(filter.FormatLine(line));
    return line;
}
} // namespace

TEST(FilterLines, EveryKindFormatsItsGoldenLine)
{
    ASSERT_EQ(GoldenCases().size(), 17u);
    for (const GoldenCase& c : GoldenCases())
    {
        auto filter = c.build();
        EXPECT_EQ(LineOf(*filter), c.line);
        EXPECT_EQ(filter->GetLineBuffer(), c.line);
    }
}

TEST(FilterLines, EveryGoldenLineParsesBackToItself)
{
    for (const GoldenCase& c : GoldenCases())
    {
        auto filter = c.make();
        EXPECT_TRUE(filter->Parse(c.line, kFs)) << c.line;
        EXPECT_EQ(LineOf(*filter), c.line);
    }
}

TEST(FilterLines, ParsedValuesLandInTheRightMembers)
{
    CDigEQFilter eq;
    eq.Parse("EQ-3, -3.500000, 120.000000, 1000.000000, Yes, No, 2", kFs);
    EXPECT_EQ(eq.GetLabel(), "EQ-3");
    EXPECT_DOUBLE_EQ(eq.GetGain(), -3.5);
    EXPECT_DOUBLE_EQ(eq.GetBandwidth(), 120);
    EXPECT_DOUBLE_EQ(eq.GetCenterFrequency(), 1000);
    EXPECT_TRUE(eq.m_ModifiableMode.IsOn());
    EXPECT_FALSE(eq.m_ActiveMode.IsOn());
    EXPECT_EQ(eq.GetOutputOrder(), 2);
    EXPECT_DOUBLE_EQ(ScalarValue(eq.GetParameters().m_SampleRate), kFs);
    EXPECT_TRUE(eq.IsInitialized());

    CDigNotch notch;
    notch.Parse("NT-1, 50.000000, 1000.000000, Yes, 6", 44100);
    EXPECT_DOUBLE_EQ(notch.GetBandwidth(), 50);
    EXPECT_DOUBLE_EQ(notch.GetCutFrequency(), 1000);
    EXPECT_DOUBLE_EQ(ScalarValue(notch.GetParameters().m_SampleRate), 44100);

    CDigCheby_1HP cheby;
    cheby.Parse("C1HP-1, 200.000000, 0.500000, Yes, 7", kFs);
    EXPECT_DOUBLE_EQ(cheby.GetCutFrequency(), 200);
    EXPECT_DOUBLE_EQ(cheby.GetPassbandRipple(), 0.5);

    CDigGenericFilter generic;
    EXPECT_TRUE(generic.Parse("VQLP-4, 12000.000000, 1.500000, Yes, 14", kFs));
    EXPECT_EQ(generic.GetKind(), kKindVQLP);
    EXPECT_EQ(generic.GetParamCount(), 2);
    EXPECT_DOUBLE_EQ(generic.GetParam(0), 12000);
    EXPECT_DOUBLE_EQ(generic.GetParam(1), 1.5);
    EXPECT_EQ(generic.GetPrefix(), "VQLP-");
}

// A mode reads "Yes" or "No" whole, in any letter case; any other text ("eyes", "Maybe",
// "1", a blank field before the order) is no mode: the mode is off and the line's fault
// names the field. Read as "contains YES", "eyes" was on and "Maybe" off.
TEST(FilterLines, AModeFieldReadsYesOrNoWholeOrIsTheLinesFault)
{
    using EKind = CDigFilterBase::CFieldFault::EKind;
    const struct
    {
        const char* field;
        bool active;
        bool fault;
    } cases[] = {{"yes", true, false},   {" YES", true, false}, {"Yes", true, false},
                 {"Y", true, false},     {"No", false, false},  {"n", false, false},
                 {"eyes", false, true},  {"", false, true},     {"1", false, true},
                 {"Maybe", false, true}, {"Yes!", false, true}, {"No way", false, true}};
    for (const auto& c : cases)
    {
        CDigHighPass_B filter;
        filter.Parse(std::string("HPB-1, 100,") + c.field + ", 2", kFs);
        EXPECT_EQ(filter.m_ActiveMode.IsOn() != 0, c.active) << c.field;
        const CDigFilterBase::CFieldFault& fault = filter.GetFieldFault();
        EXPECT_EQ(fault.kind, c.fault ? EKind::kNotYesNo : EKind::kNone) << c.field;
        EXPECT_EQ(filter.FindLineFault() == CDigFilterBase::ELineFault::kFieldNotRead, c.fault)
            << c.field;
        if (c.fault)
        {
            EXPECT_EQ(fault.nField, 2) << c.field;
            EXPECT_EQ(fault.text, std::string(c.field).substr(c.field[0] == ' ')) << c.field;
        }
        EXPECT_EQ(filter.GetOutputOrder(), 2) << c.field;
    }
}

// Every field of every kind's line is read whole as what it stands for: a parameter that is
// not one finite number, a mode that is neither Yes nor No, a number with a decimal comma
// is the line's fault at that field, and the fields after it are still read.
TEST(FilterLines, EveryFieldOfEveryKindReadsWholeOrIsTheLinesFault)
{
    using EKind = CDigFilterBase::CFieldFault::EKind;
    const char* const notNumbers[] = {"abc", "-3.5dB", "1000Hz", "1.0.5", "nan",
                                      "inf", "1e400",  "0x10",   "--1",   "1 2"};
    for (const GoldenCase& c : GoldenCases())
    {
        std::string golden = c.line;
        golden.pop_back(); // its line feed
        const std::vector<std::string> fields = GoldenFields(c.line);
        const std::size_t nReals = c.make()->GetParameterValues().size() == 0
                                       ? fields.size() - 3 // a generic filter before its Parse
                                       : c.make()->GetParameterValues().size();
        const auto withField = [&](std::size_t f, const std::string& text)
        {
            std::string line;
            for (std::size_t i = 0; i < fields.size(); ++i)
                line += (i ? ", " : "") + (i == f ? text : fields[i]);
            return line;
        };
        for (std::size_t f = 1; f + 1 < fields.size(); ++f)
        {
            const bool bMode = f > nReals;
            for (const std::string& bad :
                 bMode ? std::vector<std::string>{"Maybe", "1", "eyes", ""}
                       : std::vector<std::string>(std::begin(notNumbers), std::end(notNumbers)))
            {
                auto filter = c.make();
                const std::string line = withField(f, bad);
                filter->Parse(line, kFs);
                const CDigFilterBase::CFieldFault& fault = filter->GetFieldFault();
                EXPECT_EQ(fault.kind, bMode ? EKind::kNotYesNo : EKind::kNotNumber) << line;
                EXPECT_EQ(fault.nField, int(f)) << line;
                EXPECT_EQ(fault.text, bad) << line;
                EXPECT_EQ(filter->FindLineFault(), CDigFilterBase::ELineFault::kFieldNotRead)
                    << line;
                EXPECT_EQ(filter->GetOutputOrder(), std::stoi(fields.back())) << line;
                if (!bMode)
                {
                    EXPECT_FALSE(filter->HasFiniteParameters()) << line;
                }
            }
            if (bMode)
                continue;
            // The number written with a decimal comma: its comma separates, and the line
            // reads one field more than it means. It is refused with the advice that
            // makes it come in, naming the number.
            std::string comma = fields[f];
            comma[comma.find('.')] = ',';
            auto filter = c.make();
            const std::string line = withField(f, comma);
            filter->Parse(line, kFs);
            EXPECT_NE(filter->FindLineFault(), CDigFilterBase::ELineFault::kNone) << line;
            const std::string problem = IncomingLineProblem(*filter);
            EXPECT_NE(problem.find("\"" + comma + "\" has a decimal comma"), std::string::npos)
                << line << ": " << problem;
            EXPECT_NE(problem.find("such as " + fields[f] + "."), std::string::npos)
                << line << ": " << problem;
            // The filter holds the line as it was given.
            EXPECT_EQ(filter->GetLineBuffer(), line);
            EXPECT_EQ(filter->GetLabel(), fields[0]);
        }
        // The golden line itself has no fault.
        auto filter = c.make();
        filter->Parse(golden, kFs);
        EXPECT_EQ(filter->GetFieldFault().kind, EKind::kNone) << golden;
        EXPECT_EQ(filter->FindLineFault(), CDigFilterBase::ELineFault::kNone) << golden;
    }
}

// Every comma separates the fields of a line, as the writer writes them: a line reads as
// its fields say, and its refusal names the field that fails. A comma between two digits is
// named as a decimal comma only where the line does not come in as written and reading
// that comma, and no other, as a decimal point makes it come in.
TEST(FilterLines, EveryCommaSeparatesAndADecimalCommaIsNamedOnlyWhereItsPointOpensTheLine)
{
    using EKind = CDigFilterBase::CFieldFault::EKind;
    const struct
    {
        const char* line;
        EKind kind; // the field fault as read
        int nField;
        const char* problem; // IncomingLineProblem; empty for a line that comes in
    } cases[] = {
        // Read as written, a note after the fields the kind reads.
        {"EQ-1,-3,200,1000,No,Yes,1, woofer", EKind::kNone, 0, ""},
        {"EQ-1,-3,200,1000,Yes,Yes,1", EKind::kNone, 0, ""},
        {"EQ-1, -3.0,200.0, 1000.0, Yes, Yes, 1", EKind::kNone, 0, ""},
        // An order of 2 with a note "5": "2.5" would be no order, so no advice.
        {"HPB-1, 40.0, Yes, 2,5", EKind::kNone, 0, ""},
        {"EQ-1, -3.0, 200.0, 1000.0, Yes, Yes, 1,5", EKind::kNone, 0, ""},
        // The point makes the line come in: the number is named, by its heading.
        {"EQ-1, -3,5, 200.0, 1000.0, Yes, Yes, 1", EKind::kNotYesNo, 4,
         "its Gain in DB \"-3,5\" has a decimal comma; write the number with a decimal point, "
         "such as -3.5."},
        {"HPB-1, 40,5", EKind::kNotYesNo, 2,
         "its Cut Frequency \"40,5\" has a decimal comma; write the number with a decimal "
         "point, such as 40.5."},
        {"EQ-1, -3,5, 200.0, 1000.0, Yes, Yes", EKind::kNotYesNo, 4,
         "its Gain in DB \"-3,5\" has a decimal comma; write the number with a decimal point, "
         "such as -3.5."},
        // More than one comma would open the line: its own fault is named.
        {"EQ-1,-3,5,200,1000,Yes,Yes,1", EKind::kNotYesNo, 4,
         "its Modifiable field \"1000\" is neither Yes nor No."},
        // A comma in the label is none: the label is field 0 up to the first comma.
        {"EQ-1,5, -3.0, 200.0, 1000.0, Yes, Yes, 1", EKind::kNotYesNo, 4,
         "its Modifiable field \"1000.0\" is neither Yes nor No."},
        // No comma between digits: the field as read.
        {"HPB-1, 40.5, 5", EKind::kNotYesNo, 2, "its Active field \"5\" is neither Yes nor No."},
        // A point that opens no line is no advice.
        {"HPB-1, 40.5, Maybe, 2,5", EKind::kNotYesNo, 2,
         "its Active field \"Maybe\" is neither Yes nor No."},
    };
    for (const auto& c : cases)
    {
        auto filter = MakeFilterOfLine(c.line);
        ASSERT_TRUE(filter) << c.line;
        filter->Parse(c.line, kFs);
        EXPECT_EQ(filter->GetFieldFault().kind, c.kind) << c.line;
        if (c.kind != EKind::kNone)
        {
            EXPECT_EQ(filter->GetFieldFault().nField, c.nField) << c.line;
        }
        EXPECT_EQ(IncomingLineProblem(*filter), c.problem) << c.line;
    }
}

namespace
{
std::string Joined(const std::vector<std::string>& fields, std::size_t from, std::size_t to)
{
    std::string line;
    for (std::size_t f = from; f < to; ++f)
        line += (f > from ? ", " : "") + fields[f];
    return line;
}

std::string Lowered(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

// The line as the reading gives it, parsed by a filter of the golden case's class, written
// again; empty when the reading gives no filter.
std::string ReadBack(const GoldenCase& c, const std::string& line)
{
    const CFilterLineReading reading = ReadFilterLine(line);
    if (reading.meaning != CFilterLineReading::EMeaning::kFilter)
        return {};
    auto filter = c.make();
    filter->Parse(reading.line, kFs);
    return LineOf(*filter);
}
} // namespace

// Every kind's line as a person edits it: its label in other letters or indented reads as
// written; a comment mark in front makes a note of it; a blank, a tab, a semicolon or a colon
// in place of the comma after the label is named, never read; cut in two after any field, the
// first half gives the filter of the fields it holds, the others read as a missing field
// reads, and is named with what was taken; the second half, values alone, is named and gives
// no filter.
TEST(FilterLines, EveryKindsLineReadsAsAPersonReadsIt)
{
    using EMeaning = CFilterLineReading::EMeaning;
    for (const GoldenCase& c : GoldenCases())
    {
        SCOPED_TRACE(c.line);
        const std::vector<std::string> fields = GoldenFields(c.line);
        const std::string golden = Joined(fields, 0, fields.size());
        const std::string rest = Joined(fields, 1, fields.size());
        for (const std::string& line :
             {golden, Lowered(fields[0]) + ", " + rest, "  " + golden + " ", "\t" + golden,
              "\xEF\xBB\xBF" + golden, fields[0] + " , " + rest})
        {
            EXPECT_EQ(ReadBack(c, line), c.line) << line;
        }
        for (const char* mark : {";", "; ", "#", "# ", "//", "'", "REM ", "rem\t", "  ;"})
        {
            EXPECT_EQ(ReadFilterLine(mark + golden).meaning, EMeaning::kNote) << mark;
        }
        const struct
        {
            const char* separator;
            const char* name;
        } slips[] = {{" ", "blanks"},      {"  ", "blanks"}, {"\t", "tabs"},  {";", "semicolons"},
                     {"; ", "semicolons"}, {":", "colons"},  {": ", "colons"}};
        for (const auto& slip : slips)
            for (const std::string& label : {fields[0], Lowered(fields[0])})
            {
                const CFilterLineReading reading = ReadFilterLine(label + slip.separator + rest);
                EXPECT_EQ(reading.meaning, EMeaning::kFieldsNotTaken) << label << slip.separator;
                EXPECT_EQ(reading.label, fields[0]);
                EXPECT_EQ(reading.reason, std::string(slip.name) +
                                              " separate its fields where a filter line has "
                                              "commas.");
            }
        // The filter's own fields, then what a missing field reads as.
        auto whole = c.make();
        whole->Parse(golden, kFs);
        const std::size_t nReals = whole->GetParameterValues().size();
        EXPECT_EQ(IncomingLineNotice(*whole), "");
        for (std::size_t k = 1; k < fields.size(); ++k)
        {
            std::vector<std::string> expected(fields.begin(), fields.begin() + std::ptrdiff_t(k));
            for (std::size_t f = k; f < fields.size(); ++f)
                expected.push_back(f <= nReals ? "0.000000" : f + 1 < fields.size() ? "No" : "0");
            const std::string first = Joined(fields, 0, k);
            EXPECT_EQ(ReadBack(c, first), Joined(expected, 0, expected.size()) + "\n") << first;
            auto cut = c.make();
            cut->Parse(ReadFilterLine(first).line, kFs);
            EXPECT_NE(IncomingLineNotice(*cut), "") << first;
            const std::string second = Joined(fields, k, fields.size());
            EXPECT_EQ(ReadFilterLine(second).meaning, EMeaning::kValuesWithoutLabel) << second;
        }
    }
}

namespace
{
// The fields, each between the marks, joined as the writer joins them.
std::string Quoted(const std::vector<std::string>& fields, const std::string& open,
                   const std::string& close)
{
    std::vector<std::string> quoted;
    for (const std::string& field : fields)
        quoted.push_back(open + field + close);
    return Joined(quoted, 0, quoted.size());
}

// The fields as a row of a table: "| a | b |", or without its borders.
std::string TableRow(const std::vector<std::string>& fields, bool bBorders)
{
    std::string row = bBorders ? "| " : "";
    for (std::size_t f = 0; f < fields.size(); ++f)
        row += (f > 0 ? " | " : "") + fields[f];
    return row + (bBorders ? " |" : "");
}

// What the reading of the line says of how it was read, with what the filter of a golden
// case's class parsing it says (IncomingLineNotice); "no filter" for a line that gives none.
std::string NoticeOfLine(const GoldenCase& c, const std::string& line)
{
    const CFilterLineReading reading = ReadFilterLine(line);
    if (reading.meaning != CFilterLineReading::EMeaning::kFilter)
        return "no filter";
    auto filter = c.make();
    filter->Parse(reading.line, kFs);
    return IncomingLineNotice(reading, *filter);
}
} // namespace

// Every kind's line as a person copies it from elsewhere: in quotes, straight or curly, as a
// spreadsheet exports it (its words in quotes) or every field; as a row of a table; after the
// "!#" of device data, once or twice; after a comma typed before its label; with a note
// after its output order. Each reads back as the line written, and the reading names what it
// read past or what is not read. A label that holds its prefix after letters, or a name after
// it, is the label as written. A comma inside a quoted field or a table's cell, a label whose
// number ran into its first value or was lost, are named, never read; the rest of a line cut
// just before a comma is values without a label; an output order of 0 is named.
TEST(FilterLines, EveryKindsLineCopiedFromElsewhereReadsAsAPersonReadsIt)
{
    using EMeaning = CFilterLineReading::EMeaning;
    const std::string kQuotes = "was read without the quotes around its fields";
    const std::string kMarks = "was read without the \"!#\" before its label";
    for (const GoldenCase& c : GoldenCases())
    {
        SCOPED_TRACE(c.line);
        const std::vector<std::string> fields = GoldenFields(c.line);
        const std::string golden = Joined(fields, 0, fields.size());
        const std::string rest = Joined(fields, 1, fields.size());
        const std::string& label = fields[0];
        const std::size_t nFields = fields.size();
        auto whole = c.make();
        whole->Parse(golden, kFs);
        // The words quoted, the numbers not, as a spreadsheet exports them.
        std::vector<std::string> words = fields;
        for (std::size_t f = 0; f < nFields; ++f)
            if (f == 0 || (f + 1 < nFields && (fields[f] == "Yes" || fields[f] == "No")))
                words[f] = "\"" + fields[f] + "\"";
        const struct
        {
            std::string line;
            std::string notice;
        } read[] = {
            {Quoted(fields, "\"", "\""), kQuotes},
            {Joined(words, 0, nFields), kQuotes},
            {Quoted(fields, "\xE2\x80\x9C", "\xE2\x80\x9D"), kQuotes},
            {Quoted(fields, "\xE2\x80\x9E", "\xE2\x80\x9C"), kQuotes},
            {Quoted(fields, "\xE2\x80\x98", "\xE2\x80\x99"), kQuotes},
            {Quoted(fields, " \" ", " \" "), kQuotes},
            {TableRow(fields, true), "was read without the \"|\" around its cells"},
            {"  " + TableRow(fields, true) + "  ", "was read without the \"|\" around its cells"},
            {TableRow(fields, false), "was read without the \"|\" around its cells"},
            {"!# " + golden, kMarks},
            {"!#" + golden, kMarks},
            {" !# !# " + golden, kMarks},
            {"!# " + Quoted(fields, "\"", "\""),
             "was read without the \"!#\" before its label and the quotes around its fields"},
            {"," + golden, "was read without the comma before its label"},
            {" , ," + golden, "was read without the commas before its label"},
            {golden + " ! woofer",
             "holds the note \"! woofer\" after its output order, which is not read"},
            {golden + "; woofer, left",
             "holds the note \"; woofer, left\" after its output order, which is not read"},
            {golden + " # woofer",
             "holds the note \"# woofer\" after its output order, which is not read"},
            {golden + " woofer",
             "holds the note \"woofer\" after its output order, which is not read"},
            {golden + ", woofer",
             "holds the note \"woofer\" after its output order, which is not read"},
        };
        for (const auto& r : read)
        {
            EXPECT_EQ(ReadBack(c, r.line), c.line) << r.line;
            EXPECT_EQ(NoticeOfLine(c, r.line), r.notice) << r.line;
        }
        // A label as the grids keep it and the program writes it: read as written.
        for (const std::string& kept : {"X" + label, label + " woofer", label + " (left woofer)"})
        {
            const std::string line = kept + ", " + rest;
            EXPECT_EQ(ReadBack(c, line), line + "\n");
            EXPECT_EQ(NoticeOfLine(c, line), "") << line;
            EXPECT_EQ(FindFilterLineKind(line), FindLabelKind(label)) << line;
        }
        // Named, never read: a comma inside a field in quotes or a table's cell (a decimal
        // comma or a thousands separator), a number after a name after the label.
        std::vector<std::string> comma = fields;
        comma[1].replace(comma[1].find('.'), 1, ",");
        for (const std::string& line :
             {Quoted(comma, "\"", "\""), TableRow(comma, true), label + " woofer 2, " + rest})
        {
            const CFilterLineReading reading = ReadFilterLine(line);
            EXPECT_EQ(reading.meaning, EMeaning::kFieldsNotTaken) << line;
            EXPECT_EQ(reading.label, label) << line;
        }
        EXPECT_EQ(ReadFilterLine(Quoted(comma, "\"", "\"")).reason,
                  "its field \"" + comma[1] +
                      "\" in quotes holds a comma, where a filter line has one between two "
                      "fields: write each number with a decimal point and without thousands "
                      "separators.");
        // A label whose number a value ran into, or whose number was lost.
        const std::string stem = label.substr(0, label.find('-'));
        for (const std::string& line : {label + fields[1] + ", " + Joined(fields, 2, nFields),
                                        stem + " " + rest, Lowered(stem) + " " + rest})
        {
            const CFilterLineReading reading = ReadFilterLine(line);
            EXPECT_EQ(reading.meaning, EMeaning::kLabelNotTaken) << line;
            EXPECT_TRUE(reading.bWholeLine) << line;
        }
        EXPECT_NE(ReadFilterLine(label + fields[1] + ", " + Joined(fields, 2, nFields))
                      .reason.find(" is not one the program takes and a value runs into its "
                                   "number, the comma between them lost: "),
                  std::string::npos);
        // Cut just before a comma, the rest is values without a label; where a number and a
        // later Yes or No stand in it, a filter's fields without one, which refuse the file.
        for (std::size_t k = 1; k < nFields; ++k)
        {
            const std::string second = ", " + Joined(fields, k, nFields);
            const bool bFields = k <= whole->GetParameterValues().size() && k + 2 < nFields;
            EXPECT_EQ(ReadFilterLine(second).meaning,
                      bFields ? EMeaning::kLabelNotTaken : EMeaning::kValuesWithoutLabel)
                << second;
        }
        // An order of 0 is none.
        const std::string zero = Joined(fields, 0, nFields - 1) + ", 0";
        EXPECT_EQ(NoticeOfLine(c, zero),
                  "has the output order 0, which is none: the filter grids give it the next one");
        // What is no part of a filter line keeps its reading: behind a comment mark, a note.
        for (const std::string& line : {"; " + Quoted(fields, "\"", "\""), "!!# " + golden,
                                        "| ; " + TableRow(fields, false) + " |", "; ," + golden})
            EXPECT_EQ(ReadFilterLine(line).meaning, EMeaning::kNote) << line;
    }
}

// The lines of the issue's kind, each as it reads: a line copied from elsewhere is read as a
// person reads it and named; one whose fields cannot be told apart as written is named with
// why; a number after the output order is part of it, never a note.
TEST(FilterLines, LinesOfOtherFormsReadAsAPersonReadsThem)
{
    using EMeaning = CFilterLineReading::EMeaning;
    const struct
    {
        const char* line;
        EMeaning meaning;
        const char* label;
        const char* read; // kFilter: the line as read
    } cases[] = {
        {"\"EQ-1\", -3.0, 200, 1000, \"No\", \"Yes\", 1", EMeaning::kFilter, "EQ-1",
         "EQ-1, -3.0, 200, 1000,No,Yes, 1"},
        {"| EQ-1 | -3.0 |  | 1000 | No | Yes | 1 |", EMeaning::kFilter, "EQ-1",
         "EQ-1, -3.0, , 1000, No, Yes, 1"},
        {"!# !# NT-2, 50.0, 1000.0, Yes, 7", EMeaning::kFilter, "NT-2",
         "NT-2, 50.0, 1000.0, Yes, 7"},
        {"EQ-1, -3.0, 200, 1000, No, Yes, 1 ! woofer", EMeaning::kFilter, "EQ-1",
         "EQ-1, -3.0, 200, 1000, No, Yes, 1, ! woofer"},
        // A mark right after the order before a number may be a slip in the order: no note.
        {"EQ-1, -3.0, 200, 1000, No, Yes, 1;2", EMeaning::kFilter, "EQ-1",
         "EQ-1, -3.0, 200, 1000, No, Yes, 1;2"},
        {"EQ-1, -3.0, 200, 1000, No, Yes, 1 2", EMeaning::kFilter, "EQ-1",
         "EQ-1, -3.0, 200, 1000, No, Yes, 1 2"},
        {"EQ-1, -3.0, 200, 1000, No, Yes, 1 e5", EMeaning::kFilter, "EQ-1",
         "EQ-1, -3.0, 200, 1000, No, Yes, 1 e5"},
        {"EQ-1, -3.0, 200, 1000, No, Yes, 1 yes", EMeaning::kFilter, "EQ-1",
         "EQ-1, -3.0, 200, 1000, No, Yes, 1 yes"},
        {"EQ-1, -3.0, 200, 1000, No, Yes, 1 ; 2nd woofer", EMeaning::kFilter, "EQ-1",
         "EQ-1, -3.0, 200, 1000, No, Yes, 1, ; 2nd woofer"},
        // The whole line in one pair of quotes, straight or curly.
        {"\"EQ-1, -3.0, 200, 1000, No, Yes, 1\"", EMeaning::kFilter, "EQ-1",
         "EQ-1, -3.0, 200, 1000, No, Yes, 1"},
        {"  \u201cHPB-2, 40.0, Yes, 3\u201d ", EMeaning::kFilter, "HPB-2", "HPB-2, 40.0, Yes, 3"},
        // A quote that closes no field is no field in quotes.
        {"\"EQ-1, -3.0, 200, 1000, No, Yes, 1", EMeaning::kLabelNotTaken, "", ""},
        {"HPB 40.000000, Yes, 2", EMeaning::kLabelNotTaken, "", ""},
        {"LPB-15000.000000, Yes, 2", EMeaning::kLabelNotTaken, "", ""},
        {", Yes, 1", EMeaning::kValuesWithoutLabel, "", ""},
        {", 40.0, Yes, 2", EMeaning::kLabelNotTaken, "", ""},
        // Notes stay notes: words after a stem, a stem and too few values, a word holding a
        // prefix after letters without a filter's fields, a table's heading and rule.
        {"EQ 3 dB yes", EMeaning::kNote, "", ""},
        {"NT 2019 yes", EMeaning::kNote, "", ""},
        {"FREQ-1, 100, 200", EMeaning::kNote, "", ""},
        {"| Filter | Gain in DB | Bandwidth |", EMeaning::kNote, "", ""},
        {"|---|---|---|", EMeaning::kNote, "", ""},
        {"woofer | tweeter", EMeaning::kNote, "", ""},
    };
    for (const auto& c : cases)
    {
        const CFilterLineReading reading = ReadFilterLine(c.line);
        EXPECT_EQ(reading.meaning, c.meaning) << c.line;
        if (c.meaning == EMeaning::kFilter)
        {
            EXPECT_EQ(reading.label, c.label) << c.line;
            EXPECT_EQ(reading.line, c.read) << c.line;
        }
    }
}

TEST(FilterLines, ShortLinesReadZerosNeverTheLabel)
{
    // A line ending after the cut frequency: inactive, order 0, ripple 0.
    CDigCheby_1LP cheby;
    EXPECT_TRUE(cheby.Parse("C1LP-2, 5000.0", kFs));
    EXPECT_DOUBLE_EQ(cheby.GetCutFrequency(), 5000);
    EXPECT_DOUBLE_EQ(cheby.GetPassbandRipple(), 0);
    EXPECT_FALSE(cheby.m_ActiveMode.IsOn());
    EXPECT_EQ(cheby.GetOutputOrder(), 0);

    // A label holding "YES" and a number must not leak into missing fields.
    CDigEQFilter eq;
    eq.Parse("EQ-5YES", kFs);
    EXPECT_EQ(eq.GetLabel(), "EQ-5YES");
    EXPECT_DOUBLE_EQ(eq.GetGain(), 0);
    EXPECT_FALSE(eq.m_ModifiableMode.IsOn());
    EXPECT_FALSE(eq.m_ActiveMode.IsOn());
    EXPECT_EQ(eq.GetOutputOrder(), 0);
    EXPECT_TRUE(eq.IsInitialized());

    CDigHighPass_B empty;
    empty.Parse("", kFs);
    EXPECT_EQ(empty.GetLabel(), "");
    EXPECT_DOUBLE_EQ(empty.GetCutFrequency(), 0);
    EXPECT_FALSE(empty.m_ActiveMode.IsOn());
}

TEST(FilterLines, ParseTakesWhatTheFieldsHold)
{
    CDigLowPass_LR filter;
    // Extra fields are ignored; a label without the prefix is kept; order 0 and below
    // are stored as read; a field without a number reads as none, and is the line's fault.
    filter.Parse("  Woofer, abc, Yes, -3, 17, extra", kFs);
    EXPECT_EQ(filter.GetLabel(), "  Woofer");
    EXPECT_TRUE(std::isnan(filter.GetCutFrequency()));
    EXPECT_EQ(filter.GetFieldFault().text, "abc");
    EXPECT_TRUE(filter.m_ActiveMode.IsOn());
    EXPECT_EQ(filter.GetOutputOrder(), -3);
    EXPECT_FALSE(filter.HasWholeOutputOrder());
    filter.Parse("LPLR-1,1e3,Yes,0", kFs);
    EXPECT_DOUBLE_EQ(filter.GetCutFrequency(), 1000);
    EXPECT_EQ(filter.GetOutputOrder(), 0);
    filter.Parse("LPLR-1, 1, Yes, 99999999999", kFs);
    EXPECT_EQ(filter.GetOutputOrder(), 2147483647);
}

TEST(FilterLines, GenericParseRefusesALabelWithoutAGenericPrefix)
{
    CDigGenericFilter filter;
    EXPECT_FALSE(filter.Parse("EQ-3, 1, 2, Yes, 4", kFs));
    EXPECT_EQ(filter.GetLabel(), "EQ-3");
    EXPECT_FALSE(filter.IsInitialized());
    EXPECT_EQ(filter.GetPrefix(), "?");
    // A generic filter of an unknown kind writes no parameter.
    std::string line;
    filter.FormatLine(line);
    EXPECT_EQ(line, "EQ-3, Yes, 0\n");
}

TEST(FilterLines, NewFilterStartsNamedErrorWithItsPrefix)
{
    CDigEQFilter eq;
    EXPECT_EQ(eq.GetLabel(), "Error");
    EXPECT_EQ(eq.GetPrefix(), "EQ-");
    EXPECT_TRUE(eq.m_ActiveMode.IsOn());
    EXPECT_FALSE(eq.m_ModifiableMode.IsOn());
    EXPECT_EQ(eq.GetLabelNumber(), 0);
    EXPECT_FALSE(eq.IsInitialized());
    EXPECT_TRUE(eq.GetA()->IsEmpty());
    EXPECT_TRUE(eq.GetB()->IsEmpty());
}

TEST(FilterLines, LabelAndOrderSetters)
{
    CDigHighPass_LR filter;
    EXPECT_TRUE(filter.SetLabel("HPLR-3"));
    EXPECT_FALSE(filter.SetLabel("HPB-3"));
    EXPECT_EQ(filter.GetLabel(), "HPLR-3");
    EXPECT_FALSE(filter.SetLabelNumber(0));
    EXPECT_TRUE(filter.SetLabelNumber(9));
    EXPECT_EQ(filter.GetLabel(), "HPLR-9");
    EXPECT_EQ(filter.GetLabelNumber(), 9);
    EXPECT_TRUE(filter.SetOutputOrder(4));
    EXPECT_FALSE(filter.SetOutputOrder(0));
    EXPECT_EQ(filter.GetOutputOrder(), 4);
    EXPECT_TRUE(filter.MatchesPrefix(" hplr-1; 3", ';'));
    EXPECT_FALSE(filter.MatchesPrefix("x HPLR-1; 3", ';'));
    EXPECT_FALSE(filter.MatchesPrefix("x, HPLR-1", ','));
}

TEST(FilterLines, GenericFilterTakesOnlyLabelsOfItsKind)
{
    CDigGenericFilter plateau;
    CDigGenericFilterParams params;
    params.m_nKind = kKindLOPT;
    params.m_nParamCount = 3;
    plateau.SetParameters(params);
    EXPECT_EQ(plateau.GetPrefix(), "LOPT-");
    EXPECT_FALSE(plateau.SetLabel("EQ-4"));
    EXPECT_TRUE(plateau.SetLabel("LOPT-4"));
}

TEST(FilterLines, RecordCopiesDoNotShareChangesAfterParse)
{
    CDigBassShelfParams params;
    SetScalar(params.m_Gain, -6);
    SetScalar(params.m_CutFrequency, 80);
    CDigBassShelf filter;
    filter.SetParameters(params);
    filter.Parse("BS-1, 3, 90, Yes, 1", kFs);
    EXPECT_DOUBLE_EQ(ScalarValue(params.m_Gain), -6);
    EXPECT_DOUBLE_EQ(filter.GetGain(), 3);
}

TEST(FilterLines, WriteEndsTheLineWithCarriageReturnAndReadTakesEither)
{
    CDigTrebleShelf filter;
    filter.Parse("TS-1, 6.000000, 8000.000000, Yes, 1", kFs);
    std::ostringstream out;
    EXPECT_TRUE(filter.Write(&out));
    EXPECT_EQ(out.str(), "TS-1, 6.000000, 8000.000000, Yes, 1\r\n");

    std::istringstream in("TS-2, 1, 2, No, 3\r\nTS-3, 4, 5, Yes, 6\n");
    CDigTrebleShelf a;
    CDigTrebleShelf b;
    CDigTrebleShelf c;
    EXPECT_TRUE(a.Read(&in, kFs));
    EXPECT_TRUE(b.Read(&in, kFs));
    EXPECT_TRUE(c.Read(&in, kFs)); // at the end: an empty line
    EXPECT_EQ(a.GetLineBuffer(), "TS-2, 1, 2, No, 3");
    EXPECT_EQ(b.GetLabel(), "TS-3");
    EXPECT_EQ(b.GetOutputOrder(), 6);
    EXPECT_EQ(c.GetLabel(), "");
    EXPECT_FALSE(c.m_ActiveMode.IsOn());
    EXPECT_FALSE(a.Write(nullptr));
    EXPECT_FALSE(a.Read(nullptr, kFs));
}

TEST(FilterLines, FormatScalarUsesSixDecimals)
{
    EXPECT_EQ(FormatScalar(mwMatrix(48000.0)), "48000.000000");
    EXPECT_EQ(FormatScalar(mwMatrix(-0.0000004)), "-0.000000");
    EXPECT_EQ(FormatScalar(mwMatrix()), "0.000000");
}

TEST(FilterLines, CalculateBeforeParametersIsAFailedCheck)
{
    AssertionCapture capture;
    CDigLowPass_B filter;
    EXPECT_FALSE(filter.Calculate());
    ASSERT_EQ(capture.reports().size(), 1u);
    EXPECT_EQ(capture.reports()[0].expression, "m_InitializedMode.IsOn()");
    EXPECT_EQ(capture.reports()[0].file, "DigLowPass_B");
    EXPECT_TRUE(filter.GetA()->IsEmpty());
}

TEST(FilterLines, GenericFilterOfAnUnknownKindCalculatesNothing)
{
    CDigGenericFilter filter;
    CDigGenericFilterParams params; // kind not set
    filter.SetParameters(params);
    EXPECT_TRUE(filter.Calculate());
    EXPECT_TRUE(filter.GetA()->IsEmpty());
    EXPECT_TRUE(filter.GetB()->IsEmpty());
    EXPECT_EQ(filter.GetPrefix(), "?");
}
