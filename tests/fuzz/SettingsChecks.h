// What the profile's fuzz targets share: a profile section held in memory, whose integers
// read as the Qt settings store reads them, and the ranges every setting read must be in.
#pragma once

#include "document/MorvaneSettings.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

// A profile section: integers read as the Qt store reads them (the whole text a number
// once the white space around it is trimmed, as QString::trimmed does).
class CTextStore : public ISettingsStore
{
public:
    bool ReadText(const std::string& key, std::string& value) const override
    {
        const auto it = values.find(key);
        if (it == values.end())
            return false;
        value = it->second;
        return true;
    }
    bool ReadInt(const std::string& key, int& value) const override
    {
        std::string text;
        if (!ReadText(key, text))
            return false;
        const char* const kSpace = " \t\n\v\f\r";
        const std::size_t first = text.find_first_not_of(kSpace);
        if (first == std::string::npos)
            return false;
        text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
        char* end = nullptr;
        errno = 0;
        const long n = std::strtol(text.c_str(), &end, 10);
        if (*end != '\0' || errno != 0 || n < INT32_MIN || n > INT32_MAX)
            return false;
        value = int(n);
        return true;
    }
    void WriteText(const std::string& key, const std::string& value) override
    {
        values[key] = value;
    }
    void WriteInt(const std::string& key, int value) override
    {
        values[key] = std::to_string(value);
    }
    std::map<std::string, std::string> values;
};

inline bool Within(double v, double low, double high)
{
    return std::isfinite(v) && v >= low && v <= high;
}

inline bool IsValid(const CMorvaneSettings& s)
{
    bool ok = Within(s.m_nLowerFrequencyLimit, 1, 30000) &&
              Within(s.m_nHigherFrequencyLimit, 1, 30000) &&
              s.m_nLowerFrequencyLimit <= s.m_nHigherFrequencyLimit &&
              Within(s.m_nSamplingFrequency, 1, 200000) && Within(s.m_dUpperTolerance, 0, 100) &&
              Within(s.m_dLowerTolerance, -100, 0) &&
              GetFilterLimitCount(s.m_LimitNumberOfFilters) >= 0 &&
              Within(s.m_dSingleOptParam, 1e-11, 1e10) && Within(s.m_dJointOptParam, 1e-11, 1e10);
    // Each view's axes wide enough for it to draw.
    const struct
    {
        const CDoubleRect& range;
        double dMaxLevel;
    } views[] = {{s.m_SpeakerRange, CMorvaneSettings::kMaxAxisLevel},
                 {s.m_PhaseRange, CMorvaneSettings::kMaxPhaseAxisLevel},
                 {s.m_FilterRange, CMorvaneSettings::kMaxAxisLevel},
                 {s.m_PhaseFilterRange, CMorvaneSettings::kMaxAxisLevel}};
    for (const auto& [r, dMaxLevel] : views)
        ok = ok && Within(r.left, 1, 200000) && Within(r.right, 1, 200000) &&
             Within(r.top, -dMaxLevel, dMaxLevel) && Within(r.bottom, -dMaxLevel, dMaxLevel) &&
             CMorvaneSettings::IsDrawableFrequencyRange(r.left, r.right) &&
             CMorvaneSettings::IsDrawableLevelRange(r.bottom, r.top, dMaxLevel);
    return ok;
}
