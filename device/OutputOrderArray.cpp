/*
 * Stores the collected filters' output-order records, each owned by the array. Add returns a
 * record's position, and Sort orders the records for writing.
 */
#include "device/OutputOrderArray.h"

#include <algorithm>

int COutputOrderArray::Add(int nIndex, int nOrder)
{
    auto record = std::make_unique<COutputOrder>();
    record->m_nIndex = nIndex;
    record->m_nOrder = nOrder;
    m_Records.push_back(std::move(record));
    return GetSize() - 1;
}

bool COutputOrderArray::Sort()
{
    // A stable sort keeps equal orders in collection order.
    std::stable_sort(
        m_Records.begin(), m_Records.end(),
        [](const std::unique_ptr<COutputOrder>& a, const std::unique_ptr<COutputOrder>& b)
        { return a->m_nOrder < b->m_nOrder; });
    return true;
}
