// Files the program wrote, edited by hand as people edit them (indent, letter case,
// separators, units, decimal commas, thousands separators, notes, blank lines), opened
// through the document's own commands: File > Open Raw Response File and File > Open Master
// Point File. Each is read as the person meant it, or refused naming its line and what is
// wrong; nothing is read as other numbers without a word.
#include "document/MasterPointEditing.h"
#include "document/MasterPointGrid.h"
#include "document/RawResponseFile.h"
#include "graph/Mode.h"
#include "tests/document/DocumentFixture.h"
#include "tests/document/MasterPointTyping.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>

namespace
{
using Points = std::vector<std::pair<double, double>>;

// The text with its line nLine (1-based, lines ended by CR LF) replaced by replacement,
// which may hold several lines; a line beyond the last is added.
std::string ReplaceLine(const std::string& text, int nLine, const std::string& replacement)
{
    std::vector<std::string> lines;
    std::size_t first = 0;
    for (std::size_t end; (end = text.find("\r\n", first)) != std::string::npos; first = end + 2)
        lines.push_back(text.substr(first, end - first));
    if (std::size_t(nLine) > lines.size())
        lines.push_back(replacement);
    else
        lines[std::size_t(nLine - 1)] = replacement;
    std::string edited;
    for (const std::string& line : lines)
        edited += line + "\r\n";
    return edited;
}

// A person's edit of a file the program wrote, and what the program does with it: opened
// (nRefusedLine 0) with the points the person meant, and with a message that holds said (no
// message where said is empty); or refused with a File Read Error naming nRefusedLine and a
// reason that holds said.
struct CHandEdit
{
    const char* name;
    std::function<std::string(const std::string&)> edit;
    int nRefusedLine;
    std::string said;
};

std::function<std::string(const std::string&)> Line(int nLine, std::string replacement)
{
    return [nLine, replacement](const std::string& text)
    { return ReplaceLine(text, nLine, replacement); };
}

// Every line of the file after its first nSkipped, with suffix appended.
std::function<std::string(const std::string&)> EveryRow(int nSkipped, std::string suffix)
{
    return [nSkipped, suffix](const std::string& text)
    {
        std::string edited;
        int nLine = 0;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
        {
            line.pop_back(); // the CR
            edited += line + (++nLine > nSkipped ? suffix : "") + "\r\n";
        }
        return edited;
    };
}

// Every row after the first nSkipped lines written with decimal commas among commas alone,
// as a program set to a language that writes decimal commas exports them: "100,0000,85,00000".
std::function<std::string(const std::string&)> DecimalCommasInEveryRow(int nSkipped)
{
    return [nSkipped](const std::string& text)
    {
        std::string edited;
        int nLine = 0;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
        {
            line.pop_back(); // the CR
            if (++nLine > nSkipped)
            {
                std::erase(line, ' ');
                std::replace(line.begin(), line.end(), '.', ',');
            }
            edited += line + "\r\n";
        }
        return edited;
    };
}

std::string Name(const ::testing::TestParamInfo<CHandEdit>& info)
{
    return info.param.name;
}

// What the program said of the file opened, as the case wants it: one File Read Error at its
// line, holding what the case says, or the one message the case says, or nothing.
void ExpectSaid(const CHandEdit& c, const CHeadlessAppServices& app,
                const CRecordingMessageBox& messages)
{
    std::string said;
    for (const auto& error : app.fileReadErrors)
        said += "[line " + std::to_string(error.nLine) + "] " + error.error + "\n";
    for (const std::string& text : messages.texts)
        said += text + "\n";
    if (!c.nRefusedLine)
    {
        EXPECT_EQ(said, c.said.empty() ? std::string() : c.said + "\n");
        return;
    }
    ASSERT_EQ(app.fileReadErrors.size(), 1u) << said;
    EXPECT_EQ(app.fileReadErrors[0].nLine, c.nRefusedLine) << said;
    EXPECT_NE(app.fileReadErrors[0].error.find(c.said), std::string::npos) << said;
    EXPECT_TRUE(messages.texts.empty()) << said;
}

// A measurement as the program writes it: the title, the column header, and the row of
// 143.9371 Hz, 86 dB, -20 degrees on line 4, 1000 Hz on line 6.
const std::vector<double> kHz = {100.0, 143.9371, 200.0, 1000.0, 10000.0};
const std::vector<double> kDb = {85.0, 86.0, 87.0, 84.0, 80.0};
const std::vector<double> kDegrees = {-10.0, -20.0, -30.0, 40.0, 50.0};

std::string WrittenMeasurement()
{
    CRawResponseFile file(nullptr);
    std::string path = "unused.raw";
    EXPECT_TRUE(file.OpenForWrite(path));
    std::vector<double> f = kHz, m = kDb, p = kDegrees;
    EXPECT_TRUE(file.Write(mwMatrix(5, 1, f.data(), nullptr, 1),
                           mwMatrix(5, 1, m.data(), nullptr, 1),
                           mwMatrix(5, 1, p.data(), nullptr, 1)));
    return file.GetText();
}

class MeasurementEdits : public DocumentTestOf<CHeadlessAppServices>,
                         public ::testing::WithParamInterface<CHandEdit>
{
};

const std::string kRow4Wide =
    "Line 4 holds more numbers than the rows around it: its numbers after the third were not "
    "read, and Save Raw Response File does not write them back.";
const std::string kFourIn3 = "holds 4 numbers where the lines around it hold 3: its numbers are "
                             "separated by commas alone, so a number written with a decimal "
                             "comma or a thousands separator is read there as two.";

const CHandEdit kMeasurementEdits[] = {
    {"AsWritten", [](const std::string& text) { return text; }, 0, ""},
    {"Indented", Line(4, "\t    143.9371,  86.00000, -20.00000"), 0, ""},
    {"Tabs", Line(4, "143.9371\t86.00000\t-20.00000"), 0, ""},
    {"BlanksOnly", Line(4, "143.9371 86 -20"), 0, ""},
    {"CommasAlone", Line(4, "143.9371,86,-20"), 0, ""},
    {"ExponentsSignsAndCase", Line(4, "+1.439371E2, 8.6e1, -2E+1"), 0, ""},
    {"BlankLinesBetweenAndAfter", Line(4, "\r\n  143.9371,  86.00000, -20.00000\r\n\t"), 0, ""},
    {"LineFeedsOnly",
     [](const std::string& text)
     {
         std::string lf;
         for (char c : text)
             if (c != '\r')
                 lf += c;
         return lf;
     },
     0, ""},
    {"OwnTitle", Line(1, "; woofer, measured 2019"), 0, ""},
    // A further column in every row is named once as a column.
    {"CoherenceInEveryRow", EveryRow(2, ", 0.97"), 0,
     "The file was opened with the columns frequency, magnitude and phase, as its first row "
     "gives them.  Its rows hold more numbers: column 4 is not read, and Save Raw Response "
     "File does not write it back."},
    // A number added to one row is named by its row's line.
    {"FourthNumberInOneRow", Line(4, "  143.9371,  86.00000, -20.00000, 0.97"), 0, kRow4Wide},
    {"FourthNumberInOneRowCommasAlone", Line(4, "143.9371,86.00000,-20.00000,0.97"), 0, kRow4Wide},
    // A decimal comma or thousands separator among commas makes two numbers of one.
    {"DecimalCommaInTheMagnitude", Line(4, "143.9371,86,5,-20.00000"), 4,
     "This line, \"143.9371,86,5,-20.00000\", " + kFourIn3},
    {"DecimalCommaInThePhase", Line(4, "143.9371,86.00000,-20,5"), 4,
     "This line, \"143.9371,86.00000,-20,5\", " + kFourIn3},
    {"ThousandsSeparatorAmongCommas", Line(6, "1,000,84,40"), 6,
     "This line, \"1,000,84,40\", " + kFourIn3},
    // Under the column header that names three columns, rows of more numbers than it names
    // are read as meant where they read so in one way alone, every number written alike.
    {"DecimalCommasInEveryRow", DecimalCommasInEveryRow(2), 0,
     "Lines 3, 4, 5, 6 and 7 hold numbers written with decimal commas or thousands separators "
     "among the commas that separate them: they were read as the 3 columns the column header "
     "on line 2 names, line 3 as 100.0000, 85.00000 and -10.00000."},
    {"ThousandsSeparatorBeforeAPointAmongCommas", Line(6, "1,000.0000,84.00000,40.00000"), 0,
     "Line 6 holds numbers written with decimal commas or thousands separators among the "
     "commas that separate them: it was read as the 3 columns the column header on line 2 "
     "names, line 6 as 1000.0000, 84.00000 and 40.00000."},
    {"DecimalCommasInEveryRowButOneNumber",
     [](const std::string& text)
     { return ReplaceLine(DecimalCommasInEveryRow(2)(text), 4, "143,9371,86,-20,00000"); },
     4, "This line, \"143,9371,86,-20,00000\", holds 5 numbers where the lines around it hold 3"},
    // The first row decides the columns: one number too many there is named there.
    {"DecimalCommaInTheFirstRow", Line(3, "100,85,5,-10"), 3, "This line, \"100,85,5,-10\", "},
    // Where blanks separate the numbers, a comma between digits is no separator.
    {"DecimalCommaAmongBlanks", Line(4, "143.9371, 86,5, -20.00000"), 4,
     "The number \"86,5\" holds a decimal comma"},
    {"ThousandsSeparatorAmongBlanks", Line(6, "1,000.0000, 84.0, 40.0"), 6,
     "The number \"1,000.0000\" holds a comma between two digits: where blanks or tabs "
     "separate the numbers, numbers are read with a decimal point and without thousands "
     "separators.  Write it as 1000.0000."},
    {"DecimalOrThousands", Line(6, "1,000 84 40"), 6,
     "Write it as 1.000 where its comma is a decimal comma, or 1000 where it separates "
     "thousands."},
    {"Units", Line(4, "143.9371 Hz, 86 dB, -20 deg"), 4,
     "A response row must hold a frequency, a magnitude and a phase as numbers."},
    {"NoteBetweenRows", Line(4, "; re-measured\r\n143.9371, 86, -20"), 4,
     "A response row must hold"},
    {"Semicolons", Line(4, "143.9371;86;-20"), 4, "separated by \";\""},
};

TEST_P(MeasurementEdits, AreReadAsMeantOrNamedByTheirLine)
{
    const CHandEdit& c = GetParam();
    const std::string path = folder.Path("edited.raw");
    WriteFileBytes(path, c.edit(WrittenMeasurement()));
    const int nPointsBefore = doc->m_nRawPoints;
    dialogs.answers.push_back(path);
    const bool bOpened = doc->OpenRawResponseWithDialog();
    ExpectSaid(c, app, messages);
    EXPECT_EQ(bOpened, c.nRefusedLine == 0);
    if (!bOpened)
        EXPECT_EQ(doc->m_nRawPoints, nPointsBefore);
    else
    {
        EXPECT_EQ(Values(doc->m_RawFrequencies), kHz);
        EXPECT_EQ(Values(doc->m_RawMagnitudeDb), kDb);
        const std::vector<double> phases = Values(doc->m_RawPhase);
        ASSERT_EQ(phases.size(), kDegrees.size());
        for (std::size_t i = 0; i < phases.size(); ++i)
            EXPECT_NEAR(phases[i], kDegrees[i], 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Person, MeasurementEdits, ::testing::ValuesIn(kMeasurementEdits), Name);

// A master point file as the program writes it: the desired response 100 Hz 80 dB, 1000 Hz
// 86 dB (line 3) and 10000 Hz 83 dB, the tolerances 3 dB above and below.
const Points kDesired = {{100, 80}, {1000, 86}, {10000, 83}};

class MasterPointEdits : public DocumentTestOf<CHeadlessAppServices>,
                         public ::testing::WithParamInterface<CHandEdit>
{
protected:
    std::string WrittenPoints()
    {
        EXPECT_TRUE(app.OpenMasterPointEditor(false));
        TypeMasterPoints(app.desiredGrid, kDesired);
        FillOffsetGrid(app.desiredGrid, app.upperGrid, 3.0);
        FillOffsetGrid(app.desiredGrid, app.lowerGrid, -3.0);
        doc->m_MasterPointFile.MarkNewContent();
        const std::string path = folder.Path("written.mpt");
        dialogs.answers.push_back(path);
        EXPECT_TRUE(doc->OnFileSaveAsMasterPointFile());
        ClearAllGrids({app.desiredGrid, app.upperGrid, app.lowerGrid});
        return ReadFileBytes(path);
    }
    static Points RowsOf(const CMasterPtGridRows& grid)
    {
        Points points;
        for (int r = 1; r <= grid.GetDataRows(); ++r)
            points.emplace_back(grid.GetFrequency(r), grid.GetAmplitude(r));
        return points;
    }
};

const std::string kLine3Further = "The numbers after the first two on line 3 were not read: a "
                                  "point line holds a frequency and an amplitude, and a save "
                                  "does not write further numbers back.";
const std::string kThreeIn2 = "holds 3 numbers where the lines around it hold 2: its numbers are "
                              "separated by commas alone, so a number written with a decimal "
                              "comma or a thousands separator is read there as two.";

const CHandEdit kMasterPointEdits[] = {
    {"AsWritten", [](const std::string& text) { return text; }, 0, ""},
    {"Indented", Line(3, "    1000.000000, 86.000000"), 0, ""},
    {"Tab", Line(3, "1000.000000\t86.000000"), 0, ""},
    {"BlanksOnly", Line(3, "1000 86"), 0, ""},
    {"CommasAlone", Line(3, "1000,86"), 0, ""},
    {"ExponentsAndCase", Line(3, "1E3, +8.6e1"), 0, ""},
    {"SectionNameInCapitals", Line(1, "DESIRED RESPONSE"), 0, ""},
    {"SectionNameIndented", Line(1, "\t desired response  "), 0, ""},
    {"BlankLinesBetweenAndAfter", Line(3, "\r\n1000.000000, 86.000000\r\n  \r\n"), 0, ""},
    {"NoteBeforeTheFirstSection", Line(1, "; woofer, measured 2019\r\nDesired Response"), 0,
     "The master point file was opened.  Lines that hold no point gave no row: line 1.  A "
     "point line begins with its frequency, such as 1000.000000, -3.000000; any other text is "
     "read as a note."},
    // A third number is named as the file opens, not only by a later save.
    {"ThirdNumber", Line(3, "1000.000000, 86.000000, 3"), 0,
     "The master point file was opened.  " + kLine3Further},
    {"ThirdNumberCommasAlone", Line(3, "1000.000000,86.000000,3"), 0,
     "The master point file was opened.  " + kLine3Further},
    // A decimal comma or thousands separator among commas makes two numbers of one.
    {"ThousandsSeparatorAmongCommas", Line(3, "1,000,86"), 3,
     "This line, \"1,000,86\", " + kThreeIn2},
    {"DecimalCommaAmongCommas", Line(3, "1000,86,5"), 3, "This line, \"1000,86,5\", " + kThreeIn2},
    // Where a blank separates the numbers, a comma between digits is no separator.
    {"DecimalCommaAmongBlanks", Line(3, "1000, 86,5"), 3,
     "The number \"86,5\" holds a decimal comma"},
    {"ThousandsSeparatorAmongBlanks", Line(3, "1,000.000000, 86.000000"), 3,
     "The number \"1,000.000000\" holds a comma between two digits: where blanks or tabs "
     "separate the numbers, numbers are read with a decimal point and without thousands "
     "separators.  Write it as 1000.000000."},
    {"Units", Line(3, "1000 Hz, 86 dB"), 3, "This line is no master point"},
    {"Semicolon", Line(3, "1000, 86;5"), 3, "separated by \";\""},
};

TEST_P(MasterPointEdits, AreReadAsMeantOrNamedByTheirLine)
{
    const CHandEdit& c = GetParam();
    const std::string path = folder.Path("edited.mpt");
    WriteFileBytes(path, c.edit(WrittenPoints()));
    TypeMasterPoints(app.desiredGrid, {{20, 1}});
    messages.texts.clear();
    dialogs.answers.push_back(path);
    doc->OnFileOpenMasterPointFile();
    ExpectSaid(c, app, messages);
    if (c.nRefusedLine)
        // The grids keep what the user had: no wrong point reaches a save.
        EXPECT_EQ(RowsOf(app.desiredGrid), (Points{{20, 1}}));
    else
    {
        EXPECT_EQ(RowsOf(app.desiredGrid), kDesired);
        EXPECT_EQ(RowsOf(app.upperGrid), (Points{{100, 83}, {1000, 89}, {10000, 86}}));
        EXPECT_EQ(RowsOf(app.lowerGrid), (Points{{100, 77}, {1000, 83}, {10000, 80}}));
    }
}

INSTANTIATE_TEST_SUITE_P(Person, MasterPointEdits, ::testing::ValuesIn(kMasterPointEdits), Name);
} // namespace
