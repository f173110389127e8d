// What the program last took from or wrote to each file, so that a save does not write over
// a file that another program (a text editor, say) changed since, without asking. Every
// save (ReplaceFile) remembers the file's bytes by their size and a hash; every read of a
// whole file (ReadWholeFile) notes the bytes it read, and the reader that takes them (opens
// the file without refusing it) makes them the file's (Taken). A read that is refused leaves
// what the program knew of the file before: the bytes refused are no content the program
// has, and a save then asks before it replaces them. A save asks before it replaces a file
// whose bytes on disk are no longer those it knows (ReplaceFile.cpp). Files are known by
// their path with every symbolic link followed, so that two names of one file are one file.
// Safe to use from several threads.
#pragma once

#include <string>
#include <string_view>

namespace FileStamps
{
// The program wrote these bytes to the file at path.
void Remember(const std::string& path, std::string_view bytes);
// The program read these bytes from the file at path; they are the file's as the program knows
// it once the reader takes them (Taken), or while the program has taken nothing of the file
// nor written it.
void Read(const std::string& path, std::string_view bytes);
// The reader took what it last read from the file at path (the file opened, not refused).
void Taken(const std::string& path);
// The file at path holds other bytes than the program last took from it or wrote to it (or,
// where it did neither, last read from it): it was changed on disk since, or cannot be read
// to tell. False for a file the program has not read or written, and for one that is no
// longer there (nothing on disk is then lost).
bool ChangedOnDisk(const std::string& path);
// Forgets every file: for tests.
void ForgetAll();
} // namespace FileStamps
