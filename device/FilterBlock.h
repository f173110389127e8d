// The device's view of the speaker's design: every filter of it with its coefficients and
// its parameter text, in the user's output order, and the coefficient line of 24-bit words
// that the QZX2201/QZX2202 registers take.
#pragma once

#include "device/OutputOrderArray.h"
#include "document/DesignFilters.h"
#include "filters/MatrixPtrArray.h"

#include <optional>
#include <string>
#include <vector>

// The filter's parameter text as the device data writes it: "!# " + its line (line feeds and
// carriage returns removed) + "\r\n".
std::string ParameterText(CDigFilterBase& filter);

// What the user keeps when filters that cannot be designed refuse the device data
// (UndesignableFiltersMessage).
inline constexpr const char* kDeviceDataKept = "The device data was left as it was";

// Collects the filters of the design (CDesignFilters: the grids' filters of the design in
// the lists' order, filters first to last, a restart's sections, the calculated ones), each
// designed and checked once (CDesignFilters::Collect): each one's A and B, its text and an
// output-order record; then sorts the records. A filter's text is its parameter line
// "!# " + line (line feeds removed) + "\r\n"; a restart section's the note that names it
// with its coefficients (RestartSectionNote). The sort puts the restart's sections first, then the filters in
// their output order, those of none (0: the calculated filters) last, as a grid places a
// filter it takes without one; filters of one order in the order collected.
// A matrix-layer error during the walk is shown to the user and leaves count 0. False, with
// count 0 and "label: why" for each in nonFinite (when given), when filters of the design
// cannot be designed (the one check, FilterDesignFault: sections that are no numbers,
// poles on or outside the unit circle, a response that is no finite number; of a restart
// section, a response that is no finite number): no writer takes such a set, whose words
// would be no number, a limit the filter never had or an unstable section. Filter lists
// alone are the design of their active filters.
bool CollectActiveFilters(const CDesignFilters& design, CMatrixPtrArray& listA,
                          CMatrixPtrArray& listB, std::vector<std::string>& texts,
                          COutputOrderArray& orders, int& count,
                          std::vector<std::string>* nonFinite = nullptr);
// "Section 2 of the additive restart" (nSection from 0).
std::string RestartSectionLabel(int nSection);
// The collected text of a restart section, which device data holds in the place of a
// filter's parameter line ("!# "), as the section has no parameters: the note "! Section 2
// of the additive restart: b 0.99 -1.98 0.98 a 1 -1.97 0.97" and "\r\n", its coefficients
// written to read back exactly, so that its words can be checked against them as a filter's
// against its line.
std::string RestartSectionNote(int nSection, const mwMatrix& b, const mwMatrix& a);
struct CRestartNote
{
    int nSection; // from 0
    mwMatrix b, a;
};
// What a line says that is such a note as the program writes it, with or without its line
// end; none for any other line.
std::optional<CRestartNote> ReadRestartSectionNote(const std::string& line);
// The line begins as such a note does ("! Section 2 of the additive restart"), whatever
// follows.
bool BeginsAsRestartSectionNote(const std::string& line);
// A row of three coefficients.
mwMatrix CoefficientRow(double x0, double x1, double x2);
// A collected text without its "!# " or "! ", as a comment: a filter's parameters, a restart
// section's label; and its label, up to the first comma, colon or line end ("!# EQ-1, 6.0,
// ..." gives "EQ-1").
std::string CommentOfCollectedText(const std::string& text);
std::string LabelOfCollectedText(const std::string& text);

// The active filters of the lists in output order, as CollectActiveFilters collects and
// sorts them (those of no output order last), whatever their design.
std::vector<CDigFilterBase*> ActiveFiltersInOutputOrder(CFilterLists& lists);

// Appends entry k's words B0 B1 B2 A1 A2 (single blanks, "\r\n" at the end). A
// coefficient outside the word's range is saturated and its name ("B0" ... "A2") added
// to saturated, so that the caller can warn the user.
bool FormatCoefficientLine(std::string& dest, int k, const CMatrixPtrArray& listA,
                           const CMatrixPtrArray& listB, std::vector<std::string>* saturated);

// The filter block's parameter texts and coefficient lines in output order. A filter
// with a coefficient that had to be saturated is named in warnings; warningEntries holds
// the entry (position in output order) each warning is about. nonFinite names the active
// filters that cannot be designed, with why; while it names any, the block
// holds no filter and is not to be written (CollectFilterBlock is then false).
struct CFilterBlock
{
    std::vector<std::string> texts;
    std::vector<std::string> coefficientLines;
    std::vector<std::string> warnings;
    std::vector<int> warningEntries;
    std::vector<std::string> nonFinite;
    int count = 0;
};
bool CollectFilterBlock(const CDesignFilters& design, CFilterBlock& block);
