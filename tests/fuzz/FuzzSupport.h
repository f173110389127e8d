// What the fuzz targets that run the program's own commands share: quiet assertion and
// print handlers, a folder of their own for the files the commands open and save, and the
// framework's services (message box, file dialogs, working directory) installed for one
// input.
#pragma once

#include "framework/core/Services.h"
#include "graph/Assert.h"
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
