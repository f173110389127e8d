/*
 * Builds the pause-mode question: a read-only box holding the filter number sits between "Filter"
 * and "Generated", and the question spans all three columns on the row below. OK and Cancel are
 * wired to accept and reject, so exec returns 1 or 0.
 */
#include "shell/dialogs/ContinueCalcDlg.h"

#include "framework/ui/KeptPlaces.h"
#include "framework/ui/KeyboardReach.h"
#include "shell/dialogs/DialogDataExchange.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

ContinueCalcDlg::ContinueCalcDlg(long nFilterNumber, QWidget* pParent)
    : QDialog(pParent ? pParent : DialogOwner()), m_nFilterNumber(nFilterNumber),
      m_pFilterNumber(new QLineEdit(this))
{
    setWindowTitle("Continue Calculation");
    m_pFilterNumber->setObjectName("1000");
    m_pFilterNumber->setReadOnly(true);
    // The box is filled once from the constructor's number, e.g. 12 shows "12"; changing
    // m_nFilterNumber later does not update the box.
    m_pFilterNumber->setText(QString::fromStdString(DialogData::FormatLong(m_nFilterNumber)));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    GiveButtonsLetters(*buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel("Filter", this), 0, 0);
    layout->addWidget(m_pFilterNumber, 0, 1);
    layout->addWidget(new QLabel("Generated", this), 0, 2);
    layout->addWidget(new QLabel("Continue Calculations?", this), 1, 0, 1, 3);
    layout->addWidget(buttons, 2, 0, 1, 3);
}
