/*
 * Sets up and tears down the speaker document, resets it for a new design, tells its views of
 * changes, names its companion files and guards saves and memory. The constructor publishes the
 * document to the application and copies the design settings. It also gives the parameter, master
 * point and device data records dated default names. The destructor empties the curve and
 * coefficient arrays and then withdraws the document. Before a save overwrites the file a record
 * names, AgreesToReplace asks the user. FitsInMemory compares what a point count needs with the
 * memory the application reports free.
 */
#include "document/MorvaneDoc.h"

#include "document/CompanionNames.h"
#include "document/DocumentStrings.h"
#include "document/MorvaneSettings.h"
#include "framework/core/Services.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"
#include "graph/MorvaneUtilities.h"
#include "graph/ResourceString.h"
#include "matrix/mwexcept.h"

#include <filesystem>

namespace
{
// Limits the speaker and filter views clamp their automatic range to, dB.
constexpr double kScalingUpperDb = 30.0;
constexpr double kScalingLowerDb = -80.0;

// A default companion name: prefix, today's date stamp and extension, in the working
// directory, so that a save under it never lands in whatever folder is current.
std::string DefaultName(unsigned prefix, unsigned extension)
{
    const std::string name = CResourceString(prefix) + TimeStampText() + CResourceString(extension);
    const std::string folder = Services::WorkingDirectory().Get();
    // With no working directory the bare name is kept, so it is relative to the current folder.
    return folder.empty() ? name : (std::filesystem::path(folder) / name).string();
}
} // namespace

CMorvaneDoc::CMorvaneDoc(IMorvaneAppServices& app) : m_App(app)
{
    // The document is published before CopySettings, whose SetSamplingFrequency works through the
    // application.
    m_App.SetMorvaneDoc(this);
    CopySettings();
    m_ParameterFile.SetName(DefaultName(IDS_PARAMETER_DEFAULT_NAME, IDS_PARAMETER_EXTENSION));
    m_MasterPointFile.SetName(DefaultName(IDS_MASTER_PT_DEFAULT_NAME, IDS_MASTER_PT_EXTENSION));
    m_EqFileStatus.SetName(DefaultName(IDS_EQ_DEFAULT_NAME, IDS_EQ_EXTENSION));
    m_ReplaceSectionMode.TurnOff();
    m_pQZX2410Manager = m_App.FamilyDataManager();
    // A list that changed a filter has its editor page reloaded through the main frame.
    const auto post = [this](int nCommandId) { m_App.PostMainFrameCommand(nCommandId); };
    // Both the grids' lists and the calculated filters post their refresh commands to the main
    // frame.
    m_FilterLists.SetRefreshNotifier(post);
    m_CalculatedEQFilters.SetRefreshNotifier(post);
}

CMorvaneDoc::~CMorvaneDoc()
{
    // Only mwException is caught, so a matrix-layer failure becomes a message rather than leaving
    // the destructor; the withdrawal below runs either way.
    try
    {
        for (CMatrixPtrArray* list : {&m_ResultMagnitudes, &m_ResultPhases, &m_RestartMagnitudes,
                                      &m_RestartPhases, &m_DrawnMagnitudes, &m_DrawnPhases})
            list->RemoveAll();
        m_FilterLists.RemoveAll();
        m_CalculatedEQFilters.RemoveAll();
        m_CoeffDenominators.RemoveAll();
        m_CoeffNumerators.RemoveAll();
    }
    catch (const mwException& e)
    {
        // Message() may be null, and an empty text is shown then.
        ShowMessage(e.Message() ? e.Message() : "");
    }
    m_App.SetMorvaneDoc(nullptr);
}

void CMorvaneDoc::CopySettings()
{
    const CMorvaneSettings& settings = m_App.Settings();
    m_SingleOptParam = mwMatrix(settings.m_dSingleOptParam);
    m_JointOptParam = mwMatrix(settings.m_dJointOptParam);
    m_nLowerFrequencyLimit = settings.m_nLowerFrequencyLimit;
    m_nHigherFrequencyLimit = settings.m_nHigherFrequencyLimit;
    // The rate goes through SetSamplingFrequency rather than a plain assignment, so a change of
    // rate drops restart filters and redraws as that method does.
    SetSamplingFrequency(settings.m_nSamplingFrequency);
    m_dUpperToleranceDb = settings.m_dUpperTolerance;
    m_dLowerToleranceDb = settings.m_dLowerTolerance;
    m_LimitNumberOfFilters = settings.m_LimitNumberOfFilters;
}

void CMorvaneDoc::CapHigherFrequencyLimit()
{
    // Example: at 48000 Hz half is 24000.0, so a limit of 30000 becomes 24000 while 20000 stays.
    const double half = m_nSamplingFrequency / 2.0;
    if (half < m_nHigherFrequencyLimit)
        m_nHigherFrequencyLimit = TruncToInt(half);
}

bool CMorvaneDoc::OnNewDocument()
{
    m_bCalculationRunning = 0;
    m_bPauseRequested = 0;
    CopySettings();
    const CMorvaneSettings& settings = m_App.Settings();
    m_SpeakerAutomaticScaling.SetState(settings.m_SpeakerAutomaticScaling.GetState());
    m_PhaseAutomaticScaling.SetState(settings.m_PhaseAutomaticScaling.GetState());
    m_FilterAutomaticScaling.SetState(settings.m_FilterAutomaticScaling.GetState());
    m_PhaseFilterAutomaticScaling.SetState(settings.m_PhaseFilterAutomaticScaling.GetState());
    m_nFilters = 0;
    // Only the speaker and filter ranges are reset, to +30 and -80 dB; the phase ranges keep their
    // values.
    m_dSpeakerScalingUpper = m_dFilterScalingUpper = kScalingUpperDb;
    m_dSpeakerScalingLower = m_dFilterScalingLower = kScalingLowerDb;
    m_RawSamplingState.Reset();
    m_FiltersInGridMode.TurnOff();
    m_ReplaceSectionMode.TurnOff();
    return true;
}

bool CMorvaneDoc::RefreshViews()
{
    UpdateAllViews(nullptr, kHintCurvesChanged);
    return true;
}

long CMorvaneDoc::AcknowledgeCalcMessage(unsigned long)
{
    // The message is acknowledged and nothing else changes.
    return 1;
}

long CMorvaneDoc::SetCalcIdle(unsigned long)
{
    // Only the idle flag is set; the views are not redrawn, unlike UpdateViewsAndSetCalcIdle.
    m_bCalculationIdle = 1;
    return 1;
}

long CMorvaneDoc::UpdateViewsAndSetCalcIdle(unsigned long)
{
    UpdateAllViews(nullptr, kHintCurvesChanged);
    m_bCalculationIdle = 1;
    return 1;
}

void CMorvaneDoc::UpdateAllViews(IDocumentView* pSender, int nHint)
{
    // Views are told in this fixed order, and a view not yet attached (null) is skipped.
    IDocumentView* const views[] = {m_pResponseView, m_pFilterView, m_pPhaseView,
                                    m_pPhaseFilterView};
    for (IDocumentView* view : views)
        if (view && view != pSender)
            view->OnUpdate(pSender, nHint);
}

void CMorvaneDoc::OnOriginalWindowPositions()
{
    constexpr int kInitialLayout = 101;
    // The filter and response frames are shown and the phase frame hidden, then both shown frames
    // get the same layout command.
    m_App.ShowFrame(ESpeakerFrame::Filter, true);
    m_App.ShowFrame(ESpeakerFrame::Response, true);
    m_App.ShowFrame(ESpeakerFrame::Phase, false);
    m_App.SendFrameCommand(ESpeakerFrame::Response, kInitialLayout);
    m_App.SendFrameCommand(ESpeakerFrame::Filter, kInitialLayout);
    m_App.ActivateResponseWindow();
}

void CMorvaneDoc::SetCompanionNames(const std::string& rawPath)
{
    // Every companion record except the raw file's is renamed from the raw path.
    const CCompanionNames names = DeriveCompanionNames(rawPath);
    m_DesiredCurveFile.SetName(names.desiredCurve);
    m_CoefficientFile.SetName(names.coefficients);
    m_ModifiedRawFile.SetName(names.modifiedRaw);
    m_ParameterFile.SetName(names.parameters);
    m_MasterPointFile.SetName(names.masterPoints);
    m_EqFileStatus.SetName(names.deviceData);
}

void CMorvaneDoc::ReportSaveFailure(const std::string& error)
{
    // An empty error text falls back to the generic save-failed string.
    ShowMessage(error.empty() ? std::string(CResourceString(IDS_SAVE_FAILED)) : error);
}

bool CMorvaneDoc::AgreesToReplace(const CFileRecord& record, const std::string& path,
                                  unsigned writesId, bool bResampled)
{
    // Only a save onto the very file the record names can lose content, so any other path, or an
    // empty one, goes ahead unasked.
    if (path.empty() || path != record.GetName())
        return true;
    const std::string& more = record.GetNotWrittenBack();
    if (!bResampled && more.empty())
        return true;
    std::string question;
    // Reaching here with nothing extra means the response was resampled. With extra content, the
    // wording depends on resampling, and the second form also names what the save writes
    // (writesId).
    if (more.empty())
        question = CResourceString(IDS_REPLACE_MEASUREMENT);
    else if (bResampled)
        question = FormatC(CResourceString(IDS_REPLACE_RESAMPLED_MORE).c_str(), more.c_str());
    else
        question = FormatC(CResourceString(IDS_REPLACE_HOLDING_MORE).c_str(), more.c_str(),
                           std::string(CResourceString(writesId)).c_str());
    if (m_App.AskQuestion(question + "\n\n" + path))
        return true;
    // The refusal is kept so that the exit message can say why this file was not saved.
    m_strSaveDeclined = "No was the answer to replacing it, and it keeps what it holds.";
    return false;
}

bool CMorvaneDoc::FitsInMemory(std::uint64_t bytesPerPoint, long nPoints, unsigned textId) const
{
    // The product is taken in double so that a large point count cannot overflow; 16 bytes times
    // 10,000,000 points is 160,000,000 bytes, about 152.6 MB.
    const double needed = double(bytesPerPoint) * double(nPoints);
    const double available = double(m_App.AvailableMemory());
    if (needed <= available)
        return true;
    constexpr double kMB = 1024.0 * 1024.0;
    ShowMessage(FormatC(CResourceString(textId).c_str(), nPoints, needed / kMB, available / kMB));
    return false;
}
