/*
 * Keeps one holder's device data lines and file status in step with Open, Generate and Save,
 * through references to the session's own members or to a document's. Open and Generate always
 * show the editor, and Save shows it only for lines not yet accepted; in this code only ShowEditor
 * turns the accepted mode on. Open and Save change the holder only after their file call succeeds,
 * and Generate puts a snapshot back when the editor is not accepted.
 */
#include "device/DeviceDataSession.h"

#include "device/DeviceDataAgreement.h"
#include "device/DeviceDataChip.h"
#include "device/DeviceDataReadBack.h"
#include "device/DeviceDataSnapshot.h"
#include "device/EqFile.h"
#include "framework/core/Services.h"
#include "graph/FileStamps.h"

#include <utility>

CDeviceDataRules CDeviceDataSession::RulesOf(int nDevice) const
{
    // A copy of the session's rules with the device's restart register count: 6 for the QZX2201
    // and 7 for any other id, so 0 (no device known) gets the QZX2202's 7.
    CDeviceDataRules rules = m_Rules;
    rules.nRestartRegisters = RegisterCountOf(nDevice != kDeviceQZX2201);
    return rules;
}

bool CDeviceDataSession::ShowEditor(IDeviceDataEditor& editor)
{
    if (!EditDeviceDataChecked(editor, m_Lines, RulesOf(m_Status.m_nDevice)))
        return false;
    m_Status.m_AcceptedMode.TurnOn();
    m_Status.m_SavedMode.TurnOff();
    return true;
}

bool CDeviceDataSession::Open(const std::string& path, EDeviceId selected,
                              IDeviceDataEditor& editor, std::string& error,
                              ILoudnessLineMerger* pLoudness)
{
    std::vector<std::string> lines;
    std::optional<CDeviceDataReading> reading;
    // Read with the base rules into locals, so a failed read leaves the lines, name and modes
    // untouched.
    if (!CEqFile::ReadDeviceData(path, m_Rules, lines, error, &reading))
        return false;
    // As the file holds it, before any loudness line is merged.
    const CMadeFor made = EqDataMadeFor(*reading);
    if (const std::string notice = OpenedForOtherChipNotice(path, made, selected); !notice.empty())
        Services::MessageBox().Show(notice);
    // Data marked as made for a chip is checked with that chip's rules even while the other is
    // selected; without a mark the selection decides.
    const CDeviceDataRules rules = RulesOf(made.device ? made.device : selected);
    if (const std::string notices =
            DeviceDataNotices(*reading, ReadDataAgreement(*reading, rules), rules);
        !notices.empty())
        Services::MessageBox().Show(notices);
    m_Lines = std::move(lines);
    m_Status.SetName(path);
    FileStamps::Taken(path);
    m_Status.m_nDevice = made.device ? made.device : selected;
    m_Status.m_OpenedFromFileMode.TurnOn();
    m_Status.m_GeneratedMode.TurnOff();
    if (reading->HoldsFilterLines())
        m_Status.m_HasFilterSectionMode.TurnOn();
    else
        m_Status.m_HasFilterSectionMode.TurnOff();
    if (pLoudness)
        pLoudness->MergeIntoDataFile(m_Lines, EDeviceId(m_Status.m_nDevice));
    // Accepted and saved change only through the editor: OK makes the lines accepted and
    // unsaved, Cancel leaves both as they were.
    ShowEditor(editor);
    return true;
}

bool CDeviceDataSession::Generate(const CDeviceDataHeader& header, const CFilterBlock& block,
                                  int registerCount, IDeviceDataEditor& editor,
                                  std::vector<std::string>& warnings,
                                  ILoudnessLineMerger* pLoudness)
{
    // Taken before Reset, so a cancelled or refused editor restores the earlier lines, status and
    // device.
    CDeviceDataSnapshot before(m_Lines, m_Status);
    m_Status.Reset();
    // Data of the chip whose banks hold registerCount registers.
    m_Status.m_nDevice = registerCount == RegisterCountOf(true) ? kDeviceQZX2202 : kDeviceQZX2201;
    GenerateDeviceDataLines(m_Lines, header, block, registerCount, warnings);
    m_Status.m_GeneratedMode.TurnOn();
    m_Status.m_HasFilterSectionMode.TurnOn();
    if (pLoudness)
        pLoudness->MergeIntoDataFile(m_Lines, EDeviceId(m_Status.m_nDevice));
    return before.KeepIf(ShowEditor(editor));
}

bool CDeviceDataSession::Save(const std::string& path, const std::string& nameForLine,
                              const std::string& date, IDeviceDataEditor& editor,
                              std::string& error)
{
    if (!m_Status.m_AcceptedMode.IsOn() && !ShowEditor(editor))
        return false;
    // Name and date go into a copy, so a failed write leaves m_Lines as they were.
    std::vector<std::string> lines = m_Lines;
    SetNameLine(nameForLine, lines);
    SetDateLine(date, lines);
    if (!CEqFile::WriteDeviceData(path, lines, m_Rules, error))
        return false;
    m_Lines = std::move(lines);
    m_Status.m_SavedMode.TurnOn();
    return true;
}
