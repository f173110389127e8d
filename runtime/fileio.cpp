/*
 * Implements the runtime's fopen, fclose, fgetl, fscanf and fprintf over one shared table from
 * integer file identifiers to open C streams. fopen adds a stream under the lowest free identifier
 * from 3 up. Every other call goes through mclFileOf, which raises an error for an identifier not
 * in the table, so fopen must come first. fscanf reads the rest of the file into memory, runs the
 * parsed format over it with Scanner, and then seeks the stream to just past the characters it
 * used. fprintf sends identifiers 1 and 2 to mclPrint rather than to a stream.
 */
#include "runtime/fileio.h"

#include "runtime/handlers.h"
#include "runtime/libsupport.h"
#include "runtime/regularfile.h"
#include "runtime/textformat.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <map>
#include <unistd.h>
#include <vector>

namespace
{
std::map<int, std::FILE*>& files()
{
    // Created on first use; the table owns its streams, and only fclose and mclCloseAllFiles close
    // them and remove them.
    static std::map<int, std::FILE*> table;
    return table;
}

constexpr const char* kInvalidFid =
    "Invalid file identifier.  Use fopen to generate a valid file identifier.";

int fidOf(const mxArray* fid, const char* function)
{
    // Null, char arrays and non-scalars are refused before any number is read.
    if (!fid || mxIsChar(fid) || mxGetNumberOfElements(fid) != 1)
        mclRaiseError("%s", kInvalidFid);
    const double v = mclScalarArg(fid, function, "File identifier");
    // Only whole, non-negative values that fit an int pass: 3.5 and -1 raise the error, and so
    // does NaN, which is unequal to its own floor.
    if (v != std::floor(v) || v < 0 || v > std::numeric_limits<int>::max())
        mclRaiseError("%s", kInvalidFid);
    return static_cast<int>(v);
}

// The C mode for a language mode; empty when the mode is not valid.
std::string cMode(std::string mode)
{
    // Each 't' and 'b' is dropped, and the rest is rewritten in binary mode: "rt" gives "rb", and
    // "w+t" gives "w+" and then "wb+".
    std::string plain;
    for (char c : mode)
        if (c != 't' && c != 'b')
            plain += c;
    for (const char* valid : {"r", "w", "a", "r+", "w+", "a+"})
        if (plain == valid)
            return plain.substr(0, 1) + "b" + plain.substr(1);
    return std::string();
}

// A file opened for reading ("rb", "rb+") is a regular file, opened without waiting on a
// pipe or device. Null with the message on failure.
std::FILE* OpenForReading(const std::string& name, const std::string& mode, std::string& message)
{
    bool bNotRegular = false;
    // bNotRegular lets the message tell a path that is not a regular file apart from a system
    // error reported through errno.
    const int fd = mclOpenRegularFile(
        name.c_str(), mode.find('+') == std::string::npos ? O_RDONLY : O_RDWR, &bNotRegular);
    if (fd < 0)
    {
        message = bNotRegular ? "Not a regular file." : std::strerror(errno);
        return nullptr;
    }
    // If fdopen fails, no stream owns fd, so it is closed here.
    std::FILE* f = ::fdopen(fd, mode.c_str());
    if (!f)
    {
        message = std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    // UTF-8 byte order marks, which many editors write in front of a text, are no part of
    // its first line or number.
    unsigned char mark[3] = {0, 0, 0};
    // start counts the full marks skipped. The read that stops the loop is undone by the seek:
    // with "\xEF\xBB\xBF12", start is 3, the second read returns only 2 bytes, and reading resumes
    // at offset 3.
    long start = 0;
    while (std::fread(mark, 1, 3, f) == 3 && mark[0] == 0xEF && mark[1] == 0xBB && mark[2] == 0xBF)
        start += 3;
    std::fseek(f, start, SEEK_SET);
    return f;
}

// Reading state of fscanf over the rest of the file held in memory.
class Scanner
{
public:
    // at_ is the cursor into text_. literal and number move it only on a match, although number
    // first skips white space.
    explicit Scanner(std::string text) : text_(std::move(text)) {}
    std::size_t position() const { return at_; }
    bool atEnd() const { return at_ >= text_.size(); }
    // Only valid when atEnd() is false.
    char peek() const { return text_[at_]; }
    void skipSpace()
    {
        while (!atEnd() && std::isspace(static_cast<unsigned char>(peek())))
            ++at_;
    }
    bool literal(char c)
    {
        if (atEnd() || peek() != c)
            return false;
        ++at_;
        return true;
    }

    // A number of the given conversion, at most width characters; false on no match.
    bool number(char type, std::size_t width, double& value)
    {
        skipSpace();
        // The width counts from after the white space and includes any sign. The min keeps limit
        // inside the text, and also keeps the default width (the largest size_t) from overflowing.
        const std::size_t limit = at_ + std::min(text_.size() - at_, width);
        std::size_t i = at_;
        bool negative = false;
        if (i < limit && (text_[i] == '+' || text_[i] == '-'))
            negative = text_[i++] == '-';
        const int base = type == 'x' ? 16 : (type == 'o' ? 8 : 10);
        const std::size_t end =
            std::strchr("dixou", type) ? integerEnd(i, limit, base) : floatEnd(i, limit);
        // A sign with no digits after it matches nothing, and at_ stays where it was.
        if (end == i)
            return false;
        // Integer conversions and hex or octal text are parsed as an unsigned whole number, and
        // the sign is applied afterwards: "-12" gives -12.
        if (base != 10 || std::strchr("diu", type))
        {
            unsigned long long whole = 0;
            std::from_chars(text_.data() + i, text_.data() + end, whole, base);
            value = static_cast<double>(whole);
        }
        else
        {
            std::from_chars(text_.data() + i, text_.data() + end, value);
        }
        value = negative ? -value : value;
        at_ = end;
        return true;
    }

    // Non-blank characters (%s) or any characters (%c), at most width.
    bool chars(char type, std::size_t width, std::vector<double>& out)
    {
        if (type == 's')
            skipSpace();
        const std::size_t start = at_;
        // %c takes white space too, while %s stops at it. Each byte is stored as its unsigned
        // code, so "A" adds 65.
        while (!atEnd() && at_ - start < width &&
               (type == 'c' || !std::isspace(static_cast<unsigned char>(peek()))))
            out.push_back(static_cast<unsigned char>(text_[at_++]));
        return at_ > start;
    }

private:
    std::size_t integerEnd(std::size_t i, std::size_t limit, int base) const
    {
        // Non-digits map to 99, which fails the comparison with any base up to 16.
        const auto value = [](char c)
        {
            if (std::isdigit(static_cast<unsigned char>(c)))
                return c - '0';
            const int lower = std::tolower(static_cast<unsigned char>(c));
            return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : 99;
        };
        while (i < limit && value(text_[i]) < base)
            ++i;
        return i;
    }

    std::size_t digits(std::size_t i, std::size_t limit) const
    {
        while (i < limit && std::isdigit(static_cast<unsigned char>(text_[i])))
            ++i;
        return i;
    }

    std::size_t floatEnd(std::size_t i, std::size_t limit) const
    {
        // "infinity" is tried before "inf" so that the longer word is consumed whole.
        for (const char* word : {"infinity", "inf", "nan"})
        {
            const std::size_t n = std::strlen(word);
            if (i + n <= limit && strncasecmp(text_.data() + i, word, n) == 0)
                return i + n;
        }
        std::size_t end = digits(i, limit);
        // A number needs a digit before or after the point: "5." and ".5" match, but "." alone
        // does not.
        bool any = end > i;
        if (end < limit && text_[end] == '.')
        {
            const std::size_t fraction = digits(end + 1, limit);
            any = any || fraction > end + 1;
            end = fraction;
        }
        if (!any)
            return i;
        // An exponent is taken only when digits follow it: for "1e", the match ends at "1" and the
        // 'e' is left for the next directive.
        if (end < limit && (text_[end] == 'e' || text_[end] == 'E'))
        {
            std::size_t e = end + 1;
            if (e < limit && (text_[e] == '+' || text_[e] == '-'))
                ++e;
            const std::size_t exponent = digits(e, limit);
            if (exponent > e)
                end = exponent;
        }
        return end;
    }

    std::string text_;
    std::size_t at_ = 0;
};

struct Directive
{
    char kind = 0; // ' ' white space, 'l' literal, or the conversion letter
    char literal = 0;
    // A %* conversion reads its text but stores nothing.
    bool skip = false;
    // The largest size_t stands for no width limit.
    std::size_t width = std::numeric_limits<std::size_t>::max();
};

std::vector<Directive> parseScanFormat(const std::string& format)
{
    std::vector<Directive> out;
    for (std::size_t i = 0; i < format.size(); ++i)
    {
        Directive d;
        const char c = format[i];
        // Each white-space character becomes its own directive; runs of them only skip space
        // again.
        if (std::isspace(static_cast<unsigned char>(c)))
            d.kind = ' ';
        else if (c != '%' || i + 1 == format.size() || format[i + 1] == '%')
        {
            d.kind = 'l';
            d.literal = c;
            i += c == '%' && i + 1 < format.size() ? 1 : 0;
        }
        else
        {
            ++i;
            d.skip = format[i] == '*';
            i += d.skip ? 1 : 0;
            std::size_t width = 0;
            bool hasWidth = false;
            for (; i < format.size() && std::isdigit(static_cast<unsigned char>(format[i])); ++i)
            {
                // The width is capped at 2^30 so that a long run of digits cannot overflow.
                width = std::min<std::size_t>(width * 10 + (format[i] - '0'), 1u << 30);
                hasWidth = true;
            }
            // The length modifiers l, h and L are accepted and ignored.
            while (i < format.size() && std::strchr("lhL", format[i]))
                ++i;
            if (i == format.size() || !std::strchr("diouxfeEgGsc", format[i]))
                mclRaiseError("Invalid format.");
            // Lowercasing folds E and G into e and g. A width of 0 counts as no width, and %c
            // without a width reads one character.
            d.kind = static_cast<char>(std::tolower(static_cast<unsigned char>(format[i])));
            d.width = hasWidth && width > 0 ? width : (d.kind == 'c' ? 1 : d.width);
        }
        out.push_back(d);
    }
    return out;
}

// Runs the directives over the text until the end, a mismatch or the count; false when the
// reading must stop.
bool scanOnce(Scanner& in, const std::vector<Directive>& format, std::vector<double>& values,
              std::size_t limit)
{
    for (const Directive& d : format)
    {
        // The limit is checked before every directive, so reading stops as soon as the count is
        // reached.
        if (values.size() >= limit)
            return false;
        if (d.kind == ' ')
        {
            in.skipSpace();
            continue;
        }
        if (d.kind == 'l')
        {
            if (!in.literal(d.literal))
                return false;
            continue;
        }
        std::vector<double> found;
        double v = 0.0;
        // %s and %c are held to the values still allowed, unless skipped. Numbers use only their
        // own width, and the push below keeps them within the limit.
        const std::size_t room = d.skip ? d.width : std::min(d.width, limit - values.size());
        const bool ok = (d.kind == 's' || d.kind == 'c') ? in.chars(d.kind, room, found)
                                                         : in.number(d.kind, d.width, v);
        if (!ok)
            return false;
        if (d.kind != 's' && d.kind != 'c')
            found.push_back(v);
        if (!d.skip)
            for (double f : found)
                if (values.size() < limit)
                    values.push_back(f);
    }
    // True after a full pass over the format; the caller then starts another pass.
    return true;
}

std::string restOf(std::FILE* f)
{
    std::string text;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, n);
    return text;
}

// Shape from the size argument: rows (0: one column of any length) and the count limit.
void sizeLimit(const mxArray* size, int& rows, std::size_t& limit)
{
    // rows 0 means one column of any length, and the limit starts as unlimited.
    rows = 0;
    limit = std::numeric_limits<std::size_t>::max();
    if (!size)
        return;
    const mclValues v(size, "fscanf");
    const auto count = [](double x)
    {
        return std::isinf(x) ? std::numeric_limits<std::size_t>::max()
                             : static_cast<std::size_t>(std::max(0.0, std::floor(x)));
    };
    // A scalar gives only the count. [m n] gives m rows and m·n values, so [2 3] gives rows 2 and
    // a limit of 6. An infinite n means no limit, and an infinite m is refused.
    if (v.size() == 1)
        limit = count(v.re(0));
    else if (v.size() == 2 && !std::isinf(v.re(0)))
    {
        rows = static_cast<int>(count(v.re(0)));
        const std::size_t cols = count(v.re(1));
        limit = cols == std::numeric_limits<std::size_t>::max() ? cols : rows * cols;
    }
    else
        mclRaiseError("Size argument must be a scalar or a two-element vector.");
}

mxArray* scanResult(const std::vector<double>& values, bool text, int rows)
{
    const int n = static_cast<int>(values.size());
    // No values gives an empty string for text, or a 0×0 matrix for numbers.
    if (n == 0)
        return text ? mclCreateString("") : mclCreateDoubleMatrix(0, 0, mxREAL);
    if (text)
    {
        mxArray* out = mclCreateCharMatrix(1, n);
        for (int i = 0; i < n; ++i)
            mclGetChars(out)[i] = static_cast<mxChar>(values[i]);
        return out;
    }
    // Values fill the columns in order: m rows and ceil(n/m) columns, so 5 values with rows 2 make
    // a 2×3 matrix.
    const int m = rows > 0 ? rows : n;
    mxArray* out = mclCreateDoubleMatrix(m, (n + m - 1) / m, mxREAL);
    std::copy(values.begin(), values.end(), mclGetPr(out));
    return out;
}
} // namespace

std::FILE* mclFileOf(const mxArray* fid, const char* function)
{
    const auto hit = files().find(fidOf(fid, function));
    if (hit == files().end())
        mclRaiseError("%s", kInvalidFid);
    return hit->second;
}

void mclCloseAllFiles()
{
    // Only streams opened by fopen are in the table, so identifiers 1 and 2 are never closed here.
    for (auto& [fid, file] : files())
        std::fclose(file);
    files().clear();
}

void mlxFopen(int nlhs, mxArray* plhs[], int nrhs, mxArray* prhs[])
{
    mclCheckArgCount(nlhs, nrhs, 2, 3, 1);
    if (!mxIsChar(prhs[0]) || (nrhs > 1 && !mxIsChar(prhs[1])))
        mclRaiseError("File name and permission must be strings.");
    const std::string mode = cMode(nrhs > 1 ? mclText(prhs[1]) : "r");
    if (mode.empty())
        mclRaiseError("Invalid permission.");
    const std::string name = mclText(prhs[0]);
    std::string message;
    std::FILE* f = mode[0] == 'r' ? OpenForReading(name, mode, message)
                                  : std::fopen(name.c_str(), mode.c_str());
    if (!f && message.empty())
        message = std::strerror(errno);
    int fid = -1;
    if (f)
    {
        // The lowest free identifier from 3 is used, so an identifier freed by fclose is reused.
        fid = 3;
        while (files().count(fid))
            ++fid;
        files()[fid] = f;
    }
    // On failure the identifier is -1, and the message is returned as the second output when one
    // is asked for.
    plhs[0] = mlfScalar(fid);
    if (nlhs > 1)
        plhs[1] = mclCreateString(message.c_str());
}

void mlxFclose(int nlhs, mxArray* plhs[], int nrhs, mxArray* prhs[])
{
    mclCheckArgCount(nlhs, nrhs, 1, 1, 1);
    int status = 0;
    // "all" empties the table, and the status stays 0.
    if (mxIsChar(prhs[0]) && mclText(prhs[0]) == "all")
    {
        mclCloseAllFiles();
    }
    else
    {
        // The lookup comes before the erase, so an unknown identifier raises the error while the
        // table is still unchanged.
        std::FILE* f = mclFileOf(prhs[0], "fclose");
        files().erase(fidOf(prhs[0], "fclose"));
        status = std::fclose(f) == 0 ? 0 : -1;
    }
    plhs[0] = mlfScalar(status);
}

mxArray* mlfFgetl(mxArray* fid)
{
    std::FILE* f = mclFileOf(fid, "fgetl");
    std::string line;
    int c = std::fgetc(f);
    // -1 at the end of the file, so that an empty line (an empty string) can be told apart from no
    // line at all.
    if (c == EOF)
        return mlfScalar(-1.0);
    for (; c != EOF && c != '\n' && c != '\r'; c = std::fgetc(f))
        line += static_cast<char>(c);
    // A line ends at LF, CR LF or a CR alone, as older exports end their lines.
    if (c == '\r' && (c = std::fgetc(f)) != '\n' && c != EOF)
        std::ungetc(c, f);
    return mclCreateString(line.c_str());
}

void mlxFscanf(int nlhs, mxArray* plhs[], int nrhs, mxArray* prhs[])
{
    mclCheckArgCount(nlhs, nrhs, 2, 3, 2);
    std::FILE* f = mclFileOf(prhs[0], "fscanf");
    if (!mxIsChar(prhs[1]))
        mclRaiseError("Format must be a string.");
    const std::vector<Directive> format = parseScanFormat(mclText(prhs[1]));
    int rows = 0;
    std::size_t limit = 0;
    sizeLimit(nrhs > 2 ? prhs[2] : nullptr, rows, limit);
    bool text = false, numbers = false;
    for (const Directive& d : format)
    {
        text = text || d.kind == 's' || d.kind == 'c';
        numbers = numbers || std::strchr("diouxfeg", d.kind);
    }
    // The seek after scanning puts the stream at start plus the characters consumed; if ftell
    // failed, it seeks to 0.
    const long start = std::ftell(f);
    Scanner in(restOf(f));
    std::vector<double> values;
    while (!in.atEnd())
    {
        const std::size_t before = in.position();
        // A pass that consumes nothing ends the loop; otherwise a mismatch under a format of only
        // white space or a width would repeat forever.
        if (!scanOnce(in, format, values, limit) || in.position() == before)
            break;
    }
    std::fseek(f, start < 0 ? 0 : start + static_cast<long>(in.position()), SEEK_SET);
    // A char result is given only when every conversion is %s or %c; mixed formats give numbers,
    // with characters as their codes.
    plhs[0] = scanResult(values, text && !numbers, rows);
    if (nlhs > 1)
        plhs[1] = mlfScalar(static_cast<double>(values.size()));
}

void mlxFprintf(int nlhs, mxArray* plhs[], int nrhs, mxArray* prhs[])
{
    mclCheckArgCount(nlhs, nrhs, 1, nrhs, 1);
    // A char first argument is the format itself, and the text goes to identifier 1.
    const bool toStream = !mxIsChar(prhs[0]);
    if (toStream && nrhs < 2)
        mclRaiseError("Not enough input arguments.");
    const int fid = toStream ? fidOf(prhs[0], "fprintf") : 1;
    const mxArray* format = prhs[toStream ? 1 : 0];
    if (!mxIsChar(format))
        mclRaiseError("Format must be a string.");
    // Identifiers 1 and 2 are printed through mclPrint; any other identifier must be in the table.
    std::FILE* f = fid == 1 || fid == 2 ? nullptr : mclFileOf(prhs[0], "fprintf");
    const std::vector<const mxArray*> values(prhs + (toStream ? 2 : 1), prhs + nrhs);
    const std::string text = mclFormatValues(mclText(format), values);
    if (f)
        std::fwrite(text.data(), 1, text.size(), f);
    else if (!text.empty())
        mclPrint(text.c_str());
    // The count is the byte length of the formatted text, and it is returned even when nothing was
    // printed.
    if (nlhs > 0)
        plhs[0] = mlfScalar(static_cast<double>(text.size()));
}
