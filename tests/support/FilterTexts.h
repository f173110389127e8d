// The text line of every filter of the lists, in the lists' order (the order of the kinds,
// then each list's from its first filter).
#pragma once

#include "filters/FilterLists.h"

#include <string>
#include <vector>

inline std::vector<std::string> FilterTexts(CFilterLists& lists)
{
    std::vector<std::string> texts;
    lists.ForEach(
        [&texts](EFilterKind, auto& list)
        {
            for (int k = 0; k < list.GetSize(); ++k)
            {
                std::string text;
                list.GetAt(k)->FormatLine(text);
                texts.push_back(text);
            }
        });
    return texts;
}
