// A speaker document shown in recording views, on the application services TApp, as the
// document's tests and the fuzz targets run its commands.
#pragma once

#include "document/MorvaneDoc.h"
#include "tests/document/DocumentFakes.h"

#include <memory>

template <class TApp> struct CViewedDocumentOf
{
    // A new document on the services as they are set then, shown in the views.
    void CreateDocument()
    {
        app.m_pFamilyManager = &family;
        doc = std::make_unique<CMorvaneDoc>(app);
        doc->OnNewDocument();
        doc->m_pResponseView = &response;
        doc->m_pPhaseView = &phase;
        doc->m_pFilterView = &filter;
        doc->m_pPhaseFilterView = &phaseFilter;
    }

    TApp app;
    RecordingFamilyManager family;
    FakeResponseView response;
    FakePhaseView phase;
    FakeFilterView filter;
    FakePhaseFilterView phaseFilter;
    std::unique_ptr<CMorvaneDoc> doc;
};
