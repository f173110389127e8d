// The speaker document's device-data commands, as display-free logic the shell dispatches
// to: opening, saving, editing and generating the device program data, starting the KT47
// tool, reading device data back into the filter grids, writing the grids back into the
// data, an additive restart from its register lines, the loudness data files and the DSP
// header. Each command first asks the selected device: the QZX2201/QZX2202 work on the
// document's own ".eq" lines, the QZX2410/QZX6060 go to the family manager, the DSP
// target has its header commands; the enable rules follow the same split.
//
// Messages and file dialogs go through the framework's services; the rest through the
// interfaces given. Nothing fails quietly: a file that cannot be read or written, a tool
// that cannot be started, filters left out and words limited are reported. Filters whose
// coefficients are not finite numbers refuse the whole text or header they would go into,
// which then stays as it was.
#pragma once

#include "device/DeviceDataCheck.h"
#include "device/DeviceServices.h"
#include "device/KT47Launcher.h"
#include "document/SaveFilesChoice.h"

#include <string>
#include <vector>

class CDeviceDataReading;
class CMorvaneDoc;
class CQZX2410_Manager;
struct CDataAgreement;
class GenericDspHeader;
struct CCommandState;
struct CFilterBlock;

struct CDeviceCommandServices
{
    CDeviceServices device;
    ILabelDialog& labelDialog;
    IProcessLauncher& launcher;
    ILoudnessLineMerger* pQZX2202Loudness = nullptr; // merges registers 21/22
    ILoudnessFileSaver* pFamilyLoudness = nullptr;   // ".LD241X", ".LD606X"
};

class CDeviceDataCommands : public IDeviceDataFiles
{
public:
    enum ECommand : int
    {
        kOpenDeviceData = 32863,
        kSaveDeviceData = 32864,
        kSaveAsDeviceData = 32865,
        kRunKT47Program = 32866,
        kEditDeviceData = 32867,
        kGenerateDeviceData = 32869,
        kAddDeviceDataToGrid = 32880,
        kReplaceGridWithDeviceData = 32881,
        kReplaceDeviceDataWithGrid = 32882,
        kAdditiveRestartFromDeviceData = 32883,
        kDspGenerateHeaderFile = 32910,
        kDspEditHeaderFile = 32911,
        kDspSaveAsHeaderFile = 32912,
        kSaveAsLoudnessData = 32931,
    };

    CDeviceDataCommands(CMorvaneDoc& doc, const CDeviceCommandServices& services,
                        CQZX2410_Manager& family, GenericDspHeader& header);

    // Runs the command; false when id is none of the commands above.
    bool Execute(int id);
    // Enabled state of the command (never checked); disabled for an unknown id.
    CCommandState GetCommandState(int id) const;

    void OnFileOpenDeviceData();
    // Writes to the data file's full path (asks like Save As when it has no folder, and for
    // family data not read from a file).
    void OnFileSaveDeviceData();
    // True when the data was written.
    bool OnFileSaveAsDeviceData();
    // Saves unsaved data first (Save As); a cancelled or failed save starts nothing.
    void OnRunKT47Program();
    // The lines in hand in the editor (generated first when there are none yet).
    void OnEditDeviceData();
    // Generates the lines from the grids and shows them in the editor.
    void OnEditGenerateDeviceData();
    // The loudness file of the chip the loudness data was made for (".LD241X" or ".LD606X"),
    // told when the other chip of the family is selected.
    void OnFileSaveAsLoudnessData();
    void OnEditAddDeviceDataToGrid();
    void OnReplaceGridWithDeviceData();
    // The grids' filters in place of the data's filter block, every other line kept, then
    // the editor: OK takes the lines, Cancel leaves the data and its modes as they were.
    // Data whose header claims another sample rate than the one set is left as it was.
    void OnReplaceDeviceDataWithGrid();
    // The register lines' and the entries' coefficients applied as the restart filters.
    // Refused while the data's header claims another sample rate than the one set, and
    // told when the data holds no coefficients of a filter.
    void OnAdditiveRestartFromDeviceData();
    void OnDspGenerateHeaderFile();
    void OnDspEditHeaderFile();
    // Refused, with a message naming both rates, while the sample rate set is another than
    // the one the header was generated at.
    void OnDspSaveAsHeaderFile();

    bool IsQZX2201Or2202Device() const;
    bool IsFamilyDevice() const;

    // IDeviceDataFiles: the ".eq" lines and the family's data as closing saves them, each
    // to the full path given (a path without a folder asks for one).
    bool GetSelectedHolder(EHolder& holder) const override;
    bool IsUnsaved(EHolder holder) const override;
    bool HasData(EHolder holder) const override;
    std::string GetFileName(EHolder holder) const override;
    bool SaveTo(EHolder holder, const std::string& path) override;

private:
    // The editor on the ".eq" lines: regenerated from the grids first (for the device
    // selected) when asked to or when there are no lines yet, and with the QZX2202 loudness
    // lines merged into the QZX2202's data (none into the QZX2201's: told). True on OK;
    // Cancel, or a generation refused, leaves the lines, their modes and their device as they
    // were.
    bool EditDeviceDataLines(bool bRegenerate);
    // Writes to name; asks first when bAsk or when name has no folder.
    bool SaveEqLines(bool bAsk, const std::string& name);
    // The grids' filters in place of the ".eq" lines' filter block, then the editor; true
    // on OK. A refused block changes nothing; after Cancel the caller puts the data back.
    bool ReplaceEqFilterBlock();
    // The grids' filter block (empty while the filter editor has never been opened).
    CFilterBlock CollectFilterBlock();
    // The QZX2201 or QZX2202: the one selected (the QZX2201 for another device).
    EDeviceId SelectedEqDevice() const;
    // The device the ".eq" lines were made for (SelectedEqDevice while there are none).
    EDeviceId EqDataDevice() const;
    // The registers of each bank of the ".eq" lines' device.
    int GetRegisterCount() const;
    // The lines of the selected device's data (the ".eq" lines for the QZX2201/QZX2202 and
    // for a device of neither holder).
    const std::vector<std::string>& SelectedLines() const;
    // What the command (what) says of the selected device's data, read as reading: the damaged
    // lines it leaves out and what the data does not agree with (DeviceDataNotices); empty
    // when there is none, or the device holds no device data.
    std::string DamagedLinesNotice(const CDeviceDataReading& reading,
                                   const CDataAgreement& agreement, const char* what) const;
    // What the additive restart reads a filter's coefficients from, for the message that
    // tells it found none: the second bank's register lines of the device, or the family's
    // entries and register lines.
    std::string RestartReadsFrom() const;
    // The "!#" lines into the filter lists, added to the filters the grids hold or, when
    // bReplace, in their place; every page then shows its list again. Data whose sections are
    // an additive restart's alone gives nothing: the grids are kept, it is said why; false.
    bool ParameterLinesToGrid(bool bReplace);
    // A device with data to read back, and no calculation running.
    bool CanReadBack() const;
    bool HasEqFilterSection() const;
    bool HasEqLines() const;
    void ShowMessages(const std::vector<std::string>& texts) const;
    // True, with a message naming the filters and saying what, when nonFinite names any:
    // those filters cannot be designed, and the command writes nothing.
    bool RefusesNonFinite(const std::vector<std::string>& nonFinite, const char* what) const;
    // True, with a message saying what, when the data (what it says of itself) is for another
    // sample rate than the one set, the rate its words fit or its Sample Rate line says
    // (DataRateMessage): its words and the grids' filters would not go together, nor would its
    // words and the raw response at the rate set.
    bool RefusesOtherSampleRate(const CDataAgreement& agreement, const char* what) const;
    // The rules of the selected device's data, at the rate set.
    CDeviceDataRules SelectedDataRules() const;

    CMorvaneDoc& m_Doc;
    CDeviceCommandServices m_Services;
    CQZX2410_Manager& m_Family;
    GenericDspHeader& m_Header;
};
