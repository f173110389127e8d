/*
 * Gives the text of a shell string identifier by a linear search of the shell's own table, where
 * the first match wins. Any identifier not in the table gets whatever LoadResourceString returns
 * for it.
 */
#include "shell/ShellStrings.h"

#include "graph/ResourceString.h"

#include <utility>

namespace
{
// Each entry pairs an EShellString value with its text; an identifier listed twice would only ever
// yield its first text.
constexpr std::pair<unsigned, const char*> kTexts[] = {
    {IDS_RESPONSE_TITLE, "Loud Speaker Response"},
    {IDS_FILTER_TITLE, "Filter Definitions"},
    {IDS_SETTINGS_CAPTION, "Settings"},
    {IDS_PHASE_TITLE, "Loud Speaker Phase Response"},
    {IDS_PHASE_FILTER_STATUS, "Filter Phases"},
    {IDS_PHASE_FILTER_TITLE, "Filter Phase Definitions"},
    {IDS_LOUDNESS_TITLE, "Design QZX2202 Loudness Filters"},
    {IDS_COMPRESSION_TITLE, "Design Dynamic Range Compression for QZX2202"},
    {IDS_QZX2410_LOUDNESS_TITLE, "QZX2410 & QZX6060 Loudness Filter Design"},
    {IDS_QZX2410_COMPRESSION_TITLE, "QZX2410 & QZX6060  Dynamic Range Compress Design"},
    {IDS_CREATE_LOUDNESS_STATUS, "Create Loudness Filter"},
    {IDS_COMPRESSION_STATUS, "Dynamic Range Compression Design for QZX2202"},
    {IDS_QZX2410_LOUDNESS_STATUS, "QZX2410 & QZX6060 Loudness Filter Design"},
    {IDS_QZX2410_COMPRESSION_STATUS, "QZX2410 & QZX6060 Dynamic Range Compression Design"},
    {IDS_NEW_DOCUMENT_PROMPT, "Create a New Desired Response File"},
    {IDS_APP_NAME, "Morvane"},
};
} // namespace

std::string ShellString(unsigned id)
{
    for (const auto& [key, text] : kTexts)
        if (key == id)
            return text;
    // IDS_OPEN_RAW_RESPONSE is declared with the shell's identifiers but is absent from kTexts, so
    // it takes this path.
    return LoadResourceString(id);
}
