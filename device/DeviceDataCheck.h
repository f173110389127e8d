// What a text of device program data must hold before it is taken (opened from a file,
// accepted in the data editor) or written: at least one line the chip is programmed from,
// coefficient words that the chip's word holds, and parameter lines ("!#") whose filters
// the read-back takes. One check for every way in and every writer: a text that does not
// pass is refused as a whole, so that the data in hand stays as it was and no file is
// written that the program would not open again.
#pragma once

#include "device/DeviceServices.h"

class CDeviceDataReading;

#include <string>
#include <vector>

// The rules of one chip family's data: what its lines are (bEntries: the QZX2410/QZX6060
// family's, read with entries "Q<n>"; DeviceDataRecords reads them) and how its messages
// name them.
struct CDeviceDataRules
{
    const char* family;                        // "QZX2201/QZX2202", "QZX241X", "QZX606X"
    bool (*isWordInRange)(const std::string&); // the read-back's range of a word
    const char* wordForm;                      // a register word, as the user writes it
    bool bEntries;                             // "Q<n>" entries of five word lines follow
    int nSampleRate;                           // Hz: the parameter lines' filters
    // What else than a register name a damaged line may begin with, after "a register name of
    // the <family>" (", an entry head ..."), what it does not read as, and how the family's
    // data lines are written: for the notice that names them.
    const char* otherLeads = "";
    const char* readsAs = "register lines";
    const char* dataLineForms = "";
    // QZX2410/QZX6060: the words of an entry in the QZX6060's order (B0 B1 B2 A1 A2), else
    // in the QZX2410's (A1 A2 B0 B1 B2).
    bool bQZX6060 = false;
    // QZX2201/QZX2202: the registers of the second bank the additive restart reads ("13" on):
    // six of the QZX2201's data, seven of the QZX2202's (RegisterCountOf).
    int nRestartRegisters = 7;
};
// QZX2201/QZX2202: words of one to six hexadecimal digits (IsHex24WordInRange), of the data of
// the device whose banks hold nRegisters registers each (RegisterCountOf: the QZX2202's seven
// unless told).
CDeviceDataRules EqDataRules(int nSampleRate, int nRegisters = 7);
// QZX2410/QZX6060: words of the 28-bit word sign-filled to eight digits
// (CQZX2410_Manager::IsWordInRange), in register lines and in the entries' word lines.
CDeviceDataRules FamilyDataRules(bool bQZX6060, int nSampleRate);

// Why the program's reader would refuse the lines of a file (CEqFile::ReadDeviceData), its
// size aside (the reader bounds the file as it is), as a text without a stop that follows
// "The file ... was not opened: "; empty when it opens them. The lines are read as the file
// holds them (CDeviceDataReading) and counted in text lines from 1 (an entry of several text
// lines counts each):
// - "it holds no <family> device data (...)": no line is one the chip is programmed from (an
//   empty text, a measurement, a word typed alone), followed, where lines written by hand
//   begin as the chip's lines but do not read as them, by ".  These lines begin ..." naming
//   each as RegisterLikeNotesNotice does;
// and the first faulty line, as a text that begins "line <n> ...":
// - a register line read whole (QZX2201/QZX2202: of any register; QZX2410/QZX6060: of a
//   section) holding a word outside the word's range; a line that does not read whole as one
//   is a note;
// - a line of the five after an entry "Q<n>" (blank lines among them aside) that is no word
//   line of a word in range, told at the entry's head;
// - a "!#" line whose filter the read-back refuses (FilterLineRefusal);
// - a setting line whose value is no level (QZX2201/QZX2202).
std::string FindDeviceDataFault(const std::vector<std::string>& lines,
                                const CDeviceDataRules& rules);
std::string FindDeviceDataFault(const CDeviceDataReading& reading, const CDeviceDataRules& rules);
// What a command says of the lines the reading names as damaged (CDataLine::bDamaged: a
// register name of the chip followed by coefficient words that does not read whole as a
// register line, such as "13 1041F8 E278B3 0EECFD E278B3", "13\t1041F8\t...", " 13 0FF50A
// ...", "0c 030000 ..." or "4F 00800000", where "10 dB boost at the low end" is a note; a
// setting written otherwise (" 4 -6.0 volume"); a setting or a channel line with a filter
// joined to it; an entry's head written otherwise; the words of an entry whose head is lost
// and the line before them where a head mistyped beyond reading stands; an entry with a word
// line written twice, its head and every word): each named by its text line number and its
// text, kept as a note that programs nothing. what, when given, is the command that leaves
// them out ("The additive restart"): "<what> leaves out these lines, which begin ..."; else
// "These lines begin ...". Empty when there is none.
std::string RegisterLikeNotesNotice(const CDeviceDataReading& reading,
                                    const CDeviceDataRules& rules, const std::string& what = {});
std::string RegisterLikeNotesNotice(const std::vector<std::string>& lines,
                                    const CDeviceDataRules& rules, const std::string& what = {});
// What a command says of the lines it reads with what a person wrote beside the chip's data
// skipped (QZX2410/QZX6060): a word line written otherwise than the program writes it (tabs,
// blanks, a note after its word: CDataLine::bWordOtherwise) and a note among an entry's word
// lines (CDataLine::bInEntry), each named with what it gives and what is skipped ("These lines
// are read as a person reads them: ..."); empty for none.
std::string SkippedTextNotice(const CDeviceDataReading& reading);
// What the commands that leave damaged register lines out say (RegisterLikeNotesNotice).
inline constexpr char kRestartLeavesOut[] = "The additive restart";
inline constexpr char kReadBackLeavesOut[] = "Reading the device data back into the grids";
inline constexpr char kNewBlockLeavesOut[] = "The new filter block";
inline constexpr char kLoudnessMergeLeavesOut[] = "Merging the loudness lines into the device data";
// Why the reader would refuse the file a writer makes of the lines: written with every line
// end as CR LF (DeviceDataFileText), it would be larger than a device data file is read from
// (CEqFile::kMaxFileBytes; "written with its line ends as CR LF it holds <n> bytes, more than
// the ..."), or FindDeviceDataFault.
std::string FindWrittenDeviceDataFault(const std::vector<std::string>& lines,
                                       const CDeviceDataRules& rules);

// The data editor on the lines. OK is taken only for a text without a fault: an editor
// that can stay open shows the fault and lets the user correct it; one that has closed is
// refused with the message "The edited device data was not taken: <fault>." and the lines
// stay as they were, as on Cancel. Edited lines that begin as register lines but are notes,
// and what the edited data does not agree with, are told (DeviceDataNotices) where the lines
// before did not say the same. True when the edited lines were taken.
bool EditDeviceDataChecked(IDeviceDataEditor& editor, std::vector<std::string>& lines,
                           const CDeviceDataRules& rules);
