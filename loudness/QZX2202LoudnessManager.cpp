/*
 * Turns a chosen loudness filter into the two device lines of registers 21 and 22 and splices them
 * into the speaker document's device data. AddToDataFile finds the record and has
 * FormatDataFileLines write its five coefficients as 24-bit hex words into both lines. It then
 * turns the add-to-data-file mode on, and only after that does MergeIntoDataOf replace or append
 * the register lines. The device data pointer is shared by the rules, the add step and the merge,
 * and each of them treats a null pointer as no device data.
 */
#include "loudness/QZX2202LoudnessManager.h"

#include "device/CoefficientWords.h"
#include "device/DeviceDataAgreement.h"
#include "device/DeviceDataCheck.h"
#include "device/DeviceDataReadBack.h"
#include "device/DeviceDataRecords.h"
#include "device/DeviceDataText.h"
#include "framework/core/Services.h"

namespace
{
constexpr const char* kLeftTail = "   Left Loudness Biquad\r\n";
constexpr const char* kRightTail = "   Right Loudness Biquad\r\n";
} // namespace

CQZX2202LoudnessManager::CQZX2202LoudnessManager(ILoudnessSectionDesigner* pDesigner)
    : CLoudnessManager(pDesigner)
{
    // Until a filter is formatted, both lines carry five zero words and differ only in register
    // name and tail.
    const std::string zeros = "000000 000000 000000 000000 000000 ";
    m_DataFileLines = {"21 " + zeros + kLeftTail, "22 " + zeros + kRightTail};
}

CDeviceDataRules CQZX2202LoudnessManager::DeviceDataRules() const
{
    // The restart reads the registers of the device the data was made for.
    const bool bQZX2201 = m_pDeviceData && m_pDeviceData->DataDevice() == kDeviceQZX2201;
    // Data made for the QZX2201 is checked against RegisterCountOf(false); any other device, or no
    // device data, uses RegisterCountOf(true).
    return EqDataRules(0, RegisterCountOf(!bQZX2201));
}

bool CQZX2202LoudnessManager::AddToDataFile(int nKind, const std::string& name)
{
    const CLoudnessInfo* pRecord = FindRecord(nKind, name);
    // A missing record, or one with a coefficient that is not finite, leaves the lines and the
    // mode as they were.
    if (!pRecord || !FormatDataFileLines(pRecord))
        return false;
    // The mode must be on first, since MergeIntoDataOf returns false while it is off; it stays on
    // even when no device data is open.
    m_AddToDataFileMode.TurnOn();
    // Notices follow only a merge that changed the lines; a refused merge has already shown its
    // own message.
    if (m_pDeviceData && m_pDeviceData->HasDeviceData() &&
        MergeIntoDataFile(m_pDeviceData->DeviceDataLines()))
        TellDeviceDataNotices(m_pDeviceData->DeviceDataLines(), DeviceDataRules(),
                              kLoudnessMergeLeavesOut);
    return true;
}

bool CQZX2202LoudnessManager::FormatDataFileLines(const CLoudnessInfo* pRecord)
{
    if (!pRecord || !IsWritable(*pRecord))
        return false;
    std::string middle;
    bool bLimited = false;
    // The words go in the order B0, B1, B2, A1, A2, each followed by one blank; both lines get the
    // same words.
    for (const double value :
         {pRecord->m_dB0, pRecord->m_dB1, pRecord->m_dB2, pRecord->m_dA1, pRecord->m_dA2})
    {
        bool saturated = false;
        middle += CoefficientToHex24(value, &saturated) + " ";
        bLimited = bLimited || saturated;
    }
    if (bLimited)
        Services::MessageBox().Show("A loudness coefficient of " + pRecord->m_strName +
                                    " is outside the range of the device word and was limited.");
    m_DataFileLines = {"21 " + middle + kLeftTail, "22 " + middle + kRightTail};
    TookDataFileLines(*pRecord);
    return true;
}

bool CQZX2202LoudnessManager::MergeIntoDataFile(std::vector<std::string>& lines)
{
    return MergeIntoDataOf(lines, m_pDeviceData ? m_pDeviceData->DataDevice() : 0);
}

bool CQZX2202LoudnessManager::MergeIntoDataOf(std::vector<std::string>& lines, int nDevice)
{
    if (m_AddToDataFileMode.IsOff())
        return false;
    if (nDevice == kDeviceQZX2201)
    {
        // Its data would read as the QZX2202's, and its chip has no register to take them.
        Services::MessageBox().Show(
            "The loudness lines of " + m_strDataFileFilter +
            " (registers 21 and 22) were left out of the device data: it is data of the "
            "QZX2201, which has no loudness registers. Select the QZX2202 and generate the "
            "device data to carry them.");
        return false;
    }
    if (RefusesDataOfOtherRate(lines))
        return false;
    bool bLeft = false;
    bool bRight = false;
    const CDeviceDataReading reading(lines, false);
    std::vector<std::string> merged;
    // The code takes element e to be lines[e]. Only an element that is a single register line is
    // replaced, so a multi-line element is copied unchanged even when it starts at register 21.
    for (std::size_t e = 0; e < reading.Elements(); ++e)
    {
        // A line that only begins with a register's name ("220 V mains") is a note; a filter
        // joined to a register line goes on a line of its own after it.
        const CDataLine& line = reading[reading.FirstLineOf(e)];
        const bool bOne = reading.LinesOf(e) == 1 && line.kind == EDataLine::kRegister;
        const bool bLeftLine = bOne && std::string(line.reg->name) == "21";
        const bool bRightLine = bOne && std::string(line.reg->name) == "22";
        merged.push_back(bLeftLine    ? m_DataFileLines[0]
                         : bRightLine ? m_DataFileLines[1]
                                      : lines[e]);
        bLeft = bLeft || bLeftLine;
        bRight = bRight || bRightLine;
        if (const std::string joined = JoinedFilterLine(line);
            (bLeftLine || bRightLine) && !joined.empty())
            merged.push_back(joined);
    }
    lines = std::move(merged);
    if (!bLeft)
        lines.push_back(m_DataFileLines[0]);
    if (!bRight)
        lines.push_back(m_DataFileLines[1]);
    return true;
}

bool CQZX2202LoudnessManager::EditLoudnessFilter(int nKind, const std::string& name)
{
    const CLoudnessInfo* pRecord = FindRecord(nKind, name);
    if (!pRecord)
        return false;
    if (m_pEditor)
        m_pEditor->EditFilter(nKind, *pRecord, nullptr);
    return true;
}

bool CQZX2202LoudnessManager::RemoveLoudnessFilter(const std::string& name)
{
    return RemoveLoudnessFilterByName(name);
}
