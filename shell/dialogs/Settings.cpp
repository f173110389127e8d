/*
 * Runs the eight-page settings sheet over one set of values: SetValues loads a
 * CSettingsSheetValues into the pages' members and fields, and GetValues gathers them back. A page
 * is read and checked when it is left, and a page that fails stays in view. OK and Apply read the
 * page in view, then check all the values against each other. Apply also writes the values into
 * the document, if there is one, and tells its views. The Apply button is enabled while any page
 * is modified.
 */
#include "shell/dialogs/Settings.h"

#include "document/MorvaneDoc.h"
#include "framework/ui/DialogSize.h"
#include "framework/ui/FieldRefusal.h"
#include "framework/ui/KeyboardReach.h"
#include "graph/MorvaneUtilities.h"
#include "shell/ShellStrings.h"
#include "shell/dialogs/DesiredResponse.h"
#include "shell/dialogs/FilterSettings.h"
#include "shell/dialogs/FilterViewBorder.h"
#include "shell/dialogs/FrequencyLimits.h"
#include "shell/dialogs/OptimizationParameters.h"
#include "shell/dialogs/PhaseFilterViewBorder.h"
#include "shell/dialogs/PhaseViewBorder.h"
#include "shell/dialogs/SettingsRules.h"
#include "shell/dialogs/SpeakerViewBorder.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace
{
// The border pages in the order of the document's four views: speaker response, speaker
// phase, filter, filter phase.
std::array<CViewBorderPage*, 4> BorderPages(const CSettings& sheet)
{
    // SetValues and GetValues pair values.views[i] with the i-th page of this order.
    return {sheet.m_pSpeakerViewBorder, sheet.m_pPhaseViewBorder, sheet.m_pFilterViewBorder,
            sheet.m_pPhaseFilterViewBorder};
}
} // namespace

// The caption comes from ShellString, e.g. IDS_SETTINGS_CAPTION gives "Settings".
CSettings::CSettings(unsigned nIDCaption, CMorvaneDoc* pDoc, QWidget* pParent, int iSelectPage)
    : CSettings(ShellString(nIDCaption), pDoc, pParent, iSelectPage)
{
}

// The pages are made without a parent; addTab below hands them to the tab widget, which then owns
// and deletes them.
CSettings::CSettings(const std::string& caption, CMorvaneDoc* pDoc, QWidget* pParent,
                     int iSelectPage)
    : QDialog(pParent), m_pDoc(pDoc), m_pFrequencyLimits(new CFrequencyLimits),
      m_pDesiredResponse(new CDesiredResponse), m_pFilterSettings(new CFilterSettings),
      m_pSpeakerViewBorder(new CSpeakerViewBorder), m_pFilterViewBorder(new CFilterViewBorder),
      m_pOptimizationParameters(new COptimizationParameters),
      m_pPhaseViewBorder(new CPhaseViewBorder),
      m_pPhaseFilterViewBorder(new CPhaseFilterViewBorder), m_pTabs(new QTabWidget(this)),
      m_pButtons(new QDialogButtonBox(
          QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this))
{
    setWindowTitle(QString::fromStdString(caption));
    for (int i = 0; i < kPageCount; ++i)
    {
        CSettingsPage* page = GetPage(i);
        m_pTabs->addTab(page, page->Caption());
        // Any change on a page re-evaluates the Apply button.
        page->onModified = [this] { UpdateApplyButton(); };
    }
    // Only the frequency limits page and the border pages receive the document; with a null pDoc
    // the sheet edits just what SetValues gave it, and Apply writes nothing.
    if (pDoc)
    {
        m_pFrequencyLimits->SetDocument(pDoc);
        for (CViewBorderPage* page : BorderPages(*this))
            page->SetDocument(pDoc);
    }
    // An index outside the pages, e.g. -1 or 8, selects page 0; the tab is set before
    // currentChanged is connected, so this first choice is not checked as a page change.
    m_iActive = iSelectPage >= 0 && iSelectPage < kPageCount ? iSelectPage : 0;
    m_pTabs->setCurrentIndex(m_iActive);
    connect(m_pTabs, &QTabWidget::currentChanged, this, [this](int i) { OnCurrentChanged(i); });
    connect(m_pButtons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(m_pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ApplyButton(), &QPushButton::clicked, this, [this] { OnApply(); });
    GiveButtonsLetters(*m_pButtons);
    // Apply stays disabled until some page reports a change.
    ApplyButton()->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTabs);
    layout->addWidget(m_pButtons);
    ShowEveryTab(*this, *m_pTabs);
}

void CSettings::showEvent(QShowEvent* event)
{
    // The keyboard in the first box of the page shown, not on the tabs.
    FocusFirstBox(*m_pTabs->currentWidget());
    QDialog::showEvent(event);
}

CSettingsPage* CSettings::GetPage(int iPage) const
{
    // This order is the tab order and gives every page index its meaning, including the iPage that
    // FindSettingsContradiction reports.
    const std::array<CSettingsPage*, kPageCount> pages = {
        m_pFrequencyLimits,   m_pDesiredResponse,      m_pFilterSettings,
        m_pSpeakerViewBorder, m_pFilterViewBorder,     m_pOptimizationParameters,
        m_pPhaseViewBorder,   m_pPhaseFilterViewBorder};
    return iPage >= 0 && iPage < kPageCount ? pages[std::size_t(iPage)] : nullptr;
}

int CSettings::GetActiveIndex() const
{
    return m_iActive;
}

QPushButton* CSettings::ApplyButton() const
{
    return m_pButtons->button(QDialogButtonBox::Apply);
}

bool CSettings::SetActivePage(int iPage)
{
    // When the page in view fails its checks, OnCurrentChanged puts its tab back and m_iActive
    // stays, so this returns false; asking for the page already in view returns true.
    m_pTabs->setCurrentIndex(iPage);
    return m_iActive == iPage;
}

void CSettings::OnCurrentChanged(int iPage)
{
    // The flag is set only while this handler puts the old tab back, so the currentChanged that
    // setCurrentIndex sends neither checks the page again nor moves m_iActive.
    if (m_bRevertingPage)
        return;
    // Leaving a page reads it; a page that fails its checks stays the active one.
    if (!GetPage(m_iActive)->UpdateData(true))
    {
        m_bRevertingPage = true;
        m_pTabs->setCurrentIndex(m_iActive);
        m_bRevertingPage = false;
        return;
    }
    m_iActive = iPage;
}

void CSettings::UpdateApplyButton()
{
    bool bModified = false;
    // Apply is enabled while any page, not only the one in view, is modified.
    for (int i = 0; i < kPageCount; ++i)
        bModified = bModified || GetPage(i)->IsModified();
    ApplyButton()->setEnabled(bModified);
}

void CSettings::SetValues(const CSettingsSheetValues& values)
{
    m_pFrequencyLimits->m_dLowerFrequencyLimit = values.dLowerFrequencyLimit;
    m_pFrequencyLimits->m_dSamplingFrequency = values.dSamplingFrequency;
    m_pFrequencyLimits->m_dHigherFrequencyLimit = values.dHigherFrequencyLimit;
    m_pDesiredResponse->m_dLowerTolerance = values.dLowerTolerance;
    m_pDesiredResponse->m_dUpperTolerance = values.dUpperTolerance;
    m_pFilterSettings->m_nMaximumNumberOfFilters = values.nMaximumNumberOfFilters;
    m_pFilterSettings->m_bLimitNumberOfFilters = values.bLimitNumberOfFilters;
    m_pOptimizationParameters->m_dJointFilterParameter = values.dJointOptParam;
    m_pOptimizationParameters->m_dSingleFilterParameter = values.dSingleOptParam;
    const std::array<CViewBorderPage*, 4> borders = BorderPages(*this);
    for (std::size_t i = 0; i < borders.size(); ++i)
    {
        const CSettingsSheetValues::CViewRange& range = values.views[i];
        borders[i]->m_dMaximumValue = range.dUpperValue;
        borders[i]->m_dMaximumFrequency = range.dUpperFrequency;
        borders[i]->m_dMinimumValue = range.dLowerValue;
        borders[i]->m_dMinimumFrequency = range.dLowerFrequency;
        borders[i]->m_bAutomaticScaling = range.bAutomaticScaling;
    }
    // Each page's OnInitDialog then shows the new members in its fields; without it the fields
    // would keep their old text.
    for (int i = 0; i < kPageCount; ++i)
        GetPage(i)->OnInitDialog();
}

void CSettings::GetValues(CSettingsSheetValues& values) const
{
    values.dLowerFrequencyLimit = m_pFrequencyLimits->m_dLowerFrequencyLimit;
    values.dSamplingFrequency = m_pFrequencyLimits->m_dSamplingFrequency;
    values.dHigherFrequencyLimit = m_pFrequencyLimits->m_dHigherFrequencyLimit;
    values.dLowerTolerance = m_pDesiredResponse->m_dLowerTolerance;
    values.dUpperTolerance = m_pDesiredResponse->m_dUpperTolerance;
    values.nMaximumNumberOfFilters = m_pFilterSettings->m_nMaximumNumberOfFilters;
    values.bLimitNumberOfFilters = m_pFilterSettings->m_bLimitNumberOfFilters;
    values.dJointOptParam = m_pOptimizationParameters->m_dJointFilterParameter;
    values.dSingleOptParam = m_pOptimizationParameters->m_dSingleFilterParameter;
    const std::array<CViewBorderPage*, 4> borders = BorderPages(*this);
    for (std::size_t i = 0; i < borders.size(); ++i)
    {
        CSettingsSheetValues::CViewRange& range = values.views[i];
        range.dUpperValue = borders[i]->m_dMaximumValue;
        range.dUpperFrequency = borders[i]->m_dMaximumFrequency;
        range.dLowerValue = borders[i]->m_dMinimumValue;
        range.dLowerFrequency = borders[i]->m_dMinimumFrequency;
        range.bAutomaticScaling = borders[i]->m_bAutomaticScaling;
    }
}

bool CSettings::ValuesAgree()
{
    CSettingsSheetValues values;
    GetValues(values);
    // Only one contradiction is reported at a time, on its own page.
    const std::optional<CSettingsContradiction> found = FindSettingsContradiction(values);
    if (!found)
        return true;
    SetActivePage(found->iPage);
    // The message names the fields that contradict each other.
    if (QLineEdit* edit = GetPage(found->iPage)->Edit(found->nControlId))
        RefuseTypedValue(*edit, {}, found->message);
    else
        ShowMessage(found->message);
    return false;
}

bool CSettings::OnOK()
{
    // Other pages were read when they were left, so reading the page in view completes the values
    // before they are checked together.
    if (!GetPage(m_iActive)->UpdateData(true) || !ValuesAgree())
        return false;
    accept();
    return true;
}

bool CSettings::OnApply()
{
    if (!GetPage(m_iActive)->UpdateData(true) || !ValuesAgree())
        return false;
    // The flags are cleared and Apply is disabled before the document test, so Apply on a sheet
    // without a document still counts as done.
    for (int i = 0; i < kPageCount; ++i)
        GetPage(i)->SetModified(false);
    ApplyButton()->setEnabled(false);
    if (!m_pDoc)
        return true;
    CSettingsSheetValues values;
    GetValues(values);
    m_pDoc->TakeSettingsSheet(values);
    // A higher limit above half the sampling frequency was capped: the page shows it so.
    if (m_pDoc->m_nHigherFrequencyLimit != TruncToInt(values.dHigherFrequencyLimit))
    {
        // The page's member takes the document's integer, e.g. a typed 25000 that the document
        // lowered, and UpdateData(false) writes it into the field.
        m_pFrequencyLimits->m_dHigherFrequencyLimit = m_pDoc->m_nHigherFrequencyLimit;
        m_pFrequencyLimits->UpdateData(false);
    }
    // The views are told only after ApplySettings has run.
    m_pDoc->ApplySettings();
    m_pDoc->UpdateAllViews(nullptr, kHintSettingsApplied);
    return true;
}
