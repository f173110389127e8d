// The speaker document of DeviceTest with the start-up response, the family manager and the
// document's device-data commands on the scripted services, a filter view that records the
// update hints, and Settings taking the sample rate a test sets.
#pragma once

#include "device/DeviceDataCommands.h"
#include "device/GenericDspHeader.h"
#include "device/QZX2410_Manager.h"
#include "filters/FilterParameterFile.h"
#include "tests/device/DeviceFixture.h"
#include "tests/document/DocumentFakes.h"

#include <memory>
#include <sstream>

// The sample rate Settings takes next (Hz).
inline int g_nSettingsRate = 48000;
inline void SetSettingsRate(CSettingsSheetValues& values)
{
    values.dSamplingFrequency = g_nSettingsRate;
}

class DeviceCommandsTest : public DeviceTest
{
protected:
    void SetUp() override
    {
        DeviceTest::SetUp();
        ASSERT_TRUE(doc->CreateDefaultResponse());
        family = std::make_unique<CQZX2410_Manager>(MakeServices());
        family->SetDocument(doc.get());
        family->SetDataFileName(Path("speaker.EQ241X"));
        commands = std::make_unique<CDeviceDataCommands>(
            *doc, CDeviceCommandServices{MakeServices(), labels, launcher, nullptr, nullptr},
            *family, header);
        doc->m_EqFileStatus.SetName(Path("speaker.eq"));
        doc->m_pFilterView = &view;
    }
    void TearDown() override
    {
        commands.reset();
        family.reset();
        DeviceTest::TearDown();
    }
    // View > Settings with the sample rate changed to nRate and OK.
    void SetRateInSettings(int nRate)
    {
        g_nSettingsRate = nRate;
        app.settingsEdit = &SetSettingsRate;
        app.settingsAnswer = true;
        doc->OnViewSettings();
        ASSERT_EQ(doc->m_nSamplingFrequency, nRate);
    }
    // The filters of the parameter file text added to the grids' lists.
    void SetGrids(const std::string& parameterText)
    {
        std::istringstream in(parameterText);
        CFilterParameterFile::ReadFilters(doc->m_FilterLists, in, doc->m_nSamplingFrequency);
    }

    FakeFilterView view;
    CScriptedLabelDialog labels;
    CRecordingProcessLauncher launcher;
    GenericDspHeader header;
    std::unique_ptr<CQZX2410_Manager> family;
    std::unique_ptr<CDeviceDataCommands> commands;
};
