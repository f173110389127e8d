// The master point file (".mpt"): named sections of master points, each a header line
// ("Desired Response", "Upper Tolerance" or "Lower Tolerance") followed by one line per
// point, frequency in Hz and amplitude in dB written "%lf, %lf". Written with CR LF,
// read with any line ends and byte order mark (CTextLines).
//
// Sections are found in any order, in any letter case and with any blanks around the name
// (the line must hold the name alone); the first of two equal sections counts. Blank lines
// are skipped. A line whose first field is a number (IsNumberLine: "nan", "inf" and
// "1e400" too) is a point line, read as written: its first two numbers, a frequency and an
// amplitude inside PointBounds (ReadPointLine, which tells a decimal comma by the line's own
// separators); further numbers are not read, and the open names their lines. Any other line
// that is no section name is
// a note: it gives no row, and GetSkippedLinesNote names it, and names with it the section
// that the points after it were read into, so that a misspelled section name moves no
// point into the section before without a word; so are the points of a second section of
// a name, which are not read. The file is refused, at its line, for a point line that does
// not read so (a decimal comma or thousands separator, numbers joined by another separator
// such as ';', a field that is no number, a value out of bounds, fewer than two numbers) or
// that comes before any section name, for one that holds more numbers than the point lines
// around it where commas alone separate them and two may be one number written with a comma
// ("1,000,86", "1000,86,5": CRowWidths), which does not read as the person meant it, and
// when no line names a section. Of such lines the first is named. Rows whose value cells are empty
// (the new-entry row among them) are not written; a row with one value only (a point the user did
// not give whole) or one the reader would refuse leaves the whole file unwritten.
//
// One object serves one file: OpenForRead, ReadSection..., Close; or OpenForWrite,
// WriteSection..., Close (which puts the file in place).
#pragma once

#include "document/TextFile.h"
#include "graph/FileDialog.h"

#include <string>
#include <string_view>
#include <vector>

class CMasterPtGridRows;

class CMasterPtFile
{
public:
    enum ESection
    {
        kDesiredResponse = 1,
        kUpperTolerance = 2,
        kLowerTolerance = 3,
    };

    CMasterPtFile();
    virtual ~CMasterPtFile() = default;
    CMasterPtFile(const CMasterPtFile&) = delete;
    CMasterPtFile& operator=(const CMasterPtFile&) = delete;

    // An empty path asks for the file (open dialog, initial name "*.mpt") and receives
    // the chosen full path. FALSE on cancel or when the file cannot be read (GetError),
    // and when it is refused as above (GetError, and GetErrorLine the line; a file without
    // a section name fails at its first line that is not blank, an empty one at line 1).
    bool OpenForRead(std::string& path);
    // Reads from file contents already in memory; name stands for the file. FALSE as
    // OpenForRead for a text that is no master point file.
    bool OpenText(const std::string& text, const std::string& name);
    // With bAsk the save dialog asks, starting from the path as initial name.
    bool OpenForWrite(std::string& path, bool bAsk);

    // Fills the grid with the section's points, then marks the row after them for new
    // entries and notifies the grid's page. A missing section leaves the grid with only
    // the new-entry row.
    bool ReadSection(int nSection, CMasterPtGridRows* pGrid);
    // FALSE, with GetError naming the row, at a row of one value only or whose point the
    // reader would refuse; Close then writes nothing.
    bool WriteSection(int nSection, const CMasterPtGridRows* pGrid);
    // FALSE when a save was refused or cannot be put in place (GetError); the previous
    // file stays.
    bool Close();

    // The section (kDesiredResponse ...) the line names, in any letter case and with any
    // blanks around the name; 0 for a line that names none.
    int SectionOf(std::string_view line) const;
    // True when the line names no section (SectionOf).
    bool IsPointLine(std::string_view line) const;

    // After an open: a message naming the lines that hold no point, the point lines whose
    // numbers after the first two were not read, the last line that holds no point before
    // points with the section they were read into, and each second section of a name that
    // points follow, whose points were not read; empty for none.
    std::string GetSkippedLinesNote() const;
    // After an open: what the file holds that a save (WriteSection) does not write back,
    // as the question before a save replaces it names it: the notes, the numbers after
    // the first two of a point line, the points of a section named a second time ("the
    // notes on lines 1 and 5"); empty when a save writes back all it holds, its points and
    // section names, to the six decimals written.
    std::string GetNotWrittenBack() const;

    const std::string& GetError() const { return m_strError; }
    // The 1-based line a refused file failed at; 0 when the file itself could not be read.
    int GetErrorLine() const { return m_nErrorLine; }
    const std::string& GetText() const { return m_Writer.Text(); }

private:
    std::string SectionName(int nSection) const;
    // Takes the lines when they are a master point file as above.
    bool TakeLines(CTextLines lines, const std::string& path);
    bool Refuse(int nLine, const std::string& text);
    // Why a point line does not read as a point (ReadPointLine's row).
    static std::string PointLineProblem(const CNumberRow& row);

    // A line that points follow: a note (bNote), whose points were read into nSection, or
    // a second section of a name, whose points were not read.
    struct CLineBeforePoints
    {
        int nLine = 0;
        std::string text;
        int nSection = 0;
        bool bNote = true;
    };

    CFileDialogTexts m_DialogTexts;
    std::string m_strOpenFileName;
    std::string m_strSectionNames[3];

    enum class EState
    {
        Closed,
        Reading,
        Writing,
    };
    EState m_State = EState::Closed;
    std::string m_strPath;
    std::string m_strError;
    int m_nErrorLine = 0;
    CTextLines m_Lines;
    std::vector<int> m_SkippedLines;
    std::vector<CLineBeforePoints> m_LinesBeforePoints;
    // The point lines read that hold more than two numbers.
    std::vector<int> m_FurtherNumberLines;
    CTextFileWriter m_Writer;
    bool m_bWriteRefused = false;
};
