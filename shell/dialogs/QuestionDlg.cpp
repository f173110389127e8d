/*
 * Builds a confirmation: the question sits in a read-only line edit above OK and Cancel, and exec
 * returns 1 or 0. SetText can replace the question later and resizes the box to fit it.
 */
#include "shell/dialogs/QuestionDlg.h"

#include "framework/ui/KeptPlaces.h"
#include "framework/ui/KeyboardReach.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QVBoxLayout>

CQuestionDlg::CQuestionDlg(const std::string& caption, const std::string& question,
                           QWidget* pParent)
    : QDialog(pParent ? pParent : DialogOwner()), m_pText(new QLineEdit(this))
{
    setWindowTitle(QString::fromStdString(caption));
    m_pText->setReadOnly(true);
    m_pText->setMinimumWidth(220);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    GiveButtonsLetters(*buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pText);
    layout->addWidget(buttons);
    SetText(question);
}

std::string CQuestionDlg::GetText() const
{
    return m_pText->text().toStdString();
}

void CQuestionDlg::SetText(const std::string& question)
{
    m_pText->setText(QString::fromStdString(question));
    // The box is at least 220 pixels wide, and otherwise as wide as the text plus 24, so a
    // question 300 pixels wide gets 324.
    m_pText->setMinimumWidth(
        std::max(220, m_pText->fontMetrics().horizontalAdvance(m_pText->text()) + 24));
}
