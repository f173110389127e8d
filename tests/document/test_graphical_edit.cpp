// Single filters changed by label: deletion through the grid, the EQ modifiable mark and
// the active mark.
#include "tests/document/CalculationFixture.h"
#include "tests/document/DocumentFixture.h"

#include <algorithm>

namespace
{
// Fixture: the user EQ list holds EQ-1 to EQ-3 in that order, the high-pass list one active HPB-1,
// and the calculated list an EQ-7 that the label lookups are expected to pass over.
class GraphicalEditTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        // Deleting through the grid needs the filter editor, so it is opened here; the first
        // refusal case clears filterEditorCreated to show that a delete then fails before any grid
        // row is touched.
        app.OpenFilterEditor();
        for (int n = 1; n <= 3; ++n)
            eq().Add(MakeEQ(1.0, 100.0, 1000.0 * n, true, true, n));
        auto hp = std::make_unique<CDigHighPass_B>();
        hp->SetLabelNumber(1);
        // HPB-1 starts active so that turning it off in the last test makes a visible change.
        hp->m_ActiveMode.TurnOn();
        doc->m_FilterLists.m_HighPass_BFilters.Add(std::move(hp));
        // The label number 7 is used by no user EQ filter, so a match on "EQ-7" could only come
        // from the calculated list.
        doc->m_CalculatedEQFilters.Add(MakeEQ(1.0, 100.0, 5000.0, true, true, 7));
    }
    CDigEQFilterArray& eq() { return doc->m_FilterLists.m_EQFilters; }
    std::vector<std::string> EQLabels()
    {
        std::vector<std::string> labels;
        for (int i = 0; i < eq().GetSize(); ++i)
            labels.push_back(eq().GetAt(i)->GetLabel());
        return labels;
    }
};

TEST_F(GraphicalEditTest, DeleteRemovesTheGridRowThenTheFilter)
{
    // The grid row is deleted first, with the bAsk flag passed on, and only then the list entry;
    // the recorded kind shows which list was meant.
    EXPECT_TRUE(doc->DeleteFilterByName("EQ-2", true));
    EXPECT_EQ(EQLabels(), (std::vector<std::string>{"EQ-1", "EQ-3"}));
    ASSERT_EQ(app.gridDeletions.size(), 1u);
    EXPECT_EQ(app.gridDeletions[0].kind, int(kKindEQ));
    EXPECT_TRUE(app.gridDeletions[0].bAsk);

    EXPECT_TRUE(doc->DeleteFilterByName("HPB-1", true));
    EXPECT_EQ(doc->m_FilterLists.m_HighPass_BFilters.GetSize(), 0);
    EXPECT_EQ(app.gridDeletions.back().kind, int(kKindHPB));
}

TEST_F(GraphicalEditTest, DeleteRefusalsChangeNoList)
{
    struct Case
    {
        const char* label;
        bool bEditor;
        bool bGridAgrees;
        std::size_t gridCalls;
    };
    // gridCalls is 0 only where the label's prefix names no kind, since the grid is then never
    // asked; every other refusal still reaches the grid once.
    const Case cases[] = {
        {"EQ-2", false, true, 1}, // no filter editor
        {"EQ-2", true, false, 1}, // Cancel in the grid
        {"XX-1", true, true, 0},  // a label of no kind
        {"EQ-9", true, true, 1},  // in the grid only: the row goes, the list stays
        {"eq-2", true, true, 1},  // no row and no filter has the label in other letters
        {"EQ-7", true, true, 1},  // the calculated filters are not searched
        {"EQ-22", true, true, 1}, // an exact match only
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        app.filterEditorCreated = c.bEditor;
        app.gridDeleteAnswer = c.bGridAgrees;
        app.gridDeletions.clear();
        EXPECT_FALSE(doc->DeleteFilterByName(c.label, true));
        EXPECT_EQ(app.gridDeletions.size(), c.gridCalls);
        EXPECT_EQ(eq().GetSize(), 3);
        EXPECT_EQ(doc->m_CalculatedEQFilters.GetSize(), 1);
    }
}

TEST_F(GraphicalEditTest, MarkFixedAndModifiablePostTheEQPageRefresh)
{
    const int refresh = eq().GetCommandId();
    EXPECT_TRUE(doc->SetEQFilterFixed("EQ-3"));
    // Index 2 is EQ-3 because the fixture added the filters as 1, 2, 3; EQ-2 at index 1 stays
    // modifiable, so only the named filter changes.
    EXPECT_FALSE(eq().GetAt(2)->m_ModifiableMode.IsOn());
    EXPECT_TRUE(eq().GetAt(1)->m_ModifiableMode.IsOn());
    EXPECT_EQ(app.mainFrameCommands, std::vector<int>{refresh});
    EXPECT_TRUE(doc->SetEQFilterModifiable("EQ-3"));
    EXPECT_TRUE(eq().GetAt(2)->m_ModifiableMode.IsOn());
    // Each successful mark posts one refresh of the EQ page, so the second call brings the count
    // to two.
    EXPECT_EQ(app.mainFrameCommands.size(), 2u);
}

TEST_F(GraphicalEditTest, MarksLookOnlyAtTheUserEQList)
{
    // The labels cover another kind, a calculated filter, other letter case, a missing number and
    // a longer number; none may change a mark or post a refresh.
    for (const char* label : {"HPB-1", "EQ-7", "eq-1", "EQ-", "EQ-10"})
    {
        SCOPED_TRACE(label);
        EXPECT_FALSE(doc->SetEQFilterFixed(label));
        EXPECT_FALSE(doc->SetEQFilterModifiable(label));
    }
    EXPECT_TRUE(app.mainFrameCommands.empty());
    EXPECT_TRUE(doc->m_CalculatedEQFilters.GetAt(0)->m_ModifiableMode.IsOn());
}

TEST_F(GraphicalEditTest, SetActiveFindsTheLabelInAnyListAndSpareTheFilterView)
{
    std::vector<int> refreshes;
    // The notifier captures the local vector, so it is cleared at the end, before that vector goes
    // out of scope.
    doc->m_FilterLists.SetRefreshNotifier([&](int id) { refreshes.push_back(id); });
    EXPECT_TRUE(doc->SetFilterActive("HPB-1", 0));
    EXPECT_FALSE(doc->m_FilterLists.m_HighPass_BFilters.GetAt(0)->m_ActiveMode.IsOn());
    EXPECT_EQ(refreshes, std::vector<int>{doc->m_FilterLists.m_HighPass_BFilters.GetCommandId()});
    // Only the response view is told of the change; the filter view gets no hint.
    EXPECT_TRUE(filter.hints.empty());
    EXPECT_EQ(response.hints, std::vector<int>{kHintSettingsApplied});

    EXPECT_TRUE(doc->SetFilterActive("EQ-2", 0));
    EXPECT_FALSE(eq().GetAt(1)->m_ActiveMode.IsOn());
    EXPECT_TRUE(doc->SetFilterActive("EQ-2", 1));
    EXPECT_TRUE(eq().GetAt(1)->m_ActiveMode.IsOn());

    EXPECT_FALSE(doc->SetFilterActive("EQ-7", 0));
    EXPECT_TRUE(doc->m_CalculatedEQFilters.GetAt(0)->m_ActiveMode.IsOn());
    // The fixture adds no NT filter, so this label matches nothing in any list.
    EXPECT_FALSE(doc->SetFilterActive("NT-1", 0));
    doc->m_FilterLists.SetRefreshNotifier({});
}
} // namespace
