// What makes the boxes and buttons of a dialog or sheet reachable from the keyboard alone:
// it opens with the keyboard in its first box (not on the tab bar of its pages), and each of
// its buttons has a letter of its own with Alt; and what makes every item of a menu
// reachable by its letter.
#pragma once

class QDialogButtonBox;
class QMenu;
class QWidget;

// The first box inside within that takes typed text (a text box, spin box or editable combo
// box, shown and enabled), in the order Tab goes through them, takes the focus; false where
// within has none.
bool FocusFirstBox(QWidget& within);

// The standard buttons of the box (OK, Cancel, Apply, Help, Close) show a letter for Alt:
// the first letter of their text (Alt+O for OK). Buttons that have one keep it.
void GiveButtonsLetters(QDialogButtonBox& buttons);

// A letter that several shown items of the menu share ("Save As Filter Parameters &X" and
// "E&xit") selects the next of them that is enabled after the selected item, and runs none:
// Return runs it. A disabled item sharing the letter is passed over (left to itself, the
// menu would stop on it for good). A letter of one item runs it, as every menu does.
void KeepSharedLettersReachable(QMenu& menu);
