/*
 * Tells the user, with only OK, that optimization parameters can not be less than zero; unlike the
 * other dialogs here, a null pParent leaves it without a parent.
 */
#include "shell/dialogs/LowerLimitExceededDlg.h"

#include "framework/ui/KeyboardReach.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

CLowerLimitExceededDlg::CLowerLimitExceededDlg(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle("Lower Limit of Optimization Parameter Exceeded");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    GiveButtonsLetters(*buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Optimization Parameters can not be less than zero.", this));
    layout->addWidget(buttons);
}
