// The filter coefficient file (".flt"): the transfer-function title line, the b heading,
// one row of numerator coefficients per filter, the a heading and one row of denominator
// coefficients per filter, 2n + 3 lines for n filters. Each coefficient is written
// "  %18.15lf " (a biquad row is 63 characters), lines end in CR LF; reading accepts
// any line ends and a byte order mark (CTextLines).
//
// Reading checks the whole layout first (Validate) and reports the first problem in the
// File Read Error dialog with its line; only a valid file is then read row by row. The
// layout is read as a person reads it: blank lines are nothing, wherever they stand (at the
// end, as many editors leave one, between rows, between the blocks); the first line that is
// neither a heading nor a row is the title, and a title deleted is no loss; the B heading is
// a line that names b0 (or B0) and not a0, the A heading one that names a0 and not b0; a row
// is a line that begins, after its blanks, with a number's character. Any other line, a
// heading repeated or out of place, a B row without an A row or an A row without a B row is
// named by its line, never line 0. A row holds two or three coefficients, a section's, or
// more in a filter of a higher order: its B row and its A row hold as many, and either most
// rows of the file hold as many or more (a design of higher orders written elsewhere), or one
// of the two rows is written as a save writes it, every coefficient with fifteen decimals (a
// restart from such a design saved beside sections). Any other row of more (a number with a
// blank inside it: a row of four beside its partner of three, the one of more numbers where the
// two differ, or two rows of four among rows of three that a person typed) is named by its line.
// A coefficient that does not read whole as one finite number ("1.0.5", "1e400") is such a
// problem, named with its row; so is, at its A row, a filter whose a0 is 0 or is written as
// 0 (1e-16), and one whose coefficients are finite but whose response is not
// (HasFiniteResponse: "1 0 0 / 1e-320 0 0"), or whose coefficients as a save writes them
// give none.
//
// Writing: OpenForWrite, Write, Close (which puts the file in place). Reading:
// OpenForRead, Validate, then GetRowCount, SkipToNumeratorRows, n x ReadCoefficientRow,
// SkipToDenominatorRows, n x ReadCoefficientRow, Close.
#pragma once

#include "document/TextFile.h"
#include "graph/FileDialog.h"

#include <string>
#include <vector>

class CMatrixPtrArray;
class IFileReadErrorReport;

class FilterCoeffFile
{
public:
    explicit FilterCoeffFile(IFileReadErrorReport* pErrorReport);
    FilterCoeffFile(const FilterCoeffFile&) = delete;
    FilterCoeffFile& operator=(const FilterCoeffFile&) = delete;

    // An empty path asks for one (save dialog, opening with the name given) and receives
    // the chosen full path.
    bool OpenForWrite(std::string& path, const std::string& initialName = {});
    // Every row of every matrix, numerators first; TRUE.
    bool Write(const CMatrixPtrArray& denominators, const CMatrixPtrArray& numerators);

    // An empty path asks for the file (open dialog). Counts the lines.
    bool OpenForRead(std::string& path);
    // Reads from file contents already in memory; name stands for the file in reports.
    bool OpenText(const std::string& text, const std::string& name);
    // FALSE when nothing is open, or after reporting the first problem (the file is
    // then closed); TRUE, with the row count set and the file at its start, when good.
    bool Validate();
    int GetRowCount() const { return m_nRowCount; }
    int GetLineCount() const { return m_nLineCount; }
    // Pass the title and b heading (the a heading), and the blank lines before them; FALSE
    // at the end of the file.
    bool SkipToNumeratorRows();
    bool SkipToDenominatorRows();
    // Appends the next row, blank lines passed, as a 1-by-k matrix of its k numbers; FALSE
    // at the end.
    bool ReadCoefficientRow(CMatrixPtrArray& list);

    // Ends a read, or puts a save in place. FALSE when the save fails (GetError); the
    // previous file then stays.
    bool Close();

    const std::string& GetError() const { return m_strError; }
    // After Validate: what the reading skipped and named, for the user (a comma after a row's
    // last coefficient, a Ctrl-Z at the end of the file); empty for nothing.
    const std::string& GetReadNotice() const { return m_strReadNotice; }
    const std::string& GetText() const { return m_Writer.Text(); }

private:
    // Takes the file's text (decoded) for reading: a Ctrl-Z at its end is no part of it.
    void TakeText(std::string text);
    // The notice of what reading skipped (GetReadNotice).
    void NoteWhatWasSkipped();
    bool Report(int nLine, unsigned nMessage);
    bool Report(int nLine, const std::string& error);
    bool NextLine(std::string& line);
    // Reads the next line, file line nLine, as a coefficient row of the coefficients named
    // name ('a' or 'b') into values: only number characters and blanks, and every number
    // read whole as one finite number (ParseWholeDouble), no more than a section's three
    // but in a filter of a higher order. False after reporting a row that is not.
    bool ReadRow(int nLine, char name, std::vector<double>& values);
    // A row of the file: its line, and whether it is written as a save writes it.
    struct CRowAt
    {
        int nLine = 0;
        bool bAsSaved = false;
    };
    // The filter of the A row and its B row: rows of one length (else the row a person
    // edited, as far as the rows tell, is named), an a0 that is not 0 (nor written as 0) and a
    // finite response. False after reporting it.
    bool CheckFilter(CRowAt aRow, CRowAt bRow, const std::vector<double>& numerator,
                     const std::vector<double>& denominator);
    // A row under the B or the A heading: its line, its count of numbers, whether it holds
    // numbers alone and whether it is written as a save writes it.
    struct CCountedRow
    {
        int nLine = 0;
        std::size_t nNumbers = 0;
        bool bNumbers = false;
        bool bAsSaved = false;
    };
    // The rows under the first B heading and under the first A heading after it.
    struct CFilterRows
    {
        bool bBeforeB = true;
        bool bUnderA = false;
        std::vector<CCountedRow> b;
        std::vector<CCountedRow> a;
    };
    // Notes the lines of the rows of more than a section's coefficients that are rows of a
    // filter of a higher order (as the file comment says), nUsual the count most rows hold.
    void FindHigherOrderRows(const CFilterRows& rows, int nUsual);
    // The message that the rows of one heading have no partner under the other:
    // "The number of coefficent rows ...  This B row has no A row: ..." with nRows the rows
    // the other heading holds.
    std::string RowCountMessage(unsigned nMessage, std::size_t nRows) const;

    CFileDialogTexts m_SaveTexts;
    CFileDialogTexts m_OpenTexts;
    std::string m_strTitle;
    std::string m_strBHeading;
    std::string m_strAHeading;
    std::string m_strFileName;
    IFileReadErrorReport* m_pErrorReport;

    int m_nRowCount = 0;
    int m_nLineCount = 0;
    int m_nOpened = 0;
    // The lines of the rows of filters of higher orders, in order (Validate).
    std::vector<int> m_HigherOrderRows;
    // The count of coefficients most rows hold (Validate).
    int m_nUsualCount = 0;
    // What reading skipped: the rows read without the comma after their last coefficient,
    // and the line of a Ctrl-Z at the end of the file (0 for none).
    std::vector<int> m_CommaRows;
    int m_nEndMarkLine = 0;
    std::string m_strReadNotice;
    bool m_bWriting = false;
    CTextLines m_Lines;
    CTextLines::CIterator m_NextLine;
    std::string m_strError;
    CTextFileWriter m_Writer;
};
