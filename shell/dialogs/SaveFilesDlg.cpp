/*
 * Asks which files to save, with one row per file holding a tick and an editable name.
 * OnInitDialog copies m_Files and m_Choice into the rows and the title; DoModal does not call it,
 * so it must run first. Yes copies the rows back into m_Files and returns 1, and No returns 0 with
 * m_Files left as it was. Esc or the close box return 2.
 */
#include "shell/dialogs/SaveFilesDlg.h"

#include "framework/ui/KeptPlaces.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace
{
constexpr const char* kExitTitle = "Save Files On Exit?";
constexpr const char* kBeforeOpeningTitle = "Save Files Before Opening?";
} // namespace

CSaveFilesDlg::CSaveFilesDlg(QWidget* pParent) : QDialog(pParent ? pParent : DialogOwner())
{
    setWindowTitle(kExitTitle);
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < kFileCount; ++i)
    {
        m_Checks[std::size_t(i)] = new QCheckBox(CSaveFilesChoice::Label(EFile(i)), this);
        m_Names[std::size_t(i)] = new QLineEdit(this);
        m_Names[std::size_t(i)]->setMinimumWidth(360);
        grid->addWidget(m_Checks[std::size_t(i)], i, 0);
        grid->addWidget(m_Names[std::size_t(i)], i, 1);
    }
    auto* yes = new QPushButton("&Yes", this);
    auto* no = new QPushButton("&No", this);
    // Enter answers Yes.
    yes->setDefault(true);
    connect(yes, &QPushButton::clicked, this, [this] { OnYes(); });
    connect(no, &QPushButton::clicked, this, [this] { OnNo(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(no);
    grid->addLayout(buttons, kFileCount, 0, 1, 2);
}

void CSaveFilesDlg::OnInitDialog()
{
    // m_Files indexes the rows, so it holds at most kFileCount entries.
    for (std::size_t i = 0; i < m_Files.size(); ++i)
    {
        m_Checks[i]->setChecked(m_Files[i].bSave);
        m_Names[i]->setText(QString::fromStdString(m_Files[i].name));
    }
    setWindowTitle(m_Choice.bBeforeOpening ? kBeforeOpeningTitle : kExitTitle);
    // A hidden other-device row keeps the tick and name set above, and Yes copies them back like
    // any other row.
    m_Checks[kOtherDeviceData]->setVisible(m_Choice.bOtherDeviceDataShown);
    m_Names[kOtherDeviceData]->setVisible(m_Choice.bOtherDeviceDataShown);
    // The question is answered by its ticks: the keyboard begins on the first, where Space
    // ticks it, not in a name that a key would type over.
    m_Checks[0]->setFocus(Qt::OtherFocusReason);
}

int CSaveFilesDlg::DoModal()
{
    return exec();
}

void CSaveFilesDlg::OnYes()
{
    for (std::size_t i = 0; i < m_Files.size(); ++i)
    {
        m_Files[i].bSave = m_Checks[i]->isChecked();
        m_Files[i].name = m_Names[i]->text().toStdString();
    }
    done(1);
}

void CSaveFilesDlg::OnNo()
{
    done(0);
}

// Esc and the close box come here, and result 2 tells them apart from No.
void CSaveFilesDlg::reject()
{
    done(2);
}
