// Closing the speaker document, or opening another raw response into it: every companion
// file with unsaved content is offered in one question, and what the user ticks is saved,
// each file under the full name the question shows. Every ticked file is saved or named:
// one that is refused (a failing write, filters that cannot be designed, No to replacing
// a file, a cancelled dialog) does not stop the others, and stays unsaved for the next
// question. The document closes (or takes the other response) only when no ticked file was
// refused; a ticked file with nothing to write into it is not written, and is named to the
// user instead, in the same one message after the saving.
#include "document/DocumentStrings.h"
#include "document/MasterPointEditing.h"
#include "document/MorvaneDoc.h"
#include "document/SaveFilesChoice.h"
#include "framework/core/Services.h"
#include "graph/MorvaneUtilities.h"

#include <algorithm>
#include <functional>

namespace
{
using EFile = CSaveFilesChoice::EFile;
using EHolder = IDeviceDataFiles::EHolder;

CSaveFilesChoice::CFile Offer(const CFileRecord& record, bool bUnsaved = true)
{
    return {bUnsaved && record.m_ChangedMode.IsOn(), record.GetName()};
}

// While one ticked file is saved: what its saver tells the user is kept, to be told with
// the file's name in the one message after the saving when the file is not saved, or as
// it was once it is; and whether a file dialog it asked was cancelled.
class CSaveWatch : public IMessageBox, public IFileDialogs
{
public:
    CSaveWatch() : m_Box(Services::MessageBox()), m_Dialogs(Services::FileDialogs())
    {
        Services::SetMessageBox(this);
        Services::SetFileDialogs(this);
    }
    ~CSaveWatch() override
    {
        Services::SetMessageBox(&m_Box);
        Services::SetFileDialogs(&m_Dialogs);
    }
    CSaveWatch(const CSaveWatch&) = delete;
    CSaveWatch& operator=(const CSaveWatch&) = delete;

    int Show(const std::string& text) override
    {
        texts.push_back(text);
        return IDOK;
    }
    // A question is the user's to answer, as the save goes on after it.
    bool AskYesNo(const std::string& question) override { return m_Box.AskYesNo(question); }
    bool AskPath(const CFileDialogRequest& request, std::string& path) override
    {
        const bool bChosen = m_Dialogs.AskPath(request, path);
        bCancelled = bCancelled || !bChosen;
        return bChosen;
    }
    // The saver's messages as it told them, for a file that was saved.
    void TellAsTold() const
    {
        for (const std::string& text : texts)
            m_Box.Show(text);
    }

    std::vector<std::string> texts;
    bool bCancelled = false;

private:
    IMessageBox& m_Box;
    IFileDialogs& m_Dialogs;
};
} // namespace

CMorvaneDoc::CExitDeviceRows CMorvaneDoc::FillSaveFilesChoice(CSaveFilesChoice& choice) const
{
    auto& files = choice.files;
    files[CSaveFilesChoice::kRawResponse] = Offer(m_RawFile);
    files[CSaveFilesChoice::kDesiredResponse] = Offer(m_DesiredCurveFile);
    files[CSaveFilesChoice::kMasterPoints] = Offer(m_MasterPointFile);
    files[CSaveFilesChoice::kFilterParameters] = Offer(m_ParameterFile);
    // Only a modified response the views show is written.
    files[CSaveFilesChoice::kModifiedResponse] = Offer(m_ModifiedRawFile, IsModifiedCurveShown());
    files[CSaveFilesChoice::kFilterCoefficients] = Offer(m_CoefficientFile);

    // The selected device's data first, then unsaved data of the other holder.
    CExitDeviceRows rows;
    const IDeviceDataFiles* pDevices = m_App.DeviceDataFiles();
    if (!pDevices)
        return rows;
    EHolder selected = IDeviceDataFiles::kEqData;
    const bool bSelected = pDevices->GetSelectedHolder(selected);
    if (bSelected)
        rows.push_back(selected);
    for (const EHolder holder : {IDeviceDataFiles::kEqData, IDeviceDataFiles::kFamilyData})
        if (pDevices->IsUnsaved(holder) && !(bSelected && holder == selected))
            rows.push_back(holder);
    const EFile deviceFiles[] = {CSaveFilesChoice::kDeviceData, CSaveFilesChoice::kOtherDeviceData};
    for (std::size_t i = 0; i < rows.size(); ++i)
        files[deviceFiles[i]] = {pDevices->IsUnsaved(rows[i]), pDevices->GetFileName(rows[i])};
    choice.bOtherDeviceDataShown = rows.size() > 1;
    return rows;
}

bool CMorvaneDoc::SaveModified()
{
    return SaveUnsavedFiles(false);
}

bool CMorvaneDoc::SaveUnsavedFiles(bool bBeforeOpening)
{
    m_App.EndFilterGridEdits();
    m_App.CommitMasterPointEdits();
    CSaveFilesChoice choice;
    choice.bBeforeOpening = bBeforeOpening;
    const CExitDeviceRows devices = FillSaveFilesChoice(choice);
    if (std::none_of(choice.files.begin(), choice.files.end(),
                     [](const CSaveFilesChoice::CFile& file) { return file.bSave; }))
        return true;
    switch (m_App.AskSaveFiles(choice))
    {
    case 0:
        return true;
    case 1:
        return SaveChosenFiles(choice, devices);
    default:
        // The user cancelled the question: nothing is saved and the document stays.
        return false;
    }
}

unsigned CMorvaneDoc::WhyNothingToWrite(CSaveFilesChoice::EFile file) const
{
    switch (file)
    {
    case CSaveFilesChoice::kRawResponse:
        return m_RawFile.IsOff() || !m_pResponseView ? unsigned(IDS_NO_RAW_RESPONSE) : 0u;
    case CSaveFilesChoice::kDesiredResponse:
        return m_DesiredCurveFile.IsOff() ? unsigned(IDS_NO_DESIRED_CURVES) : 0u;
    case CSaveFilesChoice::kModifiedResponse:
        return IsModifiedCurveShown() ? 0u : unsigned(IDS_NO_MODIFIED_CURVE);
    case CSaveFilesChoice::kMasterPoints:
        return m_App.MasterPointGrids() ? 0u : unsigned(IDS_NO_MASTER_POINTS);
    default:
        return 0;
    }
}

bool CMorvaneDoc::SaveChosenFiles(const CSaveFilesChoice& choice, const CExitDeviceRows& devices)
{
    // Why nothing would be written (a text id), or 0; the file's saver runs right after.
    using CCheck = std::function<unsigned()>;
    using CSaver = std::function<bool(std::string & path)>;
    // The filters whose sections are no numbers, as the coefficients' check found them.
    std::vector<std::string> nonFinite;
    const auto content = [this](EFile file) -> CCheck
    { return [this, file] { return WhyNothingToWrite(file); }; };
    const auto deviceData = [this, &devices](std::size_t i) -> CCheck
    {
        return [this, &devices, i]() -> unsigned
        {
            const IDeviceDataFiles* pDevices = m_App.DeviceDataFiles();
            if (!pDevices || i >= devices.size())
                return i == 0 ? IDS_NO_DEVICE_DATA_HOLDER : IDS_NO_OTHER_DEVICE_DATA;
            return pDevices->HasData(devices[i]) ? 0u : unsigned(IDS_NO_DEVICE_DATA);
        };
    };
    const auto saveDeviceData = [this, &devices](std::size_t i) -> CSaver
    {
        return [this, &devices, i](std::string& path)
        {
            IDeviceDataFiles* pDevices = m_App.DeviceDataFiles();
            return pDevices && i < devices.size() && pDevices->SaveTo(devices[i], path);
        };
    };
    struct CExitSave
    {
        EFile file;
        CFileRecord* pRecord; // null: the device data keeps its own name
        CCheck nothing;
        CSaver save;
    };
    // In this order; each file goes to the full name the question shows.
    const CExitSave saves[] = {
        {CSaveFilesChoice::kRawResponse, &m_RawFile, content(CSaveFilesChoice::kRawResponse),
         [this](std::string& path) { return SaveRawResponseTo(path); }},
        {CSaveFilesChoice::kDesiredResponse, &m_DesiredCurveFile,
         content(CSaveFilesChoice::kDesiredResponse),
         [this](std::string& path) { return SaveDesiredResponseTo(path); }},
        {CSaveFilesChoice::kFilterCoefficients, &m_CoefficientFile,
         [this, &nonFinite] { return CollectCoefficientsToWrite(nonFinite); },
         [this, &nonFinite](std::string& path) { return WriteCoefficientsTo(path, nonFinite); }},
        {CSaveFilesChoice::kModifiedResponse, &m_ModifiedRawFile,
         content(CSaveFilesChoice::kModifiedResponse),
         [this](std::string& path) { return SaveShownResponse(path, true); }},
        // No filter is nothing to write: an older file keeps its filters.
        {CSaveFilesChoice::kFilterParameters, &m_ParameterFile,
         [this] { return CollectParametersToWrite(); },
         [this](std::string& path) { return SaveFilterParametersTo(path); }},
        {CSaveFilesChoice::kMasterPoints, &m_MasterPointFile,
         content(CSaveFilesChoice::kMasterPoints),
         [this](std::string& path) { return SaveMasterPointsTo(path, path.empty()); }},
        {CSaveFilesChoice::kDeviceData, nullptr, deviceData(0), saveDeviceData(0)},
        {CSaveFilesChoice::kOtherDeviceData, nullptr, deviceData(1), saveDeviceData(1)},
    };
    CUnwrittenFiles unwritten;
    CRefusedFiles refused;
    for (const CExitSave& save : saves)
    {
        const CSaveFilesChoice::CFile& file = choice.files[save.file];
        if (!file.bSave)
            continue;
        // An older file of the name keeps what it held rather than be emptied, and the
        // record stays as it was; the user is told below.
        if (const unsigned nothing = save.nothing())
        {
            unwritten.push_back({file.name, save.file, nothing});
            continue;
        }
        // A file that is not saved keeps its record and its unsaved mark, and the files
        // after it are saved all the same.
        std::string path = file.name;
        m_strSaveDeclined.clear();
        bool bSaved = false;
        {
            CSaveWatch watch;
            bSaved = save.save(path);
            if (bSaved)
                watch.TellAsTold();
            else
                refused.push_back(
                    {file.name, save.file, WhyNotSaved(watch.texts, watch.bCancelled)});
        }
        // Ticked by the next question too, also where the user ticked a file that held
        // nothing unsaved.
        if (!bSaved && save.pRecord)
            save.pRecord->m_ChangedMode.TurnOn();
        if (bSaved && save.pRecord)
        {
            save.pRecord->SetName(path);
            save.pRecord->m_ChangedMode.TurnOff();
        }
    }
    // After the saving, and before the document closes: the close goes on only once the
    // user has read it, and not at all past a file refused.
    ReportUnsavedFiles(refused, unwritten, choice.bBeforeOpening);
    return refused.empty();
}

std::string CMorvaneDoc::WhyNotSaved(const std::vector<std::string>& told, bool bCancelled) const
{
    if (!told.empty())
    {
        std::string why;
        for (const std::string& text : told)
            why += (why.empty() ? "" : "\n") + text;
        return why;
    }
    if (!m_strSaveDeclined.empty())
        return m_strSaveDeclined;
    return bCancelled ? "no file was chosen for it." : "its save was cancelled.";
}

void CMorvaneDoc::ReportUnsavedFiles(const CRefusedFiles& refused, const CUnwrittenFiles& unwritten,
                                     bool bBeforeOpening) const
{
    if (refused.empty())
    {
        ReportUnwrittenFiles(unwritten);
        return;
    }
    std::string text = "These files were not saved, and stay ticked for the next time:";
    for (const CRefusedFile& file : refused)
        text += "\n\n" +
                (file.name.empty() ? std::string("The ") + CSaveFilesChoice::Label(file.file)
                                   : "\"" + file.name + "\"") +
                ": " + file.why;
    if (const std::string nothing = UnwrittenFilesText(unwritten); !nothing.empty())
        text += "\n\n" + nothing;
    text += bBeforeOpening
                ? "\n\nThe other raw response was not opened, so that nothing of them is lost: "
                  "correct what is named and open it again, or answer No to the question to "
                  "open it without saving them."
                : "\n\nThe program stays open, so that nothing of them is lost: correct what is "
                  "named and exit again, or answer No to the question to end without saving "
                  "them.";
    ShowMessage(text);
}
