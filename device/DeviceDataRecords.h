// Device program data read once. The data's text lines (as a file of the lines holds them) are
// each read into one record that says what the line is to the program and what it holds: the
// heading, the Sample Rate line, a setting, a filter line, a register line, an entry's head and
// its word lines, the channel line, a loudness line, a note of the user's, a blank line, or a
// line that holds data of the chip but reads as none of its lines (named). Every reader and
// writer of device data works on the records (the check of a text before it is taken or
// written, the agreement of the words with the filter lines, the additive restart, Add and
// Replace, the writers that rewrite the data, the loudness merges): a line is classified here,
// and nowhere else.
#pragma once

#include "device/DeviceDataText.h"
#include "device/FilterBlock.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Where a chip has a register.
enum class ERegisterKind
{
    kFirstBank,  // QZX2201/QZX2202 "0A" ... "10"
    kSecondBank, // QZX2201/QZX2202 "13" ... "19", read by the additive restart
    kLoudness,   // QZX2202 "21", "22"
    kSection,    // QZX2410/QZX6060: the 48 names of CQZX2410_Manager::RegisterName
    kChannel     // QZX241X loudness channel lines "A6", "AB", "B0"
};
struct CChipRegister
{
    const char* name;
    ERegisterKind kind;
    int index; // in its bank, row or channel list, from 0
};
// The registers of the QZX2201/QZX2202 data and of the QZX2410/QZX6060 data.
const std::vector<CChipRegister>& EqRegisters();
const std::vector<CChipRegister>& FamilyRegisters();
// The name of the register of that kind and index; null for none.
const char* RegisterNameOf(const std::vector<CChipRegister>& registers, ERegisterKind kind,
                           int index);

// The QZX2410/QZX6060 channel line's text before its number.
inline constexpr char kChannelLinePrefix[] = "! Channel Number ";

// What a line is. Of the QZX2201/QZX2202 data (".eq"), the lines the chip is programmed from
// are its register lines and its fixed settings; of the QZX2410/QZX6060 data, its channel
// line, entries "Q<n>" with their word lines, register lines and loudness lines. Other lines
// are the user's own or the data's notes.
enum class EDataLine
{
    kBlank,         // nothing a person sees
    kNote,          // text of the user's or the data's own that programs nothing and gives nothing
    kHeading,       // "!# Filter Parameters", or the heading written otherwise (bHeadingOtherwise)
    kRate,          // names the sample rate ("! Sample Rate         : 48 K Hz"): rate
    kSetting,       // QZX2201/QZX2202: a fixed setting read whole ("4 -6.0 Volume"): setting, level
    kFilter,        // a filter line: "!#", then a label that names a kind (filter)
    kSectionNote,   // "! Section 2 of the additive restart: ...": section, where it reads
    kRegister,      // a register line read whole: reg, words
    kEntryHead,     // QZX2410/QZX6060: an entry's head "Q<n>": nEntry
    kWord,          // QZX2410/QZX6060: a word line of blank-led pairs: words[0] its digits
    kChannel,       // QZX2410/QZX6060: "! Channel Number <n>": nChannel
    kLoudnessHead,  // QZX2410: the loudness block's first line "L" (its five word lines follow)
    kLoudnessValue, // QZX6060: a line of the loudness block ("x91  00 80 00 00")
    kDamaged,       // holds the chip's data, but reads as none of its lines: bDamaged
};

// One text line of device data, and what it holds.
struct CDataLine
{
    EDataLine kind = EDataLine::kNote;
    std::string text;         // the text line, without its line end
    std::size_t nElement = 0; // the element of the lines read that holds it

    // The line split at its filter marker (SplitAtFilterMarker): a filter line, or a filter
    // joined to a line of another kind, as a lost line end leaves it.
    CFilterJoin join;
    // A filter's label after the marker names a kind: Add and Replace read a filter from it
    // (or name why not). "!# Filter Parameters" and "!# note" name none, nor does a marker set
    // apart (bMarkerSetApart).
    bool bNamesFilterKind = false;
    // The marker stands behind marks alone that set the line apart as a comment ("; !# HPB-1,
    // ...", "# !# ...", "REM !# ..."): a filter line commented out, from which Add and Replace
    // read nothing; bFilterSetApart where what follows the marker holds a filter (named).
    bool bMarkerSetApart = false;
    bool bFilterSetApart = false;
    // The text before the marker alone would be a line the chip is programmed from ("4 -6.0
    // Volume!#EQ-9, ..."): a writer that parts the filter from it keeps it a note.
    bool bDataBeforeMarker = false;
    // It holds the heading "!# Filter Parameters" (also joined to a line of another kind).
    bool bHeading = false;

    // kRegister: the register, its words (fields 1 to the last the register holds), and whether
    // each is a word of the chip (QZX2201/QZX2202: one to six hexadecimal digits; QZX2410/QZX6060
    // section registers: a 28-bit word); kWord: words[0] is the word's digits ("00800000").
    const CChipRegister* reg = nullptr;
    std::vector<std::string> words;
    bool bWordsInRange = true;
    // QZX2201/QZX2202 kRegister: a setting of the chip joined after its words, as a lost line
    // end leaves it ("17 ... 0F75B2 4 -6.0 Volume"): the setting's text; the chip takes no
    // setting from the line (named), and Replace writes it on a line of its own.
    std::string joinedSetting;
    // kWord: four pairs, a word of an entry (eight pairs are the loudness value "A8").
    bool bEntryWord = false;
    // kWord written otherwise than the program writes it, read as a person reads it
    // (ReadWordLineWrittenOtherwise: tabs, blanks, a note after the word): named, with the
    // note it holds after the word (wordNote), which programs nothing.
    bool bWordOtherwise = false;
    std::string wordNote;
    // A note of the user's among the word lines of an entry (kNote): skipped, the entry read
    // around it (named).
    bool bInEntry = false;
    // kEntryHead: its number (Q1 ... Q10).
    int nEntry = 0;
    // QZX2410/QZX6060: the channel the line stands in (the last channel line before it, else 1);
    // kChannel: its number.
    int nChannel = 1;
    // The entry of the reading (CDeviceDataReading::Entries) the line is the head, a word or a
    // note among the words of (bInEntry); -1 for none.
    int entry = -1;
    // QZX2410/QZX6060: the loudness block of the reading (CDeviceDataReading::LoudnessBlocks)
    // the line stands in; -1 for none.
    int loudness = -1;
    // kSetting: the setting, the text where its level belongs and why it is no level (empty
    // for a level).
    const CFixedSetting* setting = nullptr;
    std::string level;
    std::string settingFault;
    // kSectionNote: the section and its coefficients, where the note reads as the program
    // writes it.
    std::optional<CRestartNote> section;
    // kRate: whether what it says reads, and the rate it says (none where it says none).
    bool bRateRead = false;
    std::optional<CRateClaim> rate;
    // kHeading: written otherwise than the program writes it.
    bool bHeadingOtherwise = false;
    // A filter's fields without the marker a filter line has ("#! EQ-1, ...", "EQ-1, ..."):
    // Add and Replace read no filter from it.
    bool bFilterOtherwise = false;
    // A register line read whole behind marks that set it apart ("! 13 1041F8 ...", "# 13
    // ..."): the register; it programs nothing.
    const CChipRegister* setApart = nullptr;
    // A line a person reads as the chip's data that is none: kDamaged, and, of the
    // QZX2410/QZX6060, the words of an entry whose head is lost, the line before them where a
    // head mistyped beyond reading stands, and an entry of more words than five (its head and
    // every word). Kept as a note, it programs nothing; every command that reads the data names
    // it (RegisterLikeNotesNotice).
    bool bDamaged = false;

    // The line is one the chip is programmed from.
    bool IsData() const;
};

// What holds the word lines of QZX241X/QZX606X data: an entry's head, read whole or damaged,
// with the word lines right after it, blank lines between them aside: five as the program
// writes it, six to nine where a word line is written twice (ten and more are its five and
// another entry's, whose head was lost); the QZX2410 loudness block's first line "L" with its
// five. head and words are text line indices.
struct CDataEntry
{
    std::size_t head;
    std::vector<std::size_t> words;
    bool bLoudness; // the loudness block's "L"
    // The head reads whole (kEntryHead), and its five words are word lines of words in range:
    // an entry the chip is programmed from.
    bool bRead = false;
};

// A loudness block of QZX2410/QZX6060 data, as the family's loudness design writes it and a
// person may have edited it (DeviceDataLoudness): the QZX2410's "L" with the word lines after
// it, blank lines between them aside (its entry, CDataEntry::bLoudness: up to five, and a word
// line written twice; a word line written otherwise where one of the five belongs), where one
// follows it at least; or a run of the QZX6060's lines, the notes of its design and its value
// lines "x91" ... "x95" (also as a person leaves one when editing), blank lines among them
// aside, that holds a value line. Text line indices.
struct CLoudnessBlock
{
    bool bQZX6060;                  // the QZX6060's layout
    std::vector<std::size_t> lines; // its lines, in order (its head first)
    std::size_t First() const { return lines.front(); }
    std::size_t Last() const { return lines.back(); }
};

// What the Sample Rate line says: the first line that says a rate; else the first that names
// the rate and reads, else the first that names it.
struct CRateLine
{
    std::size_t nLine = 0; // its text line index, when bFound
    bool bFound = false;
    bool bRead = false;
    std::optional<CRateClaim> claim;
};

// The lines (elements that each hold one text line or more, as the holders keep them) read
// once, by the rules of the QZX2410/QZX6060 data (bEntries) or of the QZX2201/QZX2202 data.
class CDeviceDataReading
{
public:
    CDeviceDataReading(const std::vector<std::string>& lines, bool bEntries);

    // One record per text line, in order.
    const std::vector<CDataLine>& Lines() const& { return m_Lines; }
    // Of a reading that ends with the statement: none (a loop over it would outlive it).
    const std::vector<CDataLine>& Lines() const&& = delete;
    std::size_t Size() const { return m_Lines.size(); }
    const CDataLine& operator[](std::size_t i) const { return m_Lines[i]; }
    const std::vector<CDataEntry>& Entries() const { return m_Entries; }
    // QZX2410/QZX6060: the loudness blocks, in order.
    const std::vector<CLoudnessBlock>& LoudnessBlocks() const { return m_LoudnessBlocks; }
    bool HasEntries() const { return m_bEntries; }
    // The number of elements read, and the text lines of element e (first, count).
    std::size_t Elements() const { return m_ElementStarts.size(); }
    std::size_t FirstLineOf(std::size_t e) const { return m_ElementStarts[e]; }
    std::size_t LinesOf(std::size_t e) const;

    const CRateLine& RateLine() const { return m_Rate; }
    // A line holds data the chip is programmed from (CDataLine::IsData).
    bool HoldsData() const;
    // A line holds the heading "!# Filter Parameters" as the program writes it.
    bool HoldsHeading() const;
    // The data holds filter lines to read back: a line names a filter kind after its marker,
    // or the heading stands in it, as written or written otherwise. Add and Replace read the
    // filter lines wherever they stand.
    bool HoldsFilterLines() const;
    // QZX2410/QZX6060: the channels that hold entries read whole (kEntryHead), each once, in the
    // order their first entry stands; the first is the one the design is programmed to.
    const std::vector<int>& EntryChannels() const { return m_EntryChannels; }
    // The notes of the sections of an additive restart that read, as the program writes them
    // in the filter lines' place: the line of each of sections 1, 2, ... in turn, up to the
    // first missing.
    std::vector<std::size_t> SectionNotes() const;

    // Line i as the messages name it: "line <n> ("<text>")".
    std::string Named(std::size_t i) const;

private:
    void ReadEntries();
    // The entry word lines after a note, up to the next line of another kind than a word line,
    // a blank line or a note.
    std::size_t WordsAfter(std::size_t note) const;
    // The loudness blocks (DeviceDataLoudness.cpp); before NameLostEntries, so that a word line
    // of a block is no word whose head is lost.
    void ReadLoudnessBlocks();
    void NameLostEntries();
    void ReadRate();

    bool m_bEntries;
    std::vector<CDataLine> m_Lines;
    std::vector<CDataEntry> m_Entries;
    std::vector<CLoudnessBlock> m_LoudnessBlocks;
    std::vector<std::size_t> m_ElementStarts;
    std::vector<int> m_EntryChannels;
    CRateLine m_Rate;
};

// A text line read alone, where no line around it tells more (no entry, the first channel): what
// a writer asks of a line it makes.
CDataLine ReadDataLine(const std::string& text, bool bEntries);

// The sample rate the lines' Sample Rate line claims, in kHz with the remainder dropped, as
// DeviceDataHeaderLines writes it; nothing when no line claims one.
std::optional<long> ClaimedSampleRateKHz(const std::vector<std::string>& lines);
// True when the lines claim a sample rate that nSampleRate (Hz) is not among: words made at
// nSampleRate give other filters in them.
bool ClaimsOtherSampleRate(const std::vector<std::string>& lines, int nSampleRate);
// True when a line holds "!# Filter Parameters".
bool HasFilterParameterSection(const std::vector<std::string>& lines);
