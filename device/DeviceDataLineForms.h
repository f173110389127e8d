// The forms a person writes the lines of device program data in, as the reading of the data
// (DeviceDataRecords) asks them of a line: the text as a person reads it, the marks that set a
// line apart, a register's name and words as the program writes them or otherwise, the chip's
// settings, an entry's head and word lines, the Sample Rate line. These are the parts the one
// reading is built of; nothing else asks them of a line (DeviceDataRecords says what a line is).
#pragma once

#include "device/DeviceDataText.h"

#include <optional>
#include <string>
#include <string_view>

// The text as a person reads it: a byte order mark, a zero-width space, a control character
// and quotes are no part of it, a tab, a no-break or a full-width space is a blank, and a
// full-width character (a digit or a letter) the one it is written for.
std::string PersonText(std::string_view text);
// The text as a person reads it (PersonText) after the marks that may lead it: blanks, "!",
// "#", ";", "//" and any other character that is neither a letter, a digit nor "$".
std::string TextAfterMarks(std::string_view text);
// The text a person reads as the line's own: before its filter marker, as seen (SeenText).
std::string TextBeforeMarker(const std::string& line);
// The text of a line as a person reads it for the chip's data (PersonText), after the marks
// that may lead it; nothing for a note of the data's own ("! 13 1041F8 ..." is set apart on
// purpose: it programs nothing).
std::string DataText(const std::string& line);

// The words of a register's line.
struct CRegisterForm
{
    std::size_t nWords;                 // the words the line holds
    bool (*isWord)(const std::string&); // a word as the line writes it
    // A word after them that is one word more (given the last), not the line's own note.
    bool (*isExtraWord)(const std::string& word, const std::string& last);
};
// Five words of hexadecimal digits: the filter and loudness registers of every chip. A sixth
// word of hexadecimal digits, a coefficient word or one as long as the fifth, is one more.
extern const CRegisterForm kCoefficientWords;
// Twenty blank-led pairs of hexadecimal digits, the five words of a section: the QZX241X
// loudness channel lines ("A6 00 80 ...").
extern const CRegisterForm kBytePairWords;

// The line reads whole as a line of the register name written in form: the register's name
// first on the line as the program writes it (in capitals), a blank and its words, one blank
// between each; after the last word the line ends (blanks and tabs that end it aside), or a
// blank leads what the line says of the register ("    Left Loudness Biquad"), never one word
// more.
bool ReadsWholeAs(const std::string& line, const std::string& name, const CRegisterForm& form);
// The data text (DataText) begins as a line of the register name does, as a person reads it: a
// register name in either case, also as a number written otherwise ("013", "0x13", "13h",
// "$13"), then coefficient words (hexadecimal digits, two or more, a decimal digit among them
// when fewer than four; "0x" or "h" around them aside) after blanks, tabs, commas, semicolons
// or a colon (a first word of five digits or more, three such words among the first five, or
// four words of hexadecimal digits or more and nothing else), or right after the name with
// the blank lost (three words and a long first one). "15 inch woofer", "150 Hz port tuning"
// and "13th" do not.
bool BeginsAsRegisterLine(const std::string& dataText, const std::string& name);
// The data text begins as a biquad entry's head does: "Q" in either case and one or two
// hexadecimal digits, then nothing but separators, or coefficient words after a separator.
bool BeginsAsEntryHead(const std::string& dataText);
// The data text begins as one of the chip's fixed settings does: the setting's register as a
// word of its own, then its level and its name in either case, a unit "dB" between them or
// none, whatever parts them ("4,-6.0,Volume", "4: -6.0 Volume", "4 -6.0 dB Volume", "4 -6,0
// volume"), or with one slip and nothing more: its level's sign parted from it ("4 - 6.0
// Volume"), its name cut short or lost ("4 -6.0 Vol", "4 -6.0"), its name first ("Volume -6.0").
// "5 inch Woofer", "4 Volume", "Bass 6 dB boost" and "7 Mixer1 setting, see manual" do not.
bool BeginsAsSetting(const std::string& dataText);
// The data text holds the chip's coefficient words, as a register line whose name is lost or
// mistyped holds them (QZX2201/QZX2202), or as an entry's word line or a register line of the
// QZX2410/QZX6060 written otherwise: three words or more of the word's digits, one of them a
// coefficient word, and no more than one other word among them. "1300 1400 1500 Hz
// measured" is a note.
bool IsRunOfEqWords(const std::string& dataText);
bool IsRunOfFamilyWords(const std::string& dataText);

// The chip's fixed setting that a line (its SeenText) sets, "4 -6.0 Volume": the line begins
// with the setting's register, and its name follows the value (more text may follow, as after a
// NAME line rewritten on line 0); null for any other line, such as "5 inch Woofer" or "7 Mixer1
// setting, see manual". value is the text where the level belongs.
const CFixedSetting* FixedSettingOf(const std::string& seen, std::string& value);
// Why the setting's value is no level: not one finite number (ParseWholeDouble) of dB within
// PointBounds. A clause without a full stop; empty for a level.
std::string SettingLevelFault(const CFixedSetting& setting, const std::string& value);

// " 00 80 00 00": blank-led pairs of hexadecimal digits, four of them (eight for "A8").
bool IsWordLine(const std::string& seen);
// An entry's word line written otherwise than the program writes it, as a person reads it
// (PersonText): after a blank or a tab, four pairs of hexadecimal digits parted by blanks or
// tabs, and after them nothing or a note that begins with no hexadecimal word ("\t00\t80\t00\t00",
// " 00  80 00 00", " 00 80 00 00 ! woofer"): the word's digits and the note; nothing for another
// line.
struct CWordLineRead
{
    std::string digits;
    std::string note;
};
std::optional<CWordLineRead> ReadWordLineWrittenOtherwise(const std::string& seen);
// A line of the QZX6060's loudness block as the program writes it: "x" and the value's
// register in two hexadecimal digits, then its word of blank-led pairs, a blank before them or
// none ("x91  00 80 00 00", "x95 00 80 ... 00").
bool IsLoudnessValueLine(const std::string& seen);
// A QZX241X/QZX606X biquad entry's head "Q<n>", n of one or two hexadecimal digits (Q1 to
// Q10), line end aside, in the text before a filter marker.
bool IsEntryHeadText(const std::string& line);
// The QZX2410 loudness block's first line "L", before a filter marker.
bool IsLoudnessBlockHead(const std::string& line);

// The text (before a filter marker) is marks alone that set a line apart as a comment, one at
// least, after blanks and between them: ";", "#", "'", "!", "%", "*", "//", "/*", "--", "::", or
// "REM" as a word (any letters). "; !# HPB-1, ..." is a filter line commented out.
bool IsCommentMarksAlone(std::string_view text);
// A line without a filter marker that holds a filter line's fields after the marks that may
// lead it ("#! EQ-1, ...", "! # EQ-1, ...", "EQ-1, ...", a label in other letters).
bool IsFilterLineWrittenOtherwise(const std::string& line);
// A line that is the heading "!# Filter Parameters" written otherwise, after the marks that may
// lead it, in any letters ("!# filter parameters", "!#Filter Parameters", "! Filter
// Parameters").
bool IsHeadingWrittenOtherwise(const std::string& line);

// What a line says of the sample rate: it names the rate (after the marks that may lead it, in
// any letters: "Sample Rate", "SampleRate", "Sample-Rate", "Sampling Rate", the text before a
// filter joined to it), and what it says: a number and its unit after an optional colon or
// equals sign ("48 K Hz", "48000 Hz", "48.0 K Hz", "48 KHz", "48kHz", "48000"; a number below
// 1000 without a unit is kHz). A line that holds no number ("! Sample Rate         :  K Hz", as
// the program writes it without a design) says none and reads; any other text does not read.
// Nothing for a line that does not name the rate.
struct CRateSaid
{
    bool bRead = false;
    std::optional<CRateClaim> claim;
};
std::optional<CRateSaid> ReadRateText(const std::string& line);
