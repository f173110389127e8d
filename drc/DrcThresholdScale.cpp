/*
 * Converts slider positions to thresholds in dB and back for two linear scales, with position 0 at
 * 0 dB and the largest position at the floor. The fixed QZX2202 scale has 240 positions.
 * CQZX2410ThresholdScale takes its last position from the floor it is given. The conversions from
 * dB truncate or round and then clamp to the slider's ends, so any finite value gives a valid
 * position and a non-finite value gives the top.
 */
#include "drc/DrcThresholdScale.h"

#include "graph/CFormat.h"
#include "graph/Convert.h"
#include "graph/TypedNumber.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kQZX2202Floor = -89.625; // dB at the bottom of the QZX2202 slider
} // namespace

namespace DrcThreshold
{
double PositionToDb(int p)
{
    // Reduces to -0.375 * p: (239 - p) * 89.625 / 239 - 89.625, so position 128 gives -48.0 dB and
    // 239 gives the floor.
    return double(kSliderMax - p - kSliderMin) * (0.0 - kQZX2202Floor) /
               double(kSliderMax - kSliderMin) +
           kQZX2202Floor;
}

std::string PositionText(int p)
{
    return FormatC("%2.3lf db", PositionToDb(p));
}

int DbToPosition(double dB)
{
    if (!std::isfinite(dB))
        return kSliderMin;
    // Equals -dB / 0.375 rounded, so -48 dB gives 128; a value above 0 dB is clamped to 0.
    const long p = std::lround((0.0 - dB) * (kSliderMax - kSliderMin) / (0.0 - kQZX2202Floor));
    return int(std::clamp<long>(p, kSliderMin, kSliderMax));
}
} // namespace DrcThreshold

CQZX2410ThresholdScale::CQZX2410ThresholdScale(double dFloor)
    : m_dFloor(dFloor), m_nMax(int(std::trunc(dFloor * -10.0)))
{
}

int CQZX2410ThresholdScale::Held(long nPosition) const
{
    return int(std::clamp<long>(nPosition, GetMin(), m_nMax));
}

double CQZX2410ThresholdScale::PositionToDb(int p) const
{
    // Linear from 0 dB at position 0 to the floor at m_nMax; with the floor at -192.7 dB and
    // m_nMax at 1927 each position is 0.1 dB.
    return double(m_nMax - p - GetMin()) * (0.0 - m_dFloor) / double(m_nMax - GetMin()) + m_dFloor;
}

std::string CQZX2410ThresholdScale::PositionText(int p) const
{
    return FormatC("%2.3lf", PositionToDb(p));
}

int CQZX2410ThresholdScale::TypedPosition(double dB) const
{
    if (!std::isfinite(dB))
        return GetMin();
    const double steps = (dB - m_dFloor) * double(m_nMax - GetMin()) / (0.0 - m_dFloor) + GetMin();
    // Truncation toward zero of steps, subtracted from m_nMax, can land one position off
    // OpeningPosition for the same value; Held then clamps the result to the ends.
    return Held(m_nMax - long(std::trunc(steps)));
}

int CQZX2410ThresholdScale::OpeningPosition(double dB) const
{
    if (!std::isfinite(dB))
        return GetMin();
    // A threshold above 0 dB gives a negative position, which Held raises to 0.
    return Held(long(std::trunc(dB * -10.0)));
}

bool CQZX2410ThresholdScale::ReadThreshold(const std::string& text, double& dB,
                                           std::string& error) const
{
    const std::optional<double> value = ParseWholeDouble(text);
    if (!value)
    {
        error = NoNumberReason(text);
        return false;
    }
    // Both ends are allowed: the floor itself and 0 dB are accepted.
    if (*value < m_dFloor || *value > 0.0)
    {
        error = FormatC("Please enter a threshold between %.1f and 0 db.", m_dFloor);
        return false;
    }
    dB = *value;
    return true;
}
