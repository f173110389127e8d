// The application window on the two-way speaker with every modal dialog taken as a user
// takes it, the commands run as the menus run them and file dialogs answered: the fixture of
// the tests that read what every writer writes.
#pragma once

#include "document/MorvaneDoc.h"
#include "document/MorvaneSettings.h"
#include "shell/ui/ResponseMDIChild.h"
#include "shell/views/MorvaneView.h"
#include "tests/shell/CalculatedAppFixture.h"
#include "tests/shell/WrittenSections.h"

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

class DesignFilesTest : public CalculatedAppTest
{
protected:
    void SetUp() override
    {
        CalculatedAppTest::SetUp();
        m_pTake = std::make_unique<design_files::CTakeEveryDialog>();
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
    // The speaker, the grids of kDesignGrids and flat desired curves, calculated with at most
    // three filters: the one it tunes and two it adds.
    void OpenAndCalculateWithGrids()
    {
        const std::string raw = folder.Path("twoway.raw");
        std::ofstream(raw) << calculated_app::SpeakerFileText();
        ASSERT_TRUE(RunWithPath(CMorvaneApp::ID_FILE_OPEN, raw));
        std::ofstream(folder.Path("grids.par")) << design_files::kDesignGrids;
        ASSERT_TRUE(RunWithPath(design_files::kOpenParameters, folder.Path("grids.par")));
        ASSERT_NO_FATAL_FAILURE(CalculateToFlatDesiredCurves());
    }
    // Flat desired curves read, and calculated with at most three filters between 100 Hz and
    // 15 kHz, on the response and the filters as they are.
    void CalculateToFlatDesiredCurves()
    {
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
        ASSERT_TRUE(Run(design_files::kCalculate));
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

private:
    std::unique_ptr<design_files::CTakeEveryDialog> m_pTake;
};
