// What the fuzz targets that run the program's own commands share: quiet assertion and
// print handlers, a folder of their own for the files the commands open and save, and the
// framework's services (message box, file dialogs, working directory) installed for one
// input.
#pragma once

#include "framework/core/Services.h"
#include "graph/Assert.h"
#include "graph/FileStamps.h"
#include "graph/TextLines.h"
#include "matrix/handler.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

inline void FuzzQuiet(const char*, const char*, int) {}
inline void FuzzQuietPrint(const char*) {}

// No assertion report and no matrix-layer printing: the targets check results instead.
inline void SilenceFuzzReports()
{
    mclSetAssertionHandler(&FuzzQuiet);
    mwSetPrintHandler(&FuzzQuietPrint);
}

// A temporary folder of this process, made on first use; name tells the targets apart.
inline std::string FuzzFolder(const std::string& name)
{
    const auto path = std::filesystem::temp_directory_path() /
                      ("morvane-fuzz-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path.string();
}

// Replaces the file at path by the bytes.
inline void WriteFuzzFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

// The text as another program writes its lines: a UTF-8 byte order mark in front and every
// line ended by a CR alone. Every text reader reads it as it reads the text (CTextLines).
inline std::string InOtherLineForm(const std::string& text)
{
    std::string other = "\xEF\xBB\xBF";
    for (const std::string_view line : CTextLines(text))
        (other += line) += '\r';
    return other;
}

// Text that a Windows editor saves as UTF-16, as the targets tell and write it by themselves:
// a byte order mark (FF FE little endian, FE FF big endian), or none and first two characters
// of one byte each that is no control character, beside a zero byte. kAscii: UTF-16 whose
// characters are ASCII without a zero, given in ascii; kOther: UTF-16 of other characters or cut
// short.
enum class EUtf16Form
{
    kNone,
    kAscii,
    kOther,
};

inline EUtf16Form Utf16Form(std::string_view bytes, std::string& ascii)
{
    ascii.clear();
    if (bytes.size() < 2)
        return EUtf16Form::kNone;
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const auto single = [](unsigned char c)
    { return c >= 0x20 || c == '\t' || c == '\r' || c == '\n'; };
    bool bLittle = true;
    std::size_t start = 0;
    if (at(0) == 0xFF && at(1) == 0xFE)
        start = 2;
    else if (at(0) == 0xFE && at(1) == 0xFF)
    {
        start = 2;
        bLittle = false;
    }
    else if (bytes.size() >= 4 && at(1) == 0 && at(3) == 0 && single(at(0)) && single(at(2)))
        bLittle = true;
    else if (bytes.size() >= 4 && at(0) == 0 && at(2) == 0 && single(at(1)) && single(at(3)))
        bLittle = false;
    else
        return EUtf16Form::kNone;
    if ((bytes.size() - start) % 2 != 0)
        return EUtf16Form::kOther;
    for (std::size_t i = start; i < bytes.size(); i += 2)
    {
        const unsigned unit = bLittle ? at(i) | (at(i + 1) << 8) : (at(i) << 8) | at(i + 1);
        if (unit == 0 || unit >= 0x80)
        {
            ascii.clear();
            return EUtf16Form::kOther;
        }
        ascii += char(unit);
    }
    return EUtf16Form::kAscii;
}

// The text holds ASCII alone, and no zero byte.
inline bool IsAsciiText(std::string_view text)
{
    for (const char c : text)
        if (c == '\0' || static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// ASCII text as a Windows editor saves it in UTF-16: each character beside a zero byte, in
// the order given, the byte order mark in front where bMark.
inline std::string Utf16OfAscii(std::string_view ascii, bool bLittleEndian, bool bMark)
{
    std::string bytes = bMark ? (bLittleEndian ? "\xFF\xFE" : "\xFE\xFF") : "";
    for (const char c : ascii)
    {
        bytes += bLittleEndian ? c : '\0';
        bytes += bLittleEndian ? '\0' : c;
    }
    return bytes;
}

// The forms of an ASCII text in UTF-16 that read as it: with a mark in either byte order, and
// without one where its first character tells UTF-16 (Utf16Form). Chosen by pick.
inline std::string SomeUtf16Of(std::string_view ascii, unsigned pick)
{
    const bool bLittle = pick % 2 == 0;
    std::string unused;
    const bool bMark = (pick / 2) % 2 == 0 ||
                       Utf16Form(Utf16OfAscii(ascii, bLittle, false), unused) != EUtf16Form::kAscii;
    return Utf16OfAscii(ascii, bLittle, bMark);
}

// The bytes of the file at path; empty when there is none or it cannot be read.
inline std::string ReadFuzzFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A save of a file the user opened went as the question before it replaces such a file
// wants it, answered No: asked once, naming what the file holds that the save does not
// write back (lost) and the path, the file keeping its bytes (opened); not asked at all when
// lost is empty.
inline bool AskedBeforeReplacing(const std::vector<std::string>& questions, const std::string& lost,
                                 const std::string& path, const std::string& opened)
{
    if (lost.empty())
        return questions.empty();
    return questions.size() == 1 && questions[0].find(": " + lost + ".  ") != std::string::npos &&
           questions[0].find("\n\n" + path) != std::string::npos && ReadFuzzFile(path) == opened;
}

// The services of one input: installed by the constructor, removed by the destructor.
struct CFuzzServices
{
    explicit CFuzzServices(const std::string& folder) : directory(folder)
    {
        Services::SetMessageBox(&messages);
        Services::SetFileDialogs(&dialogs);
        Services::SetWorkingDirectory(&directory);
        // Each input is a session of its own: the files an earlier one read or wrote, which
        // this one writes anew, are no files it knows (FileStamps).
        FileStamps::ForgetAll();
    }
    ~CFuzzServices()
    {
        Services::SetMessageBox(nullptr);
        Services::SetFileDialogs(nullptr);
        Services::SetWorkingDirectory(nullptr);
    }
    CFuzzServices(const CFuzzServices&) = delete;
    CFuzzServices& operator=(const CFuzzServices&) = delete;

    CRecordingMessageBox messages;
    CScriptedFileDialogs dialogs;
    CMemoryWorkingDirectory directory;
};
