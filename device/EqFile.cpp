/*
 * Reads and writes ".eq" device data files as lines in the one form the program keeps, each ending
 * in "\r\n". ReadDeviceData checks what it read with FindDeviceDataFault before handing it out.
 * WriteDeviceData checks with FindWrittenDeviceDataFault before calling the writer, so data with a
 * fault never reaches the caller's lines or the file.
 */
#include "device/EqFile.h"

#include "device/DeviceDataCheck.h"
#include "device/DeviceDataText.h"
#include "device/DeviceTextFile.h"
#include "graph/TextLines.h"

#include <cstdint>
#include <utility>

bool CEqFile::ReadLines(const std::string& path, std::vector<std::string>& lines,
                        std::string& error)
{
    std::string text;
    if (!ReadTextFile(path, kMaxFileBytes, text, error))
        return false;
    lines = SplitDeviceDataText(text);
    return true;
}

bool CEqFile::ReadDeviceData(const std::string& path, const CDeviceDataRules& rules,
                             std::vector<std::string>& lines, std::string& error,
                             std::optional<CDeviceDataReading>* pReading)
{
    std::vector<std::string> read;
    if (!ReadLines(path, read, error))
        return false;
    CDeviceDataReading reading(read, rules.bEntries);
    if (const std::string fault = FindDeviceDataFault(reading, rules); !fault.empty())
    {
        error = "The file \"" + path + "\" was not opened: " + fault + ".";
        return false;
    }
    // The lines and the reading are handed out only after the check passes; on any failure both
    // stay as the caller had them.
    lines = std::move(read);
    if (pReading)
        pReading->emplace(std::move(reading));
    return true;
}

bool CEqFile::WriteLines(const std::string& path, const std::vector<std::string>& lines,
                         std::string& error)
{
    return WriteDeviceTextFile(path, DeviceDataFileText(lines), error);
}

bool CEqFile::WriteDeviceData(const std::string& path, const std::vector<std::string>& lines,
                              const CDeviceDataRules& rules, std::string& error)
{
    if (const std::string fault = FindWrittenDeviceDataFault(lines, rules); !fault.empty())
    {
        error = "The device data was not written to \"" + path + "\": " + fault + ".";
        return false;
    }
    // After the check, WriteLines passes the lines through DeviceDataFileText, so every line end
    // is written as "\r\n".
    return WriteLines(path, lines, error);
}
