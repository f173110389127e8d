// The loudness filters and the sample rate set. A filter designed from its values (EQ,
// treble or bass based) follows the rate as the filter grids' filters do: once the managers
// are told the rate (DesignAt, which a rate set in Settings calls), the lines they merge into
// device data and the loudness text are those of the same filter designed at that rate from
// the start, in every family and layout. Coefficients as typed stay as typed. Lines whose
// words were designed at another rate than the device data claims are not merged, and a
// loudness text of another rate than the one set is not saved, each named with both rates.
#include "LoudnessFakes.h"
#include "device/DeviceDataText.h"
#include "framework/core/Services.h"
#include "loudness/DigitalSectionDesigner.h"
#include "loudness/QZX2202LoudnessManager.h"
#include "loudness/QZX2410_LoudnessManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
// Device data whose header claims the rate (kHz), with one line of the user's own.
std::vector<std::string> DataClaiming(int nKHz)
{
    return {"! NAME: speaker\r\n", "! Sample Rate         : " + std::to_string(nKHz) + " K Hz\r\n",
            "!# Filter Parameters\r\n", "note of the user\r\n"};
}

enum class EChip
{
    kQZX2202,
    kQZX2410,
    kQZX6060,
};

const char* NameOf(EChip chip)
{
    return chip == EChip::kQZX2202 ? "QZX2202" : chip == EChip::kQZX2410 ? "QZX2410" : "QZX6060";
}

// One chip's loudness manager on a document of a sample rate, with the real section
// designer and the device data it merges into.
struct CDesign
{
    CDesign(EChip chip, int nRate) : m_Chip(chip), m_bQZX6060(chip == EChip::kQZX6060)
    {
        doc.nRate = nRate;
        if (chip == EChip::kQZX2202)
        {
            auto manager = std::make_unique<CQZX2202LoudnessManager>(&designer);
            manager->SetDeviceData(&data);
            pManager = std::move(manager);
        }
        else
        {
            auto manager = std::make_unique<CQZX2410_LoudnessManager>(&designer, [this]
                                                                      { return m_bQZX6060; });
            manager->SetManager(&data);
            pManager = std::move(manager);
        }
        pManager->SetDocument(&doc);
        for (int kind = 0; kind < kLoudnessKindCount; ++kind)
            pManager->SetGrid(kind, &grid);
    }
    CLoudnessManager& Manager() { return *pManager; }
    std::string Text() const
    {
        const auto* family = dynamic_cast<const CQZX2410_LoudnessManager*>(pManager.get());
        return family ? family->LoudnessText() : std::string();
    }
    // The lines merged into device data claiming nKHz; the data as it is afterwards.
    std::vector<std::string> MergedInto(int nKHz, bool* pMerged = nullptr)
    {
        std::vector<std::string> lines = DataClaiming(nKHz);
        const bool bMerged = pManager->MergeIntoDataFile(lines);
        if (pMerged)
            *pMerged = bMerged;
        return lines;
    }

    EChip m_Chip;
    bool m_bQZX6060;
    CFakeLoudnessDocument doc;
    CFakeDeviceData data;
    CRecordingLoudnessGrid grid;
    CDigitalSectionDesigner designer;
    std::unique_ptr<CLoudnessManager> pManager;
};

struct CKindCase
{
    const char* name;
    int kind;
    bool bDesigned; // from its values; otherwise its coefficients are typed
    std::function<bool(CLoudnessManager&, std::string&)> add;
};

const CKindCase kKinds[] = {
    {"EQ based", kLoudnessEQBased, true,
     [](CLoudnessManager& m, std::string& name)
     { return m.AddEQBasedFilter(6.0, 400.0, 9000.0, 1.0, 1.0, 0.5, 0.25, 1.0, -1.0, name); }},
    {"treble based", kLoudnessTrebleBased, true,
     [](CLoudnessManager& m, std::string& name)
     { return m.AddTrebleBasedFilter(6.0, 6000.0, 1.0, 1.0, name); }},
    {"bass based", kLoudnessBassBased, true,
     [](CLoudnessManager& m, std::string& name)
     { return m.AddBassBasedFilter(-6.0, 200.0, 1.0, 1.0, name); }},
    {"base-type coefficients", kLoudnessBaseTypeCoeff, false,
     [](CLoudnessManager& m, std::string& name)
     { return m.AddBaseTypeCoefficients(1.0, -0.5, 0.25, -0.2, 0.1, 1.0, 1.0, name); }},
    {"loudness coefficients", kLoudnessCoeff, false,
     [](CLoudnessManager& m, std::string& name)
     { return m.AddLoudnessCoefficients(0.5, 0.0, 0.0, 0.25, 0.0, 1.0, 1.0, name); }},
};

class LoudnessSampleRateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Services::SetMessageBox(&m_Box);
        Services::SetFileDialogs(&m_Dialogs);
    }
    void TearDown() override
    {
        Services::SetMessageBox(nullptr);
        Services::SetFileDialogs(nullptr);
    }
    // The filter of the case added at the design's rate and added to the data file while
    // the data claims that rate; its name.
    static std::string Choose(CDesign& design, const CKindCase& c)
    {
        std::string name;
        EXPECT_TRUE(c.add(design.Manager(), name));
        design.data.lines = DataClaiming(design.doc.nRate / 1000);
        EXPECT_TRUE(design.Manager().AddToDataFile(c.kind, name));
        return name;
    }

    CRecordingMessageBox m_Box;
    CScriptedFileDialogs m_Dialogs;
};
} // namespace

TEST_F(LoudnessSampleRateTest, AnotherRateDesignsTheLoudnessFiltersAtItInEveryFamily)
{
    for (const EChip chip : {EChip::kQZX2202, EChip::kQZX2410, EChip::kQZX6060})
        for (const CKindCase& c : kKinds)
        {
            SCOPED_TRACE(std::string(NameOf(chip)) + ", " + c.name);
            // The filter designed at 96 kHz from the start.
            CDesign at96(chip, 96000);
            const std::string name = Choose(at96, c);
            const std::vector<std::string> merged96 = at96.data.lines;
            const std::vector<std::string> lines96 = at96.Manager().DataFileLines();
            const std::string text96 = at96.Text();
            const CLoudnessInfo record96 = *at96.Manager().List(c.kind)->GetAt(0);

            // The same filter designed at 48 kHz, then the rate set to 96 kHz.
            CDesign design(chip, 48000);
            ASSERT_EQ(Choose(design, c), name);
            ASSERT_EQ(design.Manager().DataFileLines() != lines96, c.bDesigned);
            // The layout the text was made in stays whatever is selected since.
            design.m_bQZX6060 = !design.m_bQZX6060;
            design.doc.nRate = 96000;
            design.grid.updatedRows.clear();
            EXPECT_TRUE(design.Manager().DesignAt(96000));
            EXPECT_TRUE(m_Box.texts.empty()) << m_Box.texts.front();

            const CLoudnessInfo& record = *design.Manager().List(c.kind)->GetAt(0);
            for (const double CLoudnessInfo::*member :
                 {&CLoudnessInfo::m_dB0, &CLoudnessInfo::m_dB1, &CLoudnessInfo::m_dB2,
                  &CLoudnessInfo::m_dA1, &CLoudnessInfo::m_dA2})
                EXPECT_EQ(record.*member, record96.*member);
            EXPECT_EQ(design.grid.updatedRows,
                      c.bDesigned ? std::vector<std::string>{name} : std::vector<std::string>{});
            EXPECT_EQ(design.Manager().DataFileRate(), c.bDesigned ? 96000 : 0);
            EXPECT_EQ(design.MergedInto(96), merged96);
            EXPECT_EQ(design.Text(), text96);

            // Into data of 48 kHz the words of 96 kHz do not go; typed ones go anywhere.
            bool bMerged = false;
            const std::vector<std::string> into48 = design.MergedInto(48, &bMerged);
            EXPECT_EQ(bMerged, !c.bDesigned);
            if (!c.bDesigned)
            {
                EXPECT_TRUE(m_Box.texts.empty()) << m_Box.texts.front();
                continue;
            }
            EXPECT_EQ(into48, DataClaiming(48));
            EXPECT_EQ(m_Box.texts,
                      std::vector<std::string>{
                          "The loudness lines of " + name +
                          " were not merged into the device data: their coefficients were "
                          "designed at a sample rate of 96000 Hz, and the device data is for a "
                          "sample rate of 48 kHz, as its Sample Rate line says: coefficients "
                          "made for one rate give other filters at the other.\n\nSet the "
                          "data's sample rate in Settings, which designs the loudness filters "
                          "at it, or generate the device data at 96000 Hz."});
            m_Box.texts.clear();
        }
}

// Lines that cannot follow the rate set keep the rate they were designed at, and go into
// no device data and no loudness file of another rate: their filter was removed, or the
// rate set cannot design it (a frequency not below half of it), which the designer says,
// naming the rate.
TEST_F(LoudnessSampleRateTest, LinesThatCannotFollowTheRateGoNowhereOfAnotherRate)
{
    const std::string kLD241X = "The .LD241X file was not written.  ";
    const struct
    {
        const char* name;
        double dCutFrequency; // Hz
        std::function<void(CDesign&, const std::string&)> loseTheFilter;
        int nFrom, nTo;
    } ways[] = {
        {"the filter removed", 6000.0,
         [](CDesign& design, const std::string& name)
         { EXPECT_TRUE(design.Manager().RemoveLoudnessFilter(name)); },
         48000, 96000},
        {"a cut frequency above half the rate set", 30000.0, [](CDesign&, const std::string&) {},
         96000, 48000},
    };
    for (const EChip chip : {EChip::kQZX2202, EChip::kQZX2410})
        for (const auto& way : ways)
        {
            SCOPED_TRACE(std::string(NameOf(chip)) + ", " + way.name);
            m_Box.texts.clear();
            CDesign design(chip, way.nFrom);
            std::string name;
            ASSERT_TRUE(
                design.Manager().AddTrebleBasedFilter(6.0, way.dCutFrequency, 1.0, 1.0, name));
            design.data.lines = DataClaiming(way.nFrom / 1000);
            ASSERT_TRUE(design.Manager().AddToDataFile(kLoudnessTrebleBased, name));
            const std::vector<std::string> chosen = design.Manager().DataFileLines();
            way.loseTheFilter(design, name);
            design.doc.nRate = way.nTo;
            EXPECT_FALSE(design.Manager().DesignAt(way.nTo));
            EXPECT_EQ(design.Manager().DataFileLines(), chosen);
            EXPECT_EQ(design.Manager().DataFileRate(), way.nFrom);

            // Refused in data of the rate set; taken in data of their own rate.
            bool bMerged = true;
            EXPECT_EQ(design.MergedInto(way.nTo / 1000, &bMerged), DataClaiming(way.nTo / 1000));
            EXPECT_FALSE(bMerged);
            ASSERT_EQ(m_Box.texts.size(), 1u);
            EXPECT_NE(m_Box.texts[0].find("designed at a sample rate of " +
                                          std::to_string(way.nFrom) + " Hz"),
                      std::string::npos)
                << m_Box.texts[0];
            design.MergedInto(way.nFrom / 1000, &bMerged);
            EXPECT_TRUE(bMerged);
            if (chip == EChip::kQZX2410)
            {
                m_Box.texts.clear();
                auto& family = dynamic_cast<CQZX2410_LoudnessManager&>(design.Manager());
                EXPECT_FALSE(family.SaveAsLD241X());
                EXPECT_TRUE(m_Dialogs.requests.empty());
                EXPECT_EQ(m_Box.texts,
                          std::vector<std::string>{
                              kLD241X + "The loudness data of " + name +
                              " was designed at a sample rate of " + std::to_string(way.nFrom) +
                              " Hz, and the sample rate set in Settings is " +
                              std::to_string(way.nTo) +
                              " Hz: coefficients made for one rate give other filters at the "
                              "other.\n\nAdd a loudness filter to the data file again to design "
                              "it at " +
                              std::to_string(way.nTo) + " Hz."});
            }
        }

    // Plotted at the rate that cannot design it, the filter is named with the rate.
    m_Box.texts.clear();
    CDesign design(EChip::kQZX2202, 48000);
    std::string name;
    EXPECT_FALSE(design.Manager().AddTrebleBasedFilter(6.0, 30000.0, 1.0, 1.0, name));
    EXPECT_EQ(m_Box.texts,
              std::vector<std::string>{
                  "The loudness filter LDTS-1 cannot be designed: its Cut Frequency of 30000 Hz "
                  "is not below half the sample rate of 48000 Hz: it needs a sample rate above "
                  "60000 Hz."});
}
