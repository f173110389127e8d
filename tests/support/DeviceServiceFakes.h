// Device services that answer at once, for the tests and fuzz targets that drive the device
// data commands without windows: the chip selected, a data editor that takes (or cancels) what
// it is shown and counts the showings, and a label dialog that is cancelled.
#pragma once

#include "device/DeviceServices.h"

#include <string>
#include <vector>

struct CFixedDevice : IDeviceSelection
{
    CFixedDevice() = default;
    explicit CFixedDevice(EDeviceId chip) : id(chip) {}
    EDeviceId GetDeviceId() const override { return id; }
    EDeviceId id = kDeviceQZX2201;
};

struct CAnsweringEditor : IDeviceDataEditor
{
    bool Edit(std::vector<std::string>&) override
    {
        ++shown;
        return ok;
    }
    bool ok = true;
    int shown = 0;
};

struct CCancelledLabelDialog : ILabelDialog
{
    bool AskLabel(std::string&) override { return false; }
};
