// The speaker document: the measured (raw) response of one loudspeaker, the desired
// response with its upper and lower tolerance curves, the modified response that
// applying filters gives, the calculation's inputs and outputs as matrix values, the
// document's copies of the design settings, the filter lists, the records of the
// design's companion files, and the flags of the calculation.
//
// Exactly one document exists; it publishes itself to the application on construction
// and withdraws on destruction. It drives its windows through IMorvaneAppServices and
// the view interfaces (DocumentServices.h), shows messages and file dialogs through the
// framework's services, and reads and writes every file by explicit commands.
//
// Matrix members that hold one value per raw frequency are n-by-1 columns.
#pragma once

#include "document/DesignFilters.h"
#include "document/DocumentServices.h"
#include "document/EqFileStatus.h"
#include "document/FileRecord.h"
#include "document/SaveFilesChoice.h"
#include "filters/FilterLists.h"
#include "filters/MatrixPtrArray.h"
#include "framework/core/CommandTarget.h"
#include "graph/Mode.h"
#include "graph/ModeWithPointer.h"
#include "matrix/dblmtrx.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CCurve;
class CRawResponseFile;
struct CCalculationInputs;
struct CDesignBase;
struct CFilterCurves;

class CMorvaneDoc
{
public:
    explicit CMorvaneDoc(IMorvaneAppServices& app);
    virtual ~CMorvaneDoc();
    CMorvaneDoc(const CMorvaneDoc&) = delete;
    CMorvaneDoc& operator=(const CMorvaneDoc&) = delete;

    // Lifecycle and flags.
    virtual bool OnNewDocument();
    int GetCalculationRunning() const { return m_bCalculationRunning; }
    int IsPauseRequested() const { return m_bPauseRequested; }
    void ClearCalculationRunning() { m_bCalculationRunning = 0; }
    bool RefreshViews();
    // Handlers of the main frame's user messages 0x8002 to 0x8004; each returns 1.
    long AcknowledgeCalcMessage(unsigned long wParam);
    long SetCalcIdle(unsigned long wParam);
    long UpdateViewsAndSetCalcIdle(unsigned long wParam);
    // View > Original Window Positions (32796).
    void OnOriginalWindowPositions();
    // Tells every view but pSender.
    void UpdateAllViews(IDocumentView* pSender, int nHint);

    // The raw response (RawResponse.cpp). An empty path asks for the file. Unsaved work
    // is offered for saving first, as at exit; a cancel keeps everything. The new response
    // starts a new design: nothing of the old one's calculation stays (ForgetCalculation),
    // while the grids keep the user's filters. Refused, changing nothing, while a
    // calculation command runs.
    bool OpenRawResponseFile(std::string path);
    bool OpenRawResponseWithDialog() { return OpenRawResponseFile({}); }
    void OnFileSaveRawResponse();        // 32802
    void OnFileSaveAsRawResponse();      // 32803
    void OnFileSaveAsModifiedResponse(); // 32814
    CCommandState OnUpdateFileSaveRawResponse() const;
    CCommandState OnUpdateFileSaveAsRawResponse() const;
    CCommandState OnUpdateFileSaveAsModifiedResponse() const;
    void RefreshFilterView();
    // The start-up response: 10000 points from 2.5 Hz to 25000 Hz at 0 dB and 0 degrees.
    bool CreateDefaultResponse();
    // The complex response of a raw curve edited in dB, keeping the raw phase: one
    // point per raw frequency. FALSE, with the result unchanged, for a curve of another
    // length.
    bool ComputeCurvePoint(const CCurve& curve, mwMatrix& result);

    // The desired response curves (DesiredCurves.cpp). Open, Create New and Replace Section
    // are disabled, and refused, while a calculation command runs: its passes design for the
    // raw response and the curves they began with. The clicks go to one task at a time:
    // Replace Section is disabled, and refused, while a new desired curve is in the making
    // (its clicks are master points), and a new curve begun gives up a section replacement
    // chosen and not drawn.
    void OnFileOpenDesiredResponse();           // 32774
    void OnFileSaveDesiredResponse();           // 32800
    void OnFileSaveAsDesiredResponse();         // 32805
    void OnEditCreateNewDesiredResponseCurve(); // 32804
    void OnEditReplaceCurveSection();           // 32798
    // Escape in the response view: the user gives up a new desired curve in the making
    // with its master points, and a section replacement not drawn yet or being drawn (also
    // by a right click, or the view losing the keyboard or the mouse, in the middle of its
    // path); the curves the new curve hid are shown again as they were, and nothing is said.
    void GiveUpEditing();
    CCommandState OnUpdateFileOpenDesiredResponse() const;
    CCommandState OnUpdateFileSaveDesiredResponse() const;
    CCommandState OnUpdateFileSaveAsDesiredResponse() const;
    CCommandState OnUpdateEditCreateNewDesiredResponseCurve() const;
    CCommandState OnUpdateEditReplaceCurveSection() const;

    // Settings (DocumentSettings.cpp). View > Settings (32799).
    void OnViewSettings();
    void FillSettingsSheet(CSettingsSheetValues& values) const;
    void TakeSettingsSheet(const CSettingsSheetValues& values);
    // The sample rate of the design (Hz): every filter of the grids' lists and every
    // calculated filter is designed at it from now on, as the grids design every filter
    // they hold, so that no writer puts a filter of another rate beside them. Set to
    // another rate, the filters of an additive restart, coefficients made at the rate
    // before, are dropped and the user told (DropRestartFilters), the application's
    // loudness filters follow it (SampleRateChanged), and what the filter views and the
    // modified response show is drawn again at it (RedrawFilterCurves).
    void SetSamplingFrequency(int nHz);
    // Copies the document's settings and the views' ranges (in Hz) to the application.
    void ApplySettings();

    // The calculation workflow (MorvaneDocCalculation.cpp, MorvaneDocFilters.cpp,
    // MorvaneDocSampling.cpp, MorvaneDocRestart.cpp).
    // Calculate > Modified Response (32854), Modified Response and Pause (32856), Stop
    // Calculation (32787).
    void OnCalculateModifiedResponse();
    void OnCalculateModifiedResponseAndPause();
    void OnCalculateStop();
    CCommandState OnUpdateCalculateModifiedResponse() const;
    CCommandState OnUpdateCalculateModifiedResponseAndPause() const;
    CCommandState OnUpdateCalculateStop() const;
    // The active and modifiable EQ filters into m_EQParameters, one row each, and their
    // number into m_nFilters; false when there is none.
    bool PrepareCalculation();
    // Runs the driver; true when it ended by itself, false after a stop, a quit or a
    // matrix-layer error. Any other exception (memory that ran out) leaves it after the
    // calculation was ended as after a matrix-layer error.
    bool RunCalculation();
    // A calculation ended by a failure: no longer running, and the status bar says so.
    void EndFailedCalculation();
    bool IsCalculationCommandActive() const { return m_bInCalculationCommand; }
    // True when nPoints response points at bytesPerPoint fit the memory the program can
    // still have; otherwise the text of textId tells the user (with the point count and
    // the megabytes needed and free), and false.
    bool FitsInMemory(std::uint64_t bytesPerPoint, long nPoints, unsigned textId) const;
    // Filter application: the response comes back as a linear magnitude with the filters
    // applied (unchanged when there is none), the phase in degrees; false, with nothing
    // changed, while the filter editor has never been created. Both leave out a filter
    // that cannot be designed (FilterDesignProblem), as Draw does.
    bool ComputeFixedFilterResponse(mwMatrix& response, mwMatrix& phase);
    bool ComputeActiveFilterResponse(mwMatrix& response, mwMatrix& phase, bool bReadGrids);
    // The raw response times every filter of the last additive restart (complex); the
    // raw response itself when there was none. The calculation and Draw Filters start
    // from it.
    mwMatrix RestartedRawResponse() const;
    // Keeps the sections b/a of an additive restart (from a coefficient file or from
    // device data), second-order sections of a0 1 as ApplyRestartFilters takes them in, as
    // the restart filters, replacing those of an earlier restart.
    void KeepRestartFilters(const CMatrixPtrArray& numerators, const CMatrixPtrArray& denominators);
    // What the filter views show: the curves of the last Draw, of the calculated filters,
    // of the additive restart from a coefficient file or from device data, or none of them.
    enum class EFilterCurves
    {
        kNone,
        kDrawn,
        kCalculated,
        kFileRestart,
        kDeviceRestart,
    };
    // The filters b/a (one numerator and one denominator row each, of any order and any
    // a0) taken in as the second-order sections every writer writes and every chip takes
    // (FactorSection: a row of the second order divided by its a0, one of a higher order
    // factored into the sections of its response), applied to the raw response and kept as
    // the restart filters (KeepRestartFilters): the modified response and each section's
    // curves go to the views as the restart from a coefficient file (kFileRestart, curves
    // named from 301) or from device data (kDeviceRestart, from 201) shows them. The
    // per-section curves and the drawn labels are emptied first; with no section nothing
    // else changes, and nothing at all while a calculation command runs. Filters that give
    // no such sections (SectionDesignProblem: no finite numbers, an a0 of 0, poles on or
    // outside the unit circle) are named in one message and nothing changes; a
    // matrix-layer error is shown, the modified response and the restart filters as they
    // were.
    void ApplyRestartFilters(const CMatrixPtrArray& numerators, const CMatrixPtrArray& denominators,
                             EFilterCurves from);
    // The filter views and the modified response drawn again at the document's rate, as
    // what they show (m_ShownFilterCurves) was drawn; nothing while a calculation command
    // runs, whose next step draws at the rate. Of a restart whose filters were dropped the
    // grids' filters are drawn, or with none active the modified response is the raw
    // response. The filters left out (FilterDesignFault) are named when bNameLeftOut.
    void RedrawFilterCurves(bool bNameLeftOut = true);
    // The one way every change of the design reaches the views: a filter deleted, marked,
    // edited in a grid or graphically, the grids replaced or cleared, a restart, a writer
    // about to write. Where the design (CDesignSnapshot: the grids' filters, the restart's
    // sections, the calculated filters) is not the one the views were drawn from, what
    // they show is drawn again (RedrawFilterCurves, naming nothing): every filter view,
    // both response views and their read-outs show the design as it now is. With no design
    // drawn (m_ShownFilterCurves kNone) the grids are drawn when bDrawUnshown (a writer
    // writes them) or the response view shows a modified response, and the design holds a
    // filter or a section (the sections of a restart drawn as the restart draws them).
    // Nothing while a calculation command runs, whose passes show their own design, or
    // before a raw response is there. The calculation's link to the filters it tuned ends
    // for each filter that is no longer the one it tuned.
    void FollowDesign(bool bDrawUnshown = false);
    // The filters of the last additive restart, coefficients made at nMadeAtHz, are of no
    // use at another rate (they would be other filters): none is applied, drawn or written
    // any more, and one message says so. Nothing when there are none.
    void DropRestartFilters(int nMadeAtHz);
    // After each pass of the calculation: the calculated EQ filters from the parameter
    // matrix, designed at the base's rate, their curves to the views, and the working
    // response the next pass starts from, the base's fixed response through every one of
    // them as the optimizer placed it. Nothing is told: the passes after it tune a filter
    // again (the calculation tells at its end of a filter that cannot be designed). Without
    // a base, onto the document's own as it now is (CurrentDesignBase).
    void LoadCalculationResults();
    void LoadCalculationResults(const CDesignBase& base);
    // The calculated EQ filters from the parameter matrix, designed at nSampleRate (Hz;
    // without it at the document's rate).
    bool CreateEQFiltersFromResults();
    bool CreateEQFiltersFromResults(int nSampleRate);
    // "label: why" of each grid filter (each active one when bActiveOnly) that cannot be
    // designed at the document's rate (FilterDesignFault).
    std::vector<std::string> GridFilterDesignFaults(bool bActiveOnly);
    // Every active grid filter can be designed; otherwise one message, after what (what
    // the user keeps), names each that cannot and why, and false.
    bool CheckActiveFilterDesigns(const char* what);
    // View > Draw Filters (32836): draws every grid filter that can be designed, active or
    // not, and no other curve; the modified response applies the active ones among them.
    // One message after the drawing names the filters left out and why. Disabled, and
    // refused, while a calculation command runs: the views show the design of its passes.
    void OnViewDrawFilters();
    CCommandState OnUpdateDrawFilters() const;
    // The lists were replaced or added to from a file (a parameter file, device data read
    // back): filters of one list whose labels share a number (EQ-1 and EQ-01) are numbered
    // apart, as a grid numbers them, and told in one message; every page of the filter
    // editor shows the lists, and the views the design they make (FollowDesign).
    void ShowReplacedFilters();
    // The design the views show, which every writer of coefficients writes: the grids'
    // active filters, and the sections of the last additive restart, which stay applied
    // until a raw response is opened or the sample rate changes. While the views show a
    // calculation's design, the calculated filters belong to it, and of the grids' only
    // those the calculation kept as they are (not modifiable): it tuned the modifiable ones,
    // which are among the calculated filters. After a Draw, a restart or a new response the
    // calculated filters are no part of it: they wait for Copy Generated Filters.
    CDesignFilters Design();
    // The design for a writer to write (Design), once the views show it: the writer has
    // read the grids, and where they changed since the views were drawn (or nothing was
    // drawn since a raw response was opened), it is drawn first (FollowDesign), as what the
    // views show calls for (Draw Filters, the calculated design or the restart drawn
    // again). The writer collects it once (CDesignFilters::Collect) and refuses it where a
    // part cannot be designed. Nothing is drawn while a calculation command runs.
    CDesignFilters DesignToWrite();
    // The coefficients of the design (Design) into m_CoeffDenominators and
    // m_CoeffNumerators; false when there is none. faults (when given) receives "label:
    // why" for each filter among them that cannot be designed (FilterDesignFault), those of
    // the restart by their place ("filter 2 of the additive restart: ...") when their
    // response is no finite number.
    bool CollectGridFilters(std::vector<std::string>* faults = nullptr);
    // The filter view's graphical edit modes: Edit > Delete Filters Graphically (32823),
    // Mark Filters As Active (32877), Inactive (32878), Modifiable (32847), Fixed (32848)
    // Graphically. The update handlers turn the view's mode off while no filters are drawn.
    void OnEditGraphicalMode(IFilterView::EEditMode mode);
    // Single filters by label (MorvaneDocGraphicalEdit.cpp); each answers whether the
    // document's list changed. The calculated EQ filters are never searched.
    // Deletes the grid row (confirmed when bAsk), then the filter and its drawn curves,
    // whether the user deleted it in the grid or clicked its curve; false, changing
    // nothing, without a filter editor, for a label of no kind or when the grid refuses.
    // The label is taken as a copy: it may name a curve that the views drop on the way.
    bool DeleteFilterByName(std::string label, bool bAsk);
    // The filter whose row left its grid goes from its list and from the drawing, the
    // parameter file holds a change, and the views show the design without it
    // (FollowDesign); true when the list held it.
    bool ForgetDeletedFilter(std::string label);
    // The peaking EQ filter's modifiable mode on or off; the pages show the lists at once,
    // and the views the design (FollowDesign).
    bool SetEQFilterModifiable(std::string label);
    bool SetEQFilterFixed(std::string label);
    // Active (nState != 0) or inactive; the views but the filter view get hint 12, the
    // pages show the lists at once, and the views the design (FollowDesign).
    bool SetFilterActive(std::string label, int nState);
    CCommandState OnUpdateEditGraphicalMode(IFilterView::EEditMode mode);
    // Edit > Log Sample Raw Curve (32858), Smooth Raw Curve (32859), Copy Generated
    // Filters to Edit Grid (32857).
    void OnEditLogSampleRawCurve();
    void OnEditSmoothRawCurve();
    void OnEditCopyGeneratedFiltersToGrid();
    CCommandState OnUpdateEditLogSampleRawCurve() const;
    CCommandState OnUpdateEditSmoothRawCurve() const;
    CCommandState OnUpdateEditCopyGeneratedFiltersToGrid() const;
    // File > Open Filter Coefficient File for Additive Restart (32815); Additive Restart
    // Using Filter Coefficient File (32816), enabled while the rows of an opened file are
    // at hand (m_RestartFileNumerators). An empty path asks for the file.
    bool OnFileOpenCoefficientsForAdditiveRestart(std::string path = {});
    void OnAdditiveRestartFromCoefficientFile();
    CCommandState OnUpdateFileOpenCoefficientsForAdditiveRestart() const;
    CCommandState OnUpdateAdditiveRestartFromCoefficientFile() const;

    // The coefficient file and the output files (MorvaneDocOutputFiles.cpp). File > Save
    // Filter Coefficients (32775) writes the file m_CoefficientFile names; Save As Filter
    // Coefficients (32777) asks for the path and keeps it; Save Output Files (32794) saves
    // the raw response, the desired response and the coefficients, each where its own
    // command would. A file with nothing to write into it (no active filter, no desired
    // curves) is left as it is on the disk, and one message after the saving names it.
    bool SaveFilterCoefficients(bool bAskForPath);
    void OnFileSaveFilterCoefficients() { SaveFilterCoefficients(false); }
    void OnFileSaveAsFilterCoefficients() { SaveFilterCoefficients(true); }
    void OnFileSaveOutputFiles();
    CCommandState OnUpdateFileSaveFilterCoefficients() const;
    CCommandState OnUpdateFileSaveOutputFiles() const;

    // The master points (MorvaneDocMasterPoints.cpp), in the three grids of the master
    // point editor. File > Open Master Point File (32830) reads the file into them, Save
    // Master Point File (32833) and Save As (32832) write them (enabled while the editor
    // exists); Edit > Copy Master Points From Curves to Edit Grid (32849) fills them from
    // the desired and bound curves' master points; Edit > Generate Curves from Master
    // Points in Edit Grid (32852) builds the three curves from them, in frequency order,
    // when every grid has points at two different frequencies (the user is told why
    // not), and marks the desired response file unsaved.
    void OnFileOpenMasterPointFile();
    bool OnFileSaveMasterPointFile();
    bool OnFileSaveAsMasterPointFile();
    CCommandState OnUpdateFileSaveMasterPointFile() const;
    void OnEditCopyMasterPointsToGrid();
    bool OnEditGenerateCurvesFromMasterPoints();
    CCommandState OnUpdateEditGenerateCurvesFromMasterPoints() const;
    // The filter parameter file (MorvaneDocParameterFile.cpp): File > Open Filter
    // Parameter File (32827; always asks for the file), Save Filter Parameters (32834) and
    // Save As Filter Parameters (32835), both enabled while the grids hold filters.
    void OnFileOpenFilterParameterFile();
    // With no filter in the lists there is nothing to write: an older file keeps its
    // filters, and one message names it.
    void OnFileSaveFilterParameters() { SaveFilterParameters(false); }
    void OnFileSaveAsFilterParameters() { SaveFilterParameters(true); }
    CCommandState OnUpdateFileSaveFilterParameters() const;

    // Closing (MorvaneDocSaveModified.cpp): asks "Save Files On Exit?" when a companion
    // file holds unsaved content and saves what the user ticks, in the order raw
    // response, desired response, coefficients, modified response, parameters, master
    // points, device data. False keeps the document open: the user cancelled the
    // question, or a ticked file was not saved (its record and unsaved mark stay), also when
    // the user said No to replacing a file with less than it holds (AgreesToReplace); the
    // files after it are saved all the same. A ticked file with nothing to write into it is
    // left as it is on the disk, its record too. One message after the saving, before the
    // close goes on, names each file not saved with why and each with nothing to write.
    bool SaveModified();
    // The same question and saves before another raw response is opened: false keeps the
    // design as it is.
    bool SaveUnsavedFiles(bool bBeforeOpening);

    IMorvaneAppServices& App() const { return m_App; }

    int m_nRawPoints = 0;
    int m_nFilters = 0;
    mwMatrix m_EQParameters;
    mwMatrix m_RawFrequencies;  // Hz
    mwMatrix m_RawResponse;     // complex
    mwMatrix m_RawPhase;        // degrees, unwrapped
    mwMatrix m_ModifiedPhase;   // degrees
    mwMatrix m_RawMagnitudeDb;  // dB
    mwMatrix m_LogFrequencies;  // log10 of Hz
    mwMatrix m_DesiredResponse; // dB
    mwMatrix m_UpperTolerance;  // dB
    mwMatrix m_LowerTolerance;  // dB
    mwMatrix m_ModifiedResponse;
    mwMatrix m_SingleOptParam; // 1-by-1
    mwMatrix m_JointOptParam;  // 1-by-1
    mwMatrix m_WorkingResponse;
    int m_nLowerFrequencyLimit = 0;  // Hz
    int m_nHigherFrequencyLimit = 0; // Hz
    int m_nSamplingFrequency = 0;    // Hz
    double m_dUpperToleranceDb = 0.0;
    double m_dLowerToleranceDb = 0.0;
    IResponseView* m_pResponseView = nullptr;
    IFilterView* m_pFilterView = nullptr;
    IPhaseView* m_pPhaseView = nullptr;
    IDocumentView* m_pPhaseFilterView = nullptr;
    IFamilyDataFileNames* m_pQZX2410Manager = nullptr;
    CFileRecord m_RawFile;
    CFileRecord m_DesiredCurveFile;
    CFileRecord m_CoefficientFile;
    CFileRecord m_ModifiedRawFile;
    CFileRecord m_ParameterFile;
    CFileRecord m_MasterPointFile;
    CEqFileStatus m_EqFileStatus;
    CModeWithPointer m_LimitNumberOfFilters;
    CMode m_AdditiveRestartMode;
    // Automatic scaling of the four views, each with the upper and lower limit (dB) the
    // view clamps its automatic range to; the phase groups' limits are not used.
    CMode m_SpeakerAutomaticScaling;
    double m_dSpeakerScalingUpper = 0.0;
    double m_dSpeakerScalingLower = 0.0;
    CMode m_PhaseAutomaticScaling;
    double m_dPhaseScalingUpper = 0.0;
    double m_dPhaseScalingLower = 0.0;
    CMode m_FilterAutomaticScaling;
    double m_dFilterScalingUpper = 0.0;
    double m_dFilterScalingLower = 0.0;
    CMode m_PhaseFilterAutomaticScaling;
    double m_dPhaseFilterScalingUpper = 0.0;
    double m_dPhaseFilterScalingLower = 0.0;
    CPendingFlag m_RawSamplingState;
    CMode m_FiltersInGridMode;
    CMode m_FiltersDrawnMode;
    CMode m_ResultsDrawnMode;
    EFilterCurves m_ShownFilterCurves = EFilterCurves::kNone;
    // What the views were drawn from (FollowDesign); none while they show no design. And
    // the grids and the restart as the calculation that runs took them, from which its
    // passes show their design.
    std::optional<CDesignSnapshot> m_ShownDesign;
    CDesignSnapshot m_CalculationBase;
    CMode m_ReplaceSectionMode;
    CMatrixPtrArray m_ResultMagnitudes;
    CMatrixPtrArray m_ResultPhases;
    CMatrixPtrArray m_RestartMagnitudes;
    CMatrixPtrArray m_RestartPhases;
    CMatrixPtrArray m_DrawnMagnitudes;
    CMatrixPtrArray m_DrawnPhases;
    // One list per filter kind ("EQ-" is m_FilterLists.m_EQFilters), and the peaking
    // filters a calculation placed. The lists own their filters.
    CFilterLists m_FilterLists;
    CDigEQFilterArray m_CalculatedEQFilters;
    // A grid filter a calculation took to tune, as it took it: its serial number
    // (CDigFilterBase::GetSerial) and its values. The link lasts while the grids hold that
    // filter object with those values (at whatever sample rate); 0 where it ended.
    struct CTunedFilter
    {
        std::uint64_t nSerial = 0;
        CFilterSnapshot asTaken;
    };
    // The grids' modifiable filters the parameter rows started from (PrepareCalculation),
    // and those the calculated filters' first ones were tuned from (taken when the
    // calculation that made them ends): Copy Generated Filters gives those grid filters
    // their tuned values, where each is still the filter the calculation tuned, and adds
    // every other calculated filter as a new one.
    std::vector<CTunedFilter> m_PreparedFrom;
    std::vector<CTunedFilter> m_CalculatedFrom;
    std::vector<std::string> m_DrawnLabels;
    std::vector<std::string> m_DeviceDataLines;
    std::vector<unsigned> m_DrawnActiveFlags;
    int m_bCalculationRunning = 0;
    int m_bPauseRequested = 0;
    int m_bCalculationIdle = 0;
    CMatrixPtrArray m_CoeffDenominators;
    CMatrixPtrArray m_CoeffNumerators;
    // The calculation workflow.
    // On from the start of a calculation command until RunCalculation has returned.
    bool m_bInCalculationCommand = false;
    // The filters of the last additive restart, as the second-order sections (b0 b1 b2 and
    // 1 a1 a2) that ApplyRestartFilters took them in as; the calculation applies them like
    // fixed filters, and every writer writes them as they are. Emptied when a raw response
    // is opened.
    CMatrixPtrArray m_RestartNumerators;
    CMatrixPtrArray m_RestartDenominators;
    // The restart filters came from device data (their curves are named from 201), not from
    // a coefficient file (from 301).
    bool m_bRestartFromDevice = false;
    // The rows of the coefficient file opened for an additive restart, one numerator and
    // one denominator per filter, kept apart from the coefficient file's collection
    // (m_CoeffNumerators, m_CoeffDenominators), which every coefficient save fills anew: the
    // restart applies them however often it runs, until another file is opened or a raw
    // response is. An open that is cancelled or refused leaves them as they were.
    CMatrixPtrArray m_RestartFileNumerators;
    CMatrixPtrArray m_RestartFileDenominators;
    // The raw response was log sampled or smoothed after it was read from (or last saved
    // to) the file of m_RawFile: saving it there replaces the measurement. What that file
    // holds that a save does not write back (columns beyond the response's, a title and
    // column header of its own) the record keeps (CFileRecord::GetNotWrittenBack).
    bool m_bRawResampledSinceRead = false;

private:
    // The calculation workflow.
    // Runs one calculation command; a command that arrives while one runs is ignored.
    void RunCalculationCommand(bool bPause);
    // What the calculation about to start designs from: the raw response through the
    // restart and the grid filters (the grids read), the desired and tolerance curves, the
    // limits and the settings, as they are now.
    CCalculationInputs TakeCalculationInputs();
    // The raw frequencies and the sample rate, and the raw response through the restart
    // filters and the fixed grid filters (the grids read), as they are now.
    CDesignBase CurrentDesignBase();
    // freqz of b/a at the raw frequencies.
    mwMatrix FilterResponse(const mwMatrix& b, const mwMatrix& a) const;
    // Appends the phase (degrees) and magnitude (dB) of the complex response h for the
    // views; returns h.
    static mwMatrix AddFilterCurves(const mwMatrix& h, CMatrixPtrArray& magnitudes,
                                    CMatrixPtrArray& phases);
    template <class Collect>
    bool ApplyGridFilters(mwMatrix& response, mwMatrix& phase, Collect collect);
    // Draw Filters once the filter editor exists: the grids' filters read, drawn and
    // applied (OnViewDrawFilters); the filters left out are named when bNameLeftOut.
    void DrawGridFilters(bool bNameLeftOut = true);
    // Which of the grids' filters the filter views show: every one (Draw), the active ones
    // (a restart applies them beside its sections), those a calculation keeps as they are
    // (active, and of the peaking kind not modifiable).
    enum class EGridCurves
    {
        kAll,
        kActive,
        kKept,
    };
    // Appends the curves of those of the grids' filters that can be designed, each designed
    // on the way, named by their labels.
    void AddGridFilterCurves(CFilterCurves& curves, EGridCurves which);
    // Appends the curves of the restart's sections, named from 301 (a coefficient file) or
    // 201 (device data) as the restart named them; pResponse, when given, is multiplied by
    // each section's response.
    void AddRestartCurves(CFilterCurves& curves, const CMatrixPtrArray& numerators,
                          const CMatrixPtrArray& denominators, bool bFromDevice,
                          mwMatrix* pResponse = nullptr);
    // The curves go to the views through m_DrawnLabels, m_DrawnActiveFlags and the
    // per-filter lists given, appended to what they hold.
    void HandOverCurves(const CFilterCurves& curves, CMatrixPtrArray& magnitudes,
                        CMatrixPtrArray& phases);
    // The modified response and its phase: the complex response through the grids' active
    // filters that can be designed, as the lists hold them.
    void SetModifiedThroughActiveFilters(const mwMatrix& response);
    // What the views would be drawn from now (CDesignSnapshot).
    CDesignSnapshot CurrentDesignSnapshot();
    // What the views show, as FollowDesign compares it with the design: the design as it is
    // now, once the views were drawn from it; at the start of a calculation, the grids and
    // the restart its passes keep; once it ended, those with the filters its passes
    // calculated, and the calculated filters' link to the grid filters they were tuned from.
    // Nothing of it is done by the passes themselves.
    void RememberShownDesign();
    void RememberCalculationBase();
    void RememberCalculatedDesign();
    // The filter grids read into the lists (IMorvaneAppServices::UpdateFiltersFromGrids),
    // or, while m_GridsAsRead holds what the last reading gave, the lists as they are: a
    // cell edit open in a grid stays open, its value for the user to finish or give up.
    bool ReadFilterGrids();
    // Set while a calculation that loaded no results has the views show the design once
    // it has ended: the grids as it read them when it began.
    std::optional<bool> m_GridsAsRead;
    // Ends the calculation's link to each grid filter that is no longer the one it tuned
    // (deleted, replaced, edited, marked).
    void EndChangedTunedLinks();
    // The calculated design drawn again (RedrawFilterCurves): a filter the sample rate set
    // since the calculation cannot design is left out of the curves and the modified
    // response, and named in one message when bNameLeftOut, as Draw does.
    void RedrawCalculationResults(bool bNameLeftOut = true);
    // LoadCalculationResults onto the base (null: CurrentDesignBase), with bDesignableOnly
    // that of RedrawCalculationResults; returns "label: why" of each filter left out.
    std::vector<std::string> ShowCalculationResults(const CDesignBase* pBase, bool bDesignableOnly);
    // "label: why" of each calculated EQ filter that cannot be designed at its rate.
    std::vector<std::string> CalculatedFilterDesignFaults();
    // Once a calculation has ended with calculated filters that cannot be designed: one
    // message names them and what the user can do.
    void TellUndesignableCalculatedFilters();
    // No filter curves in the filter views, and the raw response as the modified response.
    void ShowUnfilteredResponse();
    // The filter views show no curve, and the graphical edit commands wait for a Draw.
    void EmptyFilterViews();
    // The limits from the smallest and largest raw frequency, brought within the
    // settings' rules (CMorvaneSettings::ClampFrequencyLimit, the higher one capped at
    // half the sampling frequency, the lower not above the higher).
    void SetFrequencyLimitsFromRaw();
    // After a mark that changed a list (bMarked): the pages show the lists, the views the
    // design; returns bMarked.
    bool ShowMarkedFilters(bool bMarked);
    // The grid's EQ filter a calculation tuned, where it still is the filter the calculation
    // took; null otherwise.
    CDigEQFilter* FindTunedFilter(const CTunedFilter& link);
    // Windows and update hints after the raw response was replaced in place.
    void ShowReplacedRawResponse();
    // After log sampling or smoothing: the windows show the new raw response, and what the
    // filter views showed (m_ShownFilterCurves) is drawn again through it.
    void ShowResampledRawResponse();
    // Empties the calculated filters, the calculation's parameters and working response and
    // the restart filters, applied or read from a coefficient file: the commands that use
    // them (Copy Generated Filters, Additive Restart Using Filter Coefficient File) are
    // disabled, and the coefficient file holds the grids' filters alone. The status bar
    // no longer tells how a calculation ended: it shows "Open Raw Response File", as
    // before any calculation.
    void ForgetCalculation();

    void CopySettings();
    // The higher frequency limit goes no further than half the sampling frequency.
    void CapHigherFrequencyLimit();
    void SetCompanionNames(const std::string& rawPath);
    // Writes the raw or the modified response as the views show it.
    bool WriteShownResponse(CRawResponseFile& file, bool bModified);
    // Writes the file at path (an empty path asks for one) and puts it in place; FALSE
    // on cancel, and on failure after reporting it.
    bool SaveShownResponse(std::string& path, bool bModified);
    void ReportSaveFailure(const std::string& error);
    // The savers of the file commands and of closing. Each writes to path (an empty path
    // asks for one) and is false when nothing was written: the user cancelled, or the
    // failure was reported.
    bool SaveRawResponseTo(std::string& path);
    // The one question before a save replaces a file the user opened with less than it
    // holds. Asked once the save's path is known and before anything is written, when path
    // is the file the record names and that file holds what a save does not write back
    // (CFileRecord::GetNotWrittenBack), or bResampled (the raw response was log sampled or
    // smoothed since it was read from there); it names what the file would lose and what
    // the save writes instead (writesId), then the path. True, asking nothing, for any other
    // path: a file the program wrote holds all a save writes. After the write the saver
    // tells the record (CFileRecord::Written), so that nothing is asked again.
    bool AgreesToReplace(const CFileRecord& record, const std::string& path, unsigned writesId,
                         bool bResampled = false);
    // Why the last save was not made, where the user declined the question before it
    // replaced a file (AgreesToReplace); emptied before each save of the exit question.
    std::string m_strSaveDeclined;
    bool SaveDesiredResponseTo(std::string& path);
    // Writes the three desired curves of the response view to path (an empty path asks
    // for one); false when nothing was written.
    bool SaveDesiredCurvesTo(std::string& path);
    // Reads the grids and collects the coefficients the coefficient file holds, and in
    // nonFinite the faults of the filters among them that cannot be designed
    // (CollectGridFilters); why there are none (a text id), or 0.
    unsigned CollectCoefficientsToWrite(std::vector<std::string>& nonFinite);
    // Writes the coefficients last collected; refused with a message, before a path is
    // asked for, while nonFinite names faults (UndesignableFiltersMessage).
    bool WriteCoefficientsTo(std::string& path, const std::vector<std::string>& nonFinite);
    bool SaveFilterParametersTo(std::string& path);
    // Why saving the parameter file would write nothing (a text id: no filter in the
    // lists, the grids' edits taken first), or 0.
    unsigned CollectParametersToWrite();
    void SaveFilterParameters(bool bAskForPath);
    bool SaveMasterPointsTo(std::string& path, bool bAsk);
    // The device data holders of the question's rows kDeviceData and kOtherDeviceData.
    using CExitDeviceRows = std::vector<IDeviceDataFiles::EHolder>;
    CExitDeviceRows FillSaveFilesChoice(CSaveFilesChoice& choice) const;
    // A file a save was asked for and left unwritten, as there was nothing to write into
    // it: its full name as shown (empty when it has none), its row of the exit question
    // and why (a text id).
    struct CUnwrittenFile
    {
        std::string name;
        CSaveFilesChoice::EFile file;
        unsigned reasonId;
    };
    using CUnwrittenFiles = std::vector<CUnwrittenFile>;
    // Why saving the file would write nothing (a text id), or 0; for the files whose
    // content needs no collecting: the raw, desired and modified responses and the master
    // points.
    unsigned WhyNothingToWrite(CSaveFilesChoice::EFile file) const;
    // Save and Save As Filter Coefficients, a file with nothing to write added to
    // unwritten.
    bool SaveFilterCoefficients(bool bAskForPath, CUnwrittenFiles& unwritten);
    // One message: each file and why, and that an older file of its name keeps what it
    // held, where there is one. None for an empty list.
    void ReportUnwrittenFiles(const CUnwrittenFiles& files) const;
    // The text of that message; empty for an empty list.
    static std::string UnwrittenFilesText(const CUnwrittenFiles& files);
    // A ticked file of the question that was not saved: its full name as shown (empty when
    // it has none), its row and why, as its saver told it.
    struct CRefusedFile
    {
        std::string name;
        CSaveFilesChoice::EFile file;
        std::string why;
    };
    using CRefusedFiles = std::vector<CRefusedFile>;
    // Why a ticked file was not saved: what its saver told (told), else the question before
    // replacing it answered No (m_strSaveDeclined), else a file dialog cancelled.
    std::string WhyNotSaved(const std::vector<std::string>& told, bool bCancelled) const;
    // The one message after the question's saving: each file not saved with why, then each
    // with nothing to write (UnwrittenFilesText), then what the user keeps: the program open,
    // or (bBeforeOpening) the design, the other response not opened. Without a refused file,
    // the message of ReportUnwrittenFiles, or none.
    void ReportUnsavedFiles(const CRefusedFiles& refused, const CUnwrittenFiles& unwritten,
                            bool bBeforeOpening) const;
    // Saves every ticked file it can, in the question's order; false when one was refused.
    bool SaveChosenFiles(const CSaveFilesChoice& choice, const CExitDeviceRows& devices);
    bool IsModifiedCurveShown() const;
    void CopyViewCurvesToMatrices();
    // The one end of a new desired curve in the making before it is built, and of a
    // section replacement not drawn yet, whatever ends them: a command that replaces the
    // curves the user works on in the response view (nWhy: the string id that says how;
    // the user is told, with the master points given up) or the user (nWhy 0: nothing is
    // said). Every view shows the curves the new curve hid again exactly as they were
    // (IResponseView::EndEditing, hint 18), so that the commands' states, the files saved
    // and the calculation go with the desired curves shown.
    void EndEditingInViews(unsigned nWhy);

    IMorvaneAppServices& m_App;
};
