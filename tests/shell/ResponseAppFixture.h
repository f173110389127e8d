// The application window of the design windows' tests (DesignAppFixture.h) with a measured
// response open: a speaker with a peak of 8 dB at 1 kHz, 300 points from 20 Hz to 20 kHz,
// in the test's folder as "speaker.raw", so that the companion files have names.
#pragma once

#include "shell/masterpoints/DesiredResponseMasterPts.h"
#include "shell/masterpoints/EditMasterPoints.h"
#include "tests/shell/DesignAppFixture.h"
#include "tests/shell/GridTyping.h"

#include <cmath>
#include <fstream>

class ResponseAppTest : public DesignAppTest
{
protected:
    void SetUp() override
    {
        DesignAppTest::SetUp();
        std::ofstream raw(Folder() / "speaker.raw");
        raw << "speaker\nHz dB deg\n";
        for (int i = 0; i < 300; ++i)
        {
            const double f = 20.0 * std::pow(1000.0, i / 299.0);
            raw << f << " " << 8.0 * std::exp(-std::pow(std::log2(f / 1000.0), 2)) << " 0\n";
        }
        raw.close();
        ASSERT_NE(app->OpenDocumentFile((Folder() / "speaker.raw").string()), nullptr);
    }
};

// The master point editor opened by its command, with two desired points typed into it
// (enough for Grid to Curves and for a master point file); null when it did not open.
inline CEditMasterPoints* OpenEditorWithTwoPoints(CMorvaneApp& app)
{
    if (!app.ExecuteCommand(CMorvaneApp::ID_EDIT_MASTER_POINTS) || !app.GetMasterPointEditor())
        return nullptr;
    CEditMasterPoints* sheet = app.GetMasterPointEditor();
    CEditGridWidget& grid = sheet->DesiredPage().Grid();
    TypeIntoCell(grid, 1, 1, "20");
    TypeIntoCell(grid, 1, 2, "0");
    TypeIntoCell(grid, 2, 1, "20000");
    TypeIntoCell(grid, 2, 2, "0");
    return sheet;
}
