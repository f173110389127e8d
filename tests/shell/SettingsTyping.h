// The settings sheet driven as a person would: View > Settings, a value typed, Return.
#pragma once

#include "document/MorvaneDoc.h"
#include "shell/dialogs/Settings.h"
#include "shell/dialogs/SettingsPage.h"
#include "shell/ui/MorvaneApp.h"
#include "tests/shell/ModalDialogs.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

// View > Settings with the sampling frequency (Hz) typed over the one shown, then Return.
inline void SetSampleRateInSettings(CMorvaneApp& app, const char* rate)
{
    OnNextModal<CSettings>(
        [rate](CSettings& sheet)
        {
            QLineEdit* edit = sheet.GetPage(0)->Edit(1020);
            ASSERT_NE(edit, nullptr);
            QTest::mouseClick(edit, Qt::LeftButton);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, rate);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    ASSERT_TRUE(app.ExecuteCommand(32799));
    ASSERT_EQ(std::to_string(app.m_pMorvaneDoc->m_nSamplingFrequency), rate);
}
