/*
 * Document side of the loudness window. It builds the frequency axis from the services' lower
 * limit and sampling rate, registers with the manager, passes update hints to its registered views
 * and routes menu commands. Device-data file commands go to the speaker document through the
 * services, with the LD606X save id mapped onto the LD241X one. Create-filters and
 * turn-off-addition are handled here. Every service is optional: a missing one gives 0, a default
 * state or no action.
 */
#include "loudness/LoudnessDoc.h"

#include "loudness/LoudnessManager.h"

#include <algorithm>

CLoudnessDoc::CLoudnessDoc(ELoudnessFamily family, CLoudnessManager& manager,
                           CLoudnessDocServices services)
    : m_Family(family), m_Manager(manager), m_Services(std::move(services))
{
    BuildFrequencyAxis();
    m_AutoScaleMode.TurnOn();
    // The manager computes responses only while it has a document, so registration must happen
    // before any filter is added.
    m_Manager.SetDocument(this);
}

CLoudnessDoc::~CLoudnessDoc()
{
    // The pointer is cleared only when it still names this document, so a newer document that
    // registered meanwhile stays connected.
    if (m_Manager.GetDocument() == this)
        m_Manager.SetDocument(nullptr);
}

bool CLoudnessDoc::BuildFrequencyAxis()
{
    const int lower = m_Services.lowerFrequencyLimit ? m_Services.lowerFrequencyLimit() : 0;
    m_Axis = BuildLoudnessFrequencyAxis(lower, SamplingFrequency());
    // Without a sampling-rate service the rate is 0; the result tells whether an axis came out.
    return HasFrequencyAxis();
}

int CLoudnessDoc::SamplingFrequency() const
{
    return m_Services.samplingFrequency ? m_Services.samplingFrequency() : 0;
}

void CLoudnessDoc::UpdateAllViews(int nHint)
{
    // A view may withdraw while it is told: tell a copy of the list.
    const std::vector<ILoudnessDocView*> views = m_Views;
    // A view removed during an earlier OnUpdate in this pass is skipped instead of being called.
    for (ILoudnessDocView* pView : views)
        if (std::find(m_Views.begin(), m_Views.end(), pView) != m_Views.end())
            pView->OnUpdate(nHint);
}

void CLoudnessDoc::AddView(ILoudnessDocView* pView)
{
    // Null and already listed views are ignored, so each view is told once per update.
    if (pView && std::find(m_Views.begin(), m_Views.end(), pView) == m_Views.end())
        m_Views.push_back(pView);
}

void CLoudnessDoc::RemoveView(ILoudnessDocView* pView)
{
    // Removes every occurrence; a view that is not listed leaves the list unchanged.
    m_Views.erase(std::remove(m_Views.begin(), m_Views.end(), pView), m_Views.end());
}

bool CLoudnessDoc::IsForwarded(int id) const
{
    switch (id)
    {
    case ID_FILE_OPEN_DEVICE_DATA:
    case ID_FILE_SAVE_DEVICE_DATA:
    case ID_FILE_SAVE_AS_DEVICE_DATA:
    case ID_EDIT_DEVICE_DATA:
    case ID_EDIT_GENERATE_DEVICE_DATA:
    case ID_FILE_SAVE_AS_LD241X:
    case ID_FILE_SAVE_AS_LD606X:
        return true;
    default:
        return false;
    }
}

std::optional<CCommandState> CLoudnessDoc::GetCommandState(int id)
{
    if (IsForwarded(id))
    {
        // Without the service, a forwarded id still gets a default-constructed state rather than
        // nullopt, so it counts as answered here.
        const int speakerId = id == ID_FILE_SAVE_AS_LD606X ? int(ID_FILE_SAVE_AS_LD241X) : id;
        return m_Services.speakerCommandState ? m_Services.speakerCommandState(speakerId)
                                              : CCommandState{};
    }
    switch (id)
    {
    case ID_CREATE_LOUDNESS_FILTERS:
        // Enabled exactly when a create-filters service was given.
        return CCommandState{bool(m_Services.createFilters), false};
    case ID_TURN_OFF_LOUDNESS_ADDITION:
        // Turn-off is offered only while the add-to-data-file mode is on.
        return CCommandState{m_Manager.AddToDataFileMode().IsOn() != 0, false};
    default:
        // nullopt: the id is not one this document answers.
        return std::nullopt;
    }
}

void CLoudnessDoc::OnCommand(int id)
{
    if (IsForwarded(id))
    {
        // Both loudness-file items save the file of the chip the loudness data was made
        // for, as the speaker document's command does.
        if (m_Services.runSpeakerCommand)
            m_Services.runSpeakerCommand(id == ID_FILE_SAVE_AS_LD606X ? int(ID_FILE_SAVE_AS_LD241X)
                                                                      : id);
        return;
    }
    if (id == ID_CREATE_LOUDNESS_FILTERS)
        OnCreateLoudnessFilters();
    else if (id == ID_TURN_OFF_LOUDNESS_ADDITION)
        m_Manager.AddToDataFileMode().TurnOff();
}

void CLoudnessDoc::OnCreateLoudnessFilters()
{
    if (m_Services.createFilters)
        m_Services.createFilters();
}
