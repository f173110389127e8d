// Text files: identifiers, lines, the repeating read format that stops quietly, formatted
// writing to files and to the print handler, disp and error.
#include "library_test.h"
#include "tests/support/CommaLocale.h"
#include "tests/support/NonRegularFiles.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <unistd.h>

using namespace libtest;

namespace
{
// Each test gets its own scratch folder, named by the process id, that is removed after the
// library is torn down; files are written and read as raw bytes, so line ends and byte order marks
// reach the library as the test spells them.
class TextFiles : public Library
{
protected:
    void SetUp() override
    {
        Library::SetUp();
        // The process id in the name keeps two test processes running at the same time out of each
        // other's files.
        dir_ = std::filesystem::temp_directory_path() /
               ("morvane_fileio_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override
    {
        Library::TearDown();
        std::filesystem::remove_all(dir_);
    }

    std::string write(const std::string& name, const std::string& content)
    {
        const std::string path = (dir_ / name).string();
        // Binary mode keeps "\r\n" and "\r" as written. The temporary stream is closed at the end
        // of this statement, so the whole content is on disk before the path is returned and
        // opened.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    std::string read(const std::string& path)
    {
        // Read back in binary, so the bytes fprintf wrote are compared exactly, with no line-end
        // translation.
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    Array open(const std::string& path, const char* mode = nullptr)
    {
        Array name = text(path.c_str());
        // Without a mode, fopen gets only the name; otherwise the permission text is passed as a
        // second argument.
        if (!mode)
            return call(mlxFopen, {name.get()});
        return call(mlxFopen, {name.get(), text(mode).get()});
    }

    // All numbers fscanf reads from the content after two header lines.
    std::vector<double> scanAfterHeader(const std::string& content, const char* format)
    {
        Array fid = open(write("points.txt", content));
        // Each fgetl skips one header line; the result is held in a temporary Array and dropped at
        // once.
        Array(mlfFgetl(fid.get()));
        Array(mlfFgetl(fid.get()));
        Array d = call(mlxFscanf, {fid.get(), text(format).get()});
        call(mlxFclose, {fid.get()});
        // A repeating format gives one column in reading order, for example "100, -3\n200, 6"
        // gives 100, -3, 200, 6; an empty result is allowed for a body that matches nothing.
        EXPECT_TRUE(mxIsEmpty(d.get()) || mxGetN(d.get()) == 1) << "one column";
        return reals(d.get());
    }

    std::filesystem::path dir_;
};
} // namespace

TEST_F(TextFiles, OpenFailureGivesMinusOneAndAMessage)
{
    mxArray* out[2] = {nullptr, nullptr};
    Array name = text((dir_ / "missing.txt").string().c_str());
    mxArray* in[1] = {name.get()};
    // Two outputs are asked for, so the failure comes back as an id and a message instead of
    // raising.
    mlxFopen(2, out, 1, in);
    Array fid(out[0]), message(out[1]);
    EXPECT_LE(reals(fid.get())[0], 0.0);
    EXPECT_FALSE(mclText(message.get()).empty());
    // An unknown permission raises, unlike a missing file, which only gives a failed id.
    EXPECT_THROW(open(write("x.txt", ""), "rq"), RuntimeError);
    // fid still holds the failed id from the missing file.
    EXPECT_THROW(Array(mlfFgetl(fid.get())), RuntimeError) << "reading from -1 raises";
    // Id 99 was never opened, so closing it raises.
    EXPECT_THROW(call(mlxFclose, {scalar(99).get()}), RuntimeError);
}

TEST_F(TextFiles, OpeningForReadingRefusesWhatIsNoRegularFileWithoutWaiting)
{
    const std::vector<std::string> paths = MakeNonRegularFiles(dir_.string());
    for (const std::string& path : paths)
        for (const char* mode : {"r", "rt", "r+"})
        {
            double fid = 0.0;
            std::string message;
            // The open must return rather than block on a path that is no regular file. The lambda
            // stores its results in fid and message, which are checked only after it has returned.
            ASSERT_TRUE(ReturnsWithoutWaiting(
                [&]
                {
                    mxArray* out[2] = {nullptr, nullptr};
                    Array name = text(path.c_str());
                    Array permission = text(mode);
                    mxArray* in[2] = {name.get(), permission.get()};
                    mlxFopen(2, out, 2, in);
                    Array id(out[0]), said(out[1]);
                    fid = reals(id.get())[0];
                    message = mclText(said.get());
                },
                paths))
                << path << " " << mode;
            EXPECT_EQ(fid, -1.0) << path << " " << mode;
            EXPECT_EQ(message, "Not a regular file.") << path << " " << mode;
        }
}

TEST_F(TextFiles, LinesComeWithoutTheirEndsAndMinusOneAtTheEnd)
{
    // The content has a CR LF end, an empty line, and a last line with no end at all.
    Array fid = open(write("lines.txt", "first\r\n\nlast"));
    // The opened file's id is at least 3.
    EXPECT_GE(reals(fid.get())[0], 3.0);
    EXPECT_EQ("first", mclText(Array(mlfFgetl(fid.get())).get()));
    Array blank(mlfFgetl(fid.get()));
    EXPECT_TRUE(mxIsChar(blank.get()));
    EXPECT_TRUE(mxIsEmpty(blank.get()));
    EXPECT_EQ("last", mclText(Array(mlfFgetl(fid.get())).get()));
    Array end(mlfFgetl(fid.get()));
    // At the end fgetl gives the number -1, not text, so a caller can tell the end from an empty
    // line, which is an empty char array.
    EXPECT_FALSE(mxIsChar(end.get()));
    EXPECT_EQ(-1.0, reals(end.get())[0]);
    EXPECT_EQ(0.0, reals(call(mlxFclose, {fid.get()}).get())[0]);
    EXPECT_THROW(call(mlxFclose, {fid.get()}), RuntimeError) << "closed twice";
}

// Lines end at LF, CR LF and a CR alone, whatever program wrote the file, and a UTF-8 byte
// order mark in front is read as no part of the first line, nor of a number fscanf reads.
TEST_F(TextFiles, LinesEndAtEveryLineEndAndAByteOrderMarkIsSkipped)
{
    // There are three marks (none, one, two in a row) and three line ends, nine cases in all. Even
    // with two marks, "first" must come back clean.
    for (const char* mark : {"", "\xEF\xBB\xBF", "\xEF\xBB\xBF\xEF\xBB\xBF"})
        for (const char* end : {"\n", "\r\n", "\r"})
        {
            // The two line ends in a row make the empty second line, for example
            // "first\r\rlast\r".
            const std::string content = std::string(mark) + "first" + end + end + "last" + end;
            // The name comes from the byte counts, for example one mark and "\r\n" give "3_2.txt",
            // so each case writes its own file.
            const std::string name = std::to_string(std::string(mark).size()) + "_" +
                                     std::to_string(std::string(end).size()) + ".txt";
            Array fid = open(write(name, content));
            EXPECT_EQ("first", mclText(Array(mlfFgetl(fid.get())).get())) << name;
            EXPECT_TRUE(mxIsEmpty(Array(mlfFgetl(fid.get())).get())) << name;
            EXPECT_EQ("last", mclText(Array(mlfFgetl(fid.get())).get())) << name;
            EXPECT_EQ(-1.0, reals(Array(mlfFgetl(fid.get())).get())[0]) << name;
            call(mlxFclose, {fid.get()});

            // The second line has no end, so the last number ends at the end of the file.
            Array numbers = open(write("n" + name, std::string(mark) + "1.5, 2" + end + "3, 4"));
            Array values = call(mlxFscanf, {numbers.get(), text("%g, %g").get()});
            EXPECT_EQ(reals(values.get()), (std::vector<double>{1.5, 2.0, 3.0, 4.0})) << name;
            call(mlxFclose, {numbers.get()});
        }
}

TEST_F(TextFiles, RepeatingFormatStopsQuietlyAtTheFirstMismatch)
{
    const std::string header = "Title 1 2\nFreq, dB\n";
    const struct
    {
        const char* what;
        std::string body;
        const char* format;
        std::vector<double> want;
    } cases[] = {
        {"two columns", "100, -3\n200, 6\n", "%g, %g", {100, -3, 200, 6}},
        {"no blank after the comma", "100,-3\n200,6", "%g, %g", {100, -3, 200, 6}},
        {"a text third line", "More header\n100, -3\n", "%g, %g", {}},
        {"three columns read as two", "100, -3, 45\n200, 6, 90\n", "%g, %g", {100, -3}},
        {"two columns read as three", "100, -3\n200, 6\n", "%g, %g, %g", {100, -3}},
        {"blank before the comma", "100 , -3\n", "%g, %g", {100}},
        {"exponents and signs", "+1.5e3, -.25\n1E-2,7.\n", "%g, %g", {1500, -0.25, 0.01, 7}},
        {"stops inside a point", "100, -3\n200, x\n", "%g, %g", {100, -3, 200}},
        {"three columns",
         "1000, 0, 90\n1000, 20, 180\n",
         "%g, %g, %g",
         {1000, 0, 90, 1000, 20, 180}},
    };
    // The format is applied again and again. A literal or conversion that fails ends the scan, and
    // the values read before it are kept. For example, "100 , -3" reads 100, then the format's
    // comma meets a blank and the scan stops with {100}. A blank in the format matches any run of
    // blanks or none, so "100,-3" still reads both values.
    for (const auto& c : cases)
        EXPECT_EQ(c.want, scanAfterHeader(header + c.body, c.format)) << c.what;
}

TEST_F(TextFiles, ScanningKnowsNonFiniteNumbersIntegersTextAndSizes)
{
    // After the header, Inf, -inf and NaN are read in any letter case; the values come as Inf,
    // -Inf, NaN, 2.
    const std::vector<double> special = scanAfterHeader("a\nb\nInf, -inf\nNaN, 2\n", "%g, %g");
    ASSERT_EQ(4u, special.size());
    EXPECT_EQ(std::numeric_limits<double>::infinity(), special[0]);
    EXPECT_EQ(-std::numeric_limits<double>::infinity(), special[1]);
    EXPECT_TRUE(std::isnan(special[2]));
    // "%d" on "12 3.5" reads 12 and then 3; ".5" fails the next %d, so 3.5 gives 3 and the scan
    // ends.
    EXPECT_EQ(std::vector<double>({12, 3}), scanAfterHeader("a\nb\n12 3.5", "%d"));

    Array fid = open(write("mixed.txt", "abc def\n1 2 3 4 5 6 7\n"));
    // A size of 1 with %s reads a single character, "a".
    Array word = call(mlxFscanf, {fid.get(), text("%s").get(), scalar(1).get()});
    EXPECT_TRUE(mxIsChar(word.get()));
    EXPECT_EQ("a", mclText(word.get()));
    // Repeated %s joins the words without the blanks between them: "bc", "def", then 1 to 7.
    Array rest = call(mlxFscanf, {fid.get(), text("%s").get()});
    EXPECT_EQ("bcdef1234567", mclText(rest.get()));
    call(mlxFclose, {fid.get()});

    fid = open(write("grid.txt", "1 2 3 4 5 6 7\n"));
    // Size [2 2] fills column by column and stops after four values, leaving 5 6 7 unread.
    Array shaped = call(mlxFscanf, {fid.get(), text("%g").get(), row({2, 2}).get()});
    EXPECT_EQ(std::vector<int>({2, 2}), dims(shaped.get()));
    EXPECT_EQ(std::vector<double>({1, 2, 3, 4}), reals(shaped.get()));
    mxArray* out[2] = {nullptr, nullptr};
    Array format = text("%g");
    Array size = row({2, std::numeric_limits<double>::infinity()});
    mxArray* in[3] = {fid.get(), format.get(), size.get()};
    mlxFscanf(2, out, 3, in);
    Array values(out[0]), count(out[1]);
    // With [2 Inf], the three values left fill one and a half columns; the gap is padded with 0,
    // while the count gives 3, the values actually read.
    EXPECT_EQ(std::vector<int>({2, 2}), dims(values.get())) << "padded to whole columns";
    EXPECT_EQ(std::vector<double>({5, 6, 7, 0}), reals(values.get()));
    EXPECT_EQ(3.0, reals(count.get())[0]);
    EXPECT_EQ(-1.0, reals(Array(mlfFgetl(fid.get())).get())[0]) << "everything was read";
    call(mlxFclose, {fid.get()});
}

TEST_F(TextFiles, ScanningLeavesThePositionAfterTheLastMatch)
{
    Array fid = open(write("tail.txt", "1, 2\n3, 4\nEnd of data\n"));
    EXPECT_EQ(std::vector<double>({1, 2, 3, 4}),
              reals(call(mlxFscanf, {fid.get(), text("%g, %g").get()}).get()));
    // The failed attempt on "End" has already used up the line end before it, so fgetl returns the
    // text line and not an empty one.
    EXPECT_EQ("End of data", mclText(Array(mlfFgetl(fid.get())).get()));
    call(mlxFclose, {fid.get()});
}

TEST_F(TextFiles, FormattedWritingToAFileRepeatsTheFormat)
{
    const std::string path = (dir_ / "out.txt").string();
    Array fid = open(path, "wt");
    Array values = matrix(2, 2, {1, 2, 3, 4});
    // The "\\n" puts a backslash-n in the format text, which fprintf turns into a line feed. The
    // 2x2 values are taken 1, 2, 3, 4, two per pass. Each pass writes 10 bytes, 20 in all.
    Array bytes = call(mlxFprintf, {fid.get(), text("%d: %6.3f\\n").get(), values.get()});
    // A non-integer value under %d is written in %e form (1.5 gives 1.500000e+00); Inf and NaN are
    // written as words.
    call(mlxFprintf,
         {fid.get(), text("%s=%g %d %d %d|").get(), text("gain").get(), scalar(-0.5).get(),
          scalar(1.5).get(), scalar(std::numeric_limits<double>::infinity()).get(),
          scalar(std::nan("")).get()});
    call(mlxFprintf, {fid.get(), text("100%% done\\t%c\\n").get(), scalar('x').get()});
    call(mlxFclose, {fid.get()});
    EXPECT_EQ("1:  2.000\n3:  4.000\ngain=-0.5 1.500000e+00 Inf NaN|100% done\tx\n", read(path));
    EXPECT_EQ(20.0, reals(bytes.get())[0]);
}

TEST_F(TextFiles, ArgumentsRunningOutEndTheOutput)
{
    PrintCapture capture;
    // The second pass has only 3. Output stops at the first conversion without a value, so the
    // pass ends at "[3 ".
    call(mlxFprintf, {text("[%d %d]").get(), row({1, 2, 3}).get()});
    EXPECT_EQ("[1 2][3 ", capture.text());
    capture.text().clear();
    // With no values the format runs once, and %d writes nothing.
    call(mlxFprintf, {text("no values %d here\\n").get()});
    EXPECT_EQ("no values  here\n", capture.text());
    capture.text().clear();
    // The first argument 1 is taken as the file id, and the output reaches the print handler; 255
    // under %x is "ff".
    call(mlxFprintf, {scalar(1).get(), text("%5.2f|%-4d|%x").get(), row({3.14159, 7, 255}).get()});
    EXPECT_EQ(" 3.14|7   |ff", capture.text());
}

TEST_F(TextFiles, FieldWidthsAndPrecisionsStayBounded)
{
    PrintCapture capture;
    // The width of 1e12 ends up as a 10000-character field (9999 spaces and the 7). The huge
    // precision and the negative width and precision still keep the whole output under 40000
    // bytes.
    call(mlxFprintf, {text("%*d|%.99999f|%-*.*f").get(), row({1e12, 7, 0.5, -3e9, -2e9, 1}).get()});
    EXPECT_LT(capture.text().size(), 40000u);
    EXPECT_EQ(0u, capture.text().find(std::string(9999, ' ') + "7|0.5"));
}

TEST_F(TextFiles, NumbersUseADecimalPointWhateverTheLocale)
{
    // The numeric locale is saved so that the comma locale set for this test can be undone.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    UseCommaLocale(LC_NUMERIC, dir_.string());
    ::unsetenv("LOCPATH");
    // Without a locale that uses a decimal comma, the test is skipped after putting the old locale
    // back.
    if (std::localeconv()->decimal_point[0] != ',')
    {
        std::setlocale(LC_NUMERIC, saved.c_str());
        GTEST_SKIP() << "no locale with a decimal comma available";
    }
    PrintCapture capture;
    call(mlxFprintf, {text("%.2f %g").get(), row({1.5, 0.25}).get()});
    // The scan also runs under the comma locale, and "2.5" must still read as two and a half.
    const std::vector<double> read = scanAfterHeader("a\nb\n2.5, 3.5", "%g, %g");
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ("1.50 0.25", capture.text());
    EXPECT_EQ(std::vector<double>({2.5, 3.5}), read);
}

TEST_F(TextFiles, DispShowsTextAndValuesThroughThePrintHandler)
{
    PrintCapture capture;
    mxArray* in[1] = {nullptr};
    Array line = text("Was the first filename an input file?");
    in[0] = line.get();
    // disp writes the text followed by a line feed.
    mlxDisp(0, nullptr, 1, in);
    EXPECT_EQ("Was the first filename an input file?\n", capture.text());
    capture.text().clear();
    Array empty = matrix(0, 0, {});
    in[0] = empty.get();
    // An empty matrix writes nothing at all, not even a line end.
    mlxDisp(0, nullptr, 1, in);
    EXPECT_EQ("", capture.text());
}

TEST_F(TextFiles, ErrorRaisesItsMessageUnlessEmpty)
{
    Array empty = text("");
    mxArray* in[3] = {empty.get(), nullptr, nullptr};
    // An empty message returns without raising.
    EXPECT_NO_THROW(mlxError(0, nullptr, 1, in));
    Array message = text("Input argument #2 to function f is undefined.");
    in[0] = message.get();
    try
    {
        mlxError(0, nullptr, 1, in);
        FAIL() << "error returned";
    }
    catch (const RuntimeError& e)
    {
        EXPECT_STREQ("Input argument #2 to function f is undefined.", e.what());
    }
    Array format = text("bad %s at %d");
    Array what = text("gain");
    Array where = scalar(3);
    in[0] = format.get();
    in[1] = what.get();
    in[2] = where.get();
    // The inner catch checks that the format was filled in as sprintf would fill it, then
    // rethrows, so EXPECT_THROW also sees that error raised.
    EXPECT_THROW(
        {
            try
            {
                mlxError(0, nullptr, 3, in);
            }
            catch (const RuntimeError& e)
            {
                EXPECT_STREQ("bad gain at 3", e.what());
                throw;
            }
        },
        RuntimeError);
}
