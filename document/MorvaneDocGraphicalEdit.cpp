// Single filters changed by label, from a filter edit grid or a click on a filter's curve.
// The lists are searched for the exact label (case-sensitive), first match in list order;
// the calculated EQ filters are not user filters and are never touched here. A page writes
// its grid into its list only when it is left, and a mark reloads the page from its list:
// the grids are read into the lists first, as a command that reads them does (an edit open
// in one taken into its cell, a refused one told once), so that a mark changes the filters
// as the user typed them and drops none of the typing.
#include "document/MorvaneDoc.h"
#include "filters/FilterKinds.h"

namespace
{
// Index of the first filter of the list labelled exactly label; -1 when none is.
template <class List> int FindByLabel(const List& list, const std::string& label)
{
    for (int i = 0; i < list.GetSize(); ++i)
        if (list.GetAt(i)->GetLabel() == label)
            return i;
    return -1;
}
} // namespace

bool CMorvaneDoc::DeleteFilterByName(std::string label, bool bAsk)
{
    const int kind = FindLabelKind(label);
    if (kind < 0 || !m_App.DeleteGridFilter(kind, label, bAsk))
        return false;
    return ForgetDeletedFilter(label);
}

bool CMorvaneDoc::ForgetDeletedFilter(std::string label)
{
    const int kind = FindLabelKind(label);
    bool bRemoved = false;
    m_FilterLists.ForEach(
        [&](EFilterKind listKind, auto& list)
        {
            if (listKind != kind)
                return;
            const int i = FindByLabel(list, label);
            if (i >= 0)
            {
                list.RemoveAt(i);
                bRemoved = true;
            }
        });
    // No curve is left for a filter that is gone: a later click on it would offer to
    // delete a filter that no grid holds.
    if (m_pFilterView)
        m_pFilterView->RemoveFilterCurve(label);
    m_ParameterFile.MarkNewContent();
    FollowDesign();
    return bRemoved;
}

namespace
{
bool SetEQModifiable(CDigEQFilterArray& list, IMorvaneAppServices& app, const std::string& label,
                     bool bModifiable)
{
    app.UpdateFiltersFromGrids();
    const int i = FindByLabel(list, label);
    if (i < 0)
        return false;
    list.GetAt(i)->m_ModifiableMode.SetState(bModifiable ? 1 : 0);
    app.PostMainFrameCommand(list.GetCommandId());
    return true;
}
} // namespace

bool CMorvaneDoc::SetEQFilterModifiable(std::string label)
{
    return ShowMarkedFilters(SetEQModifiable(m_FilterLists.m_EQFilters, m_App, label, true));
}

bool CMorvaneDoc::SetEQFilterFixed(std::string label)
{
    return ShowMarkedFilters(SetEQModifiable(m_FilterLists.m_EQFilters, m_App, label, false));
}

bool CMorvaneDoc::ShowMarkedFilters(bool bMarked)
{
    if (!bMarked)
        return false;
    // The drawing reads the grids: they show the mark first, rather than when the page's
    // posted reload comes.
    m_App.ReloadFilterGrids();
    FollowDesign();
    return true;
}

bool CMorvaneDoc::SetFilterActive(std::string label, int nState)
{
    m_App.UpdateFiltersFromGrids();
    UpdateAllViews(m_pFilterView, kHintSettingsApplied);
    // A label lives in one list only, so the order the lists are offered it in does not
    // change the outcome; the list that holds it posts its page's refresh itself.
    bool bFound = false;
    m_FilterLists.ForEach(
        [&](EFilterKind, auto& list)
        {
            if (!bFound)
                bFound = list.SetActiveByLabel(label, nState);
        });
    return ShowMarkedFilters(bFound);
}
