// The raw response file (".raw", ".txt"): a title line, a column header line, then one
// row per measured point: frequency in Hz, magnitude in dB and, optionally, phase in
// degrees, separated by commas, blanks or tabs. Other programs write one header line or
// none: a line 2, or lines 1 and 2, that read as rows of the response's columns (those of
// the first row after line 2) are rows, when the file then reads as a response; a header
// line of numbers that is not read so is named in a notice. Written as
//   "Loudspeaker Raw Response Data for the Morvane Program"   (in double quotes)
//          "Hz" "Mag (dB)"      "deg"
//     100.0000,  -3.50000,  45.00000
// with CR LF line ends; read with any line ends and byte order mark (CTextLines), and a
// Ctrl-Z at its end, as DOS programs end a text file, skipped and named in a notice.
//
// The first row decides the columns for the whole file: three numbers or more mean a phase
// column, the third number; fewer two columns. Numbers of a row beyond its columns are not
// read: where most rows hold them (a coherence column, say) they are named once, as
// columns, in a notice; a row that holds more numbers than the rows around it is named by
// its line (CRowWidths); a save does not write them back. Every row is read by the one row
// reader (ReadNumberRow), which decides its count of numbers and its values and tells a
// decimal comma by the row's own separators: where blanks or tabs separate its numbers, a
// comma between two digits is a decimal mark or a thousands separator, which refuses the
// row; where commas alone do, every comma separates, and a row that then holds more numbers
// than the rows around it, two of which may be one number written with a comma ("86,5",
// "1,000"), is refused naming its line, as it does not read as the person meant it. Where the
// column header names the file's columns, such a row of more numbers than it names is read
// as meant where it reads so in one way alone, every number written alike ("53,7,85,5,-10,0"
// under "Hz" "Mag (dB)" "deg": 53.7, 85.5, -10.0), named in a notice, and refused naming its
// line otherwise; rows of as many numbers that no comma joins show a further column. A row
// whose numbers another character joins ("20.0;62.1") is refused naming it. Blank lines are
// skipped. A file that cannot be a measured response is rejected with the line and the
// reason, and the phase-column mode is left as it was: no row (the line named is the first
// row's), a single row (the line after it), a row that lacks one of its numbers or holds
// anything that is not a finite number ("nan", "inf", "1e400", a word; a first row that is
// none is named as the line read as the first row, after the two header lines), a decimal
// comma, a frequency at or below 0 Hz, outside PointBounds (0.001 Hz to 10 MHz) or not
// above the row before it, a magnitude outside -1000 dB to 1000 dB. A first row at 0 Hz is
// judged as opening the response repairs it (the square root of the second frequency);
// one below 0 Hz is refused.
//
// Frequencies are written with four decimals, or with as many more as it takes to keep a
// point apart from the points beside it, so that a saved response opens again with the
// same points in the same order.
//
// One object serves one file: OpenForRead, Parse, Close; or OpenForWrite, Write, Close.
#pragma once

#include "document/TextFile.h"
#include "graph/FileDialog.h"
#include "matrix/dblmtrx.h"

#include <string>
#include <vector>

class CMode;
class CRowWidths;
struct CRowsAsMeant;

class CRawResponseFile
{
public:
    // The mode, on while the file last read had a phase column, is the application's.
    explicit CRawResponseFile(CMode* pPhaseColumnMode);
    virtual ~CRawResponseFile() = default;
    CRawResponseFile(const CRawResponseFile&) = delete;
    CRawResponseFile& operator=(const CRawResponseFile&) = delete;

    // An empty path asks for the file (open dialog) and receives the chosen full path.
    // Reads and checks every row; FALSE when the user cancels, the file cannot be read
    // or its rows are bad (GetError, GetErrorLine say why; empty for a cancel).
    bool OpenForRead(std::string& path);
    // The same for file contents already in memory; name stands for the file.
    bool OpenText(const std::string& text, const std::string& name);
    // Assigns the n-by-1 columns read: frequencies and magnitudes, and the phases only
    // when the file has a phase column (otherwise phases is left alone).
    bool Parse(mwMatrix* pFrequencies, mwMatrix* pMagnitudes, mwMatrix* pPhases);
    bool HasPhaseColumn() const { return m_bPhaseColumn; }
    int GetPointCount() const { return int(m_Frequencies.size()); }
    // After a read: a notice naming the columns of numbers beyond the file's columns that
    // most rows hold, which are not read; empty when they hold none.
    const std::string& GetFurtherColumnsNotice() const { return m_strFurtherColumnsNotice; }
    // After a read: a notice naming by their lines the rows that hold more numbers than the
    // rows around them, whose further numbers are not read, and those read as the column
    // header names them; empty for none.
    const std::string& GetWideRowsNotice() const { return m_strWideRowsNotice; }
    // After a read: a notice naming the header lines that hold numbers, which give no
    // point; empty when no header line does.
    const std::string& GetHeaderNumbersNotice() const { return m_strHeaderNumbersNotice; }
    // The notices, in one message for the user; empty for none.
    std::string GetOpeningNotice() const;
    // After a read: what the file holds that a save (Write) does not write back, for a
    // question before a save replaces it ("column 4", "its own title and column header",
    // "its own header line", "the numbers after the third on line 57", a first row at 0 Hz,
    // which opening moves); empty when a save
    // writes back all it holds.
    const std::string& GetNotWrittenBack() const { return m_strNotWrittenBack; }

    // An empty path asks for one (save dialog, opening with the name given) and receives
    // the chosen full path.
    bool OpenForWrite(std::string& path, const std::string& initialName = {});
    // Three columns, one row per element of the magnitudes; frequencies and phases must
    // have at least as many elements, and every row must hold what the reader takes: a
    // frequency and a magnitude inside PointBounds and a finite phase (FALSE, nothing
    // written, with GetError naming the point, otherwise).
    bool Write(mwMatrix frequencies, mwMatrix magnitudes, mwMatrix phases);
    // Ends a read (the points read go: Parse has handed them on), or puts a save in place
    // of the file (temporary file, then rename). FALSE when nothing was written or the
    // save fails; the previous file then stays.
    bool Close();

    const std::string& GetError() const { return m_strError; }
    int GetErrorLine() const { return m_nErrorLine; }
    const std::string& GetText() const { return m_Writer.Text(); }

private:
    bool Fail(int nLine, const std::string& text);
    bool ReadRows(const CTextLines& lines);
    // Notes the columns beyond the file's nColumns that most rows hold and the rows that hold
    // more numbers than the rows around them (widths), the header lines (the first
    // nHeaderLines) that hold numbers, header lines other than the program's title and column
    // header, and a first row (on nFirstRowLine) at 0 Hz.
    void NoteWhatIsNotWritten(const CTextLines& lines, int nHeaderLines, int nColumns,
                              const CRowWidths& widths, int nFirstRowLine);
    // Notes the rows read as the nColumns columns that the column header on nHeaderLine names.
    void NoteRowsReadAsMeant(const CRowsAsMeant& rows, int nHeaderLine, int nColumns);

    CFileDialogTexts m_OpenTexts;
    CFileDialogTexts m_SaveTexts;
    CMode* m_pPhaseColumnMode;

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
    bool m_bPhaseColumn = false;
    std::vector<double> m_Frequencies;
    std::vector<double> m_Magnitudes;
    std::vector<double> m_Phases;
    std::string m_strFurtherColumnsNotice;
    std::string m_strHeaderNumbersNotice;
    std::string m_strWideRowsNotice;
    std::string m_strReadAsMeantNotice;
    std::string m_strColumnOrderNotice;
    std::string m_strEndMarkNotice;
    int m_nEndMarkLine = 0; // of a Ctrl-Z that ends the file; 0 for none
    std::string m_strNotWrittenBack;
    CTextFileWriter m_Writer;
    bool m_bWritten = false;
};
