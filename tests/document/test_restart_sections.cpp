// The additive restart takes a coefficient file's filters in as the second-order sections every
// writer writes and every chip takes: of any order (rows of 2, 3, 5 and 7 coefficients) and any
// a0, the restart's sections are b0 b1 b2 over 1 a1 a2 whose response is the filters' as the
// file writes them (summed here term by term, not by the program), the modified response is
// the measurement through them, and the coefficient file saved afterwards holds them, rows of
// three. A file whose filters give no stable sections is refused, each such filter named, and
// the restart before stays. They were applied as written and then written as the biquad of
// their first three coefficients, undivided by a0.
#include "document/FilterCoeffFile.h"
#include "tests/document/DocumentFixture.h"
#include "tests/document/HigherOrderDesign.h"
#include "tests/support/CookbookSections.h"
#include "tests/support/StableDenominator.h"
#include "tests/support/TextLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
using CDesign = std::vector<CTestFilter>;

CDesign RowsOf(const CMatrixPtrArray& b, const CMatrixPtrArray& a)
{
    CDesign sections;
    for (int i = 0; i < std::min(a.GetSize(), b.GetSize()); ++i)
        sections.push_back({Values(b.GetAt(i)), Values(a.GetAt(i))});
    return sections;
}

class RestartSectionsTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        ASSERT_TRUE(doc->CreateDefaultResponse());
    }
    bool OpenForRestart(const CDesign& filters)
    {
        const std::string path = folder.Path("restart.flt");
        WriteFileBytes(path, CoefficientFileText(filters));
        return doc->OnFileOpenCoefficientsForAdditiveRestart(path);
    }
    // The modified response is the raw response through the filters, to the precision their
    // coefficients are written with.
    void ExpectModifiedThrough(const CDesign& filters)
    {
        const std::vector<double> f = Values(doc->m_RawFrequencies);
        const std::vector<double> raw = Values(doc->m_RawMagnitudeDb);
        const std::vector<double> modified = Values(doc->m_ModifiedResponse);
        ASSERT_EQ(modified.size(), f.size());
        const double fs = doc->m_nSamplingFrequency;
        for (std::size_t i = 0; i < f.size(); ++i)
        {
            const double expected =
                raw[i] + 20.0 * std::log10(std::abs(FiltersResponse(filters, f[i], fs)));
            EXPECT_NEAR(modified[i], expected,
                        1e-9 + LevelPrecisionDb(filters, f[i], fs, RoundingStep()))
                << f[i] << " Hz";
        }
    }
};

const CTestFilter kPeak = Normalized(Peak(1000.0, 1.4, 5.0, 48000.0));

TEST_F(RestartSectionsTest, FiltersOfAnyOrderAndA0AreTakenInAsTheSectionsOfTheirResponse)
{
    const struct
    {
        const char* name;
        CDesign filters;
        int nSections;
    } cases[] = {
        {"rows of 2", {FirstOrder(-0.3, 0.8), Scaled(FirstOrder(0.2, -0.5), 4.0)}, 2},
        {"rows of 3, a0 of 2.5 and 0.25",
         {Scaled(kPeak, 2.5), Scaled(Normalized(Peak(90.0, 3.0, -6.0, 48000.0)), 0.25)},
         2},
        {"rows of 5",
         {Normalized(ButterworthHighPass4(40.0, 48000.0)),
          Normalized(Cascade({kPeak, Peak(6000.0, 0.8, -3.0, 48000.0)}))},
         4},
        {"rows of 5 another program writes", {}, 4},
        {"rows of 7, a0 of 3", {Scaled(Normalized(ButterworthHighPass6(40.0, 48000.0)), 3.0)}, 3},
        // Its denominator, valued in doubles, sums to 0 at 0 Hz, where the filter's is 8e-16:
        // the file was refused as a filter with no finite response.
        {"rows of 10, a 9th-order high pass at 380 Hz of 96 kHz",
         {Butterworth(9, 380.0, 96000.0, true)},
         5},
        // A 3rd-order high pass's numerator has a triple root at z = 1: it was refused as a
        // filter whose roots could not be found closely enough.
        {"rows of 4, a 3rd-order high pass at 1 kHz of 96 kHz, a0 of -2",
         {Scaled(Butterworth(3, 1000.0, 96000.0, true), -2.0)},
         2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const bool bOther = c.filters.empty();
        if (bOther)
            WriteFileBytes(folder.Path("restart.flt"), kFourthOrderCoefficients);
        ASSERT_TRUE(bOther
                        ? doc->OnFileOpenCoefficientsForAdditiveRestart(folder.Path("restart.flt"))
                        : OpenForRestart(c.filters));
        const CDesign filters =
            bOther ? RowsOf(doc->m_RestartFileNumerators, doc->m_RestartFileDenominators)
                   : c.filters;
        doc->OnAdditiveRestartFromCoefficientFile();
        EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
        const CDesign sections = RowsOf(doc->m_RestartNumerators, doc->m_RestartDenominators);
        ASSERT_EQ(int(sections.size()), c.nSections);
        for (const CTestFilter& s : sections)
        {
            ASSERT_EQ(s.b.size(), 3u);
            ASSERT_EQ(s.a.size(), 3u);
            EXPECT_EQ(s.a[0], 1.0);
            EXPECT_LT(LargestReflection(s.a), 1.0);
        }
        ExpectModifiedThrough(filters);
        const std::vector<double> restarted = Values(doc->m_ModifiedResponse);

        // The coefficient file saved holds the sections, rows of three; restarted from, it gives
        // the same modified response.
        doc->m_FiltersInGridMode.TurnOn();
        dialogs.answers.resize(dialogs.requests.size());
        dialogs.answers.push_back(folder.Path("saved.flt"));
        ASSERT_TRUE(doc->SaveFilterCoefficients(true));
        const std::vector<std::string> lines = LinesOf(ReadFileBytes(folder.Path("saved.flt")));
        ASSERT_EQ(lines.size(), std::size_t(2 * c.nSections + 3));
        ASSERT_TRUE(doc->OnFileOpenCoefficientsForAdditiveRestart(folder.Path("saved.flt")));
        for (int i = 0; i < c.nSections; ++i)
            EXPECT_EQ(doc->m_RestartFileNumerators.GetAt(i).NumberOfElements(), 3);
        doc->OnAdditiveRestartFromCoefficientFile();
        EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
        // To the precision of the file's fifteen decimals.
        const std::vector<double> again = Values(doc->m_ModifiedResponse);
        ASSERT_EQ(again.size(), restarted.size());
        const std::vector<double> f = Values(doc->m_RawFrequencies);
        for (std::size_t i = 0; i < again.size(); ++i)
            EXPECT_NEAR(
                again[i], restarted[i],
                1e-9 + LevelPrecisionDb(sections, f[i], doc->m_nSamplingFrequency, WordStep(5e-16)))
                << f[i] << " Hz";
    }
}

// A pole outside the unit circle, in a filter of the 4th order or in a biquad, gives no
// filter any chip runs: the restart names each such filter and is not made, the restart before
// it applied as it was.
TEST_F(RestartSectionsTest, FiltersThatGiveNoStableSectionsAreNamedAndTheRestartIsNotMade)
{
    ASSERT_TRUE(OpenForRestart({kPeak}));
    doc->OnAdditiveRestartFromCoefficientFile();
    ASSERT_TRUE(messages.texts.empty()) << messages.texts.front();
    const std::vector<double> before = Values(doc->m_ModifiedResponse);

    // Rows of five all, the biquads' ending in zeros.
    const auto rowsOfFive = [](CTestFilter f)
    {
        f.b.resize(5, 0.0);
        f.a.resize(5, 0.0);
        return f;
    };
    ASSERT_TRUE(
        OpenForRestart({rowsOfFive(kPeak),
                        Normalized(Cascade({kPeak, FirstOrder(0.5, 1.1), FirstOrder(0.2, 0.3)})),
                        Normalized(ButterworthHighPass4(100.0, 48000.0)),
                        rowsOfFive({{1.0, 0.0, 0.0}, {1.0, -2.5, 1.2}})}))
        << app.fileReadErrors.front().error;
    doc->OnAdditiveRestartFromCoefficientFile();
    EXPECT_EQ(messages.texts,
              std::vector<std::string>{
                  "The additive restart was not made.  These filters of the coefficient file give "
                  "no filter that a chip runs, as they are or as the second-order sections they "
                  "factor into:\n\nfilter 2: its poles lie on or outside the unit circle: it is "
                  "no stable filter.\nfilter 4: its poles lie on or outside the unit circle: it "
                  "is no stable filter.\n\nThe views, the modified response and the filters of "
                  "the restart before stay as they were."});
    ASSERT_EQ(doc->m_RestartNumerators.GetSize(), 1);
    EXPECT_EQ(Values(doc->m_RestartNumerators.GetAt(0)), kPeak.b);
    EXPECT_EQ(Values(doc->m_ModifiedResponse), before);
}
} // namespace
