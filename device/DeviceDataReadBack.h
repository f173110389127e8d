// Reading QZX2201/QZX2202 device data back: the parameter comment lines into filters,
// the second register bank into coefficient pairs, and the grids' filters written back
// in place of the old filter block.
#pragma once

#include "device/FilterBlock.h"

#include <string>
#include <vector>

struct CDataLine;
class CDeviceDataReading;
class CDigFilterBase;
class CFilterLists;

// The filter of a line's filter part (CDataLine::join: a filter line, or a filter joined to a
// line of another kind), as the reading of filter lines takes it (ReadFilterLine), added to the
// list of its kind: the filter added; null for none. why says why a line whose label a kind
// takes was not taken, a clause without a full stop ("gives a filter that cannot be taken as
// the line gives it: ..."; empty otherwise): a field that does not read whole as a number or as
// Yes or No, an output order that is no whole number of digits, a label number or an output
// order above kMaxFilterNumber, a filter no sample rate the settings accept designs, or one
// whose six-decimal text would read back as another filter (IncomingLineProblem). pNamed (when
// given) receives, as a clause without a full stop, what a person should know of how a filter
// taken was read (IncomingLineNotice), or why a line that holds a filter's fields or values
// gives none.
CDigFilterBase* TakeFilterLine(const CDataLine& line, CFilterLists& lists, int nSampleRate,
                               std::string& why, std::string* pNamed = nullptr);
// Why TakeFilterLine does not take the line's filter (why); empty when it takes it, or the
// line holds none.
std::string FilterLineRefusal(const CDataLine& line, int nSampleRate);

// Appends one filter per line of the reading whose filter part names a kind (kinds tried in the
// order EQ, TS, BS, HPB, HPLR, LPB, LPLR, NT, C1HP, C1LP, B1HP, B1LP, LOPT, HIPT, VQLP, VQHP,
// ALPS); other lines are skipped. The filter is the text after the line's filter marker
// (SplitAtFilterMarker): a filter joined to a note, a header line or the section line keeps its
// own label, and a label holding "!#" itself reads back unchanged. A line whose filter cannot
// come in as the line gives it (TakeFilterLine) is not taken; messages (when given) gets a
// message naming it, and after them one naming the filters taken that nSampleRate cannot design
// (FiltersAboveSampleRateMessage). With undesigned given, those filters are put there instead,
// for a caller that names them once their labels are final (numbered apart in the grids).
// Returns the number of filters added. Of lines: read once.
int ParameterLinesToFilters(const CDeviceDataReading& reading, CFilterLists& lists, int nSampleRate,
                            std::vector<std::string>* messages = nullptr,
                            std::vector<CDigFilterBase*>* undesigned = nullptr);
int ParameterLinesToFilters(const std::vector<std::string>& lines, CFilterLists& lists,
                            int nSampleRate, std::vector<std::string>* messages = nullptr,
                            std::vector<CDigFilterBase*>* undesigned = nullptr);

// The notice of filters taken that nSampleRate cannot design (FiltersAboveSampleRateMessage),
// each named by the label it has now; empty for none.
std::string UndesignedFiltersNotice(const std::vector<CDigFilterBase*>& filters, int nSampleRate);

// What stays of a line when a new filter block replaces the old one: the line as it is when
// it names no filter kind; else the text before its filter marker (SplitAtFilterMarker) with
// a line end, where a filter was joined to the section line, a line of the header or the
// user's own ("! Sample Rate ... !#EQ-1, ..."), and nothing for a line that is the filter's
// alone. The filter itself goes to the new block, on a line of its own. A text before that
// would be read as data of the chip (CDataLine::bDataBeforeMarker: a register line, a setting)
// stays a note: "! " goes in front of it, so that it programs nothing it did not program
// before; a text that alone would give a filter (a section title in it followed by a label,
// "!# Filter Parameters ;# LPB-2, ...") keeps the marker at its end, so that it gives no
// filter it did not give before. Data read back into the grids and written back from them
// unedited thus holds the same filters, once each, and the same data lines. bEntries: the
// line is of QZX2410/QZX6060 data.
std::string LineBeforeNewBlock(const CDataLine& line, bool bEntries);
// The filter joined to a line that a writer puts something else in place of (a loudness line
// merged over the register line it was joined to), as a line of its own: "!# " + the filter's
// text with its line end; empty when the line holds no filter (CDataLine::bNamesFilterKind).
// Nothing the read-back takes is lost with the line.
std::string JoinedFilterLine(const CDataLine& line);
// What stays of the section line (the first that holds "!# Filter Parameters"): as any other
// line (LineBeforeNewBlock), and a section line still: where the title stood in the filter's
// text ("! Sample Rate ... 48 K Hz!#EQ-1, ... !# Filter Parameters"), the title follows what
// stays ("! Sample Rate ... 48 K Hz!# Filter Parameters").
std::string SectionLineBeforeNewBlock(const CDataLine& line, bool bEntries);

// Decodes the register lines (read whole) of the first registerCount registers of the second
// bank ("13" ...) into [1 A1 A2] and [B0 B1 B2]; other lines are notes. A register programmed
// twice gives one pair, of its last words, as the chip keeps them, where its first line stands.
// A line holding a word of more digits than a 24-bit word is not taken; refused (when given)
// gets a message naming its line. Returns the number of pairs. Of lines: read once.
int CollectCoefficientLines(const CDeviceDataReading& reading, int registerCount,
                            CMatrixPtrArray& listA, CMatrixPtrArray& listB,
                            std::vector<std::string>* refused = nullptr);
int CollectCoefficientLines(const std::vector<std::string>& lines, int registerCount,
                            CMatrixPtrArray& listA, CMatrixPtrArray& listB,
                            std::vector<std::string>* refused = nullptr);

// The element of lines (read as reading) that holds the heading "!# Filter Parameters": the
// first line that holds it; else the first that is the heading written otherwise, now written
// as the program writes it; else a heading put at the start (every element after it one on).
std::size_t PlaceHeading(std::vector<std::string>& lines, const CDeviceDataReading& reading);

// Replaces the old filter block (every "!#" line whose label names a filter kind, every
// register line of either bank read whole and every note of a section of an additive restart,
// wherever they stand, also after a line of the user's own) by the new one right after the
// "!# Filter Parameters" line (LineBeforeNewBlock keeps what else a line of the old block
// says): the header, the fixed lines, the loudness lines 21/22 and every other line stay, in
// their order. The block goes after the heading (PlaceHeading). Returns the warnings of the new
// block through warnings. reading is of the lines (QZX2201/QZX2202 data).
bool ReplaceFilterBlockInPlace(std::vector<std::string>& lines, const CDeviceDataReading& reading,
                               const CFilterBlock& block, int registerCount,
                               std::vector<std::string>& warnings);
bool ReplaceFilterBlockInPlace(std::vector<std::string>& lines, const CFilterBlock& block,
                               int registerCount, std::vector<std::string>& warnings);
