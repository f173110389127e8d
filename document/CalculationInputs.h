// What a calculation designs from, taken once when a calculation command starts
// (CMorvaneDoc::TakeCalculationInputs). The passes read these and nothing else of the
// document: the filter editor and the master point editor stay open to the user while the
// passes run, and what is changed there waits in the grids for the next Draw and the next
// calculation instead of reaching part of this design. The matrix values share those of the
// document (they copy on write), so taking them copies no response or curve.
#pragma once

#include "filters/MatrixPtrArray.h"
#include "matrix/dblmtrx.h"

#include <string>
#include <vector>

// The curves of filters for the filter views: each filter's name as the views show it, its
// Active state (0 or 1: Draw draws an inactive filter grey), its magnitude (dB) and its phase
// (degrees) at the raw frequencies, in the same order.
struct CFilterCurves
{
    std::vector<std::string> labels;
    std::vector<unsigned> activeFlags;
    CMatrixPtrArray magnitudes;
    CMatrixPtrArray phases;
};

// What calculated filters are designed at and applied to: the calculation results are
// loaded onto it after each pass, and a calculated design drawn again onto the document's
// own of the moment.
struct CDesignBase
{
    mwMatrix frequencies; // the raw frequencies, Hz
    int nSampleRate = 0;  // Hz
    // The raw response through the filters of the last additive restart and the fixed grid
    // filters (complex; a linear magnitude once a fixed filter was applied).
    mwMatrix fixedResponse;
    // The curves of those filters, made once: the filter views show them before the
    // calculated filters after each pass.
    CFilterCurves curves;
};

struct CCalculationInputs
{
    CDesignBase base;
    // The raw response through the restart filters and every active grid filter, and its
    // phase (degrees): the working response the first pass starts from.
    mwMatrix startResponse;
    mwMatrix startPhase;
    // The desired response and the tolerance curves, dB per raw frequency.
    mwMatrix desired;
    mwMatrix upper;
    mwMatrix lower;
    // The optimization band, Hz.
    int nLowerLimit = 0;
    int nHigherLimit = 0;
    mwMatrix singleOptParam; // 1-by-1
    mwMatrix jointOptParam;  // 1-by-1
    // The user's limit of filters, when on.
    bool bFilterLimit = false;
    int nFilterLimit = 0;
    int nRawPoints = 0;
};
