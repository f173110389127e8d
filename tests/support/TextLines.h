// The lines of a text, without their line ends ("\r\n" as the program writes them, or
// "\n").
#pragma once

#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}
