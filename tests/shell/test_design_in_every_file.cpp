// One design on every screen and in every file, in the application window offscreen on a
// measured two-way speaker: in each state the program reaches (after Calculate; after a
// grid filter typed anew and Draw; after an additive restart from a coefficient file and
// from device data; after Copy Generated Filters; after Log Sample and after Smooth), the
// sections every writer writes (the coefficient file's rows, the QZX2202 data's register
// words, the QZX2410 data's entries, the DSP header's sections), applied to the raw response
// the response view shows, give the modified response it shows, and the modified response
// saved is that curve.
#include "device/DeviceDataText.h"
#include "document/MorvaneDoc.h"
#include "document/MorvaneSettings.h"
#include "shell/dialogs/SaveFilesDlg.h"
#include "shell/filtereditor/UserCreatedFilters.h"
#include "shell/ui/ResponseMDIChild.h"
#include "shell/views/MorvaneView.h"
#include "tests/shell/CalculatedAppFixture.h"
#include "tests/shell/GridTyping.h"
#include "tests/support/SectionResponse.h"
#include "tests/support/TextLines.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>

namespace
{
enum ECommand : int
{
    kSaveAsCoefficients = 32777,
    kSaveAsModified = 32814,
    kOpenForRestart = 32815,
    kRestartFromFile = 32816,
    kOpenParameters = 32827,
    kDrawFilters = 32836,
    kCalculate = 32854,
    kCopyGenerated = 32857,
    kLogSample = 32858,
    kSmooth = 32859,
    kOpenDeviceData = 32863,
    kSaveAsDeviceData = 32865,
    kGenerateDeviceData = 32869,
    kRestartFromDeviceData = 32883,
    kGenerateHeader = 32910,
};

// The grids before the calculation: a fixed peaking filter the calculation keeps, one it may
// tune, and an inactive low pass that no writer writes.
const char kParameters[] = "EQ-1, -2.000000, 300.000000, 900.000000, No, Yes, 1\n"
                           "EQ-2, 2.000000, 2000.000000, 6000.000000, Yes, Yes, 2\n"
                           "LPB-1, 3000.000000, No, 3\n";

// Every modal dialog that comes while it lives is taken as a user takes it: OK in the device
// data editor, the label dialog and the point count, No in the question about unsaved files.
class CTakeEveryDialog
{
public:
    CTakeEveryDialog()
    {
        m_Timer.setInterval(5);
        QObject::connect(
            &m_Timer, &QTimer::timeout,
            []
            {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!dialog || !dialog->isVisible())
                    return;
                if (auto* question = dynamic_cast<CSaveFilesDlg*>(dialog))
                    return question->OnNo();
                auto* buttons = dialog->findChild<QDialogButtonBox*>();
                if (QPushButton* ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr)
                    ok->click();
                else
                    dialog->accept();
            });
        m_Timer.start();
    }

private:
    QTimer m_Timer;
};

std::vector<double> NumbersOf(const std::string& line)
{
    std::vector<double> numbers;
    std::string field;
    std::istringstream in(line);
    while (in >> field)
    {
        while (!field.empty() && (field.back() == ',' || field.back() == '\r'))
            field.pop_back();
        try
        {
            std::size_t used = 0;
            const double value = std::stod(field, &used);
            if (used == field.size())
                numbers.push_back(value);
        }
        catch (const std::exception&)
        {
        }
    }
    return numbers;
}

// A two's complement word of the hexadecimal digits (bits wide), over 2^fraction.
double WordValue(std::string digits, int bits, int fraction)
{
    std::erase(digits, ' ');
    std::int64_t word = std::stoll(digits, nullptr, 16) & ((std::int64_t(1) << bits) - 1);
    if (word >= (std::int64_t(1) << (bits - 1)))
        word -= std::int64_t(1) << bits;
    return double(word) / double(std::int64_t(1) << fraction);
}

// The coefficient file: the rows under the b heading, then those under the a heading.
std::vector<CTestSection> CoefficientFileSections(const std::string& text)
{
    std::vector<std::vector<double>> b, a;
    std::vector<std::vector<double>>* rows = nullptr;
    for (const std::string& line : LinesOf(text))
    {
        if (line.find("b0") != std::string::npos && line.find("Z") == std::string::npos)
            rows = &b;
        else if (line.find("a0") != std::string::npos && line.find("Z") == std::string::npos)
            rows = &a;
        else if (rows && NumbersOf(line).size() == 3)
            rows->push_back(NumbersOf(line));
    }
    std::vector<CTestSection> sections;
    for (std::size_t i = 0; i < b.size() && i < a.size(); ++i)
        sections.push_back({{b[i][0], b[i][1], b[i][2]}, {a[i][0], a[i][1], a[i][2]}});
    return sections;
}

// QZX2202 data: the register lines of the second bank ("13" to "19"), five 24-bit words of
// 20 fraction bits each, B0 B1 B2 A1 A2.
std::vector<CTestSection> EqDataSections(const std::vector<std::string>& data)
{
    std::vector<CTestSection> sections;
    for (const std::string& line : LinesOf(JoinDeviceDataLines(data)))
    {
        std::istringstream in(line);
        std::string reg;
        std::vector<std::string> words;
        in >> reg;
        for (std::string w; in >> w;)
            words.push_back(w);
        if (reg.size() != 2 || reg < "13" || reg > "19" || words.size() != 5)
            continue;
        std::array<double, 5> w{};
        for (std::size_t i = 0; i < 5; ++i)
            w[i] = WordValue(words[i], 24, 20);
        sections.push_back({{w[0], w[1], w[2]}, {1.0, w[3], w[4]}});
    }
    return sections;
}

// QZX2410 data: each entry "Q<n>" and its five words of 28 bits sign-filled, 23 fraction
// bits, A1 A2 B0 B1 B2 with the feedback words negated.
std::vector<CTestSection> FamilyDataSections(const std::vector<std::string>& data)
{
    const std::vector<std::string> lines = LinesOf(JoinDeviceDataLines(data));
    std::vector<CTestSection> sections;
    for (std::size_t i = 0; i + 5 < lines.size(); ++i)
    {
        if (lines[i].size() < 2 || lines[i][0] != 'Q' ||
            lines[i].find_first_not_of("0123456789ABCDEF", 1) != std::string::npos)
            continue;
        std::array<double, 5> w{};
        for (std::size_t k = 0; k < 5; ++k)
            w[k] = WordValue(lines[i + 1 + k], 32, 23);
        sections.push_back({{w[2], w[3], w[4]}, {1.0, -w[0], -w[1]}});
    }
    return sections;
}

// The DSP header: each "COEFFS<k> {B2, B1, B0, -A2, -A1}" definition, words of 28 fraction
// bits (the first section's numerator words are multiplied by the gain, which scales the
// whole response and no section's shape).
std::vector<CTestSection> HeaderSections(const std::vector<std::string>& header)
{
    std::vector<CTestSection> sections;
    for (const std::string& line : LinesOf(JoinDeviceDataLines(header)))
    {
        const std::size_t open = line.find('{'), close = line.find('}');
        // Not the list of the sections' names ("EQ={...COEFFS0,...}").
        if (line.find("COEFFS") == std::string::npos || open == std::string::npos ||
            close == std::string::npos || line.find('=') != std::string::npos)
            continue;
        std::vector<double> w;
        std::istringstream in(line.substr(open + 1, close - open - 1));
        for (std::string field; std::getline(in, field, ',');)
            w.push_back(double(std::stoll(field)) / 268435456.0);
        if (w.size() == 5)
            sections.push_back({{w[2], w[1], w[0]}, {1.0, -w[4], -w[3]}});
    }
    return sections;
}

class DesignInEveryFileTest : public CalculatedAppTest
{
protected:
    void SetUp() override
    {
        CalculatedAppTest::SetUp();
        m_pTake = std::make_unique<CTakeEveryDialog>();
    }
    void TearDown() override
    {
        m_pTake.reset();
        CalculatedAppTest::TearDown();
    }

    bool Run(int command)
    {
        const bool bRun = app->ExecuteCommand(command);
        Settle();
        return bRun;
    }
    // The command with the file dialog answered by the path.
    bool RunWithPath(int command, const std::string& path)
    {
        AnswerNextFileDialog(path);
        return Run(command);
    }
    void AnswerNextFileDialog(const std::string& path)
    {
        dialogs.answers.resize(dialogs.requests.size());
        dialogs.answers.push_back(path);
    }
    CMorvaneView& ResponseView() const
    {
        return *dynamic_cast<CMorvaneView*>(app->m_pResponseMDI->GetView());
    }
    // The speaker, the grids of kParameters and flat desired curves, calculated with at most
    // three filters: the one it tunes and two it adds.
    void OpenAndCalculateWithGrids()
    {
        const std::string raw = folder.Path("twoway.raw");
        std::ofstream(raw) << calculated_app::SpeakerFileText();
        ASSERT_TRUE(RunWithPath(CMorvaneApp::ID_FILE_OPEN, raw));
        std::ofstream(folder.Path("grids.par")) << kParameters;
        ASSERT_TRUE(RunWithPath(kOpenParameters, folder.Path("grids.par")));
        const std::string crv = folder.Path("twoway.crv");
        std::string error;
        ASSERT_TRUE(WriteFlatCurveFile(crv, {1.3, 2.5, 4.31}, {85.0, 86.5, 83.5},
                                       ResponseView().GetPlotArea(), ResponseView().GetDataWindow(),
                                       &error))
            << error;
        AnswerNextFileDialog(crv);
        doc->OnFileOpenDesiredResponse();
        ASSERT_TRUE(doc->m_DesiredCurveFile.IsOn());
        ASSERT_TRUE(messages.texts.empty()) << messages.texts.front();
        doc->m_nLowerFrequencyLimit = 100;
        doc->m_nHigherFrequencyLimit = 15000;
        doc->m_LimitNumberOfFilters.TurnOn();
        SetFilterLimitCount(doc->m_LimitNumberOfFilters, 3);
        ASSERT_TRUE(Run(kCalculate));
        ASSERT_GE(doc->m_CalculatedEQFilters.GetSize(), 2);
        ASSERT_TRUE(messages.texts.empty()) << messages.texts.front();
    }
    // The curve's y values (dB), and its frequencies (Hz).
    static std::vector<double> Levels(const CCurve& curve)
    {
        std::vector<double> y;
        for (long i = 0; i < curve.GetTotalPoints(); ++i)
            y.push_back(curve.m_pDblPt[std::size_t(i)].y);
        return y;
    }
    static std::vector<double> Frequencies(const CCurve& curve)
    {
        std::vector<double> f;
        for (long i = 0; i < curve.GetTotalPoints(); ++i)
            f.push_back(std::pow(10.0, curve.m_pDblPt[std::size_t(i)].x));
        return f;
    }

    // Every writer, in the state the test has brought the program to, whose design has
    // nSections sections.
    void ExpectEveryWriterWritesWhatTheViewsShow(const std::string& state, std::size_t nSections)
    {
        SCOPED_TRACE(state);
        CMorvaneView& view = ResponseView();
        const CCurve& raw = *view.GetCurve(IResponseView::kRawCurve);
        const CCurve& modified = *view.GetCurve(IResponseView::kModifiedCurve);
        ASSERT_TRUE(modified.IsVisible());
        ASSERT_EQ(modified.GetTotalPoints(), raw.GetTotalPoints());
        const std::vector<double> frequencies = Frequencies(raw);
        const std::vector<double> rawDb = Levels(raw), shownDb = Levels(modified);
        const double fs = doc->m_nSamplingFrequency;

        struct CWriter
        {
            const char* name;
            double tolerance; // dB: the precision of the writer's numbers
            std::function<std::vector<CTestSection>()> sections;
        };
        const auto generated = [this](int device, auto read)
        {
            return [this, device, read]
            {
                Run(device);
                Run(kGenerateDeviceData);
                return read();
            };
        };
        const CWriter writers[] = {
            {"the coefficient file", 1e-6,
             [&]
             {
                 RunWithPath(kSaveAsCoefficients, folder.Path("design.flt"));
                 return CoefficientFileSections(ReadFileBytes(folder.Path("design.flt")));
             }},
            {"QZX2202 device data", 0.05,
             generated(CMorvaneApp::ID_DEVICE_QZX2202,
                       [this] { return EqDataSections(doc->m_DeviceDataLines); })},
            {"QZX2410 device data", 0.005,
             generated(CMorvaneApp::ID_DEVICE_QZX2410,
                       [this] { return FamilyDataSections(app->m_QZX2410_Manager.m_DataLines); })},
            {"the DSP header", 1e-3,
             [&]
             {
                 Run(CMorvaneApp::ID_DEVICE_DSP);
                 Run(kGenerateHeader);
                 return HeaderSections(app->m_GenericDspHeader.m_HeaderLines);
             }},
        };
        for (const CWriter& writer : writers)
        {
            SCOPED_TRACE(writer.name);
            const std::vector<CTestSection> sections = writer.sections();
            EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
            messages.texts.clear();
            EXPECT_EQ(sections.size(), nSections);
            const std::vector<double> filtersDb = SectionsDb(sections, frequencies, fs);
            double worst = 0.0;
            std::size_t at = 0;
            for (std::size_t i = 0; i < frequencies.size(); ++i)
                if (const double d = std::abs(rawDb[i] + filtersDb[i] - shownDb[i]); d > worst)
                    worst = d, at = i;
            EXPECT_LE(worst, writer.tolerance) << "at " << frequencies[at] << " Hz";
        }
        // The views show what the writers wrote: none of them drew anything new.
        EXPECT_EQ(Levels(*ResponseView().GetCurve(IResponseView::kModifiedCurve)), shownDb);

        ASSERT_TRUE(RunWithPath(kSaveAsModified, folder.Path("modified.raw")));
        const std::vector<std::string> lines = LinesOf(ReadFileBytes(folder.Path("modified.raw")));
        ASSERT_EQ(lines.size(), shownDb.size() + 2);
        double worst = 0.0;
        for (std::size_t i = 0; i < shownDb.size(); ++i)
            worst = std::max(worst, std::abs(NumbersOf(lines[i + 2]).at(1) - shownDb[i]));
        EXPECT_LE(worst, 1e-4) << "the modified response saved";
        // Left in the build folder for a person to look at (design_<state>.png).
        std::string name = state;
        std::replace(name.begin(), name.end(), ' ', '_');
        EXPECT_TRUE(app->m_pResponseMDI->grab().save(QString(MORVANE_TEST_OUTPUT_DIR) + "/design_" +
                                                     QString::fromStdString(name) + ".png"));
    }

private:
    std::unique_ptr<CTakeEveryDialog> m_pTake;
};
} // namespace

TEST_F(DesignInEveryFileTest, EveryWriterWritesTheDesignTheViewsShowInEveryState)
{
    // The fixed EQ-1 and the calculated filters, EQ-2 tuned among them.
    ASSERT_NO_FATAL_FAILURE(OpenAndCalculateWithGrids());
    const std::size_t nCalculated = std::size_t(doc->m_CalculatedEQFilters.GetSize());
    ExpectEveryWriterWritesWhatTheViewsShow("after Calculate", 1 + nCalculated);
    // Kept for the restarts below: the calculated design's coefficients and its data.
    std::filesystem::copy_file(folder.Path("design.flt"), folder.Path("calculated.flt"));
    Run(CMorvaneApp::ID_DEVICE_QZX2202);
    ASSERT_TRUE(RunWithPath(kSaveAsDeviceData, folder.Path("calculated.eq")));

    // The fixed filter typed anew, as the user types, and drawn: EQ-1 and EQ-2 as the grids
    // hold them; the calculated filters wait for Copy Generated Filters.
    CUserCreatedFilters& editor = *app->GetFilterEditor();
    editor.setCurrentWidget(&editor.Page(kKindEQ));
    TypeIntoCell(editor.Page(kKindEQ).Grid(), 1, 1, "-5");
    ASSERT_TRUE(Run(kDrawFilters));
    ExpectEveryWriterWritesWhatTheViewsShow("after a grid edit and Draw", 2);

    // The calculated design's sections beside the grids' two.
    ASSERT_TRUE(RunWithPath(kOpenForRestart, folder.Path("calculated.flt")));
    ASSERT_TRUE(Run(kRestartFromFile));
    ExpectEveryWriterWritesWhatTheViewsShow("after an additive restart from a coefficient file",
                                            1 + nCalculated + 2);

    Run(CMorvaneApp::ID_DEVICE_QZX2202);
    ASSERT_TRUE(RunWithPath(kOpenDeviceData, folder.Path("calculated.eq")));
    ASSERT_TRUE(Run(kRestartFromDeviceData));
    ExpectEveryWriterWritesWhatTheViewsShow("after an additive restart from device data",
                                            1 + nCalculated + 2);

    // EQ-2 takes its tuned values, the added filters come after it: the restart's sections,
    // EQ-1 and the calculated filters.
    ASSERT_TRUE(Run(kCopyGenerated));
    ExpectEveryWriterWritesWhatTheViewsShow("after Copy Generated Filters",
                                            1 + nCalculated + 1 + nCalculated);

    // Another measurement keeps the grids' filters alone; drawn, log sampled, smoothed.
    ASSERT_TRUE(RunWithPath(CMorvaneApp::ID_FILE_OPEN, folder.Path("twoway.raw")));
    ASSERT_TRUE(Run(kDrawFilters));
    ASSERT_TRUE(Run(kLogSample));
    ASSERT_EQ(doc->m_nRawPoints, 300);
    ExpectEveryWriterWritesWhatTheViewsShow("after Log Sample", 1 + nCalculated);
    ASSERT_TRUE(Run(kSmooth));
    ExpectEveryWriterWritesWhatTheViewsShow("after Smooth", 1 + nCalculated);
}

// Copy Generated Filters gives the grids the design the calculation showed: the modifiable
// filter it tuned takes its tuned values instead of staying beside them, so that the views
// show the same modified response after the copy, and the grid holds EQ-2 once.
TEST_F(DesignInEveryFileTest, CopyGeneratedFiltersKeepsTheCalculatedDesign)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndCalculateWithGrids());
    const std::size_t nCalculated = std::size_t(doc->m_CalculatedEQFilters.GetSize());
    const std::vector<double> calculated =
        Levels(*ResponseView().GetCurve(IResponseView::kModifiedCurve));
    ASSERT_TRUE(Run(kCopyGenerated));
    const std::vector<double> copied =
        Levels(*ResponseView().GetCurve(IResponseView::kModifiedCurve));
    ASSERT_EQ(copied.size(), calculated.size());
    double worst = 0.0;
    for (std::size_t i = 0; i < copied.size(); ++i)
        worst = std::max(worst, std::abs(copied[i] - calculated[i]));
    // The grid's cells hold six decimals of the calculated values.
    EXPECT_LE(worst, 1e-4);
    const CDigEQFilterArray& eq = doc->m_FilterLists.m_EQFilters;
    ASSERT_EQ(std::size_t(eq.GetSize()), 1 + nCalculated);
    EXPECT_EQ(eq.GetAt(1)->GetLabel(), "EQ-2");
    EXPECT_NE(eq.GetAt(1)->GetCenterFrequency(), 6000.0);
    EXPECT_EQ(eq.GetAt(1)->GetOutputOrder(), 2);
    EXPECT_TRUE(eq.GetAt(1)->m_ModifiableMode.IsOn());
    ExpectEveryWriterWritesWhatTheViewsShow("after Copy Generated Filters", 1 + nCalculated);
}

// Grids changed after the views were drawn (a cell typed anew, a parameter file opened) are
// drawn before a writer writes them: the views show what the file holds, not the design of
// the last drawing beside a file of another.
TEST_F(DesignInEveryFileTest, GridsChangedSinceTheDrawingAreDrawnBeforeAWriterWritesThem)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndCalculateWithGrids());
    const struct
    {
        const char* what;
        std::function<void()> change;
        std::size_t nSections;
    } changes[] = {
        {"the fixed filter typed anew after Calculate",
         [this]
         {
             CUserCreatedFilters& editor = *app->GetFilterEditor();
             editor.setCurrentWidget(&editor.Page(kKindEQ));
             TypeIntoCell(editor.Page(kKindEQ).Grid(), 1, 1, "-6");
         },
         std::size_t(doc->m_CalculatedEQFilters.GetSize()) + 1},
        {"a parameter file opened after Draw",
         [this]
         {
             ASSERT_TRUE(Run(kDrawFilters));
             std::ofstream(folder.Path("other.par"))
                 << "EQ-1, 6.000000, 500.000000, 2000.000000, No, Yes, 1\n";
             ASSERT_TRUE(RunWithPath(kOpenParameters, folder.Path("other.par")));
         },
         1},
    };
    for (const auto& c : changes)
    {
        SCOPED_TRACE(c.what);
        const std::vector<double> before =
            Levels(*ResponseView().GetCurve(IResponseView::kModifiedCurve));
        c.change();
        ASSERT_TRUE(RunWithPath(kSaveAsCoefficients, folder.Path("changed.flt")));
        const std::vector<double> after =
            Levels(*ResponseView().GetCurve(IResponseView::kModifiedCurve));
        EXPECT_NE(after, before);
        ExpectEveryWriterWritesWhatTheViewsShow(c.what, c.nSections);
    }
}
