// Reading QZX2201/QZX2202 device data back: the parameter comment lines into filters,
// the second register bank into coefficient pairs, and the grids' filters written back
// in place of the old filter block.
#pragma once

#include "device/FilterBlock.h"

#include <string>
#include <vector>

class CDigFilterBase;
class CFilterLists;

// Appends one filter per "!#" line whose label names a kind (kinds tried in the order
// EQ, TS, BS, HPB, HPLR, LPB, LPLR, NT, C1HP, C1LP, B1HP, B1LP, LOPT, HIPT, VQLP, VQHP,
// ALPS); other lines are skipped. The filter is the text after the line's filter marker
// (SplitAtFilterMarker): a filter joined to a note, a header line or the section line
// keeps its own label, and a label holding "!#" itself reads back unchanged.
// A line whose filter cannot come in as the line gives it (IncomingLineProblem: a field
// that does not read whole as a number or as Yes or No, an output order that is no whole
// number of digits, a label number or an output order above kMaxFilterNumber, a filter no
// sample rate the settings accept designs, or one whose six-decimal text would read back
// as another filter) is not taken; messages (when given) gets a message naming it, and
// after them one naming the filters taken that nSampleRate cannot design
// (FiltersAboveSampleRateMessage). With undesigned given, those filters are put there
// instead, for a caller that names them once their labels are final (numbered apart in the
// grids). Returns the number of filters added.
int ParameterLinesToFilters(const std::vector<std::string>& lines, CFilterLists& lists,
                            int nSampleRate, std::vector<std::string>* messages = nullptr,
                            std::vector<CDigFilterBase*>* undesigned = nullptr);

// The notice of filters taken that nSampleRate cannot design (FiltersAboveSampleRateMessage),
// each named by the label it has now; empty for none.
std::string UndesignedFiltersNotice(const std::vector<CDigFilterBase*>& filters, int nSampleRate);

// A "!#" line whose label names a filter kind: ParameterLinesToFilters reads a filter from
// it (or names why not). "!# Filter Parameters" and "!# note" name none.
bool NamesAFilterKind(const std::string& line);

// True when the lines hold filter lines to read back: a "!#" line whose label names a filter
// kind (NamesAFilterKind), or the heading "!# Filter Parameters", as written or written
// otherwise (IsHeadingWrittenOtherwise). Add and Replace read the filter lines wherever they
// stand.
bool HoldsFilterLines(const std::vector<std::string>& lines);

// What stays of a line when a new filter block replaces the old one: the line as it is when
// it names no filter kind; else the text before its filter marker (SplitAtFilterMarker) with
// the line's end, where a filter was joined to the section line, a line of the header or
// the user's own ("! Sample Rate ... !#EQ-1, ..."), and nothing for a line that is the
// filter's alone. The filter itself goes to the new block, on a line of its own. A text
// before that would be read as data of the chip (isDataLine: a register line, a setting)
// where the joined line is not stays a note: "! " goes in front of it, so that it programs
// nothing it did not program before; a text that alone would give a filter (a section title
// in it followed by a label, "!# Filter Parameters ;# LPB-2, ...") keeps the marker at its
// end, so that it gives no filter it did not give before. Data read back into the grids and written
// back from them unedited thus holds the same filters, once each, and the same data lines.
std::string LineBeforeNewBlock(const std::string& line, bool (*isDataLine)(const std::string&));
// The filter joined to a line that a writer puts something else in place of (a loudness line
// merged over the register line it was joined to), as a line of its own: "!# " + the filter's
// text with its line end; empty when the line holds no filter (NamesAFilterKind). Nothing the
// read-back takes is lost with the line.
std::string JoinedFilterLine(const std::string& line);
// What stays of the section line (the first that holds "!# Filter Parameters"): as any other
// line (LineBeforeNewBlock), and a section line still: where the title stood in the filter's
// text ("! Sample Rate ... 48 K Hz!#EQ-1, ... !# Filter Parameters"), the title follows what
// stays ("! Sample Rate ... 48 K Hz!# Filter Parameters").
std::string SectionLineBeforeNewBlock(const std::string& line,
                                      bool (*isDataLine)(const std::string&));

// Why ParameterLinesToFilters does not take the line ("gives a filter that cannot be taken
// as the line gives it: ..."); empty when it takes the line, or skips it (no "!#", or a
// label that names no kind).
std::string FindParameterLineRefusal(const std::string& line, int nSampleRate);

// Decodes the register lines (read whole, RegisterOfLine) of the first registerCount
// registers of the second bank ("13" ...) into [1 A1 A2] and [B0 B1 B2]; other lines are
// notes. A register programmed twice gives one pair, of its last words, as the chip keeps
// them, where its first line stands. A line holding a word of more digits than a 24-bit word is not
// taken; refused (when given) gets a message naming its line. Returns the number of pairs.
int CollectCoefficientLines(const std::vector<std::string>& lines, int registerCount,
                            CMatrixPtrArray& listA, CMatrixPtrArray& listB,
                            std::vector<std::string>* refused = nullptr);

// The index of the heading "!# Filter Parameters" in lines: the first line that holds it; else
// the first that is the heading written otherwise (IsHeadingWrittenOtherwise), now written as
// the program writes it; else a heading put at the start.
std::size_t PlaceHeading(std::vector<std::string>& lines);

// Replaces the old filter block (every "!#" line whose label names a filter kind and every
// register line of either bank read whole, wherever they stand, also after a line of the
// user's own) by the new one right after the "!# Filter Parameters" line (LineBeforeNewBlock
// keeps what else a line of the old block says):
// the header, the fixed lines, the loudness lines 21/22 and every other line stay, in their
// order.
// The block goes after the heading (PlaceHeading). Returns the
// warnings of the new block through warnings.
bool ReplaceFilterBlockInPlace(std::vector<std::string>& lines, const CFilterBlock& block,
                               int registerCount, std::vector<std::string>& warnings);
