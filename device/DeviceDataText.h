// The QZX2201/QZX2202 device program data (".eq"): header comment lines, the filter block
// (parameter comments and two register banks of coefficient words) and the fixed register
// settings. Every line carries its own "\r\n".
#pragma once

#include "device/DeviceServices.h"
#include "device/FilterBlock.h"

#include <optional>
#include <string>
#include <vector>

// The registers of the first and second bank; a QZX2202 has seven, the others six.
int RegisterCountOf(bool qzx2202);

// Writes the filter block from line start on (the array grows as needed) and returns the
// index after it. Filters beyond the register count are left out, and each left-out
// filter's label is named in warnings; so are the written filters whose words were
// saturated.
int WriteFilterBlock(std::vector<std::string>& lines, int start, const CFilterBlock& block,
                     int registerCount, std::vector<std::string>& warnings);

struct CDeviceDataHeader
{
    std::string name;     // for "! NAME: "
    std::string date;     // as DateText gives it
    int sampleRateHz = 0; // shown in kHz, the remainder dropped
};
// Header lines 0 to 9: NAME, date, the speaker lines, the sample rate (the text between
// "! Sample Rate         : " and " K Hz"), the description, two "!" lines and the
// "!# Filter Parameters" line.
std::vector<std::string> DeviceDataHeaderLines(const std::string& name, const std::string& date,
                                               const std::string& sampleRateKHz);

// The heading of the filter lines, as the program writes it.
inline constexpr char kFilterSectionTitle[] = "!# Filter Parameters";
// What a person sees as blank in a line of device data: blanks and tabs.
inline constexpr char kSeenBlanks[] = " \t";

// A line split at its filter marker: the one rule by which the read-back takes a filter
// from a line, Replace keeps what else the line says, and the reading of the data
// (DeviceDataRecords) reads the line's own text.
struct CFilterJoin
{
    std::string before; // the text before the marker (the whole line when it has none)
    std::string filter; // the filter's text line after the marker, its line end with it
    bool bMarker = false;
};
// The marker is the line's first "!#", with or without one blank after it; the section
// title "!# Filter Parameters" (or "!#Filter Parameters") is text before a filter joined to
// it ("!# Filter Parameters EQ-1, ..." gives "!# Filter Parameters" and "EQ-1, ..."). Any
// "!#" after the marker belongs to the filter's text, so a label holding one reads back as
// written.
CFilterJoin SplitAtFilterMarker(const std::string& line);

// The chip's fixed register settings, written after the filter block in this order as
// "<register> <level> <name>\r\n" ("4 -6.0 Volume"): the register, its level in dB as
// generated, and the setting's name.
struct CFixedSetting
{
    const char* reg;
    const char* level;
    const char* name;
};
inline constexpr CFixedSetting kFixedSettings[] = {{"4", "-6.0", "Volume"},
                                                   {"5", "0.0", "Treble"},
                                                   {"6", "0.0", "Bass"},
                                                   {"7", "-12.0", "Mixer1"},
                                                   {"$8", "-70.0", "Mixer2"}};

// The whole text: header lines 0 to 9, the filter block, the five fixed settings.
void GenerateDeviceDataLines(std::vector<std::string>& lines, const CDeviceDataHeader& header,
                             const CFilterBlock& block, int registerCount,
                             std::vector<std::string>& warnings);

// What a Sample Rate line says, read as a person reads it: the rates it stands for, from
// nFromHz up to below nToHz ("48 K Hz", as the program writes it, stands for 48000 Hz up to
// below 49000 Hz; "48000 Hz", "48.0 kHz" and "44.1 kHz" for one rate each), and in kHz with the
// remainder dropped.
struct CRateClaim
{
    int nFromHz = 0;
    int nToHz = 0;
    long nKHz = 0;
    bool Holds(int nRateHz) const { return nRateHz >= nFromHz && nRateHz < nToHz; }
};
// Line 0 from "NAME:" on becomes "NAME: " + name. False, nothing changed, when there is no
// line 0, it holds no "NAME:", or it holds "!#" (a filter's line, read back as one).
bool SetNameLine(const std::string& name, std::vector<std::string>& lines);
// The first line that begins with the date prefix gets the date. False when there is none,
// or when it holds "!#" (a filter joined to it would be lost).
bool SetDateLine(const std::string& date, std::vector<std::string>& lines);
// Splits text (a file's, the editor's) into the one form every holder of device data keeps:
// lines that each end in "\r\n" and hold no other carriage return or line feed. The lines
// are those every text reader takes (CTextLines): a line ends at "\r\n", at "\n" and at a
// carriage return that no line feed follows (as the editor shows one), a last line without
// a line end is kept, and a byte order mark in front of the first line is no part of it.
std::vector<std::string> SplitDeviceDataText(const std::string& text);
// The lines joined, as they are.
std::string JoinDeviceDataLines(const std::vector<std::string>& lines);
// The text a file of the lines holds: every line end in them ("\r\n", "\n" or a lone
// "\r") written as "\r\n", a last line without one given one. SplitDeviceDataText of it
// gives the lines the file opens with: for lines of the one form, the same text lines.
std::string DeviceDataFileText(const std::vector<std::string>& lines);
// The text of a line of device data as a person sees it: up to its line end, without the
// blanks and tabs that end it, which no one sees ("! Channel Number 1 " reads as "! Channel
// Number 1"). Every reading of the chip's data lines reads this text.
std::string SeenText(const std::string& line);
// The fields of a register line's SeenText, split at single blanks (field 0 is the register
// name; two blanks give an empty field).
std::vector<std::string> SplitRegisterFields(const std::string& line);

// A text of hexadecimal digits only, at least one.
bool IsHexWord(const std::string& text);
// Two hexadecimal digits: a pair of a word line or of a loudness channel line.
bool IsHexPair(const std::string& word);
// A text line as the messages name it: "line <n> ("<text>")", i counted from 0 and n from 1.
std::string NamedLine(std::size_t i, const std::string& text);
// The message for a register line that is not taken because of the word.
std::string WordOutOfRangeMessage(int nLine, const std::string& word);
// The message for an entry "Q<n>" (head) on text line nLine that is not taken: five word
// lines of words in range do not follow it.
std::string EntryNotTakenMessage(int nLine, const std::string& head);
// What a save of data made for one device says while the other device of its holder is
// selected (the QZX2201 and the QZX2202, or the QZX2410 and the QZX6060): that the data
// (named by what) is saved as the data of the device it was made for, as it is, and how
// to make the selected device's (remaking, a C format whose one %s takes the selected
// device's name). Empty when made is selected, or when the selected device holds other data.
std::string OtherDeviceDataNotice(
    EDeviceId made, EDeviceId selected, const char* what = "device data",
    const char* remaking = "Generate Device Data makes data of the %s, now selected, from "
                           "the filter grids.");
// The message for a parameter line (its line break dropped) that is not taken, and why:
// "The device data line "<line>" <why>; the filter was not taken."
std::string ParameterLineNotTakenMessage(const std::string& line, const std::string& why);
