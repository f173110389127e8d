// The seventeen filter kinds. A filter's label is its kind's prefix followed by a decimal
// number of 1 or more ("EQ-3", "HPLR-1"); wherever only a text is at hand (a line of a
// file, a grid cell, a curve's name) the kind is found from the prefix that the text's
// first word begins with, in any letter case, as a person reads a label (FindLabelKind).
// No prefix text is part of another, nor begins another.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The kind index: the filter grid's type and the kind a generic filter keeps.
enum EFilterKind : int
{
    kKindEQ = 0,
    kKindTS = 1,
    kKindBS = 2,
    kKindHPB = 3,
    kKindHPLR = 4,
    kKindLPB = 5,
    kKindLPLR = 6,
    kKindNT = 7,
    kKindC1HP = 8,
    kKindC1LP = 9,
    kKindB1HP = 10,
    kKindB1LP = 11,
    kKindLOPT = 12,
    kKindHIPT = 13,
    kKindVQHP = 14,
    kKindVQLP = 15,
    kKindALPS = 16,
};

inline constexpr int kFilterKindCount = 17;

struct CFilterKindInfo
{
    EFilterKind kind;
    unsigned prefixId;  // string-table id of the label prefix
    int refreshCommand; // main-frame command that reloads the kind's editor page
};

// False for an index outside 0 to 16.
bool IsFilterKind(int kind);
// The kind's row of the table; kind must be a filter kind.
const CFilterKindInfo& FilterKindInfo(EFilterKind kind);
std::string FilterKindPrefix(EFilterKind kind);
// The kinds of 12 to 16, handled by one filter class.
bool IsGenericKind(int kind);

// The order in which the filter parameter file writes the kinds and tests a line against
// them: the index order except that "VQLP-" comes before "VQHP-".
const std::array<EFilterKind, kFilterKindCount>& ParameterFileKindOrder();

// The fields of a filter line, split at every comma as the writer separates them, the
// line break at its end dropped: the label, the parameters, the modes, the output order
// and any note after them.
std::vector<std::string> SplitFilterFields(std::string_view line);
// The label of a line: its field 0 (before the first comma, not trimmed; the whole line
// without a comma, its line break dropped) without the UTF-8 byte order marks it holds. A
// mark is no part of a label: a file joined to another that was saved with one puts a mark
// in front of a line, and a label holding it would be written back with it, unseen.
std::string LabelOfLine(std::string_view line);
// The first word of a label as a person reads it: after blanks, tabs and byte order marks
// alone, the characters up to a blank, tab, comma, semicolon, colon or line end ("EQ-3" of
// " EQ-3; 2.0"); empty where the text begins with none of them (", 2.0").
std::string FirstWordOfLabel(std::string_view text);
// The word begins with the prefix, its letters in any case ("eq-3" and "EQ-3" with "EQ-").
bool BeginsWithPrefix(std::string_view word, const std::string& prefix);
// Where the word holds the prefix as written, after letters alone ("XEQ-3": 1); npos where
// it holds it nowhere so, or at its start.
std::size_t PrefixAfterLetters(std::string_view word, const std::string& prefix);
// The word holds the prefix as a label does: it begins with it, in any letter case, or holds
// it as written after letters alone ("XEQ-3"), as the filter grids keep a label that holds
// its kind's prefix and the program writes it into its files. No prefix ends another, so a
// word that begins with one prefix holds no other after letters.
bool WordHoldsPrefix(std::string_view word, const std::string& prefix);
// The first word of the label of the text (FirstWordOfLabel of LabelOfLine) holds the text
// of the string-table id (WordHoldsPrefix).
bool LabelHasPrefix(const std::string& text, unsigned prefixId);
bool IsKindLabel(const std::string& text, EFilterKind kind);
// The kind whose prefix the first word of the label of the text holds (WordHoldsPrefix):
// "EQ-3", "eq-3", " EQ-3", "EQ-3;2.0", "XEQ-3" are EQ's; "xeq-3", "; EQ-3", "Gain, EQ-3" are
// none's; -1 when there is none.
int FindLabelKind(const std::string& text);
// The word with the prefix of the kind it begins with written in capitals ("EQ-2" of
// "eq-2"); the word as it is where it holds a prefix after letters ("XEQ-2"); empty when it
// holds no kind's prefix so.
std::string LabelInCapitals(std::string_view word);
// The label is one the filter grids take as typed for the kind: its prefix, in capitals,
// followed by its number in decimal digits alone, 1 or more ("EQ-3", "EQ-03"; not "EQ-0",
// "EQ--1", "EQ-2.5", "EQ-3x", "eq-3"). Its size is not judged here (kMaxFilterNumber is).
bool IsFilterLabel(std::string_view label, EFilterKind kind);

inline bool IsEQLabel(const std::string& text)
{
    return IsKindLabel(text, kKindEQ);
}
inline bool IsTSLabel(const std::string& text)
{
    return IsKindLabel(text, kKindTS);
}
inline bool IsBSLabel(const std::string& text)
{
    return IsKindLabel(text, kKindBS);
}
inline bool IsHPBLabel(const std::string& text)
{
    return IsKindLabel(text, kKindHPB);
}
inline bool IsHPLRLabel(const std::string& text)
{
    return IsKindLabel(text, kKindHPLR);
}
inline bool IsLPBLabel(const std::string& text)
{
    return IsKindLabel(text, kKindLPB);
}
inline bool IsLPLRLabel(const std::string& text)
{
    return IsKindLabel(text, kKindLPLR);
}
inline bool IsNTLabel(const std::string& text)
{
    return IsKindLabel(text, kKindNT);
}
inline bool IsC1HPLabel(const std::string& text)
{
    return IsKindLabel(text, kKindC1HP);
}
inline bool IsC1LPLabel(const std::string& text)
{
    return IsKindLabel(text, kKindC1LP);
}
inline bool IsB1HPLabel(const std::string& text)
{
    return IsKindLabel(text, kKindB1HP);
}
inline bool IsB1LPLabel(const std::string& text)
{
    return IsKindLabel(text, kKindB1LP);
}
inline bool IsLOPTLabel(const std::string& text)
{
    return IsKindLabel(text, kKindLOPT);
}
inline bool IsHIPTLabel(const std::string& text)
{
    return IsKindLabel(text, kKindHIPT);
}
inline bool IsVQLPLabel(const std::string& text)
{
    return IsKindLabel(text, kKindVQLP);
}
inline bool IsVQHPLabel(const std::string& text)
{
    return IsKindLabel(text, kKindVQHP);
}
inline bool IsALPSLabel(const std::string& text)
{
    return IsKindLabel(text, kKindALPS);
}
// Any of the five prefixes of kinds 12 to 16.
bool IsGenericLabel(const std::string& text);
// The generic kind of the label (FindLabelKind), testing LOPT, HIPT, VQLP, VQHP, ALPS in
// this order; -1 when the label begins with none of them.
int FindGenericLabelKind(const std::string& text);

// Label := prefix followed by n ("%d"). False, with the label unchanged, for n below 1.
bool FormLabel(const std::string& prefix, int n, std::string& label);
// The number after the first "-" of the label: the whole rest of the label read as one
// whole number (ParseWholeLong, blanks around it allowed; saturated to the int range, as
// are more digits than a long holds); 0 when there is no "-" or the rest is no whole
// number ("EQ-x3", "EQ-5-6", "EQ-2.5").
int ReadLabelNumber(const std::string& label);
// Labels of one kind numbered apart, as the filter grid numbers its rows: of labels that
// share a label number (EQ-1 and EQ-01, or EQ-3 twice), the first keeps it and each later
// one becomes prefix + the next number above the largest (no further than
// kMaxFilterNumber). The new label of each renumbered one, by its index; empty when no
// two labels share a number. Labels without a number (0) are left as they are.
std::vector<std::pair<std::size_t, std::string>>
NumberLabelsApart(const std::vector<std::string>& labels, const std::string& prefix);
// The message telling the renumberings, each "EQ-01 is now EQ-4"; empty for none.
std::string NumberedApartMessage(const std::vector<std::string>& renumbered);
// The whole number a text stands for, within the int range: digits too many for a long
// (IsOutputOrderText) read as the largest int, above every filter number; 0 for a text
// that is no whole number.
int ReadWholeNumber(const std::string& text);

// The output order field of a filter line (as split at its commas) is one: a whole number
// in decimal digits, a '+' in front and blanks (line breaks included) around it allowed,
// or no text but blanks, a filter without an order. A sign '-', a decimal point, an
// exponent, a hexadecimal "0x" or any other character makes it none: read as "%ld" it
// would give a number the line does not hold ("1e20" reads 1). Its size is not judged
// here (kMaxFilterNumber is).
bool IsOutputOrderText(const std::string& field);

// The largest label number and output order a filter may have. A parameter file line, a
// device data line or a grid cell that gives a filter a larger one is refused, and the
// counters that number new filters stop here: whatever the program writes, it reads
// back, and no counter can overflow.
inline constexpr int kMaxFilterNumber = 1000000000;
// The number a counter at n gives next: n + 1, or n itself from kMaxFilterNumber on.
int NextFilterNumber(int n);
