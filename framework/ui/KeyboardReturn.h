// Where the keyboard goes once a modal window closes (a question, a message, a confirmation,
// a file dialog, a modal sheet): back to the window that had it when the modal window
// opened, into the widget that had the focus there, so that what the user types after
// answering lands in the cell or box shown as current. A window manager gives the keyboard
// to a window of its own choosing when a window goes (openbox: often the main window, even
// when the question belonged to a tool window over it); the program asks for it back.
//
// Every window shown by the program that belongs to another window (a dialog, a sheet, a
// question, a tool window such as an editor or a compression control dialog, the help
// window) takes the keyboard as it is shown: a window manager leaves it with the window the
// user pressed the command in, where what is typed next goes nowhere (openbox does so for
// tool windows). Inside it, and inside every modal window, the keyboard goes to the first
// box that takes typing (FocusWhereTypingGoes), not to a slider or a button that Qt would
// give it first, so that digits typed at once land in a box.
//
// A modal window that opened over another modal window gives the keyboard back to that
// one; nothing is given back to a window that is hidden, gone, or behind a modal window
// still open. What the program does after the question (an editor it brings forward, a
// window it activates) comes after the giving back, and wins; a question that opens before
// the window system has made the window the program gave the keyboard to active gives the
// keyboard back to that window.
#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QWidget;

// The program's one way to hand a window the keyboard (an editor brought forward, a window
// given back after a question, a window shown): in front, active, with the focus in focus
// where that is one of its widgets shown (else where the window had it last).
void GiveKeyboard(QWidget& window, QWidget* focus = nullptr);

// After a refusal told over the field (a box, the edit open in a grid's cell): the field's
// window in front with the keyboard in the field and its typing selected for correcting,
// now and once more when the events waiting have run, whatever key or click led to the
// refusal. What that key or click does after the refusal (a tabbed window that gives its tab
// bar the keyboard while the window system has not yet made the window active again, a page
// change made again) then leaves the keyboard where the typing is, unless another window
// has taken it meanwhile (a command that brought an editor forward). A window behind a modal
// window it does not belong to (the question of an Exit that told the refusal on its way)
// is left there, and a field hidden since (an edit dropped) takes nothing.
void ReturnKeyboardAfterRefusal(QWidget& field);

class CKeyboardReturn : public QObject
{
public:
    // Watches every window of the application from now on, until it is deleted: the
    // windows shown, and the modal ones closed.
    explicit CKeyboardReturn(QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct CReturn
    {
        QPointer<QWidget> modal;
        QPointer<QWidget> window; // the window that had the keyboard
    };
    void Opened(QWidget& modal);
    void Closed(QWidget& modal);

    std::vector<CReturn> m_Returns;
};
