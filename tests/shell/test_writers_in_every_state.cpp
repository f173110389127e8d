// Every writer in every state the program reaches programs the design: in the application
// window offscreen on a measured two-way speaker, after Calculate, after a grid edit and Draw,
// after Copy Generated Filters, after additive restarts from coefficient files of the 2nd, 4th
// and 6th order (rows of 3, 5 and 7 coefficients) and with a0 other than 1, with the grids'
// filters and without, and after restarts from the program's own device data of both families,
// the coefficient file, the device data of every chip (QZX2201, QZX2202, QZX2410, QZX6060), the
// DSP header and the modified response are written. Each file's sections, read as a chip reads
// its words, give the design's response; each file opened again in another program on the same
// measurement and restarted from gives the same modified response; and the modified response
// the views show and the one saved are the measurement through the design. The design's
// response is the test's own: the filters' coefficients as the test wrote them (or as the
// program designed its grid and calculated filters), summed term by term on the unit circle.
#include "device/DeviceDataCommands.h"
#include "device/GenericDspHeader.h"
#include "device/KT47Launcher.h"
#include "device/QZX2410_Manager.h"
#include "document/HeadlessAppServices.h"
#include "graph/MatrixUtilities.h"
#include "shell/filtereditor/UserCreatedFilters.h"
#include "tests/document/TempFolder.h"
#include "tests/shell/DesignFilesFixture.h"
#include "tests/shell/GridTyping.h"
#include "tests/support/CookbookSections.h"
#include "tests/support/DeviceServiceFakes.h"
#include "tests/support/StableDenominator.h"
#include "tests/support/TestFiles.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace design_files;

// The grids of the restarts that go on with the user's filters: the fixed EQ-1 and EQ-2 of
// kDesignGrids, active; and grids whose only filter is inactive, for a design of the restart's
// sections only.
const char kInactiveGrids[] = "LPB-1, 3000.000000, No, 3\n";

// Another program on the same measurement: the headless speaker document with its device-data
// commands, no grid filter, that opens a file the application wrote and restarts from it.
class CReader
{
public:
    explicit CReader(const std::string& raw, int nSampleRate = 48000)
    {
        doc = std::make_unique<CMorvaneDoc>(app);
        doc->m_nSamplingFrequency = nSampleRate;
        bOpened = doc->OpenRawResponseFile(raw);
        family = std::make_unique<CQZX2410_Manager>(services);
        family->SetDocument(doc.get());
        commands = std::make_unique<CDeviceDataCommands>(
            *doc, CDeviceCommandServices{services, labels, launcher, nullptr, nullptr}, *family,
            header);
    }
    // The modified response (dB) after the additive restart from the coefficient file at path
    // (chip 0) or from the chip's device data at path, the file dialog answered by dialogs.
    std::vector<double> RestartedFrom(const std::string& path, int chip,
                                      CScriptedFileDialogs& dialogs)
    {
        if (chip == 0)
        {
            doc->OnFileOpenCoefficientsForAdditiveRestart(path);
            doc->OnAdditiveRestartFromCoefficientFile();
        }
        else
        {
            device.id = EDeviceId(chip);
            dialogs.answers.resize(dialogs.requests.size());
            dialogs.answers.push_back(path);
            commands->Execute(CDeviceDataCommands::kOpenDeviceData);
            commands->Execute(CDeviceDataCommands::kAdditiveRestartFromDeviceData);
        }
        return Values(doc->m_ModifiedResponse);
    }

    bool bOpened = false;
    CHeadlessAppServices app;

private:
    CFixedDevice device{kDeviceQZX2202};
    CAnsweringEditor editor;
    CCancelledLabelDialog labels;
    CRecordingProcessLauncher launcher;
    GenericDspHeader header;
    const CDeviceServices services{app.Settings(), device, editor,
                                   [] { return std::string("3/7/26"); }};

public:
    std::unique_ptr<CMorvaneDoc> doc;
    std::unique_ptr<CQZX2410_Manager> family;
    std::unique_ptr<CDeviceDataCommands> commands;
};

// The second-order sections a filter takes at least: half its order, rounded up, of its
// numerator (a delay counted) or of its denominator, whichever is more; zeros at the end of a
// row are no coefficients.
std::size_t SectionCount(const std::vector<CTestFilter>& filters)
{
    const auto order = [](const std::vector<double>& c)
    {
        std::size_t n = c.size();
        while (n > 1 && c[n - 1] == 0.0)
            --n;
        return n - 1;
    };
    std::size_t n = 0;
    for (const CTestFilter& f : filters)
        n += std::max<std::size_t>(1, (std::max(order(f.b), order(f.a)) + 1) / 2);
    return n;
}

std::vector<CTestFilter> AsFilters(const std::vector<CTestSection>& sections)
{
    std::vector<CTestFilter> filters;
    for (const CTestSection& s : sections)
        filters.push_back({{s.b.begin(), s.b.end()}, {s.a.begin(), s.a.end()}});
    return filters;
}

// How far in dB the levels depart from the expected ones beyond what is allowed at each
// frequency (0 where they keep within), at the worst frequency.
struct CWorst
{
    double dB = 0.0;
    std::size_t at = 0;
};
CWorst Worst(const std::vector<double>& levels, const std::vector<double>& expected,
             const std::vector<double>& allowed)
{
    CWorst worst;
    for (std::size_t i = 0; i < std::min(levels.size(), expected.size()); ++i)
        if (const double d = std::fabs(levels[i] - expected[i]) - allowed[i]; !(d <= worst.dB))
            worst = {d, i};
    return worst;
}

// Each section's poles lie inside the unit circle, as the words or numbers written give them:
// the level on the unit circle alone does not tell a pole outside from its mirror inside.
void ExpectStable(const std::vector<CTestSection>& sections)
{
    for (std::size_t i = 0; i < sections.size(); ++i)
        EXPECT_LT(LargestReflection({sections[i].a.begin(), sections[i].a.end()}), 1.0)
            << "section " << i + 1;
}

// The design's filters, each its numerator and denominator as a state gives them.
using CDesign = std::vector<CTestFilter>;

class WritersInEveryStateTest : public DesignFilesTest
{
protected:
    // A fresh measurement (no restart, no calculation) with the grids of the parameter text.
    void OpenWithGrids(const char* grids)
    {
        ASSERT_TRUE(RunWithPath(CMorvaneApp::ID_FILE_OPEN, RawPath()));
        std::ofstream(folder.Path("state.par")) << grids;
        ASSERT_TRUE(RunWithPath(kOpenParameters, folder.Path("state.par")));
        ASSERT_TRUE(messages.texts.empty()) << messages.texts.front();
    }
    // The additive restart from a coefficient file of the filters, written as name.flt.
    void RestartFromRows(const CDesign& filters, const std::string& name)
    {
        const std::string path = folder.Path(name + ".flt");
        WriteFileBytes(path, CoefficientFileText(filters));
        ASSERT_TRUE(RunWithPath(kOpenForRestart, path));
        ASSERT_TRUE(Run(kRestartFromFile));
        ASSERT_TRUE(messages.texts.empty()) << messages.texts.front();
    }
    // The additive restart from device data the application wrote, with the chip selected.
    void RestartFromDeviceData(int chip, const std::string& path)
    {
        ASSERT_TRUE(Run(chip));
        ASSERT_TRUE(RunWithPath(kOpenDeviceData, path));
        ASSERT_TRUE(Run(kRestartFromDeviceData));
        ASSERT_TRUE(messages.texts.empty()) << messages.texts.front();
    }
    std::string RawPath() const { return folder.Path("twoway.raw"); }

    // The grids' active filters (only the fixed ones: those a calculation keeps), and the
    // calculated ones, as the program designs them at the rate set.
    CDesign GridFilters(bool bFixedOnly) const
    {
        CDesign filters;
        doc->m_FilterLists.ForEach(
            [&](EFilterKind, auto& list)
            {
                for (int i = 0; i < list.GetSize(); ++i)
                    if (CDigFilterBase& f = *list.GetAt(i);
                        f.m_ActiveMode.IsOn() && !(bFixedOnly && f.m_ModifiableMode.IsOn()))
                        filters.push_back(Designed(f));
            });
        return filters;
    }
    CDesign CalculatedFilters() const
    {
        CDesign filters;
        for (int i = 0; i < doc->m_CalculatedEQFilters.GetSize(); ++i)
            if (CDigFilterBase& f = *doc->m_CalculatedEQFilters.GetAt(i); f.m_ActiveMode.IsOn())
                filters.push_back(Designed(f));
        return filters;
    }
    static CTestFilter Designed(CDigFilterBase& filter)
    {
        filter.Calculate();
        return {Values(*filter.GetB()), Values(*filter.GetA())};
    }

    // Every writer in the state reached, whose design the test gives: see the file comment.
    // Each level is compared within the precision of the numbers written: the design's rows in
    // doubles, and the words or decimals of the writer, which move a steep filter's level (a 4th
    // order high pass at 40 Hz, at 20 Hz in 24-bit words) more than a flat one's.
    void ExpectEveryWriterProgramsTheDesign(const std::string& state, const CDesign& design)
    {
        SCOPED_TRACE(state);
        const std::vector<double> frequencies = Values(doc->m_RawFrequencies);
        const std::vector<double> rawDb = Values(doc->m_RawMagnitudeDb);
        ASSERT_EQ(frequencies.size(), rawDb.size());
        const double fs = doc->m_nSamplingFrequency;
        // The design's levels at the frequencies, a measurement of the levels rawDb through
        // it, and the precision of its rows.
        struct CExpected
        {
            std::vector<double> designDb, expectedDb, rounding;
        };
        const auto expect = [&](const std::vector<double>& f, const std::vector<double>& raw)
        {
            CExpected e;
            for (std::size_t i = 0; i < f.size() && i < raw.size(); ++i)
            {
                e.designDb.push_back(20.0 *
                                     std::log10(std::abs(FiltersResponse(design, f[i], fs))));
                e.expectedDb.push_back(raw[i] + e.designDb.back());
                e.rounding.push_back(1e-6 + LevelPrecisionDb(design, f[i], fs, RoundingStep()));
            }
            return e;
        };
        const auto [designDb, expectedDb, rounding] = expect(frequencies, rawDb);
        // What words of the step q in the sections written allow beside the rounding, at the
        // frequencies f.
        const auto allowedAt = [&](const std::vector<CTestSection>& sections, double q,
                                   const std::vector<double>& f, std::vector<double> levels)
        {
            for (std::size_t i = 0; i < f.size(); ++i)
                levels[i] += LevelPrecisionDb(AsFilters(sections), f[i], fs, WordStep(q));
            return levels;
        };
        const auto allowed = [&](const std::vector<CTestSection>& sections, double q)
        { return allowedAt(sections, q, frequencies, rounding); };
        const std::size_t nSections = SectionCount(design);
        {
            SCOPED_TRACE("the modified response the views show");
            const CWorst worst = Worst(Values(doc->m_ModifiedResponse), expectedDb, rounding);
            EXPECT_LE(worst.dB, 0.0) << "at " << frequencies[worst.at] << " Hz";
        }

        struct CWriter
        {
            const char* name;
            int command;  // the Device menu's; 0 for the coefficient file
            EDeviceId id; // the chip whose data is written
            double step;  // of the numbers written: a word's, or fifteen decimals'
            const char* extension;
            std::vector<CTestSection> (*read)(const std::vector<std::string>&);
        };
        const double kFifteenDecimals = 5e-16;
        const CWriter writers[] = {
            {"the coefficient file", 0, kDeviceQZX2201, kFifteenDecimals, ".flt", nullptr},
            {"QZX2201 device data", CMorvaneApp::ID_DEVICE_QZX2201, kDeviceQZX2201,
             std::ldexp(1.0, -20), ".eq", &EqDataSections},
            {"QZX2202 device data", CMorvaneApp::ID_DEVICE_QZX2202, kDeviceQZX2202,
             std::ldexp(1.0, -20), ".eq", &EqDataSections},
            {"QZX2410 device data", CMorvaneApp::ID_DEVICE_QZX2410, kDeviceQZX2410,
             std::ldexp(1.0, -23), ".EQ241X",
             [](const std::vector<std::string>& data) { return FamilyDataSections(data); }},
            {"QZX6060 device data", CMorvaneApp::ID_DEVICE_QZX6060, kDeviceQZX6060,
             std::ldexp(1.0, -23), ".EQ606X", &QZX6060DataSections},
        };
        for (const CWriter& writer : writers)
        {
            SCOPED_TRACE(writer.name);
            const std::string path = folder.Path(FileName(state, writer.name) + writer.extension);
            std::vector<CTestSection> sections;
            if (writer.command == 0)
            {
                ASSERT_TRUE(RunWithPath(kSaveAsCoefficients, path));
                sections = CoefficientFileSections(ReadFileBytes(path));
            }
            else
            {
                ASSERT_TRUE(Run(writer.command));
                ASSERT_TRUE(Run(kGenerateDeviceData));
                ASSERT_TRUE(RunWithPath(kSaveAsDeviceData, path));
                sections = writer.read({ReadFileBytes(path)});
            }
            EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
            messages.texts.clear();
            m_Written[state + ", " + writer.name] = path;
            ASSERT_EQ(sections.size(), nSections);
            ExpectStable(sections);
            const std::vector<double> precision = allowed(sections, writer.step);
            const CWorst written =
                Worst(SectionsDb(sections, frequencies, fs), designDb, precision);
            EXPECT_LE(written.dB, 0.0) << "written, at " << frequencies[written.at] << " Hz";

            // Opened again elsewhere on the measurement as it was read (the views' may have
            // been resampled since) and restarted from: the measurement through it.
            CReader reader(RawPath(), doc->m_nSamplingFrequency);
            ASSERT_TRUE(reader.bOpened);
            const std::vector<double> restarted =
                reader.RestartedFrom(path, writer.command == 0 ? 0 : writer.id, dialogs);
            EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
            EXPECT_TRUE(reader.app.fileReadErrors.empty())
                << reader.app.fileReadErrors.front().error;
            messages.texts.clear();
            EXPECT_EQ(reader.doc->m_RestartNumerators.GetSize(), int(nSections));
            const std::vector<double> readerF = Values(reader.doc->m_RawFrequencies);
            const CExpected there = expect(readerF, Values(reader.doc->m_RawMagnitudeDb));
            ASSERT_EQ(restarted.size(), there.expectedDb.size());
            const CWorst again = Worst(restarted, there.expectedDb,
                                       allowedAt(sections, writer.step, readerF, there.rounding));
            EXPECT_LE(again.dB, 0.0)
                << "opened again and restarted from, at " << readerF[again.at] << " Hz";
        }

        {
            SCOPED_TRACE("the DSP header");
            ASSERT_TRUE(Run(CMorvaneApp::ID_DEVICE_DSP));
            ASSERT_TRUE(Run(kGenerateHeader));
            EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
            messages.texts.clear();
            // The words as written: the header's gain, which multiplies the first section's
            // numerator words where the header is compiled, scales the response alike.
            const std::vector<CTestSection> sections =
                HeaderSections(app->m_GenericDspHeader.m_HeaderLines);
            ASSERT_EQ(sections.size(), nSections);
            ExpectStable(sections);
            const CWorst worst = Worst(SectionsDb(sections, frequencies, fs), designDb,
                                       allowed(sections, std::ldexp(1.0, -28)));
            EXPECT_LE(worst.dB, 0.0) << "at " << frequencies[worst.at] << " Hz";
        }

        {
            SCOPED_TRACE("the modified response saved");
            const std::string path = folder.Path(FileName(state, "modified") + ".raw");
            ASSERT_TRUE(RunWithPath(kSaveAsModified, path));
            const std::vector<std::string> lines = LinesOf(ReadFileBytes(path));
            ASSERT_EQ(lines.size(), expectedDb.size() + 2);
            std::vector<double> saved, decimals;
            for (std::size_t i = 0; i < expectedDb.size(); ++i)
            {
                saved.push_back(NumbersOf(lines[i + 2]).at(1));
                decimals.push_back(rounding[i] + 1e-4);
            }
            const CWorst worst = Worst(saved, expectedDb, decimals);
            EXPECT_LE(worst.dB, 0.0) << "at " << frequencies[worst.at] << " Hz";
        }
    }
    static std::string FileName(std::string state, const std::string& writer)
    {
        state += " " + writer;
        std::replace_if(
            state.begin(), state.end(), [](char c) { return !std::isalnum((unsigned char)c); },
            '_');
        return state;
    }
    // The file a writer wrote in a state (ExpectEveryWriterProgramsTheDesign).
    std::string Written(const std::string& state, const std::string& writer) const
    {
        return m_Written.at(state + ", " + writer);
    }

private:
    std::map<std::string, std::string> m_Written;
};

// The restart files of each order: two peaks in rows of 3, the second with an a0 of 2.5; a
// 4th-order high pass at 40 Hz and a 4th order of two peaks in rows of 5; a 6th order of a
// low pass and two peaks in rows of 7; and the two 4th orders with a0 of 0.5 and 3.
const CDesign kRowsOf3 = {Normalized(Peak(150.0, 2.0, 3.0, 48000.0)),
                          Scaled(Normalized(Peak(4000.0, 1.0, -4.0, 48000.0)), 2.5)};
const CDesign kRowsOf5 = {
    Normalized(ButterworthHighPass4(40.0, 48000.0)),
    Normalized(Cascade({Peak(300.0, 1.2, -3.0, 48000.0), Peak(7000.0, 2.5, 2.5, 48000.0)}))};
const CDesign kRowsOf7 = {
    Normalized(Cascade({LowPass(16000.0, 0.7, 48000.0), Peak(250.0, 2.0, -6.0, 48000.0),
                        Peak(3000.0, 0.9, 4.0, 48000.0)}))};
const CDesign kRowsOf5WithA0 = {Scaled(kRowsOf5[0], 0.5), Scaled(kRowsOf5[1], 3.0)};

CDesign Joined(CDesign x, const CDesign& y)
{
    x.insert(x.end(), y.begin(), y.end());
    return x;
}

TEST_F(WritersInEveryStateTest, EveryWriterProgramsTheDesignInEveryState)
{
    std::ofstream(RawPath()) << calculated_app::SpeakerFileText();
    // The fixed EQ-1 and the calculated filters, EQ-2 tuned among them.
    ASSERT_NO_FATAL_FAILURE(OpenAndCalculateWithGrids());
    ExpectEveryWriterProgramsTheDesign("after Calculate",
                                       Joined(GridFilters(true), CalculatedFilters()));

    ASSERT_NO_FATAL_FAILURE(OpenAndCalculateWithGrids());
    CUserCreatedFilters& editor = *app->GetFilterEditor();
    editor.setCurrentWidget(&editor.Page(kKindEQ));
    TypeIntoCell(editor.Page(kKindEQ).Grid(), 1, 1, "-5");
    ASSERT_TRUE(Run(kDrawFilters));
    ExpectEveryWriterProgramsTheDesign("after a grid edit and Draw", GridFilters(false));

    ASSERT_NO_FATAL_FAILURE(OpenAndCalculateWithGrids());
    ASSERT_TRUE(Run(kCopyGenerated));
    ExpectEveryWriterProgramsTheDesign("after Copy Generated Filters", GridFilters(false));

    ASSERT_NO_FATAL_FAILURE(OpenWithGrids(kDesignGrids));
    ASSERT_NO_FATAL_FAILURE(RestartFromRows(kRowsOf3, "rows3"));
    ExpectEveryWriterProgramsTheDesign("after a restart from rows of 3, one of a0 2.5",
                                       Joined(GridFilters(false), kRowsOf3));

    ASSERT_NO_FATAL_FAILURE(OpenWithGrids(kInactiveGrids));
    ASSERT_NO_FATAL_FAILURE(RestartFromRows(kRowsOf5, "rows5"));
    ExpectEveryWriterProgramsTheDesign("after a restart from rows of 5 alone", kRowsOf5);

    ASSERT_NO_FATAL_FAILURE(OpenWithGrids(kDesignGrids));
    ASSERT_NO_FATAL_FAILURE(RestartFromRows(kRowsOf7, "rows7"));
    ExpectEveryWriterProgramsTheDesign("after a restart from rows of 7",
                                       Joined(GridFilters(false), kRowsOf7));

    ASSERT_NO_FATAL_FAILURE(OpenWithGrids(kDesignGrids));
    ASSERT_NO_FATAL_FAILURE(RestartFromRows(kRowsOf5WithA0, "rows5a0"));
    ExpectEveryWriterProgramsTheDesign("after a restart from rows of 5 of a0 0.5 and 3",
                                       Joined(GridFilters(false), kRowsOf5WithA0));

    // The program's own device data: the calculated design's QZX2202 words, and the QZX6060
    // entries of the 6th order's sections beside the grids' filters.
    const std::string calculated = Written("after Calculate", "QZX2202 device data");
    ASSERT_NO_FATAL_FAILURE(OpenWithGrids(kDesignGrids));
    ASSERT_NO_FATAL_FAILURE(RestartFromDeviceData(CMorvaneApp::ID_DEVICE_QZX2202, calculated));
    ExpectEveryWriterProgramsTheDesign(
        "after a restart from QZX2202 data",
        Joined(GridFilters(false), AsFilters(EqDataSections({ReadFileBytes(calculated)}))));

    const std::string sixth = Written("after a restart from rows of 7", "QZX6060 device data");
    ASSERT_NO_FATAL_FAILURE(OpenWithGrids(kInactiveGrids));
    ASSERT_NO_FATAL_FAILURE(RestartFromDeviceData(CMorvaneApp::ID_DEVICE_QZX6060, sixth));
    ExpectEveryWriterProgramsTheDesign("after a restart from QZX6060 data alone",
                                       AsFilters(QZX6060DataSections({ReadFileBytes(sixth)})));
}

// The commands a user runs on a restart's design: Calculate on it, Copy Generated Filters of
// that calculation, Log Sample and Smooth of the measurement under it, a second restart in
// place of the first, and restarts from the program's own QZX2201 and QZX2410 data.
TEST_F(WritersInEveryStateTest, EveryWriterProgramsTheDesignAfterEveryCommandOnARestart)
{
    std::ofstream(RawPath()) << calculated_app::SpeakerFileText();
    // Six sections at most, as the QZX2201 holds: the fixed EQ-1, the high pass's two, the
    // three the calculation gives (EQ-2 tuned among them).
    const CDesign highPass = {kRowsOf5[0]};
    ASSERT_NO_FATAL_FAILURE(OpenWithGrids(kDesignGrids));
    ASSERT_NO_FATAL_FAILURE(RestartFromRows(highPass, "rows5"));
    ASSERT_NO_FATAL_FAILURE(CalculateToFlatDesiredCurves());
    ExpectEveryWriterProgramsTheDesign(
        "after a restart and Calculate",
        Joined(Joined(GridFilters(true), highPass), CalculatedFilters()));
    ASSERT_TRUE(Run(kCopyGenerated));
    ExpectEveryWriterProgramsTheDesign("after a restart, Calculate and Copy Generated Filters",
                                       Joined(GridFilters(false), highPass));

    ASSERT_NO_FATAL_FAILURE(OpenWithGrids(kDesignGrids));
    ASSERT_NO_FATAL_FAILURE(RestartFromRows(kRowsOf7, "rows7"));
    ASSERT_TRUE(Run(kLogSample));
    ASSERT_TRUE(messages.texts.empty()) << messages.texts.front();
    ExpectEveryWriterProgramsTheDesign("after a restart and Log Sample",
                                       Joined(GridFilters(false), kRowsOf7));
    ASSERT_TRUE(Run(kSmooth));
    ASSERT_TRUE(messages.texts.empty()) << messages.texts.front();
    ExpectEveryWriterProgramsTheDesign("after a restart, Log Sample and Smooth",
                                       Joined(GridFilters(false), kRowsOf7));

    ASSERT_NO_FATAL_FAILURE(OpenWithGrids(kDesignGrids));
    ASSERT_NO_FATAL_FAILURE(RestartFromRows(kRowsOf7, "first"));
    ASSERT_NO_FATAL_FAILURE(RestartFromRows(kRowsOf5WithA0, "second"));
    ExpectEveryWriterProgramsTheDesign("after a second restart",
                                       Joined(GridFilters(false), kRowsOf5WithA0));

    const std::string own2201 = Written("after a second restart", "QZX2201 device data");
    ASSERT_NO_FATAL_FAILURE(OpenWithGrids(kInactiveGrids));
    ASSERT_NO_FATAL_FAILURE(RestartFromDeviceData(CMorvaneApp::ID_DEVICE_QZX2201, own2201));
    ExpectEveryWriterProgramsTheDesign("after a restart from QZX2201 data",
                                       AsFilters(EqDataSections({ReadFileBytes(own2201)})));
    const std::string own2410 = Written("after a second restart", "QZX2410 device data");
    ASSERT_NO_FATAL_FAILURE(OpenWithGrids(kInactiveGrids));
    ASSERT_NO_FATAL_FAILURE(RestartFromDeviceData(CMorvaneApp::ID_DEVICE_QZX2410, own2410));
    ExpectEveryWriterProgramsTheDesign("after a restart from QZX2410 data",
                                       AsFilters(FamilyDataSections({ReadFileBytes(own2410)})));
}

// Restart filters of every order from 1 to 12 as other programs write them: a0 negative, tiny
// and huge, delays before the numerator and zeros after both rows, first-order sections, notches
// on the unit circle, all-pass sections, poles repeated and on the real axis, a high pass of the
// 11th order and a low pass of the 12th whose numerators hold a root of that multiplicity.
TEST_F(WritersInEveryStateTest, RestartFiltersOfEveryOrderAreWrittenAsTheDesign)
{
    std::ofstream(RawPath()) << calculated_app::SpeakerFileText();
    const double fs = 48000.0;
    const auto notch = [fs](double fc, double q)
    {
        const auto [w, alpha, c] = cookbook::Shape(fc, q, fs);
        return Normalized({{1.0, -2.0 * c, 1.0}, {1.0 + alpha, -2.0 * c, 1.0 - alpha}});
    };
    const auto allPass = [fs](double fc, double q)
    {
        const auto [w, alpha, c] = cookbook::Shape(fc, q, fs);
        return Normalized(
            {{1.0 - alpha, -2.0 * c, 1.0 + alpha}, {1.0 + alpha, -2.0 * c, 1.0 - alpha}});
    };
    const auto delayed = [](CTestFilter f, std::size_t n)
    {
        f.b.insert(f.b.begin(), n, 0.0);
        f.a.insert(f.a.end(), n, 0.0);
        return f;
    };
    const auto trailing = [](CTestFilter f, std::size_t n)
    {
        f.b.insert(f.b.end(), n, 0.0);
        f.a.insert(f.a.end(), n, 0.0);
        return f;
    };
    CTestFilter repeated{{1.0}, {1.0}};
    for (int k = 0; k < 5; ++k)
        repeated = Cascade({repeated, FirstOrder(-0.5, 0.95)});
    const CTestFilter peak = Normalized(Peak(1200.0, 1.5, 4.0, fs));
    const struct
    {
        const char* name;
        CDesign filters;
    } cases[] = {
        {"order 1, a0 -2", {Scaled(FirstOrder(-0.3, 0.8), -2.0)}},
        {"order 2, a0 1e-9",
         {Scaled(peak, 1e-9), Scaled(Normalized(Peak(90.0, 3.0, 6.0, fs)), 4e8)}},
        {"order 3, a biquad delayed a sample",
         {delayed(Normalized(Peak(200.0, 2.0, -3.0, fs)), 1)}},
        {"order 3, a high pass, a0 1e9", {Scaled(Butterworth(3, 1000.0, fs, true), 1e9)}},
        {"order 4, two notches on the unit circle, zeros after both rows",
         {trailing(Cascade({notch(60.0, 8.0), notch(120.0, 8.0)}), 3)}},
        {"order 5, poles and zeros repeated on the real axis", {repeated}},
        {"order 6, a0 -0.5, a 12 dB peak under a 6th-order high pass",
         {Scaled(Normalized(Cascade(
                     {ButterworthHighPass4(30.0, fs), Normalized(Peak(60.0, 3.0, 12.0, fs))})),
                 -0.5)}},
        {"order 8, all-pass sections",
         {Cascade({allPass(100.0, 0.7), allPass(400.0, 1.5), allPass(2000.0, 0.6),
                   allPass(9000.0, 2.0)})}},
        {"order 11, a high pass at 1 kHz", {Butterworth(11, 1000.0, fs, true)}},
        {"order 12, a low pass at 10 kHz", {Butterworth(12, 10000.0, fs, false)}},
    };
    for (const auto& c : cases)
    {
        ASSERT_NO_FATAL_FAILURE(OpenWithGrids(kInactiveGrids));
        ASSERT_NO_FATAL_FAILURE(RestartFromRows(c.filters, "order")) << c.name;
        ExpectEveryWriterProgramsTheDesign(c.name, c.filters);
    }
}

// At 44.1 and 96 kHz, a restart from rows of 5 and the grids' filters: every chip's device data
// written, opened again at its rate and restarted from.
TEST_F(WritersInEveryStateTest, EveryWriterProgramsTheDesignAtEveryRate)
{
    std::ofstream(RawPath()) << calculated_app::SpeakerFileText();
    for (const int rate : {44100, 96000})
    {
        // The restart made at the rate before is dropped, and said so.
        doc->SetSamplingFrequency(rate);
        messages.texts.clear();
        const CDesign rows = {Normalized(ButterworthHighPass4(40.0, rate)),
                              Scaled(Normalized(Cascade({Peak(300.0, 1.2, -3.0, rate),
                                                         Peak(7000.0, 2.5, 2.5, rate)})),
                                     3.0)};
        ASSERT_NO_FATAL_FAILURE(OpenWithGrids(kDesignGrids));
        ASSERT_NO_FATAL_FAILURE(RestartFromRows(rows, "rate"));
        ExpectEveryWriterProgramsTheDesign("at " + std::to_string(rate) + " Hz",
                                           Joined(GridFilters(false), rows));
    }
}

// At 44.1 and 96 kHz, Calculate on a restart: the calculated filters keep the optimizer's
// digits, their lines six decimals; every chip's data written agrees with itself when opened
// again at its rate and restarted from, and every writer gives the design.
TEST_F(WritersInEveryStateTest, EveryWriterProgramsTheCalculatedDesignAtEveryRate)
{
    std::ofstream(RawPath()) << calculated_app::SpeakerFileText();
    for (const int rate : {44100, 96000})
    {
        doc->SetSamplingFrequency(rate);
        messages.texts.clear();
        const CDesign highPass = {Normalized(ButterworthHighPass4(40.0, rate))};
        ASSERT_NO_FATAL_FAILURE(OpenWithGrids(kDesignGrids));
        ASSERT_NO_FATAL_FAILURE(RestartFromRows(highPass, "rate"));
        ASSERT_NO_FATAL_FAILURE(CalculateToFlatDesiredCurves());
        ExpectEveryWriterProgramsTheDesign(
            "after a restart and Calculate at " + std::to_string(rate) + " Hz",
            Joined(Joined(GridFilters(true), highPass), CalculatedFilters()));
    }
}

// Replace QZX2xxx Data with Data from the Filter Parameters Grid, on data the program wrote of
// another design that holds an additive restart's sections: the data then programs the design
// the views show now, on every chip, and says nothing.
TEST_F(WritersInEveryStateTest, ReplaceOnDataHoldingRestartSectionsWritesTheDesign)
{
    std::ofstream(RawPath()) << calculated_app::SpeakerFileText();
    ASSERT_NO_FATAL_FAILURE(OpenWithGrids(kDesignGrids));
    ASSERT_NO_FATAL_FAILURE(RestartFromRows(kRowsOf7, "rows7"));
    ExpectEveryWriterProgramsTheDesign("a restart from rows of 7",
                                       Joined(GridFilters(false), kRowsOf7));
    ASSERT_NO_FATAL_FAILURE(OpenWithGrids(kDesignGrids));
    ASSERT_NO_FATAL_FAILURE(RestartFromRows(kRowsOf5WithA0, "rows5a0"));
    const CDesign design = Joined(GridFilters(false), kRowsOf5WithA0);
    const std::vector<double> frequencies = Values(doc->m_RawFrequencies);
    const double fs = doc->m_nSamplingFrequency;
    std::vector<double> designDb;
    for (const double f : frequencies)
        designDb.push_back(20.0 * std::log10(std::abs(FiltersResponse(design, f, fs))));
    const struct
    {
        const char* writer;
        int chip;
        double step;
        const char* extension;
        std::vector<CTestSection> (*read)(const std::vector<std::string>&);
    } chips[] = {
        {"QZX2201 device data", CMorvaneApp::ID_DEVICE_QZX2201, std::ldexp(1.0, -20), ".eq",
         &EqDataSections},
        {"QZX2202 device data", CMorvaneApp::ID_DEVICE_QZX2202, std::ldexp(1.0, -20), ".eq",
         &EqDataSections},
        {"QZX2410 device data", CMorvaneApp::ID_DEVICE_QZX2410, std::ldexp(1.0, -23), ".EQ241X",
         [](const std::vector<std::string>& data) { return FamilyDataSections(data); }},
        {"QZX6060 device data", CMorvaneApp::ID_DEVICE_QZX6060, std::ldexp(1.0, -23), ".EQ606X",
         &QZX6060DataSections},
    };
    for (const auto& c : chips)
    {
        SCOPED_TRACE(c.writer);
        ASSERT_TRUE(Run(c.chip));
        ASSERT_TRUE(RunWithPath(kOpenDeviceData, Written("a restart from rows of 7", c.writer)));
        ASSERT_TRUE(Run(CDeviceDataCommands::kReplaceDeviceDataWithGrid));
        const std::string path = folder.Path(FileName("replaced", c.writer) + c.extension);
        ASSERT_TRUE(RunWithPath(kSaveAsDeviceData, path));
        EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
        messages.texts.clear();
        const std::vector<CTestSection> sections = c.read({ReadFileBytes(path)});
        ASSERT_EQ(sections.size(), SectionCount(design));
        std::vector<double> allowed;
        for (const double f : frequencies)
            allowed.push_back(1e-6 + LevelPrecisionDb(design, f, fs, RoundingStep()) +
                              LevelPrecisionDb(AsFilters(sections), f, fs, WordStep(c.step)));
        const CWorst worst = Worst(SectionsDb(sections, frequencies, fs), designDb, allowed);
        EXPECT_LE(worst.dB, 0.0) << "at " << frequencies[worst.at] << " Hz";
    }
}
} // namespace
