// A speaker document whose filter grids (in memory) hold EQ-3 as the user left it, and
// parameter files opened into them with File > Open Filter Parameter File as the program
// runs it, the file dialog answering the file written.
#pragma once

#include "filters/FilterGridRows.h"
#include "filters/FilterParameterFile.h"
#include "tests/document/DocumentFixture.h"
#include "tests/document/FilterGridApp.h"

#include <sstream>
#include <string>
#include <vector>

class ParameterOpenTest : public DocumentTestOf<CFilterGridApp>
{
protected:
    void SetUp() override
    {
        DocumentTestOf<CFilterGridApp>::SetUp();
        doc->m_nSamplingFrequency = 48000;
        CFilterGridRows::SetNextOutputOrder(0);
        // Filters in the grids before the open, as the user left them.
        std::istringstream start("EQ-3, -3.000000, 100.000000, 1000.000000, No, Yes, 3\n");
        CFilterParameterFile::ReadFilters(doc->m_FilterLists, start, doc->m_nSamplingFrequency);
        app.ReloadFilterGrids();
        doc->m_ParameterFile.SetName(folder.Path("before.par"));
    }
    // Writes the text as opened.par and opens it.
    void Open(const std::string& text)
    {
        WriteFileBytes(folder.Path("opened.par"), text);
        dialogs.answers.push_back(folder.Path("opened.par"));
        doc->OnFileOpenFilterParameterFile();
    }
    // Save As Filter Parameters to saved.par; its bytes.
    std::string SaveAs()
    {
        dialogs.answers.push_back(folder.Path("saved.par"));
        doc->OnFileSaveAsFilterParameters();
        return ReadFileBytes(folder.Path("saved.par"));
    }
    // The labels of every list, in the file's order of kinds.
    std::vector<std::string> Labels()
    {
        std::vector<std::string> labels;
        doc->m_FilterLists.ForEach(
            [&](EFilterKind, auto& list)
            {
                for (int i = 0; i < list.GetSize(); ++i)
                    labels.push_back(list.GetAt(i)->GetLabel());
            });
        return labels;
    }
};
