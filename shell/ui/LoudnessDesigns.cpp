/*
 * Wires the two loudness managers to their device data, their editors and their shared section
 * designer, and answers the device questions each manager asks through two adapters. The speaker
 * adapter reads the application's current document, which may be absent; the family adapter reads
 * the application's QZX2410 manager. Handing out lines for writing clears the owner's saved flag.
 */
#include "shell/ui/LoudnessDesigns.h"

#include "shell/ui/MorvaneApp.h"

// The QZX241X manager gets a callback rather than a value, so it reads the QZX6060 mode afresh
// each time it asks.
CLoudnessDesigns::CLoudnessDesigns(CMorvaneApp& app)
    : m_SpeakerData(app), m_FamilyData(app), m_QZX2202Editor(*this, ELoudnessFamily::QZX2202),
      m_QZX241XEditor(*this, ELoudnessFamily::QZX241X), m_QZX2202(&m_Designer),
      m_QZX241X(&m_Designer, [&app] { return app.m_DeviceSelection.m_QZX6060Mode.IsOn() != 0; })
{
    m_QZX2202.SetDeviceData(&m_SpeakerData);
    m_QZX2202.SetEditor(&m_QZX2202Editor);
    m_QZX241X.SetManager(&m_FamilyData);
    m_QZX241X.SetEditor(&m_QZX241XEditor);
}

// Any family other than QZX2202 maps to the QZX241X manager.
CLoudnessManager& CLoudnessDesigns::Manager(ELoudnessFamily family)
{
    if (family == ELoudnessFamily::QZX2202)
        return m_QZX2202;
    return m_QZX241X;
}

bool CLoudnessDesigns::MergeIntoDataFile(std::vector<std::string>& lines, EDeviceId dataDevice)
{
    return m_QZX2202.MergeIntoDataOf(lines, dataDevice);
}

int CLoudnessDesigns::CSpeakerDeviceData::DataDevice() const
{
    const CMorvaneDoc* pDoc = m_App.m_pMorvaneDoc;
    return pDoc ? pDoc->m_EqFileStatus.m_nDevice : 0;
}

bool CLoudnessDesigns::CSpeakerDeviceData::HasDeviceData() const
{
    const CMorvaneDoc* pDoc = m_App.m_pMorvaneDoc;
    return pDoc && (pDoc->m_EqFileStatus.m_GeneratedMode.IsOn() ||
                    pDoc->m_EqFileStatus.m_OpenedFromFileMode.IsOn());
}

std::vector<std::string>& CLoudnessDesigns::CSpeakerDeviceData::DeviceDataLines()
{
    CMorvaneDoc* pDoc = m_App.m_pMorvaneDoc;
    if (!pDoc)
    {
        // With no document the caller still needs a vector to write into; clearing it each time
        // keeps earlier writes from coming back.
        m_NoLines.clear();
        return m_NoLines;
    }
    pDoc->m_EqFileStatus.m_SavedMode.TurnOff();
    return pDoc->m_DeviceDataLines;
}

bool CLoudnessDesigns::CFamilyDeviceData::HasDeviceData() const
{
    return m_App.m_QZX2410_Manager.HasDeviceData();
}

std::vector<std::string>& CLoudnessDesigns::CFamilyDeviceData::DeviceDataLines()
{
    m_App.m_QZX2410_Manager.m_FileStatus.m_SavedMode.TurnOff();
    return m_App.m_QZX2410_Manager.m_DataLines;
}

int CLoudnessDesigns::CFamilyDeviceData::CurrentChannel() const
{
    return m_App.m_QZX2410_Manager.m_nChannelNumber;
}

int CLoudnessDesigns::CFamilyDeviceData::DataDevice() const
{
    return m_App.m_QZX2410_Manager.m_FileStatus.m_nDevice;
}

void CLoudnessDesigns::CEditor::EditFilter(int nKind, const CLoudnessInfo& record,
                                           const CLoudnessGainOffset* pGainOffset)
{
    if (m_Owner.m_FilterEditor)
        m_Owner.m_FilterEditor(m_Family, nKind, record, pGainOffset);
}
