// The loudness lines of device program data, as the loudness designs write them and as the
// reading of the data finds them again: the QZX2202's registers "21" (left) and "22" (right);
// the QZX2410's loudness block, "L" and its five word lines A1, A2, B0, B1, B2; the QZX6060's,
// the notes of its design ("// EQ Gain          =  1.00", ..., "// Log Space Gain   (0x91) =
// 0.50", ...) and its value lines "x91" to "x95". The writers (loudness/) take the layout from
// here, the reading of the data (DeviceDataRecords) finds the blocks with it, and every command
// that reads the data names what of them does not read as written (LoudnessLinesNotice).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class CDeviceDataReading;
struct CDeviceDataRules;

// A value register of the QZX6060's loudness block: its number (0x91 ...), the key its word is
// written with (CQZX2410_LoudnessManager::FormatHexWords: "A4" four pairs, "A8" eight, the
// section's five words twenty), its pairs, and the note of the design that states its value
// (empty for the section).
struct CLoudnessValueRegister
{
    int nRegister;
    const char* key;
    std::size_t nPairs;
    const char* what;
    const char* note;
};
const std::vector<CLoudnessValueRegister>& LoudnessValueRegisters();

// The notes of the design at the head of the QZX6060's loudness block, in order, each the text
// before its value ("%5.2f"): "// EQ Gain          = ", ...
const std::vector<std::string>& LoudnessNoteTexts();

// Of a line as seen (SeenText): a note of the QZX6060's loudness block, its text up to "=" as
// the program writes it (blanks between its words aside) and one number after it, or nothing
// (a note of the same name whose value does not read is one); the index of the note
// (LoudnessNoteTexts) and its value.
struct CLoudnessNote
{
    std::size_t nNote;
    std::optional<double> value;
};
std::optional<CLoudnessNote> ReadLoudnessNote(const std::string& seen);
// A value line of the QZX6060's loudness block as a person leaves it when editing: "x", two
// hexadecimal digits, then nothing but blanks and hexadecimal digits ("x95 00 80 0", a line
// cut short). The lines the program writes are among them.
bool BeginsAsLoudnessValue(const std::string& seen);
// A word line of the QZX2410's loudness block written otherwise: nothing but blanks and four
// to eight hexadecimal digits or more ("00 40 00 00", " 00 40 00", " 0040 00 00"), no word
// line of four blank-led pairs.
bool IsWordLineWrittenOtherwise(const std::string& seen);

// The QZX2202's loudness registers.
inline constexpr char kLeftLoudnessRegister[] = "21";
inline constexpr char kRightLoudnessRegister[] = "22";

// What every command that reads the data says of its loudness lines that do not read as the
// loudness designs write them, one paragraph for each block (QZX2410/QZX6060) or for the
// registers 21 and 22 (QZX2201/QZX2202), naming each line by its number and text and saying
// what merging a loudness filter into the data does with it; empty where they read as written:
// - a QZX2410 block of fewer word lines than five, of a line that is no word of the chip, or
//   of more (a line written twice inside it is named, and how the chip takes the words after
//   it);
// - a QZX6060 block lacking one of its value lines, holding one twice, a value line of other
//   pairs than its register takes or that does not read, a word outside the chip's word, or a
//   scaling value (registers 0x91 to 0x94) whose word is not the value its note states;
// - a block laid out for the other chip of the family than the data's (rules.bQZX6060);
// - of the QZX2201/QZX2202, the registers 21 and 22 with other words (the loudness design
//   writes the same filter into both; one of them alone is the user's choice).
std::string LoudnessLinesNotice(const CDeviceDataReading& reading, const CDeviceDataRules& rules);
