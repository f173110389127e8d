/*
 * Builds the desired response page of the master point editor: its grid, two boxes for the upper
 * and lower tolerance offsets in dB, and the buttons Offset Upper Pts, Offset Lower Pts., Clear
 * and Close. Each box shows the document's tolerance unless the user has typed in it. Typed
 * offsets reach the document only through TakeOffset, checked by OffsetRefusal against
 * ToleranceRange: when the page is left, when the editor commits, or just before an offset button
 * rebuilds a tolerance page's grid from the desired points. A point deleted here also removes the
 * matching row from both tolerance grids.
 */
#include "shell/masterpoints/DesiredResponseMasterPts.h"

#include "document/MasterPointEditing.h"
#include "document/MorvaneDoc.h"
#include "framework/ui/FieldRefusal.h"
#include "graph/ResourceString.h"
#include "shell/dialogs/DialogDataExchange.h"
#include "shell/dialogs/SettingsRules.h"
#include "shell/masterpoints/EditMasterPoints.h"
#include "shell/masterpoints/LowerToleranceMasterPoints.h"
#include "shell/masterpoints/UpperToleranceMasterPts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{
constexpr unsigned kClearQuestion = 232; // "Do you want to clear all the Master Points?"
// These texts serve both as the box labels and as the field names in refusal messages.
constexpr const char* kUpperOffsetLabel = "Upper Tolerance Pts. Offset in db";
constexpr const char* kLowerOffsetLabel = "Lower Tolerance Pts. Offset in db";

// A label that gives its box the letter at nAt with Alt.
QLabel* LabelFor(QLineEdit* box, const char* text, int nAt)
{
    // Puts '&' before the letter at nAt; for example, nAt 6 turns "Lower Tolerance..." into "Lower
    // &Tolerance...", since "Lower " is six characters long.
    auto* label = new QLabel(QString(text).insert(nAt, '&'));
    label->setBuddy(box);
    return label;
}
} // namespace

CDesiredResponseMasterPts::CDesiredResponseMasterPts(CEditMasterPoints& sheet)
    : CMasterPointPage(sheet, "Desired Response Pts.", 1044, false),
      m_pUpperOffset(new QLineEdit(this)), m_pLowerOffset(new QLineEdit(this))
{
    m_pUpperOffset->setObjectName("UpperOffset");
    m_pLowerOffset->setObjectName("LowerOffset");
    // Each box and button with its own letter with Alt: U and T for the boxes, P, W, L and
    // C for the buttons.
    auto* offsets = new QFormLayout;
    offsets->addRow(LabelFor(m_pUpperOffset, kUpperOffsetLabel, 0), m_pUpperOffset);
    offsets->addRow(LabelFor(m_pLowerOffset, kLowerOffsetLabel, 6), m_pLowerOffset);
    Layout()->addLayout(offsets);
    auto* buttons = new QHBoxLayout;
    const struct
    {
        const char* name;
        const char* text;
        void (CDesiredResponseMasterPts::*handler)();
    } kButtons[] = {
        {"Offset Upper Pts", "Offset U&pper Pts", &CDesiredResponseMasterPts::OnOffsetUpperPts},
        {"Offset Lower Pts.", "Offset Lo&wer Pts.", &CDesiredResponseMasterPts::OnOffsetLowerPts},
        {"Clear", "C&lear", &CDesiredResponseMasterPts::OnClear}};
    for (const auto& [name, text, handler] : kButtons)
    {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        buttons->addWidget(button);
        // Each lambda holds its own copy of the member pointer, so it stays valid after the table
        // goes out of scope.
        connect(button, &QPushButton::clicked, this, [this, h = handler] { (this->*h)(); });
    }
    auto* close = new QPushButton("&Close", this);
    close->setObjectName("Close");
    // Close sits outside the table because it acts on the sheet, not on a member of this page.
    connect(close, &QPushButton::clicked, this, [this] { m_Sheet.CloseEditor(); });
    buttons->addWidget(close);
    Layout()->addLayout(buttons);
    Grid().m_OnPointDeleted = [this](int nRow) { OnPointDeleted(nRow); };
    // If there is no document yet, ShowOffsets does nothing and the boxes stay empty.
    ShowOffsets();
}

bool CDesiredResponseMasterPts::OnSetActive()
{
    // The base runs first; the boxes are then refreshed, which picks up tolerances changed while
    // the page was away, except in boxes the user has typed in.
    CMasterPointPage::OnSetActive();
    ShowOffsets();
    return true;
}

bool CDesiredResponseMasterPts::OnKillActive()
{
    // The offsets are taken before the base call and regardless of it, so both checks always run;
    // the page may be left only if both succeed.
    const bool bTaken = TakeTypedOffsets();
    return CMasterPointPage::OnKillActive() && bTaken;
}

void CDesiredResponseMasterPts::ShowOffsets()
{
    const CMorvaneDoc* pDoc = Document();
    if (!pDoc)
        return;
    const std::pair<QLineEdit*, double> boxes[] = {{m_pUpperOffset, pDoc->m_dUpperToleranceDb},
                                                   {m_pLowerOffset, pDoc->m_dLowerToleranceDb}};
    for (const auto& [pEdit, value] : boxes)
        if (!pEdit->isModified())
            pEdit->setText(QString::fromStdString(DialogData::FormatDouble(value)));
}

// An empty return means the text was accepted and value holds the number; the range used depends
// on which box is checked.
std::string CDesiredResponseMasterPts::OffsetRefusal(const QLineEdit* pEdit, double& value) const
{
    return DialogData::DoubleRefusal(pEdit->text().toStdString(),
                                     ToleranceRange(pEdit == m_pUpperOffset), &value);
}

bool CDesiredResponseMasterPts::TakeOffset(QLineEdit* pEdit, double& tolerance)
{
    // A box not typed in has nothing to take, and the tolerance stays as it was.
    if (!pEdit->isModified())
        return true;
    double value = 0.0;
    if (const std::string refusal = OffsetRefusal(pEdit, value); !refusal.empty())
    {
        // The typing stays in the box for correcting, as in the settings sheet.
        RefuseTypedValue(*pEdit, pEdit == m_pUpperOffset ? kUpperOffsetLabel : kLowerOffsetLabel,
                         refusal);
        return false;
    }
    tolerance = value;
    // Clearing the modified flag lets ShowOffsets refresh this box later; the text is rewritten in
    // FormatDouble's form, so a typed "3" is shown the way the document's values are.
    pEdit->setModified(false);
    pEdit->setText(QString::fromStdString(DialogData::FormatDouble(tolerance)));
    return true;
}

bool CDesiredResponseMasterPts::TakeTypedOffsets()
{
    CMorvaneDoc* pDoc = Document();
    // Without a document nothing can be taken, and the caller is told the offsets were refused.
    if (!pDoc)
        return false;
    // The && short-circuits: the lower box is not checked while the upper one is refused, so only
    // one message is shown at a time.
    return TakeOffset(m_pUpperOffset, pDoc->m_dUpperToleranceDb) &&
           TakeOffset(m_pLowerOffset, pDoc->m_dLowerToleranceDb);
}

double CDesiredResponseMasterPts::Offset(const QLineEdit* pEdit,
                                         double CMorvaneDoc::*pTolerance) const
{
    double value = 0.0;
    // Reads a valid typed value without taking it into the document; typing that is refused falls
    // back to the document's value, and with no document the result is 0.
    if (pEdit->isModified() && OffsetRefusal(pEdit, value).empty())
        return value;
    const CMorvaneDoc* pDoc = Document();
    return pDoc ? pDoc->*pTolerance : 0.0;
}

double CDesiredResponseMasterPts::UpperOffset() const
{
    return Offset(m_pUpperOffset, &CMorvaneDoc::m_dUpperToleranceDb);
}

double CDesiredResponseMasterPts::LowerOffset() const
{
    return Offset(m_pLowerOffset, &CMorvaneDoc::m_dLowerToleranceDb);
}

void CDesiredResponseMasterPts::RebuildTolerance(QLineEdit* pEdit, double CMorvaneDoc::*pTolerance,
                                                 CMasterPtEditGrid& tolerance)
{
    CMorvaneDoc* pDoc = Document();
    // The box is taken first, so the rebuild uses the offset just typed; a refused offset rebuilds
    // nothing.
    if (!pDoc || !TakeOffset(pEdit, pDoc->*pTolerance))
        return;
    OffsetPoints(Grid(), tolerance, pDoc->*pTolerance);
    MarkPointsChanged();
}

void CDesiredResponseMasterPts::OnOffsetUpperPts()
{
    RebuildTolerance(m_pUpperOffset, &CMorvaneDoc::m_dUpperToleranceDb, m_Sheet.UpperPage().Grid());
}

void CDesiredResponseMasterPts::OnOffsetLowerPts()
{
    RebuildTolerance(m_pLowerOffset, &CMorvaneDoc::m_dLowerToleranceDb, m_Sheet.LowerPage().Grid());
}

void CDesiredResponseMasterPts::OnClear()
{
    // The answer No leaves all three grids untouched.
    if (!m_Sheet.Ask(CResourceString(kClearQuestion)))
        return;
    // Clears the tolerance grids as well, through the sheet's grid bundle.
    ClearAllGrids(m_Sheet.Grids());
    MarkPointsChanged();
}

void CDesiredResponseMasterPts::OnPointDeleted(int nRow)
{
    // nRow is the row deleted in the desired grid; the row matching it is removed from each
    // tolerance grid in turn.
    DeleteMatchingRow(nRow, Grid(), m_Sheet.UpperPage().Grid());
    DeleteMatchingRow(nRow, Grid(), m_Sheet.LowerPage().Grid());
    MarkPointsChanged();
}
