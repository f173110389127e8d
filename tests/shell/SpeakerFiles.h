// Measurements that the application window's tests open as the user does, from a file.
#pragma once

#include <cmath>
#include <string>

// A speaker measured at 85 dB with a bump of 6 dB at 316 Hz and a dip of 4 dB at 5 kHz,
// 200 points from 20 Hz to 20 kHz, its phase falling 60 degrees a decade: the text of its
// raw response file.
inline std::string BumpAndDipRawText()
{
    std::string raw = "\"Loudspeaker Raw Response Data for the Morvane Program\"\n\"f m p\"\n";
    for (int k = 0; k < 200; ++k)
    {
        const double x = std::log10(20.0) + 3.0 * k / 199.0;
        const double db = 85.0 + 6.0 * std::exp(-std::pow((x - 2.5) / 0.2, 2.0)) -
                          4.0 * std::exp(-std::pow((x - 3.7) / 0.15, 2.0));
        raw += std::to_string(std::pow(10.0, x)) + " " + std::to_string(db) + " " +
               std::to_string(-60.0 * (x - 1.3)) + "\n";
    }
    return raw;
}
