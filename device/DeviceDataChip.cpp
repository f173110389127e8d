/*
 * Works out which chip a text of device data was made for and words the messages that follow from
 * it. For the QZX2410/QZX6060 family the file name's ending and the NAME line decide, and the
 * ending wins when both tell. For the QZX2201/QZX2202 a register line only the QZX2202 holds
 * decides. OpenedForOtherChipNotice and DataFileNameFault turn that chip, together with the
 * selected device or a save path, into the text shown to the user.
 */
#include "device/DeviceDataChip.h"

#include "device/DeviceDataRecords.h"
#include "device/DeviceDataText.h"
#include "device/EqFile.h"
#include "device/QZX2410EqFile.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"

namespace
{
// A register only the QZX2202's data holds: its seventh filter's and the loudness filter's.
bool IsQZX2202Register(const CChipRegister& reg)
{
    // Indices count from 0, so with the QZX2202's seven registers a bank this picks index 6, the
    // seventh filter's register.
    return reg.kind == ERegisterKind::kLoudness || reg.index == RegisterCountOf(true) - 1;
}

// The ending of a file name from its last dot on (".EQ241X"); empty without one.
std::string EndingOf(const std::string& path)
{
    // The dot is looked for in the file name alone, so a dot in a folder name gives no ending;
    // "a.b.EQ241X" gives ".EQ241X".
    const std::string name = FileNameFromPath(path);
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

// The QZX2410 or the QZX6060, whose data files end as path does; 0 for another ending.
EDeviceId FamilyDeviceOfName(const std::string& path)
{
    const std::string ending = EndingOf(path);
    for (const EDeviceId device : {kDeviceQZX2410, kDeviceQZX6060})
        if (EqualNoCase(ending, DataFileExtensionOf(device)))
            return device;
    // EDeviceId(0) stands for no family chip; callers test the result as a bool.
    return EDeviceId(0);
}

// The devices whose data files end in ending, as a message names them ("QZX6060", "QZX2201
// and QZX2202"); empty for an ending of no device's data.
std::string DevicesOfEnding(const std::string& ending)
{
    // The QZX2201 and the QZX2202 share one ending, so a message names both.
    if (EqualNoCase(ending, DataFileExtensionOf(kDeviceQZX2201)))
        return std::string(DeviceNameOf(kDeviceQZX2201)) + " and " + DeviceNameOf(kDeviceQZX2202);
    for (const EDeviceId device : {kDeviceQZX2410, kDeviceQZX6060})
        if (EqualNoCase(ending, DataFileExtensionOf(device)))
            return DeviceNameOf(device);
    return {};
}
} // namespace

std::string DataFileExtensionOf(EDeviceId device)
{
    switch (device)
    {
    case kDeviceQZX2201:
    case kDeviceQZX2202:
        return CEqFile::kDefaultExtension;
    case kDeviceQZX2410:
    case kDeviceQZX6060:
        return CQZX2410EqFile(device == kDeviceQZX6060).m_strDefaultExtension;
    default:
        return {};
    }
}

std::string NameLineName(const std::vector<std::string>& lines)
{
    if (lines.empty())
        return {};
    const std::string& line = lines[0];
    const std::size_t p = line.find("NAME:");
    if (p == std::string::npos)
        return {};
    // p + 5 steps past "NAME:". Without a line end, find_first_of gives npos and the count passed
    // to substr is huge, so the rest of the line is taken.
    const std::string rest = line.substr(p + 5, line.find_first_of("\r\n") - (p + 5));
    return std::string(Trimmed(rest));
}

bool FamilyDataMadeFor(const std::string& path, const std::vector<std::string>& lines,
                       CMadeFor& made, std::string& refusal)
{
    const EDeviceId byName = FamilyDeviceOfName(path);
    const std::string named = NameLineName(lines);
    const EDeviceId byNameLine = FamilyDeviceOfName(named);
    // Only two tellings that disagree refuse the data; a single one decides alone.
    if (byName && byNameLine && byName != byNameLine)
    {
        refusal = FormatC("its name ends in %s, the ending of data of the %s, and its NAME line "
                          "names \"%s\", data of the %s; the two chips take the five words of a "
                          "section in other orders, and the file does not tell which order its "
                          "words are in.  Give it the ending of the chip it was made for",
                          EndingOf(path).c_str(), DeviceNameOf(byName), named.c_str(),
                          DeviceNameOf(byNameLine));
        return false;
    }
    // The path's ending is preferred over the name the NAME line holds.
    if (byName)
        made = {byName, "its name ends in " + EndingOf(path)};
    else if (byNameLine)
        made = {byNameLine, "its NAME line names \"" + named + "\""};
    else
        made = {};
    return true;
}

CMadeFor EqDataMadeFor(const CDeviceDataReading& reading)
{
    // Only lines read whole as register lines count, so a note that merely begins with "21" makes
    // no QZX2202 data.
    for (const CDataLine& line : reading.Lines())
        if (line.kind == EDataLine::kRegister && IsQZX2202Register(*line.reg))
            return {kDeviceQZX2202, std::string("it holds a line of register ") + line.reg->name +
                                        ", which only the QZX2202 has"};
    return {};
}

std::string OpenedForOtherChipNotice(const std::string& path, const CMadeFor& made,
                                     EDeviceId selected)
{
    // Data that tells no chip, or tells the selected one, needs no notice.
    if (!made.device || made.device == selected)
        return {};
    const char* const chip = DeviceNameOf(made.device);
    return FormatC("The file \"%s\" holds data of the %s (%s): it is read, restarted from and "
                   "saved as data of the %s while the %s is selected. Generate Device Data "
                   "makes data of the %s, now selected, from the filter grids.",
                   path.c_str(), chip, made.why.c_str(), chip, DeviceNameOf(selected),
                   DeviceNameOf(selected));
}

std::string DataFileNameFault(EDeviceId made, const std::string& path)
{
    const std::string ending = EndingOf(path);
    const std::string own = DataFileExtensionOf(made);
    // A device without a data ending, or a path already ending in its own, has no fault.
    if (own.empty() || EqualNoCase(ending, own))
        return {};
    std::string why;
    if (const std::string others = DevicesOfEnding(ending); !others.empty())
        why = "a name ending in " + ending + " is one of data of the " + others +
              ", which would be read as that data";
    else if (made != kDeviceQZX2410 && made != kDeviceQZX6060)
        return {};
    else
        why = "a name that does not end in " + own +
              " does not tell which chip it was made for, "
              "and the QZX2410 and the QZX6060 take the five words of a section in other orders";
    return FormatC("The device data was not written to \"%s\": it was made for the %s, and %s. "
                   " Save it under a name ending in %s.",
                   path.c_str(), DeviceNameOf(made), why.c_str(), own.c_str());
}
