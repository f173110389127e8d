/*
 * Finds the loudness blocks in device program data and describes, in readable sentences, each way
 * they differ from what the loudness designs write. ReadLoudnessBlocks builds QZX2410 blocks from
 * loudness entries ("L" and its word lines) and QZX6060 blocks from runs of note and value lines.
 * It sorts them by first line and tags each line with its block's index. LoudnessLinesNotice then
 * walks the blocks, gathering items from QZX2410Items or QZX6060Items plus chip and joined-filter
 * checks, and writes one paragraph per faulty block. When the reading has no entries,
 * EqLoudnessNotice checks the QZX2202 registers 21 and 22 instead.
 */
#include "device/DeviceDataLoudness.h"

#include "device/DeviceDataCheck.h"
#include "device/DeviceDataLineForms.h"
#include "device/DeviceDataRecords.h"
#include "device/DeviceDataText.h"
#include "device/QZX2410_Manager.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>

namespace
{
// A QZX2410 block takes exactly five words after "L"; QZX2410Items reports fewer, and for more it
// names the untaken lines.
constexpr std::size_t kWordsOfABlock = 5;
// The pairs of a QZX2410 word line, and the digits of a word.
constexpr std::size_t kWordLineSize = 12;
// Eight digits are four pairs; an "A8" word of the QZX6060 is twice this, sixteen digits.
constexpr std::size_t kWordDigits = 8;
// The lowest number of hexadecimal digits a word line written otherwise holds: a word that lost
// a pair.
constexpr std::size_t kDigitsOfAWordWrittenOtherwise = 4;
// How far a scaling value's word may stand from the value its note states: the note holds the
// value to two decimals ("%5.2f"), the word truncates it to the chip's word.
constexpr double kNoteTolerance = 0.005 + 1.0 / 8388608.0;
// The range of the chip's 28-bit word of 23 fraction bits.
constexpr double kWordMax = 16.0 - 1.0 / 8388608.0;
// A note's value is clamped into this range before comparing, so a note of 20.00 is compared with
// the largest word, just under 16, rather than always failing.
constexpr double kWordMin = -16.0;

const char kQZX2410BlockWords[] = "A1, A2, B0, B1 and B2";
// What the QZX2202's loudness lines say of themselves after their words.
const char kLeftLoudnessTail[] = "Left Loudness Biquad";
// These tails are searched anywhere in a line's own text, so an indented "    Left Loudness
// Biquad" matches.
const char kRightLoudnessTail[] = "Right Loudness Biquad";

bool IsHexChar(char c)
{
    // The cast keeps std::isxdigit from receiving a negative char, whose behavior is undefined.
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// The words of a text parted by blanks.
std::vector<std::string> BlankWords(const std::string& text)
{
    // Only ' ' separates words, so a tab stays inside a word; "  ab cd " gives "ab" and "cd", and
    // an empty or all-blank text gives no words.
    std::vector<std::string> words;
    std::size_t p = 0;
    while (p < text.size())
    {
        const std::size_t start = text.find_first_not_of(' ', p);
        if (start == std::string::npos)
            break;
        // find returns npos for the last word, and std::min turns that into the text's end so
        // substr takes the rest.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        p = end;
    }
    return words;
}

// Blanks and hexadecimal digits alone; the number of digits.
bool IsBlanksAndHex(const std::string& text, std::size_t& digits)
{
    // The count is reset so it covers this text alone; an empty text returns true with zero
    // digits.
    digits = 0;
    for (const char c : text)
    {
        if (IsHexChar(c))
            ++digits;
        else if (c != ' ')
            return false;
    }
    return true;
}

// A line's own text, before a filter joined to it, as seen.
std::string OwnText(const CDataLine& line)
{
    // Only the part before a joined filter is judged, so a filter joined to a line does not change
    // how its kind is recognized.
    return SeenText(line.join.before);
}

bool IsBlockWordLine(const std::string& seen)
{
    // Twelve characters are four blank-led pairs, as in " 00 80 00 00".
    return IsWordLine(seen) && seen.size() == kWordLineSize;
}

bool IsQZX6060Line(const CDataLine& line)
{
    const std::string own = OwnText(line);
    // A note or a line that begins as a value line; blank lines are neither and are skipped by the
    // caller in ReadLoudnessBlocks.
    return ReadLoudnessNote(own) || BeginsAsLoudnessValue(own);
}

// "x95  00 80 00 00" read: its register and its pairs; bRead when it is written as the program
// writes such a line.
struct CValueLine
{
    int nRegister = 0;
    std::vector<std::string> pairs;
    // bRead comes from the kind already given to the line, not from the parse below.
    bool bRead = false;
};

CValueLine ReadValueLine(const CDataLine& line)
{
    const std::string seen = OwnText(line);
    CValueLine value;
    // Only called on block lines that are not notes, which BeginsAsLoudnessValue gave at least
    // three characters, so both substr calls are in range; digits that do not parse give 0, which
    // no register of the table has.
    value.nRegister = int(std::strtol(seen.substr(1, 2).c_str(), nullptr, 16));
    value.pairs = BlankWords(seen.substr(3));
    value.bRead = line.kind == EDataLine::kLoudnessValue;
    return value;
}

const CLoudnessValueRegister* ValueRegister(int nRegister)
{
    // Returns nullptr for any register outside the table (0x91 to 0x95).
    for (const CLoudnessValueRegister& reg : LoudnessValueRegisters())
        if (reg.nRegister == nRegister)
            return &reg;
    return nullptr;
}

// The words of a value line's pairs, each of eight digits ("A8": one of sixteen).
std::vector<std::string> WordsOfPairs(const std::vector<std::string>& pairs, const char* key)
{
    // Pairs are joined before cutting, so their grouping does not matter: "00","80","00","00"
    // under "A4" gives one word "00800000", twenty pairs of the section give five words, and
    // digits left over short of a word are dropped.
    const std::size_t digits = std::string(key) == "A8" ? 2 * kWordDigits : kWordDigits;
    std::string all;
    for (const std::string& pair : pairs)
        all += pair;
    std::vector<std::string> words;
    for (std::size_t p = 0; p + digits <= all.size(); p += digits)
        words.push_back(all.substr(p, digits));
    return words;
}

// A word of the key in the chip's range; value (when given) its value.
bool ReadValueWord(const std::string& word, const char* key, double* value)
{
    // An "A8" word is accepted only when its first nine digits are all zeros; the last seven
    // digits carry the 28 bits and are read with the "B0" key, so no negative value can be written
    // this way.
    if (std::string(key) == "A8")
    {
        // The 28-bit field after nine zeros: sixteen digits, no sign filled.
        if (word.size() != 2 * kWordDigits ||
            word.find_first_not_of('0') < kWordDigits + 1)
            return false;
        if (value)
            *value = CQZX2410_Manager::HexToCoefficient(word.substr(kWordDigits + 1), "B0");
        return true;
    }
    // Every other key needs exactly eight digits that IsWordInRange accepts.
    if (word.size() != kWordDigits || !CQZX2410_Manager::IsWordInRange(word))
        return false;
    if (value)
        *value = CQZX2410_Manager::HexToCoefficient(word, "B0");
    return true;
}

std::string RegisterText(int nRegister)
{
    // Register 0x93 is written "0x93", the form all the messages use.
    return FormatC("0x%02X", unsigned(nRegister));
}

// "line 20 ("L")" or "line 20 ("L") to line 25 (" 00 40 00 00")".
std::string LinesNamed(const CDeviceDataReading& reading, std::size_t first, std::size_t last)
{
    if (first == last)
        return reading.Named(first);
    return reading.Named(first) + " to " + reading.Named(last);
}

// What does not read as written in a QZX2410 block.
void QZX2410Items(const CDeviceDataReading& reading, const CLoudnessBlock& block,
                  std::vector<std::string>& items)
{
    // order[w] names the word at position w after "L", in the messages for missing and doubled
    // words.
    const char* const* order = CQZX2410_Manager::WordOrder(false);
    const std::size_t head = block.First();
    // lines[0] is the "L" head, as ReadLoudnessBlocks builds QZX2410 blocks, so the words start at
    // the second line.
    const std::vector<std::size_t> words(block.lines.begin() + 1, block.lines.end());
    for (const std::size_t k : words)
    {
        const CDataLine& line = reading[k];
        if (line.kind != EDataLine::kWord || !line.bEntryWord)
            items.push_back(reading.Named(k) +
                            " is no word line of the QZX241X: four blank-led pairs of hexadecimal "
                            "digits, such as \" 00 80 00 00\"");
        else if (!line.bWordsInRange)
            items.push_back(reading.Named(k) +
                            " holds a word outside the QZX241X's word of 28 bits filled with its "
                            "sign");
    }
    if (words.size() < kWordsOfABlock)
    {
        std::string lacks;
        // With three word lines, w runs 3 and 4, giving order[3] + " and " + order[4].
        for (std::size_t w = words.size(); w < kWordsOfABlock; ++w)
            lacks += std::string(lacks.empty() ? "" : w + 1 == kWordsOfABlock ? " and " : ", ") +
                     order[w];
        items.push_back(reading.Named(head) + FormatC(" begins a loudness block of %zu word line%s, "
                                                      "where the QZX2410 takes five, ",
                                                      words.size(), words.size() == 1 ? "" : "s") +
                        kQZX2410BlockWords + ", on the lines after \"L\": its loudness filter " +
                        "has no " + lacks);
        // With too few words, no check for doubling or untaken lines is made.
        return;
    }
    if (words.size() == kWordsOfABlock)
        return;
    // The chip takes the five word lines after "L", in order.
    std::size_t doubled = 0;
    // doubled is the index of the second line of the first pair of equal neighbours; 0 means none,
    // since the search starts at 1.
    for (std::size_t w = 1; w < words.size() && doubled == 0; ++w)
        if (OwnText(reading[words[w]]) == OwnText(reading[words[w - 1]]))
            doubled = w;
    std::string untaken;
    for (std::size_t w = kWordsOfABlock; w < words.size(); ++w)
        untaken += (untaken.empty() ? "" : ", ") + reading.Named(words[w]);
    // A doubled line at or past the fifth position shifts no taken word, so only the untaken lines
    // are named then.
    if (doubled > 0 && doubled < kWordsOfABlock)
        items.push_back(reading.Named(words[doubled]) + " is " +
                        reading.Named(words[doubled - 1]) +
                        " written again: the QZX2410 takes the five word lines after \"L\" as " +
                        kQZX2410BlockWords + ", so it takes this line as " + order[doubled] +
                        " and each word after it one place late, and no word of " + untaken);
    else
        items.push_back(reading.Named(head) +
                        FormatC(" begins a loudness block of %zu word lines, where the QZX2410 "
                                "takes the five after \"L\" as ",
                                words.size()) +
                        kQZX2410BlockWords + ": it takes no word of " + untaken);
}

// What does not read as written in a QZX6060 block.
void QZX6060Items(const CDeviceDataReading& reading, const CLoudnessBlock& block,
                  std::vector<std::string>& items)
{
    // last drives the duplicate and missing-register items and names the line a note is checked
    // against.
    std::map<int, std::size_t> last; // the last line of each register the block holds
    std::map<int, double> values;    // of 0x91 to 0x94, the value of its last word that reads
    std::vector<std::pair<std::size_t, CLoudnessNote>> notes;
    // Notes are kept for after the loop, because they stand before the value lines whose words
    // they are compared with.
    for (const std::size_t k : block.lines)
    {
        const std::string own = OwnText(reading[k]);
        if (const std::optional<CLoudnessNote> note = ReadLoudnessNote(own))
        {
            notes.emplace_back(k, *note);
            continue;
        }
        const CValueLine value = ReadValueLine(reading[k]);
        const CLoudnessValueRegister* reg = ValueRegister(value.nRegister);
        if (!value.bRead)
        {
            items.push_back(reading.Named(k) +
                            " does not read as a value line of the QZX606X's loudness block: "
                            "\"x\" and its register, then blank-led pairs of hexadecimal digits, "
                            "such as \"x93  00 80 00 00\"");
            continue;
        }
        if (!reg)
        {
            items.push_back(reading.Named(k) + " is a value line of register " +
                            RegisterText(value.nRegister) +
                            ", which the QZX6060's loudness block does not hold (0x91 to 0x95)");
            continue;
        }
        // A repeated register is reported, and last moves to the later line, matching the chip
        // keeping the last words.
        if (const auto before = last.find(reg->nRegister); before != last.end())
            items.push_back(reading.Named(k) + " programs register " +
                            RegisterText(reg->nRegister) + " again, after " +
                            reading.Named(before->second) + ": the chip keeps the last words");
        last[reg->nRegister] = k;
        // A value read from an earlier line of the register is dropped, so a later line that fails
        // is never hidden by it.
        values.erase(reg->nRegister);
        if (value.pairs.size() != reg->nPairs)
        {
            items.push_back(reading.Named(k) +
                            FormatC(" holds %zu pairs, where register %s takes %zu: ",
                                    value.pairs.size(), RegisterText(reg->nRegister).c_str(),
                                    reg->nPairs) +
                            reg->what);
            // With the wrong pair count the words are not read at all.
            continue;
        }
        bool bInRange = true;
        double word = 0.0;
        // The section (key "") is read as "B0" words; && stops calling ReadValueWord after the
        // first failure, and word keeps the last word read, the only one for 0x91 to 0x94.
        for (const std::string& w : WordsOfPairs(value.pairs, *reg->key ? reg->key : "B0"))
            bInRange = bInRange && ReadValueWord(w, *reg->key ? reg->key : "B0", &word);
        if (!bInRange)
            items.push_back(reading.Named(k) + " holds a word that is none of the QZX606X's: " +
                            "a word of 28 bits, filled with its sign to 32 bits (eight digits), "
                            "or after nine zeros (sixteen)");
        else if (*reg->note)
            values[reg->nRegister] = word;
    }
    // Each table register missing from the block gives one item, its line written as "x91 ...".
    for (const CLoudnessValueRegister& reg : LoudnessValueRegisters())
        if (!last.count(reg.nRegister))
            items.push_back("the block holds no line of register " + RegisterText(reg.nRegister) + " (\"x" +
                            FormatC("%02X", unsigned(reg.nRegister)) + " ...\"), " + reg.what);
    // The scaling values against what their notes state.
    for (const auto& [k, note] : notes)
        for (const CLoudnessValueRegister& reg : LoudnessValueRegisters())
        {
            // A note matches a register only by its text equalling reg.note, so "EQ Gain",
            // "Bandwidth" and the other notes without a register are skipped.
            if (!*reg.note || LoudnessNoteTexts()[note.nNote] != reg.note)
                continue;
            const auto word = values.find(reg.nRegister);
            // No comparison when the register's last line did not give a readable word.
            if (word == values.end())
                continue;
            if (!note.value)
            {
                items.push_back(reading.Named(k) + " states no value of " + reg.what +
                                " that reads as a number: the word of " +
                                reading.Named(last[reg.nRegister]) + " is not checked");
                continue;
            }
            // A note of 0.50 against a word of 0.5 passes; against 0.49 the difference 0.01
            // exceeds the tolerance and is reported.
            const double stated = std::clamp(*note.value, kWordMin, kWordMax);
            if (std::fabs(word->second - stated) > kNoteTolerance)
                items.push_back(reading.Named(last[reg.nRegister]) +
                                FormatC(" holds a word of %.6g for %s, and ", word->second,
                                        reg.what) +
                                reading.Named(k) + " states " + FormatC("%.2f", *note.value));
        }
}

// Of the QZX2201/QZX2202: registers 21 and 22 with other words, and a line that says it holds
// the left or right loudness biquad ("    Left Loudness Biquad", as the design writes it) but
// does not read as the line of its register. One of the registers alone is the user's choice
// (the other channel without loudness); the two with other words are where a word of one was
// edited, as the loudness design writes one filter into both.
std::string EqLoudnessNotice(const CDeviceDataReading& reading)
{
    // Maps the register name to its last line; a later line of 21 or 22 replaces an earlier one.
    std::map<std::string, std::size_t> last;
    std::vector<std::string> items;
    for (std::size_t i = 0; i < reading.Size(); ++i)
    {
        const CDataLine& line = reading[i];
        // line.reg is only dereferenced for register lines.
        if (line.kind == EDataLine::kRegister && line.reg->kind == ERegisterKind::kLoudness)
        {
            last[line.reg->name] = i;
            continue;
        }
        const std::string own = OwnText(line);
        // Any line that is not a register line and names a loudness biquad is reported, whatever
        // else it holds.
        for (const auto& [tail, reg] : {std::pair{kLeftLoudnessTail, kLeftLoudnessRegister},
                                        std::pair{kRightLoudnessTail, kRightLoudnessRegister}})
            if (own.find(tail) != std::string::npos && line.kind != EDataLine::kRegister)
                items.push_back(reading.Named(i) + " says it holds the " +
                                (reg == kLeftLoudnessRegister ? "left" : "right") +
                                " loudness biquad, but does not read as a line of register " +
                                reg + ", its name first and five words of hexadecimal digits: "
                                "it programs nothing, and merging a loudness filter keeps it and "
                                "writes register " +
                                reg + " on a line of its own");
    }
    const auto left = last.find(kLeftLoudnessRegister);
    const auto right = last.find(kRightLoudnessRegister);
    // Both registers must be present to be compared; one alone gives no item.
    if (left != last.end() && right != last.end() &&
        reading[left->second].words != reading[right->second].words)
        items.push_back(reading.Named(left->second) + " and " + reading.Named(right->second) +
                        " hold other words: the loudness design writes one filter into both "
                        "registers, the left and the right loudness biquad, and merging a "
                        "loudness filter writes its words into both");
    if (items.empty())
        return {};
    // Each item becomes its own line, closed with a period.
    std::string notice = "The loudness registers 21 and 22 do not read as the program writes them:";
    for (const std::string& item : items)
        notice += "\n" + item + ".";
    return notice;
}
} // namespace

// Pair counts: "A4" one word of four pairs, "A8" one of eight, the section five words of four
// pairs, twenty in all.
const std::vector<CLoudnessValueRegister>& LoudnessValueRegisters()
{
    static const std::vector<CLoudnessValueRegister> registers = {
        {0x91, "A4", 4, "the Log Space Gain", "// Log Space Gain   (0x91) = "},
        {0x92, "A8", 8, "the Log Space Offset", "// Log Space Offset (0x92) = "},
        {0x93, "A4", 4, "the Gain", "// Gain             (0x93) = "},
        {0x94, "A8", 8, "the Offset", "// Offset           (0x94) = "},
        {0x95, "", 20, "the loudness section's words B0, B1, B2, A1 and A2, four pairs each", ""},
    };
    return registers;
}

// The index is CLoudnessNote::nNote, and the four scaling notes equal reg.note of 0x91 to 0x94,
// which QZX6060Items compares to match them.
const std::vector<std::string>& LoudnessNoteTexts()
{
    static const std::vector<std::string> notes = {
        "// EQ Gain          = ",
        "// Bandwidth        = ",
        "// Center Frequency = ",
        "// Log Space Gain   (0x91) = ",
        "// Log Space Offset (0x92) = ",
        "// Gain             (0x93) = ",
        "// Offset           (0x94) = ",
        "// Plot Volume      = ",
        "// Plot Gain        = ",
    };
    return notes;
}

std::optional<CLoudnessNote> ReadLoudnessNote(const std::string& seen)
{
    const std::size_t equals = seen.find('=');
    // A note must begin with "//" and hold an "=".
    if (seen.rfind("//", 0) != 0 || equals == std::string::npos)
        return std::nullopt;
    // Names are compared word by word, so "//  Gain   (0x93) =" matches the Gain note, but "//Gain
    // (0x93) =" does not.
    const std::vector<std::string> name = BlankWords(seen.substr(0, equals));
    const std::vector<std::string>& notes = LoudnessNoteTexts();
    for (std::size_t n = 0; n < notes.size(); ++n)
        if (BlankWords(notes[n].substr(0, notes[n].find('='))) == name)
            return CLoudnessNote{
                // A note whose number does not parse is still returned, with no value, so
                // QZX6060Items can report it.
                n, ParseWholeDouble(std::string(Trimmed(std::string_view(seen).substr(equals + 1))))};
    return std::nullopt;
}

bool BeginsAsLoudnessValue(const std::string& seen)
{
    std::size_t digits = 0;
    // "x95 00 80 0" and "x95" alone pass; "x9G 00" and "y95" do not.
    return seen.size() >= 3 && seen[0] == 'x' && IsHexChar(seen[1]) && IsHexChar(seen[2]) &&
           IsBlanksAndHex(seen.substr(3), digits);
}

bool IsWordLineWrittenOtherwise(const std::string& seen)
{
    std::size_t digits = 0;
    // " 00 40 00" has six digits and passes; " 00 80 00 00" is a block word line and is excluded.
    return IsBlanksAndHex(seen, digits) && digits >= kDigitsOfAWordWrittenOtherwise &&
           !IsBlockWordLine(seen);
}

void CDeviceDataReading::ReadLoudnessBlocks()
{
    std::vector<CLoudnessBlock> blocks;
    // The QZX2410's: "L" and the word lines its entry holds.
    for (const CDataEntry& entry : m_Entries)
        if (entry.bLoudness && !entry.words.empty())
        {
            // The head comes first so QZX2410Items and First() find "L" at lines[0].
            CLoudnessBlock block{false, {entry.head}};
            block.lines.insert(block.lines.end(), entry.words.begin(), entry.words.end());
            blocks.push_back(std::move(block));
        }
    // The QZX6060's: runs of its lines, blank lines among them aside, that hold a value line.
    for (std::size_t i = 0; i < m_Lines.size();)
    {
        if (!IsQZX6060Line(m_Lines[i]))
        {
            ++i;
            continue;
        }
        CLoudnessBlock block{true, {}};
        bool bValue = false;
        std::size_t k = i;
        for (; k < m_Lines.size(); ++k)
        {
            if (m_Lines[k].kind == EDataLine::kBlank)
                continue;
            if (!IsQZX6060Line(m_Lines[k]))
                break;
            block.lines.push_back(k);
            bValue = bValue || BeginsAsLoudnessValue(OwnText(m_Lines[k]));
        }
        if (bValue)
            blocks.push_back(std::move(block));
        i = k;
    }
    // The two passes find blocks out of order; sorting makes each block's index follow the order
    // of its lines.
    std::sort(blocks.begin(), blocks.end(),
              [](const CLoudnessBlock& a, const CLoudnessBlock& b) { return a.First() < b.First(); });
    // A line of a block is named with its block (LoudnessLinesNotice), as the block a merge puts
    // its own in place of.
    for (std::size_t n = 0; n < blocks.size(); ++n)
        for (const std::size_t k : blocks[n].lines)
        {
            m_Lines[k].loudness = int(n);
            m_Lines[k].bDamaged = false;
        }
    m_LoudnessBlocks = std::move(blocks);
}

std::string LoudnessLinesNotice(const CDeviceDataReading& reading, const CDeviceDataRules& rules)
{
    // Data without entries is checked as QZX2201/QZX2202 registers instead of blocks.
    if (!reading.HasEntries())
        return EqLoudnessNotice(reading);
    std::string notice;
    for (const CLoudnessBlock& block : reading.LoudnessBlocks())
    {
        std::vector<std::string> items;
        if (block.bQZX6060)
            QZX6060Items(reading, block, items);
        else
            QZX2410Items(reading, block, items);
        const char* const chip = block.bQZX6060 ? "QZX6060" : "QZX2410";
        // A block laid out for the other chip than rules.bQZX6060 names is reported even when it
        // reads well.
        if (block.bQZX6060 != rules.bQZX6060)
            items.push_back(std::string("the block is laid out for the ") + chip +
                            ", and the data is the " + (rules.bQZX6060 ? "QZX6060" : "QZX2410") +
                            "'s, whose chip takes its loudness filter from " +
                            (rules.bQZX6060 ? "the value lines \"x91\" to \"x95\""
                                            : "\"L\" and the five word lines after it"));
        bool bJoined = false;
        for (const std::size_t k : block.lines)
            if (reading[k].bNamesFilterKind)
            {
                bJoined = true;
                items.push_back(reading.Named(k) + " has a filter line joined to it");
            }
        // A block with no items adds nothing, so the notice stays empty when every block reads as
        // written.
        if (items.empty())
            continue;
        // Paragraphs of blocks are parted by a blank line.
        notice += std::string(notice.empty() ? "" : "\n\n") + "The loudness block of " +
                  LinesNamed(reading, block.First(), block.Last()) + " does not read as the " +
                  chip + "'s loudness block the program writes:";
        for (const std::string& item : items)
            notice += "\n" + item + ".";
        notice += std::string("\nMerging a loudness filter into the data puts its block in place "
                              "of this whole block") +
                  (bJoined ? ", and a filter line joined to a line of it on a line of its own." : ".");
    }
    return notice;
}
