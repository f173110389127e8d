/*
 * Asks for the point count of a log-sampled curve, with the box starting at
 * kDefaultLogSamplePoints. OK takes only a whole number from 150 to 100000000 and stores it in
 * m_nPoints. A refused text keeps the dialog open, and Cancel rejects; in both cases m_nPoints is
 * left as it was.
 */
#include "shell/dialogs/LogSampleDlg.h"

#include "document/DocumentServices.h"
#include "framework/ui/FieldRefusal.h"
#include "framework/ui/KeptPlaces.h"
#include "framework/ui/KeyboardReach.h"
#include "graph/MorvaneUtilities.h"
#include "shell/dialogs/DialogDataExchange.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace
{
constexpr long kMinimumPoints = 150;
constexpr long kMaximumPoints = 100000000;
// The box as its refusal names it.
constexpr const char* kPointsField = "Number Of Points In Resultant Curve";
// Compilation fails if either bound is not a point count that IsLogSamplePointCount takes.
static_assert(IsLogSamplePointCount(kMinimumPoints) && IsLogSamplePointCount(kMaximumPoints));
} // namespace

CLogSampleDlg::CLogSampleDlg(QWidget* pParent)
    : QDialog(pParent ? pParent : DialogOwner()), m_nPoints(kDefaultLogSamplePoints),
      m_pPoints(new QLineEdit(this))
{
    setWindowTitle("Enter Log Sample Number of Points");
    m_pPoints->setObjectName("Points");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    GiveButtonsLetters(*buttons);
    // OK goes to OnOK rather than to accept, so the dialog closes only once the number passes.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Enter Number Of Points In Resultant Curve.", this));
    layout->addWidget(m_pPoints);
    layout->addWidget(new QLabel("Use a number greater than or equal to 150.", this));
    layout->addWidget(buttons);
    OnInitDialog();
}

void CLogSampleDlg::OnInitDialog()
{
    m_pPoints->setText(QString::fromStdString(DialogData::FormatLong(m_nPoints)));
}

bool CLogSampleDlg::OnOK()
{
    const std::optional<long> points = DialogData::ParseLong(m_pPoints->text().toStdString());
    const char* problem = nullptr;
    std::string rangeMessage;
    if (!points)
        problem = DialogData::kEnterInteger;
    else if (*points < kMinimumPoints || *points > kMaximumPoints)
        problem = (rangeMessage = DialogData::IntegerRangeMessage(kMinimumPoints, kMaximumPoints))
                      .c_str();
    if (problem)
    {
        RefuseTypedValue(*m_pPoints, kPointsField, problem);
        return false;
    }
    m_nPoints = *points;
    accept();
    return true;
}
