/*
 * Reads and writes curve files: a binary int32 count of curves followed by that many records, each
 * written and read by CCurve. An object is Closed, Writing or Reading. OpenForWrite, or
 * OpenForRead and OpenBytes, starts a session; WriteCount then WriteCurve, or ReadCount then
 * ReadCurve, move through it; Close ends it. Writing collects bytes in memory and replaces the
 * file only at Close, once every announced curve was written. Failures keep a message in
 * m_strError, and WriteCurves and ReadCurves run a whole session on a local object.
 */
#include "graph/CurveFile.h"

#include "graph/Assert.h"
#include "graph/Curve.h"
#include "graph/FileDialog.h"
#include "graph/ResourceString.h"
#include "graph/TextLines.h"

#include <algorithm>
#include <string_view>

namespace
{
constexpr unsigned IDS_CURVE_EXTENSION = 154;
constexpr unsigned IDS_CURVE_FILTER = 156;
// The smallest curve record: one point, no master points.
constexpr std::size_t kMinRecordBytes = 80 + 24;

std::string Quoted(const std::string& path)
{
    return "\"" + path + "\"";
}

// A character of a text file: printable ASCII, a tab or a line end.
bool IsTextByte(std::uint8_t byte)
{
    return (byte >= 0x20 && byte < 0x7F) || byte == '\t' || byte == '\r' || byte == '\n';
}

// Why bytes that begin with text are no curve file of the program, whose files begin with
// the count of their curves as a binary int32: four text bytes are a count above 150
// million curves, more than the largest file read could hold. A UTF-8 byte order mark in
// front is text too. Empty for bytes that begin otherwise.
std::string TextFileProblem(const std::vector<std::uint8_t>& bytes, const std::string& name)
{
    constexpr std::size_t kCountBytes = 4;
    const std::size_t nMark = CTextLines::ByteOrderMarkSize(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // The test starts after any byte order mark and covers at most four bytes; a shorter file is
    // tested on what it has.
    const auto text = bytes.begin() + std::ptrdiff_t(nMark);
    const auto countEnd =
        text + std::ptrdiff_t(std::min<std::size_t>(std::size_t(bytes.end() - text), kCountBytes));
    // Empty input, or any non-text byte among those tested, leaves the bytes to the binary reader.
    if (bytes.empty() || !std::all_of(text, countEnd, IsTextByte))
        return {};
    // The text is quoted by its start: printable characters up to the first line end.
    constexpr std::ptrdiff_t kQuoted = 24;
    std::string start;
    // The quote stops at 24 characters, at the end of the bytes, or at the first tab, line end or
    // other unprintable byte.
    for (auto it = text; it != bytes.end() && it - text < kQuoted && *it >= 0x20 && *it < 0x7F;
         ++it)
        start += char(*it);
    return "The file " + Quoted(name) + " is no curve file of the program: it begins with text" +
           (start.empty() ? std::string() : " (\"" + start + "\")") +
           ", such as a measurement or a master point file holds.  A desired response curve file "
           "(\".crv\") is one the program saved with Save Desired Response File.";
}
} // namespace

// Open and save use the same extension and filter strings, loaded from resources.
CCurveFile::CCurveFile()
    : m_strOpenDefaultExt(CResourceString(IDS_CURVE_EXTENSION)),
      m_strOpenFilter(CResourceString(IDS_CURVE_FILTER)),
      m_strSaveDefaultExt(CResourceString(IDS_CURVE_EXTENSION)),
      m_strSaveFilter(CResourceString(IDS_CURVE_FILTER))
{
}

bool CCurveFile::Fail(const std::string& text)
{
    // The message is kept for GetError and false is returned, so callers can return the call
    // directly.
    m_strError = text;
    return false;
}

bool CCurveFile::AskPath(bool save, std::string& path, const std::string& initialName)
{
    const CFileDialogTexts texts = save ? CFileDialogTexts{m_strSaveDefaultExt, m_strSaveFilter}
                                        : CFileDialogTexts{m_strOpenDefaultExt, m_strOpenFilter};
    const std::string& defaultName = save ? m_strSaveFileName : m_strOpenFileName;
    // An empty initialName falls back to the stored file name for that direction.
    return AskFilePath(save, texts, path, initialName.empty() ? defaultName : initialName);
}

bool CCurveFile::OpenForWrite(std::string& path, const std::string& initialName)
{
    m_strError.clear();
    // A session already open, or a declined dialog, fails without a message, the error having just
    // been cleared.
    if (!MORVANE_CHECK(m_State == State::Closed) || !AskPath(true, path, initialName))
        return false;
    m_strPath = path;
    // A fresh writer and zeroed counters; nothing reaches the disk until Close.
    m_Writer = CBinaryWriter();
    m_nCountWritten = m_nRecordsWritten = 0;
    m_bWriteFailed = false;
    m_State = State::Writing;
    return true;
}

bool CCurveFile::OpenForRead(std::string& path)
{
    m_strError.clear();
    if (!MORVANE_CHECK(m_State == State::Closed) || !AskPath(false, path))
        return false;
    std::string error;
    std::vector<std::uint8_t> bytes;
    // The whole file is loaded, up to kMaxFileBytes; a load error becomes the message and the
    // state stays Closed.
    if (!ReadWholeFile(path, kMaxFileBytes, bytes, error))
        return Fail(error);
    return OpenBytes(std::move(bytes), path);
}

bool CCurveFile::OpenBytes(std::vector<std::uint8_t> bytes, const std::string& name)
{
    if (!MORVANE_CHECK(m_State == State::Closed))
        return false;
    m_strError.clear();
    m_Bytes = std::move(bytes);
    m_strPath = name;
    // The reader works over m_Bytes, which the object holds for the whole session; Close drops the
    // reader before clearing the bytes.
    m_Reader.emplace(m_Bytes);
    m_nRecordsRead = 0;
    m_State = State::Reading;
    return true;
}

bool CCurveFile::WriteCount(const int* pCount)
{
    if (!MORVANE_CHECK(m_State == State::Writing && pCount))
        return false;
    // The count is written once and must be at least one. A second call or a count below one marks
    // the session failed, so Close will not write the file.
    if (*pCount < 1 || m_nCountWritten != 0)
    {
        MORVANE_CHECK_FAILED();
        m_bWriteFailed = true;
        return Fail("The curve file " + Quoted(m_strPath) + " was not saved: no curves to save.");
    }
    m_Writer.WriteInt32(*pCount);
    m_nCountWritten = *pCount;
    return true;
}

bool CCurveFile::WriteCurve(const CCurve* pCurve)
{
    if (!MORVANE_CHECK(m_State == State::Writing && pCurve))
        return false;
    // A curve before the count, or one whose record CCurve refuses, fails the whole save.
    if (m_nCountWritten == 0 || !pCurve->Write(&m_Writer))
    {
        m_bWriteFailed = true;
        const std::string problem =
            pCurve->m_PointsAreValidMode.IsOn() ? pCurve->RecordProblem() : std::string();
        // The curve-specific message needs a count already written and a problem reported by
        // RecordProblem; otherwise the general message is used.
        if (m_nCountWritten != 0 && !problem.empty())
            return Fail("The curve file " + Quoted(m_strPath) + " was not saved: curve " +
                        std::to_string(m_nRecordsWritten + 1) + ": " + problem +
                        ", and a file holding it would not open again.");
        return Fail("The curve file " + Quoted(m_strPath) +
                    " was not saved: a curve has no complete points.");
    }
    ++m_nRecordsWritten;
    return true;
}

bool CCurveFile::ReadCount(int* pCount)
{
    if (!MORVANE_CHECK(m_State == State::Reading && pCount))
        return false;
    // Text is caught before the count is read, so a text file gets its own explanation rather than
    // a count of nonsense.
    if (const std::string problem = TextFileProblem(m_Bytes, m_strPath); !problem.empty())
        return Fail(problem);
    std::int32_t count = 0;
    if (!m_Reader->ReadInt32(count))
        return Fail("The curve file " + Quoted(m_strPath) + " is empty or too short.");
    if (count <= 0)
    {
        MORVANE_CHECK_FAILED();
        return Fail("The curve file " + Quoted(m_strPath) + " holds no curves.");
    }
    // Each curve takes at least kMinRecordBytes, which bounds the count by the bytes left. With
    // 1000 bytes remaining, 1000 / 104 = 9 curves fit, and a count of 10 is rejected.
    if (std::size_t(count) > m_Reader->Remaining() / kMinRecordBytes)
        return Fail("The curve file " + Quoted(m_strPath) + " is damaged: it announces " +
                    std::to_string(count) + " curves but is too short to hold them.");
    *pCount = count;
    return true;
}

bool CCurveFile::ReadCurve(CCurve* pCurve, const CRect* pArea, const CDoubleRect* pWindow)
{
    if (!MORVANE_CHECK(m_State == State::Reading && pCurve && pArea && pWindow))
        return false;
    std::string reason;
    if (!pCurve->Read(&*m_Reader, &reason))
        return Fail("The curve file " + Quoted(m_strPath) + " is damaged: curve " +
                    std::to_string(m_nRecordsRead + 1) + ": " + reason + ".");
    ++m_nRecordsRead;
    // The line width is capped and the curve is laid out in the given area and window; the
    // layout's result is returned.
    pCurve->CapLineWidth();
    return pCurve->LayoutInRect(*pArea, pWindow);
}

bool CCurveFile::IsAtEnd() const
{
    // Outside a reading session this is false, so a closed file never looks finished.
    return m_State == State::Reading && m_Reader->AtEnd();
}

bool CCurveFile::Close()
{
    const State state = m_State;
    // The state becomes Closed before any check, so every return leaves the object ready for
    // another session.
    m_State = State::Closed;
    if (state == State::Reading)
    {
        m_Reader.reset();
        m_Bytes.clear();
        return true;
    }
    if (state != State::Writing)
        return true;
    // A failed write already left its message, and that message is kept.
    if (m_bWriteFailed)
        return false;
    // Example: a count of 3 announced with 2 curves written fails here, and the file on disk is
    // not replaced.
    if (m_nCountWritten < 1 || m_nRecordsWritten != m_nCountWritten)
        return Fail("The curve file " + Quoted(m_strPath) + " was not saved: " +
                    std::to_string(m_nCountWritten) + " curves were announced and " +
                    std::to_string(m_nRecordsWritten) + " written.");
    std::string error;
    if (!ReplaceFile(m_strPath, m_Writer.Bytes(), error))
        return Fail("The curve file was not saved. " + error);
    return true;
}

bool CCurveFile::WriteCurves(const std::string& path, const std::vector<const CCurve*>& curves,
                             std::string* pError)
{
    auto fail = [pError](const std::string& text)
    {
        if (pError)
            *pError = text;
        return false;
    };
    if (curves.empty())
        return fail("The curve file " + Quoted(path) + " was not saved: no curves to save.");
    // Every curve is checked before the session starts.
    for (std::size_t i = 0; i < curves.size(); ++i)
        if (!curves[i] || curves[i]->m_PointsAreValidMode.IsOff() ||
            curves[i]->GetTotalPoints() < 1)
            return fail("The curve file " + Quoted(path) + " was not saved: curve " +
                        std::to_string(i + 1) + " has no complete points.");
    CCurveFile file;
    std::string target = path;
    const int count = int(curves.size());
    // Each step runs only while the previous ones succeeded.
    bool ok = file.OpenForWrite(target) && file.WriteCount(&count);
    for (const CCurve* pCurve : curves)
        ok = ok && file.WriteCurve(pCurve);
    // Close comes first in the expression, so the session always ends, even after a failed write.
    ok = file.Close() && ok;
    // The message reported is the one the file object kept from the first failure.
    return ok ? true : fail(file.GetError());
}

bool CCurveFile::ReadCurves(const std::string& path, int nExpected, const CRect& area,
                            const CDoubleRect& window, std::vector<std::unique_ptr<CCurve>>& curves,
                            std::string* pError)
{
    std::string error;
    std::vector<std::uint8_t> bytes;
    // A load error is reported without opening a session; otherwise this reads as
    // ReadCurvesFromBytes does.
    if (!ReadWholeFile(path, kMaxFileBytes, bytes, error))
    {
        if (pError)
            *pError = error;
        return false;
    }
    return ReadCurvesFromBytes(std::move(bytes), path, nExpected, area, window, curves, pError);
}

bool CCurveFile::ReadCurvesFromBytes(std::vector<std::uint8_t> bytes, const std::string& name,
                                     int nExpected, const CRect& area, const CDoubleRect& window,
                                     std::vector<std::unique_ptr<CCurve>>& curves,
                                     std::string* pError)
{
    CCurveFile file;
    // Every failure closes the local file before returning.
    auto fail = [&](const std::string& text)
    {
        if (pError)
            *pError = text;
        file.Close();
        return false;
    };
    int count = 0;
    if (!file.OpenBytes(std::move(bytes), name) || !file.ReadCount(&count))
        return fail(file.GetError());
    // An nExpected of zero or less accepts any count.
    if (nExpected > 0 && count != nExpected)
        return fail("The curve file " + Quoted(name) + " holds " + std::to_string(count) +
                    " curves where " + std::to_string(nExpected) + " are expected.");
    // Curves go to a local vector, so the caller's vector changes only when the whole file read
    // well.
    std::vector<std::unique_ptr<CCurve>> read;
    for (int i = 0; i < count; ++i)
    {
        read.push_back(std::make_unique<CCurve>());
        if (!file.ReadCurve(read.back().get(), &area, &window))
            return fail(file.GetError());
    }
    // Bytes left after the last announced curve mean the file is damaged.
    if (!file.IsAtEnd())
        return fail("The curve file " + Quoted(name) + " is damaged: it holds more than its " +
                    std::to_string(count) + " curves.");
    file.Close();
    curves = std::move(read);
    return true;
}
