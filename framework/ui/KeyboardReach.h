// What makes the boxes and buttons of a dialog or sheet reachable from the keyboard alone:
// it opens with the keyboard in its first box (not on the tab bar of its pages), and each of
// its buttons has a letter of its own with Alt.
#pragma once

class QDialogButtonBox;
class QWidget;

// The first box inside within that takes typed text (a text box, spin box or editable combo
// box, shown and enabled), in the order Tab goes through them, takes the focus; false where
// within has none.
bool FocusFirstBox(QWidget& within);

// The standard buttons of the box (OK, Cancel, Apply, Help, Close) show a letter for Alt:
// the first letter of their text (Alt+O for OK). Buttons that have one keep it.
void GiveButtonsLetters(QDialogButtonBox& buttons);
