// What the program last read from or wrote to each file, so that a save does not write over
// a file that another program (a text editor, say) changed since, without asking. Every
// read of a whole file (ReadWholeFile) and every save (ReplaceFile) remembers the file's
// bytes by their size and a hash; a save then asks before it replaces a file whose bytes
// on disk are no longer those (ReplaceFile.cpp). Files are known by their path with every
// symbolic link followed, so that two names of one file are one file. Safe to use from
// several threads.
#pragma once

#include <string>
#include <string_view>

namespace FileStamps
{
// The program read these bytes from the file at path, or wrote them to it.
void Remember(const std::string& path, std::string_view bytes);
// The file at path holds other bytes than the program last read from it or wrote to it: it
// was changed on disk since, or cannot be read to tell. False for a file the program has not
// read or written, and for one that is no longer there (nothing on disk is then lost).
bool ChangedOnDisk(const std::string& path);
// Forgets every file: for tests.
void ForgetAll();
} // namespace FileStamps
