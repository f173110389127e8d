#include "graph/FileStamps.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace
{
namespace fs = std::filesystem;

// The bytes as remembered: their count and a hash of them (a change that keeps both is a
// chance of one in 2^64).
struct CStamp
{
    std::size_t nBytes = 0;
    std::size_t hash = 0;
};

CStamp StampOf(std::string_view bytes)
{
    return {bytes.size(), std::hash<std::string_view>{}(bytes)};
}

// The file's own path: links followed, "." and ".." gone; the path as given where the
// system cannot tell.
std::string KeyOf(const std::string& path)
{
    std::error_code ec;
    const fs::path key = fs::weakly_canonical(fs::path(path), ec);
    return ec ? path : key.string();
}

// What the program knows of a file: the bytes it took or wrote last, and those it read last
// that no reader has taken yet.
struct CKnown
{
    std::optional<CStamp> known;
    std::optional<CStamp> read;
};

std::mutex g_Mutex;
std::unordered_map<std::string, CKnown>& Stamps()
{
    static std::unordered_map<std::string, CKnown> stamps;
    return stamps;
}
} // namespace

namespace FileStamps
{
void Remember(const std::string& path, std::string_view bytes)
{
    const CStamp stamp = StampOf(bytes);
    const std::string key = KeyOf(path);
    const std::lock_guard lock(g_Mutex);
    Stamps()[key] = {stamp, std::nullopt};
}

void Read(const std::string& path, std::string_view bytes)
{
    const CStamp stamp = StampOf(bytes);
    const std::string key = KeyOf(path);
    const std::lock_guard lock(g_Mutex);
    Stamps()[key].read = stamp;
}

void Taken(const std::string& path)
{
    const std::string key = KeyOf(path);
    const std::lock_guard lock(g_Mutex);
    const auto found = Stamps().find(key);
    if (found == Stamps().end() || !found->second.read)
        return;
    found->second.known = found->second.read;
    found->second.read.reset();
}

bool ChangedOnDisk(const std::string& path)
{
    const std::string key = KeyOf(path);
    CStamp remembered;
    {
        const std::lock_guard lock(g_Mutex);
        const auto found = Stamps().find(key);
        if (found == Stamps().end())
            return false;
        remembered = found->second.known ? *found->second.known : *found->second.read;
    }
    std::error_code ec;
    if (!fs::exists(fs::path(key), ec) && !ec)
        return false;
    const auto size = fs::file_size(fs::path(key), ec);
    if (ec)
        return true;
    if (size != remembered.nBytes)
        return true;
    std::ifstream file(key, std::ios::binary);
    if (!file)
        return true;
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    if (file.bad())
        return true;
    const CStamp now = StampOf(bytes);
    return now.nBytes != remembered.nBytes || now.hash != remembered.hash;
}

void ForgetAll()
{
    const std::lock_guard lock(g_Mutex);
    Stamps().clear();
}
} // namespace FileStamps
