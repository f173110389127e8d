/*
 * Tests the reading and writing of the binary curve file and the curve copy and resample helpers.
 * Byte helpers in the anonymous namespace build files by hand, lowest byte first, so the reader's
 * checks do not depend on the writer, and the writer's output is compared against the same
 * encoding. The fixture gives each test a fresh temporary folder and installs scripted file
 * dialogs and an in-memory working directory into Services for the test's lifetime. Parameterised
 * suites drive malformed files, out-of-range values and backward frequencies through both
 * ReadCurves and WriteCurves, checking the message and that the caller's curves or the older file
 * stay as they were.
 */
#include "AssertionCapture.h"

#include "framework/core/Services.h"
#include "graph/Curve.h"
#include "graph/CurveEdit.h"
#include "graph/CurveFile.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <ostream>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{
using Bytes = std::vector<std::uint8_t>;

// Little-endian encoders written out by hand, independent of the code under test.
void PutInt(Bytes& b, std::int32_t v)
{
    // Copying the bits rather than casting keeps the two's complement pattern of negative counts,
    // so -1 goes out as four 0xFF bytes; the shift then emits the lowest byte first.
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    for (int i = 0; i < 4; ++i)
        b.push_back(std::uint8_t(u >> (8 * i)));
}

void PutDouble(Bytes& b, double v)
{
    // Doubles use the same scheme on their 64-bit pattern, so NaN and the infinities reach the
    // file bit for bit.
    std::uint64_t u;
    std::memcpy(&u, &v, 8);
    for (int i = 0; i < 8; ++i)
        b.push_back(std::uint8_t(u >> (8 * i)));
}

// The defaults describe a valid two-point record with no master points, so each test changes only
// the fields it exercises.
struct RecordSpec
{
    std::int32_t n = 2;
    std::int32_t width = 2;
    std::vector<CDoublePoint> masters;
    std::int32_t masterMode = 0;
    std::int32_t colour = 0x0000FF;
    // Point i where given, (i, 10 i) otherwise; the window ymax, xmin, ymin, xmax.
    std::vector<CDoublePoint> points;
    std::array<double, 4> window{20.0, 0.0, -20.0, 10.0};
};

// One curve record: point i at (i, 10 i) unless given, canvas points (7, 7).
Bytes Record(const RecordSpec& s)
{
    // In order, a record holds two create values, the master mode, the point count, four window
    // doubles, the data points, the canvas points, eight ints ending in the master count, and then
    // the master points. That is 80 + 24 n + 16 m bytes for n points and m master points: for n =
    // 100 and m = 0 it is 2480, the size the write test checks.
    Bytes b;
    PutInt(b, 1);            // create value 1
    PutInt(b, 0);            // create value 2
    PutInt(b, s.masterMode); // master-point mode
    PutInt(b, s.n);
    for (double v : s.window) // ymax, xmin, ymin, xmax
        PutDouble(b, v);
    // A zero or negative n writes no points here or below, which leaves an 80-byte record whose
    // point count alone is wrong.
    for (int i = 0; i < s.n; ++i)
    {
        const CDoublePoint p = std::size_t(i) < s.points.size() ? s.points[std::size_t(i)]
                                                                : CDoublePoint{double(i), 10.0 * i};
        PutDouble(b, p.x);
        PutDouble(b, p.y);
    }
    for (int i = 0; i < s.n; ++i)
    {
        // The canvas points are all equal, so the first test can tell that the reader discards
        // them and lays the curve out afresh.
        PutInt(b, 7);
        PutInt(b, 7);
    }
    // The reader returns the first two of these as kind and tag (3 and 4 in the first test). The
    // last one is the master count, which the bad-file cases overwrite by cutting off the final
    // four bytes.
    for (std::int32_t v : {3, 4, s.width, 0, s.colour, 1, 1, std::int32_t(s.masters.size())})
        PutInt(b, v);
    for (const CDoublePoint& p : s.masters)
    {
        PutDouble(b, p.x);
        PutDouble(b, p.y);
    }
    return b;
}

// INT_MIN means no count was given, so the written count follows the number of records. Any other
// value, including 0 or a negative one, is written as it stands, to make a file whose count does
// not match its contents.
Bytes FileOf(const std::vector<Bytes>& records, int count = INT_MIN)
{
    Bytes b;
    PutInt(b, count == INT_MIN ? int(records.size()) : count);
    for (const Bytes& r : records)
        b.insert(b.end(), r.begin(), r.end());
    return b;
}

const CRect kArea{220, 2780, 4000, 220};
// This equals RecordSpec's default window, which the first test reads back as the curve's data
// window.
const CDoubleRect kWindow{20.0, 0.0, -20.0, 10.0};

class CurveFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test name keep folders apart when test binaries run in parallel,
        // and remove_all first clears anything a crashed earlier run left behind.
        dir = fs::temp_directory_path() /
              ("morvane_crv_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The file code reaches dialogs and the working directory through Services, so these
        // test-owned doubles must be installed before any CCurveFile is used.
        Services::SetFileDialogs(&dialogs);
        Services::SetWorkingDirectory(&workingDirectory);
    }
    void TearDown() override
    {
        // The services are cleared before the fixture's members are destroyed, so Services holds
        // no pointer to dead objects during the next test.
        Services::SetFileDialogs(nullptr);
        Services::SetWorkingDirectory(nullptr);
        fs::remove_all(dir);
    }

    std::string Path(const char* name) const { return (dir / name).string(); }

    void WriteBytes(const std::string& path, const Bytes& bytes) const
    {
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before the code under test opens the file.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    Bytes ReadBytes(const std::string& path) const
    {
        // A missing file reads as an empty vector, so a comparison against expected bytes simply
        // fails.
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    static void MakeCurve(CCurve& curve, int n, int width, double yOffset)
    {
        // Frequencies of 0.05 i rise from 0, so the curve passes the order check. Levels of i +
        // yOffset stay well inside plus or minus 1000 for the sizes used here.
        curve.Create(n, width, PS_SOLID, RGB(0, 128, 255), 2, 9, 1, 0, true, true, "Curve");
        for (int i = 0; i < n; ++i)
            curve.m_pDblPt[i] = {i * 0.05, i + yOffset};
        // Layout fills in the canvas points. A curve that skips this step is refused on save, as
        // AFailedSaveLeavesTheExistingFileUntouched shows.
        curve.LayoutInRect(kArea, &kWindow);
    }

    fs::path dir;
    CScriptedFileDialogs dialogs;
    CMemoryWorkingDirectory workingDirectory{"/start/here"};
    AssertionCapture checks;
};
} // namespace

TEST_F(CurveFileTest, AFileBuiltByteByByteReadsBack)
{
    RecordSpec a;
    a.n = 3;
    a.width = 5;
    a.masters = {{1, 2}, {3, 4}};
    RecordSpec b;
    b.n = 2;
    b.width = 1;
    WriteBytes(Path("built.crv"), FileOf({Record(a), Record(b)}));

    std::vector<std::unique_ptr<CCurve>> curves;
    std::string error;
    // Asking for 2 curves also makes the reader compare that number with the file's own count.
    ASSERT_TRUE(CCurveFile::ReadCurves(Path("built.crv"), 2, kArea, kWindow, curves, &error))
        << error;
    ASSERT_EQ(2u, curves.size());
    const CCurve& c = *curves[0];
    EXPECT_EQ(3, c.GetTotalPoints());
    EXPECT_EQ((CDoublePoint{2, 20}), c.m_pDblPt[2]);
    EXPECT_EQ(3, c.GetKind());
    EXPECT_EQ(4, c.GetTag());
    EXPECT_EQ(2, c.GetLineWidth()); // 5 is capped
    EXPECT_EQ(1, curves[1]->GetLineWidth());
    EXPECT_EQ(COLORREF(0xFF), c.GetColor());
    EXPECT_EQ((CDoubleRect{20, 0, -20, 10}), c.GetDataWindow());
    ASSERT_EQ(2, c.GetMasterPointCount());
    EXPECT_EQ((CDoublePoint{1, 2}), c.GetMasterPoint(0));
    EXPECT_EQ((CDoublePoint{3, 4}), c.GetMasterPoint(1));
    EXPECT_EQ(1, c.m_MasterPointMode.IsOn()); // master points turn the mode on
    // The canvas points of the file (7, 7) are replaced by the reader's layout.
    EXPECT_EQ(c.DataToLogical(c.m_pDblPt[1]), c.GetLogicalPoints()[1]);
    EXPECT_NE((CPoint{7, 7}), c.GetLogicalPoints()[1]);
}

TEST_F(CurveFileTest, ThreeCurvesWriteTheExactBytes)
{
    CCurve curves[3];
    for (int i = 0; i < 3; ++i)
        MakeCurve(curves[i], 100, 2, i);
    std::string error;
    ASSERT_TRUE(
        CCurveFile::WriteCurves(Path("three.crv"), {&curves[0], &curves[1], &curves[2]}, &error))
        << error;
    const Bytes bytes = ReadBytes(Path("three.crv"));
    // The file is a 4-byte count plus three 2480-byte records of 100 points and no master points.
    ASSERT_EQ(4u + 3u * 2480u, bytes.size());

    Bytes expected;
    PutInt(expected, 3);
    for (const CCurve& c : curves)
    {
        // Create values 1 and 0, master mode 0 and 100 points: the writer emits the same header
        // that the hand-built records use.
        for (std::int32_t v : {1, 0, 0, 100})
            PutInt(expected, v);
        for (double v : {20.0, 0.0, -20.0, 10.0})
            PutDouble(expected, v);
        for (int i = 0; i < 100; ++i)
        {
            PutDouble(expected, c.m_pDblPt[i].x);
            PutDouble(expected, c.m_pDblPt[i].y);
        }
        for (int i = 0; i < 100; ++i)
        {
            PutInt(expected, c.GetLogicalPoints()[i].x);
            PutInt(expected, c.GetLogicalPoints()[i].y);
        }
        // The 2 and 9 that MakeCurve passes to Create, then the width, the colour and a master
        // count of 0 close each record.
        for (std::int32_t v : {2, 9, 2, 0, std::int32_t(RGB(0, 128, 255)), 1, 1, 0})
            PutInt(expected, v);
    }
    EXPECT_EQ(expected, bytes);
}

TEST_F(CurveFileTest, MasterPointsAddSixteenBytesEachAndKeepTheirOrder)
{
    CCurve plain, withMasters;
    MakeCurve(plain, 10, 2, 0);
    MakeCurve(withMasters, 10, 2, 0);
    withMasters.AddMasterPoint({5, 6});
    withMasters.AddMasterPoint({1, 2});
    ASSERT_TRUE(CCurveFile::WriteCurves(Path("a.crv"), {&plain}, nullptr));
    ASSERT_TRUE(CCurveFile::WriteCurves(Path("b.crv"), {&withMasters}, nullptr));
    // Two master points at 16 bytes each make the second file exactly 32 bytes longer.
    EXPECT_EQ(fs::file_size(Path("a.crv")) + 32, fs::file_size(Path("b.crv")));

    std::vector<std::unique_ptr<CCurve>> back;
    ASSERT_TRUE(CCurveFile::ReadCurves(Path("b.crv"), 1, kArea, kWindow, back, nullptr));
    ASSERT_EQ(2, back[0]->GetMasterPointCount());
    // (5, 6) was added before (1, 2) and still comes first, so the file keeps the order of
    // insertion rather than sorting by frequency.
    EXPECT_EQ((CDoublePoint{5, 6}), back[0]->GetMasterPoint(0));
    EXPECT_EQ((CDoublePoint{1, 2}), back[0]->GetMasterPoint(1));
}

TEST_F(CurveFileTest, EveryTruncationIsReportedAndLeavesTheCurvesAlone)
{
    RecordSpec a;
    a.masters = {{1, 1}};
    // The file is 276 bytes: a 4-byte count, a 144-byte record with one master point and a
    // 128-byte default record.
    const Bytes whole = FileOf({Record(a), Record(RecordSpec{})});
    std::vector<std::unique_ptr<CCurve>> curves;
    curves.push_back(std::make_unique<CCurve>());
    CCurve* const original = curves[0].get();
    // Every prefix is tried, from empty to one byte short, so the cut falls in turn inside the
    // count, a header, the points, the canvas points and the master points.
    for (std::size_t length = 0; length < whole.size(); ++length)
    {
        WriteBytes(Path("cut.crv"), Bytes(whole.begin(), whole.begin() + long(length)));
        std::string error;
        EXPECT_FALSE(CCurveFile::ReadCurves(Path("cut.crv"), 0, kArea, kWindow, curves, &error))
            << "length " << length;
        EXPECT_FALSE(error.empty());
        ASSERT_EQ(1u, curves.size());
        // The same object still sits in the vector, so a failed read leaves the caller's curves in
        // place rather than replacing them in part.
        EXPECT_EQ(original, curves[0].get());
    }
}

// errorPart is a piece the message must contain, not the whole message.
struct BadFile
{
    const char* name;
    Bytes bytes;
    const char* errorPart;
};

// The int parameter indexes BadFiles(), which builds the list anew on each call.
class CurveFileBad : public CurveFileTest, public ::testing::WithParamInterface<int>
{
};

namespace
{
std::vector<BadFile> BadFiles()
{
    RecordSpec noPoints;
    noPoints.n = 0;
    RecordSpec negative;
    negative.n = -5;
    Bytes negativeMasters = Record(RecordSpec{});
    // Dropping the last four bytes removes the master count of a record with no master points, so
    // -1 takes its place.
    negativeMasters.resize(negativeMasters.size() - 4);
    PutInt(negativeMasters, -1);
    Bytes hugeMasters = Record(RecordSpec{});
    hugeMasters.resize(hugeMasters.size() - 4);
    // This is the largest int32 master count, far more master points than the bytes left in the
    // file could hold.
    PutInt(hugeMasters, 0x7FFFFFFF);
    Bytes trailing = FileOf({Record(RecordSpec{})});
    // A single stray byte follows a complete file.
    trailing.push_back(0);
    const auto text = [](const std::string& t) { return Bytes(t.begin(), t.end()); };
    // A count whose last byte is no text, far beyond the file: a damaged curve file.
    Bytes hugeCount = FileOf({Record(RecordSpec{})}, 0x01414141);
    // A record without points is reported as such when it is the second curve, while a file whose
    // only record lacks points must be reported as too short. The count 0x01414141 is 21053761,
    // the number its message names.
    return {
        // Text is no curve file of the program: a count of four text bytes is above 150
        // million curves.
        {"a measurement", text("Freq(Hz) SPL(dB) Phase\r\n20.0 62.1 10\r\n"),
         "is no curve file of the program: it begins with text (\"Freq(Hz) SPL(dB) Phase\"), "
         "such as a measurement or a master point file holds.  A desired response curve file "
         "(\".crv\") is one the program saved with Save Desired Response File."},
        {"a master point file with a byte order mark",
         text("\xEF\xBB\xBF"
              "Desired Response\n1 2\n"),
         "is no curve file of the program: it begins with text (\"Desired Response\")"},
        {"a long first line", text(std::string(100, 'x')),
         "begins with text (\"xxxxxxxxxxxxxxxxxxxxxxxx\")"},
        {"tabs and line ends", text("\t\r\n\t1"),
         "is no curve file of the program: it begins with text,"},
        {"three letters", text("abc"), "is no curve file of the program"},
        {"count beyond any file", hugeCount, "is damaged: it announces 21053761 curves"},
        {"zero count", FileOf({Record(RecordSpec{})}, 0), "holds no curves"},
        {"negative count", FileOf({Record(RecordSpec{})}, -3), "holds no curves"},
        {"count beyond the file", FileOf({Record(RecordSpec{})}, 1000000), "too short"},
        {"record without points", FileOf({Record(RecordSpec{}), Record(noPoints)}),
         "curve 2: a curve record has no points"},
        {"negative point count", FileOf({Record(RecordSpec{}), Record(negative)}), "no points"},
        {"single record without points", FileOf({Record(noPoints)}), "too short"},
        {"negative master count", FileOf({negativeMasters}), "negative"},
        {"master count beyond the file", FileOf({hugeMasters}), "ends inside"},
        {"bytes after the last record", trailing, "more than"},
        {"fewer records than the count", FileOf({Record(RecordSpec{}), Record(RecordSpec{})}, 3),
         "too short"},
    };
}
} // namespace

TEST_P(CurveFileBad, IsRefusedWithAClearMessage)
{
    // Each test builds the list again and writes the bytes of its own case.
    const BadFile bad = BadFiles()[std::size_t(GetParam())];
    WriteBytes(Path("bad.crv"), bad.bytes);
    std::vector<std::unique_ptr<CCurve>> curves;
    std::string error;
    EXPECT_FALSE(CCurveFile::ReadCurves(Path("bad.crv"), 0, kArea, kWindow, curves, &error))
        << bad.name;
    EXPECT_NE(std::string::npos, error.find(bad.errorPart)) << bad.name << ": " << error;
    // Every message must name the file it refers to.
    EXPECT_NE(std::string::npos, error.find("bad.crv")) << error;
    // A refused read adds nothing to the empty output vector.
    EXPECT_TRUE(curves.empty());
    // Cases whose message speaks of no points must also have raised an assertion on the point
    // count, which the fixture's AssertionCapture records.
    if (std::string(bad.errorPart).find("no points") != std::string::npos)
    {
        EXPECT_TRUE(checks.reported("m_lTotalPoints > 0"));
    }
}

// The range takes its size from a separate call to BadFiles, so adding an entry to the list is
// enough to run it.
INSTANTIATE_TEST_SUITE_P(Files, CurveFileBad, ::testing::Range(0, int(BadFiles().size())));

namespace
{
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A value a curve file cannot hold, and where in the second record it is put: a point's x
// (the log10 of its Hz) or y (dB), a master point's, or the window's xmin.
struct BadValue
{
    const char* name;
    double value;
    enum EWhere
    {
        PointX,
        PointY,
        MasterX,
        MasterY,
        Window,
    } where;
};

// Frequencies are stored as the log10 of their Hz, so these bounds mean x from -3 to 7 and y from
// -1000 to 1000. The edge test reads exactly these limits.
const char* const kBounds =
    " is not a frequency from 0.001 Hz to 10 MHz with a level from -1000 dB to 1000 dB";

// Point numbers in messages count from 1, and the faulty record is the file's second one. So
// points[1] becomes point 2 and masters[0] becomes master point 1, while the window case breaks
// out to a message that speaks only of finiteness.
std::string Reason(const BadValue& v)
{
    switch (v.where)
    {
    case BadValue::PointX:
    case BadValue::PointY:
        return std::string("curve 2: point 2") + kBounds + ".";
    case BadValue::MasterX:
    case BadValue::MasterY:
        return std::string("curve 2: master point 1") + kBounds + ".";
    case BadValue::Window:
        break;
    }
    return "curve 2: its data window holds a value that is no finite number.";
}

RecordSpec WithBadValue(const BadValue& v)
{
    RecordSpec s;
    s.n = 3;
    // The frequencies rise and the levels are in range, so only the injected value can make the
    // record bad.
    s.points = {{0.0, 0.0}, {1.0, 10.0}, {2.0, 20.0}};
    s.masters = {{1.0, 10.0}};
    switch (v.where)
    {
    case BadValue::PointX:
        s.points[1].x = v.value;
        break;
    case BadValue::PointY:
        s.points[1].y = v.value;
        break;
    case BadValue::MasterX:
        s.masters[0].x = v.value;
        break;
    case BadValue::MasterY:
        s.masters[0].y = v.value;
        break;
    case BadValue::Window:
        // window[1] is xmin, in the record's order of ymax, xmin, ymin, xmax.
        s.window[1] = v.value;
        break;
    }
    return s;
}
} // namespace

class CurveFileBadValue : public CurveFileTest, public ::testing::WithParamInterface<BadValue>
{
};

// Every value of a record that is no finite number or lies beyond what a response holds
// refuses the whole file, naming the curve and the point; the curves asked for stay.
TEST_P(CurveFileBadValue, RefusesTheFileAndNamesThePoint)
{
    const BadValue& v = GetParam();
    // The first record is a valid default one, so the message must name curve 2.
    WriteBytes(Path("bad.crv"), FileOf({Record(RecordSpec{}), Record(WithBadValue(v))}));
    std::vector<std::unique_ptr<CCurve>> curves;
    curves.push_back(std::make_unique<CCurve>());
    CCurve* const original = curves[0].get();
    std::string error;
    EXPECT_FALSE(CCurveFile::ReadCurves(Path("bad.crv"), 0, kArea, kWindow, curves, &error));
    // The whole message is compared, including its prefix and its full stop.
    EXPECT_EQ("The curve file \"" + Path("bad.crv") + "\" is damaged: " + Reason(v), error);
    ASSERT_EQ(1u, curves.size());
    EXPECT_EQ(original, curves[0].get());
}

// The lambda names each case after its name field. The values 308 and -3.5 lie outside the x range
// of -3 to 7, and -1000.001 lies just below the lowest level.
INSTANTIATE_TEST_SUITE_P(
    Values, CurveFileBadValue,
    ::testing::Values(BadValue{"NanFrequency", kNan, BadValue::PointX},
                      BadValue{"InfFrequency", kInf, BadValue::PointX},
                      BadValue{"MinusInfFrequency", -kInf, BadValue::PointX},
                      // 1e308 Hz: its log10 is 308 decades.
                      BadValue{"HugeFrequency", 308.0, BadValue::PointX},
                      BadValue{"BelowAThousandthHz", -3.5, BadValue::PointX},
                      BadValue{"NanLevel", kNan, BadValue::PointY},
                      BadValue{"InfLevel", kInf, BadValue::PointY},
                      BadValue{"MinusInfLevel", -kInf, BadValue::PointY},
                      BadValue{"HugeLevel", 1e300, BadValue::PointY},
                      BadValue{"LevelJustBelowMinus1000", -1000.001, BadValue::PointY},
                      BadValue{"NanMasterFrequency", kNan, BadValue::MasterX},
                      BadValue{"HugeMasterFrequency", 308.0, BadValue::MasterX},
                      BadValue{"InfMasterLevel", kInf, BadValue::MasterY},
                      BadValue{"HugeMasterLevel", 1e300, BadValue::MasterY},
                      BadValue{"NanWindow", kNan, BadValue::Window},
                      BadValue{"InfWindow", kInf, BadValue::Window},
                      BadValue{"MinusInfWindow", -kInf, BadValue::Window}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurveFileTest, TheEdgesOfWhatAResponseHoldsAreRead)
{
    // Points and master points at both limits, -3 and 7 in x and plus or minus 1000 in y, are
    // accepted. The window only needs finite numbers, so plus or minus 1e300 passes there too.
    RecordSpec edges;
    edges.n = 2;
    edges.points = {{-3.0, -1000.0}, {7.0, 1000.0}};
    edges.masters = {{-3.0, 1000.0}, {7.0, -1000.0}};
    edges.window = {1e300, -1e300, -1e300, 1e300};
    WriteBytes(Path("edges.crv"), FileOf({Record(edges)}));
    std::vector<std::unique_ptr<CCurve>> curves;
    std::string error;
    ASSERT_TRUE(CCurveFile::ReadCurves(Path("edges.crv"), 1, kArea, kWindow, curves, &error))
        << error;
    // The upper corner comes back exactly, with no clamping.
    EXPECT_EQ((CDoublePoint{7.0, 1000.0}), curves[0]->m_pDblPt[1]);
}

// A curve holding what no file may hold is not written, and the older file stays byte for
// byte; the message names the curve and the point.
TEST_F(CurveFileTest, ACurveOfValuesNoFileHoldsIsNotWritten)
{
    const std::string path = Path("kept.crv");
    const Bytes older = FileOf({Record(RecordSpec{}), Record(RecordSpec{})});
    WriteBytes(path, older);
    // 1e300 is finite but lies far above 1000 dB, so it is refused like the values that are not
    // finite.
    for (const double bad : {kNan, kInf, -kInf, 1e300})
    {
        CCurve good, curve;
        MakeCurve(good, 4, 2, 0);
        MakeCurve(curve, 4, 2, 0);
        curve.m_pDblPt[2].y = bad;
        std::string error;
        // m_pDblPt[2] of the second curve is reported as curve 2: point 3, with both counted from
        // 1.
        EXPECT_FALSE(CCurveFile::WriteCurves(path, {&good, &curve}, &error));
        EXPECT_EQ("The curve file \"" + path + "\" was not saved: curve 2: point 3" + kBounds +
                      ", and a file holding it would not open again.",
                  error);
        // The refused save leaves the older file exactly as it was, byte for byte.
        EXPECT_EQ(older, ReadBytes(path)) << bad;

        CCurve master;
        MakeCurve(master, 4, 2, 0);
        // A bad master frequency is refused too, and here the lone curve is curve 1.
        master.AddMasterPoint({bad, 1.0});
        EXPECT_FALSE(CCurveFile::WriteCurves(path, {&master}, &error));
        EXPECT_NE(std::string::npos, error.find("curve 1: master point 1")) << error;
        EXPECT_EQ(older, ReadBytes(path)) << bad;
    }
}

namespace
{
// Frequencies (the log10 of the Hz) of a curve's points, and the point that goes backwards
// (0 for none).
struct OrderCase
{
    const char* name;
    std::vector<double> x;
    int nBackward;
};

// Prints only the case name in gtest output. It lives in OrderCase's namespace, so gtest finds it
// through argument-dependent lookup.
void PrintTo(const OrderCase& c, std::ostream* os)
{
    *os << c.name;
}

class CurveFileOrder : public CurveFileTest, public ::testing::WithParamInterface<OrderCase>
{
};
} // namespace

// Frequencies that rise or stay (a step drawn upright) are read and written; one that goes
// back refuses the file where it comes in, naming the point, and is never written.
TEST_P(CurveFileOrder, FrequenciesNeverGoBackwards)
{
    const OrderCase& c = GetParam();
    RecordSpec spec;
    spec.n = std::int32_t(c.x.size());
    for (std::size_t i = 0; i < c.x.size(); ++i)
        spec.points.push_back({c.x[i], 80.0 + double(i)});
    // The case's curve comes second, after a valid default record, hence curve 2 in the expected
    // message.
    WriteBytes(Path("order.crv"), FileOf({Record(RecordSpec{}), Record(spec)}));
    std::vector<std::unique_ptr<CCurve>> curves;
    std::string error;
    const bool bRead = CCurveFile::ReadCurves(Path("order.crv"), 2, kArea, kWindow, curves, &error);
    // Point n is compared with point n - 1, both counted from 1. In Falling, x = 1 after x = 2
    // makes point 2 the one named.
    const std::string problem =
        "point " + std::to_string(c.nBackward) + " lies at a lower frequency than point " +
        std::to_string(c.nBackward - 1) + ": the frequencies of a curve must not go backwards";
    if (c.nBackward == 0)
        EXPECT_TRUE(bRead) << error;
    else
    {
        EXPECT_FALSE(bRead);
        EXPECT_EQ("The curve file \"" + Path("order.crv") + "\" is damaged: curve 2: " + problem +
                      ".",
                  error);
    }

    const std::string path = Path("kept.crv");
    const Bytes older = FileOf({Record(RecordSpec{})});
    WriteBytes(path, older);
    CCurve curve;
    // The same frequencies are then written from a laid-out curve that is the only one in the
    // list, hence curve 1.
    MakeCurve(curve, int(c.x.size()), 2, 80.0);
    for (std::size_t i = 0; i < c.x.size(); ++i)
        curve.m_pDblPt[i].x = c.x[i];
    error.clear();
    // Writing succeeds exactly when reading does, so the writer never produces a file the reader
    // would refuse.
    EXPECT_EQ(c.nBackward == 0, CCurveFile::WriteCurves(path, {&curve}, &error)) << error;
    if (c.nBackward != 0)
    {
        EXPECT_EQ("The curve file \"" + path + "\" was not saved: curve 1: " + problem +
                      ", and a file holding it would not open again.",
                  error);
        EXPECT_EQ(older, ReadBytes(path));
    }
}

// Equal neighbours are allowed anywhere. BackwardByOneUlp drops by the smallest step below 1.0, so
// no tolerance hides a decrease. In BackwardThenEqual the drop to -0.5 is point 2, and the equal
// value after it is fine.
INSTANTIATE_TEST_SUITE_P(
    Points, CurveFileOrder,
    ::testing::Values(OrderCase{"Rising", {0.0, 1.0, 2.0}, 0}, OrderCase{"OnePoint", {1.0}, 0},
                      OrderCase{"Step", {0.0, 1.0, 1.0, 2.0}, 0},
                      OrderCase{"StepAtTheStart", {1.0, 1.0, 2.0}, 0},
                      OrderCase{"StepAtTheEnd", {0.0, 2.0, 2.0}, 0},
                      OrderCase{"AllAtOneFrequency", {1.0, 1.0, 1.0}, 0},
                      OrderCase{"BackwardThenEqual", {-0.4998, -0.5, -0.5, 1.94}, 2},
                      OrderCase{"BackwardAtTheEnd", {0.0, 1.0, 2.0, 1.5}, 4},
                      OrderCase{"BackwardByOneUlp", {1.0, std::nextafter(1.0, 0.0)}, 2},
                      OrderCase{"Falling", {2.0, 1.0, 0.0}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurveFileTest, ReadingAnUnexpectedNumberOfCurvesIsRefused)
{
    // The file holds two records but three are asked for, and the refusal names the expected
    // count.
    WriteBytes(Path("two.crv"), FileOf({Record(RecordSpec{}), Record(RecordSpec{})}));
    std::vector<std::unique_ptr<CCurve>> curves;
    std::string error;
    EXPECT_FALSE(CCurveFile::ReadCurves(Path("two.crv"), 3, kArea, kWindow, curves, &error));
    EXPECT_NE(std::string::npos, error.find("3 are expected")) << error;
}

TEST_F(CurveFileTest, ABadRecordLeavesTheCurveUnchanged)
{
    RecordSpec bad;
    bad.n = 3;
    Bytes bytes = FileOf({Record(bad)});
    // Cutting one byte ends the file inside the record's final master count.
    bytes.resize(bytes.size() - 1);
    WriteBytes(Path("short.crv"), bytes);
    CCurve curve;
    MakeCurve(curve, 4, 2, 0);
    curve.AddMasterPoint({1, 1});
    std::string path = Path("short.crv");
    CCurveFile file;
    int count = 0;
    ASSERT_TRUE(file.OpenForRead(path));
    // Reading the count still succeeds, because only the record itself is short.
    ASSERT_TRUE(file.ReadCount(&count));
    EXPECT_FALSE(file.ReadCurve(&curve, &kArea, &kWindow));
    EXPECT_NE(std::string::npos, file.GetError().find("curve 1")) << file.GetError();
    // The failed read leaves the curve's four points, its master point and its valid flag as they
    // were.
    EXPECT_EQ(4, curve.GetTotalPoints());
    EXPECT_EQ(1, curve.GetMasterPointCount());
    EXPECT_EQ(1, curve.m_PointsAreValidMode.IsOn());
    file.Close();
}

TEST_F(CurveFileTest, AFailedSaveLeavesTheExistingFileUntouched)
{
    const Bytes old = {1, 2, 3};
    WriteBytes(Path("keep.crv"), old);
    CCurve good, invalid;
    MakeCurve(good, 5, 2, 0);
    // This curve is created but never laid out, so the writer refuses it and with it the whole
    // save.
    invalid.Create(5, 2, PS_SOLID, 0, 0, 0, 1, 0, true, true, "never laid out");
    std::string error;
    EXPECT_FALSE(CCurveFile::WriteCurves(Path("keep.crv"), {&good, &invalid}, &error));
    EXPECT_NE(std::string::npos, error.find("curve 2")) << error;
    EXPECT_EQ(old, ReadBytes(Path("keep.crv")));

    // Through the single steps: a count that does not match the records.
    std::string path = Path("keep.crv");
    // The single calls are tried next: a count of 3 with only one record written is caught at
    // Close, which must still leave the old file in place.
    CCurveFile file;
    const int three = 3;
    ASSERT_TRUE(file.OpenForWrite(path));
    ASSERT_TRUE(file.WriteCount(&three));
    ASSERT_TRUE(file.WriteCurve(&good));
    EXPECT_FALSE(file.Close());
    EXPECT_NE(std::string::npos, file.GetError().find("3 curves were announced and 1 written"));
    EXPECT_EQ(old, ReadBytes(Path("keep.crv")));

    // An invalid curve in between, and an abandoned save.
    {
        CCurveFile abandoned;
        const int one = 1;
        ASSERT_TRUE(abandoned.OpenForWrite(path));
        abandoned.WriteCount(&one);
        // Writing an invalid curve both fails and raises an assertion whose text is FALSE.
        EXPECT_FALSE(abandoned.WriteCurve(&invalid));
        EXPECT_TRUE(checks.reported("FALSE"));
        EXPECT_FALSE(abandoned.Close());
    }
    EXPECT_EQ(old, ReadBytes(Path("keep.crv")));
    // Only keep.crv remains, so neither the refused save nor the abandoned one left a temporary
    // file in the folder.
    EXPECT_EQ(1, std::distance(fs::directory_iterator(dir), fs::directory_iterator()))
        << "no temporary file is left behind";
}

TEST_F(CurveFileTest, ASaveIntoAMissingFolderIsReported)
{
    CCurve good;
    MakeCurve(good, 5, 2, 0);
    std::string error;
    EXPECT_FALSE(CCurveFile::WriteCurves(Path("no/such/folder.crv"), {&good}, &error));
    EXPECT_NE(std::string::npos, error.find("not saved")) << error;
}

TEST_F(CurveFileTest, ZeroCountIsNotWritten)
{
    std::string path = Path("zero.crv");
    CCurveFile file;
    const int zero = 0;
    ASSERT_TRUE(file.OpenForWrite(path));
    // A count of zero is refused at once and raises an assertion.
    EXPECT_FALSE(file.WriteCount(&zero));
    EXPECT_TRUE(checks.reported("FALSE"));
    EXPECT_FALSE(file.Close());
    // A save refused this way never creates the target file.
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(CurveFileTest, AnEmptyPathAsksTheDialogAndMovesTheWorkingDirectory)
{
    std::string path;
    {
        CCurveFile file;
        // An empty answer stands for the user cancelling the dialog.
        dialogs.answers = {""}; // cancel
        EXPECT_FALSE(file.OpenForWrite(path));
        // Cancelling leaves the caller's path empty and, as checked below, the working directory
        // where it was.
        EXPECT_TRUE(path.empty());
    }
    ASSERT_EQ(1u, dialogs.requests.size());
    const CFileDialogRequest& request = dialogs.requests[0];
    EXPECT_TRUE(request.save);
    EXPECT_EQ(".crv", request.defaultExtension);
    EXPECT_EQ("Curve Files (*.crv) |*.crv||", request.filter);
    EXPECT_EQ("/start/here", request.initialDirectory);
    EXPECT_EQ("/start/here", workingDirectory.Get());

    CCurve good;
    MakeCurve(good, 5, 2, 0);
    // The first request used up the empty answer, so this answer goes to the next request.
    dialogs.answers.push_back(Path("chosen.crv"));
    CCurveFile file;
    const int one = 1;
    ASSERT_TRUE(file.OpenForWrite(path));
    EXPECT_EQ(Path("chosen.crv"), path);
    // Choosing a file moves the working directory to that file's folder.
    EXPECT_EQ(dir.string(), workingDirectory.Get());
    ASSERT_TRUE(file.WriteCount(&one) && file.WriteCurve(&good) && file.Close());

    // With an empty path the reader asks through an open dialog rather than a save dialog.
    dialogs.answers.push_back(Path("chosen.crv"));
    std::string readPath;
    CCurveFile reader;
    ASSERT_TRUE(reader.OpenForRead(readPath));
    EXPECT_FALSE(dialogs.requests.back().save);
    int count = 0;
    EXPECT_TRUE(reader.ReadCount(&count));
    EXPECT_EQ(1, count);
}

TEST_F(CurveFileTest, AMissingFileIsReported)
{
    std::string path = Path("absent.crv");
    CCurveFile file;
    EXPECT_FALSE(file.OpenForRead(path));
    EXPECT_NE(std::string::npos, file.GetError().find("absent.crv"));
}

TEST(CurveEdit, CopyCurveReplacesMasterPointsAndAttributes)
{
    CCurve source, dest;
    // The source is dashed and built with different Create arguments from the ones dest is
    // expected to show.
    source.Create(3, 4, PS_DASH, 0, 1, 2, 0, 5, false, false, "source");
    for (int i = 0; i < 3; ++i)
        source.m_pDblPt[i] = {double(i), 2.0 * i};
    source.SetDataWindow(&kWindow);
    for (int i = 0; i < 3; ++i)
        source.AddMasterPoint({double(i), 1.0});
    for (int i = 0; i < 5; ++i)
        dest.AddMasterPoint({9, 9});
    ASSERT_TRUE(CCurveEdit::CopyCurve(&source, &dest, RGB(1, 2, 3), 7, 8, "copy"));
    // The source's three master points replace dest's five rather than being added to them.
    EXPECT_EQ(3, dest.GetMasterPointCount());
    EXPECT_EQ(3, dest.GetTotalPoints());
    EXPECT_EQ(4, dest.GetLineWidth());
    // Pen style, visibility and the two create values come out fixed rather than copied from the
    // source, while the width, the points and the window are copied.
    EXPECT_EQ(PS_SOLID, dest.GetPenStyle());
    EXPECT_EQ(RGB(1, 2, 3), dest.GetColor());
    EXPECT_EQ(7, dest.GetKind());
    EXPECT_EQ(8, dest.GetTag());
    EXPECT_EQ("copy", dest.GetName());
    EXPECT_TRUE(dest.IsVisible());
    EXPECT_EQ(1, dest.GetCreateValue1());
    EXPECT_EQ(0, dest.GetCreateValue2());
    EXPECT_EQ(kWindow, dest.GetDataWindow());
    EXPECT_EQ(1, dest.m_PointsAreValidMode.IsOn());
    EXPECT_EQ(3, dest.GetClippedCount());
    EXPECT_TRUE(CCurveEdit::HaveSameX(&source, &dest));

    // Copying a curve onto itself keeps its points and its master points intact.
    ASSERT_TRUE(CCurveEdit::CopyCurve(&dest, &dest, 0, 1, 1, "self"));
    EXPECT_EQ((CDoublePoint{2, 4}), dest.m_pDblPt[2]);
    EXPECT_EQ(3, dest.GetMasterPointCount());
}

TEST(CurveEdit, ResampleInterpolatesAndHoldsTheEnds)
{
    CCurve grid, source, dest;
    grid.Create(4, 2, PS_SOLID, 0, 0, 0, 1, 0, true, true, "grid");
    // The grid frequencies lie before, inside and after the source's x range of 1 to 3.
    const double xs[4] = {-1.0, 1.5, 2.0, 9.0};
    for (int i = 0; i < 4; ++i)
        grid.m_pDblPt[i] = {xs[i], 0};
    grid.SetDataWindow(&kWindow);
    source.Create(3, 2, PS_SOLID, RGB(9, 9, 9), 5, 6, 1, 0, true, true, "file");
    source.m_pDblPt[0] = {1, 10};
    source.m_pDblPt[1] = {2, 20};
    source.m_pDblPt[2] = {3, 0};
    EXPECT_FALSE(CCurveEdit::HaveSameX(&grid, &source));
    ASSERT_TRUE(CCurveEdit::ResampleCurve(&grid, &source, &dest, "Desired Response Curve"));
    EXPECT_EQ(4, dest.GetTotalPoints());
    // Worked through: x = -1 holds the first level, 10; x = 1.5 is halfway from 10 to 20, giving
    // 15; x = 2 hits 20; and x = 9 holds the last level, 0.
    const double expected[4] = {10.0, 15.0, 20.0, 0.0};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_DOUBLE_EQ(xs[i], dest.m_pDblPt[i].x);
        EXPECT_DOUBLE_EQ(expected[i], dest.m_pDblPt[i].y) << i;
    }
    // Colour, kind and tag come from the source and the name from the argument, and no master
    // points are carried over.
    EXPECT_EQ(RGB(9, 9, 9), dest.GetColor());
    EXPECT_EQ(5, dest.GetKind());
    EXPECT_EQ(6, dest.GetTag());
    EXPECT_EQ("Desired Response Curve", dest.GetName());
    EXPECT_EQ(0, dest.GetMasterPointCount());
}

// A source whose points share a frequency is resampled as it is drawn: beside the step on
// the line that leaves it on that side, never beyond the levels of its points.
TEST(CurveEdit, ResampleFollowsAStepAsItIsDrawn)
{
    CCurve grid, source, dest;
    const double xs[5] = {0.5, 0.9, 1.2, 1.5, 2.5};
    grid.Create(5, 2, PS_SOLID, 0, 0, 0, 1, 0, true, true, "grid");
    for (int i = 0; i < 5; ++i)
        grid.m_pDblPt[i] = {xs[i], 0};
    grid.SetDataWindow(&kWindow);
    source.Create(4, 2, PS_SOLID, 0, 0, 0, 1, 0, true, true, "file");
    // Two points share x = 1: the line reaches that frequency at 90 and leaves it at 70.
    const CDoublePoint points[4] = {{0, 80}, {1, 90}, {1, 70}, {2, 74}};
    for (int i = 0; i < 4; ++i)
        source.m_pDblPt[i] = points[i];
    ASSERT_TRUE(CCurveEdit::ResampleCurve(&grid, &source, &dest, "Desired Response Curve"));
    // Worked through: 0.5 and 0.9 lie on the line from (0, 80) to (1, 90), giving 85 and 89. 1.2
    // and 1.5 lie on the line from (1, 70) to (2, 74), giving 70.8 and 72, and 2.5 lies past the
    // end and holds 74.
    const double expected[5] = {85.0, 89.0, 70.8, 72.0, 74.0};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(expected[i], dest.m_pDblPt[i].y, 1e-12) << xs[i];
}

TEST(CurveEdit, CopyMasterPointsFromACurveWithoutAnyEmptiesTheDestination)
{
    CCurve source, dest;
    dest.AddMasterPoint({1, 1});
    // With nothing to copy, the call returns false yet still clears dest's master points.
    EXPECT_FALSE(CCurveEdit::CopyMasterPoints(&source, &dest));
    EXPECT_EQ(0, dest.GetMasterPointCount());
    source.AddMasterPoint({2, 2});
    EXPECT_TRUE(CCurveEdit::CopyMasterPoints(&source, &dest));
    EXPECT_EQ((CDoublePoint{2, 2}), dest.GetMasterPoint(0));
}
