/*
 * Modal dialogs for the device commands: a fixed-width, unwrapped text editor over the device data
 * lines, and an input box for a user label. The three editing entry points all end in Run. They
 * differ only in the caption and in whether a fault finder checks the text before OK is taken.
 * Every dialog returns false on Cancel and leaves its argument untouched; only an accepted dialog
 * writes back.
 */
#include "shell/ui/DeviceDialogs.h"

#include "device/DeviceDataText.h"
#include "framework/core/Services.h"
#include "framework/ui/HelpTopic.h"
#include "framework/ui/KeptPlaces.h"
#include "framework/ui/KeyboardReach.h"
#include "shell/DeviceDataLines.h"
#include "shell/help/HelpTopics.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace
{
const char kDataCaption[] = "Edit QZX2xxx Data";
} // namespace

bool CQtDeviceDataEditor::Edit(std::vector<std::string>& lines)
{
    return EditCaptioned(lines, kDataCaption);
}

bool CQtDeviceDataEditor::EditCaptioned(std::vector<std::string>& lines, const std::string& caption)
{
    return Run(lines, caption, {});
}

bool CQtDeviceDataEditor::EditChecked(std::vector<std::string>& lines,
                                      const CFaultFinder& findFault)
{
    return Run(lines, kDataCaption, findFault);
}

// The lines are joined into one text for editing and split again on acceptance. The dialog owns
// the editor and both live on this stack frame, so the text can still be read after exec returns.
bool CQtDeviceDataEditor::Run(std::vector<std::string>& lines, const std::string& caption,
                              const CFaultFinder& findFault)
{
    QDialog dialog(DialogOwner());
    dialog.setWindowTitle(QString::fromStdString(caption));
    SetHelpTopic(&dialog, HelpTopics::kDevice);
    auto* text = new QPlainTextEdit(&dialog);
    text->setObjectName("DeviceDataText");
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setPlainText(QString::fromStdString(DeviceLinesToText(lines)));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    GiveButtonsLetters(*buttons);
    // OK does not close the dialog by itself. With a fault finder, the edited text is split and
    // checked, and a non-empty fault keeps the dialog open behind a message, so only a corrected
    // text or Cancel leaves it. Without a finder every OK is accepted.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog,
                     [&]
                     {
                         const std::string fault =
                             findFault
                                 ? findFault(SplitDeviceDataText(text->toPlainText().toStdString()))
                                 : std::string();
                         if (fault.empty())
                             dialog.accept();
                         else
                             Services::MessageBox().Show("The edited device data cannot be "
                                                         "taken: " +
                                                         fault + ".  Correct it, or Cancel.");
                     });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addWidget(buttons);
    dialog.resize(640, 480);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    lines = SplitDeviceDataText(text->toPlainText().toStdString());
    return true;
}

bool CQtLabelDialog::AskLabel(std::string& label)
{
    QInputDialog dialog(DialogOwner());
    dialog.setWindowTitle("DSP Get User Label");
    dialog.setLabelText("Enter User Label");
    dialog.setTextValue(QString::fromStdString(label));
    SetHelpTopic(&dialog, HelpTopics::kDevice);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    label = dialog.textValue().toStdString();
    return true;
}
