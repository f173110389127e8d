/*
 * A dialog in which the user picks a printer and a page layout. The constructor lists the printers
 * and selects the first preferred name that is installed, or the first printer. With no printers
 * it shows a disabled note, and ChosenPrinter then returns an empty string. Page Setup edits the
 * layout through Qt's page setup dialog, and the label is refreshed from the kept layout.
 */
#include "framework/ui/PrintSetupDialog.h"

#include "framework/ui/KeyboardReach.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

CPrintSetupDialog::CPrintSetupDialog(const QPageLayout& page, const QStringList& printerNames,
                                     const QStringList& preferred, QWidget* pParent)
    : QDialog(pParent), m_pPrinters(new QComboBox(this)), m_pPage(new QLabel(this)),
      m_pPageSetup(new QPushButton("&Page Setup...", this)), m_Page(page),
      m_bHasPrinters(!printerNames.isEmpty())
{
    setWindowTitle("Print Setup");
    m_pPrinters->setObjectName("printers");
    m_pPageSetup->setObjectName("pageSetup");
    if (m_bHasPrinters)
    {
        m_pPrinters->addItems(printerNames);
        // The preferred names are searched in order, so the earliest one that is installed wins:
        // preferred {"B","A"} with printers {"A","B"} selects index 1.
        const auto listed =
            std::find_if(preferred.begin(), preferred.end(),
                         [&](const QString& name) { return printerNames.contains(name); });
        m_pPrinters->setCurrentIndex(
            listed == preferred.end() ? 0 : int(printerNames.indexOf(*listed)));
    }
    else
    {
        // This note is only display text; ChosenPrinter checks m_bHasPrinters, so the note is
        // never returned as a printer name.
        m_pPrinters->addItem("No printer installed: prints go to a PDF file");
        m_pPrinters->setEnabled(false);
    }

    auto* printerBox = new QGroupBox("Printer", this);
    auto* printerForm = new QFormLayout(printerBox);
    printerForm->addRow("&Name:", m_pPrinters);
    auto* pageBox = new QGroupBox("Page", this);
    auto* pageRow = new QHBoxLayout(pageBox);
    pageRow->addWidget(m_pPage, 1);
    pageRow->addWidget(m_pPageSetup);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    GiveButtonsLetters(*buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(printerBox);
    layout->addWidget(pageBox);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pPageSetup, &QPushButton::clicked, this, [this] { EditPage(); });
    m_pPage->setText(PageText());
}

QString CPrintSetupDialog::ChosenPrinter() const
{
    return m_bHasPrinters ? m_pPrinters->currentText() : QString();
}

QString CPrintSetupDialog::PageText() const
{
    const bool bLandscape = m_Page.orientation() == QPageLayout::Landscape;
    return m_Page.pageSize().name() + (bLandscape ? ", Landscape" : ", Portrait");
}

void CPrintSetupDialog::EditPage()
{
    QPrinter printer(QPrinter::HighResolution);
    // Without a chosen printer, the QPrinter keeps its own default and only takes the current
    // layout.
    if (!ChosenPrinter().isEmpty())
        printer.setPrinterName(ChosenPrinter());
    printer.setPageLayout(m_Page);
    QPageSetupDialog dialog(&printer, this);
    dialog.setWindowTitle("Page Setup");
    // A cancelled dialog leaves m_Page and the label as they were.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog edits the printer's layout, so the result is read back from the printer.
    m_Page = printer.pageLayout();
    m_pPage->setText(PageText());
}
