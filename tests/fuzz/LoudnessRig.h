// A QZX2202 loudness design as the program holds it for the fuzz targets: the section
// designer, a loudness document and the device data its merges go into.
#pragma once

#include "loudness/DigitalSectionDesigner.h"
#include "loudness/QZX2202LoudnessManager.h"
#include "tests/loudness/LoudnessFakes.h"

struct CQZX2202LoudnessRig
{
    CQZX2202LoudnessRig()
    {
        manager.SetDocument(&document);
        manager.SetDeviceData(&data);
    }
    CQZX2202LoudnessRig(const CQZX2202LoudnessRig&) = delete;
    CQZX2202LoudnessRig& operator=(const CQZX2202LoudnessRig&) = delete;

    CDigitalSectionDesigner designer;
    CFakeLoudnessDocument document;
    CFakeDeviceData data;
    CQZX2202LoudnessManager manager{&designer};
};
