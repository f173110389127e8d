/*
 * Turns the shell's command ids into device-data actions on the speaker document and tells the
 * shell which of them are enabled. Execute maps an id to a handler, and each handler first checks
 * the selected device. It then works on the document's ".eq" lines through CDeviceDataSession,
 * hands the work to the QZX2410 family manager, or works on the DSP header. The ".eq" path keeps
 * its state in the document's CEqFileStatus modes (generated, opened, accepted, saved,
 * has-filter-section) and in its m_nDevice, which the edits, saves and read-backs read and update.
 * Commands that rewrite data take a CDeviceDataSnapshot first and keep the change only when the
 * editor returns OK.
 */
#include "device/DeviceDataCommands.h"

#include "device/DeviceDataAgreement.h"
#include "device/DeviceDataCheck.h"
#include "device/DeviceDataChip.h"
#include "device/DeviceDataReadBack.h"
#include "device/DeviceDataRecords.h"
#include "device/DeviceDataSession.h"
#include "device/DeviceDataSnapshot.h"
#include "device/DeviceTextFile.h"
#include "device/EqFile.h"
#include "device/FilterBlock.h"
#include "device/GenericDspHeader.h"
#include "device/QZX2410_Manager.h"
#include "document/MorvaneDoc.h"
#include "document/MorvaneSettings.h"
#include "filters/FilterDesignCheck.h"
#include "framework/core/Services.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"
#include "graph/ResourceString.h"

namespace
{
// Resource string ids for the ".eq" file dialogs: the extension, the filter and the name offered
// on open, each passed through CResourceString to AskDeviceFilePath.
constexpr unsigned kEqExtensionId = 224;
constexpr unsigned kEqFilterId = 225;
constexpr unsigned kEqOpenNameId = 226;
// Resource string ids for the DSP header save dialog's extension and filter.
constexpr unsigned kHeaderExtensionId = 263;
constexpr unsigned kHeaderFilterId = 264;
// One caption for the header editor, whether it opens right after generation or from the edit
// command.
const char kDspEditorCaption[] = "Edit DSP Data";
// What the user keeps when a filter's coefficients refuse the header.
const char kHeaderKept[] = "The DSP header was left as it was";

// True when the path holds a forward or back slash. For example, "left.eq" gives false, so
// SaveEqLines asks for a folder, while "C:\\data\\left.eq" gives true and is written as it is.
bool HasFolder(const std::string& path)
{
    return path.find_first_of("/\\") != std::string::npos;
}

// Copies the matrix's real parts into a vector of NumberOfElements values, in the order CopyRealTo
// writes them. An empty matrix gives an empty vector without calling CopyRealTo, so data() of an
// empty vector is never handed on.
std::vector<double> ColumnValues(const mwMatrix& m)
{
    std::vector<double> values(std::size_t(m.NumberOfElements()));
    if (!values.empty())
        m.CopyRealTo(values.data());
    return values;
}
} // namespace

// The document, the family manager and the header are held by reference and must outlive the
// commands. The services struct is copied, but its interface references and pointers still refer
// to the caller's objects.
CDeviceDataCommands::CDeviceDataCommands(CMorvaneDoc& doc, const CDeviceCommandServices& services,
                                         CQZX2410_Manager& family, GenericDspHeader& header)
    : m_Doc(doc), m_Services(services), m_Family(family), m_Header(header)
{
}

bool CDeviceDataCommands::IsQZX2201Or2202Device() const
{
    const EDeviceId id = m_Services.device.device.GetDeviceId();
    return id == kDeviceQZX2201 || id == kDeviceQZX2202;
}

bool CDeviceDataCommands::IsFamilyDevice() const
{
    const EDeviceId id = m_Services.device.device.GetDeviceId();
    return id == kDeviceQZX2410 || id == kDeviceQZX6060;
}

// The QZX2202 only when it is the selected device. Any other selection, a family chip or the DSP
// target included, gives the QZX2201.
EDeviceId CDeviceDataCommands::SelectedEqDevice() const
{
    return m_Services.device.device.GetDeviceId() == kDeviceQZX2202 ? kDeviceQZX2202
                                                                    : kDeviceQZX2201;
}

// A zero m_nDevice means the lines record no device yet, so the selected ".eq" device is used.
// Lines opened or generated for a QZX2202 keep that device even after the QZX2201 is selected.
EDeviceId CDeviceDataCommands::EqDataDevice() const
{
    const int nDevice = m_Doc.m_EqFileStatus.m_nDevice;
    return nDevice ? EDeviceId(nDevice) : SelectedEqDevice();
}

// Follows the lines' device, not the selection, so the register count matches the lines in hand
// when the two differ.
int CDeviceDataCommands::GetRegisterCount() const
{
    return RegisterCountOf(EqDataDevice() == kDeviceQZX2202);
}

// Whether lines are in hand is read from the modes (generated or opened from a file), not from
// whether the vector is empty.
bool CDeviceDataCommands::HasEqLines() const
{
    const CEqFileStatus& status = m_Doc.m_EqFileStatus;
    return status.m_GeneratedMode.IsOn() || status.m_OpenedFromFileMode.IsOn();
}

// Generated lines have a filter section because generation turns that mode on. Opened lines have
// one only when the file's mode says so.
bool CDeviceDataCommands::HasEqFilterSection() const
{
    const CEqFileStatus& status = m_Doc.m_EqFileStatus;
    return status.m_GeneratedMode.IsOn() ||
           (status.m_OpenedFromFileMode.IsOn() && status.m_HasFilterSectionMode.IsOn());
}

// Joins the texts with newlines into a single message box. For example, {"a", "b"} shows "a\nb".
// An empty list shows nothing.
void CDeviceDataCommands::ShowMessages(const std::vector<std::string>& texts) const
{
    if (texts.empty())
        return;
    std::string text;
    for (const std::string& t : texts)
        text += (text.empty() ? "" : "\n") + t;
    Services::MessageBox().Show(text);
}

// Callers return as soon as this is true, before anything is written or changed.
bool CDeviceDataCommands::RefusesNonFinite(const std::vector<std::string>& nonFinite,
                                           const char* what) const
{
    if (nonFinite.empty())
        return false;
    Services::MessageBox().Show(UndesignableFiltersMessage(what, nonFinite));
    return true;
}

// The ".eq" rules are also the ones used when the selected device is of neither holder.
CDeviceDataRules CDeviceDataCommands::SelectedDataRules() const
{
    return IsFamilyDevice() ? m_Family.DataRules()
                            : EqDataRules(m_Doc.m_nSamplingFrequency, GetRegisterCount());
}

// Returns a reference into the family manager or the document, so callers read the live lines.
const std::vector<std::string>& CDeviceDataCommands::SelectedLines() const
{
    return IsFamilyDevice() ? m_Family.m_DataLines : m_Doc.m_DeviceDataLines;
}

// DataRateMessage is empty when the data agrees with the rate set. Any text is shown, and the
// command is refused.
bool CDeviceDataCommands::RefusesOtherSampleRate(const CDataAgreement& agreement,
                                                 const char* what) const
{
    const std::string message = DataRateMessage(agreement, m_Doc.m_nSamplingFrequency, what);
    if (!message.empty())
        Services::MessageBox().Show(message);
    return !message.empty();
}

// A linear scan of a static table in which the first matching id wins. Save As is handled apart
// from the table because its handler returns bool, which the table's void() member pointer cannot
// hold.
bool CDeviceDataCommands::Execute(int id)
{
    struct CEntry
    {
        int id;
        void (CDeviceDataCommands::*handler)();
    };
    static const CEntry kCommands[] = {
        {kOpenDeviceData, &CDeviceDataCommands::OnFileOpenDeviceData},
        {kSaveDeviceData, &CDeviceDataCommands::OnFileSaveDeviceData},
        {kRunKT47Program, &CDeviceDataCommands::OnRunKT47Program},
        {kEditDeviceData, &CDeviceDataCommands::OnEditDeviceData},
        {kGenerateDeviceData, &CDeviceDataCommands::OnEditGenerateDeviceData},
        {kAddDeviceDataToGrid, &CDeviceDataCommands::OnEditAddDeviceDataToGrid},
        {kReplaceGridWithDeviceData, &CDeviceDataCommands::OnReplaceGridWithDeviceData},
        {kReplaceDeviceDataWithGrid, &CDeviceDataCommands::OnReplaceDeviceDataWithGrid},
        {kAdditiveRestartFromDeviceData, &CDeviceDataCommands::OnAdditiveRestartFromDeviceData},
        {kDspGenerateHeaderFile, &CDeviceDataCommands::OnDspGenerateHeaderFile},
        {kDspEditHeaderFile, &CDeviceDataCommands::OnDspEditHeaderFile},
        {kDspSaveAsHeaderFile, &CDeviceDataCommands::OnDspSaveAsHeaderFile},
        {kSaveAsLoudnessData, &CDeviceDataCommands::OnFileSaveAsLoudnessData},
    };
    if (id == kSaveAsDeviceData)
    {
        OnFileSaveAsDeviceData();
        return true;
    }
    for (const CEntry& entry : kCommands)
        if (entry.id == id)
        {
            (this->*entry.handler)();
            return true;
        }
    return false;
}

// Reads every flag once, then picks the one the command needs. readBack and data mean the ".eq"
// filter section and lines for the QZX2201/QZX2202 and the manager's answers for the family. For a
// device of neither holder, both are false.
CCommandState CDeviceDataCommands::GetCommandState(int id) const
{
    const bool eq = IsQZX2201Or2202Device();
    const bool family = IsFamilyDevice();
    const bool grid = m_Doc.m_FiltersInGridMode.IsOn();
    const bool opened = m_Doc.m_EqFileStatus.m_OpenedFromFileMode.IsOn();
    const bool dsp = m_Services.device.device.GetDeviceId() == kDeviceDsp;
    const bool readBack = eq ? HasEqFilterSection() : family && m_Family.HasFilterParameters();
    const bool data = eq ? HasEqLines() : family && m_Family.HasDeviceData();
    // The filter lists and the response curves stay as they are while a calculation runs.
    const bool calculating = m_Doc.IsCalculationCommandActive();
    CCommandState state;
    switch (id)
    {
    case kOpenDeviceData:
        state.bEnabled = true;
        break;
    case kSaveAsLoudnessData:
        // The loudness files are the QZX2410's and the QZX6060's: with another device the
        // command would do nothing.
        state.bEnabled = family && m_Services.pFamilyLoudness;
        break;
    // For the QZX2201/QZX2202, saving needs grid filters or opened lines. For the family, it needs
    // grid filters or data read from a file.
    case kSaveDeviceData:
    case kSaveAsDeviceData:
        state.bEnabled = eq ? grid || opened : family && (grid || m_Family.IsDeviceDataFromFile());
        break;
    case kRunKT47Program:
        state.bEnabled = data;
        break;
    // Like the read-back commands, the restart waits until no calculation runs, the same test
    // CanReadBack makes.
    case kAdditiveRestartFromDeviceData:
        state.bEnabled = data && !calculating;
        break;
    case kEditDeviceData:
        state.bEnabled = (eq || family) && (grid || data);
        break;
    case kGenerateDeviceData:
        state.bEnabled = grid;
        break;
    case kAddDeviceDataToGrid:
    case kReplaceGridWithDeviceData:
        state.bEnabled = readBack && !calculating;
        break;
    // Replacing needs both grid filters to write and a filter section in the data to write them
    // over.
    case kReplaceDeviceDataWithGrid:
        state.bEnabled = grid && readBack;
        break;
    case kDspGenerateHeaderFile:
        state.bEnabled = dsp;
        break;
    // Editing and saving the header need the header's generated mode to be on.
    case kDspEditHeaderFile:
    case kDspSaveAsHeaderFile:
        state.bEnabled = dsp && m_Header.m_GeneratedMode.IsOn();
        break;
    // Unknown ids return the default CCommandState.
    default:
        break;
    }
    return state;
}

// When the grid update reports false, the block goes back default-constructed. It then names no
// non-finite filter, so callers go on with an empty block.
CFilterBlock CDeviceDataCommands::CollectFilterBlock()
{
    CFilterBlock block;
    if (m_Doc.App().UpdateFiltersFromGrids())
        ::CollectFilterBlock(m_Doc.DesignToWrite(), block);
    return block;
}

// The snapshot is taken before any change, so KeepIf can put the lines, modes and device back when
// the editor does not return OK.
bool CDeviceDataCommands::EditDeviceDataLines(bool bRegenerate)
{
    CEqFileStatus& status = m_Doc.m_EqFileStatus;
    CDeviceDataSnapshot before(m_Doc.m_DeviceDataLines, status);
    // Lines are regenerated only while the grids hold filters. Otherwise the existing lines, or an
    // empty text, go to the editor as they are. For example, opened lines with bRegenerate false
    // are shown without regeneration.
    if ((bRegenerate || !HasEqLines()) && m_Doc.m_FiltersInGridMode.IsOn())
    {
        const CFilterBlock block = CollectFilterBlock();
        if (RefusesNonFinite(block.nonFinite, kDeviceDataKept))
            return false;
        // Built before status.Reset, so it takes the name the status holds now.
        const CDeviceDataHeader header{FileNameFromPath(status.GetName()),
                                       m_Services.device.today(), m_Doc.m_nSamplingFrequency};
        // Generated from the grids for the device selected: neither opened, accepted nor
        // saved.
        status.Reset();
        // Set right after the reset so that EqDataDevice and GetRegisterCount, used in the next
        // call, follow the selected device.
        status.m_nDevice = SelectedEqDevice();
        std::vector<std::string> warnings;
        GenerateDeviceDataLines(m_Doc.m_DeviceDataLines, header, block, GetRegisterCount(),
                                warnings);
        status.m_GeneratedMode.TurnOn();
        status.m_HasFilterSectionMode.TurnOn();
        // Before the editor: the warnings name what the text leaves out.
        ShowMessages(warnings);
    }
    else if (status.m_nDevice == 0)
        status.m_nDevice = SelectedEqDevice(); // lines typed into an empty editor
    // The loudness registers go into the QZX2202's data alone (told where they are left out).
    if (m_Services.pQZX2202Loudness)
        m_Services.pQZX2202Loudness->MergeIntoDataFile(m_Doc.m_DeviceDataLines, EqDataDevice());
    // KeepIf gets the editor's result: OK keeps the edited lines, and any other result leaves the
    // snapshot's lines and modes.
    CDeviceDataSession session(m_Doc.m_DeviceDataLines, status, m_Doc.m_nSamplingFrequency);
    return before.KeepIf(session.ShowEditor(m_Services.device.editor));
}

// The family chips open through their manager. For a device of neither holder the command does
// nothing, and the dialog starts in the KT47 directory.
void CDeviceDataCommands::OnFileOpenDeviceData()
{
    if (IsFamilyDevice())
    {
        m_Family.OpenDeviceData();
        return;
    }
    if (!IsQZX2201Or2202Device())
        return;
    std::string path;
    if (!AskDeviceFilePath(false, CResourceString(kEqExtensionId), CResourceString(kEqFilterId),
                           CResourceString(kEqOpenNameId),
                           m_Services.device.settings.m_strKT47Directory, path))
        return;
    CDeviceDataSession session(m_Doc.m_DeviceDataLines, m_Doc.m_EqFileStatus,
                               m_Doc.m_nSamplingFrequency);
    std::string error;
    // The session takes the selected ".eq" device and the QZX2202 loudness merger. When it fails,
    // the error text it fills is shown.
    if (!session.Open(path, SelectedEqDevice(), m_Services.device.editor, error,
                      m_Services.pQZX2202Loudness))
        Services::MessageBox().Show(error);
}

// Unaccepted lines go through the editor before they are written, and only generated ones are
// regenerated. For example, after ReplaceEqFilterBlock turns accepted off and generated on, the
// next save regenerates from the grids, and Cancel there writes nothing.
bool CDeviceDataCommands::SaveEqLines(bool bAsk, const std::string& name)
{
    CEqFileStatus& status = m_Doc.m_EqFileStatus;
    // Lines generated and never accepted are no more than the grids' filters when they were
    // generated: they are generated again from the filters the grids hold now.
    if (status.m_AcceptedMode.IsOff() && !EditDeviceDataLines(status.m_GeneratedMode.IsOn()))
        return false;
    // Only a notice: the lines are still saved for the device they were made for.
    if (const std::string notice =
            OtherDeviceDataNotice(EqDataDevice(), m_Services.device.device.GetDeviceId());
        !notice.empty())
        Services::MessageBox().Show(notice);
    std::string path = name;
    // The bare name is taken before path is cleared, so the dialog offers it.
    const std::string bareName = FileNameFromPath(path);
    // A name without a folder always asks. For example, "left.eq" opens the dialog with "left.eq"
    // filled in.
    bAsk = bAsk || !HasFolder(path);
    if (bAsk)
    {
        path.clear();
        if (!AskDeviceFilePath(true, CResourceString(kEqExtensionId), CResourceString(kEqFilterId),
                               bareName, m_Services.device.settings.m_strKT47Directory, path))
            return false;
    }
    CDeviceDataSession session(m_Doc.m_DeviceDataLines, status, m_Doc.m_nSamplingFrequency);
    // The name is checked first, and Save is not called when it gives an error. Either error, the
    // name's or the session's, is shown the same way.
    std::string error = DataFileNameFault(EqDataDevice(), path);
    if (!error.empty() || !session.Save(path, bAsk ? path : bareName, m_Services.device.today(),
                                        m_Services.device.editor, error))
    {
        Services::MessageBox().Show(error);
        return false;
    }
    // The status name changes only after a successful write.
    status.SetName(path);
    return true;
}

void CDeviceDataCommands::OnFileSaveDeviceData()
{
    if (IsFamilyDevice())
    {
        // Lines not read from a file have no file to go back to: they are saved as.
        if (m_Services.device.device.GetDeviceId() == kDeviceQZX2410 &&
            m_Family.IsDeviceDataFromFile())
            m_Family.SaveDeviceData();
        else
            m_Family.SaveAsDeviceData();
        return;
    }
    // The same condition that enables Save for these devices.
    const CEqFileStatus& status = m_Doc.m_EqFileStatus;
    if (IsQZX2201Or2202Device() &&
        (status.m_OpenedFromFileMode.IsOn() || m_Doc.m_FiltersInGridMode.IsOn()))
        SaveEqLines(false, status.GetName());
}

// False for a device of neither holder, which lets OnRunKT47Program stop there.
bool CDeviceDataCommands::OnFileSaveAsDeviceData()
{
    if (IsFamilyDevice())
        return m_Family.SaveAsDeviceData();
    return IsQZX2201Or2202Device() && SaveEqLines(true, m_Doc.m_EqFileStatus.GetName());
}

// Devices of neither holder count as saved, so the tool starts at once. Unsaved data goes through
// Save As first, and a cancelled or failed save starts nothing.
void CDeviceDataCommands::OnRunKT47Program()
{
    const bool saved = IsFamilyDevice()          ? m_Family.IsDeviceDataSaved()
                       : IsQZX2201Or2202Device() ? m_Doc.m_EqFileStatus.m_SavedMode.IsOn()
                                                 : true;
    if (!saved && !OnFileSaveAsDeviceData())
        return;
    std::string error;
    if (!StartKT47Tool(m_Services.launcher, m_Services.device.settings.m_strKT47Directory, error))
        Services::MessageBox().Show(error);
}

void CDeviceDataCommands::OnEditDeviceData()
{
    if (IsFamilyDevice())
        m_Family.EditDeviceData(false);
    else if (IsQZX2201Or2202Device())
        EditDeviceDataLines(false);
}

void CDeviceDataCommands::OnEditGenerateDeviceData()
{
    if (IsFamilyDevice())
        m_Family.EditDeviceData(true);
    else if (IsQZX2201Or2202Device())
        EditDeviceDataLines(true); // Cancel or a refusal keeps the data as it was
}

// Both a saver and a family device are needed, the same test the enable rule makes.
void CDeviceDataCommands::OnFileSaveAsLoudnessData()
{
    ILoudnessFileSaver* saver = m_Services.pFamilyLoudness;
    if (!saver || !IsFamilyDevice())
        return;
    // The file of the chip the loudness data was made for, whatever is selected now.
    const EDeviceId selected = m_Services.device.device.GetDeviceId();
    const EDeviceId made = saver->LoudnessDataDevice();
    if (const std::string notice = OtherDeviceDataNotice(
            made, selected, "loudness data",
            "Adding a loudness filter to the data file makes loudness data of the %s, now "
            "selected.");
        !notice.empty())
        Services::MessageBox().Show(notice);
    // A zero device from the saver means the data records none, and the selection decides. For
    // example, made 0 with the QZX6060 selected gives ".LD606X", and every other case gives
    // ".LD241X".
    if ((made ? made : selected) == kDeviceQZX6060)
        saver->SaveAsLD606X();
    else
        saver->SaveAsLD241X();
}

// Empty for a device of neither holder, so no notice is added.
std::string CDeviceDataCommands::DamagedLinesNotice(const CDeviceDataReading& reading,
                                                    const CDataAgreement& agreement,
                                                    const char* what) const
{
    if (!IsFamilyDevice() && !IsQZX2201Or2202Device())
        return {};
    return DeviceDataNotices(reading, agreement, SelectedDataRules(), what);
}

bool CDeviceDataCommands::CanReadBack() const
{
    return (IsQZX2201Or2202Device() || IsFamilyDevice()) && !m_Doc.IsCalculationCommandActive();
}

// The reading is taken from the selected device's lines with its rules. Nothing in the document
// changes before the sections-only test, so a false return leaves the lists and grids untouched.
bool CDeviceDataCommands::ParameterLinesToGrid(bool bReplace)
{
    const CDeviceDataRules rules = SelectedDataRules();
    const CDeviceDataReading reading(SelectedLines(), rules.bEntries);
    const std::vector<CDataLine>& records = reading.Lines();
    const bool bFilterLines =
        std::any_of(records.begin(), records.end(),
                    [](const CDataLine& line) { return line.bNamesFilterKind; });
    // Data whose sections are an additive restart's alone (their notes in the filter lines'
    // place) gives the grids nothing: a section has no parameters. The grids stay as they are.
    std::string sections;
    // Gathers the names of the section notes, one per line, for the message below.
    for (std::size_t i = 0; i < reading.Size(); ++i)
        if (records[i].kind == EDataLine::kSectionNote)
            sections += "\n" + reading.Named(i);
    if (!bFilterLines && !sections.empty())
    {
        ShowMessages({std::string(bReplace ? "The filter grids were kept"
                                           : "No filter was added to the filter grids") +
                      ": the device data holds no filter lines, only the notes of the sections "
                      "of an additive restart, which have no parameters to go into the grids:" +
                      sections + "\nAdditive Restart Using QZX2xxx File applies them."});
        return false;
    }
    // The lines go into the lists as the grids hold them, an edit open in one taken into
    // its cell first as a command that reads the grids takes it (a refused one told once):
    // a page writes its grid into its list only when it is left, and every page is
    // refilled from the lists below.
    m_Doc.App().UpdateFiltersFromGrids();
    // Cleared only after the grids were written into the lists, so a pending cell edit cannot come
    // back after the removal.
    if (bReplace)
        m_Doc.m_FilterLists.RemoveAll();
    std::vector<std::string> refused;
    std::vector<CDigFilterBase*> undesigned;
    // Not in silence: the grids the data empties.
    if (bReplace && !bFilterLines)
        refused.push_back("The device data holds no filter lines: the filter grids are empty.");
    // Refused lines and undesignable filters are gathered, not shown one by one. They are reported
    // together below.
    ParameterLinesToFilters(reading, m_Doc.m_FilterLists, m_Doc.m_nSamplingFrequency, &refused,
                            &undesigned);
    if (std::string notice =
            DamagedLinesNotice(reading, ReadDataAgreement(reading, rules), kReadBackLeavesOut);
        !notice.empty())
        refused.push_back(std::move(notice));
    ShowMessages(refused);
    // The parameter file is marked changed whenever lines were read in, even when some were
    // refused.
    m_Doc.m_ParameterFile.m_ChangedMode.TurnOn();
    // Every page shows the new lists before the editor is shown, so that no page writes
    // what it showed before over them.
    m_Doc.ShowReplacedFilters();
    // Filters that this sample rate cannot design came in as written: named once, by the
    // labels the grids show once filters of one label number are numbered apart.
    const std::string undesignedNotice =
        UndesignedFiltersNotice(undesigned, m_Doc.m_nSamplingFrequency);
    // The undesigned notice is built before the editor opens and shown after it, over the refilled
    // pages.
    m_Doc.App().OpenFilterEditor();
    if (!undesignedNotice.empty())
        ShowMessages({undesignedNotice});
    return true;
}

void CDeviceDataCommands::OnEditAddDeviceDataToGrid()
{
    if (CanReadBack())
        ParameterLinesToGrid(false);
}

void CDeviceDataCommands::OnReplaceGridWithDeviceData()
{
    if (!CanReadBack())
        return;
    // Grid mode turns on only when lines reached the lists. A sections-only refusal leaves it as
    // it was.
    if (ParameterLinesToGrid(true))
        m_Doc.m_FiltersInGridMode.TurnOn();
}

void CDeviceDataCommands::OnReplaceDeviceDataWithGrid()
{
    const bool family = IsFamilyDevice();
    if (!family && !IsQZX2201Or2202Device())
        return;
    std::vector<std::string>& lines = family ? m_Family.m_DataLines : m_Doc.m_DeviceDataLines;
    CEqFileStatus& status = family ? m_Family.m_FileStatus : m_Doc.m_EqFileStatus;
    // Cancel in the editor leaves the data as it was before the command, its modes too:
    // rewritten lines left unaccepted would be generated anew from the grids by the next
    // save, header and fixed settings of an opened file with them.
    CDeviceDataSnapshot before(lines, status);
    // For the family, the editor opens only when its block was replaced (the && stops at a
    // refusal). Both results feed KeepIf, so a refusal or a Cancel puts the snapshot back.
    before.KeepIf(family ? m_Family.ReplaceFilterBlock() && m_Family.EditDeviceData(false)
                         : ReplaceEqFilterBlock());
}

// The rate and finiteness checks come before any line is touched, so a refusal leaves the data as
// it was. The agreement and its notice are read from the old lines, before the in-place rewrite
// changes them.
bool CDeviceDataCommands::ReplaceEqFilterBlock()
{
    CEqFileStatus& status = m_Doc.m_EqFileStatus;
    const CDeviceDataRules rules = SelectedDataRules();
    const CDeviceDataReading reading(m_Doc.m_DeviceDataLines, rules.bEntries);
    const CDataAgreement agreement = ReadDataAgreement(reading, rules);
    if (RefusesOtherSampleRate(agreement, kDeviceDataKept))
        return false;
    const CFilterBlock block = CollectFilterBlock();
    if (RefusesNonFinite(block.nonFinite, kDeviceDataKept))
        return false;
    std::vector<std::string> warnings;
    // What the old data does not agree with, the new block writes the grids' filters over.
    std::string disagreement = DataAgreementNotice(agreement);
    ReplaceFilterBlockInPlace(m_Doc.m_DeviceDataLines, reading, block, GetRegisterCount(),
                              warnings);
    // Put first among the warnings: what the new block leaves out of the data.
    if (std::string notice =
            RegisterLikeNotesNotice(m_Doc.m_DeviceDataLines, rules, kNewBlockLeavesOut);
        !notice.empty())
        warnings.insert(warnings.begin(), std::move(notice));
    if (!disagreement.empty())
        warnings.push_back(std::move(disagreement));
    // Left generated and unaccepted until the editor's OK, so a save before then regenerates from
    // the grids. A filter section is marked present because the block was just written.
    status.m_AcceptedMode.TurnOff();
    status.m_OpenedFromFileMode.TurnOff();
    status.m_GeneratedMode.TurnOn();
    status.m_HasFilterSectionMode.TurnOn();
    ShowMessages(warnings);
    CDeviceDataSession session(m_Doc.m_DeviceDataLines, status, m_Doc.m_nSamplingFrequency);
    return session.ShowEditor(m_Services.device.editor);
}

// For the ".eq" devices, it names the second bank's first and last register, at indices 0 and
// GetRegisterCount() - 1. For example, with 8 registers it names the lines at indices 0 and 7.
std::string CDeviceDataCommands::RestartReadsFrom() const
{
    if (IsFamilyDevice())
        return "The restart reads them from the entries \"Q<n>\" of five words and the register "
               "lines that read whole.";
    const std::vector<CChipRegister>& registers = EqRegisters();
    return FormatC("The restart reads them from the register lines \"%s\" to \"%s\" that read "
                   "whole.",
                   RegisterNameOf(registers, ERegisterKind::kSecondBank, 0),
                   RegisterNameOf(registers, ERegisterKind::kSecondBank, GetRegisterCount() - 1));
}

// The rate is checked before any coefficient is read, so a refusal leaves the lists empty and the
// curves unchanged.
void CDeviceDataCommands::OnAdditiveRestartFromDeviceData()
{
    const CDeviceDataRules rules = SelectedDataRules();
    const CDeviceDataReading reading(SelectedLines(), rules.bEntries);
    const CDataAgreement agreement = ReadDataAgreement(reading, rules);
    if (RefusesOtherSampleRate(agreement, "The additive restart was not made"))
        return;
    CMatrixPtrArray listA, listB;
    std::vector<std::string> refused;
    // For a device of neither holder nothing is read, listA stays empty, and the no-coefficients
    // message explains it.
    if (IsFamilyDevice())
        m_Family.ImportCoefficients(reading, listA, listB, &refused);
    else if (IsQZX2201Or2202Device())
        CollectCoefficientLines(reading, GetRegisterCount(), listA, listB, &refused);
    if (std::string notice = DamagedLinesNotice(reading, agreement, kRestartLeavesOut);
        !notice.empty())
        refused.push_back(std::move(notice));
    // Nothing to restart from: the curves and the restart filters stay as they are.
    if (listA.IsEmpty())
        refused.push_back("The additive restart was not made: the device data holds no "
                          "coefficients of a filter to restart from.  " +
                          RestartReadsFrom());
    ShowMessages(refused);
    // ApplyRestartFilters takes listB first and listA second, and it runs only when listA holds a
    // filter.
    if (!listA.IsEmpty())
        m_Doc.ApplyRestartFilters(listB, listA, CMorvaneDoc::EFilterCurves::kDeviceRestart);
}

// When the grid update reports false, data stays empty and names no non-finite filter, so
// generation goes on with no sections.
void CDeviceDataCommands::OnDspGenerateHeaderFile()
{
    CDspHeaderData data;
    if (m_Doc.App().UpdateFiltersFromGrids())
        CollectHeaderData(m_Doc.DesignToWrite(), m_Header.GetMaxSections(), data);
    // Refused before the label is asked for: no header would take it.
    if (RefusesNonFinite(data.nonFinite, kHeaderKept))
        return;
    m_Services.labelDialog.AskLabel(m_Header.m_strUserLabel);
    // On a scratch response: the measured response stays as it is.
    const double gain = HeaderGain(data.listA, data.listB, ColumnValues(m_Doc.m_RawFrequencies),
                                   m_Doc.m_nSamplingFrequency);
    // The rate is recorded beside the generated words so that Save As can refuse the header once
    // Settings holds another rate.
    m_Header.Generate(data, gain);
    m_Header.m_nSampleRate = m_Doc.m_nSamplingFrequency;
    ShowMessages(data.warnings);
    m_Services.device.editor.EditCaptioned(m_Header.m_HeaderLines, kDspEditorCaption);
}

void CDeviceDataCommands::OnDspEditHeaderFile()
{
    m_Services.device.editor.EditCaptioned(m_Header.m_HeaderLines, kDspEditorCaption);
}

void CDeviceDataCommands::OnDspSaveAsHeaderFile()
{
    // Its words are filters of the rate they were generated at only.
    if (const int nMade = m_Header.m_nSampleRate; nMade != 0 && nMade != m_Doc.m_nSamplingFrequency)
    {
        Services::MessageBox().Show(FormatC(
            "The DSP header was not saved.  Its coefficients were generated at a sample rate "
            "of %d Hz, and the sample rate set in Settings is %d Hz: coefficients made for one "
            "rate give other filters at the other.\n\nGenerate the .h file again at %d Hz, or "
            "set %d Hz again in Settings.",
            nMade, m_Doc.m_nSamplingFrequency, m_Doc.m_nSamplingFrequency, nMade));
        return;
    }
    // The dialog starts in the working directory and may change folder. The new folder is stored
    // back only when the dialog was confirmed.
    std::string folder = Services::WorkingDirectory().Get();
    std::string path;
    if (!AskDeviceFilePath(true, CResourceString(kHeaderExtensionId),
                           CResourceString(kHeaderFilterId), {}, folder, path))
        return;
    Services::WorkingDirectory().Set(folder);
    std::string error;
    if (!CEqFile::WriteLines(path, m_Header.m_HeaderLines, error))
        Services::MessageBox().Show(error);
}

// False, leaving holder untouched, for a device of neither holder.
bool CDeviceDataCommands::GetSelectedHolder(EHolder& holder) const
{
    if (IsFamilyDevice())
        holder = kFamilyData;
    else if (IsQZX2201Or2202Device())
        holder = kEqData;
    else
        return false;
    return true;
}

// For the ".eq" lines, only generated or accepted lines that are not saved count. Lines opened
// from a file and never accepted are not unsaved.
bool CDeviceDataCommands::IsUnsaved(EHolder holder) const
{
    if (holder == kFamilyData)
        return m_Family.HasDeviceData() && !m_Family.IsDeviceDataSaved();
    const CEqFileStatus& status = m_Doc.m_EqFileStatus;
    return status.m_SavedMode.IsOff() &&
           (status.m_GeneratedMode.IsOn() || status.m_AcceptedMode.IsOn());
}

bool CDeviceDataCommands::HasData(EHolder holder) const
{
    // Lines typed into an empty editor count as much as generated or opened ones.
    if (holder == kFamilyData)
        return !m_Family.m_DataLines.empty() || m_Family.GridHasFilters();
    // Grid filters count as data because a save can generate lines from them.
    return !m_Doc.m_DeviceDataLines.empty() || m_Doc.m_FiltersInGridMode.IsOn();
}

std::string CDeviceDataCommands::GetFileName(EHolder holder) const
{
    return holder == kFamilyData ? m_Family.GetDataFileName() : m_Doc.m_EqFileStatus.GetName();
}

// A path with a folder is written without asking, and a bare name asks for a folder first, as
// SaveEqLines does.
bool CDeviceDataCommands::SaveTo(EHolder holder, const std::string& path)
{
    return holder == kFamilyData ? m_Family.SaveDeviceDataTo(path) : SaveEqLines(false, path);
}
