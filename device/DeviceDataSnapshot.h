// The lines of one holder of device data with their state, as they were before a command
// that rewrites them and shows them in the editor: when the editor is cancelled (or what
// it returns is refused) they are put back, so that the data, its modes and the device it
// was made for stay as they were.
#pragma once

#include "document/EqFileStatus.h"

#include <string>
#include <vector>

class CDeviceDataSnapshot
{
public:
    CDeviceDataSnapshot(std::vector<std::string>& lines, CEqFileStatus& status)
        : m_Lines(lines), m_Status(status), m_LinesBefore(lines), m_StatusBefore(status)
    {
    }
    CDeviceDataSnapshot(const CDeviceDataSnapshot&) = delete;
    CDeviceDataSnapshot& operator=(const CDeviceDataSnapshot&) = delete;

    // Returns accepted; puts the lines and their state back when it is false.
    bool KeepIf(bool accepted)
    {
        if (!accepted)
        {
            m_Lines = m_LinesBefore;
            m_Status = m_StatusBefore;
        }
        return accepted;
    }

private:
    std::vector<std::string>& m_Lines;
    CEqFileStatus& m_Status;
    const std::vector<std::string> m_LinesBefore;
    const CEqFileStatus m_StatusBefore;
};
