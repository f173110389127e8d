// Feeds arbitrary bytes, as a file, to the point file readers filio81 and filio_p81. A
// file is either refused with an error of the matrix layer or read into as many
// frequencies as responses, counted by the third output; its lines written by another
// program (a byte order mark in front, a CR alone at the end of each) read alike.
#include "numerics/MatrixValues.h"
#include "numerics/filio81.h"
#include "numerics/filio_p81.h"
#include "tests/fuzz/FuzzSupport.h"

#include <unistd.h>

#include <complex>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
mwLibraryInit s_libraryInit;

void Quiet(const char*) {}

// What the reader takes of the file, as one text: the frequencies and responses bit for
// bit, or the refusal's reason.
template <typename Reader> std::string Check(const Reader& reader, const std::string& path)
{
    mwMatrix response, count;
    try
    {
        const mwMatrix freq = reader(&response, &count, path.c_str());
        const int points = freq.NumberOfElements();
        if (double(count) != points || response.NumberOfElements() != points)
            std::abort();
        std::string read;
        for (const double v : numerics::RealValues(freq))
            read.append(reinterpret_cast<const char*>(&v), sizeof v);
        for (const std::complex<double>& v : numerics::ComplexValues(response))
            read.append(reinterpret_cast<const char*>(&v), sizeof v);
        return read;
    }
    catch (const mwException& e)
    {
        // A file that cannot be read is refused, with its reason.
        return std::string("refused: ") + (e.Message() ? e.Message() : "");
    }
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("fuzz_point_file_" + std::to_string(getpid())))
            .string();
    mwSetPrintHandler(&Quiet);
    const std::string text(reinterpret_cast<const char*>(data), size);
    WriteFile(path, text);
    const std::string pairs = Check(filio81, path);
    const std::string triples = Check(filio_p81, path);
    WriteFile(path, InOtherLineForm(text));
    if (Check(filio81, path) != pairs || Check(filio_p81, path) != triples)
        std::abort();
    std::filesystem::remove(path);
    return 0;
}
