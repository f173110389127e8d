// What tells one writing of a file from another (the profile, written once at the end of a
// run): each save puts a new file in place, with its own inode and time.
#pragma once

#include <sys/stat.h>

#include <string>

struct CFileStamp
{
    bool bExists = false;
    ino_t inode = 0;
    long long nModifiedNs = 0;
    off_t size = 0;
    bool operator==(const CFileStamp&) const = default;
};

// The file as it stands; a stamp that does not exist when there is none.
inline CFileStamp StampOf(const std::string& path)
{
    struct stat info = {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    return {true, info.st_ino, (long long)info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec,
            info.st_size};
}
