/*
 * Turns a filter string of description|patterns pairs into a Qt file-dialog filter. The fields are
 * split on '|', each pair's patterns are split on ';' and joined by blanks and put in place of the
 * description's last bracketed part, and the pairs are joined by ";;".
 */
#include "shell/FileDialogFilter.h"

#include "graph/Convert.h"

#include <sstream>
#include <vector>

namespace
{
std::string WithoutTrailingBrackets(const std::string& description)
{
    const std::string trimmed(Trimmed(description));
    // Only the last '(' counts, and only when the text ends in ')': "Data (old) (*.d)" keeps "Data
    // (old)", while "Data)" stays whole.
    const auto open = trimmed.rfind('(');
    if (!trimmed.empty() && trimmed.back() == ')' && open != std::string::npos)
        return std::string(Trimmed(trimmed.substr(0, open)));
    return trimmed;
}

std::string Patterns(const std::string& field)
{
    std::string patterns;
    std::istringstream words(field);
    for (std::string word; std::getline(words, word, ';');)
    {
        const std::string pattern(Trimmed(word));
        // Empty pieces are dropped, so "*.txt; ;*.dat" gives "*.txt *.dat".
        if (!pattern.empty())
            patterns += (patterns.empty() ? "" : " ") + pattern;
    }
    return patterns;
}
} // namespace

std::string ToQtFileFilter(const std::string& filter)
{
    std::vector<std::string> fields;
    std::istringstream in(filter);
    for (std::string field; std::getline(in, field, '|');)
        fields.push_back(field);
    std::string result;
    // An unpaired last field is dropped: "Text (*.txt)|*.txt;*.dat|All|*.*" gives "Text (*.txt
    // *.dat);;All (*.*)".
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2)
    {
        const std::string patterns = Patterns(fields[i + 1]);
        if (patterns.empty())
            continue;
        if (!result.empty())
            result += ";;";
        result += WithoutTrailingBrackets(fields[i]) + " (" + patterns + ")";
    }
    return result.empty() ? "All Files (*)" : result;
}
