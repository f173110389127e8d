// Synthetic wide-range driver measurements as analysers write them: a row every 5 Hz from
// 0 Hz to 22050 Hz (4411 rows), a level that is straight over log frequency between
// anchor points, with a ripple over log frequency, an echo's comb over linear frequency
// and a broad sag or lift. Calculated with the settings a new measurement gets (the whole
// range, ±3 dB, no filter limit, 48000 Hz) against a flat desired response above most of
// the driver, the cases below make the optimizer end a middle pass with a boost wider than
// half the sample rate, which no section designs at that rate.
#pragma once

#include "document/MorvaneDoc.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

struct CWideRangeDriver
{
    // (Hz, dB) points of the level, rising in frequency; the last one at 22050 Hz.
    std::vector<std::array<double, 2>> anchors;
    double dZeroHzDb = 60.0;    // level of the 0 Hz row
    double dRippleDb = 0.0;     // amplitude of the ripple
    double dRippleCycles = 4.0; // ripple periods per decade
    double dRipplePhase = 0.0;  // radians
    double dEcho = 0.0;         // an echo of this linear gain ...
    double dEchoMs = 3.0;       // ... this many milliseconds late
    double dLiftDb = 0.0;       // a broad lift (dB; negative: a sag) ...
    double dLiftHz = 3675.0;    // ... centred here ...
    double dLiftDecades = 0.5;  // ... this wide over log frequency
};

// The level (dB) of the driver at f Hz.
inline double WideRangeLevel(const CWideRangeDriver& driver, double f)
{
    if (f <= 0.0)
        return driver.dZeroHzDb;
    const auto& anchors = driver.anchors;
    const double x = std::log10(f);
    double level = anchors.front()[1];
    for (std::size_t i = 1; i < anchors.size(); ++i)
    {
        const double x0 = std::log10(anchors[i - 1][0]);
        const double x1 = std::log10(anchors[i][0]);
        if (x <= x1)
        {
            level = anchors[i - 1][1] + (anchors[i][1] - anchors[i - 1][1]) * (x - x0) / (x1 - x0);
            break;
        }
        level = anchors[i][1];
    }
    const double w = 2.0 * std::numbers::pi * f * driver.dEchoMs / 1000.0;
    level +=
        10.0 * std::log10(1.0 + driver.dEcho * driver.dEcho + 2.0 * driver.dEcho * std::cos(w));
    level += driver.dLiftDb *
             std::exp(-std::pow((x - std::log10(driver.dLiftHz)) / driver.dLiftDecades, 2.0));
    return level + driver.dRippleDb * std::sin(2.0 * std::numbers::pi * driver.dRippleCycles * x +
                                               driver.dRipplePhase);
}

// The measurement as a raw response file of two columns.
inline std::string WideRangeMeasurementText(const CWideRangeDriver& driver)
{
    std::string text = "\"Loudspeaker Raw Response Data for the Morvane Program\"\n\"f m\"\n";
    for (int i = 0; i <= 4410; ++i)
    {
        const double f = 5.0 * i;
        char line[64];
        std::snprintf(line, sizeof line, "%.1f %.6f\n", f, WideRangeLevel(driver, f));
        text += line;
    }
    return text;
}

struct CWideRangeCase
{
    const char* name;
    CWideRangeDriver driver;
    double dDesiredDb; // the flat desired response
};

// breakup: a cone breakup peak of 110 dB at 1.2 kHz over a driver of 70 to 88 dB; the
// tenth of eleven passes ends with EQ-101 boosting 81.6 dB over 25579 Hz at 22050 Hz.
// lift-kept and lift-tuned: a driver of 60 to 112 dB with an echo and a broad lift; from
// the third pass on EQ-101 boosts about 74 dB over more than 24000 Hz; the passes after
// it tune it narrower in lift-tuned, not in lift-kept, whose design ends with it.
inline std::vector<CWideRangeCase> WideRangeCases()
{
    // clang-format off
    return {
        {"breakup",
         {.anchors = {{5, 62}, {20, 72}, {45, 88}, {100, 71}, {400, 71}, {1200, 110},
                      {2500, 86}, {4000, 70}, {7000, 60}, {12000, 50}, {22050, 25}},
          .dRippleDb = 0.2, .dRipplePhase = 4.0},
         102.0},
        {"lift-kept",
         {.anchors = {{5, 62}, {20, 67.25}, {45, 83.2}, {100, 75.54}, {400, 71}, {1200, 112},
                      {2500, 85.84}, {4000, 62.33}, {7000, 60.77}, {12000, 58.57},
                      {22050, 31.69}},
          .dRippleDb = 0.1713, .dRippleCycles = 4.143, .dRipplePhase = 3.946,
          .dEcho = 0.0652, .dEchoMs = 2.941,
          .dLiftDb = 4.789, .dLiftHz = 5425.0, .dLiftDecades = 0.9202},
         99.18},
        {"lift-tuned",
         {.anchors = {{5, 62}, {20, 67}, {45, 83}, {100, 76}, {400, 71}, {1200, 112},
                      {2500, 86}, {4000, 62}, {7000, 61}, {12000, 59}, {22050, 32}},
          .dRippleDb = 0.17, .dRippleCycles = 4.1, .dRipplePhase = 3.9,
          .dEcho = 0.065, .dEchoMs = 2.94,
          .dLiftDb = 4.8, .dLiftHz = 5400.0, .dLiftDecades = 0.92},
         99.2},
    };
    // clang-format on
}

// Writes the case's measurement to path and opens it in the document as a new measurement
// is opened, with the desired response flat at the case's level and the tolerance curves
// the document's tolerances away from it; false when the file did not open.
inline bool OpenWideRangeCase(CMorvaneDoc& doc, const CWideRangeCase& c, const std::string& path)
{
    std::ofstream(path, std::ios::binary) << WideRangeMeasurementText(c.driver);
    if (!doc.OpenRawResponseFile(path))
        return false;
    const auto flat = [&](double db)
    {
        std::vector<double> values(std::size_t(doc.m_nRawPoints), db);
        return mwMatrix(doc.m_nRawPoints, 1, values.data(), nullptr, 1);
    };
    doc.m_DesiredResponse = flat(c.dDesiredDb);
    doc.m_UpperTolerance = flat(c.dDesiredDb + doc.m_dUpperToleranceDb);
    doc.m_LowerTolerance = flat(c.dDesiredDb + doc.m_dLowerToleranceDb);
    doc.m_DesiredCurveFile.TurnOn();
    return true;
}
