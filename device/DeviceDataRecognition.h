// Which lines make a text device program data of a chip family, so that a file of another
// kind (a measurement, a parameter file) is not taken for device data and later written
// over. Header and "!#" comment lines are common to both families and to hand-made texts:
// only the lines that the chip is loaded from count.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every reading below reads a line's SeenText: blanks and tabs after the last character a
// person sees change no line's reading.
//
// QZX2201/QZX2202 (".eq"): a register line (a name of either bank, or the loudness
// registers "21" and "22", a blank, then five hexadecimal words) or one of the chip's
// fixed settings (kFixedSettings: the register first on the line, then the level and the
// setting's name as the program writes it, parted by blanks or tabs, such as "4 -6.0
// Volume"). Other lines, "5 inch Woofer" among them, are the user's own.
bool IsEqDataLine(const std::string& line);
// Why one of the chip's fixed settings (its register first, its name after the value)
// holds no level: its value is not one finite number (ParseWholeDouble) of dB within
// PointBounds ("abc", "-6.0dB", "-99999999999999999999999.0"). A clause without a full
// stop ("holds "abc" where the level of the Volume setting belongs: ..."); empty for a
// good setting and for every other line.
std::string FixedSettingFault(const std::string& line);
// QZX2410/QZX6060 (".EQ241X", ".EQ606X"): the channel line "! Channel Number <n>", a
// biquad entry's head "Q<n>" (IsFamilyEntryHead), a word line of blank-led pairs of
// hexadecimal digits (" 00 80 00 00"), a register line of one of the family's register names
// with five words, a loudness channel's register line of twenty pairs ("A6 00 80 ...") or a
// line of the QZX6060's loudness block ("x91  00 80 00 00").
bool IsFamilyDataLine(const std::string& line);

// The QZX2410/QZX6060 channel line's text before its number.
inline constexpr char kChannelLinePrefix[] = "! Channel Number ";
// The number of the channel line (read whole, "! Channel Number 1"); nothing for another line.
std::optional<int> ChannelNumberOf(const std::string& line);

// True when a line is one that isDataLine takes.
bool HoldsDeviceData(const std::vector<std::string>& lines, bool (*isDataLine)(const std::string&));

// The one reading of register lines, which every reader and writer of device data asks.
//
// A register line read whole: the register's name first on the line as the program writes it
// (in capitals), a blank and its words, one blank between each; after the last word the line
// ends (blanks and tabs that end it aside), or a blank leads what the line says of the register
// ("    Left Loudness Biquad"), never one word more (CRegisterForm).
// Whether each word is one the chip's word holds is asked apart. A line that a person reads as
// a register's line, but that does not read whole, is damaged: read as a person reads it
// (PersonText; after the marks that may lead it, such as "#", ";" or "//"), a register name of
// the chip in either case, also as a number written otherwise ("013", "0x13", "13h", "$13"),
// then coefficient words (hexadecimal digits, two or more, a decimal digit among them when
// fewer than four; "0x" or "h" around them aside) after blanks, tabs, commas, semicolons or a
// colon (a first word of five digits or more, three such words among the first five, or four
// words of hexadecimal digits or more and nothing else), or right after the name with the
// blank lost (three words and a long first one). So " 13 0FF50A ...", "131041F8 E278B3 0EECFD ...",
// "13 1041F8,E278B3,...", "15: 100F94 ...", "0c 030000 ...", a byte order mark, quotes or a
// no-break space in it, a word lost, a sixth word and a filter joined to the last word are damaged.
// It is kept as a note and programs nothing, and every command that reads the data names it
// (RegisterLikeNotesNotice). A note of the data's own, "!" first, is set apart on purpose ("!
// 13 1041F8 ..."). Any other line is a note of the user's, whatever it begins with ("150 Hz
// port tuning", "15 inch woofer", "5A Hz", "15 dB pad on the tweeter"): no word is read from
// it, and it is kept as it is. Words in small letters read as the chip's ("13 1041f8 e278b3
// ...").
enum class ERegisterLine
{
    kNone,
    kWhole,
    kDamaged
};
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
// How line reads as a line of the register name written in form; a line damaged as one
// (kDamaged) begins so in its text before a filter marker (SplitAtFilterMarker).
ERegisterLine ReadRegisterLine(const std::string& line, const std::string& name,
                               const CRegisterForm& form = kCoefficientWords);
// The register of registers whose line (read whole) the line is; null for none.
const CChipRegister* RegisterOfLine(const std::string& line,
                                    const std::vector<CChipRegister>& registers);
// True when the line is a damaged line (ERegisterLine::kDamaged) of one of registers.
bool IsDamagedRegisterLine(const std::string& line, const std::vector<CChipRegister>& registers);

// A register line (read whole) of the register name, in five coefficient words.
bool IsRegisterLineOf(const std::string& line, const std::string& name);
// A register line of the QZX2201/QZX2202: a register of either bank ("0A" ... "10", "13" ...
// "19") or a loudness register ("21", "22").
bool IsEqRegisterLine(const std::string& line);
// A register line of the QZX2410/QZX6060 (the 48 names of CQZX2410_Manager::RegisterName).
bool IsFamilyRegisterLine(const std::string& line);
// A line that a person reads as one of the chip's data, but that is none (IsEqDataLine,
// IsFamilyDataLine): a damaged register line (ERegisterLine::kDamaged) of the QZX2201/QZX2202,
// or of the QZX2410/QZX6060 and its loudness channels; a line whose text before a filter
// marker alone would be one ("4 -6.0 Volume!#EQ-9, ...", "A6 00 ... 00!#EQ-9, ..."); of the
// QZX2201/QZX2202, a fixed setting written otherwise (after any blanks and tabs, the setting's
// register, then its level and its name in either case, a unit "dB" between them or none,
// whatever parts them: " 4 -6.0 Volume", "4 -6.0 volume", "4,-6.0,Volume", "4: -6.0 Volume",
// "4 -6.0 dB Volume", "4 -6,0 volume") and five coefficient words alone, a register line whose
// name is lost; of the QZX2410/QZX6060, a line that begins as an entry's head does (after any
// blanks and tabs, "Q" in either case and one or two hexadecimal digits, then separators alone
// or coefficient words), but is none (" Q2", "q2", "Q2:"), and four coefficient words alone, an
// entry's word line written otherwise ("00 80 00 00"). Each read as a person reads it
// (PersonText).
bool IsEqDamagedDataLine(const std::string& line);
bool IsFamilyDamagedDataLine(const std::string& line);
// A QZX241X/QZX606X entry's word line of four blank-led pairs of hexadecimal digits
// (" 00 80 00 00"), line end aside.
bool IsFamilyWordLine(const std::string& line);
// What holds the word lines of QZX241X/QZX606X data (as a file of them holds its text lines):
// an entry's head, read whole or damaged, with the word lines right after it, blank lines
// between them aside: five as the program writes it, six to nine where a word line is written
// twice (ten and more are its five and another entry's, whose head was lost); the QZX2410
// loudness block's first line "L" with its five. head and words are text line indices.
struct CFamilyEntry
{
    std::size_t head;
    std::vector<std::size_t> words;
    bool bLoudness; // the loudness block's "L"
};
std::vector<CFamilyEntry> FamilyEntries(const std::vector<std::string>& text);
// Of the text lines of QZX241X/QZX606X data, the word lines (IsFamilyWordLine) that nothing
// holds (FamilyEntries). A person who deletes an entry's head reads its words as a filter lost;
// no reader takes a word from them.
std::vector<bool> LoneWordLines(const std::vector<std::string>& text);
// The lone word lines (LoneWordLines) and, of each run of them, the line right before it (blank
// lines aside) where its head belongs, where that line is none of the data's own: no word
// line, no line of the chip's data, no filter line and no note "!" ("2", "Q\xF92", a head a
// person mistyped so that it no longer reads as one).
std::vector<bool> LostEntryLines(const std::vector<std::string>& text);
// A QZX241X/QZX606X biquad entry's head "Q<n>", n of one or two hexadecimal digits (Q1 to
// Q10), line end aside, in the text before a filter marker: an entry's head with a filter
// joined to it ("Q2!#EQ-9, ...") is read as it was, its five words on the lines after it.
bool IsFamilyEntryHead(const std::string& line);
// The characters of a line up to its line end without its blanks: the word of a word line
// ("00800000" of " 00 80 00 00").
std::string WordLineDigits(const std::string& line);
// A word line (IsFamilyWordLine) of a word the chip's 28-bit word holds
// (CQZX2410_Manager::IsWordInRange).
bool IsFamilyWordLineInRange(const std::string& line);
// A text of hexadecimal digits only, at least one.
bool IsHexWord(const std::string& text);
// Two hexadecimal digits: a pair of a word line or of a loudness channel line.
bool IsHexPair(const std::string& word);

// The text as a person reads it: a byte order mark, a zero-width space, a control character
// and quotes are no part of it, a tab, a no-break or a full-width space is a blank, and a
// full-width character (a digit or a letter) the one it is written for. Every reading of a line
// written otherwise reads this text.
std::string PersonText(std::string_view text);
// The text as a person reads it (PersonText) after the marks that may lead it: blanks, "!",
// "#", ";", "//" and any other character that is neither a letter, a digit nor "$".
std::string TextAfterMarks(std::string_view text);
// A line without a filter marker that holds a filter line's fields after the marks that may
// lead it ("#! EQ-1, ...", "! # EQ-1, ...", "EQ-1, ...", a label in other letters): Add and
// Replace read no filter from it.
bool IsFilterLineWrittenOtherwise(const std::string& line);
// A line that is the heading "!# Filter Parameters" written otherwise, after the marks that may
// lead it, in any letters ("!# filter parameters", "!#Filter Parameters", "! Filter
// Parameters").
bool IsHeadingWrittenOtherwise(const std::string& line);
