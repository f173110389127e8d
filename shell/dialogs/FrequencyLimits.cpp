/*
 * Builds the Frequency Limits page: three whole-number Hz fields, with LF and HF from 1 to 30000
 * and Fs within the sample-rate bounds of the filter design checks, followed by a note.
 */
#include "shell/dialogs/FrequencyLimits.h"

#include "filters/FilterDesignCheck.h"

CFrequencyLimits::CFrequencyLimits() : CDocumentPage("Frequency Limits", IDD)
{
    // The document keeps whole Hz.
    AddWholeNumber(1018, "LF Lower Frequency Limit Hz", m_dLowerFrequencyLimit, {1.0, 30000.0},
                   "Hz");
    AddWholeNumber(1020, "Fs Sampling Frequency Hz", m_dSamplingFrequency,
                   {double(kLowestSampleRate), double(kHighestSampleRate)}, "Hz");
    AddWholeNumber(1019, "HF Higher Frequency Limit Hz", m_dHigherFrequencyLimit, {1.0, 30000.0},
                   "Hz");
    AddNote("(HF less than or equal to Fs / 2)");
}
