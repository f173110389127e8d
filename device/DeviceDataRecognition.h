// Which lines make a text device program data of a chip family, so that a file of another
// kind (a measurement, a parameter file) is not taken for device data and later written
// over. Header and "!#" comment lines are common to both families and to hand-made texts:
// only the lines that the chip is loaded from count.
#pragma once

#include <string>
#include <vector>

// QZX2201/QZX2202 (".eq"): a register line (a name of either bank, or the loudness
// registers "21" and "22", a blank, then five hexadecimal words) or one of the chip's
// fixed settings (kFixedSettings: the register, the level and the setting's name, such
// as "4 -6.0 Volume"). Other lines, "5 inch Woofer" among them, are the user's own.
bool IsEqDataLine(const std::string& line);
// Why one of the chip's fixed settings (its register first, its name after the value)
// holds no level: its value is not one finite number (ParseWholeDouble) of dB within
// PointBounds ("abc", "-6.0dB", "-99999999999999999999999.0"). A clause without a full
// stop ("holds "abc" where the level of the Volume setting belongs: ..."); empty for a
// good setting and for every other line.
std::string FixedSettingFault(const std::string& line);
// QZX2410/QZX6060 (".EQ241X", ".EQ606X"): the channel line "! Channel Number <n>", a
// biquad entry "Q<n>", a word line of blank-led pairs of hexadecimal digits (" 00 80 00
// 00") or a register line of one of the family's register names with five words.
bool IsFamilyDataLine(const std::string& line);

// True when a line is one that isDataLine takes.
bool HoldsDeviceData(const std::vector<std::string>& lines, bool (*isDataLine)(const std::string&));

// A register line read whole, as every reader and writer of device data takes one: the
// register's name, a blank and five words of hexadecimal digits, one blank between each;
// after the fifth word the line ends, or a blank leads what the line says of the register
// ("    Left Loudness Biquad"). Whether each word is one the chip's word holds is asked
// apart. Any other line is a note of the user's, whatever it begins with ("150 Hz port
// tuning", "15 inch woofer", "10 W amplifier"): no word is read from it, and it is kept as
// it is.
bool IsRegisterLineOf(const std::string& line, const std::string& name);
// A register line of the QZX2201/QZX2202: a register of either bank ("0A" ... "10", "13" ...
// "19") or a loudness register ("21", "22").
bool IsEqRegisterLine(const std::string& line);
// A register line of the QZX2410/QZX6060 (the 48 names of CQZX2410_Manager::RegisterName).
bool IsFamilyRegisterLine(const std::string& line);
// A QZX241X/QZX606X entry's word line of four blank-led pairs of hexadecimal digits
// (" 00 80 00 00"), line end aside.
bool IsFamilyWordLine(const std::string& line);
// A QZX241X/QZX606X biquad entry's head "Q<n>", n of one or two hexadecimal digits (Q1 to
// Q10), line end aside.
bool IsFamilyEntryHead(const std::string& line);
// The characters of a line up to its line end without its blanks: the word of a word line
// ("00800000" of " 00 80 00 00").
std::string WordLineDigits(const std::string& line);
// A word line (IsFamilyWordLine) of a word the chip's 28-bit word holds
// (CQZX2410_Manager::IsWordInRange).
bool IsFamilyWordLineInRange(const std::string& line);
// A text of hexadecimal digits only, at least one.
bool IsHexWord(const std::string& text);
