// The wide-range cases by name (tests/support/WideRangeMeasurement.h) and the designs the
// program gives them (data/calculation_golden.txt, made by data/make_calculation_golden.sh),
// compared bit for bit.
#pragma once

#include "tests/numerics/Golden.h"
#include "tests/support/WideRangeMeasurement.h"

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

inline std::vector<std::uint64_t> Bits(const std::vector<double>& values)
{
    std::vector<std::uint64_t> bits;
    for (double v : values)
        bits.push_back(std::bit_cast<std::uint64_t>(v));
    return bits;
}

inline const CWideRangeCase& WideRangeCaseNamed(const char* name)
{
    static const std::vector<CWideRangeCase> cases = WideRangeCases();
    for (const CWideRangeCase& c : cases)
        if (std::string(c.name) == name)
            return c;
    throw std::runtime_error(name);
}

// The golden design of the case: its size, then "parameters", the parameter matrix.
inline golden::Record GoldenDesign(const char* name)
{
    for (golden::Record& r :
         golden::Load(std::string(MORVANE_TEST_DATA_DIR) + "/calculation_golden.txt"))
        if (r.name == name)
            return r;
    throw std::runtime_error(name);
}
