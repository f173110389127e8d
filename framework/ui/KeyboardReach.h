// What makes the boxes and buttons of a dialog or sheet reachable from the keyboard alone:
// it opens with the keyboard in its first box (not on the tab bar of its pages), and each of
// its buttons has a letter of its own with Alt, which runs it in the window that shows it;
// and what makes every item of a menu reachable by its letter.
#pragma once

#include <QObject>

class QDialogButtonBox;
class QMenu;
class QWidget;

// A box that takes typed text: a text box or text area that is not read-only, a spin box
// that is not, an editable combo box.
bool TakesTypedText(const QWidget& widget);

// The first box inside within that takes typed text (TakesTypedText, shown and enabled), in
// the order Tab goes through them, takes the focus, its text selected, so that what is typed
// replaces it (the window need not be active yet: the box has the keyboard once it is);
// false where within has none.
bool FocusFirstBox(QWidget& within);

// A window shown by a command: the keyboard goes to its first box that takes typed text
// (FocusFirstBox), unless the window chose where it goes (an editor's grid, a question
// answered by ticks on its first tick) or was shown before and keeps the place the user left
// it in. A window without such a box is left to Qt, which gives it to its first control, and
// so are Qt's own dialogs (files, printing, the page setup), which order their keyboard
// themselves: the printer list first, not the output file's name that a key would type over.
void FocusWhereTypingGoes(QWidget& window);

// The standard buttons of the box (OK, Cancel, Apply, Help, Close) show a letter for Alt:
// the first letter of their text (Alt+O for OK). Buttons that have one keep it.
void GiveButtonsLetters(QDialogButtonBox& buttons);

// A letter that several shown items of the menu share ("Save As Filter Parameters &X" and
// "E&xit") selects the next of them that is enabled after the selected item, and runs none:
// Return runs it. A disabled item sharing the letter is passed over (left to itself, the
// menu would stop on it for good). A letter of one item runs it, as every menu does.
void KeepSharedLettersReachable(QMenu& menu);

// Watches every key of the application from now on, until it is deleted: a letter with Alt
// (Shift may be held too) pressed in a tool window that belongs to another window (an
// editor's frame, a compression control dialog) is that window's alone. Qt hands such a
// window's keys on to the window it belongs to, so that the main window's menu letters
// opened its menus from the editors, and where a button of the tool window showed the same
// letter (Close and Calculate, Alt+C) the key only moved the keyboard to the button or opened
// the menu, by turns. Here the letter runs what in the tool window shows it, as a click on it
// does: a button is clicked, a group box that can be ticked is ticked or cleared, a label
// gives its box the keyboard, another group box its first box; where several show it, each
// press moves the keyboard to the next of them, as in a dialog. A letter that nothing shown
// in the tool window shows does nothing.
class CWindowLetters : public QObject
{
public:
    explicit CWindowLetters(QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;
};
