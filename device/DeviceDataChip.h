// Which chip a text of device program data was made for, as the data tells it, so that the
// data is read, restarted from and saved as that chip's data whatever device is selected:
// the QZX2410 and the QZX6060 take the five words of a section in other orders, and the
// QZX2202 has registers the QZX2201 lacks.
#pragma once

#include "device/DeviceServices.h"

#include <string>
#include <vector>

class CDeviceDataReading;

// The chip a text was made for and how the text tells it ("its name ends in .EQ241X");
// device 0 when the text does not tell (data either chip of its holder reads).
struct CMadeFor
{
    EDeviceId device = EDeviceId(0);
    std::string why;
};

// The ending of the data files of a device (".eq" the QZX2201's and the QZX2202's, ".EQ241X",
// ".EQ606X"); empty for the DSP target.
std::string DataFileExtensionOf(EDeviceId device);
// The file name the NAME line (line 0) holds, without the blanks around it; empty when there
// is none.
std::string NameLineName(const std::vector<std::string>& lines);

// The QZX2410 or QZX6060 the family data read from path was made for: its name's ending
// (".EQ241X", ".EQ606X", any case), else that of the name its NAME line holds (the path a
// Save As chose, or the name Save wrote). False, with why the data cannot be read as either
// chip's in refusal ("its name ends in ..., and its NAME line names ..."), when the two name
// different chips.
bool FamilyDataMadeFor(const std::string& path, const std::vector<std::string>& lines,
                       CMadeFor& made, std::string& refusal);
// The QZX2202 when the data (read as QZX2201/QZX2202 data) holds a register line (read whole) that
// only its data holds: a register of a seventh filter ("10", "19") or a loudness register ("21",
// "22"); device 0 (data the QZX2201 and the QZX2202 read alike) otherwise.
CMadeFor EqDataMadeFor(const CDeviceDataReading& reading);

// What opening a file of data made for one chip says while the other chip of its holder is
// selected: that it is read, restarted from and saved as the data of the chip it was made
// for, and how to make data of the selected one. Empty when made is selected or tells none.
std::string OpenedForOtherChipNotice(const std::string& path, const CMadeFor& made,
                                     EDeviceId selected);
// Why data made for a device is not written to path ("The device data was not written to
// ...: ... Save it under a name ending in .EQ241X."): its name ends as another chip's data
// does (it would be read as that data), or, for the QZX2410's and the QZX6060's data, in
// anything but their own ending (then only the chip selected when it is opened would tell,
// and the two chips take the five words of a section in other orders). Empty otherwise:
// the QZX2201's and QZX2202's data tells its chip by its lines (EqDataMadeFor).
std::string DataFileNameFault(EDeviceId made, const std::string& path);
