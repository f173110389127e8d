// The filter parameter file (".par"): every filter of the seventeen lists as its own text
// line, lists in the parameter file's order of kinds (FilterKinds.h), each in list order,
// active or not. No header, count or trailer; line breaks are "\r\n" (read as every text
// reader reads its lines, CTextLines: "\n" and "\r" alone end a line too, and a byte
// order mark in front is skipped). Each line is read as a person reads a filter line
// (ReadFilterLine): its first word is the label, in any letter case, of a kind whose filter
// parses the line, past what comes with a line copied from elsewhere (quotes, a table's "|",
// device data's "!#"); a line that begins with a comment mark, a blank line and a note give
// no filter. Opening names instead a line whose label a kind takes but whose fields do not
// follow it as in a filter line ("EQ-2 2,5, ..."), or that holds a filter's fields under a
// label no kind takes ("XYZ-1, ..."). A file with lines but no filter line among them is of
// another kind and is not opened. A file that opens names every line that is not blank and
// gives no filter, since the writer keeps none (FindReadNotice).
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

class CFilterLists;

class CFilterParameterFile
{
public:
    CFilterParameterFile();

    // Names every filter whose label lacks its kind's prefix (it would not come back),
    // then writes all lines. Always true.
    static bool WriteFilters(CFilterLists& lists, std::ostream& file);
    // Empties all lists, then reads every line to the end of the stream. Always true.
    static bool ReadFilters(CFilterLists& lists, std::istream& file, int nSampleRate);

    // The whole file is built first and replaces the old one in one step: a failed save
    // leaves an existing file as it was. False with a message in error, also when a
    // filter's parameter is no finite number or OpenFile would refuse a filter
    // (IncomingFilterProblem): its file would not open again.
    bool SaveFile(const std::string& path, CFilterLists& lists, std::string& error);
    // False with a message in error, and the lists untouched, when the file cannot be
    // read or exceeds kMaxFileBytes (GetErrorLine 0), when it is no parameter file: it
    // has lines that are not blank, yet none of them is a filter (GetErrorLine names the
    // first of them), and when a filter line cannot come in as the line gives it
    // (IncomingLineProblem: a field that does not read whole as a number or as Yes or No,
    // an output order that is no whole number of digits, a label number or an output
    // order above kMaxFilterNumber, a filter that no sample rate the settings accept
    // designs, or one whose parameters written again with six decimals would be another
    // filter), and when a line's fields do not follow its label as in a filter line or a
    // line holds a filter's fields under a label that no kind takes (ReadFilterLine)
    // (FindRefusedLine; GetErrorLine names the line). An empty file is an empty filter set.
    // A file taken may hold lines read otherwise than as written, named by GetReadNotice.
    // Whether a file opens does not hang on nSampleRate: filters that it cannot design are
    // taken as written (named by UndesignedNotice).
    bool OpenFile(const std::string& path, CFilterLists& lists, int nSampleRate,
                  std::string& error);
    // The one message naming the filters of the lists that nSampleRate cannot design
    // (FiltersAboveSampleRateMessage), "label: why" each; empty for none. An open tells it
    // once the lists hold the labels the grids show, filters of one label number numbered
    // apart.
    static std::string UndesignedNotice(CFilterLists& lists, int nSampleRate);
    // The 1-based line of the file that OpenFile refused the file at; 0 for none.
    int GetErrorLine() const { return m_nErrorLine; }
    // After OpenFile took the file: what it holds that SaveFile does not write back
    // (FindNotWrittenBack); empty when a save writes back all it holds.
    const std::string& GetNotWrittenBack() const { return m_strNotWrittenBack; }
    // After OpenFile took the file: the notice of the lines that were not read as the
    // program writes a filter line (FindReadNotice); empty for none.
    const std::string& GetReadNotice() const { return m_strReadNotice; }

    // 0 when the text holds a filter line (one whose label a kind takes, or one that holds a
    // filter's fields under a label no kind takes: ReadFilterLine) or nothing but blank lines;
    // otherwise the 1-based number of its first line that is not blank.
    static int FindForeignText(const std::string& text);
    // The 1-based number of the first filter line of the text whose filter cannot go into
    // the grids as the line gives it (IncomingLineProblem), whose fields do not follow its
    // label as in a filter line ("The filter EQ-2 on this line cannot be taken as the line
    // gives it: blanks separate its fields where a filter line has commas.  ..."), or that
    // holds a filter's fields under a label no kind takes ("This line holds the fields of a
    // filter, but ...  The file was not opened.  Correct its label, or remove the line.");
    // 0 when there is none. At a line, pReason (when given) receives the message that
    // refuses the file.
    static int FindRefusedLine(const std::string& text, int nSampleRate,
                               std::string* pReason = nullptr);

    // What the text holds that writing its filters does not write back, as the question
    // before a save replaces the file names it: lines that are not blank and give no
    // filter, and fields after a filter's own that are not blank (a note: "EQ-1,-3,200,
    // 1000,No,Yes,1, woofer"), by their lines ("the fields after a filter's own on line 3
    // and line 1, which gives no filter"); empty when it holds neither. The filters
    // come back in the file's order of kinds with their values written with six decimals,
    // which reads back as the same filter (IncomingLineProblem): no loss.
    static std::string FindNotWrittenBack(const std::string& text, int nSampleRate);

    // The one message that names the lines of a text that opens but that a person should know
    // were read otherwise than as written: a filter line read past what a person copies along
    // with one ("!#" marks, a table row's "|", quotes, a comma before the label:
    // ReadFilterLine), or that ends before its kind's fields, with what was taken for them,
    // holds values or a note after its output order, or an output order of 0
    // (IncomingLineNotice), and values without a label, as the rest of a filter line cut in
    // two holds them. The first ten by their line and the label of their filter ("Line 3
    // (EQ-1) ends after its Center Frequency: ..."), the other filters by their lines; then
    // every other line that is not blank and gives no filter (a note), by its number, since a
    // save does not keep it: none is left uncounted. Empty when every line reads as written or
    // is blank.
    static std::string FindReadNotice(const std::string& text, int nSampleRate);

    // The first word of field 0 of the line begins with the text of the prefix string, in
    // any letter case (LabelHasPrefix).
    static bool LineHasPrefix(std::string line, unsigned prefixId);

    const std::string& GetDefaultExtension() const { return m_strDefaultExt; }
    const std::string& GetFilter() const { return m_strFilter; }
    const std::string& GetDefaultFileName() const { return m_strDefaultFileName; }

    static constexpr std::size_t kMaxFileBytes = std::size_t(64) << 20;

private:
    std::string m_strDefaultExt;      // ".par"
    std::string m_strFilter;          // "Parameter Files (*.par) |*.par||"
    std::string m_strDefaultFileName; // "*.par"
    int m_nErrorLine = 0;
    std::string m_strNotWrittenBack;
    std::string m_strReadNotice;
};
