// The question before a save replaces a file the user opened with less than it holds, the
// same for every writer of such a file: the raw response, the master points, the filter
// parameters and the desired response curves. It names what the file would lose; No keeps
// the file byte for byte, Yes writes it, and then nothing is asked again. A file the
// program wrote, and Save As to another name, ask nothing. The exit question's saves ask
// the same question, and No keeps the program open with the work, as a failed save does,
// and is named in the one message after the saving.
#include "filters/FilterParameterFile.h"
#include "graph/CurveFile.h"
#include "tests/document/DocumentFixture.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <utility>

namespace
{
const std::string kRaw = kRawHeaderLines + "100 -6 90\r\n1000 0 170\r\n10000 6 190\r\n";

// The three desired curves over the x values given (log10 of Hz), and as many more as
// nExtra, written as a curve file at path.
void WriteCurveFile(const std::string& path, const std::vector<double>& xs, int nExtra,
                    const FakeResponseView& view)
{
    std::vector<std::unique_ptr<CCurve>> curves;
    std::vector<const CCurve*> pointers;
    for (int i = 0; i < 3 + nExtra; ++i)
    {
        std::vector<CDoublePoint> points;
        for (double x : xs)
            points.push_back({x, double(i) + x});
        curves.push_back(std::make_unique<CCurve>());
        SetCurvePoints(*curves.back(), points, view.area, view.window);
        pointers.push_back(curves.back().get());
    }
    std::string error;
    ASSERT_TRUE(CCurveFile::WriteCurves(path, pointers, &error)) << error;
}

// One writer of a file the user opens: how the file is opened, saved to its name and saved
// as another, and what its save writes, as the question names it.
struct CWriter
{
    const char* extension;
    const char* writes;
    std::function<void(const std::string& path)> open;
    std::function<void()> save;
    std::function<void()> saveAs;
};

class ReplaceQuestionTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        ASSERT_TRUE(Open("spk.raw", kRaw));
        ShowRawCurves();
        for (auto which :
             {IResponseView::kDesiredCurve, IResponseView::kUpperBound, IResponseView::kLowerBound})
            SetCurvePoints(*response.curves[which], {{2, 0}, {3, 0}, {4, 0}}, response.area,
                           response.window);
    }

    CWriter Raw()
    {
        return {".raw", "the response as the program writes it",
                [this](const std::string& path)
                {
                    ASSERT_TRUE(doc->OpenRawResponseFile(path));
                    ShowRawCurves();
                },
                [this] { doc->OnFileSaveRawResponse(); },
                [this] { doc->OnFileSaveAsRawResponse(); }};
    }
    // A writer whose file is chosen in the open command's dialog.
    CWriter ChosenInItsDialog(const char* extension, const char* writes,
                              void (CMorvaneDoc::*open)(), const CFileRecord& record,
                              std::function<void()> save, std::function<void()> saveAs)
    {
        return {extension, writes,
                [this, open, &record](const std::string& path)
                {
                    dialogs.answers.push_back(path);
                    (doc.get()->*open)();
                    ASSERT_EQ(record.GetName(), path);
                },
                std::move(save), std::move(saveAs)};
    }
    CWriter MasterPoints()
    {
        return ChosenInItsDialog(
            ".mpt", "the points of the master point grids as the program writes them",
            &CMorvaneDoc::OnFileOpenMasterPointFile, doc->m_MasterPointFile,
            [this] { doc->OnFileSaveMasterPointFile(); },
            [this] { doc->OnFileSaveAsMasterPointFile(); });
    }
    CWriter Parameters()
    {
        return ChosenInItsDialog(
            ".par", "the filters of the grids as the program writes them",
            &CMorvaneDoc::OnFileOpenFilterParameterFile, doc->m_ParameterFile,
            [this] { doc->OnFileSaveFilterParameters(); },
            [this] { doc->OnFileSaveAsFilterParameters(); });
    }
    CWriter DesiredCurves()
    {
        return ChosenInItsDialog(
            ".crv", "the desired response curves as the program writes them",
            &CMorvaneDoc::OnFileOpenDesiredResponse, doc->m_DesiredCurveFile,
            [this] { doc->OnFileSaveDesiredResponse(); },
            [this] { doc->OnFileSaveAsDesiredResponse(); });
    }

    std::string Question(const std::string& lost, const CWriter& writer, const std::string& path)
    {
        return "This file holds what a save does not write back: " + lost +
               ".  Saving replaces it with " + writer.writes + ".  Do you want to replace it?\n\n" +
               path;
    }
};
} // namespace

TEST_F(ReplaceQuestionTest, EachWriterAsksBeforeItReplacesAFileWithLessThanItHolds)
{
    const struct
    {
        const char* what;
        CWriter writer;
        std::function<void(const std::string& path)> write; // the file as the user has it
        const char* lost;
    } cases[] = {
        {"a measurement of four columns", Raw(),
         [](const std::string& path)
         { WriteFileBytes(path, kRawHeaderLines + "100 -6 90 1\r\n1000 0 170 1\r\n"); },
         "column 4"},
        {"a measurement with one header line", Raw(),
         [](const std::string& path)
         { WriteFileBytes(path, "Freq(Hz) SPL(dB) Phase(deg)\r\n100 -6 90\r\n1000 0 170\r\n"); },
         "its own header line"},
        // Opening moves a first row at 0 Hz: a save would write the point it became.
        {"a measurement from a row at 0 Hz", Raw(),
         [](const std::string& path)
         { WriteFileBytes(path, kRawHeaderLines + "0 -6 90\r\n100 0 170\r\n1000 6 190\r\n"); },
         "the row at 0 Hz on line 3, which opening changed into a point at 10.0000 Hz"},
        {"master points with notes, further numbers and a section named twice", MasterPoints(),
         [](const std::string& path)
         {
             WriteFileBytes(path, "; woofer, measured 2019\r\nDesired Response\r\n100, 1, 0.5\r\n"
                                  "1000, 2\r\n; upper\r\nUpper Tolerance\r\n100, 4\r\n"
                                  "1000, 5\r\nLower Tolerance\r\n100, -2\r\n1000, -1\r\n"
                                  "upper tolerance\r\n200, 9\r\n");
         },
         "the notes on lines 1 and 5, the numbers after the first two on line 3 and the points "
         "of the section named a second time on line 12"},
        {"master points with one note", MasterPoints(),
         [](const std::string& path)
         { WriteFileBytes(path, "Desired Response\n100, 1\n1000, 2\nmeasured 2019\n"); },
         "the note on line 4"},
        {"filter parameters with a note after a filter's fields and a line of no filter",
         Parameters(),
         [](const std::string& path)
         {
             WriteFileBytes(path, "; woofer\r\nEQ-1,-3,200,1000,No,Yes,1, woofer\r\n"
                                  "HPB-1, 40.0, Yes, 2, woofer\r\nHPB-2, 30.0, Yes, 3\r\n");
         },
         "the fields after a filter's own on lines 2 and 3 and line 1, which gives no filter"},
        {"filter parameters under two lines of no filter", Parameters(),
         [](const std::string& path)
         { WriteFileBytes(path, "woofer\r\n\r\n2019\r\nHPB-1, 40.0, Yes, 2\r\n"); },
         "lines 1 and 3, which give no filter"},
        {"four desired curves", DesiredCurves(),
         [this](const std::string& path)
         { WriteCurveFile(path, Values(doc->m_LogFrequencies), 1, response); },
         "curve 4"},
        {"desired curves of another response", DesiredCurves(),
         [this](const std::string& path) {
             WriteCurveFile(path, {1.5, 2.5, 4.5}, 0, response);
         },
         "the points of its curves, which were resampled to the raw response's frequencies"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string path = folder.Path(std::string("opened") + c.writer.extension);
        c.write(path);
        const std::string bytes = ReadFileBytes(path);
        c.writer.open(path);
        app.questions.clear();
        app.questionAnswer = false;
        messages.texts.clear();

        // No keeps the file byte for byte, and so does Save As choosing it.
        c.writer.save();
        dialogs.answers.push_back(path);
        c.writer.saveAs();
        EXPECT_EQ(ReadFileBytes(path), bytes);
        EXPECT_EQ(app.questions.size(), 2u);
        if (app.questions.size() != 2u)
            continue;
        EXPECT_EQ(app.questions[0], Question(c.lost, c.writer, path));
        EXPECT_EQ(app.questions[1], app.questions[0]);
        EXPECT_EQ(ReadFileBytes(path), bytes);
        EXPECT_TRUE(messages.texts.empty());

        // Yes writes it, and then it holds all a save writes: nothing is asked again.
        app.questionAnswer = true;
        c.writer.save();
        EXPECT_EQ(app.questions.size(), 3u);
        EXPECT_NE(ReadFileBytes(path), bytes);
        c.writer.save();
        EXPECT_EQ(app.questions.size(), 3u);

        // Opened again, a file the program wrote holds nothing a save loses.
        c.writer.open(path);
        c.writer.save();
        EXPECT_EQ(app.questions.size(), 3u);
        EXPECT_TRUE(messages.texts.empty());

        // Saved as another file, the file opened is left as it is and the other file is the
        // program's own: neither asks.
        c.write(path);
        c.writer.open(path);
        messages.texts.clear();
        const std::string other = folder.Path(std::string("other") + c.writer.extension);
        dialogs.answers.push_back(other);
        c.writer.saveAs();
        c.writer.save();
        EXPECT_EQ(app.questions.size(), 3u);
        EXPECT_EQ(ReadFileBytes(path), bytes);
        EXPECT_TRUE(messages.texts.empty());
    }
}

// A measurement with one header line or none opens with every row, and a save writes every
// row back: it asks only about the header line it replaces, and never for one it lacks.
TEST_F(ReplaceQuestionTest, TheRawSaveWritesBackEveryRowOfAFileWithOneHeaderLineOrNone)
{
    std::string rows;
    for (int i = 1; i <= 100; ++i)
        rows += std::to_string(20 * i) + " " + std::to_string(80 + i % 7) + " " +
                std::to_string(-i) + "\r\n";
    for (const std::string header : {"", "Freq(Hz) SPL(dB) Phase(deg)\r\n"})
    {
        SCOPED_TRACE(header);
        const std::string path = folder.Path("other.raw");
        WriteFileBytes(path, header + rows);
        app.saveFilesAnswer = 0;
        Raw().open(path);
        EXPECT_EQ(doc->m_nRawPoints, 100);
        app.questions.clear();
        app.questionAnswer = true;
        messages.texts.clear();
        Raw().save();
        EXPECT_EQ(app.questions.size(), header.empty() ? 0u : 1u);
        const std::string written = ReadFileBytes(path);
        EXPECT_EQ(written.rfind(kRawHeaderLines, 0), 0u);
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 102);
        EXPECT_NE(written.find("20.0000,  81.00000,  -1.00000\r\n"), std::string::npos);
        EXPECT_NE(written.find("2000.0000,  82.00000, -100.00000\r\n"), std::string::npos);
        EXPECT_TRUE(messages.texts.empty());
    }
}

// A file saved when the program closes, or before another raw response is opened, is asked
// about as its own save asks; No keeps the program open with the file's bytes and the work
// unsaved, as a failed save does, and Yes saves it and lets the program close.
TEST_F(ReplaceQuestionTest, TheExitQuestionsSavesAskTheSameAndNoKeepsTheProgramOpen)
{
    const std::string path = folder.Path("notes.mpt");
    const std::string bytes = "; woofer\r\nDesired Response\r\n100, 1\r\n1000, 2\r\n";
    WriteFileBytes(path, bytes);
    MasterPoints().open(path);
    app.desiredGrid.SetAmplitude(1, 4.0);
    doc->m_MasterPointFile.MarkNewContent();
    doc->m_FilterLists.m_EQFilters.RemoveAll();
    std::istringstream filters("HPB-1, 40.0, Yes, 2\r\n");
    CFilterParameterFile::ReadFilters(doc->m_FilterLists, filters, 48000);
    doc->m_FiltersInGridMode.TurnOn();
    doc->m_ParameterFile.MarkNewContent();
    app.questions.clear();
    messages.texts.clear();

    for (const bool bBeforeOpening : {false, true})
    {
        app.saveFilesAnswer = 1;
        app.questionAnswer = false;
        EXPECT_FALSE(doc->SaveUnsavedFiles(bBeforeOpening));
        ASSERT_EQ(app.questions.size(), 1u);
        EXPECT_EQ(app.questions[0], Question("the note on line 1", MasterPoints(), path));
        EXPECT_EQ(ReadFileBytes(path), bytes);
        EXPECT_TRUE(doc->m_MasterPointFile.m_ChangedMode.IsOn());
        EXPECT_EQ(doc->m_MasterPointFile.GetName(), path);
        // The other ticked files are saved, and one message names the file kept as it is.
        EXPECT_TRUE(doc->m_ParameterFile.m_ChangedMode.IsOff());
        ASSERT_EQ(messages.texts.size(), 1u);
        EXPECT_NE(messages.texts[0].find("\"" + path +
                                         "\": No was the answer to replacing it, and it keeps "
                                         "what it holds."),
                  std::string::npos)
            << messages.texts[0];
        messages.texts.clear();
        doc->m_ParameterFile.MarkNewContent();
        app.questions.clear();
    }
    // Opening another raw response keeps the design when the user says No.
    WriteFileBytes(folder.Path("next.raw"), kRaw);
    EXPECT_FALSE(doc->OpenRawResponseFile(folder.Path("next.raw")));
    EXPECT_EQ(doc->m_RawFile.GetName(), folder.Path("spk.raw"));
    EXPECT_EQ(ReadFileBytes(path), bytes);
    app.questions.clear();

    app.questionAnswer = true;
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_EQ(app.questions.size(), 1u);
    EXPECT_EQ(ReadFileBytes(path), "Desired Response\r\n100.000000, 4.000000\r\n"
                                   "1000.000000, 2.000000\r\nUpper Tolerance\r\n"
                                   "Lower Tolerance\r\n");
    EXPECT_TRUE(doc->m_MasterPointFile.m_ChangedMode.IsOff());
    // Saved, the file holds all a save writes.
    EXPECT_TRUE(doc->OnFileSaveMasterPointFile());
    EXPECT_EQ(app.questions.size(), 1u);
}
