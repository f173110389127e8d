/*
 * Implements the framework's message boxes, file dialogs and message pump on Qt. Boxes and dialogs
 * open over DialogOwner(). The pump queues nothing of its own, so PumpMessage only clears the quit
 * flag that IsMessageWaiting reports. OnIdle drains Qt's waiting events, and PostQuit hands the
 * quit to the event loop.
 */
#include "shell/ui/QtServices.h"

#include "framework/ui/FieldRefusal.h"
#include "framework/ui/KeptPlaces.h"
#include "shell/FileDialogFilter.h"
#include "shell/ShellStrings.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

int CQtMessageBox::Show(const std::string& text)
{
    // A value refusal appears over its field's window while that window is shown; otherwise it
    // appears over the usual dialog owner.
    QWidget* over = RefusedFieldWindow();
    if (!over || !over->isVisible())
        over = DialogOwner();
    QMessageBox::information(over, QString::fromStdString(ShellString(IDS_APP_NAME)),
                             QString::fromStdString(text));
    return IDOK;
}

bool CQtMessageBox::AskYesNo(const std::string& question)
{
    // No is the default button; only an explicit Yes returns true.
    return QMessageBox::question(DialogOwner(), QString::fromStdString(ShellString(IDS_APP_NAME)),
                                 QString::fromStdString(question),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

bool CQtFileDialogs::AskPath(const CFileDialogRequest& request, std::string& path)
{
    QFileDialog dialog(DialogOwner(), QString(), QString::fromStdString(request.initialDirectory),
                       QString::fromStdString(ToQtFileFilter(request.filter)));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt's default suffix takes no leading dot, e.g. ".txt" becomes "txt". ".*" becomes "*", which
    // sets no default suffix.
    std::string suffix = request.defaultExtension;
    if (!suffix.empty() && suffix.front() == '.')
        suffix.erase(0, 1);
    if (suffix != "*")
        dialog.setDefaultSuffix(QString::fromStdString(suffix));
    // Qt asks before overwriting unless the request turns that prompt off.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    if (!path.empty())
        dialog.selectFile(QString::fromStdString(path));
    // A cancelled dialog, or one with nothing selected, leaves path as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    path = dialog.selectedFiles().constFirst().toStdString();
    return true;
}

bool CQtMessagePump::PumpMessage()
{
    // Clearing the flag consumes the quit request, the only message this pump queues.
    m_bQuitRequested = false;
    return false;
}

bool CQtMessagePump::OnIdle(long count)
{
    // Only the first idle call of a run (count 0) drains the waiting events.
    if (count == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return false;
}

void CQtMessagePump::PostQuit(int exitCode)
{
    // The quit runs from the event loop, after the current call has returned. m_OnQuit is copied
    // now, so a later change to it is not seen by this quit.
    QTimer::singleShot(0,
                       [onQuit = m_OnQuit, exitCode]
                       {
                           if (onQuit)
                               onQuit();
                           else
                               QCoreApplication::exit(exitCode);
                       });
}
