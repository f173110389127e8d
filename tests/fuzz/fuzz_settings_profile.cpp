// The profile read back at start-up: arbitrary "key=value" lines as the section
// "MVQ_Settings" and the recent-file list. Every setting must come back within its valid
// range (each view's axes wide enough for it to draw), a stored text that the one parse of
// numbers or truth values does not read whole counts as a missing key, what is written
// back must read again as the same settings, and a speaker document made from them must build its
// start-up response and take the settings.
#include "document/HeadlessAppServices.h"
#include "document/MorvaneDoc.h"
#include "document/MorvaneSettings.h"
#include "framework/core/Services.h"
#include "graph/Assert.h"
#include "graph/Convert.h"
#include "matrix/handler.h"
#include "shell/RecentFileList.h"
#include "tests/document/DocumentFakes.h"
#include "tests/fuzz/SettingsChecks.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace
{
void Quiet(const char*, const char*, int) {}
void QuietPrint(const char*) {}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    mclSetAssertionHandler(&Quiet);
    mwSetPrintHandler(&QuietPrint);
    // "key=value" lines; a value may hold anything but a line break.
    CTextStore store;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start < text.size())
    {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos)
            store.values[line.substr(0, equals)] = line.substr(equals + 1);
        start = end + 1;
    }

    CMorvaneSettings settings;
    settings.ReadFrom(store, "/start");
    if (!IsValid(settings))
        std::abort();
    // A stored text that is no value of its key's kind, read whole by the one parse of
    // numbers or of truth values, is as good as a missing key: the key's default.
    CTextStore defaults;
    CMorvaneSettings().WriteTo(defaults);
    CTextStore valuesOnly = store;
    for (const auto& [key, text] : store.values)
    {
        const auto it = defaults.values.find(key);
        if (it == defaults.values.end() || key == "Working Directory" || key == "KT47 Directory")
            continue;
        int n = 0;
        const bool bInt = defaults.ReadInt(key, n);
        const bool bBool = it->second == "true" || it->second == "false";
        const bool bValue = bInt    ? store.ReadInt(key, n)
                            : bBool ? ParseTrueFalse(text).has_value()
                                    : ParseWholeDouble(text).has_value();
        if (!bValue)
            valuesOnly.values.erase(key);
    }
    CMorvaneSettings fromValues;
    fromValues.ReadFrom(valuesOnly, "/start");
    CTextStore settingsWritten, valuesWritten;
    settings.WriteTo(settingsWritten);
    fromValues.WriteTo(valuesWritten);
    if (settingsWritten.values != valuesWritten.values)
        std::abort();
    CRecentFileList recent;
    recent.ReadFrom(store);
    if (recent.Files().size() > std::size_t(CRecentFileList::kSize))
        std::abort();

    // Written back at exit and read at the next start: the same values.
    CTextStore written;
    settings.WriteTo(written);
    CMorvaneSettings again;
    again.ReadFrom(written, "/start");
    CTextStore rewritten;
    again.WriteTo(rewritten);
    if (rewritten.values != written.values)
        std::abort();

    // A new speaker document takes them and builds its start-up response.
    CRecordingMessageBox messages;
    Services::SetMessageBox(&messages);
    {
        CHeadlessAppServices app;
        app.m_Settings = settings;
        RecordingFamilyManager family;
        app.m_pFamilyManager = &family;
        FakeResponseView response;
        auto doc = std::make_unique<CMorvaneDoc>(app);
        doc->OnNewDocument();
        doc->m_pResponseView = &response;
        doc->CreateDefaultResponse();
        if (doc->m_nRawPoints < 1 || doc->m_nSamplingFrequency != settings.m_nSamplingFrequency ||
            doc->m_nHigherFrequencyLimit > doc->m_nSamplingFrequency / 2 + 1)
            std::abort();
    }
    Services::SetMessageBox(nullptr);
    return 0;
}
