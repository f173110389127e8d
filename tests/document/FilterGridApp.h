// The application services of a run without a screen, with the seventeen filter grids of
// the filter editor in memory: the editor's pages load the lists into their grids and read
// them back, as the filter sheet does.
#pragma once

#include "document/HeadlessAppServices.h"
#include "document/MorvaneDoc.h"
#include "filters/FilterGridTable.h"
#include "filters/FilterGridTransfer.h"

#include <memory>
#include <string>
#include <vector>

class CFilterGridApp : public CHeadlessAppServices
{
public:
    CFilterGridApp()
    {
        for (int kind = 0; kind < kFilterKindCount; ++kind)
            m_Grids.push_back(std::make_unique<CFilterGridTable>(1000 + kind, kind));
    }
    void ReloadFilterGrids() override
    {
        CHeadlessAppServices::ReloadFilterGrids();
        m_pMorvaneDoc->m_FilterLists.ForEach([this](EFilterKind kind, auto& list)
                                             { FiltersToGrid(*m_Grids[kind], list); });
    }
    bool UpdateFiltersFromGrids() override
    {
        if (!CHeadlessAppServices::UpdateFiltersFromGrids())
            return false;
        const int fs = m_pMorvaneDoc->m_nSamplingFrequency;
        m_pMorvaneDoc->m_FilterLists.ForEach([this, fs](EFilterKind kind, auto& list)
                                             { GridToFilters(*m_Grids[kind], list, fs); });
        return true;
    }
    // The EQ page alone, as Copy Generated Filters reads and writes it.
    void EQGridToFilters() override
    {
        CHeadlessAppServices::EQGridToFilters();
        GridToFilters(*m_Grids[kKindEQ], m_pMorvaneDoc->m_FilterLists.m_EQFilters,
                      m_pMorvaneDoc->m_nSamplingFrequency);
    }
    void EQFiltersToGrid() override
    {
        CHeadlessAppServices::EQFiltersToGrid();
        FiltersToGrid(*m_Grids[kKindEQ], m_pMorvaneDoc->m_FilterLists.m_EQFilters);
    }
    int TakeNextEQOutputOrder() override { return CFilterGridRows::TakeNextOutputOrder(); }
    // The row goes from the kind's grid, as the user confirmed it.
    bool DeleteGridFilter(int kind, const std::string& label, bool bAsk) override
    {
        return CHeadlessAppServices::DeleteGridFilter(kind, label, bAsk) &&
               m_Grids[std::size_t(kind)]->DeleteFilter(label, false);
    }
    // The row of the kind's grid named label; 0 when none is.
    int RowOf(int kind, const std::string& label) const
    {
        const CFilterGridTable& grid = *m_Grids[std::size_t(kind)];
        for (int r = 1; r < grid.GetRows(); ++r)
            if (grid.GetName(r) == label)
                return r;
        return 0;
    }
    // The text of parameter nParameter (from 0, in the order of the filter's line) of the
    // row named label, typed anew as the user types it; false without such a row.
    bool TypeParameter(int kind, const std::string& label, int nParameter, const std::string& text)
    {
        CFilterGridTable& grid = *m_Grids[std::size_t(kind)];
        const int r = RowOf(kind, label);
        const std::vector<int> columns = grid.Info().ParameterColumns();
        if (r == 0 || nParameter < 0 || std::size_t(nParameter) >= columns.size())
            return false;
        grid.SetTextMatrix(r, columns[std::size_t(nParameter)], text);
        return true;
    }
    // The filter rows of every grid (the rows with an output order): the empty filter row
    // after them takes a generated name of the moment.
    std::vector<std::vector<std::string>> Cells() const
    {
        std::vector<std::vector<std::string>> cells;
        for (const auto& grid : m_Grids)
            for (const int r : grid->OrderedRows())
            {
                cells.emplace_back();
                for (int c = 0; c < grid->GetCols(); ++c)
                    cells.back().push_back(grid->GetTextMatrix(r, c));
            }
        return cells;
    }
    std::vector<std::unique_ptr<CFilterGridTable>> m_Grids;
};
