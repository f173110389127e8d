// Writes the golden parameter rows of the wide-range calculations to standard output: for
// each case of tests/support/WideRangeMeasurement.h, Calculate > Modified Response on a
// headless speaker document of the program this is built against, then the head line
// "<case> <rows> <columns>" and the line "  parameters <values>" of the parameter matrix,
// column by column, each value with 17 significant digits. Built and run by
// make_calculation_golden.sh; not part of the build.
#include "document/HeadlessAppServices.h"
#include "document/MorvaneDoc.h"
#include "framework/core/Services.h"
#include "graph/MatrixUtilities.h"
#include "tests/support/WideRangeMeasurement.h"

#include <cstdio>
#include <memory>
#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : ".";
    CRecordingMessageBox messages;
    CMemoryWorkingDirectory directory(folder);
    Services::SetMessageBox(&messages);
    Services::SetWorkingDirectory(&directory);
    for (const CWideRangeCase& c : WideRangeCases())
    {
        // The views only hear of the passes: a document without them calculates the same.
        CHeadlessAppServices app;
        auto doc = std::make_unique<CMorvaneDoc>(app);
        doc->OnNewDocument();
        if (!OpenWideRangeCase(*doc, c, folder + "/" + c.name + ".raw"))
            return 1;
        doc->OnCalculateModifiedResponse();
        const mwMatrix& p = doc->m_EQParameters;
        std::printf("%s %d %d\n  parameters", c.name, p.Size(1), p.Size(2));
        for (double v : Values(p))
            std::printf(" %.17g", v);
        std::printf("\n");
    }
    Services::SetMessageBox(nullptr);
    Services::SetWorkingDirectory(nullptr);
    return 0;
}
