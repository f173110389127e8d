// The profile as the program reads it at start-up and writes it at exit: the fuzzed bytes
// are the settings file, read through the Qt settings store (CQtSettingsStore over an INI
// file, as a settings file given to the program is) into the settings of the section
// "MVQ_Settings" and the recent-file list of "Recent File List".
//
// Every setting read is within its valid range (each view's axes wide enough for it to
// draw) and the recent-file list holds at most its four files. Written to a new settings
// file as the program writes its profile at exit, and read from that again, they are the
// same settings and the same files, and written once more give the same file.
//
// Input: the settings file's bytes.
#include "document/MorvaneSettings.h"
#include "shell/QtSettingsStore.h"
#include "shell/RecentFileList.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/SettingsChecks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
std::string Folder()
{
    static const std::string folder = FuzzFolder("settings");
    return folder;
}

// The profile read from the settings file at path, as at start-up.
void ReadProfile(const std::string& path, CMorvaneSettings& settings, CRecentFileList& recent)
{
    settings.ReadFrom(CQtSettingsStore(path, CMorvaneSettings::kSection), "/start");
    recent.ReadFrom(CQtSettingsStore(path, CRecentFileList::kSection));
}

// The profile written to a new settings file at path, as at exit; the file's text.
std::string WriteProfile(const std::string& path, const CMorvaneSettings& settings,
                         const CRecentFileList& recent)
{
    std::remove(path.c_str());
    {
        CQtSettingsStore store(path, CMorvaneSettings::kSection);
        settings.WriteTo(store);
        if (!store.Sync())
            std::abort();
    }
    {
        CQtSettingsStore store(path, CRecentFileList::kSection);
        recent.WriteTo(store);
        if (!store.Sync())
            std::abort();
    }
    return ReadFuzzFile(path);
}

// The settings as the program writes them: one text per key.
CTextStore Written(const CMorvaneSettings& settings)
{
    CTextStore store;
    settings.WriteTo(store);
    return store;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SilenceFuzzReports();
    const std::string path = Folder() + "/Morvane.conf";
    const std::string exit = Folder() + "/exit.conf";
    const std::string again = Folder() + "/again.conf";
    WriteFuzzFile(path, data, size);

    CMorvaneSettings settings;
    CRecentFileList recent;
    ReadProfile(path, settings, recent);
    if (!IsValid(settings) || recent.Files().size() > std::size_t(CRecentFileList::kSize))
        std::abort();

    // Written at exit, read at the next start: the same settings and files.
    const std::string written = WriteProfile(exit, settings, recent);
    CMorvaneSettings next;
    CRecentFileList nextRecent;
    ReadProfile(exit, next, nextRecent);
    if (Written(next).values != Written(settings).values || nextRecent.Files() != recent.Files() ||
        WriteProfile(again, next, nextRecent) != written)
        std::abort();
    return 0;
}
